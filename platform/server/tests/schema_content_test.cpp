// The product's tables and views as the module uses them, built into a new database with the demo data.

#include "platform/server/database_files.h"
#include "platform/server/schema_builder.h"
#include "platform/server/schema_catalog.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tv::server {
namespace {

// The tables and views the module gives its error manager to, as the module lists them.
const char* const k_module_tables[] = { "APGLGROUP", "APSUPPLIER", "APSUPPLIER2", "APSUPPLIERGROUPA",
    "APSUPPLIERGROUPB", "APSUPPLIERTAXGROUP", "APTABLENAMES", "DUMMYTOTALS", "FA_TRANS", "GLBATCH", "GLCASHFLOW",
    "GLCFGROUP2", "GLCOA", "GLCOSTCENTER", "GLCOSTCENTERNAMES", "GLJOURNALTYPE", "GLTRHDR", "INABCCLASS",
    "INFIFOBALANCE", "INGLGROUP", "ININVOICEDISCOUNT", "INITEM", "INITEMBALANCE", "INLOCATION", "INPRICELIST",
    "INPRICEMASTER", "INRETURNDTL", "INTAXDETAIL", "INTAXGROUP", "INTRANSDTL", "INTRANSFIFODTL", "INTRANSHDR",
    "INTRANSHDRAPPROVAL", "INTRANSLOT", "INTRANSLOTDTL", "INTRANSTAXDTL", "INUNIT", "INUNITSET", "INUNITSETDTL",
    "INWAREHOUSE", "INWAREHOUSEGROUP", "PSTRANSDTL", "PSTRANSHDR", "RPTRANSHDR", "TXT_INTRANSLOT", "VINITEMBALANCE",
    "VINTRANSDTLQTYCALC", "VPO_AVAILABLE", "VPROJECTITEMS", "VRECEIPT", "VRETURN_PS", "VRETURN_PS2", "VSO_AVAILABLE",
    "VSO_BATCH_OUTSTANDING", "VSO_BATCH_SHIPPED", "VSO_OUTSTANDING", "VSO_OUTSTANDING2", "VSTOCKNET", "VSUMINTRANSDTL",
    "VSUMINTRANSLOT", "ZVADDITIONALREMARKS", "ZVADDITIONALREMARKSDETAIL", "ZVAPPROVALSET", "ZVAPPROVALSETDTL",
    "ZVCONFIG", "ZVCOUNTRY", "ZVCURRENCY", "ZVDELIVERYMTD", "ZVDETAIL1", "ZVDETAIL2", "ZVDETAIL3", "ZVDETAIL4",
    "ZVENTITY", "ZVFORM", "ZVHEADER1", "ZVHEADER2", "ZVHEADER3", "ZVHEADER4", "ZVPERIOD", "ZVPROJECTS",
    "ZVPROJECTSGROUP", "ZVREASON", "ZVSETUP", "ZVTAXTYPE", "ZVTOPID", "ZVTRTYPE", "ZVTRTYPEUSERS", "ZVXRATE",
    "ZVXRPERIOD", "ZVXRPERIODTAX", "ZVYEAR", "ZV_PRINTBUTTONPARAMETER" };

// One demo database for the whole suite; tests that change it do so inside a savepoint.
class SchemaContentTest : public ::testing::Test {
public:
    // Runs once per test suite, and the fixtures derived from this class form suites of their own,
    // so the shared database is created and removed again for each of them. The status is only
    // stored here and is asserted in SetUp, so that each test reports a failed creation.
    static void SetUpTestSuite() { s_created = s_database.Create("schema_content"); }

    static void TearDownTestSuite() { s_database.Remove(); }

    // A fatal failure in SetUp keeps the test body from running, so the body never calls Db()
    // without a database.
    void SetUp() override { ASSERT_TRUE(s_created.IsOk()) << s_created.Message(); }

    static sql::Connection& Db() { return *sql::Connection::Current().Value(); }

    // On failure the assertion leaves only this function: the calling test is marked as failed but
    // goes on.
    static void Exec(const std::string& text)
    {
        const sql::Status ran = Db().Execute(text);
        ASSERT_TRUE(ran.IsOk()) << text << ": " << ran.Message();
    }

    // The first column of the first row, or nothing when there is no row.
    static std::optional<std::int64_t> FirstInt(const std::string& text, std::initializer_list<Value> values = {})
    {
        // The checks use EXPECT with an early return, because ASSERT returns without a value and
        // cannot stand in a function that gives one back. A statement that fails yields nullopt
        // after its failure has been recorded, and nullopt never equals an expected number.
        auto statement = Db().Prepare(text);
        EXPECT_TRUE(statement.IsOk()) << text << ": " << statement.Message();
        if (!statement.IsOk()) {
            return std::nullopt;
        }
        const sql::Status bound = statement.Value().BindAll(std::span<const Value>(values.begin(), values.size()));
        EXPECT_TRUE(bound.IsOk()) << text << ": " << bound.Message();
        auto row = statement.Value().Step();
        EXPECT_TRUE(row.IsOk()) << text << ": " << row.Message();
        if (!row.IsOk() || !row.Value()) {
            return std::nullopt;
        }
        return statement.Value().ColumnInt(0);
    }

    inline static tv::testing::ScratchDatabase s_database;
    inline static sql::Status s_created;
};

// Gives the names in the statement's own order, so comparing them with DeclaredFields checks the
// order of the columns too.
std::vector<std::string> ColumnsOf(sql::Statement& statement)
{
    std::vector<std::string> names;
    for (int column = 0; column < statement.ColumnCount(); ++column) {
        names.push_back(statement.ColumnName(column));
    }
    return names;
}

std::vector<std::string> DeclaredFields(const TableDef& table)
{
    std::vector<std::string> names;
    for (const FieldDef& field : table.fields) {
        names.emplace_back(field.name);
    }
    return names;
}

TEST_F(SchemaContentTest, EveryTableAndViewTheModuleUsesIsDeclaredAndCreated)
{
    // The count has to change together with the list, so a name dropped by mistake is noticed.
    EXPECT_EQ(std::size(k_module_tables), 92u);
    for (const char* label : k_module_tables) {
        const TableDef* table = FindTable(label);
        // The pointer is dereferenced in the next statement, so a label without a declaration must
        // end the test here.
        ASSERT_NE(table, nullptr) << label;
        // The lookup compares the kind and the exact spelling of sql_name, which may differ in
        // case from the upper-case label. A view that was built as a table would count 0.
        const std::optional<std::int64_t> created
            = FirstInt("SELECT count(*) FROM DBA.sqlite_master WHERE type = ?1 AND name = ?2",
                { table->is_view ? "view" : "table", table->sql_name });
        EXPECT_EQ(created, 1) << label << " as " << table->sql_name;
    }
}

// Bound amounts travel in units of 10^-kServerDecimalScale; a column of other places would compare wrongly.
TEST(SchemaDecimals, EveryDecimalFieldHasTheServerScale)
{
    // Needs only the declarations, which is why it is a plain TEST without the database fixture.
    for (const TableDef& table : SchemaTables()) {
        for (const FieldDef& field : table.fields) {
            if (field.type == FieldType::Decimal || field.type == FieldType::PDecimal) {
                EXPECT_EQ(field.scale, sql::kServerDecimalScale) << table.label << ":" << field.name;
            }
        }
    }
}

TEST_F(SchemaContentTest, EveryDeclarationYieldsExactlyItsDeclaredColumnsOnTheDemoData)
{
    for (const TableDef& table : SchemaTables()) {
        auto statement = Db().Prepare(std::string("SELECT * FROM DBA.\"") + table.sql_name + "\"");
        ASSERT_TRUE(statement.IsOk()) << table.label << ": " << statement.Message();
        EXPECT_EQ(ColumnsOf(statement.Value()), DeclaredFields(table)) << table.label;
        auto row = statement.Value().Step();
        // Walking through the rows makes the view expressions run on actual data, which preparing
        // alone does not do. The loop ends both after the last row and at an error, and the check
        // after it tells the two apart.
        while (row.IsOk() && row.Value()) {
            row = statement.Value().Step();
        }
        EXPECT_TRUE(row.IsOk()) << table.label << ": " << row.Message();
    }
}

// Field numbers (from 1, in record order) that the forms' history keys name.
struct FieldNumber {
    const char* table;
    int number;
    const char* field;
};

// Inserting a field in the middle of a table shifts the numbers of those after it, which these
// entries catch. Fields that are not listed here are not checked.
const FieldNumber k_field_numbers[] = {
    { "INTRANSHDR", 4, "EntityID" },
    { "INTRANSHDR", 5, "XRPeriod" },
    { "INTRANSHDR", 6, "TrNo" },
    { "INTRANSHDR", 7, "TrManualRef" },
    { "INTRANSHDR", 8, "TrManualRef2" },
    { "INTRANSHDR", 9, "TrDate" },
    { "INTRANSHDR", 10, "TrTime" },
    { "INTRANSHDR", 13, "ProjectID" },
    { "INTRANSHDR", 14, "Expected_Dlv" },
    { "INTRANSHDR", 15, "Expected_Arv" },
    { "INTRANSHDR", 16, "SuppID" },
    { "INTRANSHDR", 21, "TOP_ID" },
    { "INTRANSHDR", 22, "TOP_Days" },
    { "INTRANSHDR", 23, "TaxCalc" },
    { "INTRANSHDR", 28, "DlvMtdID" },
    { "INTRANSHDR", 29, "ShipToNote" },
    { "INTRANSHDR", 30, "HeaderNote" },
    { "INTRANSHDR", 31, "FooterNote" },
    { "INTRANSHDR", 39, "XRPeriodTax" },
    { "INTRANSHDR", 40, "CurrencyID" },
    { "INTRANSHDR", 50, "CounterCOAID" },
    { "INTRANSHDR", 55, "OrderNo" },
    { "INTRANSHDR", 58, "String1" },
    { "INTRANSHDR", 59, "String2" },
    { "INTRANSHDR", 60, "String3" },
    { "INTRANSHDR", 61, "String4" },
    { "INTRANSHDR", 62, "Numeric1" },
    { "INTRANSHDR", 63, "InvDiscChanged" },
    { "INTRANSHDR", 64, "NetAmt" },
    { "INTRANSHDR", 78, "SuppShipTo" },
    { "INTRANSHDR", 82, "Date1" },
    { "INTRANSDTL", 47, "ShippingUnit" },
    { "INTRANSDTL", 48, "ShippingQty" },
};

class RecordFieldNumberTest : public ::testing::TestWithParam<FieldNumber> { };

TEST_P(RecordFieldNumberTest, HoldsTheFieldTheHistoryKeyRecalls)
{
    const FieldNumber& expected = GetParam();
    const TableDef* table = FindTable(expected.table);
    ASSERT_NE(table, nullptr);
    // Guards the index below against a table with fewer fields than the number asks for.
    ASSERT_GE(table->fields.size(), static_cast<std::size_t>(expected.number));
    // Numbers start at 1 and the list at 0, so number 4 of INTRANSHDR is read from element 3 and
    // must be EntityID.
    EXPECT_STREQ(table->fields[static_cast<std::size_t>(expected.number - 1)].name, expected.field);
}

// Table and number make up the test name, such as INTRANSHDR_4, so a pair may be listed only once.
INSTANTIATE_TEST_SUITE_P(HistoryFields, RecordFieldNumberTest, ::testing::ValuesIn(k_field_numbers),
    [](const ::testing::TestParamInfo<FieldNumber>& param) {
        return std::string(param.param.table) + "_" + std::to_string(param.param.number);
    });

// Statements that find demo rows pointing at something missing; each must find none.
struct ConsistencyCase {
    const char* what;
    const char* sql;
};

// The last query works backwards, since absent rows cannot be counted: it subtracts the reports
// found from 10. BETWEEN compares text, which would let 3000001R into the range, so the length
// test drops it. In the tax query COALESCE turns the NULL sum of a line without tax rows into 0,
// because a comparison with NULL would never report the line. The supplier query takes only orders
// with TransCode 51.
const ConsistencyCase k_consistency[] = {
    { "document lines without their header",
        "SELECT count(*) FROM INTransDtl d WHERE NOT EXISTS "
        "(SELECT 1 FROM INTransHdr h WHERE h.SiteID = d.SiteID AND h.Sys = d.Sys)" },
    { "documents whose type is missing or of another kind",
        "SELECT count(*) FROM INTransHdr h WHERE NOT EXISTS "
        "(SELECT 1 FROM ZVTRType t WHERE t.TrType = h.TrType AND t.TransCode = h.TransCode AND t.SiteID = h.SiteID)" },
    { "orders whose type is missing or of another kind",
        "SELECT count(*) FROM PSTransHdr h WHERE NOT EXISTS "
        "(SELECT 1 FROM ZVTRType t WHERE t.TrType = h.TrType AND t.TransCode = h.TransCode)" },
    { "documents and orders of unknown suppliers",
        "SELECT count(*) FROM (SELECT SuppID FROM INTransHdr UNION ALL SELECT SuppID FROM PSTransHdr WHERE TransCode = "
        "51)"
        " x WHERE NOT EXISTS (SELECT 1 FROM APSupplier s WHERE s.SuppID = x.SuppID)" },
    { "lines of unknown items or locations",
        "SELECT count(*) FROM (SELECT ItemID, LocationID FROM INTransDtl UNION ALL SELECT ItemID, LocationID FROM "
        "PSTransDtl) x WHERE NOT EXISTS (SELECT 1 FROM INItem i WHERE i.ItemID = x.ItemID) OR NOT EXISTS "
        "(SELECT 1 FROM INLocation l WHERE l.LocationID = x.LocationID)" },
    { "document lines of orders that do not exist",
        "SELECT count(*) FROM INTransDtl d WHERE d.OrderNo <> '' AND NOT EXISTS (SELECT 1 FROM PSTransHdr h JOIN "
        "PSTransDtl p ON p.SiteID = h.SiteID AND p.Sys = h.Sys WHERE h.TRNo = d.OrderNo AND p.LineNo = "
        "d.OrderLineNo)" },
    { "documents in a period, entity or currency that does not exist",
        "SELECT count(*) FROM INTransHdr h WHERE NOT EXISTS (SELECT 1 FROM ZVPeriod p WHERE p.PeriodID = h.PeriodID) "
        "OR NOT EXISTS (SELECT 1 FROM ZVEntity e WHERE e.EntityID = h.EntityID) "
        "OR NOT EXISTS (SELECT 1 FROM ZVCurrency c WHERE c.CurrencyID = h.CurrencyID)" },
    { "documents dated outside their period",
        "SELECT count(*) FROM INTransHdr h JOIN ZVPeriod p ON p.PeriodID = h.PeriodID "
        "WHERE h.TrDate < p.StartDate OR h.TrDate > p.EndDate" },
    { "approval rows of unknown logins",
        "SELECT count(*) FROM INTransHdrApproval a WHERE NOT EXISTS (SELECT 1 FROM ZVLogin l WHERE l.LoginID = "
        "a.ApproverID)" },
    { "type users that are not logins",
        "SELECT count(*) FROM ZVTRTypeUsers u WHERE NOT EXISTS (SELECT 1 FROM ZVLogin l WHERE l.LoginID = u.LoginID)" },
    { "items whose units are not in their unit set",
        "SELECT count(*) FROM INItem i WHERE NOT EXISTS (SELECT 1 FROM INUnitSetDtl u WHERE u.UnitSetID = i.UnitSetID "
        "AND u.UnitID = i.UnitID) OR NOT EXISTS (SELECT 1 FROM INUnitSetDtl u WHERE u.UnitSetID = i.UnitSetID "
        "AND u.UnitID = i.PurchaseUnit)" },
    { "header sums that differ from their lines",
        "SELECT count(*) FROM INTransHdr h JOIN vSumINTransDtl s ON s.SiteID = h.SiteID AND s.Sys = h.Sys "
        "WHERE s.NetAmt <> h.NetAmt OR s.ControlTotal <> h.ControlTotal" },
    { "line tax amounts that differ from their tax rows",
        "SELECT count(*) FROM INTransDtl d WHERE d.TaxAmt <> (SELECT COALESCE(SUM(t.TaxAmt), 0) FROM INTransTaxDtl t "
        "WHERE t.SiteID = d.SiteID AND t.Sys = d.Sys AND t.LineNo = d.LineNo)" },
    { "lot quantities that differ from their line",
        "SELECT count(*) FROM vSumINTransLot l JOIN INTransDtl d ON d.SiteID = l.SiteID AND d.Sys = l.Sys "
        "AND d.LineNo = l.LineNo WHERE l.Qty <> d.Qty" },
    { "report identifiers 3000001 to 3000010 without a report file",
        "SELECT 10 - count(*) FROM ZVReportID WHERE ReportID BETWEEN '3000001' AND '3000010' "
        "AND length(ReportID) = 7 AND ReportFile <> ''" },
};

class DemoConsistencyTest
    : public SchemaContentTest
    , public ::testing::WithParamInterface<ConsistencyCase> { };

TEST_P(DemoConsistencyTest, FindsNothingAmiss)
{
    // nullopt is unequal to 0, so a query that fails does not pass as one that found nothing.
    EXPECT_EQ(FirstInt(GetParam().sql), 0) << GetParam().what;
}

// No name generator is given: the descriptions hold blanks, which test names may not, so the cases
// are numbered and the description appears in the failure text.
INSTANTIATE_TEST_SUITE_P(DemoData, DemoConsistencyTest, ::testing::ValuesIn(k_consistency));

// A quantity a view gives for one order line on the demo data, in units of 10^-4; nullopt when the
// view has no row for the line.
struct ViewFigure {
    const char* view;
    const char* column;
    const char* order_no;
    int line_no;
    std::optional<std::int64_t> units;
};

const ViewFigure k_figures[] = {
    // 100 BOX ordered, 40 received by a posted receipt; the void receipt of 10 does not count.
    { "vSO_Outstanding", "QTOutStanding", "PO-2612-001", 1, 600000 },
    { "vSO_Outstanding", "QtyOutStanding", "PO-2612-001", 1, 7200000 },
    // Fully received: no longer outstanding, but still readable by the lines that received it.
    { "vSO_Outstanding", "QTOutStanding", "PO-2612-001", 2, std::nullopt },
    { "vSO_Outstanding2", "QTOutStanding", "PO-2612-001", 2, 0 },
    { "vSO_Outstanding", "QTOutStanding", "PO-2612-002", 1, 5000000 },
    { "vSO_Outstanding", "QTOutStanding", "PO-2612-003", 1, 1200000 },
    // Received 40 BOX, 5 given back by an approved return.
    { "vReturn_PS", "QTShipped", "PO-2612-001", 1, 350000 },
    { "vReturn_PS", "QtyShipped", "PO-2612-001", 1, 4200000 },
    { "vReturn_PS2", "QtyReturnable", "PO-2612-001", 1, 4200000 },
    { "vReturn_PS", "QtyShipped", "PO-2612-003", 1, 800000 },
    // Nothing received, so nothing to return.
    { "vReturn_PS", "QTShipped", "PO-2612-002", 1, std::nullopt },
    { "vReturn_PS2", "QTReturnable", "PO-2612-002", 1, std::nullopt },
};

// The statement for one figure; the order number and line are bound as ?1 and ?2.
std::string FigureSql(const char* view, const char* column)
{
    // View and column names cannot be bound as parameters, so they are joined into the text; the
    // callers take them from literals in the tests.
    return std::string("SELECT ") + column + " FROM " + view + " WHERE TRNo = ?1 AND TransCode = 51 AND LineNo = ?2";
}

// Goes through the fixture's static helper, so call it only from tests whose fixture has opened
// the demo database.
std::optional<std::int64_t> Figure(const char* view, const char* column, const char* order_no, int line_no)
{
    return SchemaContentTest::FirstInt(FigureSql(view, column), { order_no, line_no });
}

class DemoViewFigureTest
    : public SchemaContentTest
    , public ::testing::WithParamInterface<ViewFigure> { };

TEST_P(DemoViewFigureTest, IsRight)
{
    const ViewFigure& figure = GetParam();
    EXPECT_EQ(Figure(figure.view, figure.column, figure.order_no, figure.line_no), figure.units);
}

INSTANTIATE_TEST_SUITE_P(DemoData, DemoViewFigureTest, ::testing::ValuesIn(k_figures),
    [](const ::testing::TestParamInfo<ViewFigure>& param) {
        // The index keeps the names apart, as several rows share one view and column.
        return std::string(param.param.view) + "_" + param.param.column + "_" + std::to_string(param.index);
    });

// Asked for one document (or one of its lines), the summary views read only that document's rows, however
// many other lines are stored: no plan step scans the lines or the lots.
TEST_F(SchemaContentTest, SummaryViewsReadOnlyTheDocumentAsked)
{
    for (const char* text : { "SELECT * FROM vSumINTransDtl WHERE SiteID = ? AND Sys = ?",
             "SELECT * FROM vSumINTransLot WHERE SiteID = ? AND Sys = ?",
             "SELECT * FROM vSumINTransLot WHERE SiteID = ? AND Sys = ? AND LineNo = ?" }) {
        // Only the plan is asked for and the query itself does not run, so the parameters can stay
        // unbound.
        auto plan = Db().Prepare(std::string("EXPLAIN QUERY PLAN ") + text);
        ASSERT_TRUE(plan.IsOk()) << plan.Message();
        int steps = 0;
        for (auto row = plan.Value().Step(); row.IsOk() && row.Value(); row = plan.Value().Step()) {
            // Column 3 of EXPLAIN QUERY PLAN is the readable detail, which starts with SCAN for a
            // walk over a whole table and with SEARCH for a lookup by key or index.
            const std::string detail = plan.Value().ColumnText(3);
            ++steps;
            // Searching with rfind from position 0 tests how the text begins. The plan names a
            // table by its alias where the query gives one, so d and l are refused beside names
            // starting with INTrans. Any other name that begins with d or l would be caught too.
            EXPECT_EQ(detail.rfind("SCAN INTrans", 0), std::string::npos) << text << ": " << detail;
            EXPECT_EQ(detail.rfind("SCAN d", 0), std::string::npos) << text << ": " << detail;
            EXPECT_EQ(detail.rfind("SCAN l", 0), std::string::npos) << text << ": " << detail;
        }
        // A plan without a single step would mean that the loop had checked nothing; this also
        // catches an error on the first Step.
        EXPECT_GT(steps, 0) << text;
    }
}

// The views keep their meaning for readers of every document: one row per document (line) with the sums of
// its rows, as a grouping gives them.
TEST_F(SchemaContentTest, SummaryViewsGiveTheGroupedSumsOfEveryDocument)
{
    // Keeps the comparisons below from passing merely because both sides are 0.
    EXPECT_GT(FirstInt("SELECT count(*) FROM vSumINTransDtl"), 0);
    EXPECT_EQ(FirstInt("SELECT count(*) FROM vSumINTransDtl"),
        FirstInt("SELECT count(*) FROM (SELECT 1 FROM INTransDtl GROUP BY SiteID, Sys)"));
    // Joins a separate grouping to the view and counts the rows in which the sums agree, which
    // reaches the view's row count only if no row differs. IS stands in place of = so that two
    // NULL sums count as equal. DiscRnd must be both discounts less the rounding, ApprovalAmount
    // the net sum and ControlTotal the sum of QT.
    EXPECT_EQ(FirstInt("SELECT count(*) FROM (SELECT SiteID, Sys, sum(GrossAmt) g, sum(DiscAmt) + sum(InvDiscAmt) - "
                       "sum(Rounding) r, sum(TaxAmt) t, sum(NetAmt) n, sum(QT) q FROM INTransDtl GROUP BY SiteID, Sys) "
                       "s JOIN vSumINTransDtl v ON v.SiteID = s.SiteID AND v.Sys = s.Sys WHERE v.GrossAmt IS s.g AND "
                       "v.DiscRnd IS s.r AND v.TaxAmt IS s.t AND v.NetAmt IS s.n AND v.ApprovalAmount IS s.n AND "
                       "v.ControlTotal IS s.q"),
        FirstInt("SELECT count(*) FROM vSumINTransDtl"));
    // The same method for the lots, with one row per document line.
    EXPECT_EQ(FirstInt("SELECT count(*) FROM vSumINTransLot"),
        FirstInt("SELECT count(*) FROM (SELECT SiteID, Sys, LineNo, sum(Qty) q FROM INTransLot GROUP BY SiteID, Sys, "
                 "LineNo) s JOIN vSumINTransLot v ON v.SiteID = s.SiteID AND v.Sys = s.Sys AND v.LineNo = s.LineNo "
                 "WHERE v.Qty IS s.q"));
}

// A change made inside a savepoint that is rolled back, so that the demo data stays as it was.
class Scratch {
public:
    // A constructor cannot use ASSERT, so the outcome is kept and the test asserts Begun() before
    // it changes anything. Without a savepoint the change would stay in the database that the
    // other tests share.
    Scratch() { m_begun = Db().Execute("SAVEPOINT scratch"); }

    ~Scratch()
    {
        if (m_begun.IsOk()) {
            // ROLLBACK TO undoes the changes but leaves the savepoint open, and RELEASE then
            // removes it. RELEASE alone would keep the changes.
            EXPECT_TRUE(Db().Execute("ROLLBACK TO scratch").IsOk());
            EXPECT_TRUE(Db().Execute("RELEASE scratch").IsOk());
        }
    }

    // A copy would roll back the same savepoint a second time.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    bool Begun() const { return m_begun.IsOk(); }

private:
    static sql::Connection& Db() { return *sql::Connection::Current().Value(); }

    sql::Status m_begun;
};

TEST_F(SchemaContentTest, VoidingAReceiptPutsItsQuantityBackOnTheOrderAndOffTheReturnable)
{
    Scratch scratch;
    ASSERT_TRUE(scratch.Begun());
    Exec("UPDATE INTransHdr SET Void_ = 1 WHERE TrNo = 'GR1-2612-0001'");
    EXPECT_EQ(Figure("vSO_Outstanding", "QTOutStanding", "PO-2612-001", 1), 1000000);
    EXPECT_EQ(Figure("vSO_Outstanding", "QTOutStanding", "PO-2612-001", 2), 500000);
    // The return still gives back 5 BOX that no receipt took in: nothing is left to return.
    EXPECT_EQ(Figure("vReturn_PS", "QTShipped", "PO-2612-001", 1), std::nullopt);
    EXPECT_EQ(Figure("vReturn_PS2", "QTReturnable", "PO-2612-001", 1), std::nullopt);
}

TEST_F(SchemaContentTest, VoidingAReturnMakesItsQuantityReturnableAgain)
{
    Scratch scratch;
    ASSERT_TRUE(scratch.Begun());
    Exec("UPDATE INTransHdr SET Void_ = 1 WHERE TrNo = 'RT-2612-0001'");
    EXPECT_EQ(Figure("vReturn_PS", "QTShipped", "PO-2612-001", 1), 400000);
    // The same 60 BOX as while the return was in force: a return does not make the order
    // outstanding again.
    EXPECT_EQ(Figure("vSO_Outstanding", "QTOutStanding", "PO-2612-001", 1), 600000);
}

TEST_F(SchemaContentTest, AReceiptInAnotherUnitCountsInTheOrderUnit)
{
    Scratch scratch;
    ASSERT_TRUE(scratch.Begun());
    // 24 PCS are 2 of the order's BOX of 12.
    Exec("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, PeriodID, LocationID, QT, UnitID, Qty, "
         "OrderNo, OrderLineNo, LineType) VALUES ('JKT', 101, 3, 1, 'BTL-500', 202612, 'JKT-A01', 240000, 'PCS', "
         "240000, 'PO-2612-001', 1, 'N')");
    // 60 BOX less 2 is 58, or 696 pieces, and the returnable quantity rises from 35 BOX to 37.
    EXPECT_EQ(Figure("vSO_Outstanding", "QTOutStanding", "PO-2612-001", 1), 580000);
    EXPECT_EQ(Figure("vSO_Outstanding", "QtyOutStanding", "PO-2612-001", 1), 6960000);
    EXPECT_EQ(Figure("vReturn_PS", "QTShipped", "PO-2612-001", 1), 370000);
}

TEST_F(SchemaContentTest, OrderLinesLeaveTheOutstandingViewsWhenTheirOrderIsVoidOrClosed)
{
    Scratch scratch;
    ASSERT_TRUE(scratch.Begun());
    // One order is closed and the other void because the views treat them differently:
    // vSO_Batch_Outstanding drops both, while vSO_Outstanding2 drops just the void one.
    Exec("UPDATE PSTransHdr SET Closed_ = 1 WHERE TRNo = 'PO-2612-002'");
    Exec("UPDATE PSTransHdr SET Void_ = 1 WHERE TRNo = 'PO-2612-003'");
    EXPECT_EQ(FirstInt("SELECT count(*) FROM vSO_Batch_Outstanding WHERE TRNo IN ('PO-2612-002', 'PO-2612-003')"), 0);
    EXPECT_EQ(Figure("vSO_Outstanding", "QTOutStanding", "PO-2612-002", 1), std::nullopt);
    // A closed order's lines are still there for the receipts already made against them.
    EXPECT_EQ(Figure("vSO_Outstanding2", "QTOutStanding", "PO-2612-002", 1), 5000000);
    EXPECT_EQ(Figure("vSO_Outstanding2", "QTOutStanding", "PO-2612-003", 1), std::nullopt);
}

TEST_F(SchemaContentTest, ADeletedReturnLineNoLongerCountsItsReceiptAsReturned)
{
    Scratch scratch;
    ASSERT_TRUE(scratch.Begun());
    Exec("DELETE FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 201 AND LineNo = 1");
    // The test deletes only the document line, so the return and tax rows have to disappear
    // through the schema itself.
    EXPECT_EQ(FirstInt("SELECT count(*) FROM INReturnDtl WHERE ShipmentNo = ?1", { "GR1-2612-0001" }), 0);
    EXPECT_EQ(FirstInt("SELECT count(*) FROM INTransTaxDtl WHERE SiteID = ?1 AND Sys = ?2", { "JKT", 201 }), 0);
    // The 5 BOX given back count no more, which brings the 35 returnable up to 40.
    EXPECT_EQ(Figure("vReturn_PS", "QTShipped", "PO-2612-001", 1), 400000);
}

TEST_F(SchemaContentTest, ADeletedDocumentTakesItsLinesApprovalsAndRemarksWithIt)
{
    Scratch scratch;
    ASSERT_TRUE(scratch.Begun());
    Exec("DELETE FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 103");
    // The test removes the header alone; the rows with the same site and Sys in these tables must
    // follow it.
    for (const char* table : { "INTransDtl", "INTransHdrApproval", "INTransLot" }) {
        EXPECT_EQ(
            FirstInt(std::string("SELECT count(*) FROM ") + table + " WHERE SiteID = ?1 AND Sys = ?2", { "JKT", 103 }),
            0)
            << table;
    }
    // Document 103 had received 80 of the 200 ordered, so the outstanding quantity goes from 120
    // back to 200.
    EXPECT_EQ(Figure("vSO_Outstanding", "QTOutStanding", "PO-2612-003", 1), 2000000);
    // The purchase order's own remarks share the site but not the application.
    EXPECT_EQ(FirstInt("SELECT count(*) FROM ZVAdditionalRemarksDetail WHERE App = 'PS'"), 1);
}

TEST_F(SchemaContentTest, StockFiguresFollowThePostedMovements)
{
    const std::string where = " WHERE ItemID = ?1 AND LocationID = ?2 AND PeriodID = ?3";
    // The four figures are read for the same item, location and period, so each can be worked out
    // from the ones before it.
    auto figure = [&](const std::string& select) {
        return FirstInt(select + where, { "BTL-500", "JKT-A01", 202612 });
    };
    // 1200 PCS opening + 480 received by the posted receipt.
    EXPECT_EQ(figure("SELECT EndQty FROM vINItemBalance"), 16800000);
    // Less 240 PCS on the open customer order.
    EXPECT_EQ(figure("SELECT QtyAvailable FROM vSO_Available"), 14400000);
    // 720 PCS still to come on PO-2612-001; the drop shipment never reaches the location.
    EXPECT_EQ(figure("SELECT QtyInOrder FROM vPO_Available"), 7200000);
    // The 1440 PCS available and the 720 on order make 2160.
    EXPECT_EQ(figure("SELECT NetStock FROM vStockNet"), 21600000);
}

} // namespace
} // namespace tv::server
