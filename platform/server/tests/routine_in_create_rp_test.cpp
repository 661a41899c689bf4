/*
 * Checks how IN_CreateRP turns the receipt with Sys 103 into an invoice, what it refuses and how
 * it numbers. SetUp first lets the receipt's type invoice under its own code, which all the tests
 * here build on. A success must show in the new header and line, in the number series and in the
 * receipt that names the invoice. A refusal must leave all of these as they were, including when
 * the write to the receipt's header fails.
 */
#include "platform/server/tests/routine_document_fixture.h"

namespace tv::server::testing {
namespace {

// The fourth argument is fixed at 0, so four values are bound: site, Sys, type and login.
constexpr const char* kCreate = "NoResultCall \"DBA\".IN_CreateRP(?, ?, ?, 0, ?)";

class InCreateRpTest : public DemoDocuments {
protected:
    void SetUp() override
    {
        // Comes first, as it creates the database that the update below changes.
        DemoDocuments::SetUp();
        // GRP-2612-0001 is approved and not invoiced; let its type invoice under its own code.
        Exec("UPDATE ZVTRType SET InvSameType_ = 1 WHERE TrType = 'RCVP'");
    }

    static std::string Create(std::int64_t sys, const char* trtype = "RCVP")
    {
        return Call(kCreate, { Value("JKT"), Value(sys), Value(trtype), Login() });
    }
};

TEST_F(InCreateRpTest, WritesTheInvoiceFromTheLinesAndNamesItInTheReceipt)
{
    ASSERT_EQ(Create(103), "");
    // The receipt already has GRP-2612-0001 and the invoice shares its code, so the invoice gets
    // 0002 and the series ends at 2.
    EXPECT_EQ(Text("SELECT InvoiceNo FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 103"), "GRP-2612-0002");
    EXPECT_EQ(Text("SELECT InvoiceNo FROM INTransDtl WHERE SiteID = 'JKT' AND Sys = 103"), "GRP-2612-0002");
    EXPECT_EQ(Count("SELECT LastNo FROM INTrNoSeries WHERE TrType = 'RCVP' AND PeriodID = 202612"), 2);
    const std::vector<Value> number { Value("GRP-2612-0002") };
    // The header takes its date from the fixed clock, and the due date is 30 days later: 11 days
    // to the end of December and 19 in January. The login is stored without its trailing blanks.
    EXPECT_EQ(Text("SELECT TrType || '|' || Transcode || '|' || SuppID || '|' || CurrencyID || '|' || TRDate || '|' || "
                   "DueDate || '|' || NetAmt || '|' || AutoInvoice || '|' || Posted || '|' || Created_by "
                   "FROM RPTransHdr WHERE TRNo = ?",
                  number),
        "RCVP|1|S003|USD|2026-12-20|2027-01-19|10000000|1|0|CLERK");
    EXPECT_EQ(
        Text("SELECT d.ShipmentTRNo || '|' || d.ShipmentLineNo || '|' || d.ItemID || '|' || d.QT || '|' || d.NetAmt "
             "FROM RPTransDtl d JOIN RPTransHdr h ON h.SiteID = d.SiteID AND h.Sys = d.Sys WHERE h.TRNo = ?",
            number),
        "GRP-2612-0001|1|VALVE-US|800000|10000000");
}

struct RefusalCase {
    const char* name;
    std::int64_t sys;
    const char* prepare;
    const char* refusal;
};

// Derives from InCreateRpTest to keep its SetUp, so that a case is refused for its own reason and
// not for the type's setting.
class InCreateRpRefusalTest
    : public InCreateRpTest
    , public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(InCreateRpRefusalTest, WritesNoInvoiceAndTakesNoNumber)
{
    const RefusalCase& c = GetParam();
    if (*c.prepare != '\0') {
        Exec(c.prepare);
    }
    // Read after the preparation, so already_invoiced expects INV-X to stay. A receipt without an
    // invoice reads as an empty text.
    const std::string invoice_before
        = Text("SELECT coalesce(InvoiceNo, '') FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { Value(c.sys) });
    const std::string failure = Create(c.sys);
    EXPECT_NE(failure.find(c.refusal), std::string::npos) << failure;
    // These counts cover the whole table, as the demo starts without invoices.
    EXPECT_EQ(Count("SELECT count(*) FROM RPTransHdr"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM RPTransDtl"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM INTrNoSeries WHERE TrType = 'RCVP'"), 0) << "no number was taken";
    EXPECT_EQ(Text("SELECT coalesce(InvoiceNo, '') FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = ?", { Value(c.sys) }),
        invoice_before);
}

// In header_write_fails the receipt itself is in order, but a trigger aborts the update of its
// header. The zero counts then show that no invoice row and no number outlive the failed call.
INSTANTIATE_TEST_SUITE_P(Refusals, InCreateRpRefusalTest,
    ::testing::Values(
        RefusalCase { "already_invoiced", 103, "UPDATE INTransHdr SET InvoiceNo = 'INV-X' WHERE Sys = 103",
            "already has the invoice INV-X" },
        RefusalCase { "not_approved", 104, "", "is not approved" },
        RefusalCase { "void", 103, "UPDATE INTransHdr SET Void_ = 1 WHERE Sys = 103", "is void" },
        RefusalCase { "no_lines", 103, "DELETE FROM INTransDtl WHERE Sys = 103", "has no lines" },
        RefusalCase { "missing", 999, "", "does not exist" },
        RefusalCase { "header_write_fails", 103,
            "CREATE TRIGGER DBA.refuse_header_update BEFORE UPDATE ON INTransHdr "
            "BEGIN SELECT RAISE(ABORT, 'the header is locked'); END",
            "the header is locked" }),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

TEST_F(InCreateRpTest, ANumberAlreadyTakenIsSkipped)
{
    // Takes the next number without moving the series, so the routine has to notice the clash in
    // the invoice table itself.
    Exec("INSERT INTO RPTransHdr (SiteID, Sys, TRNo, Transcode, Posted, Void_) VALUES ('JKT', 7, 'GRP-2612-0002', 1, "
         "0, 0)");
    ASSERT_EQ(Create(103), "");
    EXPECT_EQ(Text("SELECT InvoiceNo FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 103"), "GRP-2612-0003");
    // Reads the Sys of the new invoice, not a number of rows: the row added above has 7, so the
    // next is 8.
    EXPECT_EQ(Count("SELECT Sys FROM RPTransHdr WHERE TRNo = 'GRP-2612-0003'"), 8);
}

} // namespace
} // namespace tv::server::testing
