/*
 * Ends the program in two steps, showing the message through a sink and then passing a StopRequest
 * to a handler. Both live in one mutex-guarded process-wide state, where an empty function selects
 * the default.
 */
#include "platform/runtime/program_stop.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace tv {

namespace {

struct StopState {
    std::mutex mutex;
    StopMessageSink sink;
    StopHandler handler;
};

StopState& State()
{
    static StopState state;
    return state;
}

void DefaultSink(std::string_view message)
{
    std::cerr << message << std::endl;
}

// std::exit destroys static objects but does not unwind the stack, so destructors of the callers'
// locals do not run.
void DefaultHandler(const StopRequest& request)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::exit(request.exit_code);
}

} // namespace

void SetStopMessageSink(StopMessageSink sink)
{
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

void SetStopHandler(StopHandler handler)
{
    std::lock_guard lock(State().mutex);
    State().handler = std::move(handler);
}

void StopProgram(std::string_view message, int exit_code)
{
    StopMessageSink sink;
    StopHandler handler;
    {
        // The mutex is not recursive: a sink or handler that calls one of the setters would
        // deadlock if this lock were still held.
        std::lock_guard lock(State().mutex);
        sink = State().sink;
        handler = State().handler;
    }
    // Called outside the lock: a sink that shows a box may take a while, and a handler may throw.
    if (sink) {
        sink(message);
    } else {
        DefaultSink(message);
    }
    const StopRequest request { std::string(message), exit_code };
    if (handler) {
        handler(request);
    } else {
        DefaultHandler(request);
    }
}

StopHandler ThrowingStopHandler()
{
    return [](const StopRequest& request) {
        throw ProgramStopped(request);
    };
}

ScopedStopInterception::ScopedStopInterception(StopMessageSink sink, StopHandler handler)
{
    SetStopMessageSink(std::move(sink));
    SetStopHandler(std::move(handler));
}

ScopedStopInterception::~ScopedStopInterception()
{
    // Puts back the defaults, not whatever was installed before this object.
    SetStopMessageSink({});
    SetStopHandler({});
}

} // namespace tv
