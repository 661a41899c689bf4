/*
 * Gives one-row forms a shared life cycle on top of WindowManager. Init registers the table, opens
 * its relation, primes the row and shows the window; TakeCompleted lets the subclass object before
 * completion goes on; Kill closes the relation. The table description passed to the constructor
 * steers these steps, and the tables-opened flag ties Kill to what Init achieved.
 */
#include "platform/perdovaske/lots/record_form.h"

#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/relation_manager.h"

namespace tv {

RecordForm::RecordForm(Window& window, const RecordFormTable& table)
    : WindowManager(window)
    , m_table(table)
{
}

Byte RecordForm::Init()
{
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    AddUpdateFile(m_table.table, m_table.new_key);
    SetFirstField(GetWindow().Control(m_table.first_control));
    SetCancelControl(GetWindow().Control("?CANCEL"));
    if (m_table.relation.Open() != 0) {
        return LevelCancel;
    }
    // Set only once the relation is open, because Kill uses this flag to decide whether there is
    // something to close.
    SetTablesOpened(true);
    // A view-only form gets no OK control and skips PrimeUpdate.
    if (!ViewOnly()) {
        SetOkControl(GetWindow().Control("?OK"));
        if (PrimeUpdate() != LevelGoOn) {
            return LevelConsumed;
        }
    }
    if (m_table.first_is_key && Request() != RequestInsert) {
        // The key names the row; another key would be another row.
        GetWindow().SetProp(GetWindow().Control(m_table.first_control), Prop::ReadOnly, Value(1));
    }
    OpenWindow();
    Open(GetWindow(), nullptr);
    SetAlerts();
    return LevelGoOn;
}

Byte RecordForm::Kill()
{
    if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
        return answer;
    }
    if (TablesOpened()) {
        (void)m_table.relation.Close();
        SetTablesOpened(false);
    }
    return LevelGoOn;
}

Byte RecordForm::TakeCompleted()
{
    if (Request() == RequestInsert || Request() == RequestChange) {
        // Update comes first so that Refusal judges what the form now holds. A delete skips both.
        Update();
        if (const std::string refusal = Refusal(); !refusal.empty()) {
            (void)Message(MessageBox::Notice(refusal, "Warning", Icon::Exclamation));
            GetWindow().Select(GetWindow().Control(m_table.first_control));
            // Returning here keeps the base class from completing, so the form stays open with the
            // cursor back in its first field.
            return LevelConsumed;
        }
    }
    return WindowManager::TakeCompleted();
}

} // namespace tv
