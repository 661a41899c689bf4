#include "platform/perdovaske/numbering/document_numbering.h"

#include "platform/runtime/text.h"
#include "platform/server/routines/document_number.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/transaction.h"
#include "platform/volre/current.h"
#include "platform/volre/error_status.h"

namespace tv {

namespace {

void Report(const sql::Error& error)
{
    SetFileError(90, "INTrNoSeries", error.message);
}

} // namespace

std::string INGETNEWTRNO(std::string_view tr_type, Long period)
{
    if (TrimRight(tr_type).empty()) {
        return {};
    }
    // The write transaction is taken before the series is read: a second clerk waits here for the first.
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        Report(transaction.Begun().GetError());
        return {};
    }
    // The one series of the type, which the server's invoices and scheduled receipts number from too.
    auto number = server::documents::TakeDocumentNumber(tr_type, period);
    if (!number.IsOk()) {
        if (!server::documents::IsUnknownType(number.GetError())) {
            Report(number.GetError());
        }
        return {};
    }
    if (const sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        Report(committed.GetError());
        return {};
    }
    return number.Value();
}

Short INDETAILSEXIST(std::string_view site, Long sys)
{
    auto found = server::documents::QueryInt("SELECT EXISTS (SELECT 1 FROM INTransDtl WHERE SiteID = ? AND Sys = ?)",
        { Value(std::string(TrimRight(site))), Value(sys) });
    if (!found.IsOk()) {
        Report(found.GetError());
        return 0;
    }
    return found.Value() != 0 ? Short { 1 } : Short { 0 };
}

} // namespace tv
