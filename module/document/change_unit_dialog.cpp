/*
 * Changes the shipping quantity and unit of the line in INT2 while keeping an unrounded quantity
 * beside the four-place field. The two entry functions pack their arguments into ChangeUnitLimits,
 * and RunChangeUnit binds the buffer and runs the dialog. Each quantity typed or restated by a
 * unit pick is converted to the limit unit and passed to the kind's refusal function. OK repeats
 * that check and then writes QT and Qty; Kill restores the opening snapshot for every response
 * other than ResponseCompleted.
 */
#include "module/document/change_unit_dialog.h"

#include "module/frame/module_objects.h"
#include "module/frame/procedures.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/runtime/text.h"
#include "platform/ui/window.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv {

namespace {

constexpr int kScale = 4;
constexpr std::string_view kWarningTitle = "Warning";
constexpr int kReceiptHistoryKey = 734;
constexpr int kReturnHistoryKey = 584;

std::string Limit(const Decimal& value, std::string_view unit)
{
    return value.ToText() + " " + std::string(TrimRight(unit));
}

// An empty text means accepted. The limit itself passes: with max_receive 10, a quantity of 10 is
// accepted and 10.5 is refused.
std::string ReceiptRefusal(const ChangeUnitLimits& limits, const Decimal& quantity, std::string_view unit)
{
    if (limits.max_receive < quantity) {
        return "Receive quantity larger than order quantity (" + Limit(limits.max_receive, unit) + ")";
    }
    return {};
}

// A quantity within the location limit is accepted at once, and so is any quantity when
// allow_minus is neither 0 nor 1. With location_limit 5 and return_limit 8, 5 passes and 9 gets
// the maximum order text; 7 gets the location text when allow_minus is 0 and passes when it is 1.
std::string ReturnRefusal(const ChangeUnitLimits& limits, const Decimal& quantity, std::string_view unit)
{
    if (quantity <= limits.location_limit || (limits.allow_minus != 0 && limits.allow_minus != 1)) {
        return {};
    }
    if (quantity > limits.return_limit) {
        return "Maximum quantity order = " + Limit(limits.return_limit, unit);
    }
    if (limits.allow_minus == 0) {
        return "Item's quantity in this location is not enough.|Maximum available quantity = "
            + Limit(limits.location_limit, unit);
    }
    return {};
}

// The line as the dialog leaves it in the buffer: the framework's change runs, with its history, and the line
// form stores the line when it completes.
class LineInBuffer final : public FormFile {
public:
    std::string_view Name() const override { return "INTRANSDTL"; }

    Record& Buffer() override { return INT2; }

    std::string PrimeNewKey() override { return "a line's unit is changed, not added"; }

    std::string InsertRecord() override { return "a line's unit is changed, not added"; }

    // The empty text lets the change complete without a table write, while the other operations
    // answer with a reason.
    std::string UpdateRecord() override { return {}; }

    std::string DeleteRecord() override { return "a line's unit is changed, not deleted"; }
};

int Control(const Window& window, std::string_view name)
{
    return window.Control(name);
}

} // namespace

const ChangeUnitKind& ReceiptChangeUnit()
{
    static const ChangeUnitKind kind { "ChangeUnitID", "talvo047", kReceiptHistoryKey, "IN_QtyFormat1", &ReceiptRefusal,
        Icon::Exclamation };
    return kind;
}

const ChangeUnitKind& ReturnChangeUnit()
{
    static const ChangeUnitKind kind { "ChangeUnitIDReturn", "talvo046", kReturnHistoryKey, "IN_QtyFormat2",
        &ReturnRefusal, Icon::Information };
    return kind;
}

ChangeUnitDialog::ChangeUnitDialog(Window& window, const ChangeUnitKind& kind, const ChangeUnitLimits& limits)
    : WindowManager(window)
    , m_kind(kind)
    , m_limits(limits)
    , m_line(std::make_unique<LineInBuffer>())
{
}

// Defined here because the header only declares FormFile, and deleting it through unique_ptr needs
// the complete type.
ChangeUnitDialog::~ChangeUnitDialog() = default;

Byte ChangeUnitDialog::Init()
{
    m_procedure_name.Enter(m_kind.procedure);
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    // A caller that set no request gets a change, the one operation LineInBuffer does not turn
    // down.
    if (Request() == 0) {
        SetRequest(RequestChange);
    }
    AddItem(ModuleTranslator());
    GlobalRequest = 0;
    GlobalResponse = 0;
    Window& window = GetWindow();
    const int quantity = Control(window, "?INT2:SHIPPINGQTY");
    const int unit = Control(window, "?INT2:SHIPPINGUNIT");
    AddHistoryFile(*m_line);
    // Fields are found by name, and one the record does not have is just left without history.
    if (const auto index = INT2.IndexOf("ShippingQty")) {
        AddHistoryField(quantity, *index);
    }
    if (const auto index = INT2.IndexOf("ShippingUnit")) {
        AddHistoryField(unit, *index);
    }
    SetHistoryKey(m_kind.history_key);
    AddUpdateFile(*m_line);
    Relate::INTRANSDTL.Open();
    Relate::INUNITSETDTL.Open();
    Relate::INITEM.Open();
    // Tells Kill that there are tables to close; an Init that returned before this leaves them
    // alone.
    m_relations_open = true;
    SetTablesOpened(true);
    SetCancelControl(Control(window, "?CANCELBUTTON"));
    // Taken before PrimeUpdate and before the shipping fields are filled in below, so a cancel
    // also undoes those defaults.
    m_opening_line = TakeSnapshot(INT2);
    if (!ViewOnly()) {
        SetOkControl(Control(window, "?OKBUTTON"));
        // Returning here leaves m_opened false: Kill then neither restores the line nor saves the
        // window position, but still closes the tables.
        if (PrimeUpdate() != LevelGoOn) {
            return LevelConsumed;
        }
    }
    WindowManager::Open(window, nullptr);
    m_opened = true;
    // A line without shipping values starts from its own: QT 12 in unit BOX opens as 12 BOX.
    // Values already present are kept.
    if (INT2.ShippingUnit.Trimmed().empty()) {
        INT2.ShippingUnit = INT2.UnitID.str();
    }
    if (Decimal(INT2.ShippingQty).IsZero()) {
        INT2.ShippingQty = Decimal(INT2.QT);
    }
    // Must follow the defaults above, or the exact quantity and unit would start out different
    // from the fields.
    m_exact = Decimal(INT2.ShippingQty);
    m_exact_unit = INT2.ShippingUnit.Trimmed();
    // Only the text "4" gives four decimals; any other setting, and the default "2", shows two.
    const bool four = GETCONFIG(m_kind.quantity_setting, "G", "G", Value("2")) == "4";
    window.SetProp(quantity, Prop::Picture, Value(std::string(four ? "@n25.4" : "@n25.2")));
    m_units.Init(unit, Access::INUNITSETDTL, "INU3:KEY1");
    // The list is limited to the item's unit set. The getter captures this, which holds because
    // m_units is a member of the dialog.
    m_units.AddRange("INU3:UnitSetID", ExpressionBindings::Getter([this] { return Value(m_limits.unit_set); }));
    m_units.AddField("INU3:UnitID");
    // A pick copies the unit into INT2, where TakeUnitPick reads it back.
    m_units.AddUpdateField("INU3:UnitID", "INT2:ShippingUnit");
    AddItem(m_units);
    if (IniClass* ini = CurrentINI.load()) {
        ini->Fetch(m_kind.procedure, window);
    }
    SetAlerts();
    window.Display();
    return LevelGoOn;
}

Byte ChangeUnitDialog::Kill()
{
    if (m_opened) {
        // Anything but a completed OK counts as a cancel. The restore waits for m_opened because
        // the snapshot may not exist before that.
        if (Response() != ResponseCompleted) {
            RestoreSnapshot(INT2, m_opening_line);
        }
        // The position is saved while the window still exists, under the same procedure name Init
        // fetches it by.
        if (IniClass* ini = CurrentINI.load()) {
            (void)ini->Update(m_kind.procedure, GetWindow());
        }
    }
    const Byte answer = WindowManager::Kill();
    if (m_relations_open) {
        // Closed in the reverse of the opening order, after the window manager has finished;
        // clearing the flag keeps a second Kill from closing them again.
        Relate::INITEM.Close();
        Relate::INUNITSETDTL.Close();
        Relate::INTRANSDTL.Close();
        m_relations_open = false;
        SetTablesOpened(false);
    }
    m_procedure_name.Leave();
    return answer;
}

// Shows the warning, zeroes both the field and the exact quantity so they stay in step, and
// returns the focus to the field. It returns false in every case so callers can pass the result
// straight on.
bool ChangeUnitDialog::Refuse(const std::string& text)
{
    (void)Message(MessageBox::Notice(text, std::string(kWarningTitle), m_kind.warning_icon));
    INT2.ShippingQty = Decimal();
    m_exact = Decimal();
    const int quantity = Control(GetWindow(), "?INT2:SHIPPINGQTY");
    GetWindow().Display(quantity);
    GetWindow().Select(quantity);
    return false;
}

// Expects m_exact and m_exact_unit to be up to date, since it reads those and not the fields. A
// failed conversion is refused like an exceeded limit.
bool ChangeUnitDialog::CheckQuantity()
{
    const auto restated = ConvertUnitQuantity(m_limits.unit_set, m_exact_unit, m_limits.limit_unit, m_exact);
    if (!restated.IsOk()) {
        return Refuse(restated.Message());
    }
    INI26.ItemID = INT2.ItemID.Trimmed();
    // The item is fetched only for the unit named in the message; without an item row the limit
    // unit is named instead. The comparison does not depend on it.
    const std::string unit = Access::INITEM.TryFetch(INI26.KEY1) == 0 ? INI26.UnitID.Trimmed() : m_limits.limit_unit;
    if (const std::string refusal = m_kind.refusal(m_limits, restated.Value(), unit); !refusal.empty()) {
        return Refuse(refusal);
    }
    return true;
}

// Converts from the unrounded m_exact, so repeated picks do not add up rounding. If a box holds 3
// pieces, 10 pieces show as 3.3333 boxes; going back from the field would give 9.9999, while
// m_exact still carries the further digits.
void ChangeUnitDialog::TakeUnitPick()
{
    const std::string picked = INT2.ShippingUnit.Trimmed();
    const auto restated = ConvertUnitQuantity(m_limits.unit_set, m_exact_unit, picked, m_exact);
    if (!restated.IsOk()) {
        (void)Refuse(restated.Message());
        // Refuse has zeroed the quantity, and taking over the picked unit makes the next one typed
        // count in the unit now shown.
        m_exact_unit = picked;
        return;
    }
    m_exact = restated.Value();
    m_exact_unit = picked;
    // Only the field is cut to four places; m_exact keeps its full value.
    INT2.ShippingQty = m_exact.Stored(kScale);
    GetWindow().Display();
    (void)CheckQuantity();
}

bool ChangeUnitDialog::SetLineQuantities()
{
    // A typed quantity replaces the exact one the field was showing.
    if (Decimal(INT2.ShippingQty) != m_exact.Stored(kScale) || INT2.ShippingUnit.Trimmed() != m_exact_unit) {
        // With m_exact at 3.33333 the untouched field reads 3.3333 and m_exact is kept; a typed
        // 3.3334 differs and replaces it.
        m_exact = Decimal(INT2.ShippingQty);
        m_exact_unit = INT2.ShippingUnit.Trimmed();
    }
    if (!CheckQuantity()) {
        return false;
    }
    // Both conversions are made before either result is written, so a failure leaves QT and Qty as
    // they were. For 2 BOX of 12 PCS, with BOX as line unit and PCS as limit unit, QT becomes 2
    // and Qty 24.
    const auto in_line_unit = ConvertUnitQuantity(m_limits.unit_set, m_exact_unit, INT2.UnitID.Trimmed(), m_exact);
    const auto in_limit_unit = ConvertUnitQuantity(m_limits.unit_set, m_exact_unit, m_limits.limit_unit, m_exact);
    if (!in_line_unit.IsOk() || !in_limit_unit.IsOk()) {
        return Refuse(in_line_unit.IsOk() ? in_limit_unit.Message() : in_line_unit.Message());
    }
    INT2.QT = in_line_unit.Value().Stored(kScale);
    INT2.Qty = in_limit_unit.Value().Stored(kScale);
    return true;
}

// The dialog's own checks come before the base class. LevelConsumed returns without calling it, so
// a refused OK does not reach the base handling that would complete the form.
Byte ChangeUnitDialog::TakeAccepted()
{
    Window& window = GetWindow();
    const int control = Field();
    if (!InAcceptAll()) {
        if (control == Control(window, "?INT2:SHIPPINGQTY")) {
            // A typed quantity is exact by definition and replaces whatever an earlier unit pick
            // had computed.
            m_exact = Decimal(INT2.ShippingQty);
            m_exact_unit = INT2.ShippingUnit.Trimmed();
            if (!CheckQuantity()) {
                return LevelConsumed;
            }
        } else if (control == Control(window, "?INT2:SHIPPINGUNIT")) {
            TakeUnitPick();
        } else if (control == OkControl() && !SetLineQuantities()) {
            return LevelConsumed;
        }
    }
    return WindowManager::TakeAccepted();
}

void RunChangeUnit(const ChangeUnitKind& kind, const ChangeUnitLimits& limits)
{
    RecordBinding binding;
    binding.AddRecord(INT2);
    RunWindowProcedure<ChangeUnitDialog>(kind.procedure, nullptr, kind.resource, &binding, kind, limits);
}

// Units are trimmed to match the trimmed values taken from INT2. The return limits keep their
// defaults, as ReceiptRefusal reads max_receive alone.
void ChangeUnitID(Real max_qty, std::string_view unit_set, std::string_view qty_unit)
{
    ChangeUnitLimits limits;
    limits.unit_set = std::string(TrimRight(unit_set));
    limits.limit_unit = std::string(TrimRight(qty_unit));
    limits.max_receive = Decimal::FromDouble(max_qty);
    RunChangeUnit(ReceiptChangeUnit(), limits);
}

// Both limits must be given in inventory_unit, the unit CheckQuantity converts to before
// comparing.
void ChangeUnitIDReturn(Short allow_minus, Long return_limit, Long location_limit, std::string_view unit_set,
    std::string_view inventory_unit)
{
    ChangeUnitLimits limits;
    limits.unit_set = std::string(TrimRight(unit_set));
    limits.limit_unit = std::string(TrimRight(inventory_unit));
    limits.allow_minus = allow_minus;
    limits.return_limit = Decimal(return_limit);
    limits.location_limit = Decimal(location_limit);
    RunChangeUnit(ReturnChangeUnit(), limits);
}

} // namespace tv
