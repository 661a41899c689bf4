/*
 * Vets the edited line in INT2 before it is stored and does the follow-up work once it is.
 * OkChecks asks the database about the header first, then goes through the buffer's fields,
 * filling in shipping values and correcting a refused rounding on the way; LevelGoOn lets the line
 * through. AfterOk writes tax rows, the item's last price and a log entry for changed price terms,
 * measured against the OpeningTerms held in m_state. RemoveUnstoredLineRows clears dependent rows
 * when the line itself is not in the table. All of it works on shared record buffers, so fetches
 * overwrite whatever those held.
 */
#include "module/document_lines/line_form.h"
#include "module/frame/pass_through_sql.h"
#include "module/line_amounts/line_tax_tables.h"
#include "module/line_amounts/price_limits.h"
#include "platform/perdovaske/currency_conversion.h"
#include "platform/perdovaske/unit_conversion.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/volre_functions.h"

#include <cmath>
#include <string>

namespace tv {

namespace {

constexpr const char* kHeaderApproved
    = "select 1 where exists (select 1 from DBA.INTransHdr where SiteID = ? and Sys = ? and approved = 1)";
constexpr const char* kHeaderVoid
    = "select 1 where exists (select 1 from DBA.INTransHdr where SiteID = ? and Sys = ? and void_ = 1)";
constexpr const char* kExceptionLog = "NoResultCall \"DBA\".ZVInsert_ZVExceptionLog(?, ?, ?, ?, ?)";
constexpr const char* kDeleteLots = "delete from DBA.INTransLot where SiteID = ? and Sys = ? and LineNo = ?";
constexpr const char* kDeleteLotDetails = "delete from DBA.INTransLotDtl where SiteID = ? and Sys = ? and LineNo = ?";
// Remarks are also keyed by App, so rows of another App with the same site, Sys and line number
// stay.
constexpr const char* kDeleteRemarks
    = "delete from DBA.ZVAdditionalRemarksDetail where SiteID = ? and Sys = ? and LineNo = ? and App = 'IN'";
constexpr const char* kDeleteTaxRows = "delete from DBA.INTransTaxDtl where SiteID = ? and Sys = ? and LineNo = ?";

std::vector<Value> HeaderKey()
{
    return { Value(INT4.SiteID.Trimmed()), Value(INT4.Sys) };
}

// The order of these values must match the placeholders SiteID, Sys, LineNo in the four delete
// statements.
std::vector<Value> LineKey()
{
    return { Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo) };
}

// A question that could not be answered counts as yes: a line is never stored into a document whose state
// could not be read.
bool HeaderHas(const char* statement)
{
    const PassThroughAnswer answer
        = PassThroughSql({ statement, HeaderKey(), ResultField::AsDecimal, FailureVariant::BoxAfterReading });
    return answer.failed || answer.value.ToInt() == 1;
}

std::string Text(const Decimal& value)
{
    return value.ToText();
}

} // namespace

Byte LineForm::OkChecks()
{
    // Approval is read from the stored header, not from INT4, so an approval saved since the form
    // was opened still blocks the line. Detail approval blocks it just as header approval does.
    if (HeaderHas(kHeaderApproved) || GETDETAILAPPROVED(INT4.SiteID.Trimmed(), INT4.Sys, "IN") == 1) {
        Say(m_kind.approved_text, "", Icon::None);
        return LevelConsumed;
    }
    if (HeaderHas(kHeaderVoid)) {
        Say(m_kind.void_text, "", Icon::None);
        return LevelConsumed;
    }
    // Set before the field checks, so the buffer carries the login even when a later check stops
    // the line.
    INT2.Changed_by = GLO.CurrentLogin.Get().Trimmed();
    // Puts the operator on the control to be corrected and gives the answer that stops the store,
    // so a failing check needs just one return.
    auto stop_at = [this](std::string_view name) {
        Select(name);
        return LevelConsumed;
    };
    if (INT2.ItemID.Trimmed().empty()) {
        return stop_at(m_kind.entry_mode() == 2 ? "?INT2:BARCODE" : "?INT2:ITEMID");
    }
    if (INT2.LocationID.Trimmed().empty()) {
        return stop_at("?INT2:LOCATIONID");
    }
    if (INT2.UnitID.Trimmed().empty()) {
        return stop_at("?INT2:UNITID");
    }
    if (m_kind.reason_trans != 0 && INT2.ReasonID == 0) {
        Say("Reason must be filled.", "Warning!", Icon::Exclamation);
        return stop_at("?LOC:REASON");
    }
    if (m_state.UseOrder == 1 && m_state.Loc.AddTrailer == 0 && m_kind.entry_mode() != 0
        && (INT2.OrderNo.Trimmed().empty() || INT2.OrderLineNo == 0)) {
        return LevelConsumed;
    }
    if (Decimal(INT2.QT) == Decimal(0)) {
        return stop_at("?INT2:QT");
    }
    INI26.ItemID = INT2.ItemID.str();
    // A failed fetch does not stop the line here; the tests on INI26 below are guarded by this
    // flag because the buffer is then not this item's row.
    const bool item_found = Access::INITEM.TryFetch(INI26.KEY1) == 0;
    const std::string unit2 = INI26.Unit2.Trimmed();
    // Asks for the second quantity when the item's second unit equals its base unit but the line
    // uses another. With UnitID and Unit2 both KG, a line in BOX with Qty2 of 0 stops here; a line
    // in KG passes.
    if (item_found && !unit2.empty() && unit2 == INI26.UnitID.Trimmed() && INT2.UnitID.Trimmed() != unit2
        && Decimal(INT2.Qty2) == Decimal(0)) {
        return stop_at("?INT2:QTY2");
    }
    if (INT2.LineType.Trimmed() == "T") {
        if (item_found && INI26.ItemType != 3) {
            Warn("Item ID is not available for Trailer Type");
            return stop_at("?INT2:ITEMID");
        }
        // The tab's visibility is part of the condition, so the operator is not sent to
        // ?INT2:MINUS_ while ?TAB:4 is hidden.
        if (m_kind.receipt_controls && m_state.Loc.Allocate == 1 && INT2.Minus_ == 0
            && GetWindow().IsVisible(C("?TAB:4"))) {
            return stop_at("?INT2:MINUS_");
        }
        if (m_kind.receipt_controls && INT2.Minus_ == 5 && INT2.ReasonID == 0) {
            return stop_at("?INT2:REASONID");
        }
    } else if (m_state.UseProject == 1 && m_state.ProjectRestricted == 1 && INT2.LineType.Trimmed() == "N") {
        VPRI.ProjectID = INT4.ProjectID.str();
        VPRI.ItemID = INT2.ItemID.str();
        if (Access::VPROJECTITEMS.TryFetch(VPRI.KEY1) != 0) {
            Warn("Item ID is not available for Project = " + INT4.ProjectID.Trimmed());
            return stop_at("?INT2:ITEMID");
        }
    }
    // Either half missing counts as no shipping data: a unit with a zero quantity is replaced as a
    // whole by the line's own unit and quantity.
    const bool no_shipping = INT2.IsNull(INT2.ShippingUnit) || INT2.ShippingUnit.Trimmed().empty()
        || INT2.IsNull(INT2.ShippingQty) || Decimal(INT2.ShippingQty) == Decimal(0);
    if (no_shipping) {
        INT2.ShippingUnit = INT2.UnitID.str();
        INT2.ShippingQty = INT2.QT;
        // The null state is kept apart from the value, so assigning the fields is followed by
        // clearing it explicitly.
        INT2.SetNonNull(INT2.ShippingUnit);
        INT2.SetNonNull(INT2.ShippingQty);
    } else {
        // Shipping values stay only if they convert to the line quantity. With 12 PCS to a BOX, 2
        // BOX stays on a line of 24 PCS; if the line becomes 30 PCS, shipping becomes 30 PCS.
        const double converted = INGETCONVUNIT(m_state.UnitSetID.Trimmed(), INT2.ShippingUnit.Trimmed(),
            INT2.UnitID.Trimmed(), Decimal(INT2.ShippingQty).ToDouble());
        if (converted != Decimal(INT2.QT).ToDouble()) {
            INT2.ShippingQty = INT2.QT;
            INT2.ShippingUnit = INT2.UnitID.str();
        }
    }
    const line_amounts::RoundingBase base { INT4.TaxCalc.Trimmed(), INT2.GrossAmt, INT2.DiscAmt, INT2.InvDiscAmt,
        INT2.TaxAmt };
    const line_amounts::RoundingCheck rounding
        = line_amounts::CheckRounding(base, INT2.Rounding, GLO.RoundingProtectionLimit.Get());
    // A refused rounding is reset to zero and the net amount taken from the check, so the buffer's
    // amounts agree again when the operator returns to the field.
    if (!rounding.accepted) {
        Warn(rounding.message);
        INT2.Rounding = Decimal(0);
        INT2.NetAmt = rounding.net_amount;
        Redraw("?INT2:NETAMT");
        return stop_at("?INT2:ROUNDING");
    }
    return LevelGoOn;
}

void LineForm::AfterOk()
{
    // Reached only for a line that was stored: the item and the log never speak of a line that is not there.
    if (m_tax_rows) {
        (void)line_amounts::StoreLineTaxRows(INT2.SiteID.Trimmed(), INT2.Sys, INT2.LineNo, *m_tax_rows);
    }
    INI26.ItemID = INT2.ItemID.str();
    // The fetch comes last so that it runs only when the update is wanted, and it must succeed
    // because TryUpdate writes back the row it loaded.
    if (m_state.Loc.UpdItem == 1 && GetWindow().IsEnabled(C("?UPD_ITEM")) && Access::INITEM.TryFetch(INI26.KEY1) == 0) {
        // An item priced per its secondary unit keeps its last price per that unit; others per purchase unit.
        const double per_unit = INI26.PriceByUnit2 == 1
            ? 1.0
            : INGETCONVUNIT(INI26.UnitSetID.Trimmed(), INI26.PurchaseUnit.Trimmed(), INT2.UnitID.Trimmed(), 1.0);
        // The factor is how many line units one purchase unit holds. At 5 per PCS and 12 PCS to a
        // BOX, the price becomes 60 per BOX, then is converted from the document's currency to the
        // item's last-price currency.
        INI26.LastPrice = Decimal::FromDouble(INGETCONVCURR(INT4.XRPeriod, INT4.CurrencyID.Trimmed(),
            INI26.LastPriceCcy.Trimmed(), (Decimal(INT2.UnitPrice) * Decimal::FromDouble(per_unit)).ToDouble()));
        (void)Access::INITEM.TryUpdate();
    }
    LogPriceChange();
}

// Writes one log row holding the old and new price terms, or nothing when price, percentages and
// discount amount all equal those at opening.
void LineForm::LogPriceChange()
{
    const line_amounts::PriceTerms now = line_amounts::TermsOfLine(INT2);
    const line_amounts::PriceTerms& opened = m_state.OpeningTerms;
    if (now.unit_price == opened.unit_price && now.percentages == opened.percentages
        && now.discount_amount == opened.discount_amount) {
        return;
    }
    const std::string login = GLO.CurrentLogin.Get().Trimmed();
    std::string text = "User " + login + " changes INTransDtl (";
    // A document still being inserted is identified by site and Sys, an existing one by its TrNo.
    if (m_state.HeaderRequest == RequestInsert) {
        text += "Site=" + INT4.SiteID.Trimmed() + " Sys=" + std::to_string(INT4.Sys);
    } else {
        text += "No=" + INT4.TrNo.Trimmed();
    }
    text += " ItemID=" + INT2.ItemID.Trimmed() + ")";
    if (now.unit_price != opened.unit_price) {
        text += " UnitPrice:" + Text(opened.unit_price) + " to " + Text(now.unit_price);
    }
    // Only the kind of discount the line now uses is spelled out: percentages, numbered from 1, or
    // the amount.
    if (INT2.DiscPct_ == 1) {
        for (std::size_t at = 0; at < now.percentages.size(); ++at) {
            if (now.percentages[at] != opened.percentages[at]) {
                text += " Pct" + std::to_string(at + 1) + ":" + Text(opened.percentages[at]) + " to "
                    + Text(now.percentages[at]);
            }
        }
    } else if (now.discount_amount != opened.discount_amount) {
        text += " DiscAmt:" + Text(opened.discount_amount) + " to " + Text(now.discount_amount);
    }
    // Cuts from the end, so the user, document and item at the front survive and the last discount
    // changes are lost first.
    if (text.size() > 255) {
        text.resize(255);
    }
    (void)PassThroughSql({ kExceptionLog,
        { Value(0), Value(TrimRight(text)), Value("IN"), Value("Transaction"), Value(std::string(m_kind.log_kind)) } });
}

bool LineForm::LineStored() const
{
    // The fetch reads into INT2 itself; this copy brings back the operator's unsaved values, which
    // would otherwise be replaced by the stored row.
    INTRANSDTL_Record kept = INT2;
    const bool stored = Access::INTRANSDTL.TryFetch(INT2.KEY1) == 0;
    INT2 = kept;
    return stored;
}

// Relies on INT2 still holding the line's key. A stored line keeps its rows; otherwise lot details
// are deleted ahead of the lots they belong to.
void LineForm::RemoveUnstoredLineRows()
{
    if (LineStored()) {
        return;
    }
    // A line that was never stored leaves nothing of itself: its lots, their details, its remarks and tax rows.
    for (const char* statement : { kDeleteLotDetails, kDeleteLots, kDeleteRemarks, kDeleteTaxRows }) {
        (void)PassThroughSql({ statement, LineKey() });
    }
}

} // namespace tv
