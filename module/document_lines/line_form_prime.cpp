/*
 * Prepares the form for a line that already exists. The rows the line refers to (location,
 * project, item, ledger group) are read into their record buffers, opening values are remembered
 * in m_state and the controls are set to match. After that the default price terms are looked up,
 * and finally the window is locked if document, period or price list forbid changes. The order
 * matters: item, converted quantity and Unit2InUnitSet must be in place before PriceInput gathers
 * them.
 */
#include "module/document/current_period.h"
#include "module/document_lines/line_form.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "module/line_amounts/price_lookup.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

namespace tv {

bool LineForm::PrimeChangedLine()
{
    // Must precede SetPricePictures, which puts the default terms on the line when its type
    // differs from the saved one and would so replace the stored price.
    m_state.SavedLineType = INT2.LineType.str();
    SetPricePictures();
    Disable("?INT2:LINETYPE");
    for (const std::string_view name : { "?INT2:ORDERNO", "?INT2:ITEMID", "?INT2:BARCODE" }) {
        SetReadOnly(name, true);
    }
    for (const std::string_view name : { "?CALLLOOKUP:4", "?CALLLOOKUP:5", "?CALLLOOKUP", "?CALLLOOKUP:BARCODE" }) {
        Disable(name);
    }
    m_state.SavedLocationID = INT2.LocationID.str();
    m_state.OpeningLocationID = INT2.LocationID.str();
    m_state.SavedOrderNo = INT2.OrderNo.str();
    m_state.SavedOrderLineNo = INT2.OrderLineNo;
    INL.LocationID = INT2.LocationID.str();
    // Clearing keeps the lot setting of a previously read location from being applied to this
    // line.
    if (Access::INLOCATION.TryFetch(INL.KEY1) != 0) {
        INL.Clear();
    }
    ZVP2.ProjectID = INT4.ProjectID.str();
    // A project that is not found counts as unrestricted.
    m_state.ProjectRestricted = Access::ZVPROJECTS.TryFetch(ZVP2.KEY1) == 0 && ZVP2.ItemLimited == 1 ? 1 : 0;
    INI26.ItemID = INT2.ItemID.str();
    const bool item_found = Access::INITEM.TryFetch(INI26.KEY1) == 0;
    if (item_found) {
        m_state.Loc.UpdItem = INI26.UpdateLastPrice == 1 ? 1 : 0;
        Enable("?UPD_ITEM", INI26.UpdateLastPrice != 1);
        // Only the first four characters decide, so a longer method name beginning with FIFO shows
        // the tab as well.
        const std::string method = INI26.CostMethod.Trimmed().substr(0, 4);
        Show("?TAB6", method == "FIFO" || method == "LIFO");
        m_state.NoStockItem = INI26.ItemType == 3 ? 1 : 0;
        m_state.SavedItemID = INI26.ItemID.str();
        m_state.SavedBarcode = INI26.Barcode.str();
        m_state.UnitSetID = INI26.UnitSetID.str();
        const Short lot = INI26.Lot_;
        const Short use_lot = INL.UseLot_;
        // Lots are kept only where both agree: the item's lot setting is 1 or 2 and the location
        // uses lots.
        SetLotLine((lot == 1 || lot == 2) && use_lot == 1);
        if (INI26.VolumeItem == 1) {
            m_state.Loc.QtyUnitText = INI26.VolumeUnit.str();
            Show("?TAB:2");
        } else {
            m_state.Loc.QtyUnitText = INI26.UnitID.str();
            Hide("?TAB:2");
        }
        // Raised for this one conversion so that the stored secondary quantity counts as typed in.
        // Back at 0, it lets later entries be converted from the line unit.
        m_state.Qty2Entered = 1;
        ComputeQuantities();
        m_state.Qty2Entered = 0;
    }
    ING.ID = INI26.GL_GroupID.str();
    // Testing item_found first avoids looking up a group by the key of an item that was not read.
    const bool group_found = item_found && Access::INGLGROUP.TryFetch(ING.KEY1) == 0;
    if (!m_kind.receipt_controls) {
        // The return's Minus_ is the line's below-zero mark and its ReasonID the reason: no allocation here.
    } else if (INT2.LineType.Trimmed() == "T" && item_found && INI26.ItemType == 3 && group_found
        && (ING.X == 0 || ING.X == 6)) {
        Show("?TAB:4");
        if (m_state.settings.use_trailer_type) {
            Show("?TRAILERTYPE");
            Show("?CALCULATOR");
        }
        if (INT2.Minus_ != 0) {
            m_state.Loc.Allocate = 1;
            Enable("?LOC:ALLOCATE", INT2.TrailerTypeSet != 1);
            Show("?ALLOCATE:PROMPT");
            Show("?INT2:MINUS_");
            Redraw();
            PostAccepted("?INT2:MINUS_");
        } else {
            m_state.Loc.Allocate = 0;
        }
        // The reason belongs to value 5 alone; for the others it is reset along with hiding its
        // group.
        if (INT2.Minus_ == 5) {
            Show("?GROUPALLOCLINE");
        } else {
            Hide("?GROUPALLOCLINE");
            INT2.ReasonID = 0;
        }
    } else {
        Hide("?TAB:4");
        INT2.Minus_ = 0;
    }
    // Both start from the terms stored on the line, not from the defaults that are looked up
    // further down.
    m_state.AcceptedTerms = line_amounts::TermsOfLine(INT2);
    m_state.OpeningTerms = line_amounts::TermsOfLine(INT2);
    // Becomes 1 only for an item priced by its second unit when that unit exists in the item's
    // unit set. Both the price terms and LineIsReadOnly read it, so it is settled before them.
    m_state.Unit2InUnitSet = 0;
    if (item_found && INI26.PriceByUnit2 == 1) {
        INU3.UnitSetID = INI26.UnitSetID.str();
        INU3.UnitID = INI26.Unit2.str();
        m_state.Unit2InUnitSet = Access::INUNITSETDTL.TryFetch(INU3.FK3) == 0 ? 1 : 0;
    }
    m_state.OpeningQty = INT2.Qty;
    m_state.OpeningQT = INT2.QT;
    if (m_kind.limit == LineLimit::ReturnableAndStock) {
        SetReturnLimits();
    }
    if (!PrimeChangedPriceTerms()) {
        return false;
    }
    if (LineIsReadOnly()) {
        ApplyReadOnly();
    }
    // Wider than LineIsReadOnly: any period status other than 0 disables these buttons, while the
    // line itself is locked for 1 and 2 only. An unknown status counts as 0.
    if (INT4.Posted == 1 || INT4.Void_ == 1 || CurrentPeriodStatus().value_or(0) != 0) {
        Disable("?INSERT:2");
        Disable("?DELETE:2");
    }
    return true;
}

// Finds the terms a changed line is compared with, without putting them on the line. Returns false
// only if the price list has no break for the quantity; the caller then ends its preparation
// early.
bool LineForm::PrimeChangedPriceTerms()
{
    const line_amounts::Conversions& conversions = line_amounts::SiblingConversions();
    const line_amounts::PriceLookupInput input = PriceInput();
    if (m_state.UsesOrderLine()) {
        if (const auto order
            = line_amounts::ReadOrderLine(m_kind.terms_view(), INT2.OrderNo.Trimmed(), INT2.OrderLineNo)) {
            if (m_kind.limit == LineLimit::Outstanding) {
                // The line's own stored quantity is added back, since it may be kept. With 30
                // outstanding, 20 on this line, 100 ordered and a tolerance of 10 percent, the
                // outstanding quantity is 50, the tolerance 10 and the maximum 60.
                m_state.Loc.OutstandingQty = Decimal(VSO2.QtyOutStanding) + Decimal(INT2.Qty);
                m_state.Loc.Tolerance = Decimal(INI26.TolerancePct) * Decimal(VSO2.Qty) / Decimal(100);
                m_state.MaxReceiveQty = Decimal(m_state.Loc.OutstandingQty) + Decimal(m_state.Loc.Tolerance);
            }
            m_state.PriceDefaults = line_amounts::TermsFromOrderLine(conversions, input, *order);
        }
        if (INI26.PriceByUnit2 == 1) {
            ReadOrderSecondaryQty();
        }
        return true;
    }
    // The document works from orders but this line has no order line, so the order fields are
    // hidden.
    if (m_state.UseOrder == 1) {
        GetWindow().Hide(C("?INT2:ORDERNO:PROMPT"), C("?CALLLOOKUP:5"));
        ShowOrderGroup(false);
    }
    switch (line_amounts::ChoosePriceSource(input)) {
    case line_amounts::PriceSource::LastPrice:
        // The document uses a price list, yet the last price was chosen; the window shows a notice
        // of it.
        if (m_state.UsePriceList == 1) {
            Show("?PLERROR");
        }
        m_state.PriceDefaults = line_amounts::TermsFromLastPrice(conversions, input);
        break;
    case line_amounts::PriceSource::PriceList: {
        const Decimal found = line_amounts::PriceListBreak(input);
        // Remembered so that a later lookup giving the same break does not take it for a new one
        // and replace the opening terms.
        m_state.LastBreak = found;
        if (found == Decimal(0)) {
            Warn(line_amounts::kPriceListNotAvailable);
            Enable("?CANCEL");
            Disable("?OK");
            return false;
        }
        if (const auto row = line_amounts::ReadPriceListRow(input, found)) {
            m_state.PriceDefaults = line_amounts::TermsFromPriceList(conversions, input, *row);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

bool LineForm::LineIsReadOnly() const
{
    const std::optional<Short> period = CurrentPeriodStatus();
    const bool closed_period = period.has_value() && (*period == 1 || *period == 2);
    // A held price list locks a line only in documents without orders, unless the kind extends
    // this to order lines. An item priced by a second unit that is missing from its unit set is
    // exempt.
    const bool held = m_state.UsePriceList == 1 && m_state.PriceHeld == 1
        && (m_state.UseOrder == 0 || m_kind.held_price_locks_order_lines)
        && !(INI26.PriceByUnit2 == 1 && m_state.Unit2InUnitSet == 0);
    // The approval lookup stands last, so it runs only if none of the other conditions has already
    // locked the line.
    return INT4.Approved == 1 || closed_period || held || INT4.Void_ == 1
        || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1;
}

void LineForm::ApplyReadOnly()
{
    // Lasting, unlike the single controls disabled below: code that enables a field later, such as
    // ComputeQuantities, checks this flag.
    m_read_only = true;
    SetReadOnly("?INT2:LOCATIONID", true);
    Disable("?CALLLOOKUP:2");
    if (GetWindow().IsVisible(C("?TAB:3"))) {
        for (const std::string_view name : { "?INSERT", "?DELETE", "?INSERT:3", "?DELETE:3", "?GROUPCSV" }) {
            Disable(name);
        }
    }
    if (INT2.LineType.Trimmed() == "T") {
        Disable("?LOC:ALLOCATE");
        if (m_state.Loc.Allocate == 1) {
            Disable("?INT2:MINUS_");
        }
    }
    for (const std::string_view name :
        { "?INT2:STRING1", "?INT2:STRING2", "?INT2:STRING3", "?INT2:STRING4", "?INT2:NUMERIC1", "?INT2:STRING1:2",
            "?INT2:STRING2:2", "?INT2:STRING3:2", "?INT2:STRING4:2", "?INT2:NUMERIC1:2", "?CALLLOOKUP:3",
            "?CALLLOOKUP:6", "?CALLLOOKUP:7", "?CALLLOOKUP:8", "?CALLLOOKUP:9", "?CALLLOOKUP:10", "?CALLLOOKUP:11",
            "?CALLLOOKUP:12", "?INT2:DESCRIPTION", "?INT2:DISCPCT_", "?INT2:DISCAMT", "?INT2:DISCPCT", "?INT2:DISCPCT2",
            "?INT2:DISCPCT3", "?INT2:DISCPCT4", "?INT2:DISCPCT5", "?INT2:UNITPRICE", "?INT2:QT", "?INT2:QTY2",
            "?INT2:UNITID", "?INT2:ROUNDING", "?INT2:REMARKS", "?UPD_ITEM", "?SUBPRICEGROUP", "?LOC:REASON" }) {
        Disable(name);
    }
    Hide("?CHPRICE");
    // Cancel stays as the way out, since OK is disabled.
    Enable("?CANCEL");
    Disable("?OK");
    SetViewOnly(true);
}

} // namespace tv
