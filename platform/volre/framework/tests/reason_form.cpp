/*
 * Implements a small edit form over ZVREASON for the framework's tests, logging what it sees so
 * that a test can check the order of calls. UpdateReason registers the layout, binds the shared
 * ZVRS buffer and runs the form as a window procedure. Init opens the table, primes the record and
 * then opens the window; Kill closes what Init opened. The options supply hooks for the lookup and
 * for the window-open event.
 */
#include "platform/volre/framework/tests/reason_form.h"

#include "platform/ui/resources.h"
#include "platform/volre/framework/record_binding.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/framework/window_procedure.h"
#include "platform/volre/records.h"

namespace tv::testing {

namespace {

// The droplist pairs each shown text with the value it stores: choosing Shortage puts 1 in
// ZVRS:Kind, and Surplus puts 2.
constexpr const char* kReasonLayout = R"(window P1$FORMWINDOW "Update Reason"
prompt ?ZVRS:NUMBER:PROMPT "&Number:"
entry ?ZVRS:NUMBER use ZVRS:Number picture @n6 readonly skip
prompt ?ZVRS:DESCRIPTION:PROMPT "&Description:"
entry ?ZVRS:DESCRIPTION use ZVRS:Description picture @s100
prompt ?ZVRS:KIND:PROMPT "&Kind:"
droplist ?ZVRS:KIND use ZVRS:Kind from "Shortage|#1|Surplus|#2"
button ?CALLLOOKUP "..."
button ?OK "&OK" default
button ?CANCEL "&Cancel"
)";

} // namespace

void RegisterReasonLayout()
{
    // A function-local static is initialised once, so later calls do not register the layout
    // again.
    static const bool registered = RegisterResource(kReasonResource, kReasonLayout);
    (void)registered;
}

ReasonForm::ReasonForm(Window& window, ReasonFormOptions options, ReasonFormLog& log)
    : WindowManager(window)
    , m_options(std::move(options))
    , m_log(log)
{
}

Byte ReasonForm::Init()
{
    // Logged before the framework's Init runs, because the request global is back at 0 by the time
    // the procedure ends.
    m_log.request_seen_by_init = framework::RequestGlobal();
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    AddUpdateFile(Access::ZVREASON, NewRecordKey::NextNumber);
    SetBatchInsert(m_options.batch_insert);
    SetFirstField(GetWindow().Control("?ZVRS:DESCRIPTION"));
    SetCancelControl(GetWindow().Control("?CANCEL"));
    if (Relate::ZVREASON.Open() != 0) {
        return LevelCancel;
    }
    // Set only after the open succeeded, so Kill never closes a table that Init failed to open.
    SetTablesOpened(true);
    // A view gets no OK control and primes nothing. For the other requests PrimeUpdate can settle
    // the call by itself, as a delete does with its confirmation, and Init then returns before the
    // window is opened.
    if (!ViewOnly()) {
        SetOkControl(GetWindow().Control("?OK"));
        if (PrimeUpdate() != LevelGoOn) {
            return LevelConsumed;
        }
    }
    if (m_options.translator != nullptr) {
        AddItem(*m_options.translator);
    }
    Open(GetWindow(), nullptr);
    SetAlerts();
    return LevelGoOn;
}

Byte ReasonForm::Kill()
{
    if (const Byte answer = WindowManager::Kill(); answer != LevelGoOn) {
        return answer;
    }
    if (TablesOpened()) {
        (void)Relate::ZVREASON.Close();
        // Clearing the flag keeps a second Kill from closing the table again.
        SetTablesOpened(false);
    }
    return LevelGoOn;
}

Byte ReasonForm::PrimeFields()
{
    // Trans has to be set before the framework's priming, since the next number is counted within
    // one Trans: 2 may continue at 5 while 7 starts at 1.
    ZVRS.Trans = m_options.trans;
    ZVRS.Kind = 1;
    return WindowManager::PrimeFields();
}

Byte ReasonForm::Run()
{
    const Byte answer = WindowManager::Run();
    // A view stores nothing, so it answers cancelled whatever the framework's Run returned.
    return Request() == RequestView ? ResponseCancelled : answer;
}

Byte ReasonForm::Run(UShort number, Byte request)
{
    return CallLookup(number, request, m_options.lookup);
}

Byte ReasonForm::TakeAccepted()
{
    const int control = Field();
    const std::string name = GetWindow().Name(control);
    m_log.lines.push_back("before " + name + (InAcceptAll() ? " all" : ""));
    if (control == GetWindow().Control("?ZVRS:DESCRIPTION") && ZVRS.Description.empty()) {
        m_log.lines.push_back("refused");
        // Returning here skips the framework's handling, so a refused field leaves a "before" line
        // and "refused" in the log but no "after" line.
        return LevelConsumed;
    }
    // The lookup runs before the framework handles the button, and its answer is logged whether or
    // not the hook was called.
    if (control == GetWindow().Control("?CALLLOOKUP")) {
        Update();
        m_log.lookup_answers.push_back(Run(1, RequestSelect));
        Reset(true);
    }
    const Byte answer = WindowManager::TakeAccepted();
    m_log.lines.push_back("after " + name);
    return answer;
}

Byte ReasonForm::TakeWindowEvent()
{
    const Byte answer = WindowManager::TakeWindowEvent();
    if (EventNumber() == Event::OpenWindow && m_options.on_open) {
        m_options.on_open(*this);
    }
    return answer;
}

void UpdateReason(const ReasonFormOptions& options, ReasonFormLog& log)
{
    RegisterReasonLayout();
    // The binding has no locals, so only names with the prefix of ZVRS resolve. It lives on this
    // stack frame, which lasts until the procedure has returned.
    RecordBinding binding;
    binding.AddRecord(ZVRS);
    RunWindowProcedure<ReasonForm>(kReasonProcedure, nullptr, kReasonResource, &binding, options, log);
}

} // namespace tv::testing
