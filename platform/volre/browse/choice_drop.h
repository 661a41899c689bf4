#pragma once

#include "platform/runtime/value.h"
#include "platform/ui/layout.h"
#include "platform/volre/framework/window_item.h"

#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Window;

// A drop list of fixed choices, "Normal|#N|Trailer|#T": the operator sees the texts, the bound field
// holds the values. Reset shows the entry of the field's current value.
class ChoiceDrop : public WindowItem {
public:
    ChoiceDrop(int control, std::string_view choices);

    void Init(WindowManager& manager) override;
    void Reset(bool force) override;
    Byte TakeEvent() override;

    // Empty when no choice has the value (or the text).
    std::string TextOf(const Value& value) const;
    std::optional<Value> ValueOf(std::string_view text) const;

    const std::vector<ChoiceItem>& Choices() const { return m_choices; }

private:
    void Show();

    int m_control;
    std::vector<ChoiceItem> m_choices;
    Window* m_window = nullptr;
};

} // namespace tv
