/*
 * Runs the checks and follow-up work when a field or button on a document line is accepted,
 * refusing entries that break order, location, quantity or stock limits. Each accepted control
 * goes through a rule before the base window handling, then one after it, and either can stop the
 * event. Rules hand work on by posting acceptance of another control, so a lookup leads to its
 * field's rule and many changes end in the quantity rule. The saved values in m_state are the last
 * accepted ones: rules compare against them to spot a change and restore them on refusal, so they
 * may be updated only once a change stands.
 */
#include "module/document_lines/line_form.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "module/line_amounts/line_quantities.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <string>

namespace tv {

namespace {

constexpr const char* kLineHasLots
    = "select 1 where exists (select 1 from DBA.INTransLot where SiteID = ? and Sys = ? and LineNo = ?)";
constexpr const char* kItemLot = "select Lot_ from DBA.INItem where ItemID = ?";
constexpr const char* kLocationUseLot = "select UseLot_ from DBA.INLocation where LocationID = ?";
constexpr const char* kCheckNegativeLot = "select \"DBA\".IN_CheckNegativeLot(?, ?, ?)";
constexpr const char* kShippedQty2 = "select \"DBA\".fShippedQty2(?, ?, ?, ?, ?, ?)";
constexpr const char* kCopyRemarks = "NoResultCall \"DBA\".CopyAdditionalRemarksDtl(?, ?, ?, ?, ?, ?, ?, ?)";

// The order site, sys, line matches the question marks of kLineHasLots and the arguments of
// kCheckNegativeLot, so it must change together with those statements.
std::vector<Value> LineKey()
{
    return { Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo) };
}

std::string Unit(const std::string& unit)
{
    return std::string(TrimRight(unit));
}

// Trailing blanks are ignored, leading ones are not: "A1  " equals "A1", but " A1" does not.
bool SameText(const std::string& a, const std::string& b)
{
    return TrimRight(a) == TrimRight(b);
}

} // namespace

// The lists are asked first, and a non-zero answer means the control was theirs. During an
// accept-all pass they are skipped, so that pass reaches the form's own rules directly. A stop
// from RuleBefore keeps the base handling from running at all, while a stop from RuleAfter only
// replaces its answer.
Byte LineForm::TakeAccepted()
{
    const int control = Field();
    if (!InAcceptAll() && m_lists_ready) {
        if (const Byte answer = m_lists.TakeAccepted(control); answer != 0) {
            return answer;
        }
    }
    // RuleBefore is skipped entirely here, so the quantity, price and OK checks never run for a
    // view.
    if (ViewOnly()) {
        // A view changes nothing: OK closes it.
        const Byte answer = WindowManager::TakeAccepted();
        const std::string& name = GetWindow().Name(control);
        if (name == "?OK") {
            Post(Event::CloseWindow);
        } else if (name.starts_with("?CALLLOOKUP") || name == "?TAXDTL") {
            // Lookups answer for themselves; the tax rows are only shown.
            (void)RuleAfter(control);
        } else if (name == "?EDITEXTRA" && !m_state.IsView()) {
            // A locked line's extra fields are still kept up to date; the editor writes them itself.
            (void)RuleAfter(control);
        }
        return answer;
    }
    if (const Byte stop = RuleBefore(control); stop != LevelGoOn) {
        return stop;
    }
    const Byte answer = WindowManager::TakeAccepted();
    if (const Byte stop = RuleAfter(control); stop != LevelGoOn) {
        return stop;
    }
    return answer;
}

Byte LineForm::RuleBefore(int control)
{
    const std::string& name = GetWindow().Name(control);
    if (name == "?INT2:QT") {
        return QuantityRule();
    }
    if (name == "?INT2:QTY2") {
        return SecondaryQuantityRule();
    }
    // A dimension has no rule of its own. It hands over to the quantity rule by posting, except in
    // an accept-all pass.
    if (name == "?INT2:LENGTH_" || name == "?INT2:WIDTH_" || name == "?INT2:HEIGHT") {
        if (!InAcceptAll()) {
            PostAccepted("?INT2:QT");
        }
        return LevelGoOn;
    }
    if (name == "?OK") {
        return OkChecks();
    }
    if (name == "?LOC:ADDTRAILER") {
        return AddTrailerRule();
    }
    if (name == "?INT2:MINUS_") {
        return AllocationBasisRule();
    }
    if (name == "?INT2:REASONID") {
        return AllocationLineRule();
    }
    // Names not matched above fall through to the price rule, so a new control with its own rule
    // must be tested before this point.
    return PriceRule(name);
}

// These rules run once the base handling of the accepted control is done. Names not matched here
// end in TrailerRuleAfter.
Byte LineForm::RuleAfter(int control)
{
    const std::string& name = GetWindow().Name(control);
    if (name == "?INT2:ORDERNO") {
        return OrderNoRule();
    }
    if (name == "?INT2:ORDERLINENO") {
        return OrderLineRule(false);
    }
    if (name == "?CALLLOOKUP:5") {
        return OrderLineRule(true);
    }
    if (name == "?CALLLOOKUP:4") {
        return OrderLookupRule();
    }
    if (name == "?INT2:ITEMID") {
        return ItemRule();
    }
    if (name == "?CALLLOOKUP") {
        return ItemLookupRule();
    }
    if (name == "?INT2:BARCODE") {
        return BarcodeRule();
    }
    if (name == "?CALLLOOKUP:BARCODE") {
        return BarcodeLookupRule();
    }
    if (name == "?INT2:LOCATIONID") {
        return LocationRule();
    }
    if (name == "?CALLLOOKUP:2") {
        return LocationLookupRule();
    }
    if (name == "?INT2:UNITID") {
        return UnitRule();
    }
    if (name == "?CHANGEUNITID") {
        return ChangeUnitRule();
    }
    if (name == "?CHPRICE") {
        return ChangePriceRule();
    }
    return TrailerRuleAfter(name);
}

// Returns true when the change must not go ahead, having warned the operator. The questions
// concern the line as saved, so callers ask before storing the new order or location in m_state.
bool LineForm::NegativeStockRefused(StockChange change)
{
    // There is something to protect only if the line already had a saved place. A location change
    // needs a saved location and an item; order and trailer changes need a saved order number and
    // a non-zero order line. A new line, a zero quantity or a non-stock item passes without a
    // query.
    const bool counts = change == StockChange::Location
        ? !m_state.SavedLocationID.Trimmed().empty() && !INT2.ItemID.Trimmed().empty()
        : !m_state.SavedOrderNo.Trimmed().empty() && m_state.SavedOrderLineNo != 0;
    if (!counts || Decimal(INT2.Qty) == Decimal(0) || m_state.NoStockItem != 0) {
        return false;
    }
    // A question that cannot be answered refuses the change (its box has been shown): stock is never
    // risked on an unread answer.
    bool failed = false;
    // The failed flag is sticky: once one query fails it stays set, so several questions can be
    // asked in a row and tested once afterwards.
    auto ask = [&failed](const char* statement, std::vector<Value> values) {
        const PassThroughAnswer answer = PassThroughSql({ statement, std::move(values), ResultField::AsLong });
        failed = failed || answer.failed;
        return answer.value.ToInt();
    };
    bool check = false;
    // With the setting at "1", having lots is enough to require the check. Otherwise the item's
    // Lot_ must be 2 and the place must use lots. For a location change that second part comes
    // from LotItem already in memory; for the others the saved location is queried.
    if (GetConfig("CheckNegativeStock_", Value("0")) == "1") {
        check = ask(kLineHasLots, LineKey()) == 1;
    } else {
        const auto lot = ask(kItemLot, { Value(m_state.SavedItemID.Trimmed()) });
        const bool lot_place = change == StockChange::Location
            ? m_state.LotItem == 1
            : ask(kLocationUseLot, { Value(m_state.SavedLocationID.Trimmed()) }) == 1;
        check = lot == 2 && lot_place;
    }
    if (failed) {
        return true;
    }
    if (!check) {
        return false;
    }
    const auto negative = ask(kCheckNegativeLot, LineKey());
    if (failed) {
        return true;
    }
    if (negative != 1) {
        return false;
    }
    switch (change) {
    case StockChange::Order:
        Warn("Access Denied | Change order causes negative stock.");
        break;
    case StockChange::Location:
        Warn("Access Denied | Change location causes negative stock.");
        break;
    case StockChange::Trailer:
        Warn("Access Denied | Change to trailer causes negative stock.");
        break;
    }
    return true;
}

// Replaces m_order_line whatever the outcome, so after a false return it is empty and must not be
// dereferenced.
bool LineForm::ReadOrderLine(std::string_view order, Long line)
{
    m_order_line = m_kind.read_order_line(order, line, m_kind.order_trans_code);
    return m_order_line.has_value();
}

// Accepts or undoes a changed order number or line. On acceptance TakeOrderLine rewrites the line
// from the order.
Byte LineForm::OrderNoRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    // Only this form's own order lookup, just cancelled, stops the rule: whatever another window last
    // answered says nothing about the order number.
    const bool lookup_cancelled = std::exchange(m_order_lookup_cancelled, false);
    // The exchange has already cleared the flag, so one cancelled lookup stops one pass and the
    // next acceptance is judged normally.
    if (lookup_cancelled) {
        if (GetWindow().IsVisible(C("?CALLLOOKUP:4"))) {
            Select("?CALLLOOKUP:4");
        } else if (GetWindow().IsVisible(C("?CALLLOOKUP:5"))) {
            Select("?CALLLOOKUP:5");
        }
        return LevelConsumed;
    }
    if (SameText(INT2.OrderNo.str(), m_state.SavedOrderNo.str()) && INT2.OrderLineNo == m_state.SavedOrderLineNo) {
        return LevelGoOn;
    }
    const bool refused = NegativeStockRefused(StockChange::Order);
    const Byte limited = GLO.SiteIDLimited;
    bool acceptable = !refused && ReadOrderLine(INT2.OrderNo.Trimmed(), INT2.OrderLineNo);
    // The && chain matters: m_order_line is dereferenced only after ReadOrderLine has filled it.
    // SiteIDLimited 0 accepts any site, 1 accepts only the current site, and any other value
    // accepts none.
    acceptable
        = acceptable && (limited == 0 || (limited == 1 && SameText(m_order_line->site, GLO.CurrentSiteID.Get().str())));
    acceptable = acceptable && !m_order_line->drop_shipment;
    if (!acceptable) {
        // The saved order is read again after being restored, so m_order_line describes what the
        // fields show and not the rejected order.
        INT2.OrderNo = m_state.SavedOrderNo.str();
        INT2.OrderLineNo = m_state.SavedOrderLineNo;
        (void)ReadOrderLine(INT2.OrderNo.Trimmed(), INT2.OrderLineNo);
        Redraw();
        return LevelGoOn;
    }
    const std::string order_project = std::string(TrimRight(m_order_line->project));
    if (order_project != INT4.ProjectID.Trimmed()) {
        Select("?INT2:ORDERNO");
        return LevelConsumed;
    }
    TakeOrderLine();
    return LevelGoOn;
}

// Needs a filled m_order_line, which OrderNoRule ensures. Overwrites the line's item, unit, texts,
// dimensions, project, limits and price terms, then locks the item fields because the order now
// determines them.
void LineForm::TakeOrderLine()
{
    // Works on a copy, so a later ReadOrderLine that replaces m_order_line cannot change the
    // values halfway through.
    const DocumentOrderLine order = *m_order_line;
    INT2.OrderLineNo = order.line_no;
    INT2.ItemID = order.item;
    INT2.UnitID = order.unit;
    // Saved along with the unit so that UnitRule does not take the order's unit for an operator's
    // change.
    m_state.SavedUnitID = INT2.UnitID.str();
    INT2.Remarks = order.remarks;
    INT2.LineType = order.line_type;
    Disable("?INT2:LINETYPE");
    // The first four arguments name the source line and the last four the target line, each as
    // kind, site, sys and line number.
    if (PassThroughSql(
            { kCopyRemarks,
                { Value("PS"), Value(std::string(TrimRight(order.site))), Value(order.sys), Value(order.line_no),
                    Value("IN"), Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo) } })
            .failed) {
        // The box has been shown; the line goes on without the order line's remarks.
    }
    // The remarks list is reset after the copy so that it can pick up the rows just written.
    if (m_lists_ready) {
        m_lists.Remarks().Reset(true);
    }
    INI26.ItemID = INT2.ItemID.str();
    ApplyLineItem();
    SetReadOnly("?INT2:LOCATIONID", false);
    Enable("?CALLLOOKUP:2");
    ComputeQuantities();
    INT2.ProjectID = order.project;
    INT2.SetNonNull(INT2.ProjectID);
    ZVP2.ProjectID = INT2.ProjectID.str();
    (void)Access::ZVPROJECTS.TryFetch(ZVP2.KEY1);
    INT2.ShippingUnit = INT2.UnitID.str();
    INT2.ShippingQty = INT2.QT;
    INT2.SetNonNull(INT2.ShippingUnit);
    INT2.SetNonNull(INT2.ShippingQty);
    INT2.Description = order.description;
    INT2.Length_ = order.length;
    INT2.Width_ = order.width;
    INT2.Height = order.height;
    INT2.Diameter = order.diameter;
    if (m_kind.receipt_controls) {
        ApplyTrailerDefaults();
    }
    // The tolerance is a percentage of the full ordered quantity, not of what is still open. With
    // 200 ordered, 80 open and 5 percent, Tolerance is 10 and MaxReceiveQty is 90.
    if (m_kind.limit == LineLimit::Outstanding) {
        m_state.Loc.OutstandingQty = order.open_qty;
        m_state.Loc.Tolerance = Decimal(INI26.TolerancePct) * order.qty / Decimal(100);
        m_state.MaxReceiveQty = order.open_qty + Decimal(m_state.Loc.Tolerance);
    } else {
        SetReturnLimits();
    }
    // The order line's terms restated per line unit in the document's currency: the defaults and what the
    // line opens with.
    if (const auto terms_row
        = line_amounts::ReadOrderLine(m_kind.terms_view(), INT2.OrderNo.Trimmed(), INT2.OrderLineNo)) {
        const line_amounts::PriceTerms terms
            = line_amounts::TermsFromOrderLine(line_amounts::SiblingConversions(), PriceInput(), *terms_row);
        line_amounts::PutTerms(INT2, terms);
        // The same terms go to the line and to all three copies in m_state, so right after an
        // order is taken the line does not differ from its defaults, accepted or opening terms.
        m_state.PriceDefaults = terms;
        m_state.AcceptedTerms = terms;
        m_state.OpeningTerms = terms;
    }
    // Once these are stored, a repeated acceptance of the same order returns early in OrderNoRule
    // and does not overwrite what the operator has entered since.
    m_state.SavedOrderNo = INT2.OrderNo.str();
    m_state.SavedOrderLineNo = INT2.OrderLineNo;
    m_state.SavedLineType = INT2.LineType.str();
    SetPricePictures();
    for (const std::string_view name : { "?INT2:ITEMID", "?INT2:BARCODE" }) {
        SetReadOnly(name, true);
        Disable(name);
    }
    Disable("?CALLLOOKUP");
    Disable("?CALLLOOKUP:BARCODE");
    if (m_kind.entry_mode() != 0) {
        Hide("?LOC:ADDTRAILER");
        Disable("?CALLLOOKUP:4");
        Disable("?CALLLOOKUP:5");
    }
    PostAccepted("?INT2:QT");
    PST1.SiteID = order.site;
    PST1.Sys = order.sys;
    PST1.LineNo = order.line_no;
    // The extra text and number fields are copied only if the source row is found; otherwise the
    // line keeps its own.
    if (Access::PSTRANSDTL.TryFetch(PST1.KEY1) == 0) {
        INT2.String1 = PST1.String1.str();
        INT2.String2 = PST1.String2.str();
        INT2.String3 = PST1.String3.str();
        INT2.String4 = PST1.String4.str();
        INT2.Numeric1 = PST1.Numeric1;
    }
    PostAccepted("?INT2:QT");
    // A lot line's quantity field is read-only, so outside entry mode 0 the operator is taken to
    // the third tab with an insert started. Other cases go to the quantity field.
    if (m_state.LotItem == 1 && m_kind.entry_mode() != 0) {
        GetWindow().SetProp(C("?CURRENTTAB"), Prop::Selected, Value(3));
        PostAccepted("?INSERT");
    } else {
        Select("?INT2:QT");
    }
    Reset(false);
}

// Both outcomes post acceptance of the order number. After a choice, OrderNoRule checks the new
// order; after a cancel, the flag set here makes it return the focus to a lookup button.
Byte LineForm::OrderLookupRule()
{
    Update();
    if (Run(1, RequestSelect) == ResponseCompleted) {
        INT2.OrderNo = m_kind.chosen_order_no();
        INT2.OrderLineNo = m_kind.chosen_order_line();
    } else {
        m_order_lookup_cancelled = true;
    }
    Reset(true);
    if (!InAcceptAll()) {
        PostAccepted("?INT2:ORDERNO");
    }
    return LevelGoOn;
}

// Serves both the order line field and its lookup button. The button always opens the lookup,
// while a typed number opens it only if that order line cannot be read.
Byte LineForm::OrderLineRule(bool from_button)
{
    if (from_button) {
        Update();
        if (Run(2, RequestSelect) == ResponseCompleted) {
            INT2.OrderLineNo = m_kind.chosen_order_line();
        }
    } else if (!InAcceptAll()
        && (INT2.OrderLineNo != 0 || GetWindow().GetProp(C("?INT2:ORDERLINENO"), Prop::Required).IsTrue())) {
        if (!ReadOrderLine(INT2.OrderNo.Trimmed(), INT2.OrderLineNo)) {
            if (Run(2, RequestSelect) == ResponseCompleted) {
                INT2.OrderLineNo = m_kind.chosen_order_line();
            } else {
                // Cancelling after an unreadable number keeps the operator in the field.
                // Cancelling from the button leaves the number as it was and carries on.
                Select("?INT2:ORDERLINENO");
                return LevelConsumed;
            }
        }
    }
    Reset(true);
    // Filling the line is left to OrderNoRule, which also compares the line number and so notices
    // when only that has changed.
    if (!InAcceptAll() && m_state.UseOrder == 1 && m_state.OrderPerLine == 0) {
        PostAccepted("?INT2:ORDERNO");
    }
    return LevelGoOn;
}

Byte LineForm::ItemRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    // The item is fetched by its ID only when the focus is on the item field or its button. When
    // BarcodeRule posts this event with the focus elsewhere, the INI26 record it found by barcode
    // is used as it stands.
    const int focus = GetWindow().Focus();
    if (focus == C("?INT2:ITEMID") || focus == C("?CALLLOOKUP")) {
        INI26.ItemID = INT2.ItemID.str();
        if (Access::INITEM.TryFetch(INI26.KEY1) != 0) {
            // A blank item ID in INI26 marks that no item was found, and BarcodeRule does the
            // same.
            INI26.ItemID = "";
        } else {
            INT2.Barcode = INI26.Barcode.str();
            INT2.ItemID = INI26.ItemID.str();
        }
    }
    ApplyLineItem();
    return LevelGoOn;
}

// INI26 carries the choice in both directions: it holds the current item when the lookup starts
// and the chosen one afterwards. Item and barcode are copied together so that the two fields
// describe the same item.
Byte LineForm::ItemLookupRule()
{
    Update();
    INI26.ItemID = INT2.ItemID.str();
    if (Run(3, RequestSelect) == ResponseCompleted) {
        INT2.ItemID = INI26.ItemID.str();
        INT2.Barcode = INI26.Barcode.str();
    }
    Reset(true);
    if (!InAcceptAll()) {
        Select("?INT2:ITEMID");
        PostAccepted("?INT2:ITEMID");
    }
    return LevelGoOn;
}

Byte LineForm::BarcodeRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    // Looks the item up through KEY3, the barcode key, where ItemRule uses KEY1. An empty barcode
    // is looked up only if the field is required.
    if (!INT2.Barcode.Trimmed().empty() || GetWindow().GetProp(C("?INT2:BARCODE"), Prop::Required).IsTrue()) {
        INI26.Barcode = INT2.Barcode.str();
        if (Access::INITEM.TryFetch(INI26.KEY3) != 0) {
            INI26.ItemID = "";
        } else {
            INT2.ItemID = INI26.ItemID.str();
            INT2.Barcode = INI26.Barcode.str();
        }
    }
    Reset(false);
    PostAccepted("?INT2:ITEMID");
    return LevelGoOn;
}

Byte LineForm::BarcodeLookupRule()
{
    Update();
    if (!InAcceptAll()) {
        PostAccepted("?INT2:ITEMID");
    }
    INI26.Barcode = INT2.Barcode.str();
    if (Run(3, RequestSelect) == ResponseCompleted) {
        INT2.Barcode = INI26.Barcode.str();
        INT2.ItemID = INI26.ItemID.str();
    }
    Reset(true);
    return LevelGoOn;
}

bool LineForm::HeaderLocked() const
{
    return INT4.Approved == 1 || INT4.Void_ == 1 || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1;
}

// An inserted line is left alone. For an existing line, Cancel is available only while the
// document is approved or void or its details are approved.
void LineForm::FollowCancelRule()
{
    if (!m_state.IsInsert()) {
        Enable("?CANCEL", HeaderLocked());
    }
}

// Switches the window between a line whose quantity comes from lots and one where it is typed.
// LotItem must change together with the controls, because the unit, order and stock rules branch
// on it.
void LineForm::SetLotLine(bool lots)
{
    if (lots) {
        SetReadOnly("?INT2:QT", true);
        Show("?TAB:3");
        Show("?GROUPLOTDTL", m_state.settings.lot_details);
        Show("?CSV", m_kind.receipt_controls);
        Enable("?CSV", m_kind.receipt_controls && m_state.settings.use_csv_lot == 1);
        m_state.LotItem = 1;
    } else {
        SetReadOnly("?INT2:QT", false);
        Hide("?TAB:3");
        Hide("?GROUPLOTDTL");
        Hide("?CSV");
        Disable("?CSV");
        m_state.LotItem = 0;
    }
}

// Checks run from the cheapest refusal to the full lookup of location, warehouse and item. Only
// when all pass is the new location saved, the quantity rebuilt and lot handling switched on or
// off.
Byte LineForm::LocationRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    const std::string location = INT2.LocationID.Trimmed();
    // Reloads INL from whatever location the field holds at the end. A refused location may have
    // left its own record in the buffer, so each refusal that restores the saved one ends here; a
    // failed fetch clears the record.
    auto finish = [this] {
        INL.LocationID = INT2.LocationID.str();
        if (Access::INLOCATION.TryFetch(INL.KEY1) != 0) {
            INL.Clear();
        }
        Redraw();
        Select(INT2.LocationID.Trimmed().empty() ? "?CALLLOOKUP:2" : "?INT2:QT");
        return LevelGoOn;
    };
    if (location == m_state.SavedLocationID.Trimmed()) {
        return finish();
    }
    if (INT4.Approved == 1 || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1) {
        Say("It cannot be changed.", "", Icon::None);
        Enable("?CANCEL");
        Disable("?OK");
        INT2.LocationID = m_state.SavedLocationID.str();
        Redraw();
        return LevelConsumed;
    }
    // The line's lots belong to the location they were received at: a line that has lots keeps its
    // location until the operator removes them in the lots list.
    if (PassThroughLong({ kLineHasLots, LineKey(), ResultField::AsLong }) == 1) {
        Warn("The line has lots at location " + m_state.SavedLocationID.Trimmed()
            + ".|Delete its lots before changing the location.");
        INT2.LocationID = m_state.SavedLocationID.str();
        Select("?INT2:LOCATIONID");
        return finish();
    }
    // The text is built from the typed location before refuse puts the saved one back in the
    // field.
    const std::string unqualified = "Location ID \"" + location + "\" unqualified";
    auto refuse = [&](bool speak) {
        INT2.LocationID = m_state.SavedLocationID.str();
        if (speak) {
            Warn(unqualified);
        }
        Select("?INT2:LOCATIONID");
        return finish();
    };
    // Asked only when receipt controls apply, and before INL is loaded with the new location.
    const bool negative = m_kind.receipt_controls && NegativeStockRefused(StockChange::Location);
    INL.LocationID = location;
    const bool found = Access::INLOCATION.TryFetch(INL.KEY1) == 0;
    if (negative || !found || INL.Blocked != 0 || INL.LocationType == 2) {
        // NegativeStockRefused has already shown its message, so the general one is held back in
        // that case.
        return refuse(!negative);
    }
    INW.ID = INL.WarehouseID.str();
    const bool warehouse = Access::INWAREHOUSE.TryFetch(INW.KEY1) == 0;
    const std::string code = INW.ID.Trimmed();
    // The location's warehouse must belong to the line's site and the document's entity. The range
    // test compares text, not numbers, so "10" sorts before "9".
    if (!warehouse || !SameText(INW.SiteID.str(), INT2.SiteID.str())
        || !SameText(INW.EntityID.str(), INT4.EntityID.str())
        || (m_kind.receipt_controls && (code < m_state.RangeLoc1.Trimmed() || code > m_state.RangeLoc2.Trimmed()))) {
        return refuse(true);
    }
    INI26.ItemID = INT2.ItemID.str();
    if (INT2.ItemID.Trimmed().empty() || Access::INITEM.TryFetch(INI26.KEY1) != 0) {
        return refuse(true);
    }
    INI27.ItemID = INT2.ItemID.str();
    INI27.LocationID = location;
    INI27.PeriodID = INT2.PeriodID;
    // A missing balance row does not refuse the location; the operator is told and the rule goes
    // on.
    if (Access::INITEMBALANCE.TryFetch(INI27.KEY1) != 0) {
        Say("Item Balance for ItemID=" + INT2.ItemID.Trimmed() + " LocationID=" + location
                + " PeriodID=" + std::to_string(INT2.PeriodID) + " does not exist|It will be created now.",
            "Information", Icon::Information);
    }
    // From here the location counts as accepted, and a stop by RefuseOverLimit further down does
    // not bring the old one back.
    m_state.SavedLocationID = location;
    INT2.QT = Decimal(0);
    Redraw();
    PostAccepted("?INT2:QT");
    const Short lot = INI26.Lot_;
    const Short use_lot = INL.UseLot_;
    // Lots need both sides: an item with Lot_ 1 or 2 and a location with UseLot_ 1. An item with
    // Lot_ 2 at a location with UseLot_ 0 is handled as a line without lots.
    if ((lot == 1 || lot == 2) && use_lot == 1) {
        FollowCancelRule();
        SetLotLine(true);
    } else {
        if (m_state.LotItem == 1) {
            FollowCancelRule();
        }
        if (m_kind.limit == LineLimit::Outstanding && m_state.UsesOrderLine()
            && ReadOrderLine(INT2.OrderNo.Trimmed(), INT2.OrderLineNo)) {
            // The quantity was zeroed above, so a line without lots is refilled with what the
            // order still has open.
            INT2.QT = m_order_line->open_qt;
            INT2.Qty = m_order_line->open_qty;
            // A part of the ordered quantity in the secondary unit; an order line of no quantity has none.
            const bool has_unit2 = !INI26.Unit2.Trimmed().empty();
            // If 25 of 100 ordered are open, the share is 0.25, and an OrderQty2 of 40 gives a
            // Qty2 of 10. A zero ordered quantity yields no share, which leaves Qty2 at 0.
            const auto share = Decimal::TryDivide(m_order_line->open_qty, m_order_line->qty);
            INT2.Qty2 = Decimal(INT2.Qty) != Decimal(0) && has_unit2 && share ? *share * Decimal(m_state.OrderQty2)
                                                                              : Decimal(0);
        }
        SetLotLine(false);
    }
    if (m_kind.limit == LineLimit::ReturnableAndStock) {
        SetReturnLimits();
    }
    ComputeQuantities();
    if (RefuseOverLimit() != LevelGoOn) {
        return finish();
    }
    if (m_state.LotItem == 1 && m_kind.entry_mode() != 0) {
        GetWindow().SetProp(C("?CURRENTTAB"), Prop::Selected, Value(3));
        PostAccepted("?INSERT");
    }
    PostAccepted("?INT2:QT");
    Reset(true);
    return finish();
}

Byte LineForm::RefuseOverLimit()
{
    if (m_kind.limit == LineLimit::ReturnableAndStock) {
        return RefuseOverStock();
    }
    // Exactly the maximum is still accepted, and a line without an order line has no limit on this
    // path.
    if (!m_state.UsesOrderLine() || Decimal(INT2.Qty) <= Decimal(m_state.MaxReceiveQty)) {
        return LevelGoOn;
    }
    Warn("Receive quantity larger than order quantity (" + Decimal(m_state.MaxReceiveQty).ToText() + " "
        + Unit(INI26.UnitID.str()) + ")");
    ClearQuantities();
    return LevelConsumed;
}

Byte LineForm::LocationLookupRule()
{
    Update();
    INL.LocationID = INT2.LocationID.str();
    if (Run(5, RequestSelect) == ResponseCompleted) {
        INT2.LocationID = INL.LocationID.str();
    }
    Reset(true);
    if (!InAcceptAll()) {
        PostAccepted("?INT2:LOCATIONID");
    }
    return LevelGoOn;
}

// Quantities are computed before the price refresh and again after it, so the cap and the amounts
// work from figures that match the refreshed line.
Byte LineForm::QuantityRule()
{
    if (InAcceptAll()) {
        return LevelGoOn;
    }
    ComputeQuantities();
    if (RefreshPriceForQuantity() != LevelGoOn) {
        return LevelConsumed;
    }
    ComputeQuantities();
    CapAtReturnLimit();
    Redraw();
    return AmountsAfterQuantity();
}

// When the secondary unit is also the inventory unit, Qty and Qty2 are one figure: Qty follows the
// entry, and a refusal clears both. Items not priced by the secondary unit finish after
// recomputing; the others are also held to the order's secondary quantity.
Byte LineForm::SecondaryQuantityRule()
{
    m_state.Qty2Entered = 1;
    const std::string inventory = INI26.UnitID.Trimmed();
    const std::string unit2 = INI26.Unit2.Trimmed();
    const bool unit2_is_inventory = !unit2.empty() && unit2 == inventory;
    if (unit2_is_inventory && m_kind.limit == LineLimit::ReturnableAndStock) {
        INT2.Qty = INT2.Qty2;
        Redraw("?INT2:QTY");
        if (RefuseOverStock() != LevelGoOn) {
            return LevelConsumed;
        }
    } else if (unit2_is_inventory) {
        const Decimal qty2 = INT2.Qty2;
        if (qty2 > Decimal(m_state.MaxReceiveQty) && m_state.UsesOrderLine()) {
            Warn("Maximum outstanding order quantity = " + Decimal(m_state.MaxReceiveQty).ToText() + " " + inventory);
            INT2.Qty2 = Decimal(0);
            INT2.Qty = Decimal(0);
            Redraw();
            Select("?INT2:QTY2");
            return LevelConsumed;
        }
        if (qty2 < Decimal(m_state.MaxReceiveQty)) {
            const Decimal converted = Decimal::FromDouble(INGETCONVUNIT(
                m_state.UnitSetID.Trimmed(), INT2.UnitID.Trimmed(), inventory, Decimal(INT2.QT).ToDouble()));
            // The entry may fall short of the converted quantity by the tolerance at most. If QT
            // converts to 100 and the tolerance is 5 percent, the minimum is 95 and an entry of 90
            // is refused. The test is skipped when the entry reaches MaxReceiveQty.
            const Decimal minimum = converted * (Decimal(100) - Decimal(INI26.TolerancePct)) / Decimal(100);
            if (qty2 < minimum) {
                Warn("Minimum available quantity = " + minimum.ToText() + " " + inventory);
                INT2.Qty2 = Decimal(0);
                INT2.Qty = Decimal(0);
                Redraw();
                Select("?INT2:QTY2");
                return LevelConsumed;
            }
        }
        INT2.Qty = INT2.Qty2;
        Redraw();
    }
    if (INI26.PriceByUnit2 != 1) {
        ComputeQuantities();
        return LevelGoOn;
    }
    if (m_state.UseOrder == 1 && !INT2.OrderNo.Trimmed().empty() && INT2.OrderLineNo != 0) {
        const PassThroughAnswer received = PassThroughSql({ kShippedQty2,
            { Value(m_kind.shipped_kind), Value(INT2.OrderNo.Trimmed()), Value(INT2.OrderLineNo),
                Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo) },
            ResultField::AsDecimal });
        // An unread quantity received is no reason to let more in: the line waits for a readable one.
        if (received.failed) {
            Select("?INT2:QTY2");
            return LevelConsumed;
        }
        // A return's server answer is what the line may still give back; a receipt's what was received.
        const Decimal limit = m_kind.limit == LineLimit::ReturnableAndStock
            ? received.value.ToDecimal()
            : Decimal(m_state.OrderQty2) + Decimal(m_state.OrderQty2Tol) - received.value.ToDecimal();
        if (Decimal(INT2.Qty2) > limit) {
            Warn("Maximum outstanding order secondary quantity = " + limit.ToText() + " " + unit2);
            INT2.Qty2 = Decimal(0);
            if (unit2_is_inventory) {
                INT2.Qty = Decimal(0);
            }
            Redraw();
            m_state.Qty2Entered = 1;
            PostAccepted("?INT2:QT");
            Select("?INT2:QTY2");
            return LevelConsumed;
        }
    }
    PostAccepted("?INT2:QT");
    return LevelGoOn;
}

Byte LineForm::UnitRule()
{
    if (InAcceptAll() || SameText(INT2.UnitID.str(), m_state.SavedUnitID.str())) {
        return LevelGoOn;
    }
    // Taken before the conversion below, so a refused unit can be undone together with its
    // quantity.
    const auto kept = INT2.QT;
    // A lot line keeps its inventory quantity and restates it in the new unit: 24 pieces become 2
    // when the new unit holds 12. Volume items are left out.
    if (m_state.LotItem == 1 && INI26.VolumeItem != 1) {
        INT2.QT = Decimal::FromDouble(INGETCONVUNIT(
            m_state.UnitSetID.Trimmed(), INI26.UnitID.Trimmed(), INT2.UnitID.Trimmed(), Decimal(INT2.Qty).ToDouble()));
    }
    if (m_state.UsePriceList == 1) {
        m_state.PriceListApplies = INT2.OrderNo.Trimmed().empty() || INT2.OrderLineNo == 0 ? 1 : 0;
    }
    if (m_state.PriceListApplies == 1) {
        ComputeQuantities();
        const line_amounts::PriceLookupInput input = PriceInput();
        // A price break of zero means the list has no price for this unit, so the former unit and
        // quantity return.
        if (line_amounts::PriceListBreak(input) == Decimal(0)) {
            Warn(line_amounts::kPriceListNotAvailable);
            INT2.UnitID = m_state.SavedUnitID.str();
            INT2.QT = kept;
            ComputeQuantities();
        } else {
            PostAccepted("?INT2:QT");
        }
    } else {
        PostAccepted("?INT2:QT");
    }
    // Runs after acceptance and refusal alike, because by now UnitID holds either the new unit or
    // the restored one.
    m_state.SavedUnitID = INT2.UnitID.str();
    Redraw();
    return LevelGoOn;
}

// The request is set just before the call so that the unit window opens for a change. Whatever it
// did, the quantity rule is posted afterwards to bring the line up to date.
Byte LineForm::ChangeUnitRule()
{
    Update();
    GlobalRequest = RequestChange;
    CallChangeUnit();
    Reset(false);
    if (!InAcceptAll()) {
        PostAccepted("?INT2:QT");
    }
    return LevelGoOn;
}

} // namespace tv
