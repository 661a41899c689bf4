#pragma once

#include <string>
#include <string_view>

namespace tv {

inline constexpr std::string_view kNotBuiltTitle = "Information";

std::string NotBuiltText(std::string_view procedure);

// The entry of a procedure that is not built yet: tells the operator and answers ResponseCancelled.
void NotBuiltYet(std::string_view procedure);

} // namespace tv
