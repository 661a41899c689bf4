#pragma once

#include "host/host_screen.h"
#include "platform/volre/report/recording_report_engine.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tv::host {

// The program's session on a display of the test's: reports are only recorded, failures kept for the test.
class TestScreen final : public HostScreen {
public:
    explicit TestScreen(Display& display)
        : m_display(display)
    {
    }

    std::vector<std::string> failures;

    Display& GetDisplay() override { return m_display; }

    void SnapshotFirstWaitingWindow(const std::string&) override { }

    bool SnapshotTaken() const override { return false; }

    std::string SnapshotError() const override { return {}; }

    void ReportFailure(const std::string& text) override { failures.push_back(text); }

    std::shared_ptr<ReportEngine> MakeReportEngine(std::optional<std::filesystem::path>, std::filesystem::path) override
    {
        return std::make_shared<RecordingReportEngine>();
    }

private:
    Display& m_display;
};

} // namespace tv::host
