#pragma once

#include "platform/volre/framework/window_item.h"

#include <vector>

namespace tv {

class Window;

// How a resized window moves its controls.
enum class ResizeStrategy : Byte {
    Fixed = 0, // controls keep their place and size
    Resize = 1, // controls grow and shrink with the window
    Spread = 2, // controls keep their size and keep their place in proportion to the window
};

// Keeps a window's controls in place as the window is sized, and the window no smaller (or larger) than it
// opened when asked to.
class Resizer final : public WindowItem {
public:
    // The platform's Init(strategy, set minimum size, set maximum size).
    void Init(Byte strategy, bool keep_minimum = false, bool keep_maximum = false);

    // Controls inside a group, tab or option follow their container: they move with it and keep their size.
    void SetParentDefaults() { m_follow_parents = true; }

    void Init(WindowManager& manager) override;
    void Kill() override;
    Byte TakeEvent() override;

    // Lays the controls out for the window's present size.
    void Resize();

private:
    struct Geometry {
        int x = 0, y = 0, width = 0, height = 0;
    };

    static Geometry Read(const Window& window, int control);
    static void Write(Window& window, int control, const Geometry& geometry);

    ResizeStrategy m_strategy = ResizeStrategy::Fixed;
    bool m_keep_minimum = false;
    bool m_keep_maximum = false;
    bool m_follow_parents = false;
    WindowManager* m_manager = nullptr;
    Geometry m_window_design;
    std::vector<Geometry> m_design; // per control, from 1
};

} // namespace tv
