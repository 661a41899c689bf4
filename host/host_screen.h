#pragma once

#include "platform/ui/display.h"

#include <string>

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
};

} // namespace tv::host
