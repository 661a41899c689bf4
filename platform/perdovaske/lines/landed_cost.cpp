/*
 * Computes what a document's normal lines cost once its trailer lines, such as freight, are spread
 * over them. ReadCostLines loads the lines, SpreadTrailers works purely in memory, and
 * StoreUnitCosts writes the resulting unit costs back in one transaction. The three share no
 * state; the caller passes the results on, so it can show the costs before storing them.
 */
#include "platform/perdovaske/lines/landed_cost.h"

#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"

#include <map>

namespace tv::landed_cost {

namespace {

// The database holds quantities and amounts as whole units of 1/10000: 800000 reads as 80.
constexpr int kScale = 4;

Decimal BasisOf(const CostLine& line, Basis basis)
{
    switch (basis) {
    case Basis::Qty:
        return line.qty;
    case Basis::Value:
        return line.value;
    case Basis::WeightQty:
        return line.weight * line.qty;
    case Basis::VolumeQty:
        return line.volume * line.qty;
    // None, SpecificLine and numbers outside the enum weigh nothing. ReadCostLines casts Minus_
    // unchecked, and such a basis sums to 0, so its trailer is passed over.
    default:
        return Decimal(0);
    }
}

Decimal Stored4(const Decimal& value)
{
    return value.Stored(4);
}

} // namespace

std::vector<LandedLine> SpreadTrailers(const std::vector<CostLine>& lines)
{
    std::vector<LandedLine> landed;
    // Maps a line number to its place in `landed`. Line numbers must be unique among the normal
    // lines, or shares would go to the last one with that number. The normal lines are collected
    // first so that a trailer may stand before the line it names.
    std::map<Long, std::size_t> by_number;
    for (const CostLine& line : lines) {
        if (!line.trailer) {
            by_number[line.line_no] = landed.size();
            landed.push_back({ line.line_no, line.item_id, line.qty, line.value, Decimal(0), Decimal(0) });
        }
    }
    for (const CostLine& trailer : lines) {
        if (!trailer.trailer || trailer.basis == Basis::None) {
            continue;
        }
        if (trailer.basis == Basis::SpecificLine) {
            if (const auto found = by_number.find(trailer.target_line); found != by_number.end()) {
                landed[found->second].allocated += trailer.value;
            }
            continue;
        }
        Decimal total;
        for (const CostLine& line : lines) {
            if (!line.trailer) {
                total += BasisOf(line, trailer.basis);
            }
        }
        // Guards the division below, for example when no item has a weight.
        if (total == Decimal(0)) {
            continue;
        }
        for (const CostLine& line : lines) {
            if (!line.trailer) {
                // Multiplies before dividing: 400 of freight over weights of 20 and 30 gives 400 x
                // 20 / 50 = 160 and 240. Shares of several trailers add up unrounded.
                landed[by_number[line.line_no]].allocated += trailer.value * BasisOf(line, trailer.basis) / total;
            }
        }
    }
    for (LandedLine& line : landed) {
        // Rounding waits until the last trailer is in. The unit cost then builds on the rounded
        // share: (1000 + 400) / 30 is kept as 46.6667.
        line.allocated = Stored4(line.allocated);
        const auto unit = Decimal::TryDivide(line.own_value + line.allocated, line.qty);
        line.unit_cost = line.qty == Decimal(0) || !unit ? Decimal(0) : Stored4(*unit);
    }
    return landed;
}

std::vector<CostLine> ReadCostLines(std::string_view site, Long sys)
{
    std::vector<CostLine> lines;
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return lines;
    }
    // The LEFT JOIN keeps lines whose ItemID has no INItem row; their weight counts as 0. The
    // columns are read by position below, so the order here must match.
    auto prepared = connection.Value()->Prepare(
        "SELECT d.LineNo, d.LineType, d.ItemID, d.Qty, d.GrossAmt - d.DiscAmt - d.InvDiscAmt, COALESCE(i.Weight, 0), "
        "d.Length_, d.Width_, d.Height, d.Minus_, d.ReasonID FROM INTransDtl d LEFT JOIN INItem i ON i.ItemID = "
        "d.ItemID WHERE d.SiteID = ? AND d.Sys = ? ORDER BY d.LineNo");
    if (!prepared.IsOk()) {
        return lines;
    }
    sql::Statement& row = prepared.Value();
    // A failed connection, prepare or bind gives an empty list, just like a document without
    // lines.
    if (!row.BindAll(std::vector<Value> { Value(std::string(site)), Value(sys) }).IsOk()) {
        return lines;
    }
    for (;;) {
        auto step = row.Step();
        if (!step.IsOk() || !step.Value()) {
            break;
        }
        CostLine line;
        line.line_no = static_cast<Long>(row.ColumnInt(0));
        line.trailer = TrimRight(row.ColumnText(1)) == "T";
        line.item_id = std::string(TrimRight(row.ColumnText(2)));
        line.qty = row.ColumnDecimalUnits(3, kScale);
        line.value = row.ColumnDecimalUnits(4, kScale);
        line.weight = row.ColumnDecimalUnits(5, kScale);
        line.volume
            = row.ColumnDecimalUnits(6, kScale) * row.ColumnDecimalUnits(7, kScale) * row.ColumnDecimalUnits(8, kScale);
        line.basis = static_cast<Basis>(row.ColumnInt(9));
        // For a trailer line ReasonID holds the number of the line it is charged to.
        line.target_line = static_cast<Long>(row.ColumnInt(10));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string StoreUnitCosts(std::string_view site, Long sys, const std::vector<LandedLine>& lines)
{
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun().GetError().message;
    }
    for (const LandedLine& line : lines) {
        auto written = server::documents::Execute(
            "UPDATE INTransDtl SET COGSUnit = ? WHERE SiteID = ? AND Sys = ? AND LineNo = ?",
            { Value(Dec<19, 4>(line.unit_cost)), Value(std::string(site)), Value(sys), Value(line.line_no) });
        // Returning before Commit leaves the transaction uncommitted, so the lines updated so far
        // do not keep their new cost.
        if (!written.IsOk()) {
            return written.GetError().message;
        }
    }
    const sql::Status committed = transaction.Commit();
    return committed.IsOk() ? std::string() : committed.GetError().message;
}

} // namespace tv::landed_cost
