/*
 * Posts an approved document as stock movements and a journal, all in one transaction.
 * PostInventoryDocument reads the document, checks its state, has ReadLines collect the lines with
 * their ledger accounts, and passes both to WritePosting. There each line is valued in the
 * entity's currency, added to a debit and a credit side, and written as a movement unless it is a
 * trailer line. The journal rows follow from the sums, and the header's posted flag is set last.
 */
#include "platform/perdovaske/documents/document_posting.h"

#include "platform/perdovaske/currency_conversion.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"

#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace tv::perdovaske {

namespace {

using namespace server::documents;

// Amounts are whole counts of 10^-4, so 12.5 is held as 125000.
constexpr int kAmountScale = 4;
// Every other transaction code takes the opposite path in WritePosting and is described as a
// purchase return.
constexpr Short kReceiptCode = 1;

struct PostedLine {
    Long line_no = 0;
    std::string item;
    std::string location;
    std::string line_type;
    std::int64_t qty = 0; // units of 10^-4 of the inventory unit
    std::int64_t value = 0; // units of 10^-4 of the document currency, after line and invoice discounts
    Long inventory_coa = 0;
    Long accrued_coa = 0;
};

struct LedgerAccounts {
    Long inventory_coa = 0;
    Long accrued_coa = 0;
};

// The item's ledger group accounts; none when the item or its group is not stored.
sql::Result<std::optional<LedgerAccounts>> ReadLedgerAccounts(sql::Statement& group, const std::string& item)
{
    // The statement is shared by all items of the document, so the row left from the previous item
    // has to be released before the next is bound.
    group.Reset();
    if (sql::Status bound = group.BindText(1, item); !bound.IsOk()) {
        return bound.GetError();
    }
    auto step = group.Step();
    if (!step.IsOk()) {
        return step.GetError();
    }
    // The left join returns a row for an item without a group, with all group columns null.
    // Testing the group's own ID tells that case apart from a group that merely lacks an account.
    if (!step.Value() || group.IsNull(2)) {
        return std::optional<LedgerAccounts> {};
    }
    return std::optional<LedgerAccounts> { LedgerAccounts {
        static_cast<Long>(group.ColumnInt(0)), static_cast<Long>(group.ColumnInt(1)) } };
}

// Returns the lines in LineNo order, which later decides the order of the journal rows. One line
// without a ledger group refuses the whole document.
sql::Result<std::vector<PostedLine>> ReadLines(const StoredDocument& stored)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto prepared = connection.Value()->Prepare(
        "SELECT LineNo, ItemID, LocationID, LineType, Qty, GrossAmt - DiscAmt - InvDiscAmt FROM INTransDtl "
        "WHERE SiteID = ? AND Sys = ? ORDER BY LineNo");
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    auto group_read = connection.Value()->Prepare("SELECT g.InventoryCOA, g.AccruedCOA, g.ID FROM INItem i "
                                                  "LEFT JOIN INGLGroup g ON g.ID = i.GL_GroupID WHERE i.ItemID = ?");
    if (!group_read.IsOk()) {
        return group_read.GetError();
    }
    sql::Statement& row = prepared.Value();
    if (sql::Status bound = row.BindAll(std::vector<Value> { Value(stored.site), Value(stored.sys) }); !bound.IsOk()) {
        return bound.GetError();
    }
    // A document names few items over many lines: each item's accounts are read once.
    std::map<std::string, std::optional<LedgerAccounts>, std::less<>> accounts;
    // An item without a group is found as an empty entry and refused at once, so the lines
    // returned all carry both accounts.
    std::vector<PostedLine> lines;
    for (;;) {
        auto step = row.Step();
        if (!step.IsOk()) {
            return step.GetError();
        }
        if (!step.Value()) {
            break;
        }
        PostedLine line;
        line.line_no = static_cast<Long>(row.ColumnInt(0));
        std::string stored_item = row.ColumnText(1);
        line.item = std::string(TrimRight(stored_item));
        line.location = std::string(TrimRight(row.ColumnText(2)));
        line.line_type = std::string(TrimRight(row.ColumnText(3)));
        line.qty = row.ColumnInt(4);
        // The query has already taken off both discounts: 1000000 gross less 50000 and 10000 gives
        // 940000, which is 94.0000.
        line.value = row.ColumnInt(5);
        // Keyed by the stored text, blanks included, which is what the item's key compares with.
        auto known = accounts.find(stored_item);
        if (known == accounts.end()) {
            auto read = ReadLedgerAccounts(group_read.Value(), stored_item);
            if (!read.IsOk()) {
                return read.GetError();
            }
            // The text may be moved into the map here because line.item holds its own trimmed
            // copy.
            known = accounts.emplace(std::move(stored_item), read.Value()).first;
        }
        if (!known->second) {
            return Refusal("the item \"" + line.item + "\" of line " + std::to_string(line.line_no)
                + " has no ledger group to post to");
        }
        line.inventory_coa = known->second->inventory_coa;
        line.accrued_coa = known->second->accrued_coa;
        lines.push_back(std::move(line));
    }
    // WritePosting takes its line number for a failed conversion from the first line, so an empty
    // document is stopped here.
    if (lines.empty()) {
        return Refusal(stored.Describe() + " has no lines to post");
    }
    return lines;
}

// The order decides which reason is given: a void document is reported as void even when it is
// also unapproved. The test for the posted flag is what stops a second posting of the same
// document.
sql::Status CheckPostable(const StoredDocument& stored)
{
    if (stored.IsVoid()) {
        return Refusal(stored.Describe() + " is void and cannot be posted.");
    }
    if (!stored.IsApproved()) {
        return Refusal(stored.Describe() + " is not approved and cannot be posted.");
    }
    if (stored.IsPosted()) {
        return Refusal(stored.Describe() + " has already been posted.");
    }
    return RequireOpenPeriod(stored, "posted");
}

sql::Status Run(std::string_view statement, const std::vector<Value>& values)
{
    auto done = Execute(statement, values);
    return done.IsOk() ? sql::Status::Ok() : sql::Status(done.GetError());
}

// A sum of stored units, exact: in 64 bits while it fits, as a decimal beyond; read back saturating at the
// 64-bit range as Decimal::ToUnits does.
class UnitSum {
public:
    // Once the sum has gone wide it stays a decimal, even if later amounts would bring it back
    // into range. Adding 1 to 9223372036854775807 switches over, and adding -1 after that still
    // gives the exact sum.
    void Add(std::int64_t units)
    {
        if (!m_wide) {
            std::int64_t sum = 0;
            if (!__builtin_add_overflow(m_units, units, &sum)) {
                m_units = sum;
                return;
            }
            // m_units still holds the sum from before the overflow, so the decimal starts there
            // and the new amount is added once, below.
            m_wide = Decimal(m_units);
        }
        *m_wide += Decimal(units);
    }

    std::int64_t Units() const { return m_wide ? m_wide->ToInt() : m_units; }

private:
    std::int64_t m_units = 0;
    std::optional<Decimal> m_wide;
};

// The journal rows: per account, debits first, in the order the lines first name the accounts.
struct JournalSide {
    // The map sorts by account number, so the order of first use is kept separately. Amounts of
    // 100 on 1301, 50 on 1205 and 25 on 1301 give 1301 with 125, then 1205 with 50.
    std::vector<Long> order;
    std::map<Long, UnitSum> amounts;
    std::map<Long, const char*> remarks;

    void Add(Long coa, std::int64_t units, const char* remark)
    {
        // try_emplace leaves an existing sum alone; an account gets its place in the order and its
        // remark only the first time.
        auto [at, added] = amounts.try_emplace(coa);
        if (added) {
            order.push_back(coa);
            remarks[coa] = remark;
        }
        at->second.Add(units);
    }
};

// -units, held within the 64-bit range.
std::int64_t Negated(std::int64_t units)
{
    // The smallest 64-bit value has no positive counterpart, and negating it would overflow, so it
    // becomes the largest value instead.
    return units == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -units;
}

// A receipt debits inventory and credits accrued purchases; a return does the reverse and negates
// its movements. Writes are not undone here on failure: the caller rolls back.
sql::Status WritePosting(const StoredDocument& stored, const std::vector<PostedLine>& lines, std::string_view login)
{
    auto base = QueryValue("SELECT CurrencyID FROM ZVEntity WHERE EntityID = ?", { Value(stored.entity) });
    if (!base.IsOk()) {
        return base.GetError();
    }
    if (!base.Value().has_value()) {
        return Refusal("the entity \"" + stored.entity + "\" of " + stored.Describe() + " does not exist");
    }
    const std::string base_currency(TrimRight(base.Value()->ToText()));
    const bool receipt = stored.transcode == kReceiptCode;
    JournalSide debit;
    JournalSide credit;
    // One document has one currency and one rate period: the rates are read once for all its lines.
    auto conversion = CurrencyConversion::Read(stored.rate_period, stored.currency, base_currency);
    // The rates apply to every line, so a failure is reported against the first. After this test
    // the loop can use the conversion without checking it again.
    if (!conversion.IsOk() && !lines.empty()) {
        return Refusal("line " + std::to_string(lines.front().line_no) + " cannot be valued in " + base_currency + ": "
            + conversion.Message());
    }
    // One statement for every movement of the document, prepared once; the values every movement shares are
    // bound once (the date as the server text a date binds as), the line's own ones for each line.
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto movements = connection.Value()->Prepare(
        "INSERT INTO INStockMovement (SiteID, Sys, TrNo, TrDate, PeriodID, TransCode, LineNo, ItemID, LocationID, "
        "Qty, Value) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!movements.IsOk()) {
        return movements.GetError();
    }
    sql::Statement& movement = movements.Value();
    // These six values fill the first six markers, which is why the insert lists the shared
    // columns first. Markers 7 to 11 belong to the line.
    const std::vector<Value> shared { Value(stored.site), Value(stored.sys), Value(stored.trno),
        stored.date.IsNull() ? Value() : Value(stored.date.ToServerText()), Value(stored.period),
        Value(stored.transcode) };
    if (sql::Status bound = movement.BindAll(shared); !bound.IsOk()) {
        return bound;
    }
    // Consecutive lines mostly name the same item and location: a text is bound again only when it changes.
    const std::string* bound_item = nullptr;
    const std::string* bound_location = nullptr;
    // The pointer refers to a text inside lines, which does not change during the loop, so it
    // stays valid from one line to the next. Items A, A, B are bound twice instead of three times.
    // This relies on the statement keeping its bindings between runs.
    const auto bind_text = [&movement](int index, const std::string& text, const std::string*& bound) {
        if (bound != nullptr && *bound == text) {
            return sql::Status::Ok();
        }
        bound = &text;
        return movement.BindText(index, text);
    };
    for (const PostedLine& line : lines) {
        // Each line is rounded on its own and the same figure goes to both sides and to the
        // movement, so the two sides are built from equal amounts. A line of 1000000 units
        // (100.0000) at a rate of 15850 becomes 15850000000 units, or 1585000.0000.
        const std::int64_t base_value = conversion.Value().ApplyToUnits(line.value, kAmountScale);
        (receipt ? debit : credit).Add(line.inventory_coa, base_value, "Inventory");
        (receipt ? credit : debit).Add(line.accrued_coa, base_value, "Accrued purchases");
        // Trailer lines (freight, handling) add to the cost but move no goods.
        if (line.line_type == "T") {
            continue;
        }
        // All five bindings are made, from left to right, before the first result is looked at;
        // the insert runs only when none has failed.
        for (const sql::Status& bound : { movement.BindInt(7, line.line_no), bind_text(8, line.item, bound_item),
                 bind_text(9, line.location, bound_location),
                 movement.BindInt(10, receipt ? line.qty : Negated(line.qty)),
                 movement.BindInt(11, receipt ? base_value : Negated(base_value)) }) {
            if (!bound.IsOk()) {
                return bound;
            }
        }
        if (sql::Status written = movement.Run(); !written.IsOk()) {
            return written;
        }
    }
    const std::string description = std::string(receipt ? "Goods receipt " : "Purchase return ") + stored.trno;
    // The journal takes the document's site and sys as its key and starts with its own posted flag
    // at 0.
    if (sql::Status header = Run("INSERT INTO GLTrHdr (SiteID, Sys, TrNo, TrDate, PeriodID, EntityID, JournalType, "
                                 "Module, Description, Posted) VALUES (?, ?, ?, ?, ?, ?, 'IN', 'IN', ?, 0)",
            { Value(stored.site), Value(stored.sys), Value(stored.trno), Value(stored.date), Value(stored.period),
                Value(stored.entity), Value(description) });
        !header.IsOk()) {
        return header;
    }
    // Numbering runs on across both sides: a receipt with one inventory and one accrued account
    // gives row 1 as the debit and row 2 as the credit.
    Long line_no = 0;
    for (const auto* side : { &debit, &credit }) {
        const bool is_debit = side == &debit;
        for (const Long coa : side->order) {
            // A negative sum stays on its side as a negative amount; it is not moved to the other
            // column.
            const std::int64_t units = side->amounts.at(coa).Units();
            const char* remark = side->remarks.at(coa);
            if (sql::Status row = Run("INSERT INTO GLJournal (SiteID, Sys, LineNo, COAID, Debit, Credit, Remarks) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    { Value(stored.site), Value(stored.sys), Value(++line_no), Value(coa),
                        Value(is_debit ? units : std::int64_t { 0 }), Value(is_debit ? std::int64_t { 0 } : units),
                        Value(remark) });
                !row.IsOk()) {
                return row;
            }
        }
    }
    return Run("UPDATE INTransHdr SET Posted = 1, Changed_by = ? WHERE SiteID = ? AND Sys = ?",
        { Value(std::string(TrimRight(login))), Value(stored.site), Value(stored.sys) });
}

} // namespace

// The state is read and checked inside the same transaction as the writes, so the decision to post
// rests on the stored flags and not on what a caller last saw.
sql::Status PostInventoryDocument(std::string_view site, Long sys, std::string_view login)
{
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun();
    }
    auto document = ReadDocument(TrimRight(site), sys);
    if (!document.IsOk()) {
        return document.GetError();
    }
    if (sql::Status postable = CheckPostable(document.Value()); !postable.IsOk()) {
        return postable;
    }
    auto lines = ReadLines(document.Value());
    if (!lines.IsOk()) {
        return lines.GetError();
    }
    if (sql::Status written = WritePosting(document.Value(), lines.Value(), login); !written.IsOk()) {
        // Some movements or journal rows may already be written when a later step fails. The
        // rollback removes them, and its own status is dropped so that the first failure is
        // reported.
        static_cast<void>(transaction.Rollback());
        return written;
    }
    return transaction.Commit();
}

} // namespace tv::perdovaske
