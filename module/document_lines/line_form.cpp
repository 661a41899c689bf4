/*
 * Runs the window on which one document line is edited, from opening its tables to storing or
 * cancelling the line. RunLineForm binds the record buffers and builds the form; Init then opens
 * the tables, primes the line, sets the controls by settings and rights, and sets up the lists
 * last. Events go through TakeEvent to the window and field handlers, a successful write ends in
 * AfterStored, and TakeCloseEvent undoes a cancelled line. The methods share the global line and
 * header buffers INT2 and INT4 and the form's own m_state. The lists may be touched only once
 * m_lists_ready is set, and Kill closes the tables by flags that record what was opened.
 */
#include "module/document_lines/line_form.h"

#include "module/frame/governed_events.h"
#include "module/frame/module_objects.h"
#include "module/frame/module_variables.h"
#include "module/frame/procedures.h"
#include "module/frame/settings.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <array>
#include <utility>

namespace tv {

namespace {

// The tables the form reads and writes, opened with the window in this order and closed in the same order.
std::array<RelationManager*, 40> FormRelations()
{
    // The array size must equal the number of entries, now 40. One entry fewer would still compile
    // but leave a null pointer at the end, which OpenRelations would dereference. INFIFOBALANCE is
    // not in the list because Init opens it later, under its own flag.
    return { &Relate::APGLGROUP, &Relate::APSUPPLIERTAXGROUP, &Relate::DUMMYTOTALS, &Relate::INGLGROUP, &Relate::INITEM,
        &Relate::INITEMBALANCE, &Relate::INLOCATION, &Relate::INPRICELIST, &Relate::INTAXDETAIL, &Relate::INTAXGROUP,
        &Relate::INTRANSDTL, &Relate::INTRANSFIFODTL, &Relate::INTRANSHDR, &Relate::INTRANSLOT, &Relate::INTRANSLOTDTL,
        &Relate::INTRANSTAXDTL, &Relate::INUNITSETDTL, &Relate::INWAREHOUSE, &Relate::PSTRANSDTL,
        &Relate::ZVADDITIONALREMARKSDETAIL, &Relate::ZVDETAIL1, &Relate::ZVDETAIL2, &Relate::ZVDETAIL3,
        &Relate::ZVDETAIL4, &Relate::ZVENTITY, &Relate::ZVPERIOD, &Relate::ZVPROJECTS, &Relate::ZVSETUP,
        &Relate::ZVTRTYPE, &Relate::ZVTAXTYPE, &Relate::VINITEMBALANCE, &Relate::VPROJECTITEMS,
        &Relate::VSO_OUTSTANDING, &Relate::VSO_OUTSTANDING2, &Relate::VSUMINTRANSLOT, &Relate::PSTRANSHDR,
        &Relate::ZVPROJECTITEM, &Relate::VRETURN_PS, &Relate::VRETURN_PS2, &Relate::ZVREASON };
}

// The line-field controls whose value key 734 recalls from the last saved line, with the field they show.
constexpr std::array<std::string_view, 43> kHistoryControls { "?INT2:ORDERNO", "?INT2:ORDERLINENO", "?INT2:LINETYPE",
    "?INT2:ITEMID", "?INT2:BARCODE", "?INT2:ITEMID:2", "?INT2:LOCATIONID", "?INT2:DESCRIPTION", "?INT2:QT",
    "?INT2:UNITID", "?INT2:QTY", "?INT2:QTY2", "?INT2:UNITPRICE", "?INT2:DISCPCT_", "?INT2:DISCPCT", "?INT2:DISCPCT2",
    "?INT2:DISCPCT3", "?INT2:DISCPCT4", "?INT2:DISCPCT5", "?INT2:GROSSAMT", "?INT2:DISCAMT", "?INT2:INVDISCAMT",
    "?INT2:TAXABLE", "?INT2:TAXAMT", "?INT2:ROUNDING", "?INT2:NETAMT", "?INT2:REMARKS", "?INT2:STRING1",
    "?INT2:STRING2", "?INT2:STRING3", "?INT2:STRING4", "?INT2:NUMERIC1", "?INT2:STRING1:2", "?INT2:STRING2:2",
    "?INT2:STRING3:2", "?INT2:STRING4:2", "?INT2:NUMERIC1:2", "?INT2:LENGTH_", "?INT2:WIDTH_", "?INT2:HEIGHT",
    "?INT2:DIAMETER", "?INT2:MINUS_", "?INT2:REASONID" };

} // namespace

// The kind is held by reference, so it must outlive the form, while the arguments are copied into
// m_state. m_locals binds to the Loc inside that copy, so m_state has to stay declared before
// m_locals in the class.
LineForm::LineForm(Window& window, const LineFormKind& kind, const LineFormState& arguments, RecordBinding& binding)
    : WindowManager(window)
    , m_kind(kind)
    , m_state(arguments)
    , m_rights(*kind.areas)
    , m_locals(m_state.Loc)
    , m_lists(*this, *kind.lists)
{
    binding.SetLocals(&m_locals);
}

// Refills one mutable member at each call and returns a reference to it. A caller that keeps the
// reference sees the values change at the next call, so anything that must stay fixed has to be
// copied.
const LineListValues& LineForm::ListValues() const
{
    m_list_values.UsePriceList = m_state.UsePriceList;
    m_list_values.PriceHeld = m_state.PriceHeld;
    m_list_values.UseOrder = m_state.UseOrder;
    // Only a kind limited by both returnable quantity and stock caps its lots at the location
    // limit. With LocationLimit 8 and MaxReceiveQty 20 such a kind gets 8, and the other kinds get
    // 20.
    m_list_values.LotLimit
        = Decimal(m_kind.limit == LineLimit::ReturnableAndStock ? m_state.LocationLimit : m_state.MaxReceiveQty);
    m_list_values.UnitSetID = m_state.UnitSetID.Trimmed();
    m_list_values.QtyUnitText = m_state.Loc.QtyUnitText.Trimmed();
    return m_list_values;
}

void LineForm::Show(std::string_view name, bool shown)
{
    if (shown) {
        GetWindow().Unhide(C(name));
    } else {
        GetWindow().Hide(C(name));
    }
}

void LineForm::Enable(std::string_view name, bool enabled)
{
    if (enabled) {
        GetWindow().Enable(C(name));
    } else {
        GetWindow().Disable(C(name));
    }
}

// Sets two properties together: ReadOnly refuses typing and Skip takes the control out of the tab
// order. Turning it off clears both, so a Skip wanted on its own must be set after this call.
void LineForm::SetReadOnly(std::string_view name, bool on)
{
    GetWindow().SetProp(C(name), Prop::ReadOnly, Value(on ? 1 : 0));
    GetWindow().SetProp(C(name), Prop::Skip, Value(on ? 1 : 0));
}

void LineForm::Select(std::string_view name)
{
    GetWindow().Select(C(name));
}

// Posting nothing in view mode keeps the accepted rules, which may change the line, from running
// on a line that is only shown.
void LineForm::PostAccepted(std::string_view name)
{
    if (ViewOnly()) {
        return;
    }
    Post(Event::Accepted, C(name));
}

// An empty name becomes control 0, which stands for the whole window.
void LineForm::Redraw(std::string_view name)
{
    GetWindow().Display(name.empty() ? 0 : C(name));
}

Button LineForm::Say(std::string_view text, std::string_view title, Icon icon)
{
    return Message(MessageBox::Notice(std::string(text), std::string(title), icon));
}

// An early return leaves the form partly built, which is why the tables and lists carry flags
// telling how far it got. The request is taken from GlobalRequest first, since the rights check,
// PrimeUpdate and the insert, change and view branches depend on it.
Byte LineForm::Init()
{
    m_procedure_name.Enter(m_kind.procedure);
    m_state.request = GlobalRequest;
    // A refused change, view or delete ends here. A refused insert goes on building the whole form
    // and is closed at the end of Init through m_refused_insert.
    if (m_rights.RefusedAtInit()) {
        if (m_state.request != RequestInsert) {
            return LevelCancel;
        }
        m_refused_insert = true;
    }
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    SetFirstField(1);
    AddItem(ModuleTranslator());
    AddHistoryFile(Access::INTRANSDTL);
    for (const std::string_view control : kHistoryControls) {
        // The field is found from what the control shows, not from the control's own name, so a
        // second control for a field, such as one ending in :2, needs no special case. A use of
        // INT2:QTY gives QTY. Without a colon, npos + 1 wraps to 0 and the whole text is looked
        // up. A control whose field INT2 does not know gets no history.
        const std::string& use = GetWindow().Definition(C(control)).use;
        if (const auto index = INT2.IndexOf(use.substr(use.find(':') + 1))) {
            AddHistoryField(C(control), *index);
        }
    }
    AddUpdateFile(m_file);
    SetCancelControl(C("?CANCEL"));
    // Must come before PrimeUpdate and the priming below, which read these tables.
    OpenRelations();
    // A view gets no OK control and skips PrimeUpdate, so nothing is primed for writing.
    if (m_state.IsView()) {
        SetViewOnly(true);
    } else {
        SetOkControl(C("?OK"));
        if (PrimeUpdate() != LevelGoOn) {
            return LevelConsumed;
        }
    }
    // The window is opened before the settings are applied, because the steps below set properties
    // on its controls.
    WindowManager::Open(GetWindow(), nullptr);
    ReadSettings();
    SetQuantityPictures();
    SetOrderControls();
    if (m_state.IsInsert()) {
        // Any other entry mode keeps field 1, set as the first field above.
        if (m_kind.entry_mode() == 1) {
            SetFirstField(C("?INT2:ITEMID"));
        } else if (m_kind.entry_mode() == 2) {
            SetFirstField(C("?INT2:BARCODE"));
        }
        PrimeLineControls();
    } else if (m_state.IsChange()) {
        if (!PrimeChangedLine()) {
            return LevelConsumed;
        }
    }
    ShowExtraFields();
    m_state.Loc.UserDefinedLabel = GetConfig("IN_UserDefinedLabel", Value(""));
    // Taken after the priming above, so it holds the unit the line starts with, before the
    // operator can change it.
    m_state.SavedUnitID = INT2.UnitID.str();
    ReadUserDefinedDescription();
    // This clears Skip as well as ReadOnly, so the configured Skip has to be set after it. In the
    // reverse order the setting would be lost.
    SetReadOnly("?INT2:DESCRIPTION", false);
    GetWindow().SetProp(
        C("?INT2:DESCRIPTION"), Prop::Skip, Value(GetConfig("IN_SKIP_OVER_DESCRIPTION", Value(0)) == "1" ? 1 : 0));
    ReadLocationRange();
    RefreshRights();
    // Open compares against this height to find out whether the window has been resized since.
    m_opening_height = static_cast<Long>(GetWindow().GetProp(0, Prop::Height).ToInt());
    m_rights.ApplyAccessRights(GetWindow());
    Relate::INFIFOBALANCE.Open();
    m_fifo_open = true;
    SetDiscountGroups();
    SetUpUnitDrop();
    SetUpLists();
    SetAlerts();
    if (m_refused_insert) {
        CloseRefusedInsertForm(*this);
    }
    return LevelGoOn;
}

void LineForm::OpenRelations()
{
    for (RelationManager* relation : FormRelations()) {
        relation->Open();
    }
    m_relations_open = true;
    SetTablesOpened(true);
}

// Each flag is cleared once its tables are closed, so a second call does nothing, and a call after
// an Init that stopped early closes only what was opened.
void LineForm::CloseRelations()
{
    if (m_fifo_open) {
        Relate::INFIFOBALANCE.Close();
        m_fifo_open = false;
    }
    if (m_relations_open) {
        for (RelationManager* relation : FormRelations()) {
            relation->Close();
        }
        m_relations_open = false;
        SetTablesOpened(false);
    }
}

// Must run after the request is known, because a view leaves quick_form as it came in and never
// turns batch insert on. Only the text 1 turns the quick form on, whereas lot_details is on for
// any text other than 0.
void LineForm::ReadSettings()
{
    LineFormSettings& settings = m_state.settings;
    if (!m_state.IsView()) {
        settings.quick_form = GetConfig(m_kind.quick_form_key, Value(0)) == "1";
        SetBatchInsert(settings.quick_form);
    }
    auto number = [](std::string_view key) {
        return static_cast<Short>(Value(GetConfig(key, Value(0))).ToInt());
    };
    settings.use_csv_lot = number("IN_UseCsvRcvLot");
    settings.extra_in_front = number("Extrafield_infront");
    settings.allocate_trailer = number("IN_AllocateTrailer");
    settings.allocate_trailer_mtd = number("IN_AllocateTrailerMtd");
    settings.lot_details = GetConfig("IN_INTransLotDtl", Value("0")) != "0";
    settings.use_trailer_type = ConfigIsOn("ZV_UseTrailerType", Value(0));
    m_state.Qty2Entered = 0;
}

// Only the setting 4 gives four decimals; a missing or different one gives two, so 12.5 shows as
// 12.5000 or 12.50. The entry fields use the picture without a sign, while the stock, tolerance
// and list columns use the signed one because they may show negative figures. The list columns go
// by number, so moving a column in the layout means changing the number here.
void LineForm::SetQuantityPictures()
{
    const bool four = ConfigIs(m_kind.qty_format_key, Value("2"), "4");
    const Value entry(four ? "@n25.4" : "@n25.2");
    const Value shown(four ? "@n-25.4" : "@n-25.2");
    Window& window = GetWindow();
    for (const std::string_view name : { "?INT2:QT", "?INT2:QTY", "?INT2:QTY2" }) {
        window.SetProp(C(name), Prop::Picture, entry);
    }
    for (const std::string_view name : { "?PO:STOCK", "?TOLERANCE_" }) {
        window.SetProp(C(name), Prop::Picture, shown);
    }
    window.SetProp(C("?LIST"), Prop::ColumnPicture, shown, 3);
    window.SetProp(C("?LIST"), Prop::ColumnPicture, shown, 5);
    window.SetProp(C("?LIST:4"), Prop::ColumnPicture, shown, 2);
    window.SetProp(C("?LIST:2"), Prop::ColumnPicture, shown, 3);
}

// With orders in use the item is locked against typing and lookup, and one of the two order lookup
// buttons is hidden: the :5 button when OrderPerLine is set, otherwise the :4 button. Without
// orders the order group is hidden too.
void LineForm::SetOrderControls()
{
    Window& window = GetWindow();
    if (m_state.UseOrder == 1) {
        SetReadOnly("?INT2:ITEMID", true);
        Disable("?CALLLOOKUP");
        Hide(m_state.OrderPerLine != 0 ? "?CALLLOOKUP:5" : "?CALLLOOKUP:4");
        ShowOrderGroup(true);
    } else {
        window.Hide(C("?INT2:ORDERNO:PROMPT"), C("?CALLLOOKUP:5"));
        ShowOrderGroup(false);
    }
    Hide("?CHANGEUNITID");
}

// Fetches the line's item into INI26 and then evaluates the configured expression. The expression
// can use only the four INTLD names bound here, read from the buffer on evaluation. An unknown
// item, an empty setting or an expression that fails all leave the description empty, so a bad
// setting does not stop the form.
void LineForm::ReadUserDefinedDescription()
{
    INI26.ItemID = INT2.ItemID.str();
    if (Access::INITEM.TryFetch(INI26.KEY1) != 0) {
        m_state.Loc.UserDefinedDesc = "";
        return;
    }
    const std::string expression = GetConfig("IN_UserDefinedDesc", Value(""));
    if (expression.empty()) {
        m_state.Loc.UserDefinedDesc = "";
        return;
    }
    ExpressionBindings names;
    names.Bind("INTLD:SiteID", ExpressionBindings::Getter([] { return Value(INTLD.SiteID.Trimmed()); }));
    names.Bind("INTLD:Sys", ExpressionBindings::Getter([] { return Value(INTLD.Sys); }));
    names.Bind("INTLD:LineNo", ExpressionBindings::Getter([] { return Value(INTLD.LineNo); }));
    names.Bind("INTLD:LotID", ExpressionBindings::Getter([] { return Value(INTLD.LotID.Trimmed()); }));
    const Result<Value> value = names.Evaluate(expression);
    m_state.Loc.UserDefinedDesc = value ? value.value().ToText() : std::string();
}

void LineForm::ReadLocationRange()
{
    m_state.RangeLoc1 = ReadPreserved(kLocationRangePreserved, "IN:RangeLoc1", Value("0"), "0");
    m_state.RangeLoc2 = ReadPreserved(kLocationRangePreserved, "IN:RangeLoc2", Value("zzzz"), "zzzz");
}

// Exactly one of the two groups is enabled, so discounts are entered either through GROUP1 or
// through GROUP3.
void LineForm::SetDiscountGroups()
{
    const bool percentages = INT2.DiscPct_ == 1;
    Enable("?GROUP1", percentages);
    Enable("?GROUP3", !percentages);
}

// The range values are passed as getters that read m_state and the kind when called, not as values
// fixed at set-up. Choosing a unit writes it into the line. Choosing a reason writes its number
// into the line and its description into the local the control shows. A kind with reason_trans 0
// has no reason drop at all.
void LineForm::SetUpUnitDrop()
{
    m_unit_drop.Init(C("?INT2:UNITID"), Access::INUNITSETDTL, "INU3:KEY1");
    m_unit_drop.AddRange(
        "INU3:UnitSetID", ExpressionBindings::Getter([this] { return Value(m_state.UnitSetID.Trimmed()); }));
    m_unit_drop.AddField("INU3:UnitID");
    m_unit_drop.AddUpdateField("INU3:UnitID", "INT2:UnitID");
    AddItem(m_unit_drop);
    if (m_kind.reason_trans != 0) {
        m_reason_drop.Init(C("?LOC:REASON"), Access::ZVREASON, "ZVRS:KEY1");
        m_reason_drop.AddRange("ZVRS:Trans", ExpressionBindings::Getter([this] { return Value(m_kind.reason_trans); }));
        m_reason_drop.AddField("ZVRS:Description");
        m_reason_drop.AddUpdateField("ZVRS:Number", "INT2:ReasonID");
        m_reason_drop.AddUpdateField("ZVRS:Description", "LOC:REASON");
        AddItem(m_reason_drop);
        ShowStoredReason();
    }
}

void LineForm::ShowStoredReason()
{
    // A stored line opens with its own reason shown; a new one has none yet.
    m_state.Loc.Reason = "";
    if (INT2.ReasonID == 0) {
        return;
    }
    // A reason is keyed by transaction kind and number, so both must be set before the fetch. When
    // no row is found, the text stays empty although the line keeps its number.
    ZVRS.Trans = m_kind.reason_trans;
    ZVRS.Number = INT2.ReasonID;
    if (Access::ZVREASON.TryFetch(ZVRS.KEY1) == 0) {
        m_state.Loc.Reason = ZVRS.Description.str();
    }
}

void LineForm::SetUpLists()
{
    m_lists.SetUp();
    // Set only after SetUp, since Open, Reset, Update and the event handlers test this flag before
    // using a list. Init can return before reaching this point.
    m_lists_ready = true;
}

void LineForm::RefreshRights()
{
    m_rights.Refresh(GetWindow());
    // Taking the rights back enables what the rights disable; a read-only line stays read-only.
    if (m_read_only) {
        ApplyReadOnly();
    }
}

// The base class goes first, and any answer but LevelGoOn leaves the tables open and the procedure
// name entered, so the clean-up runs only when the base really ends the window.
Byte LineForm::Kill()
{
    if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
        return answer;
    }
    CloseRelations();
    m_procedure_name.Leave();
    return LevelGoOn;
}

Byte LineForm::Ask()
{
    switch (m_state.request) {
    case RequestView:
        GetWindow().SetTitle("View Record");
        break;
    case RequestInsert:
        GetWindow().SetTitle("Record Will Be Added");
        break;
    case RequestChange:
        GetWindow().SetTitle("Record Will Be Changed");
        break;
    // A delete request lands here and gets an empty title.
    default:
        GetWindow().SetTitle("");
        break;
    }
    return WindowManager::Ask();
}

void LineForm::Open()
{
    WindowManager::Open();
    if (m_lists_ready) {
        for (NqvSql1* list : m_lists.InResetOrder()) {
            list->UpdateHeaders();
        }
    }
    const auto height = static_cast<Long>(GetWindow().GetProp(0, Prop::Height).ToInt());
    // Posts Sized at most once in the form's life. Marking the first reload flag makes the Sized
    // handler refill the first list in accepted order for the new height.
    if (height != m_opening_height && !m_sized_posted) {
        m_sized_posted = true;
        m_state.reload[0] = 1;
        Post(Event::Sized);
    }
}

void LineForm::Reset(bool force)
{
    // While all controls are being accepted in one pass, neither the lists nor the window are
    // reset, so the pass is not disturbed by refills.
    if (InAcceptAll()) {
        return;
    }
    if (m_lists_ready) {
        for (NqvSql1* list : m_lists.InResetOrder()) {
            list->Reset(force);
        }
    }
    WindowManager::Reset(force);
}

void LineForm::Update()
{
    if (m_lists_ready) {
        for (NqvSql1* list : m_lists.InResetOrder()) {
            list->Update();
        }
    }
    WindowManager::Update();
}

Byte LineForm::Run()
{
    return WindowManager::Run();
}

void LineForm::SetAlerts()
{
    WindowManager::SetAlerts();
    AlertAccessRightsKey(GetWindow());
}

// Copies the site, system, transaction code and period from the header, which ties a new line to
// its document. INT4 must therefore hold the right header before an insert starts.
Byte LineForm::PrimeFields()
{
    INT2.SiteID = INT4.SiteID.str();
    INT2.Sys = INT4.Sys;
    INT2.TransCode = INT4.TransCode;
    INT2.PeriodID = INT4.PeriodID;
    return WindowManager::PrimeFields();
}

// Only a delete is checked here; insert and change go straight to the base. An approved or void
// header, or approved details, refuses it with LevelConsumed, which makes Init stop.
Byte LineForm::PrimeUpdate()
{
    if (m_state.request == RequestDelete) {
        // A void document keeps its lines as they were voided.
        if (INT4.Approved == 1 || INT4.Void_ == 1 || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1) {
            SetDeleteEnabled(false);
            Warn("It cannot be deleted.");
            return LevelConsumed;
        }
        // Recorded before the base call, so the buffer already names the login when the delete is
        // carried out.
        INT2.Changed_by = GLO.CurrentLogin.Get().Trimmed();
    }
    return WindowManager::PrimeUpdate();
}

// Publishes the current line's key in the globals before each event, so code run by the event
// finds the right line even after the buffer has moved to another one. The base handler is passed
// as a callback, which lets the rights check act around it.
Byte LineForm::TakeEvent()
{
    GLO.SiteID = INT2.SiteID.str();
    GLO.Sys = INT2.Sys;
    GLO.LineNo = INT2.LineNo;
    GLO.App = "IN";
    return TakeGovernedEvent(*this, m_rights, [this] { return WindowManager::TakeEvent(); });
}

Byte LineForm::TakeWindowEvent()
{
    if (const Byte answer = WindowManager::TakeWindowEvent(); answer != LevelGoOn) {
        return answer;
    }
    switch (EventNumber()) {
    case Event::Reload:
        if (m_lists_ready) {
            for (NqvSql1* list : m_lists.InResetOrder()) {
                list->Reset(true);
            }
        }
        break;
    case Event::GainFocus:
        RefreshRights();
        break;
    case Event::Sized: {
        // The reload flags are indexed by the accepted order, not by the reset order used
        // elsewhere. Mixing the two would refill the wrong list.
        std::array<NqvSql1*, 4> lists = m_lists.InAcceptedOrder();
        for (std::size_t at = 0; at < lists.size(); ++at) {
            // A flag is cleared only when its list is really refilled; before the lists are ready
            // it stays set for a later Sized event.
            if (m_state.reload[at] != 0 && m_lists_ready) {
                m_state.reload[at] = 0;
                lists[at]->Reset(true);
            }
        }
        break;
    }
    default:
        break;
    }
    return LevelGoOn;
}

// The lists see each field event first, and a nonzero answer from them ends its handling here.
Byte LineForm::TakeFieldEvent()
{
    const int control = Field();
    const auto event = static_cast<int>(EventNumber());
    if (m_lists_ready) {
        if (const Byte answer = m_lists.TakeFieldEvent(control, event); answer != 0) {
            return answer;
        }
    }
    if (control == C("?CURRENTTAB") && !InAcceptAll() && EventNumber() == Event::NewSelection) {
        const auto tab = GetWindow().GetProp(control, Prop::Selected).ToInt();
        // Entering tab 3 or 6 puts the focus on that tab's list and posts NewSelection to it, so
        // the list reacts as if the operator had picked a row.
        if (tab == 3 || tab == 6) {
            const int list = C(tab == 3 ? "?LIST" : "?LIST:2");
            GetWindow().Select(list);
            Post(Event::NewSelection, list);
        }
    }
    // A recompute that does not answer LevelGoOn consumes the event, so the base handler does not
    // see it.
    if (control == C("?CALCULATOR") && !InAcceptAll() && CalculatorRecompute() != LevelGoOn) {
        return LevelConsumed;
    }
    // The details follow the highlighted lot by the lot list itself.
    return WindowManager::TakeFieldEvent();
}

Byte LineForm::InsertAction()
{
    const Byte written = WindowManager::InsertAction();
    // A failed write skips AfterStored, so its effects never come from a line that was not stored.
    if (written == LevelGoOn) {
        AfterStored();
    }
    return written;
}

Byte LineForm::ChangeAction()
{
    const Byte written = WindowManager::ChangeAction();
    if (written == LevelGoOn) {
        AfterStored();
    }
    return written;
}

void LineForm::AfterStored()
{
    // Only a stored line moves the next line's default location, the item's last price and the price log.
    *m_kind.last_line_location = INT2.LocationID.str();
    AfterOk();
}

// In the quick form the window stays open after a stored insert, and this prepares it for the next
// line. The request and the insert count are read before the base call because that call may
// change them. A count going from 2 to 3 shows that a line was written; an unchanged count leaves
// the form alone.
Byte LineForm::TakeCompleted()
{
    const bool inserting = m_state.IsInsert();
    const int stored = InsertedCount();
    const Byte answer = WindowManager::TakeCompleted();
    if (answer != LevelGoOn) {
        return answer;
    }
    if (inserting && m_state.settings.quick_form && InsertedCount() > stored && !GetWindow().IsClosed()) {
        SetUpLists();
        for (NqvSql1* list : m_lists.InResetOrder()) {
            list->Reset(true);
        }
        PrimeLineControls();
        ShowExtraFields();
        INI26.ItemID = INT2.ItemID.str();
        if (Access::INITEM.TryFetch(INI26.KEY1) != 0) {
            // A failed fetch must not leave the previous line's item in the buffer.
            INI26.Clear();
        }
        m_state.Loc.QtyUnitText = "";
        m_state.Loc.UserDefinedDesc = "";
        m_state.Loc.Reason = "";
        // Without this, the tax rows computed for the line just stored could be written with the
        // next one.
        m_tax_rows.reset();
        Redraw();
    }
    return answer;
}

// Acts only when the form was cancelled and is not a view. Otherwise the base answer is passed on
// untouched.
Byte LineForm::TakeCloseEvent()
{
    const Byte answer = WindowManager::TakeCloseEvent();
    if (answer != LevelGoOn) {
        return answer;
    }
    if (Response() != ResponseCancelled || m_state.IsView()) {
        return answer;
    }
    if (m_state.IsInsert()) {
        // A line already written during the insert is removed as a row; otherwise only the rows
        // that hang on the unstored line are removed.
        if (m_file.StoredEarly()) {
            m_file.RemoveEarlyRow();
        } else {
            RemoveUnstoredLineRows();
        }
        return answer;
    }
    // Fetching by key puts the stored row back over the edited buffer, which drops the cancelled
    // changes. The amounts are then computed again from the stored values, but only when the row
    // is found and the header is not locked.
    if (Access::INTRANSDTL.TryFetch(INT2.KEY1) == 0 && !HeaderLocked()) {
        RecomputeAmounts();
    }
    return answer;
}

// Sets only these seven values; the request is left out because Init takes it from GlobalRequest.
LineFormState LineFormArguments(Short header_request, Short use_price_list, Short price_held, Short use_order,
    Short order_per_line, Short use_project, Long price_version)
{
    LineFormState arguments;
    arguments.HeaderRequest = header_request;
    arguments.UsePriceList = use_price_list;
    arguments.PriceHeld = price_held;
    arguments.UseOrder = use_order;
    arguments.OrderPerLine = order_per_line;
    arguments.UseProject = use_project;
    arguments.PriceVersion = price_version;
    return arguments;
}

// The binding is declared here so that it outlives the form, whose constructor adds the locals to
// it. The nine buffers are added before the window procedure starts.
void RunLineForm(const LineFormKind& kind, const LineFormState& arguments)
{
    RecordBinding binding;
    for (Record* record :
        std::initializer_list<Record*> { &INT2, &INT4, &INL, &INI26, &ZVS, &ZVD1, &ZVD3, &ZVD4, &ZVD5 }) {
        binding.AddRecord(*record);
    }
    RunWindowProcedure<LineForm>(kind.procedure, kind.views, kind.resource, &binding, kind, arguments, binding);
}

} // namespace tv
