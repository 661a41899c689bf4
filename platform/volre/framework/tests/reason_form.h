#pragma once

#include "platform/runtime/field_types.h"
#include "platform/volre/framework/window_manager.h"

#include <functional>
#include <string>
#include <vector>

namespace tv {
class TranslatorClass;
}

namespace tv::testing {

// The reasons of one kind of document (ZVREASON), edited the way a module form edits its record: the
// table opened by Init and closed by Kill, the kind primed before the framework numbers the new reason,
// rules before and after the framework's accepted handling, and a lookup behind ?CALLLOOKUP.
inline constexpr const char* kReasonResource = "framework_test$reason";
inline constexpr const char* kReasonProcedure = "UpdateReason";

struct ReasonFormOptions {
    Short trans = 2;
    bool batch_insert = false;
    // What the lookup opens; the form answers what the hook answers.
    std::function<void()> lookup;
    // Added to the window manager before the window opens.
    TranslatorClass* translator = nullptr;
    // Runs on the window-open event, after the framework's handling.
    std::function<void(WindowManager&)> on_open;
};

struct ReasonFormLog {
    std::vector<std::string> lines;
    std::vector<Byte> lookup_answers;
    Byte request_seen_by_init = 0;
};

class ReasonForm final : public WindowManager {
public:
    ReasonForm(Window& window, ReasonFormOptions options, ReasonFormLog& log);

    Byte Init() override;
    Byte Kill() override;
    Byte PrimeFields() override;
    Byte Run() override;
    Byte Run(UShort number, Byte request) override;
    Byte TakeAccepted() override;
    Byte TakeWindowEvent() override;

private:
    ReasonFormOptions m_options;
    ReasonFormLog& m_log;
};

// Registers the layout once per process.
void RegisterReasonLayout();

// The procedure entry: the window from its resource, bound to the thread's ZVREASON buffer.
void UpdateReason(const ReasonFormOptions& options, ReasonFormLog& log);

} // namespace tv::testing
