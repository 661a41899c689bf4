/*
 * Opens the pickers on demo data and checks which rows they list, what they hand back and how
 * their windows react to the operator. A test puts a document into the global buffers with
 * PutHeader and PutLine, adds settings, rights or rows, queues the operator's steps and then calls
 * OpenPicker, which returns once the picker has closed. The steps must be queued before that call.
 * Afterwards the assertions read the snapshots the display kept and the buffers the picker filled.
 * Most checks are tables of cases run by parameterized suites, and one test requires every picker
 * to occur in the listing table.
 */
#include "module/frame/module_variables.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/tests/picker_fixture.h"
#include "platform/m5torv/m5torv.h"
#include "platform/runtime/text.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <algorithm>
#include <functional>

namespace tv::testing {
namespace {

using pickers::FindPicker;
using pickers::PickerMember;

// The document a form has in its buffers when it opens a picker.
struct Header {
    std::string supplier;
    std::string currency;
    std::string terms;
    std::string tax;
    // The members from here on have defaults and may be left out: kOrderOfS001 gives only the
    // first four values, so it has entity PTA, the date of the test clock, code 1, and neither
    // project nor order.
    std::string entity = "PTA";
    Date date = Date::FromYmd(2026, 12, 20);
    Short trans_code = 1;
    std::string project = {};
    std::string order = {};
};

// Writes empty members too, so PutHeader(Header {}) replaces a supplier or project set earlier
// with an empty one.
void PutHeader(const Header& header)
{
    INT4.SuppID = header.supplier;
    INT4.CurrencyID = header.currency;
    INT4.TOP_ID = header.terms;
    INT4.TaxCalc = header.tax;
    INT4.EntityID = header.entity;
    INT4.TrDate = header.date;
    INT4.TransCode = header.trans_code;
    INT4.ProjectID = header.project;
    INT4.OrderNo = header.order;
}

// The default period is year times 100 plus month: 202612 is December 2026, the month of the test
// clock.
void PutLine(const std::string& site, const std::string& item, Long period = 202612)
{
    INT2.SiteID = site;
    INT2.ItemID = item;
    INT2.PeriodID = period;
}

const Header kOrderOfS001 { "S001", "IDR", "N30", "E" };
const Header kOrderOfS002 { "S002", "IDR", "N45", "E" };
const Header kProjectOrderOfS003 {
    .supplier = "S003", .currency = "USD", .terms = "N30", .tax = "N", .project = "PRJ-A"
};

// Works on a copy, so the shared constants stay as they are. The project is always replaced:
// called without one, it clears the project the header came with.
Header WithOrder(Header header, std::string order, std::string project = {})
{
    header.order = std::move(order);
    header.project = std::move(project);
    return header;
}

// Code 2 marks the document as a return. The date is replaced as well, with 20 December 2026
// unless the caller gives another.
Header ForReturn(Header header, Date date = Date::FromYmd(2026, 12, 20))
{
    header.trans_code = 2;
    header.date = date;
    return header;
}

// One listing: what the buffers, globals, settings and extra rows are, and which rows the list must show.
struct ListingCase {
    // Used as the test's name, so it must be unique within the table and hold only letters, digits
    // and underscores.
    std::string name;
    std::string procedure;
    // Called in the test body, after SetUp. The table itself is built before any test has a
    // database or cleared buffers, so setup work cannot be done while building it.
    std::function<void()> prepare;
    // The list column compared, and the rows' values in that column (in any order).
    int column;
    // Repeated values count: an order with two listed lines appears twice. An empty vector means
    // the list must show no row.
    std::vector<std::string> expected;
};

// Sets all 32 rights bits for the login CLERK under the given name, which for the order-batch
// pickers differs from the procedure's name.
void Everything(const std::string& window)
{
    PickerTest::Grant(window, 0xFFFFFFFFu);
}

// Each case runs in a test of its own with a fresh database, so rows and settings do not carry
// over. In the line pickers column 4 is compared: it shows the order number in the SelectNo
// pickers and the item in the SelectLine pickers.
std::vector<ListingCase> ListingCases()
{
    return {
        { "OutstandingLinesOfTheHeaderUpToItsDate", "SelectNo_OutStandPO_NoProject",
            [] {
                // Order 1 is copied three times. The copy dated 20 December equals the header date
                // and counts with both its lines; the one dated a day later and the one with a
                // project must not appear. The original shows one line only, because its CAP-28
                // line is no longer outstanding, as the next case confirms.
                PickerTest::CopyOrder(1, 11, "PO-ON-DATE", "2026-12-20");
                PickerTest::CopyOrder(1, 12, "PO-DAY-AFTER", "2026-12-21");
                PickerTest::CopyOrder(1, 13, "PO-PROJECT", "2026-12-10", "PRJ-A");
                PutHeader(kOrderOfS001);
            },
            4, { "PO-2612-001", "PO-ON-DATE", "PO-ON-DATE" } },
        { "OutstandingLinesOfTheReceiptLineItem", "SelectNo_OutStandPO_NoProject",
            [] {
                PickerTest::CopyOrder(1, 11, "PO-ON-DATE", "2026-12-20");
                PutHeader(kOrderOfS001);
                // With ReceiptBC on, the item in the line buffer narrows the list. Of the two
                // orders only the copy still has CAP-28 outstanding.
                PutLine("JKT", "CAP-28");
                GLO.ReceiptBC = Byte { 1 };
            },
            4, { "PO-ON-DATE" } },
        { "OutstandingLinesOfAnotherSiteLeftOut", "SelectNo_OutStandPO_NoProject",
            [] {
                PutHeader(kOrderOfS002);
                GLO.SiteIDLimited = Byte { 1 };
                // The orders of S002 belong to site JKT, so limiting the user to SBY empties the
                // list. The next case differs only in the site and lists them, which shows that
                // the site alone decides.
                GLO.CurrentSiteID = std::string_view("SBY");
            },
            4, {} },
        { "OutstandingLinesOfTheUsersSite", "SelectNo_OutStandPO_NoProject",
            [] {
                PutHeader(kOrderOfS002);
                GLO.SiteIDLimited = Byte { 1 };
                GLO.CurrentSiteID = std::string_view("JKT");
            },
            4, { "PO-2612-002", "PO-2612-002" } },
        { "OutstandingLinesOfTheHeaderProjectOnly", "SelectNo_OutStandPO_Project",
            [] {
                // The copy has the same supplier and lines as order 3 but another project; only
                // the two lines of PRJ-A, the header's project, may remain.
                PickerTest::CopyOrder(3, 14, "PO-PRJ-B", "2026-12-10", "PRJ-B");
                PutHeader(kProjectOrderOfS003);
            },
            4, { "PO-2612-003", "PO-2612-003" } },
        { "OutstandingLinesOfTheHeaderOrder", "SelectLine_OutStandPO_NoProject",
            [] { PutHeader(WithOrder(kOrderOfS001, "PO-2612-002")); }, 4, { "LBL-ROLL", "RESIN-PET" } },
        { "OutstandingLinesOfTheOrderNeverByItemOnAReturn", "SelectLine_OutStandPO_NoProject",
            [] {
                // PO-2612-002 is an order of S002 although the header names S001: this picker goes
                // by the order number. ReceiptBC and the item are set as for a receipt, yet both
                // lines are expected, because transaction code 2 turns the item filter off.
                PutHeader(ForReturn(WithOrder(kOrderOfS001, "PO-2612-002")));
                PutLine("JKT", "LBL-ROLL");
                GLO.ReceiptBC = Byte { 1 };
            },
            4, { "LBL-ROLL", "RESIN-PET" } },
        { "OutstandingLinesOfTheProjectOrder", "SelectLine_OutStandPO_Project",
            [] { PutHeader(WithOrder(kOrderOfS001, "PO-2612-003", "PRJ-A")); }, 4, { "RESIN-PET", "VALVE-US" } },
        { "SuppliersOfTheUsersGroups", "SelectSuppID2",
            [] {
                Glo.FromSuppGroup = Long { 1 };
                Glo.ToSuppGroup = Long { 2 };
            },
            1, { "S001", "S001-CKR", "S002", "S002-SBY" } },
        { "SuppliersWhoseGroupHasAnEntityOfTheLogin", "SelectSuppID2",
            [] {
                // The range reaches group 3 here, so it cannot be the reason why the same four
                // suppliers are expected as for groups 1 to 2. The setting's value 1 brings in the
                // entity check, and the clerk has just lost entity PTA.
                Glo.FromSuppGroup = Long { 1 };
                Glo.ToSuppGroup = Long { 3 };
                PickerTest::SetConfig("JUV_Supplier_UserLimited", "1");
                PickerTest::Exec("DELETE FROM LoginEntities WHERE LoginID = 'CLERK' AND EntityID = 'PTA'");
            },
            1, { "S001", "S001-CKR", "S002", "S002-SBY" } },
        { "NoSupplierForAnUnknownUserLimit", "SelectSuppID2",
            [] {
                Glo.FromSuppGroup = Long { 1 };
                Glo.ToSuppGroup = Long { 3 };
                // A value other than those the picker knows must close the list, not lift the
                // limit.
                PickerTest::SetConfig("JUV_Supplier_UserLimited", "2");
            },
            1, {} },
        { "ShipToSuppliersOfTheHeaderSupplier", "SelectSuppShipTo", [] { PutHeader(kOrderOfS001); }, 1,
            { "S001-CKR" } },
        { "ShipToSuppliersWithoutParentForAnEmptyHeader", "SelectSuppShipTo", [] { PutHeader(Header {}); }, 1,
            { "S001", "S002", "S003" } },
        { "ShipToSuppliersOfAnyParent", "SelectSuppShipTo",
            [] {
                PutHeader(kOrderOfS001);
                // With the value 0 the parent is not compared: the header still names S001, but
                // all five suppliers appear instead of S001-CKR alone.
                PickerTest::SetConfig("AP_UseParentSupplier", "0");
            },
            1, { "S001", "S001-CKR", "S002", "S002-SBY", "S003" } },
        { "ReceivedLinesOfTheHeaderBeforeItsDate", "SelectNo_POReceived_NoProject",
            [] { PutHeader(ForReturn(kOrderOfS001)); }, 4, { "PO-2612-001", "PO-2612-001" } },
        { "ReceivedLinesOfAnOrderDatedOnTheReturnDateLeftOut", "SelectNo_POReceived_NoProject",
            [] { PutHeader(ForReturn(kOrderOfS001, Date::FromYmd(2026, 12, 1))); }, 4, {} },
        { "ReceivedLinesOfTheHeaderProject", "SelectNo_POReceived_Project",
            [] { PutHeader(ForReturn(kProjectOrderOfS003)); }, 4, { "PO-2612-003" } },
        { "ReceivedLinesOfTheHeaderOrder", "SelectLine_POReceived_NoProject",
            [] { PutHeader(ForReturn(WithOrder(kOrderOfS002, "PO-2612-001"))); }, 4, { "BTL-500", "CAP-28" } },
        { "ReceivedLinesOfTheReturnLineItem", "SelectLine_POReceived_NoProject",
            [] {
                // PO-2612-001 belongs to S001 while the header names S002, so the order number
                // alone must find the lines.
                PutHeader(ForReturn(WithOrder(kOrderOfS002, "PO-2612-001")));
                PutLine("JKT", "CAP-28");
                // Does for returns what ReceiptBC does for receipts: the case above lists two
                // items, this one just the item of the line buffer.
                GLO.ReturnToSuppBC = Byte { 1 };
            },
            4, { "CAP-28" } },
        { "ReceivedLinesOfTheProjectOrder", "SelectLine_POReceived_Project",
            [] { PutHeader(ForReturn(WithOrder(kOrderOfS002, "PO-2612-003", "PRJ-A"))); }, 4, { "VALVE-US" } },
        { "ReceiptLinesOfTheSupplierAndItem", "Select_Receipt",
            [] {
                PutHeader(ForReturn(kOrderOfS001));
                PutLine("JKT", "BTL-500");
            },
            1, { "GR1-2612-0001" } },
        { "ReceiptLinesAfterTheCurrentPeriodLeftOut", "Select_Receipt",
            [] {
                PutHeader(ForReturn(kOrderOfS001));
                PutLine("JKT", "BTL-500");
                // The line's own period stays at 202612, so it is the module's current period, one
                // month earlier, that keeps the December receipt out.
                GLO.CurrentPeriod = Long { 202611 };
            },
            1, {} },
        { "OutstandingOrdersOfAnyProject", "Select_POBatchOut_Project",
            [] {
                Everything("SelectPOWithP");
                PickerTest::CopyOrder(3, 14, "PO-PRJ-B", "2026-12-10", "PRJ-B");
                // The header has project PRJ-A, but the order of PRJ-B is expected too: this
                // picker asks for an order with a project, whichever it is. It lists orders, not
                // lines, so PO-2612-003 appears once although two of its lines are outstanding.
                PutHeader(kProjectOrderOfS003);
            },
            1, { "PO-2612-003", "PO-PRJ-B" } },
        { "OutstandingOrdersWithoutProjectOrDropShipment", "Select_POBatchOut_NoProject",
            [] {
                Everything("SelectPONoP");
                // PO-2612-002 is an order of S002 and still expected: the supplier is not compared
                // while ChooseCustomerFirst is 0.
                PutHeader(kOrderOfS001);
            },
            1, { "PO-2612-001", "PO-2612-002" } },
        { "OutstandingOrdersUpToTheDocumentDate", "Select_POBatchOut_NoProject",
            [] {
                Everything("SelectPONoP");
                Header header = kOrderOfS001;
                // PO-2612-001 is dated 1 December and stays; PO-2612-002 must fall out because it
                // is later than 4 December.
                header.date = Date::FromYmd(2026, 12, 4);
                PutHeader(header);
            },
            1, { "PO-2612-001" } },
        { "OutstandingOrdersOfTheSupplierChosenFirst", "Select_POBatchOut_NoProject",
            [] {
                Everything("SelectPONoP");
                PutHeader(kOrderOfS002);
                // With this flag at 1 the header's supplier counts, and of the two orders listed
                // before only the one of S002 remains.
                GLO.ChooseCustomerFirst = Short { 1 };
            },
            1, { "PO-2612-002" } },
        { "ReceivedOrdersWithoutProject", "Select_POBatchReceived_NoProject",
            [] { PutHeader(ForReturn(kOrderOfS002)); }, 1, { "PO-2612-001" } },
        { "ReceivedOrdersOlderThanTheMonthWindowLeftOut", "Select_POBatchReceived_NoProject",
            [] { PutHeader(ForReturn(kOrderOfS002, Date::FromYmd(2027, 12, 2))); }, 1, {} },
        { "ReceivedOrdersAtTheMonthWindowStart", "Select_POBatchReceived_NoProject",
            [] { PutHeader(ForReturn(kOrderOfS002, Date::FromYmd(2027, 12, 1))); }, 1, { "PO-2612-001" } },
        { "ReceivedOrdersWithoutMonthWindow", "Select_POBatchReceived_NoProject",
            [] {
                // With the month window on, this date leaves the order out: twelve months back is
                // 2 December 2026, one day after the order's date, while a return on 1 December
                // 2027 still reaches it. Setting the switch to 0 removes the lower end, so the
                // order is listed again.
                PutHeader(ForReturn(kOrderOfS002, Date::FromYmd(2027, 12, 2)));
                PickerTest::SetConfig("IN_OnlyUsePurOrdFrom", "0");
            },
            1, { "PO-2612-001" } },
        { "ReceivedOrdersWithProject", "Select_POBatchReceived_Project", [] { PutHeader(ForReturn(kOrderOfS002)); }, 1,
            { "PO-2612-003" } },
        { "LocationsWithABalanceOfTheItem", "SelectLocation_ItemBalPRet",
            [] {
                PutHeader(ForReturn(kOrderOfS001));
                PutLine("JKT", "BTL-500");
            },
            1, { "JKT-A01" } },
        { "LocationsWithABalanceOfTheItemAndItsEndQuantity", "SelectLocation_ItemBalPRet_NC",
            [] {
                PutHeader(ForReturn(kOrderOfS001));
                // Another item, another location: the case above finds BTL-500 in JKT-A01, this
                // one LBL-ROLL in JKT-B01, so the rows follow the item and not just the site.
                PutLine("JKT", "LBL-ROLL");
            },
            1, { "JKT-B01" } },
        { "EveryUsableLocationOfTheSiteAndEntity", "SelectLocation_ServicesPRet",
            [] {
                PutHeader(ForReturn(kOrderOfS001));
                // For a service no balance is asked for, so both locations of the site are
                // expected.
                PutLine("JKT", "SERVICE");
            },
            1, { "JKT-A01", "JKT-B01" } },
        { "NoLocationOfAnEntityTheLoginMayNotUse", "SelectLocation_ServicesPRet",
            [] {
                PutHeader(ForReturn(kOrderOfS001));
                PutLine("JKT", "SERVICE");
                // PTA is the entity PutHeader writes by default. Taking it from the clerk must
                // empty the list that the case above fills.
                PickerTest::Exec("DELETE FROM LoginEntities WHERE LoginID = 'CLERK' AND EntityID = 'PTA'");
            },
            1, {} },
        { "LocationsWithStockRowsOfTheItem", "SelectLocation_Rec",
            [] {
                PutHeader(kOrderOfS001);
                PutLine("JKT", "LBL-ROLL");
            },
            1, { "JKT-B01" } },
        { "LocationsOfTheUsersWarehouses", "SelectLocation_Rec_NC",
            [] {
                PutHeader(kOrderOfS001);
                // The balance picker for returns finds this item in JKT-A01 alone; here JKT-B01 is
                // expected as well, since the item's stock does not limit the list.
                PutLine("JKT", "BTL-500");
            },
            1, { "JKT-A01", "JKT-B01" } },
        { "NoLocationBelowTheUsersWarehouseRange", "SelectLocation_Rec_NC",
            [] {
                PutHeader(kOrderOfS001);
                PutLine("JKT", "BTL-500");
                // Gives the clerk a lower end of WH-K for the warehouse range, after which the two
                // locations of the case above must disappear.
                PickerTest::Exec("INSERT INTO ZVPreserved (Module, LoginID, KeyName, Section, Value)"
                                 " VALUES ('IN', 'CLERK', 'IN:RangeLoc1', 'Preserved', 'WH-K')");
            },
            1, {} },
    };
}

// The value of the list column `column` in the buffer the member fills from the highlighted row.
std::string BufferValueOfColumn(const PickerMember& member, int column)
{
    for (const auto& queued : member.columns) {
        // The list column leads to the queue entry with that number, and the entry's name leads to
        // the field that is copied into a record on selection.
        if (queued.column != column) {
            continue;
        }
        for (const auto& field : member.fields) {
            if (EqualIgnoringCase(field.name, queued.name)) {
                // Cuts the prefix up to the colon, so "ABC:ItemID" becomes "ItemID". Without a
                // colon find gives npos, and npos + 1 is 0, which keeps the whole name.
                const std::string_view name = field.name.substr(field.name.find(':') + 1);
                // Trailing blanks are cut so that a padded buffer value equals the text of the
                // list cell.
                return std::string(TrimRight(field.record().Get(name).ToText()));
            }
        }
    }
    // Reached when the column is not queued or no field has its name; the text matches no listed
    // value, so the comparison in the test fails visibly.
    return "(not selected)";
}

// Takes a copy and keeps duplicates, so comparing two sorted lists ignores the order of rows but
// not how often a value occurs.
std::vector<std::string> Sorted(std::vector<std::string> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

class PickerListing
    : public PickerTest
    , public ::testing::WithParamInterface<ListingCase> { };

// Opens the picker twice after one preparation: first to compare the rows and leave with the exit
// button, then to take the first row with the Enter key (13) and see whether its value reached the
// buffer.
TEST_P(PickerListing, ShowsExactlyTheAllowedRowsAndAnswersSelectAndExit)
{
    const ListingCase& listing = GetParam();
    const PickerMember* member = FindPicker(listing.procedure);
    ASSERT_NE(member, nullptr);
    listing.prepare();

    m_display.script.In(listing.procedure).Press("?EXIT");
    EXPECT_EQ(OpenPicker(listing.procedure), ResponseCancelled);
    // One scripted action means one snapshot; more would show that the window asked the operator
    // again.
    ASSERT_EQ(m_display.snapshots.size(), 1U);
    const PickerSnapshot& shown = m_display.snapshots.front();
    EXPECT_EQ(Sorted(shown.Column(listing.column)), Sorted(listing.expected));
    EXPECT_EQ(GlobalRequest, 0) << "the picker takes the request over";

    // Without rows there is nothing to select, so the second half does not apply.
    if (listing.expected.empty()) {
        return;
    }
    // The display collects snapshots across openings; without this, front() would still be the
    // window of the first opening.
    m_display.snapshots.clear();
    m_display.script.In(listing.procedure).ChooseRow("?LIST", 1).Key(13);
    EXPECT_EQ(OpenPicker(listing.procedure), ResponseCompleted);
    ASSERT_FALSE(m_display.snapshots.empty());
    const std::vector<std::string> first = m_display.snapshots.front().Column(listing.column);
    ASSERT_FALSE(first.empty());
    // Row 1 was chosen, so the unsorted first value of the list is the one expected in the buffer.
    EXPECT_EQ(BufferValueOfColumn(*member, listing.column), first.front());
}

INSTANTIATE_TEST_SUITE_P(Members, PickerListing, ::testing::ValuesIn(ListingCases()),
    [](const ::testing::TestParamInfo<ListingCase>& param) { return param.param.name; });

// Guards the table: a picker added to AllPickers without a listing case fails here under its own
// name.
TEST_F(PickerTest, EveryMemberHasListingCases)
{
    const std::vector<ListingCase> cases = ListingCases();
    for (const PickerMember* member : pickers::AllPickers()) {
        const bool covered = std::any_of(cases.begin(), cases.end(),
            [&](const ListingCase& listing) { return listing.procedure == member->procedure; });
        EXPECT_TRUE(covered) << member->procedure;
    }
}

// The quantity columns of the members that have them follow their setting: "4" gives four places, anything
// else (also no setting at all) two.
struct PictureCase {
    std::string procedure;
    // Without a value the setting's row is deleted, which is a different case from an empty or
    // unknown value.
    std::optional<std::string> setting;
    std::string picture;
};

std::vector<PictureCase> PictureCases()
{
    std::vector<PictureCase> cases;
    for (const PickerMember* member : pickers::AllPickers()) {
        // Members without such a setting get no case, as their pictures have nothing to follow.
        if (member->quantity_setting.empty()) {
            continue;
        }
        const std::string procedure(member->procedure);
        cases.push_back({ procedure, "4", "@n-25.4" });
        // The value 3 shows that the setting is not read as a number of places: it gives two
        // places, just like no setting.
        cases.push_back({ procedure, "3", "@n-21.2" });
        cases.push_back({ procedure, std::nullopt, "@n-21.2" });
    }
    return cases;
}

class QuantityPictures
    : public PickerTest
    , public ::testing::WithParamInterface<PictureCase> { };

TEST_P(QuantityPictures, FollowTheSetting)
{
    const PictureCase& picture = GetParam();
    const PickerMember* member = FindPicker(picture.procedure);
    ASSERT_NE(member, nullptr);
    const std::string key(member->quantity_setting);
    if (picture.setting) {
        SetConfig(key, *picture.setting);
    } else {
        Exec("DELETE FROM ZVConfig WHERE ConfigKey = ?", { Value(key) });
    }
    // This is the rights name of Select_POBatchOut_NoProject; it is granted whichever picker the
    // case names.
    Everything("SelectPONoP");
    m_display.script.In(picture.procedure).Press("?EXIT");
    // The header buffer stays as SetUp cleared it. Pictures are read from the list control, so
    // they can be checked even when no row is listed.
    OpenPicker(picture.procedure);
    ASSERT_EQ(m_display.snapshots.size(), 1U);
    const PickerSnapshot& shown = m_display.snapshots.front();
    for (const int column : member->quantity_columns) {
        ASSERT_LE(static_cast<std::size_t>(column), shown.pictures.size());
        EXPECT_EQ(shown.pictures[static_cast<std::size_t>(column - 1)], picture.picture) << "column " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Members, QuantityPictures, ::testing::ValuesIn(PictureCases()),
    [](const ::testing::TestParamInfo<PictureCase>& param) {
        // The suffix keeps the three cases of a procedure apart: Setting4, Setting3 and NoSetting.
        return param.param.procedure + "_" + (param.param.setting ? "Setting" + *param.param.setting : "NoSetting");
    });

// The two outstanding order-batch pickers are governed under names of their own.
struct RightsCase {
    std::string procedure;
    std::string rights_name;
    // Counted from 1, so column 9 is widths[8] in a snapshot.
    int net_amount_column;
};

class OrderBatchRights
    : public PickerTest
    , public ::testing::WithParamInterface<RightsCase> { };

// With mask 0 the picker must show its message and return before it creates a window. The request
// then stays at RequestSelect, whereas a picker that opens sets it to 0, as the listing test
// checks.
TEST_P(OrderBatchRights, RefuseToOpenWithoutAccessAndLeaveTheRequest)
{
    Grant(GetParam().rights_name, 0);
    PutHeader(kOrderOfS001);
    m_display.script.ExpectMessage(
        std::string(kAccessRestrictedText), std::string(kAccessRestrictedTitle), Icon::Exclamation);
    EXPECT_EQ(OpenPicker(GetParam().procedure), ResponseCancelled);
    EXPECT_TRUE(m_display.snapshots.empty()) << "the window never opens";
    EXPECT_EQ(GlobalRequest, RequestSelect);
}

TEST_P(OrderBatchRights, HideTheNetAmountWithoutPriceAfterEveryEvent)
{
    // The mask 0x1 lets the picker open but lacks the price bit 0x2, so the net amount must stay
    // hidden.
    Grant(GetParam().rights_name, 0x1u);
    PutHeader(kOrderOfS001);
    // Moving the highlight, choosing a sort entry and sorting each give the window a chance to set
    // up its list again. Every snapshot is then checked, so a column that reappears after one of
    // these events is caught.
    m_display.script.In(GetParam().procedure)
        .ChooseRow("?LIST", 1)
        .ChooseEntry("?SORTLIST", "Date")
        .Press("?SORTBUTTON");
    m_display.script.In(GetParam().procedure).Press("?EXIT");
    EXPECT_EQ(OpenPicker(GetParam().procedure), ResponseCancelled);
    // Makes sure the loop has snapshots from after the events to look at; over an empty vector it
    // would pass without checking anything.
    ASSERT_GE(m_display.snapshots.size(), 3U);
    for (const PickerSnapshot& shown : m_display.snapshots) {
        const auto column = static_cast<std::size_t>(GetParam().net_amount_column);
        ASSERT_LE(column, shown.widths.size());
        EXPECT_EQ(shown.widths[column - 1], 0);
    }
}

TEST_P(OrderBatchRights, ShowTheNetAmountWithPrice)
{
    // Adds the price bit to access. The same column that had width 0 without it must now be 100
    // wide.
    Grant(GetParam().rights_name, 0x3u);
    PutHeader(kOrderOfS001);
    m_display.script.In(GetParam().procedure).Press("?EXIT");
    OpenPicker(GetParam().procedure);
    ASSERT_EQ(m_display.snapshots.size(), 1U);
    const auto column = static_cast<std::size_t>(GetParam().net_amount_column);
    ASSERT_LE(column, m_display.snapshots.front().widths.size());
    EXPECT_EQ(m_display.snapshots.front().widths[column - 1], 100);
}

INSTANTIATE_TEST_SUITE_P(Members, OrderBatchRights,
    ::testing::Values(RightsCase { "Select_POBatchOut_Project", "SelectPOWithP", 9 },
        RightsCase { "Select_POBatchOut_NoProject", "SelectPONoP", 8 }),
    [](const ::testing::TestParamInfo<RightsCase>& param) { return param.param.procedure; });

TEST_F(PickerTest, OrderBatchPickerGivesTheHeaderFormsTransactionTypeBack)
{
    Everything("SelectPONoP");
    PutHeader(kOrderOfS001);
    // PutHeader does not write TrType, so the test sets it here, in the buffer of the calling
    // form.
    INT4.TrType = std::string_view("RCV1");
    m_display.script.In("Select_POBatchOut_NoProject").ChooseRow("?LIST", 1).Key(13);
    EXPECT_EQ(OpenPicker("Select_POBatchOut_NoProject"), ResponseCompleted);
    EXPECT_EQ(VSOB.TRNo.Trimmed(), "PO-2612-001");
    // SetUp cleared ZVT and this test never writes to it, so the type and code found there were
    // put there by the picker, from the header in INT4.
    EXPECT_EQ(ZVT.TrType.Trimmed(), "RCV1") << "the listed orders' type must not stay in the header's buffer";
    EXPECT_EQ(ZVT.TransCode, 1);
}

// Four actions give four snapshots: before the entry is chosen, before the first press, after the
// first sort, and after the second press. Snapshots 2 and 3 therefore hold the two sorted lists.
TEST_F(PickerTest, SortButtonSortsByTheChosenEntryAndReversesOnRepeat)
{
    // An empty header lists the three suppliers without a parent, which is enough to tell
    // ascending from descending order.
    PutHeader(Header {});
    m_display.script.In("SelectSuppShipTo").ChooseEntry("?SORTLIST", "Supplier Name").Press("?SORTBUTTON");
    m_display.script.In("SelectSuppShipTo").Press("?SORTBUTTON").Press("?EXIT");
    OpenPicker("SelectSuppShipTo");
    ASSERT_EQ(m_display.snapshots.size(), 4U);
    EXPECT_EQ(m_display.snapshots[0].sort_entries,
        (std::vector<std::string> { "Supplier ID", "Supplier Name", "Address", "Group A" }));
    const std::vector<std::string> by_name { "CV Maju Bersama", "Global Parts Pte Ltd", "PT Sinar Kemasan" };
    EXPECT_EQ(m_display.snapshots[2].Column(2), by_name);
    EXPECT_EQ(m_display.snapshots[3].Column(2), (std::vector<std::string>(by_name.rbegin(), by_name.rend())));
}

TEST_F(PickerTest, SupplierPickerStartsAtTheHeaderSupplierWithTheRowsBeforeIt)
{
    Glo.FromSuppGroup = Long { 1 };
    Glo.ToSuppGroup = Long { 3 };
    PutHeader(kOrderOfS002);
    m_display.script.In("SelectSuppID2").Press("?EXIT");
    OpenPicker("SelectSuppID2");
    ASSERT_FALSE(m_display.snapshots.empty());
    const PickerSnapshot& opened = m_display.snapshots.back();
    const std::vector<std::string> first = opened.Column(1);
    // S001 comes before S002, so a highlight on row 1 would mean the list had been cut off at the
    // header's supplier.
    ASSERT_GE(opened.selection, 2) << "the supplier before the header's is shown too";
    ASSERT_LE(static_cast<std::size_t>(opened.selection), first.size());
    EXPECT_EQ(first[static_cast<std::size_t>(opened.selection - 1)], "S002");
    EXPECT_EQ(first.front(), "S001");
    // Goes through snapshots.back() because operator[] of a map cannot be used on the const
    // reference above.
    EXPECT_EQ(m_display.snapshots.back().texts["?LOCATOR"], "S002");
}

TEST_F(PickerTest, SupplierPanelFollowsTheHighlightedSupplier)
{
    Exec("CREATE TEMP TABLE CopiedSupplier AS SELECT * FROM APSupplier WHERE SuppID = 'S004'");
    // The new supplier has BlockReceive_ at 0 so that the picker lists it. The other two blocks
    // are set and its credit status 0 has no name, which is what the last snapshot is checked for.
    Exec("UPDATE CopiedSupplier SET SuppID = 'S005', SuppName = 'PT Tanpa Hutang', BlockReceive_ = 0, BlockAP_ = 1,"
         " BlockPO_ = 1, CreditStatus = 0");
    Exec("INSERT INTO APSupplier SELECT * FROM CopiedSupplier");
    PutHeader(Header {});
    // The order matters: S003 puts "Doubtful" on the panel, and S005 must then leave that text
    // standing. The three actions give snapshots of the opened window, of S003 and of S005.
    m_display.script.In("SelectSuppShipTo").ChooseRowWith("?LIST", "S003").ChooseRowWith("?LIST", "S005");
    m_display.script.In("SelectSuppShipTo").Press("?EXIT");
    OpenPicker("SelectSuppShipTo");
    ASSERT_EQ(m_display.snapshots.size(), 3U);
    const PickerSnapshot& opened = m_display.snapshots[0];
    EXPECT_EQ(opened.texts.at("?STRING1"), "Region");
    EXPECT_EQ(opened.texts.at("?STRING21"), "-");
    const PickerSnapshot& doubtful = m_display.snapshots[1];
    EXPECT_EQ(doubtful.texts.at("?STRING21"), "Doubtful");
    EXPECT_TRUE(doubtful.visible.at("?STRING22"));
    EXPECT_TRUE(doubtful.enabled.at("?SUPPSTATEMENT"));
    EXPECT_TRUE(doubtful.enabled.at("?PURCHISTORY"));
    const PickerSnapshot& blocked = m_display.snapshots[2];
    EXPECT_EQ(blocked.texts.at("?STRING21"), "Doubtful") << "a status without a name keeps the text shown";
    EXPECT_FALSE(blocked.visible.at("?STRING22"));
    for (const char* button : { "?SUPPSTATEMENT", "?ADVANCE", "?OUTSTANDING", "?PURCHISTORY", "?OUTSTANDINGORDER" }) {
        EXPECT_FALSE(blocked.enabled.at(button)) << button;
    }
}

TEST_F(PickerTest, MonthWindowTheServerCannotCountShowsAnErrorBoxAndTheWindowStillOpens)
{
    // So many months back that the server's calendar refuses the date.
    SetConfig("IN_OnlyUsePurOrdMonth", "99999");
    // With a working twelve-month window this date leaves PO-2612-001 out, so seeing the order
    // below shows that the lower end was dropped.
    PutHeader(ForReturn(kOrderOfS002, Date::FromYmd(2027, 12, 2)));
    // The text of the box comes from the database and cannot be scripted word for word. The
    // display keeps the box and answers it with its default button.
    m_display.keep_boxes = true;
    m_display.script.In("Select_POBatchReceived_NoProject").Press("?EXIT");
    EXPECT_EQ(OpenPicker("Select_POBatchReceived_NoProject"), ResponseCancelled);
    ASSERT_EQ(m_display.boxes.size(), 1U);
    const MessageBox& box = m_display.boxes.front();
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.ShownIcon(), Icon::Stop);
    EXPECT_EQ(box.buttons, Buttons(Button::Ok));
    EXPECT_FALSE(box.text.empty()) << "the box carries the database's message";
    ASSERT_EQ(m_display.snapshots.size(), 1U);
    EXPECT_EQ(m_display.snapshots.front().Column(1), (std::vector<std::string> { "PO-2612-001" }))
        << "without the lower end the orders up to the document date are listed";
}

struct GroupHeadingCase {
    const char* name;
    const char* procedure;
    const char* group_a; // APTableNames.GroupA_Name
    const char* group_b;
    // The expected heading of list column 4, which is the group A name without its trailing
    // blanks.
    const char* heading;
    bool caption_a_shown;
    bool caption_b_shown;
};

class SupplierGroupHeading
    : public PickerTest
    , public ::testing::WithParamInterface<GroupHeadingCase> { };

TEST_P(SupplierGroupHeading, FourthColumnIsHeadedByTheInstallationsGroupAName)
{
    const GroupHeadingCase& c = GetParam();
    // The statement has no condition, so the names apply whichever row the picker reads.
    Exec("UPDATE APTableNames SET GroupA_Name = ?, GroupB_Name = ?",
        { Value(std::string(c.group_a)), Value(std::string(c.group_b)) });
    Glo.FromSuppGroup = Long { 1 };
    Glo.ToSuppGroup = Long { 3 };
    PutHeader(Header {});
    m_display.script.In(c.procedure).Press("?EXIT");
    OpenPicker(c.procedure);
    ASSERT_FALSE(m_display.snapshots.empty());
    const PickerSnapshot& opened = m_display.snapshots.front();
    EXPECT_EQ(opened.headers, (std::vector<std::string> { "Supplier ID", "Supplier Name", "Address", c.heading }));
    EXPECT_EQ(opened.visible.at("?STRING1"), c.caption_a_shown);
    EXPECT_EQ(opened.visible.at("?STRING2"), c.caption_b_shown);
    // The heading changes with the installation's name, but the entry in the sort list does not,
    // so scripts can rely on it in every case.
    EXPECT_EQ(opened.sort_entries.back(), "Group A") << "the sort entry keeps its fixed text";
}

// A blank name hides its caption and leaves the heading empty. "Area" followed by three blanks
// must be headed "Area", and the empty group B name beside it hides only the second caption.
INSTANTIATE_TEST_SUITE_P(Pickers, SupplierGroupHeading,
    ::testing::Values(GroupHeadingCase { "Supplier", "SelectSuppID2", "Region", "Category", "Region", true, true },
        GroupHeadingCase { "ShipTo", "SelectSuppShipTo", "Wilayah", "Category", "Wilayah", true, true },
        GroupHeadingCase { "TrailingBlanks", "SelectSuppID2", "Area   ", "", "Area", true, false },
        GroupHeadingCase { "EmptyName", "SelectSuppID2", "", "Category", "", false, true },
        GroupHeadingCase { "EmptyNameShipTo", "SelectSuppShipTo", "", "", "", false, false }),
    [](const ::testing::TestParamInfo<GroupHeadingCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::testing
