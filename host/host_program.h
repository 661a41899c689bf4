#pragma once

#include "host/host_options.h"

namespace tv::host {

class HostScreen;

// Exit codes of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // the database, the user or the module was refused
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoPicture = 3; // a screenshot was asked for and no window came to draw

// The whole session: database, login, module, its start-up calls, the main window (or the one procedure
// asked for), shut-down and unloading. Every refusal is reported once through the screen.
int RunHost(const HostOptions& options, HostScreen& screen);

} // namespace tv::host
