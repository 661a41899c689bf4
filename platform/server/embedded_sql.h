#pragma once

#include <span>
#include <string_view>

namespace tv::server {

// One SQL resource built into the library: its file name without extension and its text.
struct EmbeddedSql {
    std::string_view name;
    std::string_view text;
};

// schema/views/*.sql, schema/triggers/*.sql and demo/*.sql, each in file-name order.
std::span<const EmbeddedSql> EmbeddedViews();
std::span<const EmbeddedSql> EmbeddedTriggers();
std::span<const EmbeddedSql> EmbeddedSeeds();

} // namespace tv::server
