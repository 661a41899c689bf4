#pragma once

#include "platform/ui/message_box.h"

#include <string>
#include <string_view>

// The titles of PERDOVASKE's document procedures and the one way they tell the operator something.
namespace tv::perdovaske {

inline constexpr std::string_view kPostTitle = "Post Inventory Transaction";
inline constexpr std::string_view kInvoiceTitle = "Create Invoice";
inline constexpr std::string_view kScheduleTitle = "Create Receiving from Invoice Schedule";
inline constexpr std::string_view kChangeNoTitle = "Change Transaction No";

// Shows the box on the thread's display; without one, the text goes to the error output, never lost.
void Tell(std::string_view text, std::string_view title, Icon icon);

} // namespace tv::perdovaske
