#pragma once

#include "platform/runtime/field_types.h"
#include "platform/runtime/value.h"

#include <string>
#include <string_view>

namespace tv {

// A product setting: the configuration row of (key, module, scope), else the default as text. The module
// passes "G" and "G" for module and scope. A database failure is reported and answers the default.
std::string GETCONFIG(
    std::string_view key, std::string_view module, std::string_view scope, const Value& default_value);

// A per-user preserved value: the row of (module code, login, key, section), else the default as text. The
// login is taken as stored (trailing blanks do not count).
std::string GETPRESERVED(std::string_view module, std::string_view login, std::string_view key,
    const Value& default_value, std::string_view section);

// 1 when the document counts as approved in detail: at least one of its approvers has approved it, though
// the header may not be approved yet. Only inventory documents ("IN") carry approval rows; other modules
// answer 0, as does a document without rows.
Short GETDETAILAPPROVED(std::string_view site, Long sys, std::string_view module);

// The document lists tell when they open (1) and close (0); answers how many are open in the process.
Long SETCOUNTWINDOW(Short opened);
// The document lists tell which procedure opened (1) or closed (2); answers how many windows of that
// procedure are open in the process.
Long MYACCESSECURITY(Short action, std::string_view procedure);

} // namespace tv
