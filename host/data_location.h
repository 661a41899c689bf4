#pragma once

#include <optional>
#include <string>

namespace tv::host {

// The user's data directory of the program: $XDG_DATA_HOME/talvorenkish, else ~/.local/share/talvorenkish;
// nothing when neither variable is set.
std::optional<std::string> UserDataDirectory();

// <bin>/../lib/libtalvorenkish.so for the running program; nothing when its path cannot be read.
std::optional<std::string> DefaultModulePath();

// <bin>/../share/talvorenkish for the running program: the build puts the report files in its reports folder,
// and the database names them as "reports/in_receiving.rpt". Nothing when the program's path cannot be read.
std::optional<std::string> DefaultReportFolder();

} // namespace tv::host
