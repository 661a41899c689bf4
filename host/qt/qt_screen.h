#pragma once

#include "host/host_screen.h"

#include <memory>

namespace tv {
class QtDisplay;
}

namespace tv::host {

// The Qt application and its display, behind the host's screen interface so that the program itself needs
// no Qt header. An operator is assumed unless a picture is asked for or Qt runs on a platform without a screen
// (offscreen, minimal).
class QtScreen final : public HostScreen {
public:
    QtScreen(int& argc, char** argv, bool picture_only);
    ~QtScreen() override;
    QtScreen(const QtScreen&) = delete;
    QtScreen& operator=(const QtScreen&) = delete;

    Display& GetDisplay() override;
    void SnapshotFirstWaitingWindow(const std::string& path) override;
    bool SnapshotTaken() const override;
    std::string SnapshotError() const override;
    void ReportFailure(const std::string& text) override;
    std::shared_ptr<ReportEngine> MakeReportEngine(
        std::optional<std::filesystem::path> pdf_folder, std::filesystem::path unattended_folder) override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace tv::host
