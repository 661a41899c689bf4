#pragma once

#include "platform/ui/event.h"
#include "platform/volre/framework/window_manager.h"
#include "platform/volre/report/process_source.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tv {

// The event a batch process posts to itself to run its next cycle of records.
inline constexpr Event kProcessCycleEvent = static_cast<Event>(0x20B);

// The controls of a progress window, by name.
struct ProgressControlNames {
    std::string thermometer = "?Progress:Thermometer";
    std::string user_text = "?Progress:UserString";
    std::string percent_text = "?Progress:PctText";
    std::string cancel = "?Progress:Cancel";
};

// A batch process over a table or view with its progress window: each record read goes through TakeRecord,
// the thermometer and "n% Completed" follow, Cancel ends the run with ResponseCancelled and the end of the
// records with ResponseCompleted. Records are taken in cycles posted as events, so the operator is heard
// between two cycles.
class ReportManager : public WindowManager {
public:
    ReportManager(Window& window, ProcessSource& source, ProgressControlNames names = {});

    // The framework's initialisation, then the window opens with an empty user text and "0% Completed".
    Byte Init() override;
    Byte TakeEvent() override;
    Byte TakeWindowEvent() override;
    // One record, in the buffer. LevelGoOn goes on; LevelCancel ends the run cancelled; any other answer ends
    // it as completed.
    virtual Byte TakeRecord();

    // Records per cycle; the process takes more per cycle when there are many.
    void SetRecordsPerCycle(int records);
    void SetUserText(std::string text);

    std::int64_t RecordsProcessed() const { return m_processed; }

    int PercentCompleted() const { return m_percent; }

    bool ReachedEnd() const { return m_reached_end; }

    static std::string PercentText(int percent);

protected:
    // The records could not be read: the error manager hears why. A process may tell its operator itself.
    virtual void ReportFailure(const std::string& why);

private:
    void RunCycle();
    bool StartReading();
    void ShowProgress();
    void Finish(Byte response);
    void HearOperator();

    ProcessSource& m_source;
    ProgressControlNames m_names;
    int m_thermometer = 0;
    int m_user_text = 0;
    int m_percent_text = 0;
    int m_cancel = 0;
    int m_records_per_cycle = 25;
    int m_cycles = 0;
    bool m_started = false;
    bool m_finished = false;
    bool m_reached_end = false;
    bool m_resume_pending = false; // the next cycle waits until the operator's events are handled
    std::optional<std::int64_t> m_total;
    std::int64_t m_processed = 0;
    int m_percent = 0;
};

} // namespace tv
