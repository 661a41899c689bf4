// The outstanding purchase-order line pickers of the receipt line: the SelectNo members choose among every
// outstanding line that matches the receipt header, the SelectLine members among the lines of its order.
#include "module/pickers/picker_conditions.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/picker_refs.h"
#include "platform/volre/globals.h"

#include <array>

namespace tv::pickers {

namespace {

// Describes four pickers over the VSO_OUTSTANDING view, which supplies every field, so nothing is
// joined. OutstandingLineMember fills in the shared part, and SelectNoMember or SelectLineMember
// completes it, the first with tests against the receipt header, the second with the header's
// order number. The fixed condition passed in decides between lines with and without a project.
// The conditions read INT4 and GLO when they are called, so the header must be filled before that.
constexpr std::string_view kAlias = "vSO";
// Passed to LineItemOnly on behalf of the receipt line. It is not the code the conditions compare,
// which is the 51 in the view's own TransCode.
constexpr Short kTransCodeReceipt = 1;

constexpr RecordOf kVso = TV_PICKER_RECORD(VSO);

constexpr std::array<PickerField, 21> kNoFields { {
    { "vSO:TRNo", kVso, "vSO:KEY1" },
    { "vSO:TRDate", kVso },
    { "vSO:SiteID", kVso, "vSO:KEY2" },
    { "vSO:TRManualRef", kVso },
    { "vSO:TRManualRef2", kVso },
    { "vSO:TaxCalc", kVso },
    { "vSO:EntityID", kVso },
    { "vSO:LineNo", kVso },
    { "vSO:TransCode", kVso },
    { "vSO:ItemID", kVso },
    { "vSO:Description", kVso },
    { "vSO:Remarks", kVso },
    { "vSO:ProjectID", kVso },
    { "vSO:CurrencyID", kVso },
    { "vSO:SuppID", kVso },
    { "vSO:TOP_ID", kVso },
    { "vSO:UnitID", kVso },
    { "vSO:QTOutStanding", kVso },
    { "vSO:QtyOutStanding", kVso },
    { "vSO:QtyUnit", kVso },
    { "vSO:UseDropshipment", kVso },
} };

// Twelve shown and nine hidden columns cover all 21 fields, and the hidden nine are the names in
// kNoBound. Numbers 8 and 10 are repeated in kNoQuantityColumns, so a column inserted before them
// shifts both places.
constexpr std::array<PickerColumn, 21> kNoColumns { {
    { 1, "vSO:TRManualRef" },
    { 2, "vSO:TRManualRef2" },
    { 3, "vSO:TRDate" },
    { 4, "vSO:TRNo" },
    { 5, "vSO:LineNo" },
    { 6, "vSO:ItemID" },
    { 7, "vSO:Description" },
    { 8, "vSO:QTOutStanding" },
    { 9, "vSO:UnitID" },
    { 10, "vSO:QtyOutStanding" },
    { 11, "vSO:QtyUnit" },
    { 12, "vSO:Remarks" },
    { 0, "vSO:TransCode" },
    { 0, "vSO:ProjectID" },
    { 0, "vSO:CurrencyID" },
    { 0, "vSO:SuppID" },
    { 0, "vSO:TOP_ID" },
    { 0, "vSO:TaxCalc" },
    { 0, "vSO:EntityID" },
    { 0, "vSO:SiteID" },
    { 0, "vSO:UseDropshipment" },
} };

// TRNo is selected but is in no column: OfHeaderOrder pins it to one order, so it would be the
// same in every row.
constexpr std::array<PickerField, 14> kLineFields { {
    { "vSO:TRNo", kVso, "vSO:KEY1" },
    { "vSO:TRManualRef", kVso },
    { "vSO:TRManualRef2", kVso },
    { "vSO:LineNo", kVso },
    { "vSO:TransCode", kVso },
    { "vSO:ItemID", kVso },
    { "vSO:Description", kVso },
    { "vSO:Remarks", kVso },
    { "vSO:ProjectID", kVso },
    { "vSO:UnitID", kVso },
    { "vSO:QTOutStanding", kVso },
    { "vSO:QtyOutStanding", kVso },
    { "vSO:QtyUnit", kVso },
    { "vSO:UseDropshipment", kVso },
} };

constexpr std::array<PickerColumn, 10> kLineShown { {
    { 1, "vSO:TRManualRef" },
    { 2, "vSO:TRManualRef2" },
    { 3, "vSO:LineNo" },
    { 4, "vSO:ItemID" },
    { 5, "vSO:Description" },
    { 6, "vSO:QTOutStanding" },
    { 7, "vSO:UnitID" },
    { 8, "vSO:QtyOutStanding" },
    { 9, "vSO:QtyUnit" },
    { 10, "vSO:Remarks" },
} };

// The two column lists differ just in the order of their hidden columns, which follows the bound
// names of the same member.
constexpr auto kLineNoProjectColumns = Concat(kLineShown,
    std::array<PickerColumn, 3> { { { 0, "vSO:UseDropshipment" }, { 0, "vSO:TransCode" }, { 0, "vSO:ProjectID" } } });
constexpr auto kLineProjectColumns = Concat(kLineShown,
    std::array<PickerColumn, 3> { { { 0, "vSO:TransCode" }, { 0, "vSO:UseDropshipment" }, { 0, "vSO:ProjectID" } } });

constexpr std::array<std::string_view, 9> kNoBound { "vSO:TransCode", "vSO:ProjectID", "vSO:CurrencyID", "vSO:SuppID",
    "vSO:TOP_ID", "vSO:TaxCalc", "vSO:EntityID", "vSO:SiteID", "vSO:UseDropshipment" };
constexpr std::array<std::string_view, 3> kLineNoProjectBound { "vSO:UseDropshipment", "vSO:TransCode",
    "vSO:ProjectID" };
constexpr std::array<std::string_view, 3> kLineProjectBound { "vSO:TransCode", "vSO:UseDropshipment", "vSO:ProjectID" };

constexpr std::array<PickerSort, 10> kNoSorts { {
    { "Manual Ref", "vSO:TRManualRef" },
    { "Manual Ref 2", "vSO:TRManualRef2" },
    { "Date", "vSO:TRDate" },
    { "Order No", "vSO:TRNo" },
    { "Line No", "vSO:LineNo" },
    { "Item ID", "vSO:ItemID" },
    { "Description", "vSO:Description" },
    { "Outstanding QT", "vSO:QTOutStanding" },
    { "Outstanding Qty", "vSO:QtyOutStanding" },
    { "Remarks", "vSO:Remarks" },
} };

// There is no sort by order number, since the rows belong to one order, and none by date, which
// the line fields do not include.
constexpr std::array<PickerSort, 8> kLineSorts { {
    { "Manual Ref", "vSO:TRManualRef" },
    { "Manual Ref 2", "vSO:TRManualRef2" },
    { "Line No", "vSO:LineNo" },
    { "Item ID", "vSO:ItemID" },
    { "Description", "vSO:Description" },
    { "OutStanding QT", "vSO:QTOutStanding" },
    { "OutStanding Qty", "vSO:QtyOutStanding" },
    { "Remarks", "vSO:Remarks" },
} };

// These are column numbers, not places in the field list: 8 is QTOutStanding and 10 is
// QtyOutStanding, with their units at 9 and 11. The line columns have no date and order number
// before them, so the same two sit at 6 and 8 there.
constexpr std::array<int, 2> kNoQuantityColumns { 8, 10 };
constexpr std::array<int, 2> kLineQuantityColumns { 6, 8 };

// ZVTRTYPE is listed here and not in kLineRelations; likewise SelectNoMember sets
// fetch_transaction_type and SelectLineMember does not.
constexpr std::array<RelationOf, 3> kNoRelations { TV_PICKER_RELATION(INTRANSHDR), TV_PICKER_RELATION(ZVTRTYPE),
    TV_PICKER_RELATION(VSO_OUTSTANDING) };
constexpr std::array<RelationOf, 2> kLineRelations { TV_PICKER_RELATION(INTRANSHDR),
    TV_PICKER_RELATION(VSO_OUTSTANDING) };

constexpr PickerControls kNoControls { .locator = 5,
    .locator_clear = 2,
    .search_prompt = 1,
    .sort_list = 3,
    .sort_button = 4,
    .list = 7,
    .select = 8,
    .close = 9 };
// The same roles under other numbers: 5 is the locator in kNoControls and the sort button here, 3
// is the sort list there and the locator here. Each set therefore has to stay with its own kind of
// member.
constexpr PickerControls kLineControls { .locator = 3,
    .locator_clear = 2,
    .search_prompt = 1,
    .sort_list = 6,
    .sort_button = 5,
    .list = 7,
    .select = 8,
    .close = 9 };

// Empty and null projects both count as no project. The brackets keep a null project from passing
// without the TransCode test.
std::optional<Condition> WithoutProject()
{
    return Condition { "vSO.\"TransCode\" = 51 and (vSO.\"ProjectID\" = '' or vSO.\"ProjectID\" is null) and "
                       "vSO.\"UseDropshipment\"=0",
        {} };
}

// A line with a null project never passes, whatever the header holds, because null does not equal
// any value.
std::optional<Condition> OfHeaderProject()
{
    return Condition { "vSO.\"TransCode\" = 51 and vSO.\"ProjectID\" = ? and vSO.\"UseDropshipment\" = 0",
        { TextValue(INT4.ProjectID) } };
}

// Six question marks and six values in the same order, the fifth being the date. That limit
// includes the day itself: for a receipt of 10 March, an order of 10 March is offered and one of
// 11 March is not.
std::optional<Condition> MatchingHeader()
{
    return Condition { "vSO.\"CurrencyID\" = ? and vSO.\"SuppID\" = ? and vSO.\"TOP_ID\" = ? and vSO.\"TaxCalc\" = ?"
                       " and vSO.\"TRDate\" <= ? and vSO.\"EntityID\" = ?",
        { TextValue(INT4.CurrencyID), TextValue(INT4.SuppID), TextValue(INT4.TOP_ID), TextValue(INT4.TaxCalc),
            Value(INT4.TrDate), TextValue(INT4.EntityID) } };
}

// The order number takes the place of the header match: currency, supplier, date and site are not
// tested again for the SelectLine members.
std::optional<Condition> OfHeaderOrder()
{
    return Condition { "vSO.\"TRNo\" = ?", { TextValue(INT4.OrderNo) } };
}

std::optional<Condition> SiteOfUser()
{
    return SiteLimited(kAlias);
}

// Reads ReceiptBC at each call, so a changed setting counts from the next call on. The answer of
// LineItemOnly is handed back unchanged and may be empty.
std::optional<Condition> ItemOfReceiptLine()
{
    return LineItemOnly(kAlias, kTransCodeReceipt, GLO.ReceiptBC.Get());
}

constexpr std::array<ConditionBuilder, 2> kNoAppended { SiteOfUser, ItemOfReceiptLine };
constexpr std::array<ConditionBuilder, 1> kLineAppended { ItemOfReceiptLine };

// What both kinds of member share: the view, its quantity format and the conditions on project and item.
constexpr PickerMember OutstandingLineMember(std::string_view procedure, std::string_view export_name,
    std::string_view title, std::string_view resource, ConditionBuilder fixed)
{
    // Fields, columns, controls and the other empty entries are filled by the two functions below.
    // Returned as it is, this member would have nothing to select or show.
    return PickerMember { .procedure = procedure,
        .export_name = export_name,
        .title = title,
        .resource = resource,
        .view = TV_PICKER_FILE(VSO_OUTSTANDING),
        .alias = kAlias,
        .fields = {},
        .columns = {},
        .joins = {},
        .relations = {},
        .joined_relations = {},
        .bound_names = {},
        .fixed_condition = fixed,
        .where_clause = nullptr,
        .appended = {},
        .sorts = {},
        .quantity_setting = "IN_QtyFormat1",
        .quantity_columns = {},
        .controls = {} };
}

// Both SelectNo members get the same tables. Apart from their names and resource they differ in
// the project rule, carried by the fixed condition, and in keep_position.
constexpr PickerMember SelectNoMember(std::string_view procedure, std::string_view export_name,
    std::string_view resource, ConditionBuilder fixed, bool keep_position)
{
    PickerMember member = OutstandingLineMember(procedure, export_name, "Select Purchase Order", resource, fixed);
    member.fields = kNoFields;
    member.columns = kNoColumns;
    member.relations = kNoRelations;
    member.bound_names = kNoBound;
    member.where_clause = MatchingHeader;
    member.appended = kNoAppended;
    member.sorts = kNoSorts;
    member.quantity_columns = kNoQuantityColumns;
    member.controls = kNoControls;
    member.fetch_transaction_type = true;
    member.keep_position = keep_position;
    return member;
}

// The columns and the bound names have to come from the same member, for example
// kLineNoProjectColumns with kLineNoProjectBound; the types do not enforce it.
constexpr PickerMember SelectLineMember(std::string_view procedure, std::string_view export_name,
    std::string_view resource, ConditionBuilder fixed, std::span<const PickerColumn> columns,
    std::span<const std::string_view> bound)
{
    PickerMember member
        = OutstandingLineMember(procedure, export_name, "Select Line No from Purchase Order", resource, fixed);
    member.fields = kLineFields;
    member.columns = columns;
    member.relations = kLineRelations;
    member.bound_names = bound;
    member.where_clause = OfHeaderOrder;
    member.appended = kLineAppended;
    member.sorts = kLineSorts;
    member.quantity_columns = kLineQuantityColumns;
    member.controls = kLineControls;
    member.keep_position = true;
    return member;
}

} // namespace

constexpr PickerMember kSelectNoOutStandPONoProject = SelectNoMember(
    "SelectNo_OutStandPO_NoProject", "SELECTNO_OUTSTANDPO_NOPROJECT@F", "talvo006", WithoutProject, true);
// This member always opens at its layout's place and size.
constexpr PickerMember kSelectNoOutStandPOProject = SelectNoMember(
    "SelectNo_OutStandPO_Project", "SELECTNO_OUTSTANDPO_PROJECT@F", "talvo024", OfHeaderProject, false);
constexpr PickerMember kSelectLineOutStandPONoProject = SelectLineMember("SelectLine_OutStandPO_NoProject",
    "SELECTLINE_OUTSTANDPO_NOPROJECT@F", "talvo014", WithoutProject, kLineNoProjectColumns, kLineNoProjectBound);
constexpr PickerMember kSelectLineOutStandPOProject = SelectLineMember("SelectLine_OutStandPO_Project",
    "SELECTLINE_OUTSTANDPO_PROJECT@F", "talvo023", OfHeaderProject, kLineProjectColumns, kLineProjectBound);

} // namespace tv::pickers
