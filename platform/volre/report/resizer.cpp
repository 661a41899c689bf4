/*
 * Records where a window and its controls stood when the manager was attached, and places them
 * again whenever the window is sized. Init with the manager takes the design, TakeEvent waits for
 * the window's Sized event, and Resize first limits the window's size and then lays out the
 * controls by the chosen strategy. Positions are worked out from the recorded design and not from
 * the previous layout, so rounding does not build up over many resizes.
 */
#include "platform/volre/report/resizer.h"

#include "platform/ui/window.h"
#include "platform/volre/framework/window_manager.h"

#include <algorithm>

namespace tv {

namespace {

int Scaled(int value, int now, int designed)
{
    // Multiplies before dividing, in a wider type, so the fraction is not lost early and the
    // product does not overflow an int: 40 in a window designed 200 wide and now 300 gives 60. A
    // design size of 0 or less leaves the value alone.
    return designed <= 0 ? value : static_cast<int>(static_cast<long long>(value) * now / designed);
}

} // namespace

void Resizer::Init(Byte strategy, bool keep_minimum, bool keep_maximum)
{
    // A number above the last strategy falls back to Fixed.
    m_strategy = strategy <= static_cast<Byte>(ResizeStrategy::Spread) ? static_cast<ResizeStrategy>(strategy)
                                                                       : ResizeStrategy::Fixed;
    m_keep_minimum = keep_minimum;
    m_keep_maximum = keep_maximum;
}

Resizer::Geometry Resizer::Read(const Window& window, int control)
{
    return { static_cast<int>(window.GetProp(control, Prop::XPos).ToInt()),
        static_cast<int>(window.GetProp(control, Prop::YPos).ToInt()),
        static_cast<int>(window.GetProp(control, Prop::Width).ToInt()),
        static_cast<int>(window.GetProp(control, Prop::Height).ToInt()) };
}

void Resizer::Write(Window& window, int control, const Geometry& geometry)
{
    window.SetProp(control, Prop::XPos, geometry.x);
    window.SetProp(control, Prop::YPos, geometry.y);
    window.SetProp(control, Prop::Width, geometry.width);
    window.SetProp(control, Prop::Height, geometry.height);
}

void Resizer::Init(WindowManager& manager)
{
    m_manager = &manager;
    const Window& window = manager.GetWindow();
    // Control 0 stands for the window itself.
    m_window_design = Read(window, 0);
    // One more than the count, so that a control's number is its index; entry 0 stays unused.
    m_design.assign(static_cast<std::size_t>(window.ControlCount()) + 1, Geometry {});
    for (int control = 1; control <= window.ControlCount(); ++control) {
        m_design[static_cast<std::size_t>(control)] = Read(window, control);
    }
}

void Resizer::Kill()
{
    // From here on TakeEvent and Resize do nothing, so the window is not touched once it has been
    // let go.
    m_manager = nullptr;
}

Byte Resizer::TakeEvent()
{
    if (m_manager != nullptr && m_manager->Field() == 0 && m_manager->EventNumber() == Event::Sized) {
        Resize();
    }
    return 0;
}

void Resizer::Resize()
{
    if (m_manager == nullptr) {
        return;
    }
    Window& window = m_manager->GetWindow();
    Geometry now = Read(window, 0);
    if (m_keep_minimum || m_keep_maximum) {
        const Geometry asked = now;
        // With a design of 400 by 300, a window sized to 350 by 500 becomes 400 by 500. Keeping
        // both limits holds it at the design size.
        if (m_keep_minimum) {
            now.width = std::max(now.width, m_window_design.width);
            now.height = std::max(now.height, m_window_design.height);
        }
        if (m_keep_maximum) {
            now.width = std::min(now.width, m_window_design.width);
            now.height = std::min(now.height, m_window_design.height);
        }
        if (now.width != asked.width || now.height != asked.height) {
            window.SetProp(0, Prop::Width, now.width);
            window.SetProp(0, Prop::Height, now.height);
        }
    }
    // Comes after the limits, so they hold for Fixed windows as well.
    if (m_strategy == ResizeStrategy::Fixed) {
        return;
    }
    const int designed_width = m_window_design.width;
    const int designed_height = m_window_design.height;
    // Bounded by both counts: controls added since Init have no recorded design and are left where
    // they are.
    for (int control = 1; control < static_cast<int>(m_design.size()) && control <= window.ControlCount(); ++control) {
        Geometry placed = m_design[static_cast<std::size_t>(control)];
        const int parent = window.Parent(control);
        if (m_follow_parents && parent != 0) {
            // Keep the offset from the container as designed.
            const Geometry& parent_design = m_design[static_cast<std::size_t>(parent)];
            // Read afresh because a container with a lower number has already been moved in this
            // pass. If it went from x 10 to 30, a control designed at 15 goes to 35.
            const Geometry parent_now = Read(window, parent);
            placed.x = parent_now.x + (placed.x - parent_design.x);
            placed.y = parent_now.y + (placed.y - parent_design.y);
        } else {
            placed.x = Scaled(placed.x, now.width, designed_width);
            placed.y = Scaled(placed.y, now.height, designed_height);
            // With the window grown from 200 to 300, a control 50 wide becomes 75 under Resize and
            // stays 50 under Spread, while both move it in proportion.
            if (m_strategy == ResizeStrategy::Resize) {
                placed.width = Scaled(placed.width, now.width, designed_width);
                placed.height = Scaled(placed.height, now.height, designed_height);
            }
        }
        Write(window, control, placed);
    }
}

} // namespace tv
