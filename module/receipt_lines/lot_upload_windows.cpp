// UploadCsvReceive, which asks for the file, and Csv_Check, which reads it with its progress window.
#include "module/frame/errors_procedure_name.h"
#include "module/frame/module_objects.h"
#include "module/frame/procedures.h"
#include "module/receipt_lines/lot_upload.h"
#include "platform/runtime/text.h"
#include "platform/ui/display.h"
#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/framework/ini_class.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "platform/volre/report/report_manager.h"
#include "platform/volre/report/select_file.h"
#include "platform/volre/report/text_file_source.h"

#include <array>

namespace tv {

namespace {

constexpr std::string_view kUploadProcedure = "UploadCsvReceive";
constexpr std::string_view kUploadResource = "talvo048";
constexpr std::string_view kCheckProcedure = "Csv_Check";
constexpr std::string_view kCheckResource = "talvo049";
constexpr std::string_view kPathName = "GLO:FILEPATH";
constexpr std::string_view kPathControl = "?GLO:FILEPATH";

// Init opens and Kill closes the same set, so both take it from here.
std::array<RelationManager*, 3> CheckRelations()
{
    return { &Relate::DUMMYTOTALS, &Relate::INITEM, &Relate::INTRANSDTL };
}

// Reads the file row by row; the first row refused ends the run, and nothing is kept for storing then.
class CsvCheckProcess final : public ReportManager {
public:
    // The source and the upload are held by reference and must outlive the window; both are locals
    // of Csv_Check, which runs the window to its end.
    CsvCheckProcess(Window& window, TextFileProcessSource& source, LotUpload& upload)
        : ReportManager(window, source)
        , m_source(source)
        , m_upload(upload)
    {
    }

    Byte Init() override
    {
        for (RelationManager* relation : CheckRelations()) {
            relation->Open();
        }
        // Set before the base Init, so that a Kill after a refused Init still closes the
        // relations.
        m_relations_open = true;
        if (const Byte answer = ReportManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        AddItem(ModuleTranslator());
        GetWindow().SetTitle("Processing Records");
        // There may be no current INI object; the fetch here and the update in Kill are then
        // skipped.
        if (IniClass* ini = CurrentINI.load()) {
            ini->Fetch(kCheckProcedure, GetWindow());
        }
        return LevelGoOn;
    }

    Byte Kill() override
    {
        // The window is saved before the base Kill runs, and only if it was opened at all.
        if (Opened()) {
            if (IniClass* ini = CurrentINI.load()) {
                (void)ini->Update(kCheckProcedure, GetWindow());
            }
        }
        const Byte answer = ReportManager::Kill();
        // The flag pairs one round of closes with one round of opens, so a repeated Kill does not
        // close the relations twice.
        if (m_relations_open) {
            for (RelationManager* relation : CheckRelations()) {
                relation->Close();
            }
            m_relations_open = false;
        }
        return answer;
    }

    Byte TakeRecord() override
    {
        // The source puts the current row's columns in the TINTL buffer. They are copied into a
        // row of their own because Take keeps rows until the store, while the buffer moves on to
        // the next.
        const LotFileRow row { m_source.CurrentLine(), TINTL.LotID.Trimmed(), TINTL.UniqueID1.Trimmed(),
            TINTL.UniqueID2.Trimmed(), Decimal(TINTL.Qty), TINTL.Expired.Trimmed() };
        if (const auto refusal = m_upload.Take(row)) {
            // LevelCancel only ends the run. The mark is what Csv_Check reads afterwards, so that
            // rows accepted before this one are not stored either.
            m_upload.Refuse();
            (void)Message(MessageBox::Notice(*refusal, "Warning", Icon::Exclamation));
            return LevelCancel;
        }
        return LevelGoOn;
    }

protected:
    // A failure of the run itself, as opposed to a refused row, sets the same mark, so the rows
    // already kept are dropped here too.
    void ReportFailure(const std::string& why) override
    {
        m_upload.Refuse();
        (void)Message(MessageBox::Notice(UploadFailed(why + "|Nothing has been uploaded."), "Error", Icon::Stop));
    }

private:
    TextFileProcessSource& m_source;
    LotUpload& m_upload;
    bool m_relations_open = false;
};

// The upload dialog: the file's name, typed or chosen, then the check and the store.
class UploadCsvDialog final : public WindowManager {
public:
    UploadCsvDialog(Window& window, ValueMap& names, Short use_order, Real max_qty)
        : WindowManager(window)
        , m_names(names)
        , m_use_order(use_order)
        , m_max_qty(max_qty)
    {
    }

    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        AddItem(ModuleTranslator());
        // The global keeps its value between uploads, so it is cleared along with the dialog's own
        // entry.
        GLO.FilePath = "";
        m_names.Set(kPathName, Value(std::string()));
        m_chooser.Init();
        (void)m_chooser.AddMask("Csv Files", "*.csv");
        AddItem(GetWindow().Control("?CANCELBUTTON"), ResponseCancelled);
        Open(GetWindow(), nullptr);
        return LevelGoOn;
    }

    Byte TakeAccepted() override
    {
        Window& window = GetWindow();
        const int control = Field();
        if (control == window.Control("?LOOKUPFILE")) {
            // Leaving the chooser without a choice keeps the path already entered. After a choice
            // the window must be redrawn, since the value was changed in the map and not in the
            // control.
            if (const auto chosen = m_chooser.Ask(&window)) {
                m_names.Set(kPathName, Value(*chosen));
                window.Display();
            }
            return LevelGoOn;
        }
        if (control == window.Control("?OKBUTTON")) {
            const std::string path(TrimRight(m_names.Get(kPathName).value_or(Value()).ToText()));
            // Without a path the focus returns to the field and no response is set, so the user
            // can still enter one.
            if (path.empty()) {
                window.Select(window.Control(kPathControl));
                return LevelGoOn;
            }
            // Csv_Check reads the path from this global and not from an argument, so it must be
            // set before the call.
            GLO.FilePath = path;
            Csv_Check(m_use_order, m_max_qty);
            SetResponse(ResponseCompleted);
            return LevelGoOn;
        }
        return WindowManager::TakeAccepted();
    }

private:
    ValueMap& m_names;
    Short m_use_order;
    Real m_max_qty;
    SelectFileClass m_chooser;
};

} // namespace

void UploadCsvReceive(Short use_order, Real max_qty)
{
    ErrorsProcedureName name;
    name.Enter(kUploadProcedure);
    ValueMap names;
    // The binding and the dialog share this map, so a typed path and a chosen one end up in the
    // same entry.
    names.Define(kPathName, Value(std::string()));
    RecordBinding binding;
    binding.SetLocals(&names);
    RunWindowProcedure<UploadCsvDialog>(
        kUploadProcedure, nullptr, kUploadResource, &binding, names, use_order, max_qty);
}

void Csv_Check(Short use_order, Real max_qty)
{
    ErrorsProcedureName name;
    name.Enter(kCheckProcedure);
    Relate::INITEM.Open();
    INI26.ItemID = INT2.ItemID.Trimmed();
    const bool item_found = Access::INITEM.TryFetch(INI26.KEY1) == 0;
    Relate::INITEM.Close();
    // Set before the first early return, so that leaving for a missing item or unreadable lots
    // reports a cancelled upload.
    GlobalResponse = ResponseCancelled;
    if (!item_found) {
        (void)ShowMessage(MessageBox::Notice(UploadFailed("Item ID not found."), "Error", Icon::Stop));
        return;
    }
    // Copied out of the shared INI26 buffer before the check window runs, because Store needs both
    // units after it.
    const std::string unit_set = INI26.UnitSetID.Trimmed();
    const std::string inventory_unit = INI26.UnitID.Trimmed();
    // Built before the file is opened: the line's stored lots must be known before the first row
    // can be checked for a repeat.
    LotUpload upload(use_order, Decimal::FromDouble(max_qty));
    if (!upload.ReadFailure().empty()) {
        (void)ShowMessage(MessageBox::Notice(
            UploadFailed("The lots of the line cannot be read: " + upload.ReadFailure()), "Error", Icon::Stop));
        return;
    }
    // The source fills TINTL, the same record that is bound to the window below and read in
    // TakeRecord.
    TextFileProcessSource source(std::string(TrimRight(GLO.FilePath.Get().str())), TINTL);
    source.SetTitleLine(TitleLine::Recognised);
    source.SetColumnsRequired(true);
    RecordBinding binding;
    binding.AddRecord(TINTL);
    RunWindowProcedure<CsvCheckProcess>(kCheckProcedure, nullptr, kCheckResource, &binding, source, upload);
    // Both tests are needed: the response covers a run that was stopped, the mark covers a refused
    // row or a reported failure.
    if (GlobalResponse != ResponseCompleted || upload.Refused()) {
        GlobalResponse = ResponseCancelled;
        return;
    }
    // A file without a single lot passes the check with no refusal, so it is caught here and
    // reported before a transaction is begun.
    if (upload.Count() == 0) {
        GlobalResponse = ResponseCancelled;
        (void)ShowMessage(MessageBox::Notice(UploadFailed("The file holds no lots."), "Warning", Icon::Exclamation));
        return;
    }
    // On success GlobalResponse keeps the ResponseCompleted tested above, which tells the caller
    // that the lots are stored.
    if (const std::string failure = upload.Store(unit_set, inventory_unit); !failure.empty()) {
        GlobalResponse = ResponseCancelled;
        (void)ShowMessage(
            MessageBox::Notice(UploadFailed(failure + "|Nothing has been uploaded."), "Error", Icon::Stop));
    }
}

} // namespace tv
