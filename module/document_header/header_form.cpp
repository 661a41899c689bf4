/*
 * Runs the header window of a goods receipt or a purchase return: both entry points go through
 * RunHeaderForm, which binds the record buffers and starts DocumentHeaderForm with the kind that
 * holds their differences. Init opens the tables, primes or opens the header and sets up the
 * lists. Reset and Update then keep the lists and the total tax in step with the header in INT4,
 * and Kill closes what Init opened. The flags m_relations_open, m_qty_calc_open and m_lists_ready
 * record how far Init came, so the later methods also work after an early return from it.
 */
#include "module/document_header/header_form.h"

#include "module/document_header/header_form_areas.h"
#include "module/document_header/header_form_locals.h"
#include "module/frame/governed_events.h"
#include "module/frame/module_objects.h"
#include "module/frame/procedures.h"
#include "module/frame/settings.h"
#include "platform/runtime/decimal.h"
#include "platform/ui/window.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <array>
#include <utility>

namespace tv {

using namespace document_header;

namespace {

// The tables the form reads and writes, opened with the window in this order and closed in the same order;
// the kind's order view last.
std::array<RelationManager*, 25> FormRelations(const HeaderFormKind& kind)
{
    // The array size is written out in the return type: raising it without adding an entry leaves
    // a null pointer at the end, which OpenRelations and CloseRelations would call through.
    return { &Relate::DUMMYTOTALS, &Relate::GLCOSTCENTER, &Relate::ININVOICEDISCOUNT, &Relate::INLOCATION,
        &Relate::INPRICEMASTER, &Relate::INTRANSDTL, &Relate::INTRANSHDR, &Relate::INTRANSHDRAPPROVAL,
        &Relate::PSTRANSHDR, &Relate::ZVADDITIONALREMARKS, &Relate::ZVAPPROVALSETDTL, &Relate::ZVCURRENCY,
        &Relate::ZVDELIVERYMTD, &Relate::ZVENTITY, &Relate::ZVHEADER1, &Relate::ZVHEADER2, &Relate::ZVHEADER3,
        &Relate::ZVHEADER4, &Relate::ZVPERIOD, &Relate::ZVSETUP, &Relate::ZVTOPID, &Relate::ZVTRTYPEUSERS,
        &Relate::ZVXRPERIOD, &Relate::ZVXRATE, &kind.order_view() };
}

// The other rows the form reads: the document's type, its suppliers, sums, periods, project and approval set.
std::array<RelationManager*, 7> ReadRelations()
{
    return { &Relate::ZVTRTYPE, &Relate::APSUPPLIER, &Relate::APSUPPLIER2, &Relate::VSUMINTRANSDTL,
        &Relate::ZVXRPERIODTAX, &Relate::ZVPROJECTS, &Relate::ZVAPPROVALSET };
}

// Key 734 recalls these fields of the last saved header: (control, field number in the record from 1).
constexpr std::array<std::pair<int, std::size_t>, 32> kHistoryFields { { { kTrDate, 9 }, { kTrTime, 10 },
    { kXrPeriod, 5 }, { kTrNo, 6 }, { kOrderNo, 55 }, { kProjectId, 13 }, { kSuppId, 16 }, { kTopId, 21 },
    { kTaxCalc, 23 }, { kCurrencyId, 40 }, { kTopDays, 22 }, { kNoDownload, 50 }, { kInvDiscChanged, 63 },
    { kXrPeriod2, 5 }, { kXrPeriodTax, 39 }, { kDlvMtdId, 28 }, { kExpectedDlv, 14 }, { kExpectedArv, 15 },
    { kShipToNote, 29 }, { kSuppShipTo, 78 }, { kHeaderNote, 30 }, { kFooterNote, 31 }, { kExtraString1, 58 },
    { kExtraString1 + kExtraStride, 59 }, { kExtraString1 + 2 * kExtraStride, 60 },
    { kExtraString1 + 3 * kExtraStride, 61 }, { kExtraNumeric1, 62 }, { kExtraDate1, 82 }, { kEntityId, 4 },
    { kNetAmt, 64 }, { kManualRef, 7 }, { kManualRef2, 8 } } };

// The extra-field entries and their lookup buttons, which the void mode disables.
constexpr std::array kExtraEntries { kExtraString1, kExtraLookup1, kExtraString1 + kExtraStride,
    kExtraLookup1 + kExtraStride, kExtraString1 + 2 * kExtraStride, kExtraLookup1 + 2 * kExtraStride,
    kExtraString1 + 3 * kExtraStride, kExtraLookup1 + 3 * kExtraStride, kExtraNumeric1, kExtraDate1 };

// The lists build their views with each window; the pass-through views belong to the carrier.
ProcedureViews& ReceiptFormViews()
{
    // Built on the first call and kept until the program ends, so the pointer given to
    // RunWindowProcedure outlives every window of this kind.
    static ProcedureViews views(std::string(ReceiptHeaderKind().procedure), [] {});
    return views;
}

ProcedureViews& ReturnFormViews()
{
    static ProcedureViews views(std::string(ReturnHeaderKind().procedure), [] {});
    return views;
}

void RunHeaderForm(const HeaderFormKind& kind, ProcedureViews& views, Short mode)
{
    // The binding must live as long as the window. It is passed on twice: by address for the
    // procedure runner, and again among the constructor arguments, where the form attaches its own
    // variables to it.
    RecordBinding binding;
    for (Record* record :
        std::initializer_list<Record*> { &INT4, &APS4, &APS1, &ZVX3, &PTAX, &ZVS, &ZVH, &ZVH2, &ZVH3, &ZVH4, &VSU }) {
        binding.AddRecord(*record);
    }
    RunWindowProcedure<DocumentHeaderForm>(kind.procedure, &views, kind.resource, &binding, mode, binding, kind);
}

} // namespace

// The form keeps a pointer to the kind, so the kind must outlive it. m_locals refers to
// m_state.Loc, which is why m_state has to stay declared before m_locals in the class.
DocumentHeaderForm::DocumentHeaderForm(Window& window, Short mode, RecordBinding& binding, const HeaderFormKind& kind)
    : WindowManager(window)
    , m_rights(*kind.areas)
    , m_locals(m_state.Loc)
    , m_lines(*this)
    , m_remarks(*this)
{
    m_state.kind = &kind;
    m_state.mode = mode;
    binding.SetLocals(&m_locals);
}

Byte DocumentHeaderForm::Init()
{
    m_procedure_name.Enter(m_state.Kind().procedure);
    // The tests on m_state.request in this file use this copy, so a later change of the global
    // does not alter what this form is doing.
    m_state.request = GlobalRequest;
    // A refused request other than an insert ends here, before any table is opened, so
    // CloseRelations finds both flags false and closes nothing.
    if (m_rights.RefusedAtInit()) {
        if (m_state.request != RequestInsert) {
            return LevelCancel;
        }
        // An insert goes through its whole initialisation and then closes without saving.
        m_refused_insert = true;
    }
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    SetFirstField(kTrDate);
    AddItem(m_toolbar);
    AddItem(ModuleTranslator());
    AddHistoryFile(Access::INTRANSHDR);
    // The table counts fields from 1 and AddHistoryField takes them from 0, so kTrDate, listed as
    // 9, is registered as 8. Field 5 appears twice because kXrPeriod and kXrPeriod2 are two
    // controls on the same field.
    for (const auto& [control, field] : kHistoryFields) {
        AddHistoryField(control, field - 1);
    }
    AddUpdateFile(m_file);
    m_file.SetStored(m_state.request != RequestInsert);
    SetCancelControl(kCancel);
    OpenRelations();

    // A view gets no OK control and primes nothing. When PrimeUpdate stops the form, the tables
    // are already open, and m_relations_open lets Kill close them.
    if (!m_state.IsView()) {
        SetOkControl(kOk);
        if (PrimeUpdate() != LevelGoOn) {
            return LevelConsumed;
        }
    }
    // The window has to be open before the void mode, the settings and the extra fields below
    // change its controls.
    WindowManager::Open(GetWindow(), nullptr);
    if (m_state.IsVoidMode()) {
        ApplyVoidMode();
    }
    ReadSettings();
    if (m_state.IsInsert()) {
        PrimeNewHeader();
        // A type already filled in by the priming is posted as if the operator had just accepted
        // it, so the rules of the type field run for it too.
        if (!m_state.Loc.TrType.str().empty()) {
            PostAccepted(kTrTypeDrop);
        }
    } else if (m_state.IsChange()) {
        OpenStoredHeader();
    }
    ShowHeaderExtraFields();
    RefreshRights();
    // Open compares the window height with this one, so it is taken before the resizer is
    // initialised.
    m_opening_height = static_cast<Long>(GetWindow().GetProp(0, Prop::Height).ToInt());
    m_resizer.Init(2, true, false);
    m_resizer.SetParentDefaults();
    AddItem(m_resizer);
    m_rights.ApplyAccessRights(GetWindow());
    GetWindow().SetIconList(kApprovalList, { "~Yes3.ico" });

    // Opened apart from the other tables and tracked by its own flag, because CloseRelations
    // treats it differently for a delete request.
    Relate::VINTRANSDTLQTYCALC.Open();
    m_qty_calc_open = true;
    for (FileManager* used : { &Access::INTRANSDTL, &Access::VINTRANSDTLQTYCALC, &Access::INTRANSHDRAPPROVAL,
             &Access::ZVADDITIONALREMARKS }) {
        used->UseFile();
    }
    // From here on Reset and Update include the three lists; before this call m_lists_ready makes
    // them pass the lists over.
    SetUpLists();
    m_drops.SetUp(*this, m_state);
    // The type lists are narrowed first and reloaded afterwards, so that their queues are filled
    // under the new limit.
    if (m_state.IsChange()) {
        m_drops.LimitTypesToOwn(m_state);
        m_drops.type.ResetQueue(true);
        m_drops.type_stored.ResetQueue(true);
    }
    SetAlerts();
    if (m_refused_insert) {
        CloseRefusedInsertForm(*this);
    }
    return LevelGoOn;
}

void DocumentHeaderForm::SetUpLists()
{
    SetUpLineList(m_lines, *this);
    SetUpApprovalList(m_approvals, *this);
    SetUpRemarksList(m_remarks, *this);
    m_lists_ready = true;
}

void DocumentHeaderForm::OpenRelations()
{
    for (RelationManager* relation : FormRelations(m_state.Kind())) {
        relation->Open();
    }
    for (RelationManager* relation : ReadRelations()) {
        relation->Open();
    }
    m_relations_open = true;
    SetTablesOpened(true);
}

// The flags are cleared as they are used, so a second call closes nothing twice.
void DocumentHeaderForm::CloseRelations()
{
    if (m_qty_calc_open && m_state.request != RequestDelete) {
        Relate::VINTRANSDTLQTYCALC.Close();
    }
    m_qty_calc_open = false;
    if (m_relations_open) {
        for (RelationManager* relation : FormRelations(m_state.Kind())) {
            relation->Close();
        }
        for (RelationManager* relation : ReadRelations()) {
            relation->Close();
        }
        m_relations_open = false;
        SetTablesOpened(false);
    }
}

// Must run after Init has named kOk as the OK control, since SetOkControl(0) takes that back.
// Void_ is set in the record buffer, for display.
void DocumentHeaderForm::ApplyVoidMode()
{
    // Shown as void and never stored: no OK, no insert or delete, the extra fields fixed.
    INT4.Void_ = 1;
    SetOkControl(0);
    SetDeleteEnabled(false);
    Window& window = GetWindow();
    window.Disable(kOk);
    window.Display(kOk);
    for (const int control : kExtraEntries) {
        window.Disable(control);
    }
    window.Display();
}

void DocumentHeaderForm::ReadSettings()
{
    if (!m_state.IsView()) {
        m_state.quick_form = GetConfig(m_state.Kind().quick_form_setting, Value(0)) == "1";
        SetBatchInsert(m_state.quick_form);
    }
    m_state.Loc.EnforceServerDate = ConfigIsOn("IN_ENFORCE_SERVER_DATE", Value(0)) ? Short { 1 } : Short { 0 };
    m_state.HeaderRequest = m_state.request;
    SetLineListPictures();
    // A receipt hides the control total when its setting is 1, a return shows it then.
    const bool setting_on = TrimRight(GetConfig(m_state.Kind().sec_qty_setting, Value(0))) == "1";
    if (setting_on != m_state.Kind().sec_qty_one_shows) {
        GetWindow().Hide(kControlTotalPrompt, kControlTotal);
    } else {
        GetWindow().Unhide(kControlTotalPrompt, kControlTotal);
    }
    m_state.Loc.ClearEntity = GetConfig("UseClearEntityOnTRType_", Value("0")) == "1" ? Short { 1 } : Short { 0 };
}

// Prices and quantities show four decimals when their own setting is 4 and two otherwise. The
// control total uses the quantity picture so that it reads like the column it is compared with.
// Columns are switched by width: with shipping units on, quantity and unit go to 0 and the
// shipping pair to 40 and 20; with them off, the first pair gets 75 and 20 and the shipping pair
// 0.
void DocumentHeaderForm::SetLineListPictures()
{
    Window& window = GetWindow();
    window.SetProp(
        kLineList, Prop::ColumnPicture, Value(GLO.PicturePrice.Get() == 4 ? "@n-25.4" : "@n-21.2"), kColumnUnitPrice);
    const char* quantity = ConfigIs(m_state.Kind().qty_format_setting, Value("2"), "4") ? "@n-25.4" : "@n-25.2";
    window.SetProp(kLineList, Prop::ColumnPicture, Value(quantity), kColumnQty);
    window.SetProp(kLineList, Prop::ColumnPicture, Value(quantity), kColumnShippingQty);
    window.SetProp(kControlTotal, Prop::Picture, Value(quantity));
    const bool shipping = GLO.UseShippingUnit.Get() == 1;
    window.SetProp(kLineList, Prop::ColumnWidth, Value(shipping ? 0 : 75), kColumnQty);
    window.SetProp(kLineList, Prop::ColumnWidth, Value(shipping ? 0 : 20), kColumnUnit);
    window.SetProp(kLineList, Prop::ColumnWidth, Value(shipping ? 40 : 0), kColumnShippingQty);
    window.SetProp(kLineList, Prop::ColumnWidth, Value(shipping ? 20 : 0), kColumnShippingUnit);
}

Byte DocumentHeaderForm::Kill()
{
    // The framework answers first: any answer but LevelGoOn leaves the tables open and the
    // procedure name entered.
    if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
        return answer;
    }
    CloseRelations();
    m_procedure_name.Leave();
    return LevelGoOn;
}

Byte DocumentHeaderForm::Ask()
{
    switch (m_state.request) {
    case RequestView:
        GetWindow().SetTitle("View Record");
        break;
    case RequestInsert:
        GetWindow().SetTitle(std::string(m_state.Kind().added_title));
        break;
    case RequestChange:
        GetWindow().SetTitle(std::string(m_state.Kind().changed_title));
        break;
    // Other requests, such as a delete, keep the title the window already has.
    default:
        break;
    }
    return WindowManager::Ask();
}

void DocumentHeaderForm::Open()
{
    WindowManager::Open();
    m_lines.UpdateHeaders();
    m_approvals.UpdateHeaders();
    m_remarks.UpdateHeaders();
    const auto height = static_cast<Long>(GetWindow().GetProp(0, Prop::Height).ToInt());
    // A height that differs from the one Init measured, say 340 against 300, means the window was
    // resized while opening, so one Sized event is posted to lay it out again. m_sized_posted
    // prevents a second post if Open runs again.
    if (height != m_opening_height && !m_sized_posted) {
        m_sized_posted = true;
        m_state.reset_lines = 1;
        Post(Event::Sized);
    }
}

// Nothing is refreshed while the framework is accepting all fields. Otherwise the order matters:
// the related rows are read first because the tax is computed from VSU, and the framework's own
// reset comes last, when the values to show are ready.
void DocumentHeaderForm::Reset(bool force)
{
    if (InAcceptAll()) {
        return;
    }
    ReadRelatedRecords();
    if (ListsReady()) {
        m_lines.Reset(force);
        m_approvals.Reset(force);
        m_remarks.Reset(force);
    }
    ComputeTotalTax();
    WindowManager::Reset(force);
}

void DocumentHeaderForm::ReadRelatedRecords()
{
    // A nonzero answer means no row was found. The buffer is then cleared, so the window does not
    // go on showing the row of an earlier header. The key fields must be set before each call.
    auto fetch = [](FileManager& file, Record& record, KeyId key) {
        if (file.TryFetch(key) != 0) {
            record.Clear();
        }
    };
    ZVT.TrType = INT4.TrType.Trimmed();
    fetch(Access::ZVTRTYPE, ZVT, ZVT.KEY1);
    // The ship-to supplier and the supplier are read through separate buffers, APS1 and APS4, so
    // that both can be shown at once.
    APS1.SuppID = INT4.SuppShipTo.str();
    fetch(Access::APSUPPLIER2, APS1, APS1.KEY1);
    APS4.SuppID = INT4.SuppID.str();
    fetch(Access::APSUPPLIER, APS4, APS4.KEY1);
    VSU.SiteID = INT4.SiteID.str();
    VSU.Sys = INT4.Sys;
    fetch(Access::VSUMINTRANSDTL, VSU, VSU.PK_);
    PTAX.PeriodID = INT4.XRPeriodTax;
    fetch(Access::ZVXRPERIODTAX, PTAX, PTAX.KEY1);
    ZVX3.PeriodID = INT4.XRPeriod;
    fetch(Access::ZVXRPERIOD, ZVX3, ZVX3.KEY1);
    ZVP2.ProjectID = INT4.ProjectID.str();
    fetch(Access::ZVPROJECTS, ZVP2, ZVP2.KEY1);
}

void DocumentHeaderForm::ComputeTotalTax()
{
    // For example, a net amount of 106.02 with 100.00 taxable and 0.02 rounding leaves 6.00 tax.
    // Decimal keeps the subtraction free of binary rounding errors.
    m_state.Loc.TotalTax = Decimal(INT4.NetAmt) - Decimal(VSU.Taxable) - Decimal(VSU.Rounding);
}

void DocumentHeaderForm::Update()
{
    if (ListsReady()) {
        m_lines.Update();
        m_approvals.Update();
        m_remarks.Update();
    }
    // The tax is computed after the framework's update and uses VSU as it stands; the sums
    // themselves are read again in Reset.
    WindowManager::Update();
    ComputeTotalTax();
}

Byte DocumentHeaderForm::Run()
{
    return WindowManager::Run();
}

void DocumentHeaderForm::SetAlerts()
{
    WindowManager::SetAlerts();
    AlertAccessRightsKey(GetWindow());
}

void DocumentHeaderForm::RefreshRights()
{
    m_rights.Refresh(GetWindow());
}

void fReceipt(Short mode)
{
    RunHeaderForm(ReceiptHeaderKind(), ReceiptFormViews(), mode);
}

void fReceiptReturn(Short mode)
{
    RunHeaderForm(ReturnHeaderKind(), ReturnFormViews(), mode);
}

} // namespace tv
