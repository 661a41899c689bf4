#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv {

class ErrorClass;
class IniClass;

// One call of a sibling library's INIT or KILL, with the managers exactly as the caller passed them.
struct SiblingCall {
    std::string entry; // "PERDOVASKE:INIT", "DRASK:KILL", ...
    const ErrorClass* errors = nullptr;
    const IniClass* ini = nullptr;

    friend bool operator==(const SiblingCall&, const SiblingCall&) = default;
};

// Process-wide and in call order across PERDOVASKE and DRASK, so that a caller's start-up and shut-down
// sequence can be checked as a whole. Safe to use from several threads.
void RecordSiblingCall(std::string_view entry, const ErrorClass* errors, const IniClass* ini);
std::vector<SiblingCall> SiblingCalls();
void ClearSiblingCalls();

} // namespace tv
