// The links of one return line to the receipt lines whose goods it gives back.
#include "module/return/return_links_list.h"

#include "module/frame/access_rights.h"
#include "module/frame/procedures.h"
#include "module/pickers/picker_conditions.h"
#include "module/pickers/picker_refs.h"
#include "module/return/return_links_rules.h"
#include "platform/ui/window.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"

#include <array>

namespace tv {

using namespace pickers;

namespace {

constexpr RecordOf kInr = TV_PICKER_RECORD(INR);

constexpr std::array<PickerField, 6> kFields { {
    { "INR:SiteID", kInr, "INR:INReturnDtl" },
    { "INR:Sys", kInr },
    { "INR:LineNo", kInr },
    { "INR:ShipmentNo", kInr },
    { "INR:ShipmentLineNo", kInr },
    { "INR:Qty", kInr },
} };

constexpr std::array<PickerColumn, 6> kColumns { {
    { 0, "INR:SiteID" },
    { 0, "INR:Sys" },
    { 0, "INR:LineNo" },
    { 1, "INR:ShipmentNo" },
    { 0, "INR:ShipmentLineNo" },
    { 2, "INR:Qty" },
} };

constexpr std::array<PickerSort, 2> kSorts { {
    { "Receipt No", "INR:ShipmentNo" },
    { "Qty", "INR:Qty" },
} };

// The 2 is the number Qty carries in kColumns, not its place in that array, where it is the sixth
// entry.
constexpr std::array<int, 1> kQuantityColumns { 2 };

constexpr std::array<RelationOf, 3> kRelations { TV_PICKER_RELATION(INRETURNDTL), TV_PICKER_RELATION(INTRANSDTL),
    TV_PICKER_RELATION(ZVPERIOD) };

// The position of a name is the number used in kGoverned: Access is 0, Insert 1, Change 2 and
// Delete 3. Reordering the names would therefore give the buttons the wrong rights.
constexpr std::string_view kAreaList = "Access|Insert|Change|Delete||||||||||||||||||||||||||||";
// A list that does not have the required form stops the build instead of failing when rights are
// read.
static_assert(IsAccessAreaList(kAreaList));

// Each right governs a button together with its group, so both have to be listed under the same
// number.
constexpr std::array<AccessControl, 6> kGoverned { {
    { "?GROUPINSERT", 1 },
    { "?INSERT", 1 },
    { "?GROUPCHANGE", 2 },
    { "?CHANGE", 2 },
    { "?GROUPDELETE", 3 },
    { "?DELETE", 3 },
} };

constexpr AccessAreas kAreas { "Browse_ReceiptRetDtl", kAreaList, kGoverned };

// The values are taken from INT2 when the condition is built, so the return line must be in that
// buffer before the list is filled. The INR prefix has to match the alias given in kLinksMember.
std::optional<Condition> LinksOfTheLine()
{
    return Condition { "INR.\"SiteID\" = ? and INR.\"Sys\" = ? and INR.\"LineNo\" = ?",
        { TextValue(INT2.SiteID), Value(INT2.Sys), Value(INT2.LineNo) } };
}

// Ties the tables above to the window. The quantity setting is the one the link form reads, so
// list and form show the same number of places. Because rights are reset on focus, ReturnLinksList
// has to apply the document lock again after each such event.
constexpr PickerMember kLinksMember { .procedure = "Browse_ReceiptRetDtl",
    .export_name = "BROWSE_RECEIPTRETDTL@F",
    .title = "From Receipt",
    .resource = "talvo010",
    .view = TV_PICKER_FILE(INRETURNDTL),
    .alias = "INR",
    .fields = kFields,
    .columns = kColumns,
    .joins = {},
    .relations = kRelations,
    .joined_relations = {},
    .bound_names = {},
    .fixed_condition = nullptr,
    .where_clause = LinksOfTheLine,
    .appended = {},
    .sorts = kSorts,
    .quantity_setting = "IN_QtyFormat2",
    .quantity_columns = kQuantityColumns,
    .quantity_two_places = "@n-25.2",
    .controls = { .locator = 6,
        .locator_clear = 4,
        .search_prompt = 3,
        .sort_list = 2,
        .sort_button = 5,
        .list = 7,
        .select = 14,
        .close = 15,
        .insert = 9,
        .change = 11,
        .remove = 13 },
    .toolbar_target = true,
    .reset_rights_on_focus = true,
    .extra = PickerExtra::OrderBatchRights,
    .rights = &kAreas };

// The list's rows are kept through the link form; a key on the list reaches no button the window disabled.
class LinksBrowse final : public NqvSql1 {
public:
    Byte CallUpdate(Byte request) override
    {
        // The form takes its request from this global and leaves its answer in GlobalResponse,
        // which is copied at once, before refreshing the row can run anything that changes it.
        GlobalRequest = request;
        fReceiptRetDtl();
        const Byte response = GlobalResponse;
        KeepRowAfterChange(request, response);
        return response;
    }

    // With the button disabled, by rights or by the document lock, the key answers as cancelled
    // and the link form is not opened. Change and Delete follow the same rule with their own
    // buttons.
    Byte Insert() override { return Usable(InsertControl()) ? NqvSql1::Insert() : ResponseCancelled; }

    Byte Change() override { return Usable(ChangeControl()) ? NqvSql1::Change() : ResponseCancelled; }

    Byte Delete() override { return Usable(DeleteControl()) ? NqvSql1::Delete() : ResponseCancelled; }

private:
    bool Usable(int control) const
    {
        // A list without a window, or without such a button, counts as disabled.
        const Window* window = GetWindow();
        return window != nullptr && control != 0 && window->IsEnabled(control);
    }
};

} // namespace

ReturnLinksList::ReturnLinksList(Window& window)
    : PickerWindow(window, kLinksMember, std::make_unique<LinksBrowse>())
{
}

void ReturnLinksList::AfterOpen()
{
    // The update buttons stay hidden: the list starts with the focus, so that its keys insert, change and delete.
    Window& window = GetWindow();
    window.SetProp(window.Control("?LIST"), Prop::FirstFieldRequest, Value(1));
    ApplyDocumentLock();
}

// Disables insert and delete but leaves change usable: the link form then opens with its OK
// disabled, so the links of a locked return can still be looked at. An unlocked document is left
// as the access rights have set it.
void ReturnLinksList::ApplyDocumentLock()
{
    if (!return_links::DocumentLocked()) {
        return;
    }
    Window& window = GetWindow();
    for (const std::string_view name : { "?INSERT", "?DELETE" }) {
        if (const int control = window.Control(name); control != 0) {
            window.Disable(control);
        }
    }
}

Byte ReturnLinksList::TakeWindowEvent()
{
    // The base class has to finish first; a lock applied before it would be undone when the rights
    // are reset.
    const Byte answer = PickerWindow::TakeWindowEvent();
    if (EventNumber() == Event::GainFocus) {
        // Regaining the focus enables the governed buttons again; a locked return keeps its links as they are.
        ApplyDocumentLock();
    }
    return answer;
}

void Browse_ReceiptRetDtl()
{
    // Lives until the window procedure returns, since the window works with it by address.
    PickerBinding binding;
    RunWindowProcedure<ReturnLinksList>(kLinksMember.procedure, nullptr, kLinksMember.resource, &binding.Binding());
}

} // namespace tv
