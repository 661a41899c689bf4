/*
 * Keeps a supplier picker's window in step with shared record buffers: APT gives the group names,
 * APS4 the highlighted supplier's credit status and blocks, INT4 the supplier to search for first.
 * Only Follow keeps state, the supplier last shown, so repeated list events for one supplier end
 * after a single comparison. Captions, status texts and buttons are found by control name and a
 * missing one is passed over, so a layout may carry just some of them.
 */
#include "module/pickers/supplier_panel.h"

#include "platform/drask/windows/drask_windows.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/records.h"

#include <array>

namespace tv::pickers {

namespace {

constexpr Short kBlocked = 1;
constexpr int kGroupAColumn = 4;

struct PayablesButton {
    std::string_view control;
    void (*open)();
};

constexpr std::array<PayablesButton, 5> kPayablesButtons { {
    { "?SUPPSTATEMENT", drask::TSUPPSTATEMENT },
    { "?ADVANCE", drask::TAPADVANCE },
    { "?OUTSTANDING", drask::TAP_OUTSTANDING },
    { "?PURCHISTORY", drask::TM_POHISTORY },
    { "?OUTSTANDINGORDER", drask::TM_POOUTSTANDING },
} };

void ShowCaption(Window& window, std::string_view control, std::string_view caption)
{
    const int number = window.Find(control);
    if (number == 0) {
        return;
    }
    // A name of blanks counts as none and hides the control; a later call with a real name brings
    // it back through Unhide.
    if (TrimRight(caption).empty()) {
        window.Hide(number);
        return;
    }
    window.SetText(number, std::string(TrimRight(caption)));
    window.Unhide(number);
}

void EnableWhen(Window& window, std::initializer_list<std::string_view> controls, bool enabled)
{
    for (const std::string_view name : controls) {
        if (const int number = window.Find(name); number != 0) {
            if (enabled) {
                window.Enable(number);
            } else {
                window.Disable(number);
            }
        }
    }
}

std::string_view CreditStatusText(Short status)
{
    switch (status) {
    case 1:
        return "Normal";
    case 2:
        return "Doubtful";
    case 3:
        return "Account Closed";
    default:
        return {};
    }
}

} // namespace

void SupplierPanel::PrimeLocator(WindowManager& manager, PrimedSupplier primed, int locator)
{
    const std::string supplier = primed == PrimedSupplier::HeaderShipTo ? INT4.SuppShipTo.Trimmed()
        : primed == PrimedSupplier::HeaderSupplier                      ? INT4.SuppID.Trimmed()
                                                                        : std::string();
    // Without a header supplier, or with a primed value other than the two above, the locator
    // stays as it is and no search is posted.
    if (supplier.empty() || locator == 0) {
        return;
    }
    Window& window = manager.GetWindow();
    const std::string& use = window.Definition(locator).use;
    // The variable bound to the locator and the text on screen both get the supplier before
    // Accepted is posted, so that whatever handles the event finds them agreeing.
    if (!use.empty() && window.Binding() != nullptr) {
        window.Binding()->Set(use, Value(supplier));
    }
    window.SetText(locator, supplier);
    manager.Post(Event::Accepted, locator);
}

void SupplierPanel::ShowGroupCaptions(Window& window)
{
    ShowCaption(window, "?STRING1", APT.GroupA_Name);
    ShowCaption(window, "?STRING2", APT.GroupB_Name);
}

void SupplierPanel::ShowGroupAHeading(Window& window, int list)
{
    // The column number is compared with the count of columns: a list of four gets the heading, a
    // list of three is left alone.
    if (list != 0 && static_cast<int>(window.Columns(list).size()) >= kGroupAColumn) {
        window.SetColumnHeader(list, kGroupAColumn, std::string(TrimRight(APT.GroupA_Name)));
    }
}

void SupplierPanel::Follow(Window& window)
{
    if (EqualIgnoringTrailingBlanks(APS4.SuppID, m_shown)) {
        return;
    }
    m_shown = std::string_view(APS4.SuppID);
    if (const int ignore = window.Find("?STRING22"); ignore != 0) {
        if (APS4.IgnoreCL_ == 1) {
            window.Unhide(ignore);
        } else {
            window.Hide(ignore);
        }
    }
    // A status without a name keeps the text of the supplier shown before.
    if (const std::string_view status = CreditStatusText(APS4.CreditStatus); !status.empty()) {
        if (const int text = window.Find("?STRING21"); text != 0) {
            window.SetText(text, std::string(status));
        }
    }
    // Only the value 1 blocks: BlockPO_ of 0 or 2 leaves both order buttons enabled. The two
    // blocks act apart, so a supplier blocked for orders can still have its statement opened.
    EnableWhen(window, { "?PURCHISTORY", "?OUTSTANDINGORDER" }, APS4.BlockPO_ != kBlocked);
    EnableWhen(window, { "?SUPPSTATEMENT", "?ADVANCE", "?OUTSTANDING" }, APS4.BlockAP_ != kBlocked);
}

bool SupplierPanel::TakeButton(WindowManager& manager, int control)
{
    const Window& window = manager.GetWindow();
    for (const PayablesButton& button : kPayablesButtons) {
        // Find gives 0 for a button the layout lacks; without the test against 0, a control of 0
        // would match the first such button and open its window.
        if (window.Find(button.control) == control && control != 0) {
            // Update has to come before open(), which is passed no supplier and can only work from
            // shared state.
            manager.Update();
            button.open();
            manager.Reset(false);
            return true;
        }
    }
    return false;
}

} // namespace tv::pickers
