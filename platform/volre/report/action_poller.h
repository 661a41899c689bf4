#pragma once

#include "platform/ui/operator_action.h"

#include <optional>

namespace tv {

class Window;

// A display that can tell, without waiting, whether the operator has acted on a window. A batch process asks
// between two cycles, so that a Cancel pressed half way stops it; on a display that cannot tell, the process
// runs to its end.
class ActionPoller {
public:
    virtual ~ActionPoller() = default;
    virtual std::optional<OperatorAction> PollAction(const Window& window) = 0;
};

} // namespace tv
