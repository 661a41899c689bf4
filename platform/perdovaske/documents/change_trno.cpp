/*
 * Gives a stored document a new number, either directly through RenumberDocument or through the
 * dialog that CHANGETRNO runs for the record in INT4. The dialog leaves every check to
 * RenumberDocument, which reads the document, tests its state and the number, and writes within
 * one transaction. After a success the dialog copies the number and login into INT4, so the record
 * in memory agrees with the stored row.
 */
#include "platform/perdovaske/documents/change_trno.h"

#include "platform/perdovaske/documents/document_messages.h"
#include "platform/perdovaske/documents/document_procedures.h"
#include "platform/runtime/text.h"
#include "platform/server/routines/document_routine_support.h"
#include "platform/sql/transaction.h"
#include "platform/ui/display.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv::perdovaske {

namespace {

using namespace server::documents;

// The number is expected already trimmed; RenumberDocument does that, so a number of blanks only
// arrives here empty and is refused.
sql::Status CheckNumber(const StoredDocument& stored, const std::string& number)
{
    // This test comes first because front() is undefined on an empty string.
    if (number.empty()) {
        return Refusal("The new number must not be empty.");
    }
    if (number.front() == ':') {
        return Refusal("A number beginning with \":\" is provisional and cannot be given.");
    }
    if (number == stored.trno) {
        return Refusal("The new number is the document's own number.");
    }
    // The document's own row is left out by its full key, site and sys together. The search is not
    // limited to a site, so a number used at another site is refused as well.
    auto taken = QueryInt("SELECT EXISTS (SELECT 1 FROM INTransHdr WHERE TrNo = ? AND NOT (SiteID = ? AND Sys = ?))",
        { Value(number), Value(stored.site), Value(stored.sys) });
    if (!taken.IsOk()) {
        return taken.GetError();
    }
    if (taken.Value() != 0) {
        return Refusal("The number " + number + " is already used by another document.");
    }
    return sql::Status::Ok();
}

// The header's flag alone is not enough: IsDetailApproved is asked as well, so a document can be
// refused while its header still reads as not approved.
sql::Status CheckOpen(const StoredDocument& stored)
{
    auto detail_approved = IsDetailApproved(stored);
    if (!detail_approved.IsOk()) {
        return detail_approved.GetError();
    }
    if (stored.IsApproved() || detail_approved.Value() || stored.IsPosted() || stored.IsVoid()) {
        return Refusal("Only an open document can be renumbered; " + stored.trno + " is approved, posted or void.");
    }
    return RequireOpenPeriod(stored, "renumbered");
}

// The dialog: Old No. shown, New No. typed; OK renumbers or says why not and stays open.
class ChangeTrNoDialog final : public WindowManager {
public:
    ChangeTrNoDialog(Window& window, ValueMap& locals)
        : WindowManager(window)
        , m_locals(locals)
    {
    }

    // Passes on any answer of the base class other than LevelGoOn before a control is looked up or
    // the window opened.
    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        m_ok = GetWindow().Control("?OK");
        AddItem(GetWindow().Control("?CANCEL"), ResponseCancelled);
        SetFirstField(GetWindow().Control("?LOC:NEWTRNO"));
        Open(GetWindow(), nullptr);
        Open();
        return LevelGoOn;
    }

    Byte TakeAccepted() override
    {
        // m_ok is 0 until Init has run, and the second test keeps a field number of 0 from being
        // taken for the OK button.
        if (Field() != m_ok || m_ok == 0) {
            return WindowManager::TakeAccepted();
        }
        Update();
        const std::string number(Trim(m_locals.Get("LOC:NewTrNo").value_or(Value()).ToText()));
        const sql::Status renumbered
            = RenumberDocument(INT4.SiteID.str(), INT4.Sys, number, GLO.CurrentLogin.Get().Trimmed());
        if (!renumbered.IsOk()) {
            (void)Message(MessageBox::Notice(renumbered.Message(), std::string(kChangeNoTitle), Icon::Exclamation));
            // On a refusal no response is set and INT4 stays as it was; the cursor goes back to
            // the new number for another try.
            GetWindow().Select(GetWindow().Control("?LOC:NEWTRNO"));
            return LevelConsumed;
        }
        // Reached only after the commit, so INT4 never shows a number that was not stored. Both
        // fields match what the update wrote.
        INT4.TrNo = number;
        INT4.Changed_by = GLO.CurrentLogin.Get().Trimmed();
        SetResponse(ResponseCompleted);
        return LevelGoOn;
    }

private:
    ValueMap& m_locals;
    int m_ok = 0;
};

} // namespace

// The document is read again inside the transaction instead of relying on the caller's record,
// which may be older than the stored row. The state is tested before the number, so a posted
// document is refused as posted even if the number is unusable too.
sql::Status RenumberDocument(std::string_view site, Long sys, std::string_view new_number, std::string_view login)
{
    sql::Transaction transaction;
    if (!transaction.Begun().IsOk()) {
        return transaction.Begun();
    }
    auto document = ReadDocument(TrimRight(site), sys);
    if (!document.IsOk()) {
        return document.GetError();
    }
    const std::string number(Trim(new_number));
    if (sql::Status open = CheckOpen(document.Value()); !open.IsOk()) {
        return open;
    }
    if (sql::Status free = CheckNumber(document.Value(), number); !free.IsOk()) {
        return free;
    }
    auto written = Execute("UPDATE INTransHdr SET TrNo = ?, Changed_by = ? WHERE SiteID = ? AND Sys = ?",
        { Value(number), Value(std::string(TrimRight(login))), Value(document.Value().site),
            Value(document.Value().sys) });
    if (!written.IsOk()) {
        // The returns above come before any write. Here the outcome of the rollback is dropped so
        // that the caller gets the reason the update failed.
        static_cast<void>(transaction.Rollback());
        return written.GetError();
    }
    return transaction.Commit();
}

} // namespace tv::perdovaske

namespace tv {

bool CHANGETRNO()
{
    // The window is bound to this map by address, so it is declared outside the try block and
    // outlives the window and the dialog.
    ValueMap locals;
    locals.Define("LOC:OldTrNo", Value(INT4.TrNo.str()));
    locals.Define("LOC:NewTrNo", Value(std::string()));
    try {
        Window window = Window::FromResource(perdovaske::kChangeNoLayout);
        window.SetProcedureName("CHANGETRNO");
        window.SetBinding(&locals);
        perdovaske::ChangeTrNoDialog dialog(window, locals);
        const Byte answer = dialog.Run();
        framework::ResponseGlobal() = answer;
        return answer == ResponseCompleted;
    } catch (const UiError& error) {
        // A window that cannot be built or run is reported and then treated as a cancel, so the
        // response global is set on both paths.
        perdovaske::Tell(error.what(), perdovaske::kChangeNoTitle, Icon::Stop);
        framework::ResponseGlobal() = ResponseCancelled;
        return false;
    }
}

} // namespace tv
