#pragma once

#include <array>
#include <string_view>

namespace tv {

// Every table and view of the data library that the module works with; TALVORENKISH:INIT hands each of their
// table managers the error manager in use.
inline constexpr std::size_t kModuleTableCount = 92;

const std::array<std::string_view, kModuleTableCount>& ModuleTableNames();

} // namespace tv
