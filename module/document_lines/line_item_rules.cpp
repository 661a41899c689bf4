/*
 * Takes the item or barcode entered on a document line and accepts it, puts the last accepted one
 * back, or empties the entry. ApplyLineItem is the way in: it checks the item, then either lets
 * MatchOrderLine look for an order line or lets AcceptItem fill in unit, quantity, location and
 * description. The methods share the global buffers INT2 (line), INI26 (item) and INT4 (header),
 * and the Saved values in m_state that a refusal restores. INI26.ItemID must already name the
 * entered item when ApplyLineItem runs, because it fetches by that key without setting it.
 */
#include "module/document_lines/line_form.h"
#include "module/frame/module_variables.h"
#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv {

namespace {

constexpr const char* kLineHasLots
    = "select 1 where exists (select 1 from DBA.INTransLot where SiteID = ? and Sys = ? and LineNo = ?)";
constexpr const char* kItemLot = "select Lot_ from DBA.INItem where ItemID = ?";
constexpr const char* kCheckNegativeLot = "select \"DBA\".IN_CheckNegativeLot(?, ?, ?)";
// One rate other than zero is enough: rates 0 and 7 count as taxed, 0 and 0 do not.
constexpr const char* kTaxedGroup = "select 1 where exists (select 1 from DBA.INTaxDetail where ID = ? and Rate <> 0)";
// Over the kind's order view (a name of this module, never the operator's): the order lines a document of the
// header's party and terms may take.
constexpr const char* kMatchingOrderLines
    = " where TransCode = 51 and coalesce(ProjectID, '') = ? and CurrencyID = ? and "
      "SuppID = ? and TOP_ID = ? and TaxCalc = ? and TRDate <= ? and EntityID = ? and (? = 0 or SiteID = ?) and "
      "ItemID = ?";

constexpr const char* kTitle = "Warning";

// The ten values stand in the order of the question marks in kMatchingOrderLines, so a change to
// one list needs the same change to the other. The eighth is a switch: 0 makes the site test pass
// for every site, 1 ties it to the current site that follows.
std::vector<Value> MatchingValues()
{
    return { Value(INT4.ProjectID.Trimmed()), Value(INT4.CurrencyID.Trimmed()), Value(INT4.SuppID.Trimmed()),
        Value(INT4.TOP_ID.Trimmed()), Value(INT4.TaxCalc.Trimmed()), Value(INT4.TrDate.ToServerText()),
        Value(INT4.EntityID.Trimmed()), Value(GLO.SiteIDLimited == 1 ? 1 : 0), Value(GLO.CurrentSiteID.Get().Trimmed()),
        Value(INT2.ItemID.Trimmed()) };
}

} // namespace

void LineForm::FocusItemEntry()
{
    Select(m_kind.entry_mode() == 2 ? "?INT2:BARCODE" : "?INT2:ITEMID");
}

// Restores item and barcode in INT2 but leaves INI26 on the refused item, so a caller that goes on
// using the item buffer must run RefreshLineItemBuffer afterwards.
void LineForm::ItemRefused()
{
    if (m_state.SavedItemID.Trimmed().empty()) {
        m_state.Loc.UserDefinedDesc = "";
    }
    INT2.ItemID = m_state.SavedItemID.str();
    INT2.Barcode = m_state.SavedBarcode.str();
    FocusItemEntry();
}

// Unlike ItemRefused, this also forgets the last accepted item, so there is nothing to go back to
// and the next entry skips the negative stock check.
void LineForm::ItemCleared()
{
    INT2.ItemID = "";
    m_state.SavedItemID = "";
    INT2.Barcode = "";
    m_state.SavedBarcode = "";
    m_state.Loc.UserDefinedDesc = "";
    Redraw();
}

// Brings INI26 back in step with INT2, by barcode in entry mode 2 and by item otherwise. A failed
// fetch clears the buffer, so no earlier item's values stay behind.
void LineForm::RefreshLineItemBuffer()
{
    if (m_kind.entry_mode() == 2) {
        INI26.Barcode = INT2.Barcode.str();
        if (Access::INITEM.TryFetch(INI26.KEY3) != 0) {
            INI26.Clear();
        }
    } else {
        INI26.ItemID = INT2.ItemID.str();
        if (Access::INITEM.TryFetch(INI26.KEY1) != 0) {
            INI26.Clear();
        }
    }
}

void LineForm::ApplyLineItem()
{
    auto focus_and_refresh = [this] {
        Select(INT2.LocationID.Trimmed().empty() ? "?CALLLOOKUP:2" : "?INT2:QT");
        Reset(false);
    };
    // An unchanged entry must not run the acceptance again, which would overwrite the line's unit,
    // quantity, location and description.
    if (SameItem()) {
        RefreshLineItemBuffer();
        return;
    }
    // Replacing an item matters for stock only when one was accepted before, the line has a
    // location and a quantity, and that item is not a non-stock one. The setting then decides
    // whether the line's stored lots or the old item's lot kind calls for the check.
    bool change_allowed = true;
    if (!m_state.SavedItemID.Trimmed().empty() && !INT2.LocationID.Trimmed().empty() && Decimal(INT2.Qty) != Decimal(0)
        && m_state.NoStockItem == 0) {
        const std::vector<Value> key { Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo) };
        bool check = false;
        if (GetConfig("CheckNegativeStock_", Value("0")) == "1") {
            check = PassThroughLong({ kLineHasLots, key, ResultField::AsLong }) == 1;
        } else {
            check = m_state.LotItem == 1
                && PassThroughLong({ kItemLot, { Value(m_state.SavedItemID.Trimmed()) }, ResultField::AsLong }) == 2;
        }
        if (check && PassThroughLong({ kCheckNegativeLot, key, ResultField::AsLong }) == 1) {
            Say("Access Denied | Change item causes negative stock.", kTitle, Icon::Information);
            change_allowed = false;
        }
    }
    const bool found = Access::INITEM.TryFetch(INI26.KEY1) == 0 && !INI26.ItemID.Trimmed().empty();
    // A stock refusal has already shown its message, so the second message is kept for a missing
    // or blocked item. Both restore the last accepted item before the buffer is read again.
    if (!found || INI26.Blocked != 0 || !change_allowed) {
        if (change_allowed) {
            Say("Item is not found in Item master or is blocked", kTitle, Icon::Information);
        }
        ItemRefused();
        focus_and_refresh();
        RefreshLineItemBuffer();
        return;
    }
    ReadUserDefinedDescription();
    if (INT4.TaxCalc.Trimmed() == "N") {
        ING.ID = INI26.GL_GroupID.str();
        if (Access::INGLGROUP.TryFetch(ING.KEY1) == 0 && ING.X == 1
            && PassThroughLong({ kTaxedGroup, { Value(INI26.Tax_GroupID.Trimmed()) }, ResultField::AsLong }) == 1) {
            Say("Cannot choose advance item that have tax rate in no tax calculation transaction.", kTitle,
                Icon::Information);
            // The entry is emptied here, not put back to the last accepted item.
            ItemCleared();
            FocusItemEntry();
            return;
        }
    }
    m_state.Unit2InUnitSet = 0;
    if (INI26.PriceByUnit2 == 1) {
        // The item is copied and put back around the unit lookup, so the steps below read the
        // fetched item whatever the lookup does to INI26.
        const INITEM_Record item = INI26;
        INU3.UnitSetID = INI26.UnitSetID.str();
        INU3.UnitID = INI26.Unit2.str();
        m_state.Unit2InUnitSet = Access::INUNITSETDTL.TryFetch(INU3.FK3) == 0 ? 1 : 0;
        INI26 = item;
    }
    // An item entered without an order line must first find one. AcceptItem is not called on this
    // path; MatchOrderLine posts the order number's event instead.
    if (m_state.UseOrder == 1 && m_state.Loc.AddTrailer == 0 && m_kind.entry_mode() != 0 && INT2.OrderLineNo == 0) {
        MatchOrderLine();
        return;
    }
    if (!AcceptItem()) {
        return;
    }
    focus_and_refresh();
    RefreshLineItemBuffer();
}

bool LineForm::SameItem() const
{
    return INT2.ItemID.Trimmed() == m_state.SavedItemID.Trimmed()
        && INT2.Barcode.Trimmed() == m_state.SavedBarcode.Trimmed() && INT2.OrderLineNo == m_state.SavedOrderLineNo;
}

void LineForm::MatchOrderLine()
{
    Long line = 0;
    bool any = false;
    if (m_state.OrderPerLine == 0 && !INT2.OrderNo.Trimmed().empty()) {
        const std::string view = " from DBA." + std::string(m_kind.order_view_name);
        const std::vector<Value> values { Value(INT2.OrderNo.Trimmed()), Value(INT2.ItemID.Trimmed()) };
        const PassThroughAnswer exists
            = PassThroughSql({ "select 1 where exists (select 1" + view + " where TRNo = ? and ItemID = ?)", values,
                ResultField::AsLong });
        // A failed question counts as no match and ends in the message below.
        any = !exists.failed && exists.value.ToInt() == 1;
        if (any) {
            line = PassThroughLong({ "select first LineNo" + view + " where TRNo = ? and ItemID = ? order by LineNo",
                values, ResultField::AsLong });
        }
    } else {
        const std::string conditions = " from DBA." + std::string(m_kind.order_view_name) + kMatchingOrderLines;
        const PassThroughAnswer exists = PassThroughSql(
            { "select 1 where exists (select 1" + conditions + ")", MatchingValues(), ResultField::AsLong });
        any = !exists.failed && exists.value.ToInt() == 1;
        if (any) {
            // Order and line from one row, so that the pair always names a real order line.
            const std::string order = PassThroughText(
                { "select first TRNo" + conditions + " order by TRNo, LineNo", MatchingValues(), ResultField::AsText });
            INT2.OrderNo = order;
            // The same conditions with the order number added last, for the extra question mark at
            // the end of the statement.
            std::vector<Value> values = MatchingValues();
            values.emplace_back(order);
            line = PassThroughLong(
                { "select first LineNo" + conditions + " and TRNo = ? order by LineNo", values, ResultField::AsLong });
        }
    }
    if (!any) {
        Say("Item is not found in Order", kTitle, Icon::Information);
        ItemCleared();
        return;
    }
    // The order rule the posted event runs takes the found line and makes it the last accepted one; until
    // then the last accepted pair is what a refusal puts back.
    INT2.OrderLineNo = line;
    PostAccepted("?INT2:ORDERNO");
    (void)LookupPrice();
    Select(INT2.LocationID.Trimmed().empty() ? "?CALLLOOKUP:2" : "?INT2:QT");
    Reset(false);
    RefreshLineItemBuffer();
}

// Returns false once a refusal has put the old item back, true once the new one is taken over.
// INI26 must hold the new item throughout.
bool LineForm::AcceptItem()
{
    // A receipt line starts with what the order line still has outstanding; a return line with nothing.
    if (m_state.UseOrder == 1 && m_state.Loc.AddTrailer == 0 && m_kind.limit == LineLimit::Outstanding
        && m_order_line) {
        INT2.QT = m_order_line->open_qt;
        INT2.Qty = m_order_line->open_qty;
    }
    m_state.Loc.UpdItem = INI26.UpdateLastPrice == 1 ? 1 : 0;
    // An item that sets the update itself ticks the box and locks it; for other items the operator
    // may choose.
    Enable("?UPD_ITEM", INI26.UpdateLastPrice != 1);
    const std::string method = INI26.CostMethod.Trimmed().substr(0, 4);
    Show("?TAB6", method == "FIFO" || method == "LIFO");
    m_state.NoStockItem = INI26.ItemType == 3 ? 1 : 0;
    if (m_state.NoStockItem == 1) {
        INT2.QT = Decimal(1);
    }
    // A trailer line takes only an item without stock; its allocation follows the item's group.
    if (INT2.LineType.Trimmed() == "T" && INI26.ItemType != 3) {
        ItemRefused();
        return false;
    }
    ApplyTrailerDefaults();
    if (m_state.UseProject == 1 && m_state.ProjectRestricted == 1 && INT2.LineType.Trimmed() == "N") {
        VPRI.ProjectID = INT4.ProjectID.str();
        VPRI.ItemID = INI26.ItemID.str();
        if (Access::VPROJECTITEMS.TryFetch(VPRI.KEY1) != 0) {
            ItemRefused();
            RefreshLineItemBuffer();
            (void)LookupPrice();
            Select(INT2.LocationID.Trimmed().empty() ? "?CALLLOOKUP:2" : "?INT2:QT");
            Reset(false);
            return false;
        }
    }
    Show("?PLERROR", m_state.UsePriceList == 1 && INI26.PriceByUnit2 == 1 && m_state.Unit2InUnitSet == 0);
    // From here on nothing refuses the item. The refusals above rely on the Saved values still
    // being those of the previous item.
    m_state.SavedItemID = INI26.ItemID.str();
    m_state.SavedBarcode = INI26.Barcode.str();
    INT2.Description = INI26.Description.str();
    // The line's tax rows are rewritten from the new item when the line is stored.
    m_tax_rows.reset();
    m_state.UnitSetID = INI26.UnitSetID.str();
    // A volume item's unit comes first, even on a line with an order line. UnitSetID has to be set
    // before this point because the conversion below uses it.
    if (INI26.VolumeItem == 1) {
        INT2.UnitID = INI26.VolumeUnit.str();
        m_state.SavedUnitID = INI26.VolumeUnit.str();
        m_state.Loc.QtyUnitText = INI26.VolumeUnit.str();
        Show("?TAB:2");
    } else if (!m_state.UsesOrderLine()) {
        // A line of an order line keeps the order line's unit: its outstanding quantity is in that unit.
        INT2.UnitID = INI26.PurchaseUnit.str();
        m_state.SavedUnitID = INI26.PurchaseUnit.str();
        m_state.Loc.QtyUnitText = INI26.UnitID.str();
        Hide("?TAB:2");
    } else {
        m_state.Loc.QtyUnitText = INI26.UnitID.str();
        Hide("?TAB:2");
    }
    // Qty is worked out again from QT now that the unit is settled. If one line unit makes 12
    // inventory units, a QT of 3 gives a Qty of 36; with equal units it stays 3.
    if (INI26.UnitID.Trimmed() == INT2.UnitID.Trimmed()) {
        INT2.Qty = INT2.QT;
    } else {
        INT2.Qty = Decimal::FromDouble(INGETCONVUNIT(
            m_state.UnitSetID.Trimmed(), INT2.UnitID.Trimmed(), INI26.UnitID.Trimmed(), Decimal(INT2.QT).ToDouble()));
    }
    const bool location_is_project = GLO.LocationID_Is_ProjectID == 1 && !INT4.ProjectID.Trimmed().empty();
    if (!location_is_project) {
        const std::string default_location = GetConfig(m_kind.default_location_key, Value(0));
        // Setting 1 takes the item's own location, 2 that of the last line; other values leave the
        // location as it is.
        if (default_location == "1") {
            INT2.LocationID = INI26.LocationID.str();
        } else if (default_location == "2") {
            INT2.LocationID = m_kind.last_line_location->Get().str();
        }
    } else {
        INL.LocationID = INT4.ProjectID.str();
        if (Access::INLOCATION.TryFetch(INL.KEY1) == 0) {
            INT2.LocationID = INT4.ProjectID.str();
        }
    }
    // Runs after the defaults so that the order line's location replaces them; without an order
    // line the location becomes empty.
    if (m_state.UseOrder == 1 && m_state.Loc.AddTrailer == 0) {
        INT2.LocationID = m_order_line ? m_order_line->location : std::string();
        if (!INI26.Unit2.Trimmed().empty()) {
            ReadOrderSecondaryQty();
        }
    }
    m_state.SavedLocationID = "";
    PostAccepted("?INT2:LOCATIONID");
    (void)LookupPrice();
    return true;
}

} // namespace tv
