// The location pickers of the line forms: the locations of the line's site and the header's entity that the
// login may work in, some with the line item's stock figures per location.
#include "module/frame/settings.h"
#include "module/pickers/picker_conditions.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/picker_refs.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/ini.h"
#include "platform/runtime/text.h"
#include "platform/volre/globals.h"
#include "platform/volre/volre_functions.h"

#include <array>

namespace tv::pickers {

namespace {

// One constant per record buffer, so that the field and join tables below name the same buffer for
// the same alias.
constexpr RecordOf kInl = TV_PICKER_RECORD(INL);
constexpr RecordOf kInw = TV_PICKER_RECORD(INW);
constexpr RecordOf kIni27 = TV_PICKER_RECORD(INI27);
constexpr RecordOf kVst = TV_PICKER_RECORD(VST);
constexpr RecordOf kVsoa = TV_PICKER_RECORD(VSOA);
constexpr RecordOf kVpo = TV_PICKER_RECORD(VPO);
constexpr RecordOf kVin = TV_PICKER_RECORD(VIN);

// The part both item-balance pickers share: the location, its warehouse and the item's balance
// row. A field added here reaches both of them.
constexpr std::array<PickerField, 8> kItemBalLeadingFields { {
    { "INL:LocationID", kInl, "INL:KEY1" },
    { "INL:Description", kInl },
    { "INL:LocationType", kInl },
    { "INL:Blocked", kInl },
    { "INW:ID", kInw, "INW:KEY1" },
    { "INW:SiteID", kInw, "INW:ZVSITE_" },
    { "INI27:ItemID", kIni27, "INI27:KEY1" },
    { "INI27:PeriodID", kIni27 },
} };

// Adds the figures of the three stock views, vST, vSOA and vPO, which the variant without them
// replaces by the single vIN:EndQty.
constexpr auto kItemBalFields = Concat(kItemBalLeadingFields,
    std::array<PickerField, 9> { {
        { "vST:PeriodID", kVst, "vST:Key1" },
        { "vST:ItemID", kVst },
        { "vST:LocationID", kVst },
        { "vST:NetStock", kVst },
        { "vSOA:QtyOnHand", kVsoa },
        { "vSOA:QtyInOrder", kVsoa },
        { "vSOA:QtyAvailable", kVsoa },
        { "vSOA:QtyUnit", kVsoa },
        { "vPO:QtyInOrder", kVpo },
    } });

constexpr auto kItemBalNcFields
    = Concat(kItemBalLeadingFields, std::array<PickerField, 1> { { { "vIN:EndQty", kVin } } });

// Shared by the pickers that start from the location alone, with or without stock figures.
constexpr std::array<PickerField, 5> kLocationFields { {
    { "INL:LocationID", kInl, "INL:KEY1" },
    { "INL:WarehouseID", kInl, "INL:FK_INLOCATION_REF_INWAREHOUSE" },
    { "INL:Description", kInl },
    { "INL:LocationType", kInl },
    { "INL:Blocked", kInl },
} };
constexpr std::array<PickerField, 1> kWarehouseField { { { "INW:ID", kInw, "INW:KEY1" } } };

constexpr auto kPlainFields = Concat(kLocationFields, kWarehouseField);

constexpr auto kRecFields = Concat(kLocationFields,
    std::array<PickerField, 6> { {
        { "vSOA:QtyOnHand", kVsoa },
        { "vSOA:QtyInOrder", kVsoa },
        { "vSOA:QtyAvailable", kVsoa },
        { "vSOA:QtyUnit", kVsoa },
        { "vPO:QtyInOrder", kVpo },
        { "vST:NetStock", kVst },
    } },
    kWarehouseField);

// The order matters: the three stock views are linked through the period and item of INI27, so
// INI27 has to be joined before them. Restricting INI27 to the line's item and period, as
// BalanceOfLineItem does, thereby restricts the stock figures too.
constexpr std::array<PickerJoin, 5> kItemBalJoins { {
    { "INW", "INW:KEY1", kInw, "INL:WarehouseID" },
    { "INI27", "INI27:FK_INITEMBALANCE_REF_INLOCATION", kIni27, "INL:LocationID" },
    { "vST", "vST:Key1", kVst, "INI27:PeriodID,INI27:ItemID,INL:LocationID" },
    { "vSOA", "vSOA:KEY1", kVsoa, "INI27:PeriodID,INI27:ItemID,INL:LocationID" },
    { "vPO", "vPO:KEY1", kVpo, "INI27:PeriodID,INI27:ItemID,INL:LocationID" },
} };

// The links of vIN run item, location, period, while the views above use period, item, location;
// keep the two orders apart when copying a join.
constexpr std::array<PickerJoin, 3> kItemBalNcJoins { {
    { "INW", "INW:KEY1", kInw, "INL:WarehouseID" },
    { "INI27", "INI27:FK_INITEMBALANCE_REF_INLOCATION", kIni27, "INL:LocationID" },
    { "vIN", "vIN:PK", kVin, "INI27:ItemID,INL:LocationID,INI27:PeriodID" },
} };

// Here the stock views are linked by location alone, without item or period. StockOfLineItem has
// to supply both; without it a location would be matched with the stock rows of other items and
// periods as well.
constexpr std::array<PickerJoin, 4> kRecJoins { {
    { "vSOA", "vSOA:FK_LOC", kVsoa, "INL:LocationID" },
    { "vPO", "vPO:FK_LOC", kVpo, "INL:LocationID" },
    { "vST", "vST:FK_LOC", kVst, "INL:LocationID" },
    { "INW", "INW:KEY1", kInw, "INL:WarehouseID" },
} };

constexpr std::array<PickerJoin, 1> kPlainJoins { { { "INW", "INW:KEY1", kInw, "INL:WarehouseID" } } };

// The number is the column's place in the list. Columns numbered 0 are carried along without a
// place of their own, which is why the shown and the kept ones are listed apart.
constexpr std::array<PickerColumn, 2> kItemBalShown { { { 1, "INL:LocationID" }, { 2, "INL:Description" } } };
constexpr std::array<PickerColumn, 5> kItemBalKept { {
    { 0, "INW:SiteID" },
    { 0, "INL:Blocked" },
    { 0, "INL:LocationType" },
    { 0, "INI27:ItemID" },
    { 0, "INI27:PeriodID" },
} };

// The figures take places 3 to 7 and the unit place 8. kItemBalQuantities repeats those places, so
// moving a column here means changing the numbers there.
constexpr auto kItemBalColumns = Concat(kItemBalShown,
    std::array<PickerColumn, 6> { {
        { 3, "vSOA:QtyOnHand" },
        { 4, "vSOA:QtyInOrder" },
        { 5, "vSOA:QtyAvailable" },
        { 6, "vPO:QtyInOrder" },
        { 7, "vST:NetStock" },
        { 8, "vSOA:QtyUnit" },
    } },
    kItemBalKept);

// With a single figure at place 3, kItemBalNcQuantities holds just that number.
constexpr auto kItemBalNcColumns
    = Concat(kItemBalShown, std::array<PickerColumn, 1> { { { 3, "vIN:EndQty" } } }, kItemBalKept);

constexpr std::array<PickerColumn, 3> kLocationShown { {
    { 1, "INL:LocationID" },
    { 2, "INL:WarehouseID" },
    { 3, "INL:Description" },
} };
constexpr std::array<PickerColumn, 2> kLocationKept { { { 0, "INL:Blocked" }, { 0, "INL:LocationType" } } };
constexpr std::array<PickerColumn, 1> kWarehouseKept { { { 0, "INW:ID" } } };

// The two plain lists show the same three columns and differ only in the warehouse ID, which is
// kept for the list that is limited to a warehouse range.
constexpr auto kServicesColumns = Concat(kLocationShown, kLocationKept);
constexpr auto kRecNcColumns = Concat(kLocationShown, kLocationKept, kWarehouseKept);
// Three location columns lead here instead of two, so each figure sits one place further on than
// in the item-balance list: on-hand stock is column 4 rather than 3.
constexpr auto kRecColumns = Concat(kLocationShown,
    std::array<PickerColumn, 6> { {
        { 4, "vSOA:QtyOnHand" },
        { 5, "vSOA:QtyInOrder" },
        { 6, "vSOA:QtyAvailable" },
        { 7, "vPO:QtyInOrder" },
        { 8, "vST:NetStock" },
        { 9, "vSOA:QtyUnit" },
    } },
    kLocationKept, kWarehouseKept);

// The same names, in the same order, as the columns in kItemBalKept.
constexpr std::array<std::string_view, 5> kItemBalBound { "INW:SiteID", "INL:Blocked", "INL:LocationType",
    "INI27:ItemID", "INI27:PeriodID" };
constexpr std::array<std::string_view, 4> kServicesBound { "INL:Blocked", "INL:LocationType", "INT2:PeriodID",
    "INT2:ItemID" };
// Covers the period and item of each stock view, which StockOfLineItem compares with those of the
// line, and INW:ID, which WarehouseRange tests.
constexpr std::array<std::string_view, 11> kRecBound { "INL:Blocked", "INL:LocationType", "vST:PeriodID", "vST:ItemID",
    "vPO:PeriodID", "vPO:ItemID", "vSOA:PeriodID", "vSOA:ItemID", "INT2:PeriodID", "INT2:ItemID", "INW:ID" };
constexpr std::array<std::string_view, 3> kRecNcBound { "INL:Blocked", "INL:LocationType", "INW:ID" };

// The stock figures sort alike wherever they are shown.
constexpr std::array<PickerSort, 6> kStockSorts { {
    { "Qty On Hand", "vSOA:QtyOnHand" },
    { "Qty In SO", "vSOA:QtyInOrder" },
    { "Qty Available", "vSOA:QtyAvailable" },
    { "Qty In PO", "vPO:QtyInOrder" },
    { "Net Stock", "vST:NetStock" },
    { "Unit", "vSOA:QtyUnit" },
} };

constexpr std::array<PickerSort, 2> kItemBalLeadingSorts { {
    { "LocationID", "INL:LocationID" },
    { "Description", "INL:Description" },
} };

// The captions and fields of the stock sorts are shared with kRecSorts, so a change in kStockSorts
// shows in both pickers.
constexpr auto kItemBalSorts = Concat(kItemBalLeadingSorts, kStockSorts);
// The caption "Qty On Hand" is the same as in the full picker, but it sorts by vIN:EndQty, since
// vSOA is not joined here.
constexpr auto kItemBalNcSorts
    = Concat(kItemBalLeadingSorts, std::array<PickerSort, 1> { { { "Qty On Hand", "vIN:EndQty" } } });

constexpr std::array<PickerSort, 3> kServicesSorts { {
    { "Location ID", "INL:LocationID" },
    { "Warehouse ID", "INL:WarehouseID" },
    { "Description", "INL:Description" },
} };

// Sorts by the same fields as kServicesSorts under different captions, so the two lists cannot
// simply be merged.
constexpr std::array<PickerSort, 3> kRecNcSorts { {
    { "ID", "INL:LocationID" },
    { "Warehouse", "INL:WarehouseID" },
    { "Description", "INL:Description" },
} };

constexpr auto kRecSorts = Concat(kRecNcSorts, kStockSorts);

// Places of the quantity columns in the matching column table. The unit, place 8 in the
// item-balance list and 9 in kRecColumns, is left out because it is not a number.
constexpr std::array<int, 5> kItemBalQuantities { 3, 4, 5, 6, 7 };
constexpr std::array<int, 1> kItemBalNcQuantities { 3 };
constexpr std::array<int, 5> kRecQuantities { 4, 5, 6, 7, 8 };

// The relations common to all five location pickers; LocationMember sets them.
constexpr std::array<RelationOf, 2> kRelations { TV_PICKER_RELATION(INLOCATION), TV_PICKER_RELATION(INTRANSDTL) };
// Listed in the order of the picker's joins, as are the three tables that follow. A join added
// above needs its relation added here.
constexpr std::array<RelationOf, 5> kItemBalJoined { TV_PICKER_RELATION(INWAREHOUSE), TV_PICKER_RELATION(INITEMBALANCE),
    TV_PICKER_RELATION(VSTOCKNET), TV_PICKER_RELATION(VSO_AVAILABLE), TV_PICKER_RELATION(VPO_AVAILABLE) };
constexpr std::array<RelationOf, 3> kItemBalNcJoined { TV_PICKER_RELATION(INWAREHOUSE),
    TV_PICKER_RELATION(INITEMBALANCE), TV_PICKER_RELATION(VINITEMBALANCE) };
constexpr std::array<RelationOf, 4> kRecJoined { TV_PICKER_RELATION(VSO_AVAILABLE), TV_PICKER_RELATION(VPO_AVAILABLE),
    TV_PICKER_RELATION(VSTOCKNET), TV_PICKER_RELATION(INWAREHOUSE) };
constexpr std::array<RelationOf, 1> kPlainJoined { TV_PICKER_RELATION(INWAREHOUSE) };

// Used by the two item-balance pickers in place of kCommonControls. Designated initializers have
// to follow the declaration order of PickerControls, so new entries cannot be put just anywhere.
constexpr PickerControls kItemBalControls { .locator = 3,
    .locator_clear = 2,
    .search_prompt = 1,
    .sort_list = 6,
    .sort_button = 4,
    .list = 7,
    .select = 8,
    .close = 9 };

// Leaves out blocked locations and those of type 2. The site comes from the line and the entity
// from the header, both read from the buffers when the condition is built, so the caller has to
// have filled INT2 and INT4 by then. The values stand in the order of the question marks.
Condition UsableLocationsOfLine()
{
    return Condition {
        "INW.\"SiteID\" = ? and INL.\"Blocked\" = 0 and INL.\"LocationType\" <> 2 and INW.\"EntityID\" = ?",
        { TextValue(INT2.SiteID), TextValue(INT4.EntityID) }
    };
}

// The login takes part as the user context holds it, trailing blanks included.
Condition LoginMayWorkThere()
{
    return Condition { "DBA.IN_CheckSiteEntity(INW.\"SiteID\", INW.\"EntityID\", ?) = 1",
        { Value(GLO.CurrentLogin.Get().str()) } };
}

// Reads one bound of the warehouse range. When the setting under kUserLimitedKey is 1, the bound
// is the one preserved for the current login; with another value, or text that is not a number, it
// comes from the ini file. The fallback is handed to either read, and blanks around the result are
// cut so that they do not enter the comparison.
std::string RangeBound(std::string_view key, std::string_view fallback)
{
    const auto limited = Decimal::Parse(TrimRight(GetConfig(kUserLimitedKey, Value(0))));
    const CString<50> bound = limited && *limited == Decimal(1)
        ? GETPRESERVED("IN", GLO.CurrentLogin.Get().str(), key, Value(fallback), kPreservedSection)
        : ReadIni(kPreservedSection, key, fallback, kLocationRangePreserved.ini_file);
    return bound.Trimmed();
}

// The user's warehouses: the IDs from the lower to the upper preserved bound, both included.
Condition WarehouseRange()
{
    // The bounds are compared as text, not as numbers: with "W1" and "W2" as bounds, "W10" lies
    // inside the range. If the two bounds are in reverse order, no warehouse matches.
    return Condition { "INW.\"ID\" >= ? and INW.\"ID\" <= ?",
        { Value(RangeBound("IN:RangeLoc1", "0")), Value(RangeBound("IN:RangeLoc2", "zzzz")) } };
}

// Wraps the condition in the optional type the member table takes; it always holds a condition.
std::optional<Condition> LocationsOfLine()
{
    return UsableLocationsOfLine();
}

// The same locations narrowed to the user's warehouses, for the two Rec pickers.
std::optional<Condition> LocationsOfLineInRange()
{
    return And(UsableLocationsOfLine(), WarehouseRange());
}

// Tests only the balance row, since the item-balance joins carry its item and period on to the
// stock views. The login check is added here because this clause replaces the one LocationMember
// sets.
std::optional<Condition> BalanceOfLineItem()
{
    return And(Condition { "INI27.\"ItemID\" = ? and INI27.\"PeriodID\" = ?",
                   { TextValue(INT2.ItemID), Value(INT2.PeriodID) } },
        LoginMayWorkThere());
}

// The pair of period and item is given three times, once per view, in the order of the question
// marks. A location without a row for the item in one of the views drops out, because a comparison
// with null is not true in SQL.
std::optional<Condition> StockOfLineItem()
{
    const Value item = TextValue(INT2.ItemID);
    const Value period = Value(INT2.PeriodID);
    return And(
        Condition { "vSOA.\"PeriodID\" = ? and vSOA.\"ItemID\" = ? and vPO.\"PeriodID\" = ? and vPO.\"ItemID\" = ?"
                    " and vST.\"PeriodID\" = ? and vST.\"ItemID\" = ?",
            { period, item, period, item, period, item } },
        LoginMayWorkThere());
}

// For pickers that show no stock: no item is tested, only the right of the login to the site and
// entity.
std::optional<Condition> OnlyLoginMayWorkThere()
{
    return LoginMayWorkThere();
}

// The common start of every member here. The empty tables are for the callers to fill. The
// conditions are stored as functions rather than results, so they read the buffers and the login
// when they are called, although the member itself is a compile-time constant. The spans do not
// own their arrays, which therefore have to be constants that outlive the member.
constexpr PickerMember LocationMember(
    std::string_view procedure, std::string_view export_name, std::string_view title, std::string_view resource)
{
    return PickerMember { .procedure = procedure,
        .export_name = export_name,
        .title = title,
        .resource = resource,
        .view = TV_PICKER_FILE(INLOCATION),
        .alias = "INL",
        .fields = {},
        .columns = {},
        .joins = {},
        .relations = kRelations,
        .joined_relations = {},
        .bound_names = {},
        .fixed_condition = LocationsOfLine,
        .where_clause = OnlyLoginMayWorkThere,
        .appended = {},
        .sorts = {},
        .quantity_setting = {},
        .quantity_columns = {},
        .controls = kCommonControls };
}

// The item-balance members: the line item's balance per location, with the stock figures `fields` name.
constexpr PickerMember ItemBalMember(std::string_view procedure, std::string_view export_name,
    std::string_view resource, std::span<const PickerField> fields, std::span<const PickerColumn> columns,
    std::span<const PickerJoin> joins, std::span<const RelationOf> joined, std::span<const PickerSort> sorts,
    std::span<const int> quantities)
{
    PickerMember member = LocationMember(procedure, export_name, "Select LocationID", resource);
    member.fields = fields;
    member.columns = columns;
    member.joins = joins;
    member.joined_relations = joined;
    member.bound_names = kItemBalBound;
    // Replaces the plain login check; the fixed condition stays LocationsOfLine, so no warehouse
    // range applies to these pickers.
    member.where_clause = BalanceOfLineItem;
    member.sorts = sorts;
    member.quantity_setting = "IN_QtyFormat2";
    member.quantity_columns = quantities;
    member.controls = kItemBalControls;
    member.keep_position = true;
    return member;
}

// A window the operator may resize and reach from the toolbar.
constexpr PickerMember Resizable(PickerMember member)
{
    // Works on its own copy, so the result has to be taken from the return value.
    member.resizer = true;
    member.toolbar_target = true;
    return member;
}

// The members without stock figures: the locations and their warehouse, in a layout the operator may save.
constexpr PickerMember PlainLocationMember(std::string_view procedure, std::string_view export_name,
    std::string_view resource, std::span<const PickerColumn> columns, std::span<const std::string_view> bound,
    std::span<const PickerSort> sorts)
{
    // The fixed condition and the login check stay as LocationMember set them; RecNC then changes
    // the first of these.
    PickerMember member = Resizable(LocationMember(procedure, export_name, "Location", resource));
    member.fields = kPlainFields;
    member.columns = columns;
    member.joins = kPlainJoins;
    member.joined_relations = kPlainJoined;
    member.bound_names = bound;
    member.sorts = sorts;
    member.save_format = true;
    return member;
}

// Opened by IN_CHOOSE_LOCATIONPRET when the line's item has type 3, an item without stock, hence
// no figures and no test on the item.
constexpr PickerMember ServicesPRet()
{
    PickerMember member = PlainLocationMember("SelectLocation_ServicesPRet", "SELECTLOCATION_SERVICESPRET@F",
        "talvo033", kServicesColumns, kServicesBound, kServicesSorts);
    member.keep_position = true;
    return member;
}

// Combines the resizable window with stock figures. Unlike PlainLocationMember it does not set
// save_format.
constexpr PickerMember Rec()
{
    PickerMember member
        = Resizable(LocationMember("SelectLocation_Rec", "SELECTLOCATION_REC@F", "Location", "talvo034"));
    member.fields = kRecFields;
    member.columns = kRecColumns;
    member.joins = kRecJoins;
    member.joined_relations = kRecJoined;
    member.bound_names = kRecBound;
    // The fixed condition limits the warehouses and the clause below limits the stock rows.
    // Because the joins go by location only, the second cannot be dropped without mixing in other
    // items.
    member.fixed_condition = LocationsOfLineInRange;
    member.where_clause = StockOfLineItem;
    member.sorts = kRecSorts;
    member.quantity_setting = "IN_QtyFormat1";
    member.quantity_columns = kRecQuantities;
    return member;
}

constexpr PickerMember RecNC()
{
    PickerMember member = PlainLocationMember(
        "SelectLocation_Rec_NC", "SELECTLOCATION_REC_NC@F", "talvo039", kRecNcColumns, kRecNcBound, kRecNcSorts);
    // Only the range is added; the where clause remains the login check, as no stock view is
    // joined that would need the item.
    member.fixed_condition = LocationsOfLineInRange;
    return member;
}

} // namespace

// IN_CHOOSE_LOCATIONPRET passes this procedure name to OpenPicker when net stock is calculated,
// and the _NC name below when it is not. The names are matched as plain text, so a change here has
// to be made in the dispatcher too.
constexpr PickerMember kSelectLocationItemBalPRet
    = ItemBalMember("SelectLocation_ItemBalPRet", "SELECTLOCATION_ITEMBALPRET@F", "talvo031", kItemBalFields,
        kItemBalColumns, kItemBalJoins, kItemBalJoined, kItemBalSorts, kItemBalQuantities);
constexpr PickerMember kSelectLocationItemBalPRetNC
    = ItemBalMember("SelectLocation_ItemBalPRet_NC", "SELECTLOCATION_ITEMBALPRET_NC@F", "talvo041", kItemBalNcFields,
        kItemBalNcColumns, kItemBalNcJoins, kItemBalNcJoined, kItemBalNcSorts, kItemBalNcQuantities);
constexpr PickerMember kSelectLocationServicesPRet = ServicesPRet();
// SELECTLOCATIONWITHCALCULATE chooses between these two by the same net stock switch, without
// looking at the item type.
constexpr PickerMember kSelectLocationRec = Rec();
constexpr PickerMember kSelectLocationRecNC = RecNC();

} // namespace tv::pickers
