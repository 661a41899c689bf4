/*
 * Lets the user edit the extra fields of one stored document line and writes just those fields to
 * its row. FIN_EDITEXTRAFIELDS snapshots INT2, binds it to the window and runs the form, whose
 * saving goes through ExtraFieldsFile. INT2 must hold the line's key before the call, since the
 * row is fetched by it. Unless the response is ResponseCompleted, INT2 goes back to the snapshot.
 */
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

constexpr std::string_view kProcedure = "FIN_EDITEXTRAFIELDS";
constexpr std::string_view kResource = "perdovaske_fin_editextrafields";

// Writes only the extra fields of the stored line: the rest of the row stays as stored.
class ExtraFieldsFile final : public FormFile {
public:
    std::string_view Name() const override { return Access::INTRANSDTL.Meta().Name(); }

    Record& Buffer() override { return INT2; }

    // Refuses with a reason, as a new line cannot be made here; InsertRecord gives the same
    // answer.
    std::string PrimeNewKey() override { return "the extra fields belong to a stored line"; }

    std::string InsertRecord() override { return PrimeNewKey(); }

    std::string UpdateRecord() override
    {
        // The fetch overwrites INT2 with the stored row, so the user's values are put aside first.
        // The five extra fields then go onto the fresh row, and a quantity changed only in the
        // buffer is not written.
        const INTRANSDTL_Record edited = INT2;
        if (Access::INTRANSDTL.TryFetch(INT2.KEY1) != 0) {
            INT2 = edited;
            return "the line is not stored";
        }
        INT2.String1 = edited.String1;
        INT2.String2 = edited.String2;
        INT2.String3 = edited.String3;
        INT2.String4 = edited.String4;
        INT2.Numeric1 = edited.Numeric1;
        const int code = Access::INTRANSDTL.TryUpdate();
        // The buffer returns to the edited values whether or not the write succeeded, so the form
        // goes on with what the user entered.
        INT2 = edited;
        return code == 0 ? std::string() : "the line could not be written";
    }

    std::string DeleteRecord() override { return "the extra fields are not deleted"; }
};

class EditExtraFieldsForm final : public WindowManager {
public:
    explicit EditExtraFieldsForm(Window& window)
        : WindowManager(window)
    {
    }

    Byte Init() override
    {
        if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
            return answer;
        }
        AddUpdateFile(m_file);
        SetRequest(RequestChange);
        SetFirstField(GetWindow().Control("?INT2:STRING1"));
        SetCancelControl(GetWindow().Control("?CANCEL"));
        SetOkControl(GetWindow().Control("?OK"));
        ZVS.ID = 1;
        // ZVS is bound to the window as well; without a setup row it is cleared so that no values
        // of an earlier fetch show.
        if (Access::ZVSETUP.TryFetch(ZVS.KEY1) != 0) {
            ZVS.Clear();
        }
        Open(GetWindow(), nullptr);
        return LevelGoOn;
    }

private:
    ExtraFieldsFile m_file;
};

} // namespace

void FIN_EDITEXTRAFIELDS(std::string_view /*kind*/)
{
    const std::vector<Value> kept = TakeSnapshot(INT2);
    RecordBinding binding;
    binding.AddRecord(INT2);
    binding.AddRecord(ZVS);
    try {
        RunWindowProcedure<EditExtraFieldsForm>(kProcedure, nullptr, kResource, &binding);
    } catch (const std::exception& failure) {
        framework::ReportProcedureFailure(kProcedure, failure.what());
        framework::ResponseGlobal() = ResponseCancelled;
    }
    // Covers a cancel and an exception alike, because the handler above sets ResponseCancelled.
    if (framework::ResponseGlobal() != ResponseCompleted) {
        RestoreSnapshot(INT2, kept);
    }
}

} // namespace tv
