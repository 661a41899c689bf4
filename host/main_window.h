#pragma once

#include "platform/ui/field_binding.h"
#include "platform/ui/window.h"
#include "platform/ui/window_loop.h"

#include <string>
#include <string_view>

namespace tv::host {

class ModuleLibrary;

// The program's own small window: who is logged in, and the two document lists of the module.
class MainWindow final : private WindowEvents {
public:
    // `context` is the line that tells the operator whom and what the session is for; `language` "id" shows the
    // window in Indonesian.
    MainWindow(const ModuleLibrary& module, const std::string& context, std::string_view language = {});

    Window& GetWindow() { return m_window; }

    // Opens the window on `display` and runs it until the operator leaves.
    void Run(Display& display);

private:
    int TakeEvent(Window& window, Event event, int control) override;
    void OpenList(const char* procedure);

    const ModuleLibrary& m_module;
    ValueMap m_values;
    Window m_window;
};

} // namespace tv::host
