/*
 * Runs the header store, the line recompute and the commit in that order, and leaves at the first
 * step that fails.
 */
#include "module/document_header/header_rules_refresh.h"

#include "module/document_header/header_rules_support.h"
#include "module/line_amounts/line_recompute.h"
#include "platform/sql/transaction.h"
#include "platform/volre/records.h"

#include <string>

namespace tv::document_header::rules {

namespace {

void CannotRefresh(HeaderRuleHost& host, const std::string& why)
{
    WarnError(host, "The lines cannot follow the change: " + why);
}

} // namespace

bool RefreshLinesWithHeader(HeaderRuleHost& host, std::string_view previous_currency)
{
    // A local object, so each early return below ends it before Commit is reached.
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        CannotRefresh(host, transaction.Begun().GetError().message);
        return false;
    }
    // This exit adds no box of its own, unlike the other failures.
    if (!host.StoreHeader()) {
        return false;
    }
    const std::string why
        = line_amounts::RecomputeDocumentLines(line_amounts::SiblingConversions(), INT4, previous_currency);
    // The recompute reports by text: empty means success, anything else becomes the reason in the
    // box.
    if (!why.empty()) {
        CannotRefresh(host, why);
        return false;
    }
    if (sql::Status committed = transaction.Commit(); !committed.IsOk()) {
        CannotRefresh(host, committed.GetError().message);
        return false;
    }
    return true;
}

} // namespace tv::document_header::rules
