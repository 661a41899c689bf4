#pragma once

#include "platform/runtime/field_types.h"
#include "platform/sql/error.h"

#include <string>
#include <string_view>

namespace tv::perdovaske {

inline constexpr std::string_view kChangeNoLayout = "perdovaske_changetrno";

// Gives the stored document (site, sys) the number `new_number` in one transaction, on the stored state:
// refused when the number is empty, provisional (begins with ":"), the document's own or already another
// document's, or when the document is no longer open (approved, approved by an approver, posted, void) or
// its period is closed. The refusal's text is the one the dialog shows.
sql::Status RenumberDocument(std::string_view site, Long sys, std::string_view new_number, std::string_view login);

} // namespace tv::perdovaske
