// PROCESSCREATEINFROMINVSCH2: every invoice-schedule row due by the server's date becomes a goods receipt
// of its type for the order line it names, numbered from the type's series and waiting for approval. Each
// row is all or nothing on its own; the rows that cannot be made stay due and are named in one message.
#include "platform/perdovaske/documents/document_messages.h"
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/server/routines/document_number.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"
#include "platform/sql/transaction.h"
#include "platform/volre/globals.h"

#include <string>
#include <vector>

namespace tv {

namespace {

using namespace server::documents;

constexpr Short kReceiptsKind = 1;
// Decimal places for quantities and amounts, used both to read units from the tables and to write
// them back, so the two directions must stay alike. At 4, a quantity of 2.5 is 25000 units.
constexpr int kScale = 4;

// One schedule row copied out of the query. site and sched_id find it again when it is marked
// done; order_no and order_line name the purchase order line it draws on.
struct DueRow {
    std::string site;
    Long sched_id = 0;
    std::string order_no;
    Long order_line = 0;
    std::string trtype;
    Decimal qty;
};

// Collects the rows in memory and lets the query end before any receipt is made, since making one
// updates the same table.
sql::Result<std::vector<DueRow>> ReadDueRows(Date today)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    // A null Done_ counts as not done, and a row due today is included. Rows due earliest come
    // first, so they also take their numbers first.
    auto prepared = connection.Value()->Prepare("SELECT SiteID, SchedID, OrderNo, OrderLineNo, TrType, QT "
                                                "FROM INInvoiceSchedule WHERE coalesce(Done_, 0) = 0 AND DueDate <= ? "
                                                "ORDER BY DueDate, SiteID, SchedID");
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    sql::Statement& row = prepared.Value();
    if (sql::Status bound = row.BindDate(1, today); !bound.IsOk()) {
        return bound.GetError();
    }
    std::vector<DueRow> rows;
    for (;;) {
        auto step = row.Step();
        if (!step.IsOk()) {
            return step.GetError();
        }
        if (!step.Value()) {
            return rows;
        }
        // Columns count from 0 although parameters count from 1; the order here must follow the
        // SELECT list.
        rows.push_back({ std::string(TrimRight(row.ColumnText(0))), static_cast<Long>(row.ColumnInt(1)),
            std::string(TrimRight(row.ColumnText(2))), static_cast<Long>(row.ColumnInt(3)),
            std::string(TrimRight(row.ColumnText(4))), row.ColumnDecimalUnits(5, kScale) });
    }
}

// Drops the row count that Execute returns. Where the count decides something, as when the
// schedule row is marked, Execute is called directly.
sql::Status Run(std::string_view statement, const std::vector<Value>& values)
{
    auto done = Execute(statement, values);
    return done.IsOk() ? sql::Status::Ok() : sql::Status(done.GetError());
}

// The order line's quantity and amounts in proportion to the scheduled quantity, rounded as the fields
// store them.
sql::Status WriteLine(const DueRow& due, Long sys, Long period, Long order_sys, const std::string& login)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto prepared = connection.Value()->Prepare(
        "SELECT ItemID, LocationID, ProjectID, UnitID, Description, UnitPrice, QT, Qty, GrossAmt, DiscAmt, Taxable, "
        "TaxAmt, NetAmt FROM PSTransDtl WHERE SiteID = ? AND Sys = ? AND LineNo = ?");
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    sql::Statement& line = prepared.Value();
    if (sql::Status bound
        = line.BindAll(std::vector<Value> { Value(due.site), Value(order_sys), Value(due.order_line) });
        !bound.IsOk()) {
        return bound;
    }
    auto found = line.Step();
    if (!found.IsOk()) {
        return found.GetError();
    }
    // The quantity is read only when a row was found. A missing line and one ordered at zero or
    // less get the same refusal, which also keeps the division below from a zero divisor.
    const Decimal ordered = found.Value() ? line.ColumnDecimalUnits(6, kScale) : Decimal(0);
    if (!found.Value() || ordered <= Decimal(0)) {
        return Refusal("the order " + due.order_no + " has no line " + std::to_string(due.order_line));
    }
    // With 10 ordered and 4 due the share is 0.4, so a net amount of 1000 becomes 400. The unit
    // price is copied as it stands, because the quantity already carries the proportion.
    const Decimal share = due.qty / ordered;
    // Reads from the row the order line query stands on, so it must be used before that statement
    // is stepped again. Rounding comes after the multiplication, once per column.
    const auto scaled = [&line, &share](int column) {
        return Value((line.ColumnDecimalUnits(column, kScale) * share).ToUnits(kScale));
    };
    // The positions are the ?1 to ?19 of the INSERT, so a value added in the middle shifts all
    // that follow. ?7 and ?8 are used twice: the scheduled quantity and its unit also become the
    // shipping quantity and unit.
    const std::vector<Value> values { Value(due.site), Value(sys), Value(period), Value(line.ColumnText(0)),
        Value(line.ColumnText(1)), line.ColumnValue(2), Value(due.qty.ToUnits(kScale)), Value(line.ColumnText(3)),
        scaled(7), Value(line.ColumnText(4)), line.ColumnValue(5), scaled(8), scaled(9), scaled(10), scaled(11),
        scaled(12), Value(due.order_no), Value(due.order_line), Value(login) };
    return Run("INSERT INTO INTransDtl (SiteID, Sys, LineNo, TransCode, PeriodID, ItemID, LocationID, ProjectID, QT, "
               "UnitID, Qty, Description, UnitPrice, GrossAmt, DiscAmt, Taxable, TaxAmt, NetAmt, OrderNo, OrderLineNo, "
               "LineType, Minus_, ShippingUnit, ShippingQty, Changed_by) VALUES (?1, ?2, 1, 1, ?3, ?4, ?5, ?6, ?7, ?8, "
               "?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, 'N', 0, ?8, ?7, ?19)",
        values);
}

// Checks order, type and period first, then takes a number and writes header, line, totals and the
// schedule mark. It returns at the first failure without undoing earlier writes, so it has to run
// inside the transaction of MakeReceiptAllOrNothing. The result is the new receipt's number.
sql::Result<std::string> MakeReceipt(const DueRow& due, Date today, const std::string& login)
{
    // A null Void_ or Closed_ counts as not set, whereas a null Approved fails the comparison and
    // the order is refused.
    auto order_sys = QueryValue("SELECT Sys FROM PSTransHdr WHERE SiteID = ? AND TRNo = ? AND TransCode = 51 "
                                "AND Approved = 1 AND coalesce(Void_, 0) = 0 AND coalesce(Closed_, 0) = 0",
        { Value(due.site), Value(due.order_no) });
    if (!order_sys.IsOk()) {
        return order_sys.GetError();
    }
    if (!order_sys.Value().has_value()) {
        return Refusal("the order " + due.order_no + " is not an approved, open purchase order of " + due.site);
    }
    // EXISTS answers 0 or 1, so an unknown type and a type with another TransCode are refused
    // alike.
    auto type_ok
        = QueryInt("SELECT EXISTS (SELECT 1 FROM ZVTRType WHERE TrType = ? AND TransCode = 1)", { Value(due.trtype) });
    if (!type_ok.IsOk()) {
        return type_ok.GetError();
    }
    if (type_ok.Value() == 0) {
        return Refusal("\"" + due.trtype + "\" is not a receipt type");
    }
    // Both ends of the period belong to it. The receipt gets the period that holds today, not the
    // one of the row's due date or of the order.
    auto period = QueryValue(
        "SELECT PeriodID FROM ZVPeriod WHERE StartDate <= ?1 AND EndDate >= ?1 AND Status = 0", { Value(today) });
    if (!period.IsOk()) {
        return period.GetError();
    }
    if (!period.Value().has_value()) {
        return Refusal("no open period holds " + today.ToDisplayText());
    }
    // Sys counts per site: a highest value of 104 gives 105, and a site without documents starts
    // at 1.
    auto sys = QueryInt("SELECT coalesce(max(Sys), 0) + 1 FROM INTransHdr WHERE SiteID = ?", { Value(due.site) });
    if (!sys.IsOk()) {
        return sys.GetError();
    }
    // Comes after the checks, so a row refused for its order, type or period does not reach the
    // number series.
    auto number = TakeDocumentNumber(due.trtype, today);
    if (!number.IsOk()) {
        return number.GetError();
    }
    const Long receipt_sys = static_cast<Long>(sys.Value());
    const Long period_id = static_cast<Long>(period.Value()->ToInt());
    const Long po_sys = static_cast<Long>(order_sys.Value()->ToInt());
    // The lines are written here, so the header asks for no download from the order.
    if (sql::Status header
        = Run("INSERT INTO INTransHdr (SiteID, Sys, PeriodID, EntityID, XRPeriod, TrNo, TrManualRef, TrDate, TrTime, "
              "TrType, TransCode, ProjectID, Expected_Dlv, Expected_Arv, SuppID, TOP_ID, TOP_Days, TaxCalc, DlvMtdID, "
              "HeaderNote, Created_by, Changed_by, Approved, XRPeriodTax, CurrencyID, Posted, PriceID, CounterCOAID, "
              "OrderNo, Printed, Void_, String1, String2, String3, String4, SuppShipTo, Saved_) "
              "SELECT ?1, ?2, ?3, EntityID, XRPeriod, ?4, TRNo, ?5, ?6, ?7, 1, ProjectID, ?5, ?5, SuppID, TOP_ID, "
              "TOP_Days, TaxCalc, DlvMtdID, ?8, ?9, ?9, 0, XRPeriodTax, CurrencyID, 0, PriceID, 1, TRNo, 0, 0, "
              "String1, String2, String3, String4, SuppShipTo, 1 FROM PSTransHdr WHERE SiteID = ?1 AND Sys = ?10",
            { Value(due.site), Value(receipt_sys), Value(period_id), Value(number.Value()), Value(today),
                Value(Clock::Now()), Value(due.trtype), Value("Invoice schedule " + std::to_string(due.sched_id)),
                Value(login), Value(po_sys) });
        !header.IsOk()) {
        return header.GetError();
    }
    // Needs the same receipt_sys as the header, and has to come before the totals, which are
    // summed from the stored line.
    if (sql::Status line = WriteLine(due, receipt_sys, period_id, po_sys, login); !line.IsOk()) {
        return line.GetError();
    }
    // Summing the stored line rather than the order's figures makes the header agree with the
    // amounts after rounding.
    if (sql::Status totals = Run("UPDATE INTransHdr SET NetAmt = (SELECT coalesce(sum(NetAmt), 0) FROM INTransDtl d "
                                 "WHERE d.SiteID = ?1 AND d.Sys = ?2), ControlTotal = (SELECT coalesce(sum(QT), 0) "
                                 "FROM INTransDtl d WHERE d.SiteID = ?1 AND d.Sys = ?2) WHERE SiteID = ?1 AND Sys = ?2",
            { Value(due.site), Value(receipt_sys) });
        !totals.IsOk()) {
        return totals.GetError();
    }
    // The Done_ test is repeated because the row was read before this transaction began. If it has
    // been marked since, no row is updated, and the refusal below makes the caller roll back the
    // receipt just written.
    auto taken = Execute("UPDATE INInvoiceSchedule SET Done_ = 1, ReceiptNo = ? WHERE SiteID = ? AND SchedID = ? "
                         "AND coalesce(Done_, 0) = 0",
        { Value(number.Value()), Value(due.site), Value(due.sched_id) });
    if (!taken.IsOk()) {
        return taken.GetError();
    }
    if (taken.Value() != 1) {
        return Refusal("the schedule row was taken by another receipt meanwhile");
    }
    return number.Value();
}

// Gives each row its own transaction, so receipts already committed stay when a later row fails.
sql::Result<std::string> MakeReceiptAllOrNothing(const DueRow& due, Date today, const std::string& login)
{
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun().GetError();
    }
    auto made = MakeReceipt(due, today, login);
    if (!made.IsOk()) {
        // The rollback's own status is dropped so that the caller gets the reason the receipt
        // could not be made.
        static_cast<void>(transaction.Rollback());
        return made;
    }
    // A failed commit replaces the receipt number with an error, so the summary does not list that
    // receipt as created.
    if (sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        return committed.GetError();
    }
    return made;
}

} // namespace

bool PROCESSCREATEINFROMINVSCH2(Short kind)
{
    if (kind != kReceiptsKind) {
        perdovaske::Tell("Only receipts (kind 1) are created from invoice schedules; kind " + std::to_string(kind)
                + " is not known.",
            perdovaske::kScheduleTitle, Icon::Stop);
        return false;
    }
    // Read once for the whole run, so the choice of due rows, the period and the receipt dates
    // agree even if midnight passes meanwhile.
    const Date today = Clock::Today();
    auto due = ReadDueRows(today);
    if (!due.IsOk()) {
        perdovaske::Tell(due.Message(), perdovaske::kScheduleTitle, Icon::Stop);
        return false;
    }
    const std::string login = GLO.CurrentLogin.Get().Trimmed();
    std::vector<std::string> made;
    std::string problems;
    // A failed row adds to the problems and the loop goes on with the next one.
    for (const DueRow& row : due.Value()) {
        auto receipt = MakeReceiptAllOrNothing(row, today, login);
        if (receipt.IsOk()) {
            made.push_back(receipt.Value());
        } else {
            problems += "|Schedule " + std::to_string(row.sched_id) + " of " + row.order_no + ": " + receipt.Message();
        }
    }
    // Two receipts A and B give "2 receipt(s) created: A, B."; with none made the text is "0
    // receipt(s) created." and the problems, if there are any, follow it.
    std::string summary = std::to_string(made.size()) + " receipt(s) created";
    for (std::size_t i = 0; i < made.size(); ++i) {
        summary += (i == 0 ? ": " : ", ") + made[i];
    }
    summary += ".";
    perdovaske::Tell(
        summary + problems, perdovaske::kScheduleTitle, problems.empty() ? Icon::Information : Icon::Exclamation);
    // With no rows due there are no problems either, so the answer is true.
    return problems.empty();
}

} // namespace tv
