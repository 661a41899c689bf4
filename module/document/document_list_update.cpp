#include "module/document/document_list.h"
#include "module/document/document_list_columns.h"
#include "module/document/header_writes.h"
#include "module/frame/entry_table.h"
#include "module/frame/pass_through_sql.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <optional>
#include <string>

namespace tv {

using namespace document_list;

namespace {

constexpr std::string_view kDeleteLogRoutine = "ZV_EditDeleteLog";
constexpr std::string_view kDeleteLogCall = "NoResultCall \"DBA\".ZV_EditDeleteLog(?, ?, ?, ?, ?)";

// The header form through the module's own entry, so that a form not built yet answers for itself.
void OpenHeaderForm(std::string_view form_name)
{
    const TalvorenkishEntry* entry = FindModuleEntry(std::string(form_name).c_str());
    if (entry == nullptr || entry->function == nullptr) {
        GlobalResponse = ResponseCancelled;
        return;
    }
    using HeaderForm = void (*)(Short);
    // The table keeps every entry as void(*)(); this one was stored from void(*)(Short).
    const auto form = reinterpret_cast<HeaderForm>(entry->function);
    form(Short { 0 });
}

} // namespace

void LogDocumentDelete()
{
    (void)PassThroughSql({ kDeleteLogCall,
        { Value(std::string("IN")), Value(INT4.TransCode), Value(INT4.TrType.Trimmed()), Value(INT4.TrNo.Trimmed()),
            Value(GLO.CurrentLogin.Get().Trimmed()) },
        ResultField::None, FailureVariant::NamedBox, kDeleteLogRoutine });
}

namespace {

// The stored header of the highlighted row, read whole into the buffer.
bool FetchHighlighted(const NqvSql1& list)
{
    const Value site = list.QueueValue("INT4:SiteID");
    const Value sys = list.QueueValue("INT4:Sys");
    if (site.IsNull() || sys.IsNull()) {
        return false;
    }
    INT4.SiteID = site.ToText();
    INT4.Sys = static_cast<Long>(sys.ToInt());
    return Access::INTRANSHDR.TryFetch(INT4.KEY1) == 0;
}

// Puts the login of the last change on the stored header; false when the header is not there.
bool WriteChangedBy(const NqvSql1& list, const std::string& login)
{
    if (!FetchHighlighted(list)) {
        return false;
    }
    INT4.Changed_by = login;
    return WriteHeaderFields({ "Changed_by" }) == 0;
}

} // namespace

Byte DocumentList::CallUpdate(Byte request)
{
    GlobalRequest = request;
    OpenHeaderForm(m_kind.header_form);
    const Byte response = GlobalResponse;
    if (request == RequestChange && response == ResponseCompleted) {
        const int row = m_browse.Selected();
        m_browse.ResetQueue();
        m_browse.SelectRow(row);
    }
    if (request == RequestDelete && response == ResponseCompleted && m_kind.logs_delete) {
        LogDocumentDelete();
    }
    m_browse.RefreshRowFromTable();
    Post(Event::NewSelection, m_controls.list);
    RefreshRights();
    GlobalResponse = response;
    return response;
}

Byte DocumentBrowse::CallUpdate(Byte request)
{
    return m_owner.CallUpdate(request);
}

Byte DocumentBrowse::Delete()
{
    // The header carries the login of its delete; a delete the form refuses or the operator declines gives
    // the header back its previous login, so that nothing changes when nothing is deleted.
    std::optional<std::string> previous;
    if (FetchHighlighted(*this)) {
        previous = INT4.Changed_by.str();
        if (!WriteChangedBy(*this, GLO.CurrentLogin.Get().Trimmed())) {
            previous.reset();
        }
    }
    const Byte response = NqvSql1::Delete();
    if (response != ResponseCompleted && previous) {
        WriteChangedBy(*this, *previous);
    }
    m_owner.RefreshRow();
    return response;
}

Byte DocumentBrowse::FetchQueue()
{
    m_owner.SetButtonStates();
    return 0;
}

void DocumentBrowse::BrowseNoRecordsFound()
{
    NqvSql1::BrowseNoRecordsFound();
    m_owner.SetButtonStates();
}

void DocumentBrowse::UpdateQueue(BrowseRow& row)
{
    auto flag = [&row, this](std::string_view name) {
        return RowValue(row, name).ToInt() == 1;
    };
    auto set_icon = [&row](int column, int icon) {
        const auto at = static_cast<std::size_t>(column - 1);
        if (at < row.shown.icons.size()) {
            row.shown.icons[at] = icon;
        }
    };
    set_icon(1, flag("INT4:Void_") ? kIconCancel : 0);
    set_icon(2, flag("INT4:Posted") ? kIconYes : 0);
    set_icon(3, flag("INT4:Printed") ? kIconPrint : 0);
    set_icon(4, flag("INT4:Approved") ? kIconYes : 0);
    NqvSql1::UpdateQueue(row);
}

} // namespace tv
