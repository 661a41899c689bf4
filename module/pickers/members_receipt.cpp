// The receipt-line picker of the return-to-receipt link: receipt lines of the return's supplier and the return
// line's item, within the user's site and entity ranges, up to the current period.
#include "module/pickers/picker_conditions.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/picker_refs.h"
#include "platform/volre/globals.h"

#include <array>

namespace tv::pickers {

namespace {

// Describes one picker over the VRECEIPT view, with no joins and no hidden columns.
// UsersReceiptLines supplies the whole selection when it is called, taking the ranges and the
// period from GLO, the supplier from INT4 and the item from INT2, which must be filled by then.
constexpr RecordOf kVre = TV_PICKER_RECORD(VRE);

constexpr std::array<PickerField, 10> kFields { {
    { "vRe:TRNo", kVre, "vRe:KEY1" },
    { "vRe:TrDate", kVre },
    { "vRe:LineNo", kVre },
    { "vRe:ItemID", kVre },
    { "vRe:QT", kVre },
    { "vRe:UnitID", kVre },
    { "vRe:Qty", kVre },
    { "vRe:COGSUnit", kVre },
    { "vRe:COGSunit2", kVre },
    { "vRe:LocationID", kVre },
} };

constexpr std::array<PickerColumn, 10> kColumns { {
    { 1, "vRe:TRNo" },
    { 2, "vRe:TrDate" },
    { 3, "vRe:LineNo" },
    { 4, "vRe:ItemID" },
    { 5, "vRe:LocationID" },
    { 6, "vRe:QT" },
    { 7, "vRe:UnitID" },
    { 8, "vRe:Qty" },
    { 9, "vRe:COGSUnit" },
    { 10, "vRe:COGSunit2" },
} };

constexpr std::array<PickerSort, 7> kSorts { {
    { "Receipt No", "vRe:TRNo" },
    { "Date", "vRe:TrDate" },
    { "Line No", "vRe:LineNo" },
    { "Item ID", "vRe:ItemID" },
    { "Qty", "vRe:Qty" },
    { "Unit", "vRe:UnitID" },
    { "QT", "vRe:QT" },
} };

// Columns 6 and 8 are QT and Qty, with the unit between them at 7. The two COGS columns are not in
// this list.
constexpr std::array<int, 2> kQuantityColumns { 6, 8 };

constexpr std::array<RelationOf, 3> kRelations { TV_PICKER_RELATION(INTRANSDTL), TV_PICKER_RELATION(INTRANSHDR),
    TV_PICKER_RELATION(VRECEIPT) };

std::optional<Condition> UsersReceiptLines()
{
    // Both ranges include their ends, so equal ends select one value and a start above its end
    // selects nothing. The ends are passed as text, and in text order a range from S1 to S2 also
    // takes in S10. PeriodID has just an upper limit: with a current period of 5, a line of 5
    // passes and one of 6 does not.
    return Condition { "vRe.\"SiteID\" >= ? and vRe.\"SiteID\" <= ? and vRe.\"EntityID\" >= ? and vRe.\"EntityID\" <= ?"
                       " and vRe.\"PeriodID\" <= ? and vRe.\"SuppID\" = ? and vRe.\"ItemID\" = ?",
        { TextValue(GLO.SiteID1.Get()), TextValue(GLO.SiteID2.Get()), TextValue(GLO.Entity1.Get()),
            TextValue(GLO.Entity2.Get()), Value(GLO.CurrentPeriod.Get()), TextValue(INT4.SuppID),
            TextValue(INT2.ItemID) } };
}

} // namespace

// The fixed condition does all the narrowing, so where_clause and appended stay empty. Site,
// entity, period and supplier are tested in the view without being selected.
constexpr PickerMember kSelectReceipt { .procedure = "Select_Receipt",
    .export_name = "SELECT_RECEIPT@F",
    .title = "Receipt",
    .resource = "talvo012",
    .view = TV_PICKER_FILE(VRECEIPT),
    .alias = "vRe",
    .fields = kFields,
    .columns = kColumns,
    .joins = {},
    .relations = kRelations,
    .joined_relations = {},
    .bound_names = {},
    .fixed_condition = UsersReceiptLines,
    .where_clause = nullptr,
    .appended = {},
    .sorts = kSorts,
    .quantity_setting = "IN_QtyFormat2",
    .quantity_columns = kQuantityColumns,
    .controls = { .locator = 6,
        .locator_clear = 5,
        .search_prompt = 4,
        .sort_list = 2,
        .sort_button = 3,
        .list = 7,
        .select = 11,
        .close = 12 } };

} // namespace tv::pickers
