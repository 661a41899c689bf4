#pragma once

#include "platform/ui/display.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tv {
class ReportEngine;
}

namespace tv::host {

// What the host program needs of the screen it runs on: a display for the windows, and a picture of the
// first window that waits for the operator.
class HostScreen {
public:
    virtual ~HostScreen() = default;

    virtual Display& GetDisplay() = 0;
    // The first window that waits for the operator is drawn into `path` (PNG); then every window closes.
    virtual void SnapshotFirstWaitingWindow(const std::string& path) = 0;
    virtual bool SnapshotTaken() const = 0;
    virtual std::string SnapshotError() const = 0;
    // A failure that ends the session: to standard error, and in a box when an operator is there to read it.
    virtual void ReportFailure(const std::string& text) = 0;
    // The engine that shows and prints reports on this screen; with `pdf_folder` it writes them there as PDF
    // files, and so it does into `unattended_folder` when no operator is there.
    virtual std::shared_ptr<ReportEngine> MakeReportEngine(
        std::optional<std::filesystem::path> pdf_folder, std::filesystem::path unattended_folder)
        = 0;
};

} // namespace tv::host
