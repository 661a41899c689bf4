/*
 * Edits the unit price and discounts of the line held in INT2 directly in the buffer, beside
 * reference defaults kept in a ValueMap. RunChangePrice defines the BASE: names and binds them
 * together with INT2; Init then snapshots the line, opens the window and fills those names.
 * TakeAccepted clears whichever discount group is switched off and rejects percentages over 100.
 * Kill puts the snapshot back unless Exit was accepted, so the buffer itself carries the result to
 * the caller.
 */
#include "module/document/change_price_dialog.h"

#include "module/frame/governed_events.h"
#include "module/frame/module_objects.h"
#include "module/frame/procedures.h"
#include "platform/runtime/decimal.h"
#include "platform/ui/window.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv {

using namespace change_price;

namespace {

constexpr int kScale = 4;

constexpr std::string_view kAreaList = "Access|FlagDisc||||||||||||||||||||||||||||||";
static_assert(IsAccessAreaList(kAreaList));

constexpr std::array kGoverned { AccessControl { "?INT2:DISCPCT_", kBitFlagDisc, AccessAction::Disable } };

const AccessAreas kReceiptAreas { "ChangePriceReceive", kAreaList, kGoverned };
const AccessAreas kReturnAreas { "ChangePricePRet", kAreaList, kGoverned };

// Pointers into INT2, so a write through them changes the line. Their order must match the
// controls from kPercentage1 on, because AcceptPercentage uses the control's offset as the index.
auto LinePercentages()
{
    return std::array { &INT2.DiscPct, &INT2.DiscPct2, &INT2.DiscPct3, &INT2.DiscPct4, &INT2.DiscPct5 };
}

// With kPercentage1 at 15 this accepts 15 to 19; 20 is already kAmount.
bool IsPercentage(int control)
{
    return control >= kPercentage1 && control < kPercentage1 + 5;
}

Value Stored(Real value)
{
    return Value(Decimal::FromDouble(value).Stored(kScale));
}

} // namespace

// The kind holds its areas by reference, so they are namespace constants that last as long as this
// static.
const ChangePriceKind& ReceiptChangePrice()
{
    static const ChangePriceKind kind { "ChangePriceReceive", kReceiptAreas, Icon::None };
    return kind;
}

const ChangePriceKind& ReturnChangePrice()
{
    static const ChangePriceKind kind { "ChangePricePRet", kReturnAreas, Icon::Stop };
    return kind;
}

ChangePriceDialog::ChangePriceDialog(
    Window& window, const ChangePriceKind& kind, const PriceDefaults& defaults, ValueMap& base)
    : WindowManager(window)
    , m_kind(kind)
    , m_defaults(defaults)
    , m_base(base)
    , m_rights(kind.areas)
{
}

Byte ChangePriceDialog::Init()
{
    // Kill calls Leave without a condition, so Enter comes before the first early return.
    m_procedure_name.Enter(m_kind.procedure);
    if (m_rights.RefusedAtInit()) {
        return LevelCancel;
    }
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    AddItem(ModuleTranslator());
    // Under RequestSelect even Exit answers ResponseCancelled, which is why Kill decides by
    // m_exited and not by the response.
    const Byte exit_response = Request() == RequestSelect ? ResponseCancelled : ResponseCompleted;
    GlobalRequest = 0;
    GlobalResponse = 0;
    AddItem(kExit, exit_response);
    AddItem(kCancel, ResponseCancelled);
    // What the line held when the dialog opened, for a cancel to put back.
    m_opening_line = TakeSnapshot(INT2);
    WindowManager::Open(GetWindow(), nullptr);
    // Set only after the snapshot is taken, so an Init that returned early cannot make Kill
    // restore from an empty one.
    m_opened = true;
    m_base.Set("BASE:PRICE", Stored(m_defaults.price));
    m_base.Set("BASE:PCT_", Value(m_defaults.percentage_flag));
    // Index 0 fills BASE:PCT1 and index 4 fills BASE:PCT5; the names must match those defined in
    // RunChangePrice.
    for (std::size_t index = 0; index < m_defaults.percentages.size(); ++index) {
        m_base.Set("BASE:PCT" + std::to_string(index + 1), Stored(m_defaults.percentages[index]));
    }
    m_base.Set("BASE:PCTAMT", Stored(m_defaults.amount));
    SetPictures();
    m_rights.ApplyAccessRights(GetWindow());
    ShowGroups();
    GetWindow().Display();
    return LevelGoOn;
}

Byte ChangePriceDialog::Kill()
{
    // Cancel and closing the window both arrive here with m_exited false; after Exit the typed
    // values simply stay in INT2.
    if (m_opened && !m_exited) {
        RestoreSnapshot(INT2, m_opening_line);
    }
    const Byte answer = WindowManager::Kill();
    m_procedure_name.Leave();
    return answer;
}

void ChangePriceDialog::SetAlerts()
{
    WindowManager::SetAlerts();
    AlertAccessRightsKey(GetWindow());
}

// Only the two price fields follow GLO.PicturePrice; the amounts keep 4 and 2 places. For a line
// of type "T" with PicturePrice 4, the unit price gets "@n-25.4" and the base price "@n-21.4";
// another type with another setting gives "@n25.2" and "@n21.2".
void ChangePriceDialog::SetPictures()
{
    const bool trailer = INT2.LineType.Trimmed() == "T";
    const bool four = GLO.PicturePrice.Get() == 4;
    const std::string sign = trailer ? "-" : "";
    const std::string places = four ? "4" : "2";
    Window& window = GetWindow();
    window.SetProp(kUnitPrice, Prop::Picture, Value("@n" + sign + "25." + places));
    window.SetProp(kBasePrice, Prop::Picture, Value("@n" + sign + "21." + places));
    window.SetProp(kAmount, Prop::Picture, Value("@n" + sign + "25.4"));
    window.SetProp(kBaseAmount, Prop::Picture, Value("@n" + sign + "21.2"));
}

void ChangePriceDialog::ShowGroups()
{
    Window& window = GetWindow();
    // Only 1 selects the percentages; any other flag value leaves the amount as the open field.
    if (INT2.DiscPct_ == 1) {
        window.Enable(kPercentage1, kPercentage1 + 4);
        window.Disable(kAmount);
    } else {
        window.Enable(kAmount);
        window.Disable(kPercentage1, kPercentage1 + 4);
    }
}

// The control must have passed IsPercentage, since the index is not checked here: control 17 gives
// index 2, DiscPct3. Exactly 100 is accepted; 100.01 shows the box, is set to zero and gets the
// focus back.
void ChangePriceDialog::AcceptPercentage(int control)
{
    auto& field = *LinePercentages()[static_cast<std::size_t>(control - kPercentage1)];
    if (Decimal(field) <= 100) {
        return;
    }
    (void)Message(MessageBox::Notice(std::string(kOver100), std::string(kErrorTitle), m_kind.error_icon));
    field = Decimal();
    GetWindow().Display(control);
    GetWindow().Select(control);
}

Byte ChangePriceDialog::TakeAccepted()
{
    const int control = Field();
    // Latched before the base class handles the button, and never reset, so Kill sees it whatever
    // the base answers.
    m_exited = m_exited || control == kExit;
    // The group being left is zeroed, so its old discount does not stay in the line behind
    // disabled fields: flag 1 clears the amount, any other value clears all five percentages.
    if (control == kUsePercentage) {
        if (INT2.DiscPct_ == 1) {
            INT2.DiscAmt = Decimal();
        } else {
            for (auto* field : LinePercentages()) {
                *field = Decimal();
            }
        }
    }
    const Byte answer = WindowManager::TakeAccepted();
    if (control == kUsePercentage) {
        ShowGroups();
        GetWindow().Display();
    } else if (IsPercentage(control) && !InAcceptAll()) {
        AcceptPercentage(control);
    }
    return answer;
}

Byte ChangePriceDialog::TakeEvent()
{
    return TakeGovernedEvent(*this, m_rights, [this] { return WindowManager::TakeEvent(); });
}

Byte ChangePriceDialog::TakeWindowEvent()
{
    // Rights are read again on regaining focus, before the base class handles the event.
    if (EventNumber() == Event::GainFocus) {
        m_rights.Refresh(GetWindow());
    }
    return WindowManager::TakeWindowEvent();
}

void RunChangePrice(const ChangePriceKind& kind, const PriceDefaults& defaults)
{
    // The binding and the dialog both refer to this map, so it has to outlive the
    // RunWindowProcedure call below.
    ValueMap base;
    for (const char* name :
        { "BASE:PRICE", "BASE:PCT_", "BASE:PCT1", "BASE:PCT2", "BASE:PCT3", "BASE:PCT4", "BASE:PCT5", "BASE:PCTAMT" }) {
        base.Define(name, Value(0));
    }
    RecordBinding binding;
    binding.AddRecord(INT2);
    binding.SetLocals(&base);
    RunWindowProcedure<ChangePriceDialog>(kind.procedure, nullptr, kResource, &binding, kind, defaults, base);
}

void ChangePriceReceive(
    Real price, Short pct_flag, Real pct1, Real pct2, Real pct3, Real pct4, Real pct5, Real pct_amount, Short, Short)
{
    RunChangePrice(ReceiptChangePrice(), { price, pct_flag, { pct1, pct2, pct3, pct4, pct5 }, pct_amount });
}

void ChangePricePRet(
    Real price, Short pct_flag, Real pct1, Real pct2, Real pct3, Real pct4, Real pct5, Real pct_amount, Short, Short)
{
    RunChangePrice(ReturnChangePrice(), { price, pct_flag, { pct1, pct2, pct3, pct4, pct5 }, pct_amount });
}

} // namespace tv
