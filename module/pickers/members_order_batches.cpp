// The order-batch pickers of the header forms: whole purchase orders with something outstanding (receipt
// header, governed by rights) or with received goods (return header, within a window of months).
#include "module/frame/access_rights.h"
#include "module/pickers/month_window.h"
#include "module/pickers/picker_conditions.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/picker_refs.h"
#include "platform/volre/globals.h"

#include <array>

namespace tv::pickers {

namespace {

// Builds four compile-time picker descriptions for whole purchase orders, two over
// VSO_BATCH_OUTSTANDING and two over VSO_BATCH_SHIPPED. BatchFamily gathers what the two members
// of a view have in common, and BatchMember copies it into a PickerMember together with the
// member's own condition, columns and sorts. OutstandingMember goes through BatchMember too and
// then adds the access rights. The condition functions are stored as pointers and read INT4 and
// GLO when they run, so the header's date and entity must be filled by then. Column numbers tie
// the tables together, since the rights name the amount column by its number.
constexpr RecordOf kVsob = TV_PICKER_RECORD(VSOB);
constexpr RecordOf kVsob2 = TV_PICKER_RECORD(VSOB2);
constexpr RecordOf kPst2 = TV_PICKER_RECORD(PST2);
constexpr RecordOf kZvt = TV_PICKER_RECORD(ZVT);
constexpr RecordOf kAps4 = TV_PICKER_RECORD(APS4);

// The order header's type and supplier are selected last only because the joins after it go through them.
constexpr std::array<PickerField, 17> kOutstandingFields { {
    { "vSOB:SiteID", kVsob, "vSOB:FK_PSTRANSHDR" },
    { "vSOB:TRNo", kVsob, "vSOB:KEY1" },
    { "vSOB:TransCode", kVsob },
    { "vSOB:TRDate", kVsob },
    { "vSOB:NetAmt", kVsob },
    { "vSOB:ProjectID", kVsob },
    { "vSOB:EntityID", kVsob },
    { "PST2:TrManualRef", kPst2 },
    { "PST2:TrManualRef2", kPst2 },
    { "PST2:TOP_ID", kPst2 },
    { "PST2:CurrencyID", kPst2 },
    { "PST2:SuppID", kPst2, "PST2:FK_POTRANSHDR_REF_APSUPPLIER" },
    { "ZVT:TrType", kZvt, "ZVT:KEY1" },
    { "ZVT:UseDropShipment", kZvt },
    { "APS4:SuppID", kAps4, "APS4:KEY1" },
    { "APS4:SuppName", kAps4 },
    { "PST2:TrType", kPst2 },
} };

// APS4:SuppID and PST2:SuppID are in no column; they are selected for the supplier join. The
// amount comes from PST2 here, whereas the outstanding fields take it from their view.
constexpr std::array<PickerField, 14> kReceivedFields { {
    { "vSOB2:SiteID", kVsob2, "vSOB2:FK_PSTransHdr" },
    { "vSOB2:TRNo", kVsob2, "vSOB2:KEY1" },
    { "vSOB2:TRDate", kVsob2 },
    { "vSOB2:TransCode", kVsob2 },
    { "vSOB2:ProjectID", kVsob2 },
    { "vSOB2:EntityID", kVsob2 },
    { "PST2:TrManualRef", kPst2 },
    { "PST2:TrManualRef2", kPst2 },
    { "PST2:TOP_ID", kPst2 },
    { "PST2:CurrencyID", kPst2 },
    { "PST2:NetAmt", kPst2 },
    { "APS4:SuppID", kAps4, "APS4:KEY1" },
    { "APS4:SuppName", kAps4 },
    { "PST2:SuppID", kPst2 },
} };

// PST2 has to come first, because the other two joins start from its fields: the view row leads to
// PST2, then PST2:TrType leads to ZVT and PST2:SuppID to APS4.
constexpr std::array<PickerJoin, 3> kOutstandingJoins { {
    { "PST2", "PST2:KEY1", kPst2, "vSOB:SiteID,vSOB:Sys" },
    { "ZVT", "ZVT:KEY1", kZvt, "PST2:TrType" },
    { "APS4", "APS4:KEY1", kAps4, "PST2:SuppID" },
} };

constexpr std::array<PickerJoin, 2> kReceivedJoins { {
    { "PST2", "PST2:KEY1", kPst2, "vSOB2:SiteID,vSOB2:Sys" },
    { "APS4", "APS4:KEY1", kAps4, "PST2:SuppID" },
} };

// The Project members show the project among the columns; the others keep it hidden.
constexpr std::array<PickerColumn, 6> kOutLeading { {
    { 1, "vSOB:TRNo" },
    { 2, "vSOB:TRDate" },
    { 3, "PST2:TrManualRef" },
    { 4, "PST2:TrManualRef2" },
    { 5, "APS4:SuppName" },
    { 6, "PST2:TOP_ID" },
} };
// Number 0 keeps a field with the row without showing it; the other numbers are display positions.
constexpr std::array<PickerColumn, 3> kOutKept { { { 0, "vSOB:TransCode" }, { 0, "vSOB:EntityID" },
    { 0, "vSOB:SiteID" } } };
// Separate from kOutKept so that the hidden project can stand between the two in the list without
// project, which gives the six hidden columns the order of kOutstandingBound.
constexpr std::array<PickerColumn, 2> kOutKeptLast { { { 0, "PST2:SuppID" }, { 0, "ZVT:UseDropShipment" } } };

// The amount lands on number 9, which kProjectNetAmount repeats. A column inserted before it means
// changing both.
constexpr auto kOutProjectColumns = Concat(kOutLeading,
    std::array<PickerColumn, 3> { { { 7, "vSOB:ProjectID" }, { 8, "PST2:CurrencyID" }, { 9, "vSOB:NetAmt" } } },
    kOutKept, kOutKeptLast);
// Without a visible project the currency moves up to 7 and the amount to 8, the number in
// kNoProjectNetAmount. The project stays as a hidden column, so both lists hold the same 14
// fields.
constexpr auto kOutNoProjectColumns
    = Concat(kOutLeading, std::array<PickerColumn, 2> { { { 7, "PST2:CurrencyID" }, { 8, "vSOB:NetAmt" } } }, kOutKept,
        std::array<PickerColumn, 1> { { { 0, "vSOB:ProjectID" } } }, kOutKeptLast);

constexpr std::array<PickerColumn, 5> kRecLeading { {
    { 1, "vSOB2:TRNo" },
    { 2, "vSOB2:TRDate" },
    { 3, "PST2:TrManualRef" },
    { 4, "PST2:TrManualRef2" },
    { 5, "APS4:SuppName" },
} };
constexpr std::array<PickerColumn, 3> kRecKept { { { 0, "vSOB2:TransCode" }, { 0, "vSOB2:EntityID" },
    { 0, "vSOB2:SiteID" } } };

// With the project hidden, TOP_ID, currency and amount take 6 to 8; in the list below the project
// is shown at 6 and pushes them to 7 to 9.
constexpr auto kRecNoProjectColumns = Concat(kRecLeading,
    std::array<PickerColumn, 3> { { { 6, "PST2:TOP_ID" }, { 7, "PST2:CurrencyID" }, { 8, "PST2:NetAmt" } } }, kRecKept,
    std::array<PickerColumn, 1> { { { 0, "vSOB2:ProjectID" } } });
constexpr auto kRecProjectColumns = Concat(kRecLeading,
    std::array<PickerColumn, 4> {
        { { 6, "vSOB2:ProjectID" }, { 7, "PST2:TOP_ID" }, { 8, "PST2:CurrencyID" }, { 9, "PST2:NetAmt" } } },
    kRecKept);

// Each name is also a column, shown or hidden, of both outstanding lists. The size is written out:
// a seventh name does not compile, but removing one without lowering the 6 leaves an empty name at
// the end.
constexpr std::array<std::string_view, 6> kOutstandingBound { "vSOB:TransCode", "vSOB:EntityID", "vSOB:SiteID",
    "vSOB:ProjectID", "PST2:SuppID", "ZVT:UseDropShipment" };
constexpr std::array<std::string_view, 4> kReceivedBound { "vSOB2:TransCode", "vSOB2:EntityID", "vSOB2:SiteID",
    "vSOB2:ProjectID" };

constexpr std::array<PickerSort, 7> kOutstandingSorts { {
    { "Order No", "vSOB:TRNo" },
    { "Date", "vSOB:TRDate" },
    { "Manual Ref", "PST2:TrManualRef" },
    { "Manual Ref 2", "PST2:TrManualRef2" },
    { "Supplier Name", "APS4:SuppName" },
    { "TOP ID", "PST2:TOP_ID" },
    { "Ccy", "PST2:CurrencyID" },
} };

// Split from the trailing sorts so that the project can go in at sixth place, as in the columns: 5
// + 1 + 3 gives nine choices with it, 5 + 3 gives eight without.
constexpr std::array<PickerSort, 5> kRecSortsLeading { {
    { "Order No", "vSOB2:TRNo" },
    { "Date", "vSOB2:TRDate" },
    { "Manual Ref", "PST2:TrManualRef" },
    { "Manual Ref 2", "PST2:TrManualRef2" },
    { "Supplier Name", "APS4:SuppName" },
} };
constexpr std::array<PickerSort, 3> kRecSortsTrailing { {
    { "TOP ID", "PST2:TOP_ID" },
    { "Ccy", "PST2:CurrencyID" },
    { "Net Amount", "PST2:NetAmt" },
} };

constexpr auto kRecNoProjectSorts = Concat(kRecSortsLeading, kRecSortsTrailing);
constexpr auto kRecProjectSorts = Concat(
    kRecSortsLeading, std::array<PickerSort, 1> { { { "Project ID", "vSOB2:ProjectID" } } }, kRecSortsTrailing);

constexpr std::array<RelationOf, 3> kOutstandingRelations { TV_PICKER_RELATION(INTRANSHDR),
    TV_PICKER_RELATION(ZVTRTYPE), TV_PICKER_RELATION(VSO_BATCH_OUTSTANDING) };
constexpr std::array<RelationOf, 3> kOutstandingJoined { TV_PICKER_RELATION(PSTRANSHDR), TV_PICKER_RELATION(ZVTRTYPE),
    TV_PICKER_RELATION(APSUPPLIER) };
// ZVTRTYPE is listed although the received members do not join it; BatchMember sets
// fetch_transaction_type for them as well.
constexpr std::array<RelationOf, 3> kReceivedRelations { TV_PICKER_RELATION(INTRANSHDR), TV_PICKER_RELATION(ZVTRTYPE),
    TV_PICKER_RELATION(VSO_BATCH_SHIPPED) };
constexpr std::array<RelationOf, 2> kReceivedJoined { TV_PICKER_RELATION(PSTRANSHDR), TV_PICKER_RELATION(APSUPPLIER) };

// "Access", "Price" and thirty areas without a name.
constexpr std::string_view kOrderAreaList = "Access|Price||||||||||||||||||||||||||||||";
static_assert(IsAccessAreaList(kOrderAreaList));
// The place of Price in kOrderAreaList counted from zero: Access is 0, Price is 1. Reordering the
// list means changing this number.
constexpr int kPriceBit = 1;

// The Net Amount column of each member; it is not given back until the window opens again.
constexpr std::array<AccessControl, 1> kProjectNetAmount {
    { { .control = "?LIST", .bit = kPriceBit, .action = AccessAction::ZeroColumn, .column = 9, .design_width = 0 } }
};
constexpr std::array<AccessControl, 1> kNoProjectNetAmount {
    { { .control = "?LIST", .bit = kPriceBit, .action = AccessAction::ZeroColumn, .column = 8, .design_width = 0 } }
};

constexpr AccessAreas kWithProjectAreas { "SelectPOWithP", kOrderAreaList, kProjectNetAmount };
constexpr AccessAreas kNoProjectAreas { "SelectPONoP", kOrderAreaList, kNoProjectNetAmount };

// Offers orders with a project, dated no later than the header: for a header of 10 March, an order
// of 10 March passes and one of 11 March does not. UseDropShipment comes through the ZVT join, so
// an order without a ZVT row drops out, because null = 0 is not true.
std::optional<Condition> OutstandingWithProject()
{
    // The values fill the question marks by position, date first and entity second; moving a test
    // in the text means moving its value too.
    return Condition { "vSOB.\"TransCode\" = 51 and vSOB.\"TRDate\" <= ?"
                       " and (vSOB.\"ProjectID\" is not null and vSOB.\"ProjectID\" <> '')"
                       " and vSOB.\"EntityID\" = ? and ZVT.\"UseDropShipment\" = 0",
        { Value(INT4.TrDate), TextValue(INT4.EntityID) } };
}

std::optional<Condition> OutstandingWithoutProject()
{
    // The brackets matter, because "and" binds tighter than "or": without them an order with an
    // empty project would skip the date and entity tests, and one with a null project would skip
    // the TransCode test.
    return Condition { "vSOB.\"TransCode\" = 51 and vSOB.\"TRDate\" <= ?"
                       " and (vSOB.\"ProjectID\" = '' or vSOB.\"ProjectID\" is null)"
                       " and vSOB.\"EntityID\" = ? and ZVT.\"UseDropShipment\" = 0",
        { Value(INT4.TrDate), TextValue(INT4.EntityID) } };
}

// A null project fails "<> ''", so it counts as no project here too.
std::optional<Condition> ReceivedWithProject()
{
    return Condition { "vSOB2.\"TransCode\" = 51 and vSOB2.\"ProjectID\" <> ''"
                       " and vSOB2.\"TRDate\" <= ? and vSOB2.\"EntityID\" = ?",
        { Value(INT4.TrDate), TextValue(INT4.EntityID) } };
}

// The exact complement of ReceivedWithProject: an order that passes the code, date and entity
// tests has a project in one list or an empty or null one in the other, never both.
std::optional<Condition> ReceivedWithoutProject()
{
    return Condition { "vSOB2.\"TransCode\" = 51 and (vSOB2.\"ProjectID\" = '' or vSOB2.\"ProjectID\" is null)"
                       " and vSOB2.\"TRDate\" <= ? and vSOB2.\"EntityID\" = ?",
        { Value(INT4.TrDate), TextValue(INT4.EntityID) } };
}

// A ConditionBuilder takes no arguments, so this wrapper supplies the alias. It must be the alias
// of the family whose appended list names the function.
std::optional<Condition> OutstandingSiteOfUser()
{
    return SiteLimited("vSOB");
}

std::optional<Condition> ReceivedSiteOfUser()
{
    return SiteLimited("vSOB2");
}

// With ChooseCustomerFirst at 0 this gives no condition, and the list is not narrowed by supplier;
// with another value the order's supplier must equal the header's. The test is on PST2, so a
// family that uses this builder needs the PST2 join.
std::optional<Condition> SupplierChosenFirst()
{
    if (GLO.ChooseCustomerFirst.Get() == 0) {
        return std::nullopt;
    }
    return Condition { "PST2.\"SuppID\" = ?", { TextValue(INT4.SuppID) } };
}

std::optional<Condition> ReceivedMonths()
{
    return MonthWindow("vSOB2");
}

constexpr std::array<ConditionBuilder, 2> kOutstandingAppended { OutstandingSiteOfUser, SupplierChosenFirst };
constexpr std::array<ConditionBuilder, 2> kReceivedAppended { ReceivedSiteOfUser, ReceivedMonths };

// The view a family of members browses, with the tables joined to it.
struct BatchFamily {
    FileOf view;
    std::string_view alias;
    // Spans do not own their elements. The tables behind them must outlive the member, as
    // constants at namespace scope do.
    std::span<const PickerField> fields;
    std::span<const PickerJoin> joins;
    std::span<const RelationOf> relations;
    std::span<const RelationOf> joined_relations;
    std::span<const std::string_view> bound_names;
    std::span<const ConditionBuilder> appended;
};

// The initializer is positional, and relations and joined_relations have the same type, so
// swapping those two would still compile.
constexpr BatchFamily kOutstanding { TV_PICKER_FILE(VSO_BATCH_OUTSTANDING), "vSOB", kOutstandingFields,
    kOutstandingJoins, kOutstandingRelations, kOutstandingJoined, kOutstandingBound, kOutstandingAppended };
constexpr BatchFamily kReceived { TV_PICKER_FILE(VSO_BATCH_SHIPPED), "vSOB2", kReceivedFields, kReceivedJoins,
    kReceivedRelations, kReceivedJoined, kReceivedBound, kReceivedAppended };

// The condition, columns and sorts passed in must use the alias of the family: vSOB2 columns given
// with kOutstanding would compile but name fields that the family does not select.
constexpr PickerMember BatchMember(const BatchFamily& family, std::string_view procedure, std::string_view export_name,
    std::string_view resource, ConditionBuilder fixed, std::span<const PickerColumn> columns,
    std::span<const PickerSort> sorts)
{
    // The tests against the header are in fixed_condition, so where_clause stays null. The
    // quantity entries stay empty because no column of these members is a quantity.
    return PickerMember { .procedure = procedure,
        .export_name = export_name,
        .title = "Select Order No",
        .resource = resource,
        .view = family.view,
        .alias = family.alias,
        .fields = family.fields,
        .columns = columns,
        .joins = family.joins,
        .relations = family.relations,
        .joined_relations = family.joined_relations,
        .bound_names = family.bound_names,
        .fixed_condition = fixed,
        .where_clause = nullptr,
        .appended = family.appended,
        .sorts = sorts,
        .quantity_setting = {},
        .quantity_columns = {},
        .controls = kCommonControls,
        .initial_order = 2,
        .fetch_transaction_type = true,
        .restore_joined_buffers = true };
}

// Sets the kept position and the rights, which the received members leave at their defaults. Just
// the address of rights is stored, so the argument must be a lasting object such as
// kWithProjectAreas, and its column number must fit the columns passed with it.
constexpr PickerMember OutstandingMember(std::string_view procedure, std::string_view export_name,
    std::string_view resource, ConditionBuilder fixed, std::span<const PickerColumn> columns, const AccessAreas& rights)
{
    PickerMember member
        = BatchMember(kOutstanding, procedure, export_name, resource, fixed, columns, kOutstandingSorts);
    member.keep_position = true;
    member.extra = PickerExtra::OrderBatchRights;
    member.rights = &rights;
    return member;
}

} // namespace

constexpr PickerMember kSelectPOBatchOutProject = OutstandingMember("Select_POBatchOut_Project",
    "SELECT_POBATCHOUT_PROJECT@F", "talvo013", OutstandingWithProject, kOutProjectColumns, kWithProjectAreas);
constexpr PickerMember kSelectPOBatchOutNoProject = OutstandingMember("Select_POBatchOut_NoProject",
    "SELECT_POBATCHOUT_NOPROJECT@F", "talvo020", OutstandingWithoutProject, kOutNoProjectColumns, kNoProjectAreas);
// Calls BatchMember directly and names its own sorts, because the project is a sort choice in one
// received member and not in the other.
constexpr PickerMember kSelectPOBatchReceivedNoProject = BatchMember(kReceived, "Select_POBatchReceived_NoProject",
    "SELECT_POBATCHRECEIVED_NOPROJECT@F", "talvo018", ReceivedWithoutProject, kRecNoProjectColumns, kRecNoProjectSorts);
constexpr PickerMember kSelectPOBatchReceivedProject = BatchMember(kReceived, "Select_POBatchReceived_Project",
    "SELECT_POBATCHRECEIVED_PROJECT@F", "talvo026", ReceivedWithProject, kRecProjectColumns, kRecProjectSorts);

} // namespace tv::pickers
