/*
 * Shared helpers with which routines run SQL and read document headers. Statements go through
 * Prepared, which uses the current connection and binds the values; Execute, QueryValue and
 * ReadDocument run what it returns, and QueryInt narrows QueryValue to a number. Database errors
 * are passed on unchanged, while broken business rules become errors through Refusal, so callers
 * handle both in the same way.
 */
#include "platform/server/routines/document_routine_support.h"

#include "platform/runtime/text.h"
#include "platform/sql/connection.h"
#include "platform/sql/statement.h"

namespace tv::server::documents {

namespace {

// Values are bound by position, so their order must follow the statement's parameters. A numbered
// parameter such as ?1 may appear several times and still takes one value.
sql::Result<sql::Statement> Prepared(std::string_view statement, const std::vector<Value>& values)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.GetError();
    }
    auto prepared = connection.Value()->Prepare(statement);
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    if (sql::Status bound = prepared.Value().BindAll(values); !bound.IsOk()) {
        return bound.GetError();
    }
    return std::move(prepared.Value());
}

// Cuts trailing blanks, so that padded and unpadded codes read alike.
std::string TextColumn(const sql::Statement& row, int column)
{
    return std::string(TrimRight(row.ColumnText(column)));
}

} // namespace

// Returns a plain Error, which converts to a Status or to any Result, so functions of either kind
// can return it directly. CallRoutine puts the routine's name in front of the message.
sql::Error Refusal(std::string message)
{
    return sql::Error { sql::ErrorCode::StatementFailed, std::move(message), 0 };
}

// Routines are registered with SQLite for any number of arguments, so this check has to run before
// arguments are indexed.
sql::Status ExpectArguments(std::span<const Value> arguments, std::size_t count, std::string_view signature)
{
    if (arguments.size() != count) {
        return Refusal("expects " + std::to_string(count) + " arguments (" + std::string(signature) + "), was given "
            + std::to_string(arguments.size()));
    }
    return sql::Status::Ok();
}

std::string LoginOf(const Value& argument)
{
    return std::string(TrimRight(argument.ToText()));
}

sql::Result<std::int64_t> Execute(std::string_view statement, const std::vector<Value>& values)
{
    auto prepared = Prepared(statement, values);
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    if (sql::Status run = prepared.Value().Run(); !run.IsOk()) {
        return run.GetError();
    }
    // The count belongs to the connection's latest change, so it is read right after the run,
    // before another statement can replace it.
    return prepared.Value().GetConnection().Changes();
}

// Keeps three outcomes apart: an error when the query fails, an empty optional when there is no
// row, and a Value, possibly null, when there is one. Only the first column of the first row is
// read.
sql::Result<std::optional<Value>> QueryValue(std::string_view statement, const std::vector<Value>& values)
{
    auto prepared = Prepared(statement, values);
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    auto row = prepared.Value().Step();
    if (!row.IsOk()) {
        return row.GetError();
    }
    if (!row.Value()) {
        return std::optional<Value>();
    }
    return std::optional<Value>(prepared.Value().ColumnValue(0));
}

// No row gives 0, which suits counts and EXISTS. Where a missing row must differ from a stored 0,
// use QueryValue, as RequireOpenPeriod does.
sql::Result<std::int64_t> QueryInt(std::string_view statement, const std::vector<Value>& values)
{
    auto answer = QueryValue(statement, values);
    if (!answer.IsOk()) {
        return answer.GetError();
    }
    return answer.Value().has_value() ? answer.Value()->ToInt() : std::int64_t { 0 };
}

// Site A1, system number 42 and number INV-2612-0007 give "A1/42 (INV-2612-0007)".
std::string StoredDocument::Describe() const
{
    return site + "/" + std::to_string(sys) + " (" + trno + ")";
}

sql::Result<StoredDocument> ReadDocument(std::string_view site, std::int64_t sys)
{
    // The column numbers below follow this select list. Add a new column at the end, or every
    // later index shifts without a compile error.
    auto prepared
        = Prepared("SELECT SiteID, Sys, PeriodID, EntityID, TrNo, TrType, TransCode, Approved, Posted, Void_, "
                   "InvoiceNo, SuppID, CurrencyID, TOP_ID, TOP_Days, XRPeriod, TrDate "
                   "FROM INTransHdr WHERE SiteID = ? AND Sys = ?",
            { Value(std::string(site)), Value(sys) });
    if (!prepared.IsOk()) {
        return prepared.GetError();
    }
    sql::Statement& row = prepared.Value();
    auto found = row.Step();
    if (!found.IsOk()) {
        return found.GetError();
    }
    // A missing row is refused here, so a successful result always stands for a stored document.
    if (!found.Value()) {
        return Refusal("the document " + std::string(site) + "/" + std::to_string(sys) + " does not exist");
    }
    StoredDocument document;
    document.site = TextColumn(row, 0);
    document.sys = static_cast<Long>(row.ColumnInt(1));
    document.period = static_cast<Long>(row.ColumnInt(2));
    document.entity = TextColumn(row, 3);
    document.trno = TextColumn(row, 4);
    document.trtype = TextColumn(row, 5);
    document.transcode = static_cast<Short>(row.ColumnInt(6));
    document.approved = static_cast<Short>(row.ColumnInt(7));
    document.posted = static_cast<Short>(row.ColumnInt(8));
    document.void_flag = static_cast<Short>(row.ColumnInt(9));
    document.invoice_no = TextColumn(row, 10);
    document.supplier = TextColumn(row, 11);
    document.currency = TextColumn(row, 12);
    document.terms = TextColumn(row, 13);
    document.terms_days = static_cast<Short>(row.ColumnInt(14));
    document.rate_period = static_cast<Long>(row.ColumnInt(15));
    document.date = row.ColumnDate(16);
    return document;
}

sql::Result<StoredDocument> ReadDocument(std::span<const Value> arguments)
{
    // The size test comes first because the other two index the arguments. Further arguments are
    // allowed, so a routine can pass its whole list; a system number given as text is refused, not
    // converted.
    if (arguments.size() < 2 || arguments[0].IsNull() || !arguments[1].IsNumber()) {
        return Refusal("the document is named by its site and system number");
    }
    return ReadDocument(TrimRight(arguments[0].ToText()), arguments[1].ToInt());
}

// One approved row is enough here, whatever the approval rule asks for; approval::ApprovalsSuffice
// is the check that weighs the rule.
sql::Result<bool> IsDetailApproved(const StoredDocument& document)
{
    auto approved = QueryInt("SELECT EXISTS (SELECT 1 FROM INTransHdrApproval WHERE SiteID = ? AND Sys = ? "
                             "AND Approved = 1)",
        { Value(document.site), Value(document.sys) });
    if (!approved.IsOk()) {
        return approved.GetError();
    }
    return approved.Value() != 0;
}

sql::Status RequireOpenPeriod(const StoredDocument& document, std::string_view what)
{
    auto status = QueryValue("SELECT Status FROM ZVPeriod WHERE PeriodID = ?", { Value(document.period) });
    if (!status.IsOk()) {
        return status.GetError();
    }
    // Only status 0 counts as open, and a period without a row is refused like a closed one. The
    // text in `what` ends the sentence: "posted" gives "it cannot be posted".
    if (!status.Value().has_value() || status.Value()->ToInt() != 0) {
        return Refusal(document.Describe() + " belongs to period " + std::to_string(document.period)
            + ", which is not open; it cannot be " + std::string(what));
    }
    return sql::Status::Ok();
}

} // namespace tv::server::documents
