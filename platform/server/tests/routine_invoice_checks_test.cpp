// RP_ValidityTRType and AP_MFRcpToInv: the two answers the receipt's invoice creation asks first.
#include "platform/server/tests/routine_document_fixture.h"

namespace tv::server::testing {
namespace {

// One call of RP_ValidityTRType: its four arguments in order and the answer wanted, 1 for an
// accepted pair of types and 0 otherwise.
struct ValidityCase {
    const char* name;
    const char* trtype;
    const char* invoice_type;
    int transcode;
    int use_project;
    std::int64_t expected;
};

class RpValidityTest
    : public DemoDocuments
    , public ::testing::WithParamInterface<ValidityCase> { };

TEST_P(RpValidityTest, Answers)
{
    // The flag is set here on RCVM only, which separates the two own-type cases: RCVM with RCVM
    // answers 1, RCV1 with RCV1 answers 0.
    Exec("UPDATE ZVTRType SET InvSameType_ = 1 WHERE TrType = 'RCVM'");
    const ValidityCase& c = GetParam();
    auto answer = sql::PassThrough("select \"DBA\".RP_ValidityTRType(?, ?, ?, ?)",
        std::vector<Value> { Value(c.trtype), Value(c.invoice_type), Value(c.transcode), Value(c.use_project) });
    ASSERT_TRUE(answer.IsOk()) << answer.Message();
    // A call can succeed and still give no row, so this must hold before the dereference below.
    ASSERT_TRUE(answer.Value().has_value());
    EXPECT_EQ(answer.Value()->ToInt(), c.expected);
}

// The transcode has to suit the type as well: RCV1 with INV answers 1 under transcode 1 and 0
// under 2. An unknown type, an empty invoice type and a project flag of 2 are answered with 0, not
// with an error.
INSTANTIATE_TEST_SUITE_P(Types, RpValidityTest,
    ::testing::Values(ValidityCase { "receipt_invoice", "RCV1", "INV", 1, 0, 1 },
        ValidityCase { "receipt_invoice_padded", "RCV1 ", "INV  ", 1, 0, 1 },
        ValidityCase { "project_receipt", "RCVP", "INV", 1, 1, 1 },
        ValidityCase { "invoice_type_of_another_site", "RCV1", "INVS", 1, 0, 0 },
        ValidityCase { "own_type_not_allowed", "RCV1", "RCV1", 1, 0, 0 },
        ValidityCase { "own_type_allowed", "RCVM", "RCVM", 1, 0, 1 },
        ValidityCase { "return_debit_note", "RTN1", "DN", 2, 0, 1 },
        ValidityCase { "return_with_invoice_type", "RTN1", "INV", 2, 0, 0 },
        ValidityCase { "receipt_as_return", "RCV1", "INV", 2, 0, 0 },
        ValidityCase { "no_invoice_type", "RCV1", "", 1, 0, 0 },
        ValidityCase { "unknown_type", "NOPE", "INV", 1, 0, 0 },
        ValidityCase { "bad_project_flag", "RCV1", "INV", 1, 2, 0 }),
    [](const ::testing::TestParamInfo<ValidityCase>& param) { return std::string(param.param.name); });

struct InspectionCase {
    const char* name;
    // Statements run in order before the call; an empty list leaves the demo data as it is.
    std::vector<const char*> prepare;
    std::int64_t expected;
};

class ApMfRcpToInvTest
    : public DemoDocuments
    , public ::testing::WithParamInterface<InspectionCase> { };

TEST_P(ApMfRcpToInvTest, Answers)
{
    for (const char* statement : GetParam().prepare) {
        Exec(statement);
    }
    auto answer = sql::PassThrough("select DBA.AP_MFRcpToInv(?)", std::vector<Value> { Value("GR/MAN/001") });
    ASSERT_TRUE(answer.IsOk()) << answer.Message();
    ASSERT_TRUE(answer.Value().has_value());
    EXPECT_EQ(answer.Value()->ToInt(), GetParam().expected);
}

// Moves the receipt's lines to JKT-QC, the location for which the routine wants an inspection
// sheet.
constexpr const char* kLineInQa = "UPDATE INTransDtl SET LocationID = 'JKT-QC' WHERE Sys = 104";

// Read in order, the cases show the answer flip: 1 without a QA line, 0 once there is one, 1 again
// when a sheet names the receipt in OrderNo, and 0 if that sheet is void. A void receipt answers 1
// even with its line in QA and no sheet.
INSTANTIATE_TEST_SUITE_P(Locations, ApMfRcpToInvTest,
    ::testing::Values(InspectionCase { "no_qa_line", {}, 1 },
        InspectionCase { "qa_line_without_sheet", { kLineInQa }, 0 },
        InspectionCase { "qa_line_with_sheet",
            { kLineInQa,
                "INSERT INTO INItemInspectSheet (SiteID, Sys, TRNo, OrderNo, Void_) VALUES ('JKT', 1, 'QC-1', "
                "'GR/MAN/001', 0)" },
            1 },
        InspectionCase { "qa_line_with_void_sheet",
            { kLineInQa,
                "INSERT INTO INItemInspectSheet (SiteID, Sys, TRNo, OrderNo, Void_) VALUES ('JKT', 1, 'QC-1', "
                "'GR/MAN/001', 1)" },
            0 },
        InspectionCase { "void_receipt", { kLineInQa, "UPDATE INTransHdr SET Void_ = 1 WHERE Sys = 104" }, 1 }),
    [](const ::testing::TestParamInfo<InspectionCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::server::testing
