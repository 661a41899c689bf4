/*
 * Runs one read-only browse window for whichever supplier list a definition describes.
 * RunSupplierList hands the definition to a window object, whose Init opens the table, shows the
 * supplier line and configures the browse; accepted and field events then go to the browse before
 * the base window manager, and Kill undoes what Init did. Window and browse keep references to the
 * definition, so it must outlive the run. Setup problems are reported through the current
 * ErrorClass, and standard exceptions end in RunSupplierList.
 */
#include "platform/drask/windows/supplier_list.h"

#include "platform/runtime/text.h"
#include "platform/volre/browse/nqv_sql1.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/records.h"

#include <exception>
#include <string>

namespace tv::drask {

namespace {

// Shows the coded column's words; the rest of the row as the browse made it.
class SupplierBrowse final : public NqvSql1 {
public:
    explicit SupplierBrowse(const SupplierListDef& definition)
        : m_spec(definition)
    {
    }

    void UpdateQueue(BrowseRow& row) override
    {
        // Columns count from 1 and cells from 0, so coded column 3 reads cell 2. A column of 0
        // wraps to a huge index here, but the test below returns before it is used.
        const auto at = static_cast<std::size_t>(m_spec.coded_column - 1);
        if (m_spec.coded_column <= 0 || at >= row.shown.cells.size()) {
            return;
        }
        const std::int64_t code = row.shown.cells[at].ToInt();
        // A code missing from the table leaves its cell unchanged.
        for (const CodeWord& word : m_spec.codes) {
            if (word.code == code) {
                row.shown.cells[at] = Value(std::string(word.word));
                return;
            }
        }
    }

private:
    const SupplierListDef& m_spec;
};

class SupplierListWindow final : public WindowManager {
public:
    SupplierListWindow(Window& window, const SupplierListDef& definition)
        : WindowManager(window)
        , m_spec(definition)
        , m_browse(definition)
    {
    }

    Byte Init() override
    {
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->SetProcedureName(m_spec.procedure);
            // Remembered so that Kill takes the name back only if one was set here, even after an
            // early return below.
            m_name_pushed = true;
        }
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        if (m_spec.relation != nullptr) {
            m_spec.relation->Open();
            SetTablesOpened(true);
        }
        WindowManager::Open(GetWindow(), nullptr);
        ShowSupplier();
        SetUpBrowse();
        SetAlerts();
        return LevelGoOn;
    }

    Byte Kill() override
    {
        if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
            return answer;
        }
        // Init may have stopped before opening the table; the flag keeps Close paired with Open.
        if (TablesOpened() && m_spec.relation != nullptr) {
            m_spec.relation->Close();
            SetTablesOpened(false);
        }
        if (m_name_pushed) {
            if (ErrorClass* errors = CurrentErrors.load()) {
                errors->SetProcedureName();
            }
            m_name_pushed = false;
        }
        return LevelGoOn;
    }

    Byte TakeAccepted() override
    {
        // The browse sees the control first; a non-zero answer means it dealt with the event, and
        // the base is skipped. During the accept-all pass the browse is left out.
        if (!InAcceptAll() && m_browse.TakeAccepted(Field()) != 0) {
            return LevelGoOn;
        }
        return WindowManager::TakeAccepted();
    }

    Byte TakeFieldEvent() override
    {
        const Byte answer = m_browse.TakeFieldEvent(Field(), static_cast<int>(EventNumber()));
        // Done before the answer is tested, so it happens for events the browse handled too.
        m_browse.SetSortColor();
        if (answer != 0) {
            return LevelGoOn;
        }
        return WindowManager::TakeFieldEvent();
    }

    void Reset(bool force) override
    {
        if (InAcceptAll()) {
            return;
        }
        m_browse.Reset(force);
        WindowManager::Reset(force);
    }

    void Update() override
    {
        m_browse.Update();
        WindowManager::Update();
    }

private:
    void ShowSupplier()
    {
        const int shown = GetWindow().Find("?SUPPLIER");
        if (shown != 0) {
            GetWindow().SetText(shown, APS4.SuppID.Trimmed() + "  " + APS4.SuppName.Trimmed());
        }
    }

    void SetUpBrowse()
    {
        Window& window = GetWindow();
        ErrorClass* errors = CurrentErrors.load();
        m_browse.Init("SQL1", errors != nullptr ? errors->GetProcedureName() : std::string(m_spec.procedure));
        m_browse.SetWindowManager(*this);
        m_browse.SetActiveInvisible(1);
        m_browse.SetView(*m_spec.main_file, m_spec.alias);
        m_browse.SetQueue();
        m_browse.SetList(window.Find("?LIST"));
        m_browse.SetAlert(1);
        m_browse.ResetRows();
        m_browse.SetFillForward();
        int number = 0;
        for (const ListedField& field : m_spec.fields) {
            // Numbers follow the definition's list order from 1, so an order of 1 below refers to
            // the first listed field.
            ++number;
            // A null record stops the test before it is dereferenced; the field is reported and
            // the remaining ones are still added.
            if (field.record == nullptr || !m_browse.AddSelectField(number, field.name, *field.record, field.key)) {
                Tell("cannot select " + std::string(field.name));
            }
        }
        for (const ListedField& field : m_spec.fields) {
            if (!m_browse.AddQueueField(field.column, field.name)) {
                Tell("cannot show " + std::string(field.name));
            }
        }
        // The supplier must come first because the condition's first ? stands for it. For
        // TSUPPSTATEMENT the list becomes supplier, 1, 2, filling its three marks. Passing it as a
        // value also copes with a quote in the supplier number.
        std::vector<Value> values { Value(APS4.SuppID.Trimmed()) };
        values.insert(values.end(), m_spec.values.begin(), m_spec.values.end());
        m_browse.SetGlobalFilter(m_spec.condition, std::move(values));
        m_browse.SetJoinType(3);
        m_browse.SetOrder(m_spec.order);
        m_browse.InitClose(window.Find("?EXIT"));
        m_browse.ApplyOrder(1);
        m_browse.SelectBrowse(1, 0);
        if (!m_browse.LastError().empty()) {
            Tell(m_browse.LastError());
        }
    }

    // Without a current ErrorClass the message is dropped.
    void Tell(const std::string& what) const
    {
        if (ErrorClass* errors = CurrentErrors.load()) {
            errors->ThrowMessage(0, std::string(m_spec.procedure) + ": " + what);
        }
    }

    const SupplierListDef& m_spec;
    SupplierBrowse m_browse;
    bool m_name_pushed = false;
};

} // namespace

void RunSupplierList(const SupplierListDef& definition)
{
    try {
        RunWindowProcedure<SupplierListWindow>(definition.procedure, nullptr, definition.resource, nullptr, definition);
    } catch (const std::exception& failure) {
        // The picker that opened the window goes on; the failure is told, not thrown at it.
        framework::ReportProcedureFailure(definition.procedure, failure.what());
    }
}

} // namespace tv::drask
