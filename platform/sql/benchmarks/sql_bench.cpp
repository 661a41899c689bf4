// The driver beside the raw engine calls it wraps: keyed fetch, a one-row pass-through statement, and a
// 1,000-row insert in one transaction.

#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/pass_through.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace {

// Owns the temporary file, the driver's open database and a second, raw handle on the same file,
// so that both sides of each comparison work on the same tables.
struct BenchDatabase {
    BenchDatabase()
    {
        // The process id in the name keeps two runs at the same time from sharing a file.
        path = (std::filesystem::temp_directory_path() / ("tv_sql_bench_" + std::to_string(::getpid()) + ".db"))
                   .string();
        // Open has to come first, because Connection::Current reports an error while no database
        // is open.
        static_cast<void>(tv::sql::Database::Open(path, tv::sql::OpenMode::CreateIfMissing));
        auto connection = tv::sql::Connection::Current();
        // Doc without an owner still finds the attached file, as the connection's main schema is
        // an empty memory database. OR IGNORE lets the insert meet keys that are already there,
        // and Sys 1 to 10000 is the range the fetch benchmarks walk.
        static_cast<void>(connection.Value()->Execute(
            "CREATE TABLE IF NOT EXISTS DBA.Doc (SiteID TEXT, Sys INTEGER, Note TEXT, PRIMARY KEY (SiteID, Sys));"
            "CREATE TABLE IF NOT EXISTS DBA.Bulk (N INTEGER, Note TEXT);"
            "INSERT OR IGNORE INTO Doc SELECT 'S1', value, 'note' FROM generate_series(1, 10000);"));
        // Here the file is the main schema and not an attached one, so raw statements say Doc
        // where the driver's may say DBA.Doc.
        raw_open = sqlite3_open(path.c_str(), &raw) == SQLITE_OK;
    }

    ~BenchDatabase()
    {
        sqlite3_close(raw);
        tv::sql::Database::Close();
        // The empty suffix is the database file itself; the other two are the side files of WAL
        // mode. The error code keeps a missing one from throwing in a destructor.
        for (const char* suffix : { "", "-wal", "-shm" }) {
            std::error_code ignored;
            std::filesystem::remove(path + suffix, ignored);
        }
    }

    std::string path;
    sqlite3* raw = nullptr;
    bool raw_open = false;
};

BenchDatabase& Bench()
{
    // Built on the first call, which main makes before any benchmark runs. The driver benchmarks
    // rely on that, as they use Connection::Current without calling Bench.
    static BenchDatabase database;
    return database;
}

void KeyedFetchDriver(benchmark::State& state)
{
    auto& connection = *tv::sql::Connection::Current().Value();
    std::int64_t sys = 1;
    for (auto _ : state) {
        // Preparing inside the loop is part of the measurement: from the second round on, the text
        // is found among the connection's idle statements and not compiled again.
        auto statement = connection.Prepare("SELECT Note FROM DBA.Doc WHERE SiteID = ? AND Sys = ?");
        static_cast<void>(statement.Value().BindText(1, "S1"));
        static_cast<void>(statement.Value().BindInt(2, sys));
        benchmark::DoNotOptimize(statement.Value().Step().Value());
        // Walks the keys in a ring: 1, 2, up to 10000, and then 10000 % 10000 + 1 is 1 again.
        sys = sys % 10000 + 1;
    }
}

void KeyedFetchRaw(benchmark::State& state)
{
    // Compiled once outside the loop, so the raw figure holds only binding, stepping and
    // resetting.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(Bench().raw, "SELECT Note FROM Doc WHERE SiteID = ? AND Sys = ?", -1, &statement, nullptr);
    std::int64_t sys = 1;
    for (auto _ : state) {
        sqlite3_bind_text(statement, 1, "S1", 2, SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 2, sys);
        benchmark::DoNotOptimize(sqlite3_step(statement));
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next round depends on this.
        sqlite3_reset(statement);
        sys = sys % 10000 + 1;
    }
    sqlite3_finalize(statement);
}

void PassThroughDriver(benchmark::State& state)
{
    // The values go to the question marks in order, S1 to SiteID and 42 to Sys, which names the
    // same row as the raw version.
    const std::vector<tv::Value> values { tv::Value("S1"), tv::Value(42) };
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            tv::sql::PassThrough("select 1 where exists (select 1 from DBA.Doc where SiteID = ? and Sys = ?)", values));
    }
}

void PassThroughRaw(benchmark::State& state)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(
        Bench().raw, "select 1 where exists (select 1 from Doc where SiteID = ? and Sys = ?)", -1, &statement, nullptr);
    for (auto _ : state) {
        sqlite3_bind_text(statement, 1, "S1", 2, SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 2, 42);
        benchmark::DoNotOptimize(sqlite3_step(statement));
        // The column has to be read before the reset, which ends the current row.
        benchmark::DoNotOptimize(sqlite3_column_int(statement, 0));
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

void Insert1000Driver(benchmark::State& state)
{
    auto& connection = *tv::sql::Connection::Current().Value();
    for (auto _ : state) {
        // One transaction around all 1,000 rows means one commit per round; without it each insert
        // would commit on its own.
        tv::sql::Transaction transaction(connection);
        for (int n = 0; n < 1000; ++n) {
            // Each pass ends the statement's life and hands it back to the connection, so the next
            // pass takes the same one from the cache.
            auto statement = connection.Prepare("INSERT INTO Bulk VALUES (?, ?)");
            static_cast<void>(statement.Value().BindInt(1, n));
            static_cast<void>(statement.Value().BindText(2, "bulk row"));
            static_cast<void>(statement.Value().Run());
        }
        static_cast<void>(transaction.Commit());
    }
}

void Insert1000Raw(benchmark::State& state)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(Bench().raw, "INSERT INTO Bulk VALUES (?, ?)", -1, &statement, nullptr);
    for (auto _ : state) {
        // IMMEDIATE takes the write lock at the start and not at the first insert.
        sqlite3_exec(Bench().raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int n = 0; n < 1000; ++n) {
            sqlite3_bind_int64(statement, 1, n);
            // A length of -1 makes SQLite look for the terminating zero itself.
            sqlite3_bind_text(statement, 2, "bulk row", -1, SQLITE_TRANSIENT);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        sqlite3_exec(Bench().raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(statement);
}

} // namespace

int main(int argc, char** argv)
{
    // This call also creates the tables and rows, so it has to stay ahead of the benchmark runs.
    if (!Bench().raw_open) {
        return 1;
    }
    benchmark::RegisterBenchmark("KeyedFetch/driver", KeyedFetchDriver);
    benchmark::RegisterBenchmark("KeyedFetch/raw", KeyedFetchRaw);
    benchmark::RegisterBenchmark("PassThroughOneRow/driver", PassThroughDriver);
    benchmark::RegisterBenchmark("PassThroughOneRow/raw", PassThroughRaw);
    benchmark::RegisterBenchmark("Insert1000/driver", Insert1000Driver)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Insert1000/raw", Insert1000Raw)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
