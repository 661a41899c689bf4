// One return-to-receipt link: which received line, how much of it, at what cost.
#include "module/return/return_links_form.h"

#include "module/frame/module_objects.h"
#include "module/frame/procedures.h"
#include "platform/runtime/text.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/file_manager_form_file.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv {

namespace {

constexpr int kHistoryKey = 734;
// Number under which PickReceiptLine asks Run for the picker; Run passes other numbers on to the
// base class.
constexpr UShort kReceiptLookup = 1;
constexpr std::string_view kFourPlaces = "@n-25.4";
constexpr std::string_view kTwoPlaces = "@n-25.2";

} // namespace

// INRETURNDTL through its manager; a change that names another receipt line moves the link to that key,
// so that the row changed is the one the form was opened on.
class ReturnLinkFile final : public FormFile {
public:
    explicit ReturnLinkFile(const std::optional<return_links::LinkKey>& stored)
        : m_plain(Access::INRETURNDTL)
        , m_stored(stored)
    {
    }

    std::string_view Name() const override { return m_plain.Name(); }

    Record& Buffer() override { return m_plain.Buffer(); }

    std::string PrimeNewKey() override { return m_plain.PrimeNewKey(); }

    std::string InsertRecord() override { return m_plain.InsertRecord(); }

    std::string DeleteRecord() override { return m_plain.DeleteRecord(); }

    std::string UpdateRecord() override
    {
        const bool same_key = !m_stored
            || (EqualIgnoringCase(INR.ShipmentNo.Trimmed(), m_stored->shipment_no)
                && INR.ShipmentLineNo == m_stored->shipment_line_no);
        if (same_key) {
            return m_plain.UpdateRecord();
        }
        // The insert goes first: if it is refused, for example as a duplicate, the old link is
        // still in place.
        if (std::string why = m_plain.InsertRecord(); !why.empty()) {
            return why;
        }
        // The delete works on the key in the INR buffer, so the old key is put there for the
        // moment. The snapshot brings the new values back whether or not the delete succeeds.
        const std::vector<Value> moved = TakeSnapshot(INR);
        INR.ShipmentNo = m_stored->shipment_no;
        INR.ShipmentLineNo = m_stored->shipment_line_no;
        std::string why = m_plain.DeleteRecord();
        RestoreSnapshot(INR, moved);
        return why;
    }

private:
    FileManagerFormFile m_plain;
    // A reference, because the form learns the stored key in Init, after this object has been
    // made; a copy taken in the constructor would stay empty.
    const std::optional<return_links::LinkKey>& m_stored;
};

ReturnLinkForm::ReturnLinkForm(Window& window)
    : WindowManager(window)
    , m_file(std::make_unique<ReturnLinkFile>(m_stored))
{
}

// Defined here, where ReturnLinkFile is complete; the header only declares that class, and the
// unique_ptr needs the full type to delete it.
ReturnLinkForm::~ReturnLinkForm() = default;

int ReturnLinkForm::ControlNamed(std::string_view name) const
{
    return GetWindow().Control(name);
}

Byte ReturnLinkForm::Init()
{
    m_procedure_name.Enter("fReceiptRetDtl");
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    Window& window = GetWindow();
    AddItem(m_toolbar);
    GlobalRequest = 0;
    GlobalResponse = 0;
    AddItem(ModuleTranslator());
    RegisterHistory();
    AddUpdateFile(*m_file);
    SetCancelControl(ControlNamed("?CANCEL"));
    Relate::INRETURNDTL.Open();
    Relate::ZVPERIOD.Open();
    Relate::VRECEIPT.Open();
    // Tells Kill that there are relations to close; an Init that ended before this point leaves
    // the flag false.
    m_relations_open = true;
    SetTablesOpened(true);
    m_locked = return_links::DocumentLocked();
    if (m_locked && (Request() == RequestInsert || Request() == RequestDelete)) {
        // Also when the list's buttons were passed by: a locked return keeps the links it has.
        (void)Message(MessageBox::Notice(
            std::string(return_links::kLockedText), std::string(return_links::kWarningTitle), Icon::Exclamation));
        return LevelCancel;
    }
    if (Request() == RequestChange || Request() == RequestDelete) {
        // Taken before the operator can edit the fields, so that UpdateRecord and the link checks
        // can tell the row the form was opened on from the one now named. It stays empty for an
        // insert.
        m_stored = return_links::LinkKey { INR.ShipmentNo.Trimmed(), INR.ShipmentLineNo };
    }
    if (!ViewOnly()) {
        SetOkControl(ControlNamed("?OK"));
        SetCancelConfirmation(true);
        if (PrimeUpdate() != LevelGoOn) {
            return LevelConsumed;
        }
    }
    WindowManager::Open(window, nullptr);
    ReadReturnLine();
    // A locked return can still be opened for a change, to look at the link; OK is disabled, and
    // CheckedWrite refuses the write as well.
    if (m_locked) {
        window.Disable(ControlNamed("?OK"));
    }
    ApplyQuantityPictures();
    if (Request() == RequestInsert) {
        // Has to follow ReadReturnLine, which refreshes INT2 from the stored line; earlier, the
        // link could start with an outdated quantity.
        INR.QT = Decimal(INT2.QT);
        INR.Qty = Decimal(INT2.Qty);
        Post(Event::Accepted, ControlNamed("?CALLLOOKUP"));
    }
    SetAlerts();
    window.Display();
    return LevelGoOn;
}

void ReturnLinkForm::RegisterHistory()
{
    AddHistoryFile(*m_file);
    for (const auto& [control, field] :
        { std::pair { "?INR:SHIPMENTNO", "ShipmentNo" }, std::pair { "?INR:SHIPMENTLINENO", "ShipmentLineNo" },
            std::pair { "?INR:QT", "QT" }, std::pair { "?INR:QTY", "Qty" }, std::pair { "?INR:COGSUNIT", "COGSUnit" },
            std::pair { "?INR:COGSUNIT2", "COGSUnit2" } }) {
        // A name the record does not know is left out of the history, and the remaining fields are
        // still registered.
        if (const auto index = INR.IndexOf(field)) {
            AddHistoryField(ControlNamed(control), *index);
        }
    }
    SetHistoryKey(kHistoryKey);
}

void ReturnLinkForm::ReadReturnLine()
{
    // The line as stored, when it is; a line not found keeps the buffer as the caller left it.
    Access::INTRANSDTL.Open();
    (void)Access::INTRANSDTL.TryFetch(INT2.KEY1);
    Access::INTRANSDTL.Close();
    m_qt_unit = INT2.UnitID.Trimmed();
    m_item = return_links::ReadLinkItem();
    // These names are the locals defined in fReceiptRetDtl. Without a binding the units are not
    // shown, but the members set above still serve the conversion.
    if (FieldBinding* binding = GetWindow().Binding()) {
        (void)binding->Set("LOC:QtUnit", Value(m_qt_unit));
        (void)binding->Set("LOC:QtyUnit", Value(m_item.inventory_unit));
    }
    GetWindow().Display();
}

void ReturnLinkForm::ApplyQuantityPictures()
{
    // Any value other than "4" gives two places, including the default of "2" when nothing is
    // configured.
    const bool four_places = GETCONFIG("IN_QtyFormat2", "G", "G", Value("2")) == "4";
    for (const std::string_view name : { "?INR:QT", "?INR:QTY" }) {
        GetWindow().SetProp(ControlNamed(name), Prop::Picture, Value(four_places ? kFourPlaces : kTwoPlaces));
    }
}

// Ties a new link to the return line in INT2: site, document and line number are not left for the
// operator to enter.
Byte ReturnLinkForm::PrimeFields()
{
    INR.SiteID = INT2.SiteID.Trimmed();
    INR.Sys = INT2.Sys;
    INR.LineNo = INT2.LineNo;
    return WindowManager::PrimeFields();
}

Byte ReturnLinkForm::Run(UShort number, Byte request)
{
    if (number != kReceiptLookup) {
        return WindowManager::Run(number, request);
    }
    return CallLookup(number, request, [] { Select_Receipt(); });
}

Byte ReturnLinkForm::TakeAccepted()
{
    const int control = Field();
    // The conversion runs before the base class handles the field, and the receipt line is looked
    // up after it. While all fields are being accepted together neither happens, so saving does
    // not repeat lookups or messages.
    if (control == ControlNamed("?INR:QT") && !InAcceptAll()) {
        ConvertQuantity();
    }
    const Byte answer = WindowManager::TakeAccepted();
    if (InAcceptAll()) {
        return answer;
    }
    if (control == ControlNamed("?INR:SHIPMENTNO") || control == ControlNamed("?INR:SHIPMENTLINENO")) {
        TakeReceiptLine();
    } else if (control == ControlNamed("?CALLLOOKUP")) {
        PickReceiptLine();
    } else if (control == ControlNamed("?OK") && ViewOnly()) {
        // OK on a view stores nothing, so the caller is told that nothing was changed.
        SetResponse(ResponseCancelled);
    }
    return answer;
}

void ReturnLinkForm::ConvertQuantity()
{
    Update();
    std::string why;
    if (const auto quantity = return_links::InventoryQuantity(m_item, m_qt_unit, Decimal(INR.QT), why)) {
        INR.Qty = *quantity;
        m_unconverted.clear();
    } else {
        // The shown Qty stays as it was, and is not stored as if it were QT restated.
        m_unconverted = why;
        (void)Message(MessageBox::Notice(why, std::string(return_links::kWarningTitle), Icon::Exclamation));
    }
    GetWindow().Display(ControlNamed("?INR:QTY"));
}

// The costs follow the receipt line named by both fields, typed or chosen; a line that is not received
// keeps no costs of another.
void ReturnLinkForm::TakeReceiptLine()
{
    Update();
    if (return_links::FetchReceivedLine()) {
        // The number and line are written back as the receipt view holds them, so a number typed
        // differently takes the stored spelling.
        INR.ShipmentNo = VRE.TRNo.Trimmed();
        INR.ShipmentLineNo = VRE.LineNo;
        INR.COGSUnit = Decimal(VRE.COGSUnit);
        INR.COGSUnit2 = Decimal(VRE.COGSunit2);
        Reset(true);
        return;
    }
    INR.COGSUnit = Decimal();
    INR.COGSUnit2 = Decimal();
    GetWindow().Display();
    // With one of the two fields still empty the entry is merely unfinished: the costs go to zero,
    // but no message appears.
    if (!INR.ShipmentNo.Trimmed().empty() && INR.ShipmentLineNo != 0) {
        (void)Refuse("Receipt " + INR.ShipmentNo.Trimmed() + " line " + std::to_string(INR.ShipmentLineNo)
                + " is not a received line.",
            "?INR:SHIPMENTNO");
    }
}

void ReturnLinkForm::PickReceiptLine()
{
    Update();
    // Accepting the receipt number leads to TakeReceiptLine, which fetches the costs; this method
    // itself copies just the number and line. The event is posted after a cancelled pick too, so
    // the line already named is looked up again.
    Post(Event::Accepted, ControlNamed("?INR:SHIPMENTNO"));
    VRE.TRNo = INR.ShipmentNo.Trimmed();
    if (Run(kReceiptLookup, RequestSelect) == ResponseCompleted) {
        INR.ShipmentNo = VRE.TRNo.Trimmed();
        INR.ShipmentLineNo = VRE.LineNo;
    }
    Reset(true);
}

Byte ReturnLinkForm::Refuse(const std::string& text, std::string_view control)
{
    (void)Message(MessageBox::Notice(text, std::string(return_links::kWarningTitle), Icon::Exclamation));
    // A control the window does not have gives 0 and the focus stays where it is; the refusal
    // stands all the same.
    if (const int number = ControlNamed(control); number != 0) {
        GetWindow().Select(number);
    }
    return LevelConsumed;
}

// Shared by insert and change. The lock is tested first, then a failed conversion, then the rules
// of the link, and the first refusal ends the write with the focus on the control concerned.
// Deletes do not pass here; Init turns them away for a locked return.
Byte ReturnLinkForm::CheckedWrite(bool insert)
{
    if (m_locked) {
        return Refuse(std::string(return_links::kLockedText), "?CANCEL");
    }
    if (!m_unconverted.empty()) {
        return Refuse(m_unconverted, "?INR:QT");
    }
    if (const std::string refusal = return_links::LinkRefusal(m_stored); !refusal.empty()) {
        return Refuse(refusal, "?INR:SHIPMENTNO");
    }
    return insert ? WindowManager::InsertAction() : WindowManager::ChangeAction();
}

Byte ReturnLinkForm::InsertAction()
{
    return CheckedWrite(true);
}

Byte ReturnLinkForm::ChangeAction()
{
    return CheckedWrite(false);
}

Byte ReturnLinkForm::Kill()
{
    const Byte answer = WindowManager::Kill();
    // Closes in the reverse order of Init, after the base class is done. Clearing the flag keeps a
    // second call from closing the relations twice.
    if (m_relations_open) {
        Relate::VRECEIPT.Close();
        Relate::ZVPERIOD.Close();
        Relate::INRETURNDTL.Close();
        m_relations_open = false;
        SetTablesOpened(false);
    }
    m_procedure_name.Leave();
    return answer;
}

void fReceiptRetDtl()
{
    // Declared before the binding, which keeps a pointer to it; being destroyed in reverse order,
    // the binding goes first.
    ValueMap locals;
    RecordBinding binding;
    binding.AddRecord(INR);
    binding.SetLocals(&locals);
    locals.Define("LOC:QtUnit", Value(std::string()));
    locals.Define("LOC:QtyUnit", Value(std::string()));
    RunWindowProcedure<ReturnLinkForm>("fReceiptRetDtl", nullptr, "talvo011", &binding);
}

} // namespace tv
