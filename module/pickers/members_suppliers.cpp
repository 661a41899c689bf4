// The supplier pickers of the header forms: the supplier, and the ship-to supplier that belongs to it.
#include "module/frame/module_variables.h"
#include "module/pickers/picker_conditions.h"
#include "module/pickers/picker_members.h"
#include "module/pickers/picker_refs.h"
#include "platform/volre/globals.h"

#include <array>

namespace tv::pickers {

namespace {

// Each of these is a captureless lambda turned into a plain function pointer. The constexpr tables
// below can therefore hold it at compile time, while the buffer itself is looked up on the thread
// that makes the call.
constexpr RecordOf kAps4 = TV_PICKER_RECORD(APS4);
constexpr RecordOf kZvd = TV_PICKER_RECORD(ZVD);
constexpr RecordOf kZvc2 = TV_PICKER_RECORD(ZVC2);
constexpr RecordOf kAps3 = TV_PICKER_RECORD(APS3);
constexpr RecordOf kAps2 = TV_PICKER_RECORD(APS2);
constexpr RecordOf kApg = TV_PICKER_RECORD(APG);

// The two pickers differ here in one field only, the block flag. Position carries meaning, because
// SetUpBrowse numbers the rows from 1: "APS4:SuppID" is 1 and the block flag is 11. The members
// leave `initial_order` at 1, so the list starts sorted by supplier ID, and a row put in front
// would change that.
constexpr auto Fields(std::string_view block_flag)
{
    return std::array<PickerField, 21> { {
        { "APS4:SuppID", kAps4, "APS4:KEY1" },
        { "APS4:SuppName", kAps4 },
        { "APS4:CurrencyID", kAps4, "APS4:FK_APSUPPLIER_REF_ZVCURRENCY" },
        { "APS4:Address", kAps4 },
        { "APS4:City", kAps4 },
        { "APS4:State", kAps4 },
        { "APS4:Phones", kAps4 },
        { "APS4:PriceGroupID", kAps4, "APS4:FK_PriceID" },
        { "APS4:CreditLimit", kAps4 },
        { "APS4:CreditStatus", kAps4 },
        { block_flag, kAps4 },
        { "APS4:IgnoreCL_", kAps4 },
        { "ZVD:DeliveryMtdID", kZvd, "ZVD:ZVDELIVERYMTD" },
        { "ZVC2:CountryID", kZvc2, "ZVC2:KEY1" },
        { "ZVC2:Name_", kZvc2 },
        { "APS3:GroupB_ID", kAps3, "APS3:KEY1" },
        { "APS3:Description", kAps3 },
        { "APS2:GroupA_ID", kAps2, "APS2:KEY1" },
        { "APS2:Description", kAps2 },
        { "APG:ID", kApg, "APG:KEY1" },
        { "APG:Description", kApg },
    } };
}

// The tables live at namespace scope because PickerMember holds only spans into them; an array
// local to a function would be gone when the picker reads it.
constexpr auto kSupplierFields = Fields("APS4:BlockAP_");
constexpr auto kShipToFields = Fields("APS4:BlockReceive_");

// Four columns are shown. The rows with 0 travel with each list row unseen, and their fields are
// the same twelve that BoundNames lists.
constexpr auto Columns(std::string_view block_flag)
{
    return std::array<PickerColumn, 16> { {
        { 1, "APS4:SuppID" },
        { 2, "APS4:SuppName" },
        { 3, "APS4:Address" },
        { 4, "APS2:Description" },
        { 0, block_flag },
        { 0, "APS3:Description" },
        { 0, "APG:Description" },
        { 0, "APS4:CurrencyID" },
        { 0, "APS4:City" },
        { 0, "APS4:State" },
        { 0, "ZVC2:Name_" },
        { 0, "APS4:Phones" },
        { 0, "APS4:CreditLimit" },
        { 0, "APS4:CreditStatus" },
        { 0, "APS4:IgnoreCL_" },
        { 0, "APS4:PriceGroupID" },
    } };
}

constexpr auto kSupplierColumns = Columns("APS4:BlockAP_");
constexpr auto kShipToColumns = Columns("APS4:BlockReceive_");

// A name is resolved through its prefix, so each prefix here must also occur in Fields.
// BindConditionNames passes over a name it can't resolve without reporting it.
constexpr auto BoundNames(std::string_view block_flag)
{
    return std::array<std::string_view, 12> { block_flag, "APS3:Description", "APG:Description", "APS4:CurrencyID",
        "APS4:City", "APS4:State", "ZVC2:Name_", "APS4:Phones", "APS4:CreditLimit", "APS4:CreditStatus",
        "APS4:IgnoreCL_", "APS4:PriceGroupID" };
}

constexpr auto kSupplierBound = BoundNames("APS4:BlockAP_");
constexpr auto kShipToBound = BoundNames("APS4:BlockReceive_");

// The aliases are also written into SQL text: EntityTest refers to `APG."ID"`, and the last sort
// goes by a field of APS2. Renaming an alias means changing those places as well.
constexpr std::array<PickerJoin, 5> kJoins { {
    { "ZVD", "ZVD:ZVDELIVERYMTD", kZvd, "APS4:DeliveryMtdID" },
    { "ZVC2", "ZVC2:KEY1", kZvc2, "APS4:CountryID" },
    { "APS3", "APS3:KEY1", kAps3, "APS4:GroupB_ID" },
    { "APS2", "APS2:KEY1", kAps2, "APS4:GroupA_ID" },
    { "APG", "APG:KEY1", kApg, "APS4:GL_GroupID" },
} };

// The row order is the order of the captions in the sort list, and the choice is mapped back by
// position: choice 4 sorts by "APS2:Description".
constexpr std::array<PickerSort, 4> kSorts { {
    { "Supplier ID", "APS4:SuppID" },
    { "Supplier Name", "APS4:SuppName" },
    { "Address", "APS4:Address" },
    { "Group A", "APS2:Description" },
} };

// APTABLENAMES has to be among the relations opened first, since OpenTables reads a row of it for
// the supplier panel before the window opens.
constexpr std::array<RelationOf, 2> kSupplierRelations { TV_PICKER_RELATION(APSUPPLIER),
    TV_PICKER_RELATION(APTABLENAMES) };
constexpr std::array<RelationOf, 3> kShipToRelations { TV_PICKER_RELATION(APSUPPLIER), TV_PICKER_RELATION(APTABLENAMES),
    TV_PICKER_RELATION(INTRANSHDR) };
constexpr std::array<RelationOf, 5> kJoined { TV_PICKER_RELATION(ZVDELIVERYMTD), TV_PICKER_RELATION(ZVCOUNTRY),
    TV_PICKER_RELATION(APSUPPLIERGROUPB), TV_PICKER_RELATION(APSUPPLIERGROUPA), TV_PICKER_RELATION(APGLGROUP) };

// Both members share these numbers, so the windows "talvo007" and "talvo052" must number their
// controls alike. The update buttons stay 0 and are handed to the list setup as empty names.
constexpr PickerControls kControls { .locator = 1,
    .locator_clear = 3,
    .search_prompt = 2,
    .sort_list = 5,
    .sort_button = 6,
    .list = 7,
    .select = 36,
    .close = 40 };

// Without a user limit every supplier passes; with it, only those whose GL group has an entity of the login.
// Any other value of the setting lets no supplier pass.
Condition EntityTest()
{
    // The setting is bound twice because the text tests it in two places, and the login takes the
    // third `?`. The outer parentheses in the text keep its "or" from mixing with whatever And
    // puts in front.
    const Value limited = SettingNumber("JUV_Supplier_UserLimited", Value(0));
    return Condition { "(? = 0 or (? = 1 and exists (select 1 from DBA.APGLGroupDtl APG2 where APG2.\"ID\" = APG.\"ID\""
                       " and APG2.\"EntityID\" in (select LE.\"EntityID\" from DBA.LoginEntities LE"
                       " where LE.\"LoginID\" = ?))))",
        { limited, limited, TextValue(GLO.CurrentLogin.Get()) } };
}

std::optional<Condition> SupplierRange()
{
    // Both ends of the group range are included, so equal bounds leave one group and a lower bound
    // above the upper one leaves no row. A supplier with a null group fails the comparison and
    // drops out too.
    Condition condition { "APS4.\"BlockAP_\" <> 1 and APS4.\"GroupA_ID\" >= ? and APS4.\"GroupA_ID\" <= ?",
        { Value(Glo.FromSuppGroup.Get()), Value(Glo.ToSuppGroup.Get()) } };
    return And(std::move(condition), EntityTest());
}

std::optional<Condition> ShipToOfHeaderSupplier()
{
    // With 1, the default, only suppliers whose parent is the header's supplier are offered; with
    // 0 the parent is not looked at; another value matches neither arm and empties the list.
    const Value parent = SettingNumber("AP_UseParentSupplier", Value(1));
    // The values follow the question marks from left to right: three from EntityTest, then the
    // setting, the header's supplier and the setting again, six in all.
    Condition condition = And(Condition { "APS4.\"BlockReceive_\" <> 1", {} }, EntityTest());
    return And(std::move(condition),
        Condition { "((? = 1 and APS4.\"ParentID\" = ?) or ? = 0)", { parent, TextValue(INT4.SuppID), parent } });
}

constexpr PickerMember SupplierMember(std::string_view procedure, std::string_view export_name, std::string_view title,
    std::string_view resource, bool ship_to)
{
    // The two relation arrays differ in length and so in type, which is why both arms of the
    // conditional are turned into spans first. Members of PickerMember that are not named here
    // keep their defaults, so the window position is neither restored nor saved.
    return PickerMember { .procedure = procedure,
        .export_name = export_name,
        .title = title,
        .resource = resource,
        .view = TV_PICKER_FILE(APSUPPLIER),
        .alias = "APS4",
        .fields = ship_to ? std::span<const PickerField>(kShipToFields) : std::span<const PickerField>(kSupplierFields),
        .columns
        = ship_to ? std::span<const PickerColumn>(kShipToColumns) : std::span<const PickerColumn>(kSupplierColumns),
        .joins = kJoins,
        .relations
        = ship_to ? std::span<const RelationOf>(kShipToRelations) : std::span<const RelationOf>(kSupplierRelations),
        .joined_relations = kJoined,
        .bound_names
        = ship_to ? std::span<const std::string_view>(kShipToBound) : std::span<const std::string_view>(kSupplierBound),
        .fixed_condition = ship_to ? ShipToOfHeaderSupplier : SupplierRange,
        .where_clause = nullptr,
        .appended = {},
        .sorts = kSorts,
        .quantity_setting = {},
        .quantity_columns = {},
        .controls = kControls,
        .fetch_record = true,
        .extra = PickerExtra::SupplierPanel,
        .primed_supplier = ship_to ? PrimedSupplier::HeaderShipTo : PrimedSupplier::HeaderSupplier };
}

} // namespace

// The first argument is the name FindPicker compares, ignoring case, and also the procedure name
// RunPicker passes on.
constexpr PickerMember kSelectSuppID2
    = SupplierMember("SelectSuppID2", "SELECTSUPPID2@F", "Select Supplier", "talvo007", false);
constexpr PickerMember kSelectSuppShipTo
    = SupplierMember("SelectSuppShipTo", "SELECTSUPPSHIPTO@F", "Select Ship To Supplier", "talvo052", true);

} // namespace tv::pickers
