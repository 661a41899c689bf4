/*
 * Runs IN_CREATEINVOICE on JKT documents of the demo database and checks the tables and the
 * recorded boxes. A success must leave an invoice, its number in the document header and one
 * number used in the series, with no box shown; a refusal must leave one box and neither invoice
 * nor number.
 */
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/perdovaske/documents/tests/document_fixture.h"

namespace tv::testing {
namespace {

using InCreateInvoiceTest = DemoDocumentTest;

TEST_F(InCreateInvoiceTest, MakesTheInvoiceOfTheTypesInvoiceType)
{
    ASSERT_TRUE(IN_CREATEINVOICE("JKT", 103));
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_EQ(Text("SELECT InvoiceNo FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 103"), "INV-2612-0001");
    // Joining the columns checks them in one comparison; a null in any of them makes the whole
    // text null, so it fails too.
    EXPECT_EQ(Text("SELECT TrType || ' ' || Transcode || ' ' || NetAmt || ' ' || Created_by FROM RPTransHdr "
                   "WHERE TRNo = 'INV-2612-0001'"),
        "INV 1 10000000 CLERK");
    // Period 202612 follows from the fixture's clock, which stands in December 2026.
    EXPECT_EQ(Count("SELECT LastNo FROM INTrNoSeries WHERE TrType = 'INV' AND PeriodID = 202612"), 1);
}

// refusal is a fragment looked for inside the box text, not the whole message.
struct RefusalCase {
    const char* name;
    Long sys;
    const char* prepare;
    const char* refusal;
};

class InCreateInvoiceRefusalTest
    : public DemoDocumentTest
    , public ::testing::WithParamInterface<RefusalCase> { };

TEST_P(InCreateInvoiceRefusalTest, TellsWhyAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    if (*c.prepare != '\0') {
        Exec(c.prepare);
    }
    EXPECT_FALSE(IN_CREATEINVOICE("JKT", c.sys));
    ASSERT_EQ(m_boxes.boxes.size(), 1U);
    EXPECT_EQ(m_boxes.boxes[0].title, "Create Invoice");
    EXPECT_NE(m_boxes.boxes[0].text.find(c.refusal), std::string::npos) << m_boxes.boxes[0].text;
    EXPECT_EQ(Count("SELECT count(*) FROM RPTransHdr"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM INTrNoSeries WHERE TrType = 'INV'"), 0) << "no number was taken";
}

// Document 102 has its Void_ flag cleared so that the missing approval is what refuses it. In the
// last case the header UPDATE fails, and the shared checks then require that neither an invoice
// nor a used number remains.
INSTANTIATE_TEST_SUITE_P(Refusals, InCreateInvoiceRefusalTest,
    ::testing::Values(RefusalCase { "type_makes_no_invoices", 104, "UPDATE INTransHdr SET Approved = 1 WHERE Sys = 104",
                          "do not make supplier invoices" },
        RefusalCase { "already_invoiced", 103, "UPDATE INTransHdr SET InvoiceNo = 'INV-OLD' WHERE Sys = 103",
            "already has the invoice INV-OLD" },
        RefusalCase { "not_approved", 102, "UPDATE INTransHdr SET Void_ = 0 WHERE Sys = 102", "is not approved" },
        RefusalCase { "header_write_fails", 103,
            "CREATE TRIGGER DBA.refuse_header_update BEFORE UPDATE ON INTransHdr "
            "BEGIN SELECT RAISE(ABORT, 'the header is locked'); END",
            "the header is locked" }),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::testing
