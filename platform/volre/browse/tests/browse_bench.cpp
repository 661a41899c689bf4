// The receipt list over a million headers against its own statements run through the raw C API.
#include "module/document/document_list_columns.h"
#include "platform/runtime/picture.h"
#include "platform/server/benchmarks/bench_database.h"
#include "platform/server/database_files.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/dialect.h"
#include "platform/sql/statement.h"
#include "platform/ui/layout.h"
#include "platform/ui/window.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/records.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The members refer to one another: the manager is built on the window, and the list is given the
// manager and the locator. Members are destroyed in reverse order, so the list goes first and the
// window last. The world lives on the heap, which keeps these addresses fixed when OpenList
// returns it.
struct BenchWorld {
    std::unique_ptr<tv::Window> window;
    std::unique_ptr<tv::WindowManager> manager;
    tv::NqvLocManager locator;
    tv::NqvSql1 list;
};

// The receipt headers filled: TV_BENCH_ROWS in the environment, else a million; one in ten lies in the
// current period, the rest in the nine periods before it.
std::int64_t ReceiptRows()
{
    static const std::int64_t rows = [] {
        // atoll gives 0 for text that is not a number, so "abc", "0" and "-5" all fall back to the
        // million, while "50000" gives 50000. The child that fills the database inherits the
        // environment and arrives at the same count.
        const char* text = std::getenv("TV_BENCH_ROWS");
        const long long wanted = text != nullptr ? std::atoll(text) : 0;
        return wanted > 0 ? static_cast<std::int64_t>(wanted) : std::int64_t { 1000000 };
    }();
    return rows;
}

constexpr std::int64_t kSuppliers = 500;
constexpr std::int64_t kCurrentPeriod = 202612;
constexpr int kPageRows = 20;

constexpr std::string_view kBench = "browse_bench";

// Being noreturn, it lets callers use a result straight after a failed IsOk check has been
// handled.
[[noreturn]] void Abandon(const std::string& what)
{
    tv::bench::Abandon(kBench, what);
}

void Run(tv::sql::Connection&, const std::string& sql, const std::vector<tv::Value>& values = {})
{
    tv::bench::Run(kBench, sql, values);
}

void FillDatabase(const std::string& path)
{
    tv::server::CreateOptions options;
    options.with_demo_data = false;
    if (const auto created = tv::server::CreateDatabase(path, options); !created.IsOk()) {
        Abandon("the database could not be made: " + created.Message());
    }
    auto connection = tv::sql::Connection::Current();
    if (!connection.IsOk()) {
        Abandon(connection.Message());
    }
    auto& db = *connection.Value();
    // The inserts share one transaction, so the rows are committed together at the end.
    Run(db, "BEGIN");
    // The type and login recur elsewhere: the headers below carry RCV1, and OpenList binds CLERK
    // as the current login.
    Run(db, "INSERT INTO ZVTRTypeUsers (TrType, LoginID) VALUES ('RCV1', 'CLERK')");
    Run(db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO APSupplier (SuppID, SuppName) SELECT 'S' || i, 'Supplier ' || i FROM n",
        { tv::Value(kSuppliers) });
    // The placeholders are, in order, the row count, the supplier count and the current period.
    // Row 1234 becomes R-0001234, dated 2026-12-03 (1234 % 28 is 2), for supplier S235 (1234 % 500
    // + 1), in period 202608 (202612 - 4). Dates run from the 1st to the 28th of December.
    Run(db,
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO INTransHdr (SiteID, Sys, EntityID, TrNo, TrManualRef, TrDate, TrType, SuppID, CurrencyID, "
        "NetAmt, ControlTotal, TransCode, PeriodID) "
        "SELECT 'S1', i, 'E1', printf('R-%07d', i), 'ref' || i, date('2026-12-01', '+' || (i % 28) || ' days'), "
        "'RCV1', 'S' || (i % ? + 1), 'IDR', i * 1234, i * 10000, 1, ? - (i % 10) FROM n",
        { tv::Value(ReceiptRows()), tv::Value(kSuppliers), tv::Value(kCurrentPeriod) });
    Run(db, "COMMIT");
    // The child leaves by _Exit, which runs no destructors, so the database is closed here
    // explicitly.
    tv::sql::Database::Close();
}

// The database is filled by a child process, so that the figures of peak memory are the list's own.
void Fill()
{
    // Each benchmark function calls this, and the library may run one function several times, so
    // the work is done at the first call only.
    static bool filled = false;
    if (filled) {
        return;
    }
    filled = true;
    const std::filesystem::path path = tv::bench::DatabasePath(kBench);
    // The fork comes before this process opens the database, because an SQLite connection must not
    // be carried across a fork. The parent opens the file once the child has ended.
    const pid_t child = ::fork();
    if (child == 0) {
        FillDatabase(path.string());
        // _Exit skips the exit handlers and static destructors copied from the parent, and does
        // not flush its buffered output a second time.
        std::_Exit(0);
    }
    int status = 0;
    // The tests run left to right: a failed fork is caught before waitpid, and the exit code is
    // read only if the child ended normally and not by a signal.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Abandon("the database could not be filled");
    }
    if (const auto opened = tv::server::OpenDatabase(path.string()); !opened.IsOk()) {
        Abandon("the filled database could not be opened: " + opened.Message());
    }
    // Rows with i % 10 equal to 0 are in the current period, so the whole-number division is
    // exact: 25 rows give 2, namely rows 10 and 20.
    std::fprintf(stderr, "browse_bench: %lld receipt headers, %lld in the current period\n",
        static_cast<long long>(ReceiptRows()), static_cast<long long>(ReceiptRows() / 10));
}

// A field named with the prefix APS4: belongs to the supplier record, and any other name goes to
// INT4. The casts give both branches the common base type.
tv::Record& RecordOf(std::string_view field_name)
{
    return field_name.starts_with("APS4:") ? static_cast<tv::Record&>(tv::APS4) : static_cast<tv::Record&>(tv::INT4);
}

// The receipt list as its window sets it up: its 25 fields, the supplier join, its condition over the
// period, the user's sites, entities and types, in date order.
std::unique_ptr<BenchWorld> OpenList()
{
    // The database must be open before the list is set up. Callers get a new window and list at
    // each call, over the same database.
    Fill();
    auto world = std::make_unique<BenchWorld>();
    world->window = std::make_unique<tv::Window>(tv::ParseLayout(
        "window W \"Bench\"\nentry ?LOCATOR picture @s20\nlist ?LIST format \"60L(2)|~No~@s15@80L(2)|~Name~@s50@\"\n",
        "bench.layout"));
    world->manager = std::make_unique<tv::WindowManager>(*world->window);
    tv::NqvSql1& list = world->list;
    list.Init("SQL1", "TReceipt");
    list.SetWindowManager(*world->manager);
    list.SetActiveInvisible(1);
    list.SetView(tv::Access::INTRANSHDR, "INT4");
    list.SetList(2);
    list.SetRows(kPageRows);
    using tv::document_list::kListFields;
    for (std::size_t at = 0; at < kListFields.size(); ++at) {
        // Field positions count from 1 while the array counts from 0, hence the + 1.
        list.AddSelectField(
            static_cast<int>(at) + 1, kListFields[at].name, RecordOf(kListFields[at].name), kListFields[at].key);
        if (kListFields[at].kept) {
            list.AddQueueField(kListFields[at].column, kListFields[at].name);
        }
    }
    list.SetJoinType(3);
    list.AddRelation("APS4", "APS4:KEY1", tv::APS4, "INT4:SuppID");
    // These values match what FillDatabase wrote: site S1, entity E1, login CLERK and period
    // 202612. If one side changes, the other has to follow, or the list may come up empty.
    list.Bind("GLO:SITEID1", tv::Value("S1"));
    list.Bind("GLO:SITEID2", tv::Value("S1"));
    list.Bind("GLO:ENTITY1", tv::Value("E1"));
    list.Bind("GLO:ENTITY2", tv::Value("E1"));
    list.Bind("GLO:CURRENTPERIOD", tv::Value(kCurrentPeriod));
    list.Bind("GLO:CURRENTLOGIN", tv::Value("CLERK"));
    list.SetGlobalFilter(std::string(tv::document_list::kDocumentFilter), { tv::Value(1) });
    list.SetOrder(tv::document_list::kInitialOrder);
    list.InitLocator(200, 1, 0, 0, 6, "@D10-", 0, world->locator);
    return world;
}

// The list's own statements, run through the raw C API, prepared once: the rows from the top, the dated rows
// on from a row, and from a typed date.
struct RawStatements {
    sqlite3_stmt* from_top = nullptr;
    sqlite3_stmt* from_row = nullptr;
    sqlite3_stmt* from_value = nullptr;
    std::vector<tv::Value> condition_values;
};

// Applies the dialect translation and prepares on the current connection, so the database must
// already be open. The persistent flag tells SQLite that the statement will be kept and used many
// times.
sqlite3_stmt* PrepareRaw(const std::string& sql)
{
    sqlite3* db = tv::sql::Connection::Current().Value()->Handle();
    sqlite3_stmt* statement = nullptr;
    const std::string text = tv::sql::TranslateDialect(sql).sql;
    if (sqlite3_prepare_v3(db, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        Abandon("raw prepare: " + std::string(sqlite3_errmsg(db)));
    }
    return statement;
}

// Positions count from 1, as SQLite numbers its parameters. A value that is neither null nor text
// is bound as an integer.
void BindRaw(sqlite3_stmt* statement, int at, const tv::Value& value)
{
    if (value.IsNull()) {
        sqlite3_bind_null(statement, at);
    } else if (value.IsText()) {
        const std::string text = value.ToText();
        // The text is a local that ends with this block, so SQLite is told to take its own copy.
        sqlite3_bind_text(statement, at, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(statement, at, value.ToInt());
    }
}

// The rows the statement gives, every column read as the list reads it; the last row's date and rowid.
int StepRaw(sqlite3_stmt* statement, std::string& last_date, std::int64_t& last_rowid)
{
    // Leaves last_date and last_rowid untouched when the statement gives no rows, and returns 0.
    int rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++rows;
        for (int column = 0; column < columns; ++column) {
            // DoNotOptimize keeps the compiler from dropping reads whose results go unused.
            // Anything that is neither integer nor null is read as text.
            switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, column));
                break;
            case SQLITE_NULL:
                break;
            default:
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
                break;
            }
        }
        // This relies on the column order of the list's statements: zero-based column 6 holds a
        // date that is not null, and the last column the rowid. The text is copied because
        // SQLite's pointer is valid only until the next step.
        last_date = reinterpret_cast<const char*>(sqlite3_column_text(statement, 6));
        last_rowid = sqlite3_column_int64(statement, columns - 1);
    }
    // A statement that has been stepped must be reset before new values can be bound to it.
    sqlite3_reset(statement);
    return rows;
}

// Builds a list only to ask for its planned statements, then prepares three of them once for the
// whole run. The list itself is gone when the lambda returns; the prepared statements remain.
RawStatements& Raw()
{
    static RawStatements raw = [] {
        auto world = OpenList();
        const auto statements = world->list.PlanStatements();
        // The highest index used below is 5, so at least six statements are needed.
        if (statements.size() < 6) {
            Abandon("the list gave no statements: " + world->list.LastError());
        }
        RawStatements made;
        made.from_top = PrepareRaw(statements[0].sql);
        made.from_row = PrepareRaw(statements[4].sql);
        made.from_value = PrepareRaw(statements[5].sql);
        // The condition's values come first, the limit last.
        made.condition_values.assign(statements[0].values.begin(), statements[0].values.end() - 1);
        return made;
    }();
    return raw;
}

// Fills parameters 1 to n with the shared condition values. Callers go on at n + 1 with the values
// particular to their statement.
void BindConditions(sqlite3_stmt* statement, const RawStatements& raw)
{
    int at = 1;
    for (const tv::Value& value : raw.condition_values) {
        BindRaw(statement, at++, value);
    }
}

int RawFirstPage(std::string& last_date, std::int64_t& last_rowid)
{
    RawStatements& raw = Raw();
    BindConditions(raw.from_top, raw);
    // The limit is 21, one row more than the page of 20.
    sqlite3_bind_int64(raw.from_top, static_cast<int>(raw.condition_values.size()) + 1, kPageRows + 1);
    return StepRaw(raw.from_top, last_date, last_rowid);
}

// After the n condition values come the date, the rowid and the limit: with n = 6 these are
// parameters 7, 8 and 9. The rowid is passed by value, so a caller may give the same variable as
// input and output.
int RawSeek(const std::string& date, std::int64_t rowid, std::string& last_date, std::int64_t& last_rowid)
{
    RawStatements& raw = Raw();
    int at = static_cast<int>(raw.condition_values.size()) + 1;
    BindConditions(raw.from_row, raw);
    sqlite3_bind_text(raw.from_row, at++, date.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(raw.from_row, at++, rowid);
    sqlite3_bind_int64(raw.from_row, at, kPageRows + 1);
    return StepRaw(raw.from_row, last_date, last_rowid);
}

// The list answers with a page; one that read nothing or failed is not a figure.
void CheckList(const tv::NqvSql1& list, benchmark::State& state)
{
    if (!list.LastError().empty() || list.Page().empty()) {
        state.SkipWithError(("the list failed: " + list.LastError()).c_str());
    }
}

void ReportPeakMemory(benchmark::State& state)
{
    // On Linux ru_maxrss is in kilobytes, so 204800 is reported as 200. It is the peak of the
    // whole process so far and never falls, so a later benchmark also shows the peaks of earlier
    // ones. RUSAGE_SELF leaves out the child that filled the database.
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["rows"] = static_cast<double>(ReceiptRows());
}

void BM_ListFirstPage(benchmark::State& state)
{
    // Set up before the loop, since timing starts with the loop's first iteration.
    auto world = OpenList();
    for (auto _ : state) {
        world->list.SelectBrowse();
    }
    CheckList(world->list, state);
    ReportPeakMemory(state);
}

void BM_RawFirstPage(benchmark::State& state)
{
    Fill();
    std::string date;
    std::int64_t rowid = 0;
    for (auto _ : state) {
        if (RawFirstPage(date, rowid) == 0) {
            Abandon("the raw page read no rows");
        }
    }
}

void BM_ListTenPages(benchmark::State& state)
{
    auto world = OpenList();
    for (auto _ : state) {
        world->list.SelectBrowse();
        for (int page = 0; page < 10; ++page) {
            world->list.NextPage();
        }
    }
    CheckList(world->list, state);
    ReportPeakMemory(state);
}

// The same pages by raw keyset seeks: the first page, then ten seeks on from the last row read.
void BM_RawTenPages(benchmark::State& state)
{
    Fill();
    std::string date;
    std::int64_t rowid = 0;
    for (auto _ : state) {
        RawFirstPage(date, rowid);
        for (int page = 0; page < 10; ++page) {
            // StepRaw overwrites date while it reads, so the starting key is kept apart. Each seek
            // starts after the 21st row of the one before, which makes up to 11 * 21 = 231 rows in
            // one iteration.
            const std::string from = date;
            RawSeek(from, rowid, date, rowid);
        }
    }
}

constexpr const char* kLocatedDate = "2026-12-15";

void BM_ListLocate(benchmark::State& state)
{
    auto world = OpenList();
    world->list.SelectBrowse();
    // The typed text uses the same picture that OpenList gave the locator, whereas the raw
    // benchmark binds the ISO form stored in the table. Header 70 is the first with this date in
    // the current period: 70 % 28 is 14 and 70 % 10 is 0.
    const std::string typed = tv::FormatPicture(tv::Value(tv::Date::FromYmd(2026, 12, 15)), "@D10-");
    for (auto _ : state) {
        if (!world->list.Locate(typed)) {
            state.SkipWithError("the locator found nothing");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    CheckList(world->list, state);
    ReportPeakMemory(state);
}

void BM_RawLocate(benchmark::State& state)
{
    Fill();
    // Fetched before the loop, so that preparing the statements is not timed.
    RawStatements& raw = Raw();
    std::string date;
    std::int64_t rowid = 0;
    for (auto _ : state) {
        int at = static_cast<int>(raw.condition_values.size()) + 1;
        BindConditions(raw.from_value, raw);
        // The literal lives as long as the program, so SQLite need not copy it.
        sqlite3_bind_text(raw.from_value, at++, kLocatedDate, -1, SQLITE_STATIC);
        sqlite3_bind_int64(raw.from_value, at, kPageRows + 1);
        if (StepRaw(raw.from_value, date, rowid) == 0) {
            Abandon("the raw seek found nothing");
        }
    }
}

} // namespace

// Benchmarks run in the order registered here, which matters for the peak memory figures because
// they can only grow.
BENCHMARK(BM_ListFirstPage);
BENCHMARK(BM_RawFirstPage);
BENCHMARK(BM_ListTenPages);
BENCHMARK(BM_RawTenPages);
BENCHMARK(BM_ListLocate);
BENCHMARK(BM_RawLocate);
BENCHMARK_MAIN();
