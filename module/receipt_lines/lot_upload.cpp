/*
 * Checks the rows of an upload one at a time in memory, then writes the accepted ones to the lot
 * table in a single transaction. The constructor loads the lots already stored and works out the
 * remaining allowance, Take tests a row against both and keeps it, and Store inserts what was kept
 * and lets the line's quantity follow. The line is whatever the INT2 buffer holds, so the buffer
 * must stay on it from construction until Store returns. Refusals and database failures come back
 * as text for the caller to show.
 */
#include "module/receipt_lines/lot_upload.h"

#include "module/document_lines/line_quantity.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"
#include "platform/volre/records.h"

#include <array>
#include <cctype>
#include <utility>

namespace tv {

namespace {

constexpr Short kTransCodeReceipt = 1;
constexpr std::string_view kNothingStored = "Nothing has been uploaded.";
constexpr std::array<std::string_view, 5> kColumns { "Lot ID", "Unique ID 1", "Unique ID 2", "Qty", "Expired" };
// Column numbers count from 1, as the messages show them; RowRefusal subtracts 1 to index
// kColumns, so 4 names "Qty".
constexpr int kLotColumn = 1;
constexpr int kQtyColumn = 4;
constexpr int kExpiredColumn = 5;

// Lot IDs as the server tells them apart: case and trailing blanks do not count.
std::string LotKey(std::string_view lot)
{
    // Used for comparison only: "lot-a1 " and "LOT-A1" both become "LOT-A1", while the row keeps
    // its own spelling for storage.
    std::string key(TrimRight(lot));
    for (char& c : key) {
        // std::toupper is undefined for negative values other than EOF, which a plain char can
        // hold, hence the cast to unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}

std::string RowRefusal(const LotFileRow& row, std::string_view why, int column)
{
    return "Uploading Lot ID = " + std::string(TrimRight(row.lot)) + " failed.|" + std::string(why) + "|Line "
        + std::to_string(row.line) + ", column " + std::to_string(column) + " ("
        + std::string(kColumns[static_cast<std::size_t>(column - 1)]) + "). " + std::string(kNothingStored);
}

// yyyy-mm-dd, a real day; nullopt when the text is no such date.
std::optional<Date> ExpiryDate(std::string_view text)
{
    // The length test comes first so that the fixed positions read here and below exist.
    // "2027-6-30" has nine characters and stops here.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    for (const std::size_t at : { 0U, 1U, 2U, 3U, 5U, 6U, 8U, 9U }) {
        if (std::isdigit(static_cast<unsigned char>(text[at])) == 0) {
            return std::nullopt;
        }
    }
    // All eight positions are known to be digits, so std::stoi cannot throw. A well-formed text
    // such as 2027-02-30 gets this far and is left to IsValidYmd.
    const int year = std::stoi(std::string(text.substr(0, 4)));
    const int month = std::stoi(std::string(text.substr(5, 2)));
    const int day = std::stoi(std::string(text.substr(8, 2)));
    if (!Date::IsValidYmd(year, month, day)) {
        return std::nullopt;
    }
    return Date::FromYmd(year, month, day);
}

// What the server said, without the statement the driver quotes before it.
std::string Reason(const std::string& message)
{
    // Each pair is the text before the quoted statement and the text after it. `Cannot prepare
    // "SELECT 1": no such table` becomes "no such table"; a message without the opening or the
    // closing is returned whole.
    for (const auto& [opening, closing] : std::array<std::pair<std::string_view, std::string_view>, 2> {
             { { "The statement \"", "\" failed: " }, { "Cannot prepare \"", "\": " } } }) {
        if (message.starts_with(opening)) {
            if (const auto at = message.find(closing, opening.size()); at != std::string::npos) {
                return message.substr(at + closing.size());
            }
        }
    }
    return message;
}

std::string RowNotStored(const LotFileRow& row, const std::string& message)
{
    return "Line " + std::to_string(row.line) + ", Lot ID = " + std::string(TrimRight(row.lot))
        + " could not be stored: " + Reason(message);
}

// The values are bound by position, so they must keep the order SiteID, Sys, LineNo of the query's
// placeholders.
std::vector<Value> LineKey()
{
    return { Value(INT2.SiteID.Trimmed()), Value(INT2.Sys), Value(INT2.LineNo) };
}

} // namespace

std::string UploadFailed(std::string_view why)
{
    return "Uploading Csv File failed.|" + std::string(why);
}

// With a maximum of 100 and 25.5 already on the line, 74.5 remains for the file. Take consults the
// figure only when use_order is 1.
LotUpload::LotUpload(Short use_order, const Decimal& max_receive_qty)
    : m_use_order(use_order)
    , m_remaining(max_receive_qty - Decimal(INT2.Qty))
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        m_read_failure = connection.Message();
        return;
    }
    auto lots
        = connection.Value()->Prepare("SELECT LotID FROM DBA.INTransLot WHERE SiteID = ? AND Sys = ? AND LineNo = ?");
    if (!lots.IsOk() || !lots.Value().BindAll(LineKey()).IsOk()) {
        m_read_failure = lots.IsOk() ? "the line's key cannot be bound" : Reason(lots.Message());
        return;
    }
    for (;;) {
        auto row = lots.Value().Step();
        if (!row.IsOk()) {
            m_read_failure = Reason(row.Message());
            return;
        }
        // Running out of rows is the successful end: m_read_failure is still empty, which is what
        // the caller tests.
        if (!row.Value()) {
            return;
        }
        m_lots.insert(LotKey(lots.Value().ColumnText(0)));
    }
}

// The allowance, the key set and the kept rows change only after every check has passed, so a
// refused row leaves them as they were.
std::optional<std::string> LotUpload::Take(const LotFileRow& row)
{
    if (TrimRight(row.lot).empty()) {
        return RowRefusal(row, "The lot ID is empty", kLotColumn);
    }
    const std::string key = LotKey(row.lot);
    if (m_lots.contains(key)) {
        return RowRefusal(row, "It has been used in this transaction", kLotColumn);
    }
    if (row.qty.Sign() <= 0) {
        return RowRefusal(row, "Qty must be above 0", kQtyColumn);
    }
    // All rows draw on one allowance: with 10 left, rows of 6 and 4 are taken and a further 1 is
    // refused. A row equal to what is left passes.
    if (m_use_order == 1 && row.qty > m_remaining) {
        return RowRefusal(row, "Qty exceeds outstanding order qty", kQtyColumn);
    }
    Date expired;
    if (!TrimRight(row.expired).empty()) {
        const auto date = ExpiryDate(TrimRight(row.expired));
        if (!date) {
            return RowRefusal(row, "Wrong value of Expired date.", kExpiredColumn);
        }
        expired = *date;
    }
    if (m_use_order == 1) {
        m_remaining -= row.qty;
    }
    // Adding the file's own lots to the set is what catches a lot repeated within the file before
    // either copy is stored.
    m_lots.insert(key);
    m_rows.push_back({ row, expired });
    return std::nullopt;
}

std::string LotUpload::Store(std::string_view unit_set, std::string_view inventory_unit)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.Message();
    }
    // A return before Commit leaves this scope with the transaction uncommitted, which is what
    // makes the writes all or none.
    sql::Transaction transaction(*connection.Value());
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun().Message();
    }
    auto insert = connection.Value()->Prepare(
        "INSERT INTO DBA.INTransLot (SiteID, Sys, LineNo, LotID, QT, LocationID, PeriodID, ItemID, TransCode, "
        "Expired, UniqueID1, UniqueID2, UnitID, Qty) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!insert.IsOk()) {
        return insert.Message();
    }
    sql::Statement& statement = insert.Value();
    const Value site(INT2.SiteID.Trimmed());
    const Value location(INT2.LocationID.Trimmed());
    const Value item(INT2.ItemID.Trimmed());
    const Value unit { std::string(TrimRight(inventory_unit)) };
    for (const Kept& kept : m_rows) {
        const LotFileRow& row = kept.row;
        const Value quantity(row.qty);
        // The order must match the INSERT's column list. The quantity stands twice, for QT and
        // Qty, because the lot is stored in the inventory unit itself.
        const std::array values { site, Value(INT2.Sys), Value(INT2.LineNo), Value(std::string(TrimRight(row.lot))),
            quantity, location, Value(INT2.PeriodID), item, Value(kTransCodeReceipt),
            kept.expired.IsNull() ? Value() : Value(kept.expired), Value(std::string(TrimRight(row.unique1))),
            Value(std::string(TrimRight(row.unique2))), unit, quantity };
        statement.Reset();
        if (sql::Status bound = statement.BindAll(values); !bound.IsOk()) {
            return RowNotStored(row, bound.Message());
        }
        if (sql::Status ran = statement.Run(); !ran.IsOk()) {
            return RowNotStored(row, ran.Message());
        }
    }
    // Rolling back the database does not restore the record buffer, so both quantities are saved
    // here and put back if the follow-up or the commit fails.
    const Decimal qt_before(INT2.QT);
    const Decimal qty_before(INT2.Qty);
    if (const auto followed = FollowStoredLots(unit_set, inventory_unit); !followed.IsOk()) {
        INT2.QT = qt_before;
        INT2.Qty = qty_before;
        return "The line's quantity could not be stored: " + Reason(followed.Message());
    }
    if (sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        INT2.QT = qt_before;
        INT2.Qty = qty_before;
        return "The lots could not be stored: " + Reason(committed.Message());
    }
    return {};
}

} // namespace tv
