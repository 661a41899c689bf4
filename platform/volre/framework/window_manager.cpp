/*
 * Runs the life of one form window: it takes the caller's request, translates and opens the
 * window, routes events, writes the record and leaves a response. Run goes through Init, Ask and
 * Kill, and derived forms override the Take methods and call the base versions from them.
 * Accepting OK only marks a completion; once the handler has returned, Complete sends the input
 * controls through their rules again and TakeCompleted writes. LevelGoOn lets handling continue,
 * and another answer stops it. Closing is also deferred: SetResponse posts an event, and the
 * window closes after that event is handled.
 */
#include "platform/volre/framework/window_manager.h"

#include "platform/runtime/text.h"
#include "platform/ui/display.h"
#include "platform/ui/ui_error.h"
#include "platform/ui/window_loop.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/framework/file_manager_form_file.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/framework/history_store.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_item.h"
#include "platform/volre/record.h"
#include "platform/volre/translator.h"

#include <algorithm>

namespace tv {

using framework::RequestGlobal;
using framework::ResponseGlobal;

namespace {

// The controls that hold the operator's input. A view locks these and the accept-all pass visits
// these, so buttons, prompts and plain lists are left out of both.
bool IsInputKind(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Entry:
    case ControlKind::Text:
    case ControlKind::Spin:
    case ControlKind::Combo:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::DropList:
        return true;
    default:
        return false;
    }
}

} // namespace

// Keeps only a pointer, so the window must outlive its manager.
WindowManager::WindowManager(Window& window)
    : m_window(&window)
{
}

WindowManager::~WindowManager() = default;

bool WindowManager::ViewOnly() const
{
    return m_view_only || m_request == RequestView;
}

bool WindowManager::InAcceptAll() const
{
    return m_window->GetProp(0, Prop::AcceptAll).IsTrue();
}

// The item is not owned and must live until Kill. One added after the window opened has missed the
// common start, so it gets its Init at once.
void WindowManager::AddItem(WindowItem& item)
{
    m_items.push_back(&item);
    if (m_items_started) {
        item.Init(*this);
    }
}

// Translators are kept apart from the items and run in the order added, each on the result of the
// one before. Open puts them to use, so they are added before it.
void WindowManager::AddItem(TranslatorClass& translator)
{
    m_translators.push_back(&translator);
}

void WindowManager::AddItem(int control, Byte response)
{
    m_response_items.push_back({ control, response });
}

void WindowManager::AddUpdateFile(FormFile& file)
{
    m_update_file = &file;
}

void WindowManager::AddHistoryFile(FormFile& file)
{
    m_history_file = &file;
}

void WindowManager::AddUpdateFile(FileManager& file)
{
    AddUpdateFile(file, NewRecordKey::AsPrimed);
}

// The adapter is owned here, while m_update_file is a plain pointer to it. That pointer stays
// valid when the vector grows, because only the unique_ptr moves and not the adapter.
void WindowManager::AddUpdateFile(FileManager& file, NewRecordKey new_key)
{
    m_owned_files.push_back(std::make_unique<FileManagerFormFile>(file, new_key));
    m_update_file = m_owned_files.back().get();
}

void WindowManager::AddHistoryFile(FileManager& file)
{
    m_owned_files.push_back(std::make_unique<FileManagerFormFile>(file));
    m_history_file = m_owned_files.back().get();
}

void WindowManager::AddHistoryField(int control, std::size_t field_index)
{
    m_history_fields.push_back({ control, field_index });
}

// Works once per manager; a second call answers LevelCancel and changes nothing.
Byte WindowManager::Init()
{
    if (m_initialised) {
        return LevelCancel;
    }
    // The caller's request becomes the window's own; the globals then belong to whatever this window calls.
    if (RequestGlobal() != 0) {
        // A global of 0 leaves alone a request that was set on the manager earlier.
        m_request = RequestGlobal();
    }
    RequestGlobal() = 0;
    ResponseGlobal() = 0;
    m_initialised = true;
    m_response = 0;
    return LevelGoOn;
}

// Ends the items before the window closes, so they can still reach their controls. A second call
// answers LevelConsumed, which lets overrides skip their own clean-up.
Byte WindowManager::Kill()
{
    if (m_killed) {
        return LevelConsumed;
    }
    m_killed = true;
    for (auto* item : m_items) {
        item->Kill();
    }
    m_items_started = false;
    m_window->Close();
    return LevelGoOn;
}

void WindowManager::Open(Window& window, Window* /*owner*/)
{
    m_window = &window;
    // A display the window already has takes precedence over the thread's current one.
    Display* display = window.GetDisplay() != nullptr ? window.GetDisplay() : CurrentDisplay();
    if (display == nullptr) {
        throw UiError(window.Describe(0) + " cannot open: this thread has no display");
    }
    // Texts and locks are settled before the window opens, so it first appears translated and, for
    // a view, already locked.
    TranslateTexts();
    if (ViewOnly()) {
        ApplyViewOnly();
    }
    window.Open(*display);
    m_opened = true;
    m_items_started = true;
    for (auto* item : m_items) {
        item->Init(*this);
    }
    // Forced, so the items load the record's fields whatever they held, and all controls are
    // drawn.
    Reset(true);
}

// Answers the OpenWindow event, when the window is already open. The first field gets the focus
// only if it can take it.
void WindowManager::Open()
{
    Reset(true);
    if (m_first_field != 0 && m_window->IsVisible(m_first_field) && m_window->IsEnabled(m_first_field)) {
        m_window->Select(m_first_field);
    }
}

void WindowManager::TranslateTexts()
{
    if (m_translators.empty()) {
        return;
    }
    // Chains the translators: with two of them, the second receives what the first returned.
    auto translate = [this](std::string text) {
        for (const auto* translator : m_translators) {
            text = translator->Translate(text);
        }
        return text;
    };
    // The captions the procedure sets later (titles of the request, captions that follow the row) are
    // translated as they are set, like those of the layout now.
    m_window->SetTextTranslation([translators = m_translators](const std::string& text) {
        // Works on a copied list of translator pointers and not on the manager, so the window can
        // keep this function on its own. The translators themselves must live as long as texts are
        // set.
        std::string translated = text;
        for (const auto* translator : translators) {
            translated = translator->Translate(translated);
        }
        return translated;
    });
    // Controls count from 1, as 0 stands for the window itself.
    for (int control = 1; control <= m_window->ControlCount(); ++control) {
        const ControlDef& definition = m_window->Definition(control);
        if (HasCaption(definition.kind) && !definition.use.empty() && !m_window->Text(control).empty()) {
            m_window->SetText(control, translate(m_window->Text(control)));
        }
        // Only entries written in the layout are translated; a drop list without them is left to
        // whatever fills it.
        if (definition.kind == ControlKind::DropList && !definition.items.empty()) {
            TranslateEntries(control, translate);
        }
        if (HasColumns(definition.kind)) {
            TranslateColumnHeaders(control, translate);
        }
    }
}

void WindowManager::TranslateColumnHeaders(int control, const std::function<std::string(std::string)>& translate)
{
    const int columns = static_cast<int>(m_window->Columns(control).size());
    for (int column = 1; column <= columns; ++column) {
        // An empty heading is skipped. `translate` takes its text by value, so the reference is no
        // longer needed when the heading is replaced.
        if (const std::string& header = m_window->ColumnHeader(control, column); !header.empty()) {
            m_window->SetColumnHeader(control, column, translate(header));
        }
    }
}

// Only what the entries show changes: a chosen entry still stores the value the layout gives it.
void WindowManager::TranslateEntries(int control, const std::function<std::string(std::string)>& translate)
{
    // Works on a copy of the rows and puts it back whole. Just the first cell changes, and only if
    // it is text: "Surplus" turns into "Lebih" while a number stays.
    std::vector<ListRow> rows = m_window->Rows(control);
    for (ListRow& row : rows) {
        if (!row.cells.empty() && row.cells.front().GetKind() == Value::Kind::Text) {
            row.cells.front() = Value(translate(row.cells.front().ToText()));
        }
    }
    m_window->SetRows(control, std::move(rows));
}

// Typed controls become read-only and the other input controls are disabled. Cancel and further
// buttons keep working, so a view can be left.
void WindowManager::ApplyViewOnly()
{
    for (int control = 1; control <= m_window->ControlCount(); ++control) {
        const auto kind = m_window->Definition(control).kind;
        if (!IsInputKind(kind)) {
            continue;
        }
        if (TakesTyping(kind)) {
            m_window->SetProp(control, Prop::ReadOnly, 1);
        } else {
            m_window->Disable(control);
        }
    }
    if (m_ok_control != 0) {
        m_window->Disable(m_ok_control);
    }
}

Byte WindowManager::PrimeFields()
{
    if (m_update_file == nullptr) {
        return LevelGoOn;
    }
    // An empty string means the key was primed; anything else is the reason it failed.
    if (auto why = m_update_file->PrimeNewKey(); !why.empty()) {
        ReportError("prime", why);
        return LevelConsumed;
    }
    return LevelGoOn;
}

// Prepares the next record of a batch insert while the window stays open. The caller must check
// the answer, since the buffer is cleared even when priming fails.
Byte WindowManager::PrimeNewRecord()
{
    m_update_file->Buffer().Clear();
    const Byte primed = PrimeFields();
    m_primed = TakeSnapshot(m_update_file->Buffer());
    return primed;
}

// Readies the buffer for the request. An answer other than LevelGoOn tells the derived Init not to
// open the window.
Byte WindowManager::PrimeUpdate()
{
    if (m_update_file == nullptr) {
        return LevelGoOn;
    }
    switch (m_request) {
    case RequestInsert:
        m_update_file->Buffer().Clear();
        if (const Byte primed = PrimeFields(); primed != LevelGoOn) {
            return primed;
        }
        // Taken after priming, so the primed key and defaults do not count as changes made by the
        // operator.
        m_primed = TakeSnapshot(m_update_file->Buffer());
        return LevelGoOn;
    case RequestDelete:
        // A delete is settled here; the form never shows.
        (void)DeleteAction();
        return LevelConsumed;
    default:
        // A change or view starts from the record the caller left in the buffer, and that is what
        // later comparisons use.
        m_primed = TakeSnapshot(m_update_file->Buffer());
        return LevelGoOn;
    }
}

// Moves fields into the items first and draws afterwards, so the controls show the fresh values.
// Update goes the other way.
void WindowManager::Reset(bool force)
{
    for (auto* item : m_items) {
        item->Reset(force);
    }
    m_window->Display(0);
}

void WindowManager::Update()
{
    for (auto* item : m_items) {
        item->Update();
    }
}

// Puts one field back to its value in the snapshot. A use of TRS:Description is split into the
// prefix TRS, which must be that of the update record, and the field Description. A control bound
// to another record or to a plain variable is left alone.
void WindowManager::RestoreField(int control)
{
    if (m_update_file == nullptr || control <= 0 || control > m_window->ControlCount()) {
        return;
    }
    const std::string& use = m_window->Definition(control).use;
    const auto colon = use.find(':');
    if (colon == std::string::npos) {
        return;
    }
    Record& record = m_update_file->Buffer();
    if (!EqualIgnoringCase(use.substr(0, colon), record.Meta().Prefix())) {
        return;
    }
    const auto index = record.IndexOf(use.substr(colon + 1));
    // The snapshot is empty until the record has been primed, so the index is checked against its
    // size.
    if (index && *index < m_primed.size()) {
        record.Set(*index, m_primed[*index]);
        m_window->Display(control);
    }
}

// Kill runs whatever Init answered. For a delete Init stops early, the loop is skipped, and the
// response set by DeleteAction is returned.
Byte WindowManager::Run()
{
    if (Init() == LevelGoOn && !m_window->IsClosed()) {
        (void)Ask();
    }
    (void)Kill();
    // No response at all counts as cancelled, and a view answers cancelled in every case.
    Byte answer = m_response == 0 ? ResponseCancelled : m_response;
    if (ViewOnly()) {
        answer = ResponseCancelled;
    } else if (answer == ResponseCancelled && m_inserted > 0) {
        // Records stored by a batch insert before the operator left are still stored.
        answer = ResponseCompleted;
    }
    return answer;
}

Byte WindowManager::Run(UShort /*number*/, Byte /*request*/)
{
    return LevelGoOn;
}

// Opens another procedure with its own request. The called window takes the request and clears
// both globals in its Init, then leaves its answer in the response. A view opens no lookup.
Byte WindowManager::CallLookup(UShort number, Byte request, const std::function<void()>& open)
{
    (void)WindowManager::Run(number, request);
    if (ViewOnly()) {
        return ResponseCancelled;
    }
    RequestGlobal() = request;
    if (open) {
        open();
    }
    return ResponseGlobal();
}

// Runs the event loop through a small adapter that adds the two deferred steps, completion and
// closing, after each event.
Byte WindowManager::Ask()
{
    struct LoopEvents final : WindowEvents {
        explicit LoopEvents(WindowManager& owner)
            : manager(owner)
        {
        }

        int TakeEvent(Window& window, Event /*event*/, int /*control*/) override
        {
            Byte answer = manager.TakeEvent();
            // Reached when the derived TakeAccepted has returned too, so rules written after the
            // base call have run. The mark is cleared first, so one press completes at most once,
            // and a refusal or a closing window drops the completion.
            if (manager.m_completion_pending) {
                manager.m_completion_pending = false;
                if (answer == LevelGoOn && !manager.m_closing) {
                    answer = manager.Complete();
                }
            }
            if (manager.m_closing) {
                window.Close();
            }
            return answer;
        }

        WindowManager& manager;
    };

    LoopEvents events(*this);
    RunWindow(*m_window, events);
    return LevelGoOn;
}

// Sends a made-up event through TakeEvent while another is being handled. The outer event and key
// are copied first and put back afterwards, so the interrupted handler still sees its own.
Byte WindowManager::Dispatch(const EventRecord& event, int keycode)
{
    const EventRecord outer = m_window->CurrentEvent();
    const int outer_keycode = m_window->Keycode();
    m_window->SetCurrentEvent(event);
    m_window->SetKeycode(keycode);
    const Byte answer = TakeEvent();
    m_window->SetCurrentEvent(outer);
    m_window->SetKeycode(outer_keycode);
    return answer;
}

void WindowManager::SetAlerts()
{
    if (!m_history_fields.empty()) {
        m_window->Alert(m_history_key);
    }
}

// Does not close the window here. The posted event reaches TakeCloseEvent later, so the current
// handler can finish.
void WindowManager::SetResponse(Byte response)
{
    m_response = response;
    Post(Event::CloseWindow);
}

// The items see the event first and can end it. Events of control 0 go to the window's handler,
// the others to the handler of their kind and then to TakeFieldEvent.
Byte WindowManager::TakeEvent()
{
    for (auto* item : m_items) {
        if (const Byte answer = item->TakeEvent(); answer != LevelGoOn) {
            return answer;
        }
    }
    const EventRecord& event = CurrentEvent();
    if (event.control == 0) {
        return TakeWindowEvent();
    }
    Byte answer = LevelGoOn;
    switch (event.event) {
    case Event::Accepted:
        // A disabled control's acceptance is consumed unless its AcceptFilter property is set, so
        // a rule cannot run for a button that was switched off.
        if (!m_window->IsEnabled(event.control) && !m_window->GetProp(event.control, Prop::AcceptFilter).IsTrue()) {
            return TakeDisableButton(event.control);
        }
        answer = TakeAccepted();
        break;
    case Event::NewSelection:
        answer = TakeNewSelection();
        break;
    case Event::Selected:
        answer = TakeSelected();
        break;
    case Event::Rejected:
        answer = TakeRejected();
        break;
    default:
        break;
    }
    if (answer != LevelGoOn) {
        return answer;
    }
    return TakeFieldEvent();
}

Byte WindowManager::TakeDisableButton(int /*control*/)
{
    return LevelConsumed;
}

Byte WindowManager::TakeAccepted()
{
    const int control = Field();
    // Buttons with a fixed response are checked first, so they win over the Cancel and OK roles.
    for (const auto& item : m_response_items) {
        if (item.control == control) {
            SetResponse(item.response);
            return LevelGoOn;
        }
    }
    if (control != 0 && control == m_cancel_control) {
        // Asks only when the buffer differs from the snapshot. Yes takes the same path as OK, and
        // if a rule refuses there the window stays open; No goes on to cancel.
        if (m_confirm_cancel && !ViewOnly() && RecordChanged()) {
            const auto box = MessageBox::Question("Do you want to save the changes to this record?", "Cancel");
            if (Message(box) == Button::Yes) {
                return m_request == RequestInsert ? SaveOnInsertAction() : SaveOnChangeAction();
            }
        }
        SetResponse(ResponseCancelled);
        return LevelGoOn;
    }
    if (control != 0 && control == m_ok_control && !ViewOnly()) {
        // The completion waits until the OK button's own handling has finished, after-rules included.
        m_completion_pending = true;
    }
    return LevelGoOn;
}

// Each control has to pass its rules before anything is written; a refusal leaves the window open.
Byte WindowManager::Complete()
{
    if (!AcceptAllPass()) {
        return LevelConsumed;
    }
    return TakeCompleted();
}

// Hidden and disabled controls are skipped, since the operator could not correct them.
bool WindowManager::TakesPartInAcceptAll(int control) const
{
    return IsInputKind(m_window->Definition(control).kind) && m_window->IsVisible(control)
        && m_window->IsEnabled(control);
}

// Accepts the input controls again in control order, so rules also run for fields the operator
// never visited. It stops at the first refusal and does not visit the controls after it.
bool WindowManager::AcceptAllPass()
{
    Update();
    m_completion_refused = false;
    // InAcceptAll reads this property, so a derived rule can tell the pass from a single
    // acceptance.
    m_window->SetProp(0, Prop::AcceptAll, 1);
    bool passed = true;
    for (int control = 1; control <= m_window->ControlCount(); ++control) {
        if (!TakesPartInAcceptAll(control)) {
            continue;
        }
        const Byte answer = Dispatch({ Event::Accepted, control });
        if (answer != LevelGoOn || m_completion_refused || m_closing || m_window->IsClosed()) {
            passed = false;
            break;
        }
    }
    // Reached after a refusal as well, because the loop ends with a break and not a return.
    m_window->SetProp(0, Prop::AcceptAll, 0);
    return passed;
}

Byte WindowManager::TakeCompleted()
{
    if (ViewOnly()) {
        SetResponse(ResponseCancelled);
        return LevelGoOn;
    }
    // Rules in the pass may have changed what the items hold, so the fields are collected again
    // before the write.
    Update();
    Byte written = LevelGoOn;
    if (m_update_file != nullptr) {
        switch (m_request) {
        case RequestInsert:
            written = InsertAction();
            break;
        case RequestChange:
            written = ChangeAction();
            break;
        case RequestDelete:
            written = DeleteAction();
            break;
        default:
            break;
        }
    }
    // A failed write sets no response, so the window stays open with the operator's input.
    if (written != LevelGoOn) {
        return written;
    }
    // A batch insert posts no closing: it primes the next record, shows it and returns to the
    // first field. The operator leaves with Cancel, and Run still answers completed because
    // m_inserted is above 0.
    if (m_request == RequestInsert && m_batch_insert && m_update_file != nullptr) {
        if (PrimeNewRecord() != LevelGoOn) {
            // Without its key the next record could only be stored wrongly; the ones stored stay stored.
            SetResponse(ResponseCompleted);
            return LevelGoOn;
        }
        Reset(true);
        if (m_first_field != 0) {
            m_window->Select(m_first_field);
        }
        return LevelGoOn;
    }
    SetResponse(ResponseCompleted);
    return LevelGoOn;
}

Byte WindowManager::InsertAction()
{
    if (auto why = m_update_file->InsertRecord(); !why.empty()) {
        ReportError("add", why);
        return LevelConsumed;
    }
    // Counted and remembered only after the file took the record, so a refused insert offers
    // nothing to recall.
    ++m_inserted;
    RememberSaved();
    return LevelGoOn;
}

Byte WindowManager::ChangeAction()
{
    if (auto why = m_update_file->UpdateRecord(); !why.empty()) {
        ReportError("change", why);
        return LevelConsumed;
    }
    RememberSaved();
    return LevelGoOn;
}

// Sets m_response directly instead of posting a close, since PrimeUpdate calls it before a window
// is open. When deleting is switched off the response stays 0, which Run turns into cancelled.
Byte WindowManager::DeleteAction()
{
    if (m_update_file == nullptr || !m_delete_enabled) {
        return LevelConsumed;
    }
    if (m_confirm_delete && Message(MessageBox::Question(kDeleteQuestion, kDeleteTitle)) != Button::Yes) {
        m_response = ResponseCancelled;
        return LevelConsumed;
    }
    if (auto why = m_update_file->DeleteRecord(); !why.empty()) {
        ReportError("delete", why);
        m_response = ResponseCancelled;
        return LevelConsumed;
    }
    m_response = ResponseCompleted;
    return LevelGoOn;
}

Byte WindowManager::SaveOnChangeAction()
{
    return Complete();
}

Byte WindowManager::SaveOnInsertAction()
{
    return Complete();
}

Byte WindowManager::TakeCloseEvent()
{
    // A window closed without a button has no response yet; one set by SetResponse is kept.
    if (m_response == 0) {
        m_response = ResponseCancelled;
    }
    m_closing = true;
    return LevelGoOn;
}

Byte WindowManager::TakeFieldEvent()
{
    // A recalled value uses up the key: the keycode becomes 0, so later handling does not act on
    // it again. If nothing was recalled the key stays.
    if (EventNumber() == Event::AlertKey && Keycode() == m_history_key && RecallHistory(Field())) {
        SetKeycode(0);
    }
    return LevelGoOn;
}

// Needs a history file, a form that is not a view, a registered control and an earlier save. If
// one is missing it answers false and leaves the buffer alone. Values are found by the file's
// name, so they can come from an earlier window on the same file.
bool WindowManager::RecallHistory(int control)
{
    if (m_history_file == nullptr || ViewOnly()) {
        return false;
    }
    const auto found = std::find_if(m_history_fields.begin(), m_history_fields.end(),
        [control](const HistoryField& field) { return field.control == control; });
    if (found == m_history_fields.end()) {
        return false;
    }
    const auto saved = framework::LastSavedField(m_history_file->Name(), found->field);
    if (!saved) {
        return false;
    }
    m_history_file->Buffer().Set(found->field, *saved);
    m_window->Display(control);
    return true;
}

void WindowManager::RememberSaved()
{
    if (m_history_file != nullptr) {
        framework::StoreLastSaved(m_history_file->Name(), TakeSnapshot(m_history_file->Buffer()));
    }
}

// Compares whole snapshots, so a field changed and then set back to its old value counts as
// unchanged.
bool WindowManager::RecordChanged() const
{
    return m_update_file != nullptr && TakeSnapshot(m_update_file->Buffer()) != m_primed;
}

Byte WindowManager::TakeNewSelection()
{
    return LevelGoOn;
}

Byte WindowManager::TakeNotify(UShort /*notify_code*/, int /*thread*/, long /*parameter*/)
{
    return LevelGoOn;
}

Byte WindowManager::TakeRejected()
{
    return LevelGoOn;
}

Byte WindowManager::TakeSelected()
{
    return LevelGoOn;
}

Byte WindowManager::TakeWindowEvent()
{
    switch (EventNumber()) {
    case Event::OpenWindow:
        Open();
        return LevelGoOn;
    case Event::CloseWindow:
        return TakeCloseEvent();
    default:
        return LevelGoOn;
    }
}

// With no display to ask, the box's escape answer is returned, so a delete is not confirmed by
// default.
Button WindowManager::Message(const MessageBox& box)
{
    if (Display* display = m_window->GetDisplay()) {
        return display->Ask(box);
    }
    if (Display* display = CurrentDisplay()) {
        return display->Ask(box);
    }
    return box.EscapeButton();
}

// Hands the failure to the current error manager if there is one and otherwise shows a box. A
// refused insert into TESTREASON then reads "Could not add the record of TESTREASON." followed by
// the reason.
void WindowManager::ReportError(const std::string& what, const std::string& why)
{
    const std::string table = m_update_file != nullptr ? std::string(m_update_file->Name()) : std::string();
    if (ErrorClass* errors = CurrentErrors.load()) {
        errors->ThrowFile(kErrorFileSystem, table, what, why);
        return;
    }
    (void)Message(
        MessageBox::Notice("Could not " + what + " the record of " + table + ".|" + why, "Error", Icon::Stop));
}

} // namespace tv
