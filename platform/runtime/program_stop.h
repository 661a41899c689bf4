#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace tv {

// The orderly stop of the program: the message is shown through the message sink (the window layer
// shows a box; by default it goes to stderr), then the stop handler ends the program (by default it
// flushes the standard streams and calls std::exit(1)). Tests replace the handler to keep the process.
struct StopRequest {
    std::string message;
    int exit_code = 1;
};

using StopMessageSink = std::function<void(std::string_view message)>;
using StopHandler = std::function<void(const StopRequest& request)>;

// An empty function puts the default back. Both are process-wide.
void SetStopMessageSink(StopMessageSink sink);
void SetStopHandler(StopHandler handler);

// Returns only when the installed handler returns.
void StopProgram(std::string_view message, int exit_code = 1);

// Thrown by ThrowingStopHandler so that a test can see the stop and the code after it never runs.
class ProgramStopped : public std::exception {
public:
    explicit ProgramStopped(StopRequest request)
        : m_request(std::move(request))
    {
    }

    const char* what() const noexcept override { return m_request.message.c_str(); }

    const StopRequest& Request() const { return m_request; }

private:
    StopRequest m_request;
};

StopHandler ThrowingStopHandler();

// Installs a sink and handler for its lifetime and restores the defaults after.
class ScopedStopInterception {
public:
    ScopedStopInterception(StopMessageSink sink, StopHandler handler);
    ~ScopedStopInterception();
    ScopedStopInterception(const ScopedStopInterception&) = delete;
    ScopedStopInterception& operator=(const ScopedStopInterception&) = delete;
};

} // namespace tv
