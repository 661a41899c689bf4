#pragma once

#include <optional>
#include <string>

namespace tv::host {

// The user's data directory of the program: $XDG_DATA_HOME/talvorenkish, else ~/.local/share/talvorenkish;
// nothing when neither variable is set.
std::optional<std::string> UserDataDirectory();

// <bin>/../lib/libtalvorenkish.so for the running program; nothing when its path cannot be read.
std::optional<std::string> DefaultModulePath();

} // namespace tv::host
