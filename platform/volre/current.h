#pragma once

#include <atomic>

namespace tv {

class ErrorClass;
class IniClass;

// The error manager and INI manager in use, shared by all threads.
extern std::atomic<ErrorClass*> CurrentErrors;
extern std::atomic<IniClass*> CurrentINI;

} // namespace tv
