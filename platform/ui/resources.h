#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// Process-wide registry of data resources (window layouts, tables) that libraries embed at build time.
// Registering a name twice keeps the first and reports false: two libraries must not ship the same resource.
bool RegisterResource(std::string_view name, std::string_view text);
std::optional<std::string> FindResource(std::string_view name);
std::vector<std::string> ResourceNames();

} // namespace tv
