#pragma once

#include "platform/runtime/value.h"
#include "platform/sql/error.h"

#include <optional>
#include <span>
#include <string_view>

namespace tv::sql {

// One statement in the server's dialect on the calling thread's connection, the values bound to its
// parameters in order, and the first column of its first row read back. A statement that begins with
// NoResultCall, or that finds no row, answers nothing; a failed statement answers error 90.
Result<std::optional<Value>> PassThrough(std::string_view text, std::span<const Value> parameters = {});

} // namespace tv::sql
