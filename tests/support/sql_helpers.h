#pragma once

#include "platform/runtime/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv::testing {

enum class SqlText {
    Engine, // SQLite text as it stands
    Server, // the server's dialect, translated first
};

// The first column of the first row, read each way the tests compare it.
struct ScalarRow {
    Value value;
    std::string text;
    std::int64_t integer = 0;
};

// Runs one statement with bound values on the calling thread's connection; a failure is a fatal test failure
// that names the statement.
void Exec(std::string_view statement, const std::vector<Value>& values = {}, SqlText dialect = SqlText::Engine);

// The first row's first column; nullopt when the statement gives no row. A statement that cannot run is a test
// failure (and nullopt).
std::optional<ScalarRow> QueryScalar(
    std::string_view statement, const std::vector<Value>& values = {}, SqlText dialect = SqlText::Engine);

} // namespace tv::testing
