#pragma once

#include "platform/volre/report/report_engine.h"

#include <mutex>
#include <optional>
#include <vector>

namespace tv {

// An engine that keeps every job it is given (report file, parameters, preview or print, the pages as text)
// and answers as if the operator had done what was asked; a test may choose another answer.
class RecordingReportEngine final : public ReportEngine {
public:
    ReportOutcome Show(const ReportJob& job) override;
    std::string LastError() const override;

    // Every later job answers `outcome` (Failed with `error`); nothing restores the natural answer.
    void AnswerWith(ReportOutcome outcome, std::string error = {});

    std::vector<ReportJob> Jobs() const;

private:
    mutable std::mutex m_mutex;
    std::vector<ReportJob> m_jobs;
    std::optional<ReportOutcome> m_answer;
    std::string m_error;
};

} // namespace tv
