#pragma once

#include <string_view>

namespace tv {

// The procedure name the thread's error manager reports under while one of the module's windows runs. Enter in
// Init, Leave in Kill: both may run more than once, and only an entered name is given back.
class ErrorsProcedureName {
public:
    ErrorsProcedureName() = default;
    ErrorsProcedureName(const ErrorsProcedureName&) = delete;
    ErrorsProcedureName& operator=(const ErrorsProcedureName&) = delete;

    ~ErrorsProcedureName() { Leave(); }

    void Enter(std::string_view procedure);
    void Leave();

private:
    bool m_entered = false;
};

} // namespace tv
