/*
 * Connects the tax arithmetic to the tax tables. CalcLineTax asks for the order line's group,
 * chooses the group that counts, reads its rates, has ComputeLineTax do the sums and copies the
 * result into the line. The tax rows go back to the caller, and StoreLineTaxRows writes them in a
 * separate step. The functions work through shared record buffers such as INTX, INI26 and INT1, so
 * a call overwrites what those held.
 */
#include "module/line_amounts/line_tax_tables.h"

#include "module/frame/pass_through_sql.h"
#include "module/frame/settings.h"
#include "module/line_amounts/open_table.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"
#include "platform/volre/records.h"

namespace tv::line_amounts {

namespace {

constexpr std::string_view kOrderTaxGroupCall = "select \"DBA\".GetTaxGroupID(?, ?, ?, ?, ?, 1)";
// Only so much of the order line's group is taken as the group's code holds.
constexpr std::size_t kTaxGroupLength = 10;

// A setting text that does not parse as a number counts as 0, which leaves the supplier lookup
// off.
bool UseSupplierTaxGroup()
{
    return Decimal::Parse(GetConfig(kUseSupplierTaxGroupSetting, Value(0))).value_or(Decimal()) == 1;
}

} // namespace

std::string OrderLineTaxGroup(
    std::string_view site, Long sys, Long line_no, std::string_view order_no, Long order_line_no)
{
    return PassThroughText({ kOrderTaxGroupCall,
        { Value(std::string(TrimRight(site))), Value(sys), Value(line_no), Value(std::string(TrimRight(order_no))),
            Value(order_line_no) },
        ResultField::AsText, FailureVariant::ErrorBoxAfterReading });
}

// The first matching case decides. An order line whose group is empty still wins: the answer is
// then "", ReadGroupRates finds no rates for it, and the item's own group is not tried.
std::string ChooseTaxGroup(const TaxGroupChoice& choice)
{
    if (!TrimRight(choice.order_no).empty() && choice.order_line_no != 0) {
        return std::string(TrimRight(std::string_view(choice.order_tax_group).substr(0, kTaxGroupLength)));
    }
    if (UseSupplierTaxGroup()) {
        OpenTable open(Access::APSUPPLIERTAXGROUP);
        APST.SuppID = choice.supplier;
        APST.ItemID = choice.item;
        // A failed read is treated like a missing record: both fall through to the item's group.
        if (Access::APSUPPLIERTAXGROUP.TryFetch(APST.KEY1) == 0) {
            return APST.TaxGroupID.Trimmed();
        }
    }
    return std::string(TrimRight(choice.item_tax_group));
}

GroupRates ReadGroupRates(std::string_view tax_group)
{
    GroupRates group;
    const std::string id(TrimRight(tax_group));
    if (id.empty()) {
        return group;
    }
    OpenTable groups(Access::INTAXGROUP);
    OpenTable details(Access::INTAXDETAIL);
    OpenTable types(Access::ZVTAXTYPE);
    INT3.ID = id;
    const int found = Access::INTAXGROUP.TryFetch(INT3.KEY1);
    // Code 33 means no such record here and no further record in the loop below. Both end quietly,
    // while another non-zero code becomes a refusal, so that a read error is not taken for a group
    // without tax.
    if (found == 33) {
        return group;
    }
    if (found != 0) {
        group.refusal = "Tax group " + id + " cannot be read.";
        return group;
    }
    // Cleared first so that values left by an earlier read do not take part in the starting
    // position.
    INTX.Clear();
    INTX.ID = id;
    if (Access::INTAXDETAIL.SetFromBuffer(INTX.FK_INTAXDETAIL_REF_INTAXGROUP) != 0) {
        group.refusal = "The rates of tax group " + id + " cannot be read.";
        return group;
    }
    for (;;) {
        const int next = Access::INTAXDETAIL.TryNext();
        if (next == 33) {
            break;
        }
        if (next != 0) {
            group.refusal = "The rates of tax group " + id + " cannot be read.";
            return group;
        }
        // TryNext runs on into the next group's records, so the change of ID ends the loop. Case
        // is ignored, so "vat" still finds records stored under "VAT".
        if (!EqualIgnoringCase(INTX.ID.Trimmed(), id)) {
            break;
        }
        const std::string tax_type = INTX.TaxTypeID.Trimmed();
        ZVT2.ID = tax_type;
        if (Access::ZVTAXTYPE.TryFetch(ZVT2.KEY1) != 0) {
            // A rate without its rounding unit and minimum base cannot be applied rightly.
            group.rates.clear();
            group.refusal = "Tax type " + tax_type + " of tax group " + id + " is not available.";
            return group;
        }
        group.rates.push_back({ tax_type, INTX.Rate, ZVT2.RoundUnit, ZVT2.UseMinBase == 1, ZVT2.MinBase });
    }
    return group;
}

LineTaxOutcome CalcLineTax(INTRANSDTL_Record& line, const INTRANSHDR_Record& header, std::string_view item_id)
{
    LineTaxOutcome outcome;
    const std::string order_group
        = OrderLineTaxGroup(line.SiteID.str(), line.Sys, line.LineNo, line.OrderNo.str(), line.OrderLineNo);
    const std::string mode = header.TaxCalc.Trimmed();
    const LineTaxBase base { line.GrossAmt, line.DiscAmt, line.InvDiscAmt, line.Rounding };
    std::vector<TaxRate> rates;
    // Mode "N" goes on with an empty rate list, as ComputeLineTax uses none for it.
    if (mode == kTaxExclusive || mode == kTaxInclusive) {
        OpenTable items(Access::INITEM);
        INI26.ItemID = std::string(TrimRight(item_id));
        // An empty item id or a failed fetch leaves the rates empty: in mode "E" a gross of 100
        // without discounts or rounding then gives tax 0 and net 100.
        if (!TrimRight(item_id).empty() && Access::INITEM.TryFetch(INI26.KEY1) == 0) {
            GroupRates group = ReadGroupRates(ChooseTaxGroup({ line.OrderNo.Trimmed(), line.OrderLineNo, order_group,
                header.SuppID.Trimmed(), INI26.ItemID.Trimmed(), INI26.Tax_GroupID.Trimmed() }));
            // Tested before the rates are taken, because a refused group may still hold those read
            // before the failure.
            if (!group.refusal.empty()) {
                outcome.refusal = std::move(group.refusal);
                return outcome;
            }
            rates = std::move(group.rates);
        }
    }
    const auto tax = ComputeLineTax(mode, base, rates);
    // An unknown mode leaves `rows` without a value, which tells the caller to keep the stored
    // rows.
    if (!tax) {
        return outcome;
    }
    line.Taxable = tax->taxable;
    line.TaxAmt = tax->tax_amount;
    line.NetAmt = tax->net_amount;
    // Set even when the list is empty: an empty list clears the stored rows, unlike no value at
    // all.
    outcome.rows = tax->rows;
    return outcome;
}

bool StoreLineTaxRows(std::string_view site, Long sys, Long line_no, const std::vector<TaxRow>& rows)
{
    OpenTable open(Access::INTRANSTAXDTL);
    FileManager& file = Access::INTRANSTAXDTL;
    const std::string line_site(TrimRight(site));
    // Declared after `open`, so it is destroyed before the table is closed. The early returns
    // below leave without Commit, on which the all-or-nothing rule rests.
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        file.Fail(90, "Delete", transaction.Begun().GetError().message, true);
        return false;
    }
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        file.Fail(90, "Delete", connection.Message(), true);
        return false;
    }
    // The old rows go first, so a tax type that no longer applies to the line does not linger
    // beside the new rows.
    auto cleared = connection.Value()->Prepare("DELETE FROM INTransTaxDtl WHERE SiteID = ? AND Sys = ? AND LineNo = ?");
    if (!cleared.IsOk()) {
        file.Fail(90, "Delete", cleared.Message(), true);
        return false;
    }
    const std::vector<Value> key { Value(line_site), Value(sys), Value(line_no) };
    if (sql::Status bound = cleared.Value().BindAll(key); !bound.IsOk()) {
        file.Fail(90, "Delete", bound.GetError().message, true);
        return false;
    }
    if (auto step = cleared.Value().Step(); !step.IsOk()) {
        file.Fail(90, "Delete", step.Message(), true);
        return false;
    }
    for (const TaxRow& row : rows) {
        if (row.amount.IsZero()) {
            continue;
        }
        INT1.Clear();
        INT1.SiteID = line_site;
        INT1.Sys = sys;
        INT1.LineNo = line_no;
        INT1.TaxTypeID = row.tax_type;
        INT1.TaxAmt = row.amount;
        // Insert goes through the table manager, so no Fail call is added here as for the direct
        // statements above.
        if (file.Insert() != 0) {
            return false;
        }
    }
    if (sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        file.Fail(90, "Insert", committed.GetError().message, true);
        return false;
    }
    return true;
}

std::vector<TaxRow> StoredLineTaxRows(std::string_view site, Long sys, Long line_no)
{
    std::vector<TaxRow> rows;
    OpenTable open(Access::INTRANSTAXDTL);
    // The tax type stays blank, so reading starts ahead of the line's first row.
    INT1.Clear();
    INT1.SiteID = std::string(TrimRight(site));
    INT1.Sys = sys;
    INT1.LineNo = line_no;
    if (Access::INTRANSTAXDTL.SetFromBuffer(INT1.KEY1) != 0) {
        return rows;
    }
    while (Access::INTRANSTAXDTL.TryNext() == 0) {
        // The first row of another line ends the loop; without this test the rows of later lines
        // would be added too.
        if (!EqualIgnoringTrailingBlanks(INT1.SiteID.str(), TrimRight(site)) || INT1.Sys != sys
            || INT1.LineNo != line_no) {
            break;
        }
        rows.push_back({ INT1.TaxTypeID.Trimmed(), INT1.TaxAmt });
    }
    return rows;
}

} // namespace tv::line_amounts
