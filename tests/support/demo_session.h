#pragma once

#include "platform/runtime/field_types.h"

#include <optional>
#include <string>

namespace tv::testing {

struct DemoSession {
    std::string login = "CLERK";
    // The demo rights of this application number are seeded first when set.
    std::optional<Long> rights_app;
};

// Seeds the demo rights when asked and logs the user in on the open demo database; a refusal is a fatal test
// failure.
void StartDemoSession(const DemoSession& session = {});

} // namespace tv::testing
