#include "platform/perdovaske/lines/line_procedures.h"
#include "platform/volre/framework/form_file.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

#include <exception>

namespace tv {

namespace {

constexpr std::string_view kProcedure = "FINTRAILERTYPE";
constexpr std::string_view kResource = "perdovaske_fintrailertype";

// Edits the line buffer in place; the line form stores the line.
class TrailerTypeForm final : public WindowManager {
public:
    explicit TrailerTypeForm(Window& window)
        : WindowManager(window)
    {
    }

    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        SetFirstField(GetWindow().Control("?INT2:MINUS_"));
        SetCancelControl(GetWindow().Control("?CANCEL"));
        SetOkControl(GetWindow().Control("?OK"));
        Open(GetWindow(), nullptr);
        ShowLineNumber();
        return LevelGoOn;
    }

    Byte TakeAccepted() override
    {
        const Byte answer = WindowManager::TakeAccepted();
        if (Field() == GetWindow().Control("?INT2:MINUS_")) {
            ShowLineNumber();
        }
        return answer;
    }

    Byte TakeCompleted() override
    {
        if (INT2.Minus_ == 0) {
            Message(MessageBox::Notice("Choose how the trailer's cost is allocated.", "Warning", Icon::Exclamation));
            return LevelConsumed;
        }
        if (INT2.Minus_ != 5) {
            INT2.ReasonID = 0;
        }
        INT2.TrailerTypeSet = 1;
        return WindowManager::TakeCompleted();
    }

private:
    void ShowLineNumber()
    {
        const int group = GetWindow().Control("?GROUPLINE");
        if (INT2.Minus_ == 5) {
            GetWindow().Unhide(group);
        } else {
            GetWindow().Hide(group);
        }
    }
};

} // namespace

void FINTRAILERTYPE()
{
    const std::vector<Value> kept = TakeSnapshot(INT2);
    RecordBinding binding;
    binding.AddRecord(INT2);
    try {
        RunWindowProcedure<TrailerTypeForm>(kProcedure, nullptr, kResource, &binding);
    } catch (const std::exception& failure) {
        framework::ReportProcedureFailure(kProcedure, failure.what());
        framework::ResponseGlobal() = ResponseCancelled;
    }
    if (framework::ResponseGlobal() != ResponseCompleted) {
        RestoreSnapshot(INT2, kept);
    }
}

} // namespace tv
