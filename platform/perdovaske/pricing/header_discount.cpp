/*
 * Applies an invoice discount to a stored document and re-prices its lines, tax rows and header.
 * StoreInvoiceDiscount drives the work: it validates the input, begins a transaction, checks that
 * the document may change, reads the lines and the present discount, and only then writes. The
 * sums come from the discount arithmetic, while the helpers here read and write the rows around
 * it. Refusals travel back the same way as SQL errors, so either one ends the run. The lines must
 * be updated before the header, because its net amount is summed from them.
 */
#include "platform/perdovaske/pricing/header_discount.h"

#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"
#include "platform/volre/volre_functions.h"

#include <string>
#include <vector>

namespace tv::pricing {

namespace {

using namespace server::documents;

// What the new price of one INTransDtl row depends on. The order reference is kept because it can
// decide the tax group.
struct PricedLine {
    Long line_no = 0;
    std::string item;
    std::string order_no;
    Long order_line = 0;
    Decimal amount; // gross less line discount: what the invoice discount is shared by
    Decimal rounding;
};

// Runs a query and hands each row to `take`; a failed step or bind is the answer.
template<class Take> sql::Status EachRow(std::string_view statement, const std::vector<Value>& values, Take take)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto prepared = connection.Value()->Prepare(statement);
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    sql::Statement& row = prepared.Value();
    if (sql::Status bound = row.BindAll(values); !bound.IsOk()) {
        return bound;
    }
    // Running out of rows is success, so a query without a match is Ok and `take` is not called.
    // Rows handed over before a failed step stay with the caller, which has to drop them.
    for (;;) {
        auto step = row.Step();
        if (!step.IsOk()) {
            return step.GetError();
        }
        if (!step.Value()) {
            return sql::Status::Ok();
        }
        take(row);
    }
}

// The LineNo order decides which line takes the rounding remainder in ShareDiscount. A document
// without lines gives an empty list, not an error.
sql::Result<std::vector<PricedLine>> ReadLines(const StoredDocument& stored)
{
    std::vector<PricedLine> lines;
    const sql::Status read = EachRow("SELECT LineNo, ItemID, OrderNo, OrderLineNo, coalesce(GrossAmt, 0) - "
                                     "coalesce(DiscAmt, 0), coalesce(Rounding, 0) FROM INTransDtl "
                                     "WHERE SiteID = ? AND Sys = ? ORDER BY LineNo",
        { Value(stored.site), Value(stored.sys) }, [&lines](const sql::Statement& row) {
            PricedLine line;
            line.line_no = static_cast<Long>(row.ColumnInt(0));
            line.item = std::string(TrimRight(row.ColumnText(1)));
            // Trailing blanks are cut, so an order number of blanks counts as empty in TaxGroupOf.
            line.order_no = std::string(TrimRight(row.ColumnText(2)));
            line.order_line = static_cast<Long>(row.ColumnInt(3));
            line.amount = row.ColumnDecimalUnits(4, kAmountScale);
            line.rounding = row.ColumnDecimalUnits(5, kAmountScale);
            lines.push_back(std::move(line));
        });
    if (!read.IsOk()) {
        return read.GetError();
    }
    return lines;
}

// The line's tax group as the line form chooses it: its order line's, else the supplier's for the item when
// that setting is on, else the item's own.
sql::Result<std::string> TaxGroupOf(const StoredDocument& stored, const PricedLine& line)
{
    // A query without a row becomes an empty text, which means no group; only a failed query is an
    // error.
    auto text_of = [](sql::Result<std::optional<Value>> found) -> sql::Result<std::string> {
        if (!found.IsOk()) {
            return found.GetError();
        }
        return found.Value() ? std::string(TrimRight(found.Value()->ToText())) : std::string();
    };
    // A line that refers to an order line takes its answer from there alone: an empty result is
    // returned as it is, and neither supplier nor item is tried.
    if (!line.order_no.empty() && line.order_line != 0) {
        return text_of(QueryValue("SELECT d.TaxGroupID FROM PSTransDtl d JOIN PSTransHdr h ON h.SiteID = d.SiteID "
                                  "AND h.Sys = d.Sys WHERE h.TrNo = ? AND d.LineNo = ?",
            { Value(line.order_no), Value(line.order_line) }));
    }
    // A setting that does not parse as a number counts as 0, which leaves the supplier's group
    // out.
    if (Decimal::Parse(GETCONFIG("UseSupplierTaxGroup_", "G", "G", Value(0))).value_or(Decimal()) == 1) {
        auto supplier = text_of(QueryValue("SELECT TaxGroupID FROM APSupplierTaxGroup WHERE SuppID = ? AND ItemID = ?",
            { Value(stored.supplier), Value(line.item) }));
        // An error ends the search, while an empty group falls through to the item's own.
        if (!supplier.IsOk() || !supplier.Value().empty()) {
            return supplier;
        }
    }
    return text_of(QueryValue("SELECT Tax_GroupID FROM INItem WHERE ItemID = ?", { Value(line.item) }));
}

// Pairs a rate with the tax type that its INTransTaxDtl row is written under, which TaxRate does
// not carry.
struct GroupRate {
    std::string tax_type;
    TaxRate rate;
};

// Without a group, or with a group that has no rates, the list is empty and the line is priced
// with a tax of 0.
sql::Result<std::vector<GroupRate>> RatesOf(const std::string& group)
{
    std::vector<GroupRate> rates;
    if (group.empty()) {
        return rates;
    }
    // The left join keeps a rate whose tax type has no ZVTaxType row; it then has a rounding unit
    // of 0 and no minimum base.
    const sql::Status read = EachRow("SELECT d.TaxTypeID, d.Rate, coalesce(t.RoundUnit, 0), coalesce(t.UseMinBase, 0), "
                                     "coalesce(t.MinBase, 0) FROM INTaxDetail d LEFT JOIN ZVTaxType t ON t.ID = "
                                     "d.TaxTypeID WHERE d.ID = ? ORDER BY d.TaxTypeID",
        { Value(group) }, [&rates](const sql::Statement& row) {
            rates.push_back({ std::string(TrimRight(row.ColumnText(0))),
                { row.ColumnDecimalUnits(1, kAmountScale), row.ColumnDecimalUnits(2, kAmountScale),
                    row.ColumnInt(3) == 1, row.ColumnDecimalUnits(4, kAmountScale) } });
        });
    if (!read.IsOk()) {
        return read.GetError();
    }
    return rates;
}

sql::Status Run(std::string_view statement, const std::vector<Value>& values)
{
    auto done = Execute(statement, values);
    return done.IsOk() ? sql::Status::Ok() : sql::Status(done.GetError());
}

// The tables hold amounts as whole units of 1/10000, so 33.3333 becomes 333333.
Value Units(const Decimal& amount)
{
    return Value(amount.ToUnits(kAmountScale));
}

// Writes one line's share and, for the modes N, E and I, its taxable, tax and net amounts. An
// error can come after the old tax rows are deleted, so the caller has to roll back.
sql::Status Reprice(const StoredDocument& stored, const std::string& mode, const PricedLine& line, const Decimal& share)
{
    const Decimal base = line.amount - share;
    if (mode == "N") {
        // ComputeLineTax answers for N, E and I, so its result can be dereferenced here and again
        // after the mode check below.
        const auto amounts = ComputeLineTax(mode, base, line.rounding, {});
        return Run("UPDATE INTransDtl SET InvDiscAmt = ?, Taxable = ?, TaxAmt = 0, NetAmt = ? "
                   "WHERE SiteID = ? AND Sys = ? AND LineNo = ?",
            { Units(share), Units(amounts->taxable), Units(amounts->net), Value(stored.site), Value(stored.sys),
                Value(line.line_no) });
    }
    if (mode != "E" && mode != "I") {
        // No tax mode to price by: only the share changes.
        return Run("UPDATE INTransDtl SET InvDiscAmt = ? WHERE SiteID = ? AND Sys = ? AND LineNo = ?",
            { Units(share), Value(stored.site), Value(stored.sys), Value(line.line_no) });
    }
    auto group = TaxGroupOf(stored, line);
    if (!group.IsOk()) {
        return group.GetError();
    }
    auto rates = RatesOf(group.Value());
    if (!rates.IsOk()) {
        return rates.GetError();
    }
    // The order of the rates is kept, so tax_per_rate[index] belongs to the tax type at the same
    // index.
    std::vector<TaxRate> plain;
    for (const GroupRate& rate : rates.Value()) {
        plain.push_back(rate.rate);
    }
    const auto amounts = ComputeLineTax(mode, base, line.rounding, plain);
    const std::vector<Value> key { Value(stored.site), Value(stored.sys), Value(line.line_no) };
    // The old rows go first: the group or its rates may have changed since the last pricing, and a
    // type that is no longer charged must not leave its row behind.
    if (sql::Status cleared = Run("DELETE FROM INTransTaxDtl WHERE SiteID = ? AND Sys = ? AND LineNo = ?", key);
        !cleared.IsOk()) {
        return cleared;
    }
    for (std::size_t index = 0; index < rates.Value().size(); ++index) {
        const Decimal& tax = amounts->tax_per_rate[index];
        // A tax of 0 gets no row, and the rows still add up to the line's TaxAmt.
        if (tax.IsZero()) {
            continue;
        }
        if (sql::Status row = Run("INSERT INTO INTransTaxDtl (SiteID, Sys, LineNo, TaxTypeID, TaxAmt) "
                                  "VALUES (?, ?, ?, ?, ?)",
                { Value(stored.site), Value(stored.sys), Value(line.line_no), Value(rates.Value()[index].tax_type),
                    Units(tax) });
            !row.IsOk()) {
            return row;
        }
    }
    return Run("UPDATE INTransDtl SET InvDiscAmt = ?, Taxable = ?, TaxAmt = ?, NetAmt = ? "
               "WHERE SiteID = ? AND Sys = ? AND LineNo = ?",
        { Units(share), Units(amounts->taxable), Units(amounts->tax), Units(amounts->net), Value(stored.site),
            Value(stored.sys), Value(line.line_no) });
}

// Has to run before the first write. The document's own flags and the approvals found by
// IsDetailApproved are tested before the period, so a posted document in a closed period is
// refused for being posted.
sql::Status CheckOpen(const StoredDocument& stored)
{
    auto detail_approved = IsDetailApproved(stored);
    if (!detail_approved.IsOk()) {
        return detail_approved.GetError();
    }
    if (stored.IsApproved() || detail_approved.Value() || stored.IsPosted() || stored.IsVoid()) {
        return Refusal("The invoice discount of " + stored.Describe()
            + " cannot change: the document is approved, posted or void.");
    }
    return RequireOpenPeriod(stored, "re-priced");
}

// Checks what can be judged without the document, so it runs before the transaction begins. Only
// the values that the flag selects are tested: 100 percent passes and 100.01 does not. The upper
// limit of an amount needs the lines' total and is tested in StoreInvoiceDiscount.
sql::Status CheckDiscount(const InvoiceDiscount& discount)
{
    if (discount.percentage_flag == 1) {
        for (const Decimal& percentage : discount.percentages) {
            if (percentage.IsNegative() || percentage > 100) {
                return Refusal("Discount cannot higher than 100");
            }
        }
    } else if (discount.amount.IsNegative()) {
        return Refusal("The discount amount cannot be below 0.");
    }
    return sql::Status::Ok();
}

// The header's discount before the change, read to tell whether the new one differs, together with
// the tax mode that the lines are priced by.
struct StoredDiscount {
    Short flag = 0;
    DiscountPercentages percentages {};
    Decimal amount;
    Short changed = 0;
    std::string tax_mode;
};

sql::Result<StoredDiscount> ReadStoredDiscount(const StoredDocument& stored)
{
    StoredDiscount current;
    const sql::Status read = EachRow("SELECT DiscPct_, DiscPct, DiscPct2, DiscPct3, DiscPct4, DiscPct5, DiscAmt, "
                                     "InvDiscChanged, TaxCalc FROM INTransHdr WHERE SiteID = ? AND Sys = ?",
        { Value(stored.site), Value(stored.sys) }, [&current](const sql::Statement& row) {
            current.flag = static_cast<Short>(row.ColumnInt(0));
            for (std::size_t index = 0; index < current.percentages.size(); ++index) {
                // DiscPct to DiscPct5 are columns 1 to 5 of the SELECT, so index + 1 depends on
                // the order of that list.
                current.percentages[index] = row.ColumnDecimalUnits(static_cast<int>(index) + 1, kAmountScale);
            }
            current.amount = row.ColumnDecimalUnits(6, kAmountScale);
            current.changed = static_cast<Short>(row.ColumnInt(7));
            current.tax_mode = std::string(TrimRight(row.ColumnText(8)));
        });
    if (!read.IsOk()) {
        return read.GetError();
    }
    return current;
}

} // namespace

// The returns before the line loop happen while nothing has been written. From that loop up to the
// commit, a failed statement is followed by an explicit Rollback.
sql::Result<RepricedHeader> StoreInvoiceDiscount(std::string_view site, Long sys, const InvoiceDiscount& discount)
{
    if (sql::Status valid = CheckDiscount(discount); !valid.IsOk()) {
        return valid.GetError();
    }
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun().GetError();
    }
    auto document = ReadDocument(TrimRight(site), sys);
    if (!document.IsOk()) {
        return document.GetError();
    }
    const StoredDocument& stored = document.Value();
    if (sql::Status open = CheckOpen(stored); !open.IsOk()) {
        return open.GetError();
    }
    auto lines = ReadLines(stored);
    if (!lines.IsOk()) {
        return lines.GetError();
    }
    auto current = ReadStoredDiscount(stored);
    if (!current.IsOk()) {
        return current.GetError();
    }
    std::vector<Decimal> amounts;
    Decimal total;
    for (const PricedLine& line : lines.Value()) {
        amounts.push_back(line.amount);
        total += line.amount;
    }
    RepricedHeader header;
    header.discount = discount.percentage_flag == 1 ? CascadeDiscount(total, discount.percentages)
                                                    : discount.amount.Stored(kAmountScale);
    // The second test lets a discount of 0 pass even when negative lines bring the total below 0.
    // Without lines the total is 0, so an amount above 0 is refused.
    if (header.discount > total && !header.discount.IsZero()) {
        return Refusal(
            "The discount " + header.discount.ToText() + " is more than the document's amount " + total.ToText() + ".");
    }
    // Amount mode stores the percentages as 0, so old ones do not stay beside an amount they did
    // not produce.
    const DiscountPercentages percentages
        = discount.percentage_flag == 1 ? discount.percentages : DiscountPercentages {};
    // The amount is compared as well, because the same percentages give another amount once the
    // lines have changed.
    bool differs = current.Value().flag != discount.percentage_flag || current.Value().amount != header.discount;
    for (std::size_t index = 0; index < percentages.size(); ++index) {
        // The stored value has four places, so the new one is cut to the same scale; otherwise
        // giving 33.33333 twice would count as a change.
        differs = differs || current.Value().percentages[index] != percentages[index].Stored(kAmountScale);
    }
    // The flag is raised here but not lowered: storing the same discount again keeps an earlier 1.
    header.changed = differs ? Short { 1 } : current.Value().changed;

    const std::string& mode = current.Value().tax_mode;
    // Holds one share for each line in the order of the lines, and the loop below pairs them by
    // index.
    const std::vector<Decimal> shares = ShareDiscount(header.discount, amounts);
    for (std::size_t index = 0; index < lines.Value().size(); ++index) {
        if (sql::Status priced = Reprice(stored, mode, lines.Value()[index], shares[index]); !priced.IsOk()) {
            static_cast<void>(transaction.Rollback());
            return priced.GetError();
        }
    }
    // Summed from the table after the updates, so a line whose tax mode left its NetAmt alone
    // counts with the value it already had.
    auto net = QueryValue("SELECT coalesce(sum(NetAmt), 0) FROM INTransDtl WHERE SiteID = ? AND Sys = ?",
        { Value(stored.site), Value(stored.sys) });
    if (!net.IsOk()) {
        static_cast<void>(transaction.Rollback());
        return net.GetError();
    }
    header.net_amount = Decimal::FromUnits(net.Value().value_or(Value()).ToInt(), kAmountScale);
    // The order must match the placeholders of the UPDATE below: flag, percentages, discount,
    // changed flag, net amount, then the two keys.
    std::vector<Value> values { Value(discount.percentage_flag) };
    for (const Decimal& percentage : percentages) {
        values.push_back(Units(percentage));
    }
    values.insert(values.end(),
        { Units(header.discount), Value(header.changed), Units(header.net_amount), Value(stored.site),
            Value(stored.sys) });
    if (sql::Status written = Run("UPDATE INTransHdr SET DiscPct_ = ?, DiscPct = ?, DiscPct2 = ?, DiscPct3 = ?, "
                                  "DiscPct4 = ?, DiscPct5 = ?, DiscAmt = ?, InvDiscChanged = ?, NetAmt = ? "
                                  "WHERE SiteID = ? AND Sys = ?",
            values);
        !written.IsOk()) {
        static_cast<void>(transaction.Rollback());
        return written.GetError();
    }
    if (sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        return committed.GetError();
    }
    return header;
}

} // namespace tv::pricing
