// IN_UnPosting(site, sys, login): takes back what posting wrote: the stock movements, the generated
// journal and the posted flag. Whatever has since been built on the posting (a journal posted in the
// ledger, a posted supplier invoice, a posted fixed-asset addition) keeps the document posted.
#include "platform/server/routines.h"
#include "platform/server/routines/document_routine_support.h"

namespace tv::server {

namespace {

using namespace documents;

// Runs three read-only checks in turn: the ledger journal, the supplier invoice, the fixed-asset
// additions. The first posted one found gives a refusal, and a failing query gives its own error,
// so an unreadable table never counts as "nothing posted".
sql::Status RefuseWhatBuildsOnThePosting(const StoredDocument& stored)
{
    auto journal_posted
        = QueryInt("SELECT EXISTS (SELECT 1 FROM GLTrHdr WHERE SiteID = ? AND Sys = ? AND Module = 'IN' "
                   "AND Posted = 1)",
            { Value(stored.site), Value(stored.sys) });
    if (!journal_posted.IsOk()) {
        return journal_posted.GetError();
    }
    if (journal_posted.Value() != 0) {
        return Refusal("the journal of " + stored.Describe() + " has been posted in the ledger");
    }
    // A document without an invoice number has no invoice to look up, so the query is left out.
    if (!stored.invoice_no.empty()) {
        auto invoice_posted = QueryInt(
            "SELECT EXISTS (SELECT 1 FROM RPTransHdr WHERE TRNo = ? AND Posted = 1)", { Value(stored.invoice_no) });
        if (!invoice_posted.IsOk()) {
            return invoice_posted.GetError();
        }
        if (invoice_posted.Value() != 0) {
            return Refusal(
                "the supplier invoice " + stored.invoice_no + " of " + stored.Describe() + " has been posted");
        }
    }
    // The inner query gathers the non-empty FA_No values of the document's lines, and one posted
    // addition among them is enough to refuse. A null Posted counts as 0, not posted.
    auto assets_posted = QueryInt("SELECT EXISTS (SELECT 1 FROM FA_Trans WHERE Transcode = 1 AND "
                                  "coalesce(Posted, 0) = 1 AND TRNo IN (SELECT FA_No FROM INTransDtl "
                                  "WHERE SiteID = ? AND Sys = ? AND coalesce(FA_No, '') <> ''))",
        { Value(stored.site), Value(stored.sys) });
    if (!assets_posted.IsOk()) {
        return assets_posted.GetError();
    }
    if (assets_posted.Value() != 0) {
        return Refusal("a fixed-asset addition of " + stored.Describe() + " has been posted");
    }
    return sql::Status::Ok();
}

sql::Result<Value> UnpostDocument(std::span<const Value> arguments)
{
    if (sql::Status counted = ExpectArguments(arguments, 3, "site, sys, login"); !counted.IsOk()) {
        return counted.GetError();
    }
    auto document = ReadDocument(arguments);
    if (!document.IsOk()) {
        return document.GetError();
    }
    const StoredDocument& stored = document.Value();
    if (!stored.IsPosted()) {
        return Refusal(stored.Describe() + " is not posted");
    }
    if (sql::Status open = RequireOpenPeriod(stored, "unposted"); !open.IsOk()) {
        return open.GetError();
    }
    // This has to come before the deletes: the GLTrHdr row that tells whether the journal has been
    // posted is itself among the rows removed below.
    if (sql::Status free = RefuseWhatBuildsOnThePosting(stored); !free.IsOk()) {
        return free.GetError();
    }
    const std::vector<Value> key { Value(stored.site), Value(stored.sys) };
    // The order matters. The GLJournal delete finds its rows through the 'IN' header in GLTrHdr,
    // so that header goes last; were it deleted first, EXISTS would be false and the journal lines
    // would stay behind. Writing ?1 and ?2 lets that statement use site and sys twice, so the same
    // two-value key serves all three statements.
    const char* const removals[] = {
        "DELETE FROM INStockMovement WHERE SiteID = ? AND Sys = ?",
        "DELETE FROM GLJournal WHERE SiteID = ?1 AND Sys = ?2 AND EXISTS (SELECT 1 FROM GLTrHdr h "
        "WHERE h.SiteID = ?1 AND h.Sys = ?2 AND h.Module = 'IN')",
        "DELETE FROM GLTrHdr WHERE SiteID = ? AND Sys = ? AND Module = 'IN'",
    };
    for (const char* removal : removals) {
        if (auto removed = Execute(removal, key); !removed.IsOk()) {
            return removed.GetError();
        }
    }
    // Reached only once all three deletes have succeeded. Only the posted flag and the name of the
    // last changer are written, so the approval and the invoice number stay as they were.
    auto written = Execute("UPDATE INTransHdr SET Posted = 0, Changed_by = ? WHERE SiteID = ? AND Sys = ?",
        { Value(LoginOf(arguments[2])), Value(stored.site), Value(stored.sys) });
    if (!written.IsOk()) {
        return written.GetError();
    }
    return Value();
}

const RoutineRegistration k_in_unposting { "IN_UnPosting", RoutineKind::Writing, UnpostDocument };

} // namespace

} // namespace tv::server
