#include "platform/volre/lookups/value_picker.h"

#include "platform/runtime/text.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/file_manager.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"

#include <exception>

namespace tv::lookups {

namespace {

class ValuePickerWindow final : public WindowManager {
public:
    ValuePickerWindow(Window& window, const ValuePickerDef& definition)
        : WindowManager(window)
        , m_spec(definition)
    {
    }

    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        m_opened = m_spec.table->Open() == 0;
        m_select = GetWindow().Find("?SELECT");
        AddItem(GetWindow().Find("?CANCEL"), ResponseCancelled);
        WindowManager::Open(GetWindow(), nullptr);
        SetUpBrowse();
        SetAlerts();
        return LevelGoOn;
    }

    Byte Kill() override
    {
        const Byte answer = WindowManager::Kill();
        if (m_opened) {
            m_spec.table->Close();
            m_opened = false;
        }
        return answer;
    }

    Byte TakeAccepted() override
    {
        if (!InAcceptAll() && Field() == m_select && m_select != 0) {
            if (m_browse.Selected() == 0) {
                return LevelGoOn;
            }
            SetResponse(ResponseCompleted);
            Post(Event::CloseWindow);
            return LevelGoOn;
        }
        if (!InAcceptAll() && m_browse.TakeAccepted(Field()) != 0) {
            return LevelGoOn;
        }
        return WindowManager::TakeAccepted();
    }

    Byte TakeFieldEvent() override
    {
        if (m_browse.TakeFieldEvent(Field(), static_cast<int>(EventNumber())) != 0) {
            return LevelGoOn;
        }
        return WindowManager::TakeFieldEvent();
    }

    void Reset(bool force) override
    {
        m_browse.Reset(force);
        WindowManager::Reset(force);
    }

    void Update() override
    {
        m_browse.Update();
        WindowManager::Update();
    }

private:
    void SetUpBrowse()
    {
        m_browse.Init("SQL1", m_spec.procedure);
        m_browse.SetWindowManager(*this);
        m_browse.SetView(*m_spec.table, m_spec.alias);
        m_browse.SetQueue();
        m_browse.SetList(GetWindow().Find("?LIST"));
        m_browse.SetAlert(1);
        m_browse.SetFetchRecord(1);
        m_browse.ResetRows();
        m_browse.SetFillForward();
        int number = 0;
        for (const PickedField& field : m_spec.fields) {
            ++number;
            (void)m_browse.AddSelectField(number, field.name, *m_spec.record, field.key);
        }
        for (const PickedField& field : m_spec.fields) {
            (void)m_browse.AddQueueField(field.column, field.name);
        }
        if (!m_spec.condition.empty()) {
            m_browse.SetGlobalFilter(m_spec.condition, m_spec.values);
        }
        m_browse.SetOrder(1);
        m_browse.InitClose(GetWindow().Find("?CANCEL"));
        m_browse.ApplyOrder(1);
        m_browse.SelectBrowse(1, 0);
        HighlightCurrent();
        if (!m_browse.LastError().empty()) {
            if (ErrorClass* errors = CurrentErrors.load()) {
                errors->ThrowMessage(0, std::string(m_spec.procedure) + ": " + m_browse.LastError());
            }
        }
    }

    void HighlightCurrent()
    {
        if (m_spec.current.IsNull() || m_spec.fields.empty()) {
            return;
        }
        const std::string wanted(TrimRight(m_spec.current.ToText()));
        int row = 0;
        for (const BrowseRow& shown : m_browse.Page()) {
            ++row;
            if (TrimRight(m_browse.RowValue(shown, m_spec.fields.front().name).ToText()) == wanted) {
                m_browse.SelectRow(row);
                return;
            }
        }
    }

    const ValuePickerDef& m_spec;
    NqvSql1 m_browse;
    int m_select = 0;
    bool m_opened = false;
};

} // namespace

void RunValuePicker(const ValuePickerDef& definition)
{
    framework::ResponseGlobal() = ResponseCancelled;
    try {
        RunWindowProcedure<ValuePickerWindow>(definition.procedure, nullptr, definition.resource, nullptr, definition);
    } catch (const std::exception& failure) {
        framework::ReportProcedureFailure(definition.procedure, failure.what());
    }
}

} // namespace tv::lookups
