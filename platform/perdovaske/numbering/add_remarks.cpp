/*
 * Runs the form for one numbered remark, attached either to a document or to a single line. Two
 * constant descriptions hold all that differs between the cases, and one form class and one runner
 * work from them. The parent key comes from the GLO context globals, which must be set before a
 * public function is called, while NewRecordKey::NextNumber leaves the remark's number to the
 * framework.
 */
#include "platform/perdovaske/numbering/add_remarks.h"

#include "platform/perdovaske/lots/record_form.h"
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

// A document's remarks (FINADDREMARKS) and a line's (FINADDREMARKSDTL) are one form over two tables.
struct RemarksFormKind {
    std::string_view procedure;
    std::string_view resource;
    // Functions instead of references, so that the table, relation and buffer are reached when a
    // form runs and not while the constants below are initialised.
    FileManager& (*table)();
    RelationManager& (*relation)();
    Record& (*buffer)();
    std::string_view remarks_control;
    // The key the form numbers a new remark under, from the context globals.
    void (*prime)();
};

// first_is_key keeps its default of false: the first control holds the remark's text, which must
// stay editable on a change.
class AddRemarksForm final : public RecordForm {
public:
    AddRemarksForm(Window& window, const RemarksFormKind& kind)
        : RecordForm(window, { kind.table(), kind.relation(), kind.remarks_control, NewRecordKey::NextNumber })
        , m_kind(kind)
    {
    }

    Byte PrimeFields() override
    {
        // The parent key goes in before the base class takes over, so priming continues with the
        // document or line already known.
        m_kind.prime();
        return WindowManager::PrimeFields();
    }

private:
    // Only a reference is kept, so the description must outlive the form; the two constants below
    // last as long as the program.
    const RemarksFormKind& m_kind;
};

const RemarksFormKind kDocumentRemarks {
    "FINADDREMARKS",
    "perdovaske_finaddremarks",
    []() -> FileManager& { return Access::ZVADDITIONALREMARKS; },
    []() -> RelationManager& { return Relate::ZVADDITIONALREMARKS; },
    []() -> Record& { return ZVAR; },
    "?ZVAR:REMARKS",
    [] {
        ZVAR.SiteID = GLO.SiteID.Get().str();
        ZVAR.Sys = GLO.Sys.Get();
        ZVAR.App = GLO.App.Get().str();
    },
};

// Differs from the document kind by LineNo in the key, besides its own table and window.
const RemarksFormKind kLineRemarks {
    "FINADDREMARKSDTL",
    "perdovaske_finaddremarksdtl",
    []() -> FileManager& { return Access::ZVADDITIONALREMARKSDETAIL; },
    []() -> RelationManager& { return Relate::ZVADDITIONALREMARKSDETAIL; },
    []() -> Record& { return ZVAD; },
    "?ZVAD:REMARKS",
    [] {
        ZVAD.SiteID = GLO.SiteID.Get().str();
        ZVAD.Sys = GLO.Sys.Get();
        ZVAD.LineNo = GLO.LineNo.Get();
        ZVAD.App = GLO.App.Get().str();
    },
};

// A std::exception from the form is reported under the kind's procedure name and does not reach
// the caller.
void RunRemarksForm(const RemarksFormKind& kind)
{
    RecordBinding binding;
    binding.AddRecord(kind.buffer());
    try {
        RunWindowProcedure<AddRemarksForm>(kind.procedure, nullptr, kind.resource, &binding, kind);
    } catch (const std::exception& failure) {
        framework::ReportProcedureFailure(kind.procedure, failure.what());
    }
}

} // namespace

void FINADDREMARKS()
{
    RunRemarksForm(kDocumentRemarks);
}

void FINADDREMARKSDTL()
{
    RunRemarksForm(kLineRemarks);
}

} // namespace tv
