/*
 * Keeps a copy of each job shown and answers from its mode, Print giving Printed and anything else
 * Previewed, until AnswerWith sets a fixed outcome; one mutex guards jobs, answer and error.
 */
#include "platform/volre/report/recording_report_engine.h"

namespace tv {

ReportOutcome RecordingReportEngine::Show(const ReportJob& job)
{
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(job);
    if (m_answer) {
        return *m_answer;
    }
    return job.mode == ReportMode::Print ? ReportOutcome::Printed : ReportOutcome::Previewed;
}

std::string RecordingReportEngine::LastError() const
{
    const std::lock_guard lock(m_mutex);
    return m_error;
}

void RecordingReportEngine::AnswerWith(ReportOutcome outcome, std::string error)
{
    const std::lock_guard lock(m_mutex);
    m_answer = outcome;
    m_error = std::move(error);
}

// Returns a copy, so the caller can read it without the lock.
std::vector<ReportJob> RecordingReportEngine::Jobs() const
{
    const std::lock_guard lock(m_mutex);
    return m_jobs;
}

} // namespace tv
