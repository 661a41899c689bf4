/*
 * Runs a batch process inside the window's event loop. Init opens the window and posts the first
 * cycle event; each cycle reads a batch of records, passes them to TakeRecord, shows the progress
 * and lets the operator be heard before the next cycle is posted. The source is started in the
 * first cycle, not in Init. Finish or any response ends the chain, because no further cycle is
 * then run.
 */
#include "platform/volre/report/report_manager.h"

#include "platform/ui/display.h"
#include "platform/volre/current.h"
#include "platform/volre/error_class.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/report/action_poller.h"

#include <algorithm>
#include <utility>

namespace tv {

namespace {

// The loop calls a run of events without an operator action a runaway; cycles stay well below that.
constexpr std::int64_t kCyclesWanted = 500;

} // namespace

ReportManager::ReportManager(Window& window, ProcessSource& source, ProgressControlNames names)
    : WindowManager(window)
    , m_source(source)
    , m_names(std::move(names))
{
}

std::string ReportManager::PercentText(int percent)
{
    return std::to_string(percent) + "% Completed";
}

void ReportManager::SetRecordsPerCycle(int records)
{
    // At least one record per cycle; with zero the cycles would go on without ever reading.
    m_records_per_cycle = std::max(1, records);
}

void ReportManager::SetUserText(std::string text)
{
    if (m_user_text != 0) {
        GetWindow().SetText(m_user_text, std::move(text));
    }
}

Byte ReportManager::Init()
{
    if (const Byte answer = WindowManager::Init(); answer != LevelGoOn) {
        return answer;
    }
    Window& window = GetWindow();
    // The code takes 0 as "no such control", so a window may lack some of these and the matching
    // updates are skipped.
    m_thermometer = window.Find(m_names.thermometer);
    m_user_text = window.Find(m_names.user_text);
    m_percent_text = window.Find(m_names.percent_text);
    m_cancel = window.Find(m_names.cancel);
    if (m_cancel != 0) {
        AddItem(m_cancel, ResponseCancelled);
    }
    Open(window, nullptr);
    SetUserText({});
    ShowProgress();
    // Only posted, so the window is already open when the first records are read.
    Post(kProcessCycleEvent);
    return LevelGoOn;
}

Byte ReportManager::TakeRecord()
{
    return LevelGoOn;
}

Byte ReportManager::TakeEvent()
{
    const Byte answer = WindowManager::TakeEvent();
    // After an operator's action the next cycle waits until the events it caused have been
    // handled. If they set a response, such as Cancel, no cycle follows.
    if (m_resume_pending && !GetWindow().HasPosted()) {
        m_resume_pending = false;
        if (!m_finished && Response() == 0) {
            Post(kProcessCycleEvent);
        }
    }
    return answer;
}

Byte ReportManager::TakeWindowEvent()
{
    if (EventNumber() == kProcessCycleEvent) {
        RunCycle();
        return LevelGoOn;
    }
    return WindowManager::TakeWindowEvent();
}

bool ReportManager::StartReading()
{
    m_started = true;
    if (m_source.Start() != kErrorNone) {
        ReportFailure(m_source.Failure());
        Finish(ResponseCancelled);
        return false;
    }
    m_total = m_source.RecordCount();
    if (m_total && *m_total > 0) {
        // Rounded up so that about 500 cycles suffice: 100,000 records give 200 per cycle, while
        // 1,000 give 2, and the larger default of 25 stays.
        const std::int64_t per_cycle = (*m_total + kCyclesWanted - 1) / kCyclesWanted;
        m_records_per_cycle = static_cast<int>(std::max<std::int64_t>(m_records_per_cycle, per_cycle));
    }
    return true;
}

void ReportManager::RunCycle()
{
    // A cycle event may still be waiting when the run has ended, and it must not read on.
    if (m_finished || Response() != 0 || GetWindow().IsClosed()) {
        return;
    }
    if (!m_started && !StartReading()) {
        return;
    }
    for (int taken = 0; taken < m_records_per_cycle; ++taken) {
        const int code = m_source.Next();
        if (code == kErrorNoRecord) {
            // Set here only, so ReachedEnd tells a full run from one that TakeRecord ended early
            // as completed.
            m_reached_end = true;
            m_percent = 100;
            Finish(ResponseCompleted);
            return;
        }
        if (code != kErrorNone) {
            ReportFailure(m_source.Failure());
            Finish(ResponseCancelled);
            return;
        }
        ++m_processed;
        if (m_total && *m_total > 0) {
            // Rounded down, so 3 of 8 shows 37. The cap holds when more records are read than were
            // counted.
            m_percent = static_cast<int>(std::min<std::int64_t>(100, m_processed * 100 / *m_total));
        }
        const Byte answer = TakeRecord();
        if (answer != LevelGoOn) {
            Finish(answer == LevelCancel ? ResponseCancelled : ResponseCompleted);
            return;
        }
        // TakeRecord may itself have set a response or closed the window; the rest of the batch is
        // then left unread.
        if (Response() != 0 || GetWindow().IsClosed()) {
            return;
        }
    }
    ShowProgress();
    // Without a count the cycles grow, so that a long file still ends in few of them.
    if (!m_total && ++m_cycles % kCyclesWanted == 0) {
        // From 25 per cycle, the first 500 cycles take 12,500 records and the next 500 take
        // 25,000.
        m_records_per_cycle *= 2;
    }
    HearOperator();
}

void ReportManager::HearOperator()
{
    Window& window = GetWindow();
    Display* display = window.GetDisplay();
    // Null when the display cannot be polled or there is none; the next cycle is then posted at
    // once.
    auto* poller = dynamic_cast<ActionPoller*>(display);
    if (poller != nullptr) {
        if (auto action = poller->PollAction(window)) {
            if (auto refused = window.Apply(*action); !refused.empty()) {
                display->ActionRefused(window, *action, refused);
            }
            if (window.HasPosted()) {
                // Posting the cycle is left to TakeEvent, once the queue is empty.
                m_resume_pending = true;
                return;
            }
        }
    }
    Post(kProcessCycleEvent);
}

void ReportManager::ReportFailure(const std::string& why)
{
    // The message box is only for a process without an error manager.
    if (ErrorClass* errors = CurrentErrors.load()) {
        errors->ThrowFile(kErrorFileSystem, {}, "process the records", why);
        return;
    }
    (void)Message(MessageBox::Notice("The process stopped.|" + why, "Processing Records", Icon::Stop));
}

void ReportManager::ShowProgress()
{
    Window& window = GetWindow();
    if (m_thermometer != 0) {
        window.SetText(m_thermometer, std::to_string(m_percent));
    }
    if (m_percent_text != 0) {
        window.SetText(m_percent_text, PercentText(m_percent));
    }
}

void ReportManager::Finish(Byte response)
{
    // Set before the response, so that no later event starts another cycle. A cancelled run keeps
    // the percentage it had reached.
    m_finished = true;
    ShowProgress();
    SetResponse(response);
}

} // namespace tv
