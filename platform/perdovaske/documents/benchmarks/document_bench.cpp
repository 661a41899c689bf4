// Approving and posting a receipt of 1,000 lines, on the demo database alone and with a million lines of other
// documents stored, against raw SQLite writing the same rows through the C API.
#include "platform/perdovaske/documents/document_posting.h"
#include "platform/server/benchmarks/bench_database.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLines = 1000;
// The demo receipt whose header and first line every document of the benchmark copies.
constexpr int kModelSys = 103;

constexpr std::string_view kBench = "document_bench";

// Must not return: the callers below go on to use a result without checking it again.
[[noreturn]] void Abandon(const std::string& what)
{
    tv::bench::Abandon(kBench, what);
}

tv::sql::Connection& Db()
{
    return tv::bench::Db(kBench);
}

void Run(const std::string& sql, const std::vector<tv::Value>& values = {})
{
    tv::bench::Run(kBench, sql, values);
}

std::int64_t CountOf(const std::string& sql, const std::vector<tv::Value>& values = {})
{
    auto statement = Db().Prepare(sql);
    if (!statement.IsOk() || !statement.Value().BindAll(values).IsOk()) {
        Abandon(sql + ": " + statement.Message());
    }
    auto row = statement.Value().Step();
    if (!row.IsOk() || !row.Value()) {
        Abandon(sql + ": no row");
    }
    return statement.Value().ColumnInt(0);
}

// Builds the database once per process, so all the benchmark runs share it and the rows left by
// earlier runs.
void Open()
{
    static bool opened = false;
    if (opened) {
        return;
    }
    opened = true;
    if (const auto created = tv::server::CreateDatabase(tv::bench::DatabasePath(kBench).string()); !created.IsOk()) {
        Abandon("the database could not be made: " + created.Message());
    }
}

// Lines of other documents, stored once the benchmark asks for them; their headers do not matter here.
void StoreOtherLines(std::int64_t wanted)
{
    // Document numbers from 5000000 up are reserved for this filler; NewReceipt counts up from
    // 900001, so the two do not mix.
    const std::int64_t stored = CountOf("SELECT count(*) FROM INTransDtl WHERE Sys >= 5000000");
    if (stored >= wanted) {
        return;
    }
    Run("BEGIN");
    Run("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, LocationID, QT, UnitID, Qty, "
        "GrossAmt, NetAmt) SELECT 'JKT', 5000000 + i / 1000, i % 1000 + 1, 1, 'VALVE-US', 202612, 'JKT-A01', "
        "10000, 'PCS', 10000, 125000, 125000 FROM n",
        { tv::Value(stored), tv::Value(wanted - 1) });
    Run("COMMIT");
    std::fprintf(stderr, "document_bench: %lld other lines stored\n",
        static_cast<long long>(CountOf("SELECT count(*) FROM INTransDtl WHERE Sys >= 5000000")));
}

// A new receipt of kLines lines, copied from the demo receipt, not yet approved.
int NewReceipt()
{
    // The number grows with each call, so no two receipts of one process share a key.
    static int next_sys = 900000;
    const int sys = ++next_sys;
    // The rows are copied through temporary tables so that the columns need not be listed: the
    // whole row is taken, its key changed and the row inserted again. The drop removes the table
    // left by the previous call.
    Run("DROP TABLE IF EXISTS temp.model");
    Run("CREATE TEMP TABLE model AS SELECT * FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?",
        { tv::Value(kModelSys) });
    // Both flags are cleared because posting refuses a document that is unapproved or already
    // posted; the approval must come from Approve. The number follows the key, as in BENCH-900001.
    Run("UPDATE temp.model SET Sys = ?, TrNo = 'BENCH-' || ?, OrderNo = '', Approved = 0, Posted = 0",
        { tv::Value(sys), tv::Value(sys) });
    Run("INSERT INTO INTransHdr SELECT * FROM temp.model");
    Run("DROP TABLE IF EXISTS temp.model_line");
    Run("CREATE TEMP TABLE model_line AS SELECT * FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = ? AND LineNo = 1",
        { tv::Value(kModelSys) });
    Run("UPDATE temp.model_line SET Sys = ?", { tv::Value(sys) });
    // One transaction around the lines avoids a commit for each of the 1,000 inserts.
    Run("BEGIN");
    for (int line = 1; line <= kLines; ++line) {
        // The same temporary row is renumbered and inserted again for each line, so the lines
        // differ only in LineNo.
        Run("UPDATE temp.model_line SET LineNo = ?", { tv::Value(line) });
        Run("INSERT INTO INTransDtl SELECT * FROM temp.model_line");
    }
    Run("COMMIT");
    return sys;
}

// The approvers of the receipt's rule mark their rows; the server derives the header's flag.
void Approve(int sys)
{
    Run("INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo, ApprovedDate) "
        "VALUES ('JKT', ?1, 1, 'APPROVER', 1, 1, '2026-12-20'), ('JKT', ?1, 2, 'SUPER', 1, 2, '2026-12-20')",
        { tv::Value(sys) });
}

// Times the approval rows together with the posting. A posted receipt cannot be posted again, so
// each iteration needs a new one, made while the clock is stopped.
void BM_ApprovePost(benchmark::State& state)
{
    Open();
    StoreOtherLines(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const int sys = NewReceipt();
        state.ResumeTiming();
        Approve(sys);
        if (const auto posted = tv::perdovaske::PostInventoryDocument("JKT", sys, "CLERK"); !posted.IsOk()) {
            // SkipWithError only marks the run as failed; the loop has to be left explicitly.
            state.SkipWithError(posted.Message().c_str());
            break;
        }
    }
    state.counters["other_lines"] = static_cast<double>(state.range(0));
}

// The persistent flag tells SQLite that the statement will be kept and run many times, which suits
// statements prepared once before the timed loop.
sqlite3_stmt* PrepareRaw(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(Db().Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Abandon(std::string(sql) + ": " + sqlite3_errmsg(Db().Handle()));
    }
    return statement;
}

// Accepts only SQLITE_DONE, so it suits writes that return no rows.
void StepRaw(sqlite3_stmt* statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE) {
        Abandon(std::string("raw write: ") + sqlite3_errmsg(Db().Handle()));
    }
    // The reset is needed before new values can be bound; it keeps the old bindings, and each
    // caller overwrites them.
    sqlite3_reset(statement);
}

// The rows approving and posting write, written by hand in one transaction: the approval rows and the
// header's flag, a stock movement per line, the journal header and its two rows, the header's posted flag.
void BM_RawApprovePostWrites(benchmark::State& state)
{
    Open();
    StoreOtherLines(state.range(0));
    // Parameter 2 fills both ApproverNo and GroupNo, giving the same numbers as the two rows that
    // Approve writes.
    sqlite3_stmt* approval = PrepareRaw(
        "INSERT INTO INTransHdrApproval (SiteID, Sys, ApproverNo, ApproverID, Approved, GroupNo, ApprovedDate) "
        "VALUES ('JKT', ?1, ?2, ?3, 1, ?2, '2026-12-20')");
    sqlite3_stmt* flag = PrepareRaw("UPDATE INTransHdr SET Approved = 1 WHERE SiteID = 'JKT' AND Sys = ?1");
    sqlite3_stmt* movement
        = PrepareRaw("INSERT INTO INStockMovement (SiteID, Sys, LineNo, TransCode, TrNo, TrDate, PeriodID, ItemID, "
                     "LocationID, Qty, Value) VALUES ('JKT', ?1, ?2, 1, 'BENCH', '2026-12-15', 202612, 'VALVE-US', "
                     "'JKT-A01', 800000, 158500000000)");
    sqlite3_stmt* journal_header = PrepareRaw("INSERT INTO GLTrHdr (SiteID, Sys, TrNo, TrDate, PeriodID, EntityID, "
                                              "JournalType, Module, Description, Posted) VALUES ('JKT', ?1, 'BENCH', "
                                              "'2026-12-15', 202612, 'PTA', 'IN', 'IN', 'Goods receipt BENCH', 0)");
    sqlite3_stmt* journal = PrepareRaw("INSERT INTO GLJournal (SiteID, Sys, LineNo, COAID, Debit, Credit, Remarks) "
                                       "VALUES ('JKT', ?1, ?2, 1301, 1, 0, 'Inventory')");
    sqlite3_stmt* posted
        = PrepareRaw("UPDATE INTransHdr SET Posted = 1, Changed_by = 'CLERK' WHERE SiteID = 'JKT' AND Sys = ?1");
    // The trigger is not put back afterwards. BM_ApprovePost relies on the derived flag, so it is
    // registered first and runs before this benchmark.
    sqlite3* db = Db().Handle();
    // Raw writes set the header's flag themselves; the server's derivation is what the other benchmark measures.
    sqlite3_exec(db, "DROP TRIGGER IF EXISTS DBA.INTransHdrApproval_state_insert", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        const int sys = NewReceipt();
        state.ResumeTiming();
        // The transaction starts after the clock resumes and commits before the iteration ends, so
        // the cost of the commit is measured too.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int approver = 1; approver <= 2; ++approver) {
            sqlite3_bind_int(approval, 1, sys);
            sqlite3_bind_int(approval, 2, approver);
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, which holds
            // here because string literals live as long as the program.
            sqlite3_bind_text(approval, 3, approver == 1 ? "APPROVER" : "SUPER", -1, SQLITE_STATIC);
            StepRaw(approval);
        }
        sqlite3_bind_int(flag, 1, sys);
        StepRaw(flag);
        for (int line = 1; line <= kLines; ++line) {
            sqlite3_bind_int(movement, 1, sys);
            sqlite3_bind_int(movement, 2, line);
            StepRaw(movement);
        }
        sqlite3_bind_int(journal_header, 1, sys);
        StepRaw(journal_header);
        for (int line = 1; line <= 2; ++line) {
            sqlite3_bind_int(journal, 1, sys);
            sqlite3_bind_int(journal, 2, line);
            StepRaw(journal);
        }
        sqlite3_bind_int(posted, 1, sys);
        StepRaw(posted);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.counters["other_lines"] = static_cast<double>(state.range(0));
}

} // namespace

// The iteration count is fixed because every iteration adds a receipt: each run stores 20
// receipts, or 20,000 lines, however fast the machine is.
BENCHMARK(BM_ApprovePost)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RawApprovePostWrites)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
