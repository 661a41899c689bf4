/*
 * Calls the IN_Void routine on stored demo documents and checks both its answer and the row it
 * leaves behind. The parameterised test puts a document in one state, calls the routine and
 * compares Void_ and Changed_by with their values before the call. Two plain tests add a write
 * that the database refuses and arguments the routine cannot use. An empty text from Call means
 * success; otherwise it holds the refusal.
 */
#include "platform/server/tests/routine_document_fixture.h"

namespace tv::server::testing {
namespace {

constexpr const char* kVoid = "NoResultCall \"DBA\".IN_Void(?, ?, ?)";

struct VoidCase {
    const char* name;
    std::int64_t sys;
    const char* prepare; // a statement that puts the document in the case's state, or ""
    const char* refusal; // part of the refusal, or "" when the document is voided
};

class InVoidTest
    : public DemoDocuments
    , public ::testing::WithParamInterface<VoidCase> { };

TEST_P(InVoidTest, VoidsOnlyAnOpenDocumentAsStored)
{
    const VoidCase& c = GetParam();
    if (*c.prepare != '\0') {
        Exec(c.prepare);
    }
    const std::vector<Value> key { Value("JKT"), Value(c.sys) };
    // Read before the call, because a refused document need not start at 0: the already_void case
    // must keep the value it had.
    const std::int64_t void_before = Count("SELECT Void_ FROM INTransHdr WHERE SiteID = ? AND Sys = ?", key);
    const std::string changed_by_before = Text("SELECT Changed_by FROM INTransHdr WHERE SiteID = ? AND Sys = ?", key);

    // The login goes in padded with blanks and must come out of the row as plain SUPER.
    const std::string failure = Call(kVoid, { Value("JKT"), Value(c.sys), Value("SUPER       ") });

    if (*c.refusal == '\0') {
        EXPECT_EQ(failure, "");
        EXPECT_EQ(Count("SELECT Void_ FROM INTransHdr WHERE SiteID = ? AND Sys = ?", key), 1);
        EXPECT_EQ(Text("SELECT Changed_by FROM INTransHdr WHERE SiteID = ? AND Sys = ?", key), "SUPER");
    } else {
        // A refusal has to name the routine as well as the reason.
        EXPECT_NE(failure.find("IN_Void"), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.refusal), std::string::npos) << failure;
        EXPECT_EQ(Count("SELECT Void_ FROM INTransHdr WHERE SiteID = ? AND Sys = ?", key), void_before);
        EXPECT_EQ(Text("SELECT Changed_by FROM INTransHdr WHERE SiteID = ? AND Sys = ?", key), changed_by_before);
    }
}

// Three cases use document 104 and differ only in their prepare statement, so each of the two
// refused ones shows that its single change is enough to block a document that could be voided as
// stored.
INSTANTIATE_TEST_SUITE_P(States, InVoidTest,
    ::testing::Values(VoidCase { "open", 104, "", "" }, VoidCase { "approved", 103, "", "is approved" },
        VoidCase { "posted", 101, "", "is posted" }, VoidCase { "already_void", 102, "", "already void" },
        VoidCase { "approved_by_one_approver", 104,
            "UPDATE INTransHdrApproval SET Approved = 1 WHERE SiteID = 'JKT' AND Sys = 104 AND ApproverNo = 1",
            "approved by an approver" },
        VoidCase { "closed_period", 104, "UPDATE INTransHdr SET PeriodID = 202611 WHERE SiteID = 'JKT' AND Sys = 104",
            "not open" },
        VoidCase { "missing", 999, "", "does not exist" }),
    [](const ::testing::TestParamInfo<VoidCase>& param) { return std::string(param.param.name); });

TEST_F(DemoDocuments, VoidOfAPurchaseReturnAndAFailedWriteLeaveTheStoredStateDecisive)
{
    // Approvals are cleared on the header and on the approver rows, since a refusal for approval
    // would hide the failing header write that is wanted here.
    Exec("UPDATE INTransHdr SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    Exec("UPDATE INTransHdrApproval SET Approved = 0 WHERE SiteID = 'JKT' AND Sys = 201");
    RefuseHeaderUpdates();
    const std::string failure = Call(kVoid, { Value("JKT"), Value(201), Login() });
    EXPECT_NE(failure.find("the header is locked"), std::string::npos) << failure;
    EXPECT_EQ(Count("SELECT Void_ FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 201"), 0);

    // With the trigger gone the same call succeeds, so the failed attempt left nothing that blocks
    // a later void.
    Exec("DROP TRIGGER DBA.refuse_header_update");
    EXPECT_EQ(Call(kVoid, { Value("JKT"), Value(201), Login() }), "");
    EXPECT_EQ(Count("SELECT Void_ FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 201"), 1);
}

TEST_F(DemoDocuments, VoidRefusesMalformedArguments)
{
    EXPECT_NE(Call("NoResultCall \"DBA\".IN_Void(?, ?)", { Value("JKT"), Value(104) }).find("expects 3 arguments"),
        std::string::npos);
    EXPECT_NE(Call(kVoid, { Value("JKT"), Value("abc"), Login() }).find("site and system number"), std::string::npos);
    EXPECT_EQ(Count("SELECT Void_ FROM INTransHdr WHERE SiteID = 'JKT' AND Sys = 104"), 0);
}

} // namespace
} // namespace tv::server::testing
