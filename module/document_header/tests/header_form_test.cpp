/*
 * Checks the document header form against the demo database, from its layout and access areas to
 * numbering, storing and deleting a receipt. Most tests put a stored header into the INT4 buffer,
 * queue the operator's steps, run the form and compare its response, the snapshots and the rows of
 * INTransHdr. The steps must be queued before the run, because the form consumes them while it is
 * open. Tests named HeaderFormManagerTest call the form's methods between Init and Kill instead,
 * where the database can also be changed under the open form.
 */
#include "module/document_header/header_form.h"
#include "module/document_header/header_form_areas.h"
#include "module/document_header/header_form_controls.h"
#include "module/document_header/tests/header_form_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/ui/layout.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "tests/support/commit_refusal.h"

#include <algorithm>
#include <functional>

namespace tv::testing {
namespace {

using namespace document_header;

constexpr Long kOpenManualReceipt = 104; // RCVM, price list, not approved, one line
// Posted as well, with two lines, two approval rows and one remark; the list test counts on these
// numbers.
constexpr Long kApprovedReceipt = 101;
constexpr Long kVoidReceipt = 102;

// The form addresses controls by number, and a number is the control's position in the layout.
// Adding or removing a control shifts all later numbers, so the constants have to move with the
// layout or the form would act on the wrong control.
TEST(HeaderFormLayout, NumbersItsControlsAsTheFormAddressesThem)
{
    const Layout layout = LoadLayoutFromSources("talvo004");
    ASSERT_EQ(layout.controls.size(), static_cast<std::size_t>(kControlCount));
    // A sample spread over the whole layout: the first pair that fails shows roughly where a shift
    // begins.
    const std::vector<std::pair<int, std::string>> expected { { kCurrentTab, "?CURRENTTAB" },
        { kTrDate, "?INT4:TRDATE" }, { kTrTypeDrop, "?LOC:TRTYPE" }, { kTrTypeDrop2, "?LOC:TRTYPE:2" },
        { kXrPeriodLookup, "?CALLLOOKUP:7" }, { kTrNo, "?INT4:TRNO" }, { kOrderNoLookup, "?CALLLOOKUP:2" },
        { kSuppId, "?INT4:SUPPID" }, { kSuppIdLookup, "?CALLLOOKUP" }, { kSuppCity, "?APS4:CITY" },
        { kTaxCalcGroup, "?GROUPTAXCALC" }, { kTaxCalc, "?INT4:TAXCALC" }, { kNoDownload, "?INT4:COUNTERCOAID" },
        { kInvDiscChanged, "?INT4:INVDISCCHANGED" }, { kTabExchangeRate, "?TAB:3" },
        { kCurrRateCom, "?LOC:CURRRATECOM" }, { kXrPeriodTax, "?INT4:XRPERIODTAX" },
        { kCurrRateTax, "?LOC:CURRRATETAX" }, { kXrRowCaptionCurr, "?STRING6" }, { kTabShipping, "?TAB:4" },
        { kSuppShipToName, "?APS1:SUPPNAME" }, { kFooterNote, "?INT4:FOOTERNOTE" }, { kTabExtraFields, "?TAB11" },
        { kExtraLookup1, "?CALLLOOKUP:3" }, { 102, "?CALLLOOKUP:6" }, { kExtraNumeric1, "?INT4:NUMERIC1" },
        { kExtraDate1, "?INT4:DATE1" }, { kRemarksList, "?LIST:3" }, { kRemarksDelete, "?DELETE:2" },
        { kApprovalList, "?LIST:2" }, { kApprove, "?APPROVE" }, { kEntityName, "?LOC:ENTITYSTR" },
        { kLineList, "?LIST" }, { kLineDelete, "?DELETE" }, { kInvDisc, "?INVDISC" },
        { kControlTotal, "?VSU:CONTROLTOTAL" }, { kTotalsSheet, "?SHEET3" }, { kNetAmt, "?INT4:NETAMT" },
        { kManualRef2, "?INT4:TRMANUALREF2" }, { kImmediateApprove, "?LOC:IMMEDIATEAPPROVE" }, { kOk, "?OK" },
        { kCancel, "?CANCEL" } };
    for (const auto& [number, name] : expected) {
        // Control numbers start at 1 and the vector at 0, hence the subtraction.
        EXPECT_EQ(layout.controls[static_cast<std::size_t>(number - 1)].name, name) << "control " << number;
    }
    // Collects a list's column headings in order. The order matters because columns are addressed
    // by number too, and because the line list has two columns headed Qty and two headed Unit,
    // which only their position tells apart.
    const auto headers = [&layout](int control) {
        std::vector<std::string> texts;
        for (const ListColumn& column : layout.controls[static_cast<std::size_t>(control - 1)].columns) {
            texts.push_back(column.header);
        }
        return texts;
    };
    EXPECT_EQ(headers(kLineList),
        (std::vector<std::string> {
            "No", "Item ID", "Description", "Qty", "Unit", "Qty", "Unit", "Unit Price", "Gross Amount", "Disc Amt" }));
    EXPECT_EQ(headers(kApprovalList),
        (std::vector<std::string> { "A", "Group No", "Approver No", "Approver ID", "Approved Date" }));
    EXPECT_EQ(headers(kRemarksList), (std::vector<std::string> { "No", "Remarks" }));
}

// A name's position in the list is its bit in the access mask. Access is bit 0, Insert bit 1 and
// Remarks, the 23rd name, bit 22; the empty names after it keep bits 23 to 31 unassigned.
// Inserting a name in the middle would therefore change the meaning of rights already granted.
TEST(HeaderFormAreas, RegisterTwentyThreeNamesOfThirtyTwoUnderTheProcedure)
{
    const AccessAreas& areas = ReceiptHeaderAreas();
    EXPECT_EQ(areas.registered_name, "fReceipt");
    EXPECT_TRUE(IsAccessAreaList(areas.area_list));
    const std::string list(areas.area_list);
    // Bars separate the names, so 31 bars make 32 names, the empty ones included.
    const auto names = std::count(list.begin(), list.end(), '|') + 1;
    EXPECT_EQ(names, 32);
    EXPECT_TRUE(list.starts_with("Access|Insert|Change|Delete|AllPrice|ExtField|EntityID|Immediate|TrDate|Download|"
                                 "InvDisc|ExtField1|"));
    EXPECT_TRUE(list.ends_with("|TaxCalc|ExtField6|Remarks|||||||||"));
}

// The caption a request gives the window.
struct CaptionCase {
    std::string name;
    Byte request;
    std::string title;
};

class HeaderFormCaptions
    : public HeaderFormTest
    , public ::testing::WithParamInterface<CaptionCase> { };

TEST_P(HeaderFormCaptions, FollowTheRequest)
{
    // Only an insert primes a header of its own; change and view show the one already in the
    // buffer.
    if (GetParam().request != RequestInsert) {
        LoadHeader("JKT", kOpenManualReceipt);
    }
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    EXPECT_EQ(RunForm(GetParam().request), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    // The first snapshot is taken before the script's first action, so it shows the form as it
    // opened.
    EXPECT_EQ(m_form_display.snapshots.front().title, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Requests, HeaderFormCaptions,
    ::testing::Values(CaptionCase { "Insert", RequestInsert, "Receiving - Record Will Be Added" },
        CaptionCase { "Change", RequestChange, "Receiving - Record Will Be Changed" },
        CaptionCase { "View", RequestView, "View Record" }),
    [](const auto& tested) { return tested.param.name; });

// The first snapshot predates the typing, so it shows the primed values alone. The unchanged row
// count shows that neither opening nor cancelling an insert stores a row. The primed header stays
// in INT4 after the form has closed, which is why the last checks can read the buffer directly.
TEST_F(HeaderFormTest, PrimesANewHeaderFromTheUserContextAndTheServerClockAndCancelsWritingNothing)
{
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    m_form_display.script.In("fReceipt").Type("?INT4:TRMANUALREF", "SJ-1").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestInsert), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    EXPECT_EQ(shown.At("?INT4:TRDATE").text, "20-12-2026");
    EXPECT_EQ(shown.At("?INT4:TRTIME").text, "10:00:00");
    EXPECT_EQ(shown.At("?INT4:EXPECTED_DLV").text, "20-12-2026");
    EXPECT_EQ(shown.At("?LOC:TRTYPE").text, "Receiving - one order");
    EXPECT_EQ(shown.At("?LOC:ENTITYSTR").text, Scalar("SELECT Name_ FROM ZVEntity WHERE EntityID = 'PTA'").ToText());
    // A one-order type without project: the order is entered here, the project is not asked for.
    EXPECT_TRUE(shown.At("?INT4:ORDERNO").visible);
    EXPECT_TRUE(shown.At("?INT4:ORDERNO").enabled);
    EXPECT_FALSE(shown.At("?INT4:PROJECTID").visible);
    EXPECT_TRUE(shown.At("?LOC:TRTYPE").visible);
    EXPECT_FALSE(shown.At("?LOC:TRTYPE:2").visible);
    // Until the header is complete: no lines, no approval, no OK.
    EXPECT_FALSE(shown.At("?OK").enabled);
    EXPECT_FALSE(shown.At("?LIST").enabled);
    EXPECT_FALSE(shown.At("?APPROVE").enabled);
    EXPECT_FALSE(shown.At("?GROUP3").visible);
    EXPECT_FALSE(shown.At("?INT4:TRNO").enabled);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers);
    EXPECT_EQ(INT4.SiteID.Trimmed(), "JKT");
    EXPECT_EQ(INT4.PeriodID, 202612);
    EXPECT_EQ(INT4.TrType.Trimmed(), "RCV1");
    EXPECT_EQ(INT4.Created_by.Trimmed(), "CLERK");
    EXPECT_EQ(INT4.TransCode, 1);
    // The mark stays 0 until the header is completed; a line insert can store the row earlier,
    // still with 0.
    EXPECT_EQ(INT4.Saved_, 0);
}

TEST_F(HeaderFormTest, OpensAStoredHeaderForChangeAndACancelKeepsOnlyTheSavedMark)
{
    // Cleared beforehand, so that the 1 found after the cancel can only come from opening the
    // form.
    Exec("UPDATE INTransHdr SET Saved_ = 0 WHERE Sys = ?", { Value(kOpenManualReceipt) });
    LoadHeader("JKT", kOpenManualReceipt);
    m_form_display.script.In("fReceipt").Type("?INT4:TRMANUALREF", "CHANGED").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    // The form has two type controls: ?LOC:TRTYPE is shown for a new header and ?LOC:TRTYPE:2 for
    // a stored one, where the type can be read but no longer chosen.
    EXPECT_FALSE(shown.At("?LOC:TRTYPE").visible);
    EXPECT_TRUE(shown.At("?LOC:TRTYPE:2").visible);
    EXPECT_FALSE(shown.At("?LOC:TRTYPE:2").enabled);
    EXPECT_FALSE(shown.At("?LOC:IMMEDIATEAPPROVE").enabled);
    EXPECT_TRUE(shown.At("?INT4:SUPPID").enabled);
    EXPECT_TRUE(shown.At("?INSERT").enabled);
    EXPECT_TRUE(shown.At("?DELETE").enabled);
    EXPECT_EQ(shown.At("?LOC:TRTYPE:2").text, "Receiving - manual number");
    // Opening marks the header as saved; the operator's cancelled typing is not stored.
    EXPECT_EQ(Count("SELECT Saved_ FROM INTransHdr WHERE Sys = ?", { Value(kOpenManualReceipt) }), 1);
    EXPECT_EQ(
        Scalar("SELECT TrManualRef FROM INTransHdr WHERE Sys = ?", { Value(kOpenManualReceipt) }).ToText(), "MB-7712");
}

TEST_F(HeaderFormTest, TextTypedPastItsFieldsWidthIsStoredWithoutAHalfCharacter)
{
    // The demo receipt has no ship-to supplier, and OK does not complete without one.
    Exec("UPDATE INTransHdr SET SuppShipTo = 'S002' WHERE Sys = ?", { Value(kOpenManualReceipt) });
    LoadHeader("JKT", kOpenManualReceipt);
    // The 24 one-byte letters are followed by two characters of two bytes each, 28 bytes in all. A
    // cut after byte 25 would keep half of the first accented character, so the stored text has to
    // end with the letters.
    const std::string letters(24, 'M');
    m_form_display.script.In("fReceipt").Type("?INT4:TRMANUALREF", letters + "\xC3\xA9\xC3\xA9").Press("?OK");
    EXPECT_EQ(RunForm(RequestChange), ResponseCompleted);
    EXPECT_TRUE(m_form_display.script.Finished()) << m_form_display.script.Account();
    EXPECT_EQ(
        Scalar("SELECT TrManualRef FROM INTransHdr WHERE Sys = ?", { Value(kOpenManualReceipt) }).ToText(), letters);
}

// Approval takes away the header's fields and the list's Insert and Delete, but the list itself
// and Change stay enabled, since Change is how a line is opened. The tab caption and the approval
// group show the state, while a new header keeps that group hidden.
TEST_F(HeaderFormTest, LocksAnApprovedHeaderButLetsItsLinesBeOpened)
{
    LoadHeader("JKT", kApprovedReceipt);
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    for (const char* locked : { "?INT4:TRDATE", "?INT4:SUPPID", "?INT4:CURRENCYID", "?INT4:HEADERNOTE", "?INT4:STRING1",
             "?INSERT", "?DELETE" }) {
        EXPECT_FALSE(shown.At(locked).enabled) << locked;
    }
    EXPECT_TRUE(shown.At("?LIST").enabled);
    EXPECT_TRUE(shown.At("?CHANGE").enabled);
    EXPECT_EQ(shown.At("?TAB9").text, "Approved");
    EXPECT_TRUE(shown.At("?GROUP3").visible);
}

// GR1-2612-0001 is posted and approved: nothing of its header can be typed into or picked for, whatever the
// clerk's rights, and OK stores none of it.
TEST_F(HeaderFormTest, APostedApprovedHeaderLocksEveryFieldAndOkStoresNothing)
{
    // Joined into one text, so a single comparison before and after covers all four columns.
    const std::string before = Scalar("SELECT TOP_Days || '|' || TrNo || '|' || XRPeriod || '|' || CounterCOAID "
                                      "FROM INTransHdr WHERE Sys = ?",
        { Value(kApprovedReceipt) })
                                   .ToText();
    LoadHeader("JKT", kApprovedReceipt);
    m_form_display.script.In("fReceipt").Press("?OK");
    EXPECT_EQ(RunForm(RequestChange), ResponseCompleted);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    for (const char* field : { "?INT4:TOP_DAYS", "?INT4:TRNO", "?INT4:XRPERIOD", "?INT4:ORDERNO", "?INT4:PROJECTID",
             "?INT4:COUNTERCOAID", "?INT4:TRMANUALREF", "?INT4:SUPPSHIPTO", "?INT4:NUMERIC1", "?INT4:DATE1" }) {
        const HeaderControl& control = shown.At(field);
        // The form may lock a field by disabling it or by making it read-only; either one keeps
        // the operator from typing.
        EXPECT_TRUE(!control.enabled || control.read_only) << field << " can be typed into";
    }
    EXPECT_EQ(Scalar("SELECT TOP_Days || '|' || TrNo || '|' || XRPeriod || '|' || CounterCOAID FROM INTransHdr "
                     "WHERE Sys = ?",
                  { Value(kApprovedReceipt) })
                  .ToText(),
        before);
}

// "IN_QtyFormat1" 4 shows the quantity columns and the control total with four places.
TEST_F(HeaderFormTest, FourQuantityPlacesReachTheControlTotalToo)
{
    // Works whether or not the demo data already has the key.
    Exec("INSERT OR REPLACE INTO ZVConfig (ConfigKey, Module, Scope, Value) VALUES ('IN_QtyFormat1', 'G', 'G', '4')");
    LoadHeader("JKT", kOpenManualReceipt);
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    // Index 3 is column 4, the first Qty column. The picture ends in four decimals, and the
    // control total of 25.5 is shown with the same number of places.
    EXPECT_EQ(shown.line_pictures.at(3), "@n-25.4");
    EXPECT_EQ(shown.At("?VSU:CONTROLTOTAL").text, "25.5000");
}

// The remarks tab edits the document's remarks in the sibling library's remarks form.
TEST_F(HeaderFormTest, TheRemarksListInsertsARemarkThroughTheRemarksForm)
{
    // Counted before the form opens, so the test does not depend on how many remarks the demo
    // receipt has.
    const long remarks = Count(
        "SELECT COUNT(*) FROM ZVAdditionalRemarks WHERE SiteID = 'JKT' AND Sys = ?", { Value(kOpenManualReceipt) });
    LoadHeader("JKT", kOpenManualReceipt);
    m_form_display.script.In("fReceipt").Press("?INSERT:2");
    m_form_display.script.In("FINADDREMARKS").Type("?ZVAR:REMARKS", "Two bags torn").Press("?OK");
    // The remark was stored by its own form's OK, so cancelling the header afterwards does not
    // take it back.
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange), ResponseCancelled);
    // The filter on App also shows that the new remark is filed under 'IN'. The sum holds because
    // the remarks counted earlier are all filed there too.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZVAdditionalRemarks WHERE SiteID = 'JKT' AND Sys = ? AND App = 'IN'",
                  { Value(kOpenManualReceipt) }),
        remarks + 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZVAdditionalRemarks WHERE Sys = ? AND Remarks = 'Two bags torn'",
                  { Value(kOpenManualReceipt) }),
        1);
}

// A view has nothing to complete, so its caller always gets the cancelled response and need not
// reload its list. The fields are read-only rather than hidden.
TEST_F(HeaderFormTest, ViewAnswersCancelledAndShowsTheHeaderReadOnly)
{
    LoadHeader("JKT", kOpenManualReceipt);
    m_form_display.script.In("fReceipt").Close();
    EXPECT_EQ(RunForm(RequestView), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    EXPECT_TRUE(m_form_display.snapshots.front().At("?INT4:TRMANUALREF").read_only);
}

// The form's window manager run by hand over an open window, for what the operator cannot reach directly.
using HeaderFormManagerTest = HeaderFormTest;

TEST_F(HeaderFormManagerTest, LookupsOfAViewOpenNothingAndAnswerCancelled)
{
    LoadHeader("JKT", kOpenManualReceipt);
    WithForm(RequestView, [](DocumentHeaderForm& form) {
        // A view refuses before it looks at the number: 99 gets the same answer as the known
        // lookups, unlike an unknown number on a form opened for change.
        for (const UShort number : { kLookupSupplier, kLookupOrder, kLookupShipTo, UShort { 99 } }) {
            // Preset to the opposite of the expected answer on each turn; otherwise a response
            // left by the previous turn could pass for this one's.
            GlobalResponse = ResponseCompleted;
            EXPECT_EQ(form.Run(number, RequestSelect), ResponseCancelled) << number;
        }
    });
}

// A type that is gone by the time of OK gives the new header no number series: the completion is refused
// and nothing is stored under the provisional number.
TEST_F(HeaderFormManagerTest, CompletingANewHeaderWhoseTypeIsGoneRefusesAndStoresNothing)
{
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    m_form_display.script.ExpectMessage(
        "The transaction type does not exist. Choose a transaction type.", "Warning", Icon::Exclamation);
    WithForm(RequestInsert, [](DocumentHeaderForm& form) {
        // Deleted only after Init has primed the header with this type, so the completion is the
        // first step to miss it.
        Exec("DELETE FROM ZVTRType WHERE TrType = 'RCV1'");
        // LevelConsumed stops the completion: the number is sought before the write, so a missing
        // type leaves no row behind.
        EXPECT_EQ(form.TakeCompleted(), LevelConsumed);
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers);
}

// For a change, a number without a lookup runs no picker and leaves GlobalResponse alone, so the
// caller sees whatever an earlier step put there. The preset value coming back shows both.
TEST_F(HeaderFormManagerTest, AnUnknownLookupNumberOpensNothingAndAnswersTheResponseAsItStands)
{
    LoadHeader("JKT", kOpenManualReceipt);
    WithForm(RequestChange, [](DocumentHeaderForm& form) {
        GlobalResponse = ResponseCompleted;
        EXPECT_EQ(form.Run(UShort { 12 }, RequestSelect), ResponseCompleted);
    });
}

// One refusal of a list operation: who is logged in with which rights, the header and the expected box.
struct RefusalCase {
    std::string name;
    std::uint32_t mask;
    Long sys;
    std::string setup; // SQL on the demo data first
    std::function<Byte(DocumentHeaderForm&)> operation;
    std::string message; // empty: refused silently
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in a
// failure, where it would otherwise dump the struct's bytes.
void PrintTo(const RefusalCase& tested, std::ostream* out)
{
    *out << tested.name;
}

class HeaderListRefusals
    : public HeaderFormManagerTest
    , public ::testing::WithParamInterface<RefusalCase> { };

// No window is scripted, so an operation that opened the line or remarks form would find the
// script without a step for it and fail the test. The refusal must be complete in itself: the
// level returned, the response set and at most one message box.
TEST_P(HeaderListRefusals, RefuseWithLevelFiveAndOpenNothing)
{
    const RefusalCase& tested = GetParam();
    if (!tested.setup.empty()) {
        // Runs before the form opens, so that the form already finds the changed approval rows
        // when it reads the document's state.
        Exec(tested.setup);
    }
    Grant("fReceipt", tested.mask);
    LoadHeader("JKT", tested.sys);
    if (!tested.message.empty()) {
        // These boxes have neither title nor icon. When a right is missing no box is expected, and
        // one that came up would be a failure.
        m_form_display.script.ExpectMessage(tested.message, "", Icon::None);
    }
    WithForm(RequestChange, [&tested](DocumentHeaderForm& form) {
        // Preset to completed, so the cancelled response checked below must have been set by the
        // operation itself.
        GlobalResponse = ResponseCompleted;
        EXPECT_EQ(tested.operation(form), LevelConsumed);
        EXPECT_EQ(GlobalResponse, ResponseCancelled);
    });
}

// One of the two approvers has approved: the details count as approved, the header not yet.
const std::string kDetailApproved = "UPDATE INTransHdrApproval SET Approved = 1, ApprovedDate = '2026-12-19'"
                                    " WHERE SiteID = 'JKT' AND Sys = 104 AND ApproverNo = 1";

// A missing right is refused without a word, while a refusal because of the document's state
// explains itself. The remark change and delete cases use the approved receipt, which has a
// remark, so they fail for want of the right and not for want of a row. Deleting a line of a
// detail-approved receipt is absent here because the list lets it through; the next test covers
// it.
INSTANTIATE_TEST_SUITE_P(Operations, HeaderListRefusals,
    ::testing::Values(
        RefusalCase { "LineInsertWithoutInsert", AllBut(kBitInsert), kOpenManualReceipt, "", LineInsert, "" },
        RefusalCase { "LineChangeWithoutChange", AllBut(kBitChange), kOpenManualReceipt, "", LineChange, "" },
        RefusalCase { "LineDeleteWithoutDelete", AllBut(kBitDelete), kOpenManualReceipt, "", LineDelete, "" },
        RefusalCase {
            "RemarkInsertWithoutItsRight", AllBut(kBitInsertRemarks), kOpenManualReceipt, "", RemarkInsert, "" },
        RefusalCase {
            "RemarkChangeWithoutItsRight", AllBut(kBitChangeRemarks), kApprovedReceipt, "", RemarkChange, "" },
        RefusalCase {
            "RemarkDeleteWithoutItsRight", AllBut(kBitDeleteRemarks), kApprovedReceipt, "", RemarkDelete, "" },
        RefusalCase { "LineInsertIntoApproved", kAllAreas, kApprovedReceipt, "", LineInsert,
            "Cannot insert detail approved transaction" },
        RefusalCase { "LineInsertIntoDetailApproved", kAllAreas, kOpenManualReceipt, kDetailApproved, LineInsert,
            "Cannot insert detail approved transaction" },
        RefusalCase {
            "LineInsertIntoVoid", kAllAreas, kVoidReceipt, "", LineInsert, "Cannot insert detail voided transaction" },
        RefusalCase { "LineDeleteFromApproved", kAllAreas, kApprovedReceipt, "", LineDelete,
            "Cannot delete detail approved transaction" },
        RefusalCase {
            "LineDeleteFromVoid", kAllAreas, kVoidReceipt, "", LineDelete, "Cannot delete detail voided transaction" }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(HeaderFormManagerTest, ALineDeleteThatDoesNotHappenLeavesTheLinesLastLogin)
{
    Exec(kDetailApproved);
    // The line was last changed by CLERK. Another login is needed to notice a stamp: with CLERK
    // logged in, a line stamped for a delete that never happened would look untouched.
    LogIn("SUPER");
    Grant("fReceipt", kAllAreas, "SUPER");
    LoadHeader("JKT", kOpenManualReceipt);
    // A detail-approved header still lets the list ask for a delete; the line form refuses it.
    m_form_display.script.ExpectMessage("It cannot be deleted.", "Warning", Icon::Exclamation);
    // The answer is the line form's cancelled response and not LevelConsumed, with which the list
    // refuses on its own: the request did reach the line form.
    WithForm(RequestChange, [](DocumentHeaderForm& form) { EXPECT_EQ(form.Lines().Delete(), ResponseCancelled); });
    EXPECT_EQ(Scalar("SELECT Changed_by FROM INTransDtl WHERE Sys = ? AND LineNo = 1", { Value(kOpenManualReceipt) })
                  .ToText(),
        "CLERK");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransDtl WHERE Sys = ?", { Value(kOpenManualReceipt) }), 1);
}

// A line needs its header's key, so the header is stored before the line form opens. Cancelling
// the line does not remove it again; the row stays with Saved_ at 0 until the header is completed.
TEST_F(HeaderFormManagerTest, ALineInsertStoresTheHeaderFirstAndOpensTheLineForm)
{
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    m_form_display.script.In("fReceiptDtl").Press("?CANCEL");
    WithForm(RequestInsert, [](DocumentHeaderForm& form) { EXPECT_EQ(form.Lines().Insert(), ResponseCancelled); });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers + 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE SiteID = 'JKT' AND TrType = 'RCV1' AND Saved_ = 0"), 1);
}

TEST_F(HeaderFormTest, RefusesToDeleteAnApprovedReceipt)
{
    LoadHeader("JKT", kApprovedReceipt);
    // Only the box is scripted: a delete request never waits in the header window itself, so no
    // fReceipt step is queued.
    m_form_display.script.ExpectMessage("It cannot be deleted.", "Warning", Icon::Exclamation);
    EXPECT_EQ(RunForm(RequestDelete), ResponseCancelled);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Sys = ?", { Value(kApprovedReceipt) }), 1);
}

// Both answers run in one test to show that the same receipt survives No and goes with Yes. SUPER
// is logged in because the lines were last changed by CLERK: the name still found after No shows
// that no line was stamped before the question was answered.
TEST_F(HeaderFormTest, ADeclinedDeleteChangesNothingAndAConfirmedOneDeletes)
{
    LogIn("SUPER");
    Grant("fReceipt", kAllAreas, "SUPER");
    LoadHeader("JKT", kOpenManualReceipt);
    m_form_display.script.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::No);
    EXPECT_EQ(RunForm(RequestDelete), ResponseCancelled);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Sys = ?", { Value(kOpenManualReceipt) }), 1);
    EXPECT_EQ(
        Scalar("SELECT Changed_by FROM INTransDtl WHERE Sys = ?", { Value(kOpenManualReceipt) }).ToText(), "CLERK");

    // Read again, since the first run worked in the same shared buffer.
    LoadHeader("JKT", kOpenManualReceipt);
    m_form_display.script.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::Yes);
    EXPECT_EQ(RunForm(RequestDelete), ResponseCompleted);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Sys = ?", { Value(kOpenManualReceipt) }), 0);
}

TEST_F(HeaderFormTest, ADeleteWhoseCommitFailsIsReportedAndTheReceiptStays)
{
    LogIn("SUPER");
    Grant("fReceipt", kAllAreas, "SUPER");
    LoadHeader("JKT", kOpenManualReceipt);
    // The failure comes after the operator has agreed, so the question and the error box are
    // expected in this order.
    m_form_display.script.ExpectMessage(kDeleteQuestion, kDeleteTitle, Icon::Question).Answer(Button::Yes);
    m_form_display.script.ExpectMessage(
        "delete of INTRANSHDR failed: File System Error (90): constraint failed [fReceipt]", "Error", Icon::Stop);
    {
        // Lives only as long as this block, so that commits are refused during the form's run and
        // nowhere else.
        const CommitRefusal refusal;
        EXPECT_EQ(RunForm(RequestDelete), ResponseCancelled);
    }
    EXPECT_TRUE(m_form_display.script.Finished()) << m_form_display.script.Account();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Sys = ?", { Value(kOpenManualReceipt) }), 1);
    // The line still names CLERK although SUPER asked for the delete, so the failed delete leaves
    // no trace on the lines either.
    EXPECT_EQ(
        Scalar("SELECT Changed_by FROM INTransDtl WHERE Sys = ?", { Value(kOpenManualReceipt) }).ToText(), "CLERK");
}

// What the form shows of a governed control when the user lacks its area.
enum class Denied { Hidden, Disabled, ReadOnly };

struct AreaCase {
    std::string name;
    // Position of the area's name in the registered list, counted from 0.
    int bit;
    std::vector<std::string> controls;
    Denied action;
};

class HeaderFormAccessAreas
    : public HeaderFormTest
    , public ::testing::WithParamInterface<AreaCase> { };

// Answers whether the control still has what the denial would take away. ReadOnly is inverted
// because there the flag itself marks the denied state: a control with read_only set gives false,
// just as a hidden one does for Hidden.
bool Shows(const HeaderControl& control, Denied action)
{
    switch (action) {
    case Denied::Hidden:
        return control.visible;
    case Denied::Disabled:
        return control.enabled;
    case Denied::ReadOnly:
        return !control.read_only;
    }
    // Not reached for the three enumerators; it gives the function a result for any other value.
    return true;
}

// Runs the same insert twice, with all rights and then without the one under test. The first run
// matters as much as the second: a control that is hidden on any new header would otherwise seem
// to obey the right. For InvDisc, ?INVDISC must be visible in snapshot 0 and hidden in snapshot 1.
TEST_P(HeaderFormAccessAreas, TakeTheirControlsAwayOnlyWhenNotGranted)
{
    const AreaCase& tested = GetParam();
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    RunForm(RequestInsert);
    Grant("fReceipt", AllBut(tested.bit));
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    RunForm(RequestInsert);
    // Each run waits exactly once, because its only step is Cancel; that ties index 0 to the full
    // rights and index 1 to the reduced ones.
    ASSERT_EQ(m_form_display.snapshots.size(), 2U);
    for (const std::string& control : tested.controls) {
        EXPECT_TRUE(Shows(m_form_display.snapshots[0].At(control), tested.action)) << control << " granted";
        EXPECT_FALSE(Shows(m_form_display.snapshots[1].At(control), tested.action)) << control << " not granted";
    }
}

// Bits 0 and 8 are left out because they do more than take a control away: Access has its own
// suite, and so has TrDate, which also depends on a setting. ?INVDISC appears under both AllPrice
// and InvDisc, so lacking either right hides it.
INSTANTIATE_TEST_SUITE_P(Areas, HeaderFormAccessAreas,
    ::testing::Values(AreaCase { "Insert", 1, { "?INSERT" }, Denied::Hidden },
        AreaCase { "Change", 2, { "?CHANGE" }, Denied::Hidden },
        AreaCase { "Delete", 3, { "?DELETE" }, Denied::Hidden },
        AreaCase { "AllPrice", 4, { "?SHEET3", "?INVDISC" }, Denied::Hidden },
        AreaCase { "ExtField", 5, { "?GROUPEXT" }, Denied::Disabled },
        AreaCase { "EntityID", 6, { "?INT4:ENTITYID", "?INT4:ENTITYID:PROMPT", "?LOC:ENTITYSTR" }, Denied::Hidden },
        AreaCase { "Immediate", 7, { "?LOC:IMMEDIATEAPPROVE" }, Denied::Hidden },
        AreaCase { "Download", 9, { "?DOWNLOADGROUP" }, Denied::Hidden },
        AreaCase { "InvDisc", 10, { "?INVDISC" }, Denied::Hidden },
        AreaCase { "ExtField1", 11, { "?GROUPEXTRA1" }, Denied::Hidden },
        AreaCase { "ExtField2", 12, { "?GROUPEXTRA2" }, Denied::Hidden },
        AreaCase { "ExtField3", 13, { "?GROUPEXTRA3" }, Denied::Hidden },
        AreaCase { "ExtField4", 14, { "?GROUPEXTRA4" }, Denied::Hidden },
        AreaCase { "ExtField5", 15, { "?GROUPEXTRA5" }, Denied::Hidden },
        AreaCase { "InsertRemarks", 16, { "?INSERT:2" }, Denied::Hidden },
        AreaCase { "ChangeRemarks", 17, { "?CHANGE:2" }, Denied::Hidden },
        AreaCase { "DeleteRemarks", 18, { "?DELETE:2" }, Denied::Hidden },
        AreaCase { "TrTime", 19, { "?INT4:TRTIME" }, Denied::ReadOnly },
        AreaCase { "TaxCalc", 20, { "?GROUPTAXCALC" }, Denied::Disabled },
        AreaCase { "ExtField6", 21, { "?EXTFIELDGROUP6" }, Denied::Hidden },
        AreaCase { "Remarks", 22, { "?TAB12" }, Denied::Hidden }),
    [](const auto& tested) { return tested.param.name; });

TEST_F(HeaderFormTest, WithoutAllPriceThePriceColumnsHaveNoWidth)
{
    Grant("fReceipt", AllBut(kBitAllPrice));
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    RunForm(RequestInsert);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const std::vector<long>& widths = m_form_display.snapshots.front().line_widths;
    // Offset 7 is column 8, so the three zeros are Unit Price, Gross Amount and Disc Amt. The
    // columns stay in the list with no width, which keeps the column numbers the same for every
    // user.
    EXPECT_EQ(std::vector<long>(widths.begin() + 7, widths.end()), (std::vector<long> { 0, 0, 0 }));
    // A quantity is not a price, so its column keeps its width.
    EXPECT_EQ(widths[kColumnQty - 1], 75);
}

// The document date of a new receipt without the "TrDate" area: editable unless the server's date is enforced.
struct TrDateCase {
    std::string name;
    Byte request;
    std::string enforce;
    bool read_only;
};

class HeaderFormTrDate
    : public HeaderFormTest
    , public ::testing::WithParamInterface<TrDateCase> { };

// The right is missing in all cases, so only the request and the setting make the difference.
TEST_P(HeaderFormTrDate, FollowsTheRightAndTheSetting)
{
    Exec("UPDATE ZVConfig SET Value = ? WHERE ConfigKey = 'IN_ENFORCE_SERVER_DATE'", { Value(GetParam().enforce) });
    Grant("fReceipt", AllBut(kBitTrDate));
    if (GetParam().request != RequestInsert) {
        LoadHeader("JKT", kOpenManualReceipt);
    }
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    RunForm(GetParam().request);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    EXPECT_EQ(m_form_display.snapshots.front().At("?INT4:TRDATE").read_only, GetParam().read_only);
}

// The stored receipt is read-only with the setting at 0, so there the missing right alone locks
// the date. On a new receipt it takes the setting as well.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderFormTrDate,
    ::testing::Values(TrDateCase { "NewNotEnforced", RequestInsert, "0", false },
        TrDateCase { "NewEnforced", RequestInsert, "1", true }, TrDateCase { "Stored", RequestChange, "0", true }),
    [](const auto& tested) { return tested.param.name; });

} // namespace
} // namespace tv::testing

namespace tv::testing {
namespace {

// Follows a header that is written twice: the line insert stores it with Saved_ at 0, and OK must
// then change that row instead of adding another. The count therefore rises by one, and the single
// row carries the final number, the mark and the values typed in between.
TEST_F(HeaderFormManagerTest, CompletesANewReceiptStoredByALineInsertAsOneNumberedSavedRow)
{
    GLO.InTrType = String<5>("RCVL");
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    // First in the script because the body opens the line form before Ask lets the operator at the
    // header.
    m_form_display.script.In("fReceiptDtl").Press("?CANCEL");
    m_form_display.script.In("fReceipt").Type("?INT4:SUPPID", "S001");
    m_form_display.script.ExpectMessage(
        "Supplier Ship To is not set. Please insert manually.", "Warning", Icon::Exclamation);
    m_form_display.script.In("fReceipt")
        .Type("?INT4:SUPPSHIPTO", "S001-CKR")
        .Type("?INT4:STRING1", "WHS")
        .Type("?INT4:STRING2", "CC-100")
        .Press("?OK");
    WithForm(RequestInsert, [](DocumentHeaderForm& form) {
        // The line insert stores the header before the line form opens.
        (void)form.Lines().Insert();
        (void)form.Ask();
        // Read from the manager, because Ask runs the operator's part without going through the
        // entry function that RunForm uses.
        EXPECT_EQ(form.Response(), ResponseCompleted);
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers + 1);
    EXPECT_EQ(
        Count("SELECT COUNT(*) FROM INTransHdr WHERE TrNo = 'GRL-2612-0001' AND Saved_ = 1 AND TrType = 'RCVL'"
              " AND SuppID = 'S001' AND SuppShipTo = 'S001-CKR' AND TrDate = '2026-12-20' AND Created_by = 'CLERK'"),
        1);
}

// The trigger's RAISE(IGNORE) makes SQLite skip the update without an error, so the write seems to
// succeed but changes no row. The form has to notice this from the row count and report it, stay
// open for the next step and answer cancelled. It can only be created after the line insert, which
// must store the header normally.
TEST_F(HeaderFormManagerTest, ANewReceiptThatCannotBeStoredKeepsTheFormOpenAndCompletesNothing)
{
    GLO.InTrType = String<5>("RCVL");
    m_form_display.script.In("fReceiptDtl").Press("?CANCEL");
    m_form_display.script.In("fReceipt").Type("?INT4:SUPPID", "S001");
    m_form_display.script.ExpectMessage(
        "Supplier Ship To is not set. Please insert manually.", "Warning", Icon::Exclamation);
    m_form_display.script.In("fReceipt")
        .Type("?INT4:SUPPSHIPTO", "S001-CKR")
        .Type("?INT4:STRING1", "WHS")
        .Type("?INT4:STRING2", "CC-100")
        .Press("?OK");
    m_form_display.script.ExpectMessage(
        "change of INTRANSHDR failed: File System Error (90): the row is no longer there [fReceipt]", "Error",
        Icon::Stop);
    // Reached only if the form is still waiting after the error, so this step also proves that the
    // failed OK did not close it.
    m_form_display.script.In("fReceipt").Close();
    WithForm(RequestInsert, [](DocumentHeaderForm& form) {
        (void)form.Lines().Insert();
        // From here on the stored header takes no change, as a database that refuses the write would.
        Exec("CREATE TRIGGER DBA.refuse_header BEFORE UPDATE ON INTransHdr BEGIN SELECT RAISE(IGNORE); END");
        (void)form.Ask();
        EXPECT_EQ(form.Response(), ResponseCancelled);
    });
    EXPECT_TRUE(m_form_display.script.Finished()) << m_form_display.script.Account();
    // The row written by the line insert is still there and still unsaved: the failed completion
    // neither removed nor marked it.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE TrType = 'RCVL' AND Saved_ = 0"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE TrType = 'RCVL' AND Saved_ = 1"), 0);
}

// The buffer was read before the other window's change, so it still holds the old Printed and
// InvoiceNo. Writing the whole buffer back would undo them; StoreHeader must bring in the edited
// column and leave those two as the database has them. The final count asks for all three values
// on one row.
TEST_F(HeaderFormManagerTest, StoringTheHeaderKeepsWhatTheServerMaintainsOnIt)
{
    LoadHeader("JKT", kOpenManualReceipt);
    WithForm(RequestChange, [](DocumentHeaderForm& form) {
        // Printed and invoiced by another window while this form is open.
        Exec("UPDATE INTransHdr SET Printed = 1, InvoiceNo = 'INV-9' WHERE Sys = ?", { Value(kOpenManualReceipt) });
        // Set in the buffer directly, standing in for what the operator would type.
        INT4.TrManualRef = "MB-7712/A";
        EXPECT_TRUE(form.StoreHeader());
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Sys = ? AND Printed = 1 AND InvoiceNo = 'INV-9'"
                    " AND TrManualRef = 'MB-7712/A'",
                  { Value(kOpenManualReceipt) }),
        1);
}

// A lookup button of the stored header, the row the operator picks and the column that must take it.
struct LookupCase {
    std::string name;
    std::string button;
    std::string picker;
    int row;
    // Put into the SELECT as it stands, so it must be a column name of INTransHdr.
    std::string column;
    std::string expected;
};

class HeaderFormLookups
    : public HeaderFormTest
    , public ::testing::WithParamInterface<LookupCase> { };

TEST_P(HeaderFormLookups, OpenTheirPickerAndThePickedValueIsStoredOnOk)
{
    const LookupCase& tested = GetParam();
    // The demo receipt has no ship-to supplier yet, without which OK only moves the focus.
    Exec("UPDATE INTransHdr SET SuppShipTo = 'S002' WHERE Sys = ?", { Value(kOpenManualReceipt) });
    LoadHeader("JKT", kOpenManualReceipt);
    // The order of the script is the check: the button must open the named picker, and the header
    // must get control back before OK can be pressed.
    m_form_display.script.In("fReceipt").Press(tested.button);
    m_form_display.script.In(tested.picker).ChooseRow("?LIST", tested.row).Press("?SELECT");
    m_form_display.script.In("fReceipt").Press("?OK");
    EXPECT_EQ(RunForm(RequestChange), ResponseCompleted);
    // Read from the table and not from the buffer, so the picked value must have survived the
    // store.
    EXPECT_EQ(
        Scalar("SELECT " + tested.column + " FROM INTransHdr WHERE Sys = ?", { Value(kOpenManualReceipt) }).ToText(),
        tested.expected);
}

// The row numbers rely on the order in which the pickers list the demo's rows; adding demo data
// above them would change which value is chosen.
INSTANTIATE_TEST_SUITE_P(Pickers, HeaderFormLookups,
    ::testing::Values(LookupCase { "DeliveryMethod", "?CALLLOOKUP:10", "TZVDELIVERYMTD", 2, "DlvMtdID", "PICKUP" },
        LookupCase { "ExtraField1", "?CALLLOOKUP:3", "TZVHEADER1", 3, "String1", "WHS" }),
    [](const auto& tested) { return tested.param.name; });

// Void mode opens the header for change but marks it void only in the buffer: INT4.Void_ is 1
// while the stored row keeps 0. Saved_ is cleared first because an ordinary change sets it on
// opening, and here it must still be 0 afterwards.
TEST_F(HeaderFormTest, VoidModeShowsTheHeaderVoidAndStoresNothing)
{
    Exec("UPDATE INTransHdr SET Saved_ = 0 WHERE Sys = ?", { Value(kOpenManualReceipt) });
    LoadHeader("JKT", kOpenManualReceipt);
    m_form_display.script.In("fReceipt").Press("?CANCEL");
    EXPECT_EQ(RunForm(RequestChange, 1), ResponseCancelled);
    ASSERT_FALSE(m_form_display.snapshots.empty());
    const HeaderSnapshot& shown = m_form_display.snapshots.front();
    EXPECT_FALSE(shown.At("?OK").enabled);
    EXPECT_FALSE(shown.At("?INT4:STRING1").enabled);
    EXPECT_FALSE(shown.At("?CALLLOOKUP:3").enabled);
    EXPECT_EQ(INT4.Void_, 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Sys = ? AND Saved_ = 0 AND Void_ = 0",
                  { Value(kOpenManualReceipt) }),
        1);
}

// Without "Access": a new receipt goes through its initialisation and closes at once, anything else never opens.
struct NoAccessCase {
    std::string name;
    Byte request;
};

class HeaderFormWithoutAccess
    : public HeaderFormTest
    , public ::testing::WithParamInterface<NoAccessCase> { };

TEST_P(HeaderFormWithoutAccess, ClosesAtOnceStoringNothing)
{
    Grant("fReceipt", 0U);
    if (GetParam().request != RequestInsert) {
        // Cleared so that a form which got as far as marking the header as saved would be noticed.
        Exec("UPDATE INTransHdr SET Saved_ = 0 WHERE Sys = ?", { Value(kOpenManualReceipt) });
        LoadHeader("JKT", kOpenManualReceipt);
    }
    const long headers = Count("SELECT COUNT(*) FROM INTransHdr");
    m_form_display.script.ExpectMessage(
        std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
    EXPECT_EQ(RunForm(GetParam().request), ResponseCancelled);
    // No snapshot means that no header window ever waited for the operator.
    EXPECT_TRUE(m_form_display.snapshots.empty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), headers);
    // After an insert no unsaved row may remain. For the stored requests the one row cleared above
    // must still be unsaved, hence 1.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Saved_ = 0"), GetParam().request == RequestInsert ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Requests, HeaderFormWithoutAccess,
    ::testing::Values(NoAccessCase { "Insert", RequestInsert }, NoAccessCase { "Change", RequestChange },
        NoAccessCase { "View", RequestView }),
    [](const auto& tested) { return tested.param.name; });

// With the setting on, a completed insert does not close the form but starts another header in the
// same window. The Cancel after OK belongs to that second header, so it must leave the first one
// stored and numbered and the second one without a row.
TEST_F(HeaderFormManagerTest, AQuickFormPrimesTheNextHeaderAfterACompletedInsert)
{
    Exec("UPDATE ZVConfig SET Value = '1' WHERE ConfigKey = 'IN_QuickForm1'");
    GLO.InTrType = String<5>("RCVL");
    m_form_display.script.In("fReceiptDtl").Press("?CANCEL");
    m_form_display.script.In("fReceipt").Type("?INT4:SUPPID", "S001");
    m_form_display.script.ExpectMessage(
        "Supplier Ship To is not set. Please insert manually.", "Warning", Icon::Exclamation);
    m_form_display.script.In("fReceipt")
        .Type("?INT4:SUPPSHIPTO", "S001-CKR")
        .Type("?INT4:STRING1", "WHS")
        .Type("?INT4:STRING2", "CC-100")
        .Press("?OK")
        .Press("?CANCEL");
    Long first = 0;
    WithForm(RequestInsert, [&first](DocumentHeaderForm& form) {
        (void)form.Lines().Insert();
        // Kept now, because the buffer moves on to the next header as soon as the first is
        // completed.
        first = INT4.Sys;
        (void)form.Ask();
    });
    ASSERT_GE(m_form_display.snapshots.size(), 2U);
    // The last wait is the one that receives Cancel, so this snapshot shows the freshly primed
    // header: no supplier, OK disabled again and the date filled in.
    const HeaderSnapshot& next = m_form_display.snapshots.back();
    EXPECT_EQ(next.At("?INT4:SUPPID").text, "");
    EXPECT_TRUE(next.At("?INT4:SUPPID").enabled);
    EXPECT_FALSE(next.At("?OK").enabled);
    EXPECT_EQ(next.At("?INT4:TRDATE").text, "20-12-2026");
    EXPECT_NE(INT4.Sys, first);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Sys = ? AND TrNo = 'GRL-2612-0001' AND Saved_ = 1",
                  { Value(first) }),
        1);
    // The next header already has a key of its own, but it is given out without storing a row.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr WHERE Sys = ?", { Value(INT4.Sys) }), 0);
}

TEST_F(HeaderFormManagerTest, ListsShowTheDocumentsLinesApprovalsAndRemarks)
{
    // Takes back the second approval so that the two rows differ; with both approved, an icon
    // shown on every row would go unnoticed.
    Exec("UPDATE INTransHdrApproval SET Approved = 0 WHERE Sys = ? AND ApproverNo = 2", { Value(kApprovedReceipt) });
    LoadHeader("JKT", kApprovedReceipt);
    WithForm(RequestChange, [](DocumentHeaderForm& form) {
        // An ASSERT that fails here leaves only the body, so WithForm still closes the form.
        ASSERT_EQ(form.Lines().Page().size(), 2U);
        // Rows count from 0, so this is the document's second line.
        EXPECT_EQ(form.Lines().RowValue(form.Lines().Page()[1], "INT2:ItemID").ToText(), "CAP-28");
        const auto& approvals = form.Approvals().Page();
        ASSERT_EQ(approvals.size(), 2U);
        EXPECT_EQ(approvals[0].shown.icons.at(0), kApprovedIcon);
        // The row that is not approved carries 0 in the place where the approved one has
        // kApprovedIcon.
        EXPECT_EQ(approvals[1].shown.icons.at(0), 0);
        ASSERT_EQ(form.Remarks().Page().size(), 1U);
        EXPECT_EQ(form.GetWindow().IconList(kApprovalList), std::vector<std::string> { "~Yes3.ico" });
    });
}

} // namespace
} // namespace tv::testing
