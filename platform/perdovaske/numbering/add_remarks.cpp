#include "platform/perdovaske/numbering/add_remarks.h"

#include "platform/volre/framework/file_manager_form_file.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <exception>

namespace tv {

namespace {

constexpr std::string_view kProcedure = "FINADDREMARKS";
constexpr std::string_view kResource = "perdovaske_finaddremarks";

class AddRemarksForm final : public WindowManager {
public:
    explicit AddRemarksForm(Window& window)
        : WindowManager(window)
    {
    }

    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        AddUpdateFile(Access::ZVADDITIONALREMARKS, NewRecordKey::NextNumber);
        SetFirstField(GetWindow().Control("?ZVAR:REMARKS"));
        SetCancelControl(GetWindow().Control("?CANCEL"));
        if (Relate::ZVADDITIONALREMARKS.Open() != 0) {
            return LevelCancel;
        }
        SetTablesOpened(true);
        if (!ViewOnly()) {
            SetOkControl(GetWindow().Control("?OK"));
            if (PrimeUpdate() != LevelGoOn) {
                return LevelConsumed;
            }
        }
        Open(GetWindow(), nullptr);
        SetAlerts();
        return LevelGoOn;
    }

    Byte Kill() override
    {
        if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
            return answer;
        }
        if (TablesOpened()) {
            (void)Relate::ZVADDITIONALREMARKS.Close();
            SetTablesOpened(false);
        }
        return LevelGoOn;
    }

    Byte PrimeFields() override
    {
        ZVAR.SiteID = GLO.SiteID.Get().str();
        ZVAR.Sys = GLO.Sys.Get();
        ZVAR.App = GLO.App.Get().str();
        return WindowManager::PrimeFields();
    }
};

} // namespace

void FINADDREMARKS()
{
    RecordBinding binding;
    binding.AddRecord(ZVAR);
    try {
        RunWindowProcedure<AddRemarksForm>(kProcedure, nullptr, kResource, &binding);
    } catch (const std::exception& failure) {
        framework::ReportProcedureFailure(kProcedure, failure.what());
    }
}

} // namespace tv
