#pragma once

#include "platform/runtime/field_types.h"
#include "platform/runtime/value.h"
#include "platform/ui/event.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "platform/volre/framework/file_manager_form_file.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tv {

class FileManager;
class FormFile;
class TranslatorClass;
class WindowItem;

// Answers of the window manager's methods: go on, the window does not open, the event is consumed.
inline constexpr Byte LevelGoOn = 0;
inline constexpr Byte LevelCancel = 4;
inline constexpr Byte LevelConsumed = 5;

// The delete confirmation a form asks before it deletes its record.
inline constexpr const char* kDeleteQuestion = "Are you sure you want to delete the highlighted record?";
inline constexpr const char* kDeleteTitle = "Confirm Delete";

// One open window and its event loop. Every slot is virtual so that a procedure's manager overrides the ones
// it needs and calls the base at the point it chooses; the base carries the framework's own behaviour:
// the loop, the request modes, priming, the two-phase completion with its accept-all pass, the writes of a
// form's record, history recall and the cancel of a view.
class WindowManager {
public:
    explicit WindowManager(Window& window);
    virtual ~WindowManager();

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    virtual Byte Ask();
    virtual Byte Init();
    virtual Byte Kill();
    virtual void Open();
    virtual void Open(Window& window, Window* owner);
    virtual Byte PrimeFields();
    virtual Byte PrimeUpdate();
    virtual void Reset(bool force = false);
    virtual void RestoreField(int control);
    virtual Byte Run();
    // The lookup hook: forms override it to open the picker `number` chooses.
    virtual Byte Run(UShort number, Byte request);
    virtual void SetAlerts();
    virtual void SetResponse(Byte response);
    virtual Byte TakeAccepted();
    virtual Byte TakeCompleted();
    virtual Byte TakeCloseEvent();
    virtual Byte TakeEvent();
    virtual Byte TakeFieldEvent();
    virtual Byte TakeNewSelection();
    virtual Byte TakeNotify(UShort notify_code, int thread, long parameter);
    virtual Byte TakeRejected();
    virtual Byte TakeSelected();
    virtual Byte TakeWindowEvent();
    virtual void Update();
    // An accepted event reached a disabled control; the base drops it.
    virtual Byte TakeDisableButton(int control);
    virtual Byte InsertAction();
    virtual Byte ChangeAction();
    virtual Byte DeleteAction();
    // The operator cancels a changed record and chooses to keep it.
    virtual Byte SaveOnChangeAction();
    virtual Byte SaveOnInsertAction();

    // The lookup protocol of the forms, once: the base hook is asked first and its answer ignored; a view
    // answers ResponseCancelled and opens nothing; else the request global is set, `open` runs and the
    // response global is the answer.
    Byte CallLookup(UShort number, Byte request, const std::function<void()>& open);

    // Set-up, during Init.
    void AddItem(WindowItem& item);
    void AddItem(TranslatorClass& translator);
    // The control then closes the window with that response.
    void AddItem(int control, Byte response);
    void AddUpdateFile(FormFile& file);
    void AddUpdateFile(FileManager& file);
    // The table's new records take their next system number when primed (see NewRecordKey).
    void AddUpdateFile(FileManager& file, NewRecordKey new_key);
    // The history record; its last saved copy is kept per thread, so a later form of the same table recalls it.
    void AddHistoryFile(FormFile& file);
    void AddHistoryFile(FileManager& file);
    void AddHistoryField(int control, std::size_t field_index);

    void SetHistoryKey(int key_code) { m_history_key = key_code; }

    void SetOkControl(int control) { m_ok_control = control; }

    void SetCancelControl(int control) { m_cancel_control = control; }

    void SetFirstField(int control) { m_first_field = control; }

    void SetBatchInsert(bool on) { m_batch_insert = on; }

    void SetDeleteEnabled(bool on) { m_delete_enabled = on; }

    void SetDeleteConfirmation(bool on) { m_confirm_delete = on; }

    void SetCancelConfirmation(bool on) { m_confirm_cancel = on; }

    void SetViewOnly(bool on) { m_view_only = on; }

    // State.
    Window& GetWindow() { return *m_window; }

    const Window& GetWindow() const { return *m_window; }

    Byte Request() const { return m_request; }

    void SetRequest(Byte request) { m_request = request; }

    Byte Response() const { return m_response; }

    bool ViewOnly() const;

    int OkControl() const { return m_ok_control; }

    int FirstField() const { return m_first_field; }

    bool TablesOpened() const { return m_tables_opened; }

    void SetTablesOpened(bool opened) { m_tables_opened = opened; }

    bool Opened() const { return m_opened; }

    bool InAcceptAll() const;

    FormFile* UpdateFile() const { return m_update_file; }

    int InsertedCount() const { return m_inserted; }

    // The event being handled.
    const EventRecord& CurrentEvent() const { return m_window->CurrentEvent(); }

    int Field() const { return m_window->CurrentField(); }

    Event EventNumber() const { return m_window->CurrentEvent().event; }

    int Keycode() const { return m_window->Keycode(); }

    void SetKeycode(int code) { m_window->SetKeycode(code); }

    // A field rule that refuses during the accept-all pass may also say so here; the completion then stops.
    void RefuseCompletion() { m_completion_refused = true; }

    // Queues an event behind the current one.
    void Post(Event event, int control = 0) { m_window->Post(event, control); }

    // Shows a box on the window's display; a window without one answers with the box's escape button.
    Button Message(const MessageBox& box);
    // Writes failed: the operator hears why; nothing is lost.
    void ReportError(const std::string& what, const std::string& why);

protected:
    // Runs one event through TakeEvent with the window's event state set to it, restoring the state after.
    Byte Dispatch(const EventRecord& event, int keycode = 0);

private:
    bool NextEvent(EventRecord& event, int& keycode);
    bool ApplyOperatorAction();
    Byte Complete();
    bool AcceptAllPass();
    bool TakesPartInAcceptAll(int control) const;
    void ApplyViewOnly();
    void TranslateTexts();
    void TranslateEntries(int control, const std::function<std::string(std::string)>& translate);
    void TranslateColumnHeaders(int control, const std::function<std::string(std::string)>& translate);
    void RememberSaved();
    bool RecallHistory(int control);
    bool RecordChanged() const;
    Byte PrimeNewRecord();

    struct HistoryField {
        int control;
        std::size_t field;
    };

    struct ResponseItem {
        int control;
        Byte response;
    };

    Window* m_window;
    std::vector<WindowItem*> m_items;
    std::vector<TranslatorClass*> m_translators;
    std::vector<ResponseItem> m_response_items;
    std::vector<HistoryField> m_history_fields;
    std::vector<std::unique_ptr<FormFile>> m_owned_files;
    FormFile* m_update_file = nullptr;
    FormFile* m_history_file = nullptr;
    std::vector<Value> m_primed; // the record as the form showed it first, to tell a change
    int m_history_key = HistoryKey;
    int m_ok_control = 0;
    int m_cancel_control = 0;
    int m_first_field = 0;
    Byte m_request = 0;
    Byte m_response = 0;
    int m_inserted = 0;
    bool m_batch_insert = false;
    bool m_delete_enabled = true;
    bool m_confirm_delete = true;
    bool m_confirm_cancel = false;
    bool m_view_only = false;
    bool m_initialised = false;
    bool m_killed = false;
    bool m_opened = false;
    bool m_tables_opened = false;
    bool m_closing = false;
    bool m_completion_pending = false;
    bool m_completion_refused = false;
    bool m_items_started = false;
};

} // namespace tv
