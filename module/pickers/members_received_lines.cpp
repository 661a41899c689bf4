// The received purchase-order line pickers of the return line: the SelectNo members choose among every
// returnable line that matches the return header, the SelectLine members among the lines of its order.
#include "module/pickers/picker_conditions.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/picker_refs.h"
#include "platform/volre/globals.h"

#include <array>

namespace tv::pickers {

namespace {

// Describes four pickers over the VRETURN_PS view, all built by ReceivedMember from two switches.
// One decides between lines that match the return header and lines of the header's order, and with
// that the sorts and quantity columns; the other decides the project condition and, for the
// SelectLine members, the fields, columns and bound names. The members hold pointers to the
// condition functions, which read INT4 and GLO at each call, so the return header has to be filled
// first.
constexpr std::string_view kAlias = "vRet";
// Handed to LineItemOnly on behalf of the return line; the 51 in the conditions is a separate
// code, tested on the view's rows.
constexpr Short kTransCodePurchaseReturn = 2;

constexpr RecordOf kVret = TV_PICKER_RECORD(VRET);

constexpr std::array<PickerField, 19> kNoFields { {
    { "vRet:TRNo", kVret, "vRet:KEY1" },
    { "vRet:TRDate", kVret },
    { "vRet:SiteID", kVret },
    { "vRet:TRManualRef", kVret },
    { "vRet:TRManualRef2", kVret },
    { "vRet:TaxCalc", kVret },
    { "vRet:EntityID", kVret },
    { "vRet:LineNo", kVret },
    { "vRet:TransCode", kVret },
    { "vRet:ItemID", kVret },
    { "vRet:Description", kVret },
    { "vRet:Remarks", kVret },
    { "vRet:ProjectID", kVret },
    { "vRet:CurrencyID", kVret },
    { "vRet:SuppID", kVret },
    { "vRet:TOP_ID", kVret },
    { "vRet:UnitID", kVret },
    { "vRet:QTShipped", kVret },
    { "vRet:QtyShipped", kVret },
} };

// Numbers 1 to 11 are shown and the eight zeros are hidden. TRDate is shown and bound as well, so
// kNoBound has nine names against eight hidden columns.
constexpr std::array<PickerColumn, 19> kNoColumns { {
    { 1, "vRet:TRManualRef" },
    { 2, "vRet:TRManualRef2" },
    { 3, "vRet:TRDate" },
    { 4, "vRet:TRNo" },
    { 5, "vRet:LineNo" },
    { 6, "vRet:ItemID" },
    { 7, "vRet:Description" },
    { 8, "vRet:QTShipped" },
    { 9, "vRet:UnitID" },
    { 10, "vRet:QtyShipped" },
    { 11, "vRet:Remarks" },
    { 0, "vRet:TransCode" },
    { 0, "vRet:ProjectID" },
    { 0, "vRet:CurrencyID" },
    { 0, "vRet:SuppID" },
    { 0, "vRet:TOP_ID" },
    { 0, "vRet:TaxCalc" },
    { 0, "vRet:EntityID" },
    { 0, "vRet:SiteID" },
} };

// The Project members select the line's project as well, between its remarks and its unit.
constexpr std::array<PickerField, 8> kLineLeadingFields { {
    { "vRet:TRNo", kVret, "vRet:KEY1" },
    { "vRet:TRManualRef", kVret },
    { "vRet:TRManualRef2", kVret },
    { "vRet:LineNo", kVret },
    { "vRet:TransCode", kVret },
    { "vRet:ItemID", kVret },
    { "vRet:Description", kVret },
    { "vRet:Remarks", kVret },
} };
constexpr std::array<PickerField, 3> kLineQuantityFields { {
    { "vRet:UnitID", kVret },
    { "vRet:QTShipped", kVret },
    { "vRet:QtyShipped", kVret },
} };

constexpr auto kLineNoProjectFields = Concat(kLineLeadingFields, kLineQuantityFields);
constexpr auto kLineProjectFields
    = Concat(kLineLeadingFields, std::array<PickerField, 1> { { { "vRet:ProjectID", kVret } } }, kLineQuantityFields);

constexpr std::array<PickerColumn, 9> kLineShown { {
    { 1, "vRet:TRManualRef" },
    { 2, "vRet:TRManualRef2" },
    { 3, "vRet:LineNo" },
    { 4, "vRet:ItemID" },
    { 5, "vRet:Description" },
    { 6, "vRet:QTShipped" },
    { 7, "vRet:UnitID" },
    { 8, "vRet:QtyShipped" },
    { 9, "vRet:Remarks" },
} };
// OfHeaderOrder makes the order number the same in every row, so it is not shown. It remains a
// column because the bound names of both SelectLine members include it.
constexpr std::array<PickerColumn, 1> kLineKeptOrder { { { 0, "vRet:TRNo" } } };

constexpr auto kLineNoProjectColumns = Concat(kLineShown, kLineKeptOrder);
constexpr auto kLineProjectColumns
    = Concat(kLineShown, std::array<PickerColumn, 1> { { { 0, "vRet:ProjectID" } } }, kLineKeptOrder);

constexpr std::array<std::string_view, 9> kNoBound { "vRet:TransCode", "vRet:ProjectID", "vRet:CurrencyID",
    "vRet:SuppID", "vRet:TOP_ID", "vRet:TaxCalc", "vRet:TRDate", "vRet:EntityID", "vRet:SiteID" };
constexpr std::array<std::string_view, 1> kLineNoProjectBound { "vRet:TRNo" };
constexpr std::array<std::string_view, 2> kLineProjectBound { "vRet:TRNo", "vRet:ProjectID" };

// The SelectNo members sort by the order's date and number too, after the manual references.
constexpr std::array<PickerSort, 2> kManualRefSorts { {
    { "Manual Ref", "vRet:TRManualRef" },
    { "Manual Ref 2", "vRet:TRManualRef2" },
} };
// Shared by both kinds of member: 2 + 2 + 7 gives eleven sorts for SelectNo, 2 + 7 gives nine for
// SelectLine. A change here reaches all four members.
constexpr std::array<PickerSort, 7> kLineDetailSorts { {
    { "Line No", "vRet:LineNo" },
    { "Item ID", "vRet:ItemID" },
    { "Description", "vRet:Description" },
    { "Received QT", "vRet:QTShipped" },
    { "Unit", "vRet:UnitID" },
    { "Received Qty", "vRet:QtyShipped" },
    { "Remarks", "vRet:Remarks" },
} };

constexpr auto kNoSorts = Concat(kManualRefSorts,
    std::array<PickerSort, 2> { { { "Date", "vRet:TRDate" }, { "Order No", "vRet:TRNo" } } }, kLineDetailSorts);
constexpr auto kLineSorts = Concat(kManualRefSorts, kLineDetailSorts);

// The column numbers of QTShipped and QtyShipped. The SelectNo columns show the date and order
// number ahead of them, which puts them two places further than in kLineShown: 8 and 10 against 6
// and 8.
constexpr std::array<int, 2> kNoQuantityColumns { 8, 10 };
constexpr std::array<int, 2> kLineQuantityColumns { 6, 8 };

constexpr std::array<RelationOf, 3> kRelations { TV_PICKER_RELATION(INTRANSDTL), TV_PICKER_RELATION(INTRANSHDR),
    TV_PICKER_RELATION(VRETURN_PS) };

// Null is not equal to '', so both are asked for, and the brackets keep both under the TransCode
// test. No question mark appears in the text, so the value list is empty.
std::optional<Condition> WithoutProject()
{
    return Condition { "vRet.\"TransCode\" = 51 and (vRet.\"ProjectID\" = '' or vRet.\"ProjectID\" is null)", {} };
}

// The project is taken from INT4 at the moment of the call, so a project changed in the header is
// followed from the next call on.
std::optional<Condition> OfHeaderProject()
{
    return Condition { "vRet.\"TransCode\" = 51 and vRet.\"ProjectID\" = ?", { TextValue(INT4.ProjectID) } };
}

// Orders dated before the return's date only: one dated on that day is not offered.
std::optional<Condition> MatchingHeader()
{
    // The marks are filled from left to right: currency, supplier, TOP_ID, TaxCalc, date, entity.
    // Two text values in swapped places would still compile but would be compared with the wrong
    // columns.
    return Condition {
        "vRet.\"CurrencyID\" = ? and vRet.\"SuppID\" = ? and vRet.\"TOP_ID\" = ? and vRet.\"TaxCalc\" = ?"
        " and vRet.\"TRDate\" < ? and vRet.\"EntityID\" = ?",
        { TextValue(INT4.CurrencyID), TextValue(INT4.SuppID), TextValue(INT4.TOP_ID), TextValue(INT4.TaxCalc),
            Value(INT4.TrDate), TextValue(INT4.EntityID) }
    };
}

// The number alone ties a line to the order; the header's currency, supplier and date are not
// compared here.
std::optional<Condition> OfHeaderOrder()
{
    return Condition { "vRet.\"TRNo\" = ?", { TextValue(INT4.OrderNo) } };
}

std::optional<Condition> SiteOfUser()
{
    return SiteLimited(kAlias);
}

std::optional<Condition> ItemOfReturnLine()
{
    return LineItemOnly(kAlias, kTransCodePurchaseReturn, GLO.ReturnToSuppBC.Get());
}

// The site test is for the SelectNo members, which look across orders; the item test applies to
// both kinds.
constexpr std::array<ConditionBuilder, 2> kNoAppended { SiteOfUser, ItemOfReturnLine };
constexpr std::array<ConditionBuilder, 1> kLineAppended { ItemOfReturnLine };

// select_no is looked at first, so for a SelectNo member project changes nothing but the fixed
// condition. With select_no false and project true, the result has kLineProjectFields,
// kLineProjectColumns and kLineProjectBound, with OfHeaderProject and OfHeaderOrder as its
// conditions.
constexpr PickerMember ReceivedMember(
    std::string_view procedure, std::string_view export_name, std::string_view resource, bool select_no, bool project)
{
    // The tables to choose from differ in length, for instance 19, 12 and 11 fields, and so in
    // type. The conditional operator finds no common type for such arrays, which is why they are
    // turned into spans first.
    return PickerMember { .procedure = procedure,
        .export_name = export_name,
        .title = "Select Purchase Order",
        .resource = resource,
        .view = TV_PICKER_FILE(VRETURN_PS),
        .alias = kAlias,
        .fields = select_no ? std::span<const PickerField>(kNoFields)
            : project       ? std::span<const PickerField>(kLineProjectFields)
                            : std::span<const PickerField>(kLineNoProjectFields),
        .columns = select_no ? std::span<const PickerColumn>(kNoColumns)
            : project        ? std::span<const PickerColumn>(kLineProjectColumns)
                             : std::span<const PickerColumn>(kLineNoProjectColumns),
        .joins = {},
        .relations = kRelations,
        .joined_relations = {},
        .bound_names = select_no ? std::span<const std::string_view>(kNoBound)
            : project            ? std::span<const std::string_view>(kLineProjectBound)
                                 : std::span<const std::string_view>(kLineNoProjectBound),
        .fixed_condition = project ? OfHeaderProject : WithoutProject,
        .where_clause = select_no ? MatchingHeader : OfHeaderOrder,
        .appended
        = select_no ? std::span<const ConditionBuilder>(kNoAppended) : std::span<const ConditionBuilder>(kLineAppended),
        .sorts = select_no ? std::span<const PickerSort>(kNoSorts) : std::span<const PickerSort>(kLineSorts),
        .quantity_setting = "IN_QtyFormat2",
        .quantity_columns
        = select_no ? std::span<const int>(kNoQuantityColumns) : std::span<const int>(kLineQuantityColumns),
        .controls = kCommonControls,
        .keep_position = true };
}

} // namespace

// The last two arguments are select_no and project, in that order. Both are bool, so swapping them
// compiles and gives another member's tables and conditions.
constexpr PickerMember kSelectNoPOReceivedNoProject
    = ReceivedMember("SelectNo_POReceived_NoProject", "SELECTNO_PORECEIVED_NOPROJECT@F", "talvo016", true, false);
constexpr PickerMember kSelectNoPOReceivedProject
    = ReceivedMember("SelectNo_POReceived_Project", "SELECTNO_PORECEIVED_PROJECT@F", "talvo030", true, true);
constexpr PickerMember kSelectLinePOReceivedNoProject
    = ReceivedMember("SelectLine_POReceived_NoProject", "SELECTLINE_PORECEIVED_NOPROJECT@F", "talvo017", false, false);
constexpr PickerMember kSelectLinePOReceivedProject
    = ReceivedMember("SelectLine_POReceived_Project", "SELECTLINE_PORECEIVED_PROJECT@F", "talvo029", false, true);

} // namespace tv::pickers
