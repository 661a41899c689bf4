// Uploading 100,000 lots of one line from a file (read, checked, stored in one transaction, the line
// following) against raw prepared inserts of the same rows in one transaction.
#include "module/receipt_lines/lot_upload.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"
#include "platform/volre/records.h"
#include "platform/volre/report/text_file_source.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Both benchmarks and the generated file use this count, so their items per second can be compared
// directly.
constexpr int kRows = 100000;

// Ends the process, since timings of a half-finished run would mean nothing. std::exit still runs
// the clean-up registered in Prepare.
[[noreturn]] void Abandon(const std::string& what)
{
    std::fprintf(stderr, "lot_upload_bench: %s\n", what.c_str());
    std::exit(2);
}

const std::filesystem::path& Folder()
{
    // The process ID keeps simultaneous runs in separate folders.
    static const auto folder
        = std::filesystem::temp_directory_path() / ("tv_lot_upload_bench_" + std::to_string(::getpid()));
    return folder;
}

tv::sql::Connection& Db()
{
    auto connection = tv::sql::Connection::Current();
    if (!connection.IsOk()) {
        Abandon(connection.Message());
    }
    return *connection.Value();
}

void Run(const std::string& sql)
{
    auto statement = Db().Prepare(sql);
    if (!statement.IsOk() || !statement.Value().Run().IsOk()) {
        Abandon(sql + ": " + statement.Message());
    }
}

// The demo database and the file, once: line JKT/104/1 (PET resin, KG) takes the lots.
void Prepare()
{
    // Both benchmarks call Prepare, and only the first call does the work.
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    std::filesystem::create_directories(Folder());
    // Registered before the database is made, so a failed creation is cleaned up too. Folder() has
    // already run, so its static path outlives this handler. The database is closed before its
    // files go, and the error_code overload reports a failed removal without throwing.
    std::atexit([] {
        tv::sql::Database::Close();
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    });
    if (const auto created = tv::server::CreateDatabase((Folder() / "demo.db").string()); !created.IsOk()) {
        Abandon("the database could not be made: " + created.Message());
    }
    std::ofstream file(Folder() / "lots.csv", std::ios::binary);
    for (int row = 1; row <= kRows; ++row) {
        // Row 1 reads "LOT-1,SN-1,,1.5,2027-06-30", with the second unique ID blank and no title
        // line in the file.
        file << "LOT-" << row << ",SN-" << row << ",,1.5,2027-06-30\n";
    }
    tv::Access::INTRANSDTL.Open();
    tv::INT2.SiteID = "JKT";
    tv::INT2.Sys = 104;
    tv::INT2.LineNo = 1;
    // Leaves INT2 on the line; LotUpload takes its key from there, and Store also its item,
    // location and period.
    if (tv::Access::INTRANSDTL.Fetch(tv::INT2.KEY1) != 0) {
        Abandon("line JKT/104/1 is missing");
    }
}

// Every iteration writes the same lot IDs, so the previous ones must go first, or Take would
// refuse LOT-1 as already used.
void ClearLots()
{
    Run("DELETE FROM INTransLot WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1");
    tv::INT2.Qty = tv::Decimal(0);
    tv::INT2.QT = tv::Decimal(0);
}

void BM_Upload(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        // The clearing is kept out of the measured time, here and in the raw benchmark.
        state.PauseTiming();
        ClearLots();
        state.ResumeTiming();
        tv::TextFileProcessSource source(Folder() / "lots.csv", tv::TINTL);
        source.SetTitleLine(tv::TitleLine::Recognised);
        source.SetColumnsRequired(true);
        if (source.Start() != 0) {
            Abandon(source.Failure());
        }
        // With use_order 0 the allowance is not applied, so a maximum of 0 refuses nothing.
        tv::LotUpload upload(0, tv::Decimal(0));
        // The same reading and checking as in CsvCheckProcess, driven by hand so that no window is
        // timed.
        while (source.Next() == 0) {
            const tv::LotFileRow row { source.CurrentLine(), tv::TINTL.LotID.Trimmed(), tv::TINTL.UniqueID1.Trimmed(),
                tv::TINTL.UniqueID2.Trimmed(), tv::Decimal(tv::TINTL.Qty), tv::TINTL.Expired.Trimmed() };
            if (const auto refusal = upload.Take(row)) {
                Abandon(*refusal);
            }
        }
        if (const std::string failure = upload.Store("KG", "KG"); !failure.empty()) {
            Abandon(failure);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawInserts(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        state.PauseTiming();
        ClearLots();
        state.ResumeTiming();
        tv::sql::Transaction transaction(Db());
        // Quantities are stored in ten-thousandths, so 15000 is the 1.5 of the file. The other
        // constants repeat what the upload writes for this line.
        auto insert = Db().Prepare(
            "INSERT INTO INTransLot (SiteID, Sys, LineNo, LotID, QT, LocationID, PeriodID, ItemID, TransCode, "
            "Expired, UniqueID1, UniqueID2, UnitID, Qty) VALUES ('JKT', 104, 1, ?1, 15000, 'JKT-A01', 202612, "
            "'RESIN-PET', 1, '2027-06-30', ?2, '', 'KG', 15000)");
        if (!insert.IsOk()) {
            Abandon(insert.Message());
        }
        for (int row = 1; row <= kRows; ++row) {
            const std::string number = std::to_string(row);
            // The one prepared statement serves all rows, so it is reset before the next pair of
            // values is bound.
            insert.Value().Reset();
            if (!insert.Value().BindText(1, "LOT-" + number).IsOk()
                || !insert.Value().BindText(2, "SN-" + number).IsOk() || !insert.Value().Run().IsOk()) {
                Abandon("the raw insert failed");
            }
        }
        if (!transaction.Commit().IsOk()) {
            Abandon("the raw commit failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

// A fixed count of five keeps the run short, as each iteration stores 100,000 rows.
BENCHMARK(BM_Upload)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawInserts)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
