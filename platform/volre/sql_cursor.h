#pragma once

#include "platform/runtime/value.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// One pass-through statement in the server's dialect, run at once with its bound parameters. Its rows are
// read to the end and kept, so that no statement (and no routine's transaction) stays open between reads.
class SqlCursor {
public:
    // 0, or 90 with the database's message in Message().
    int Run(std::string_view statement, std::span<const Value> parameters);
    void Reset();

    // The statement began with NoResultCall: it returns nothing.
    bool ReturnsNothing() const { return m_returns_nothing; }

    bool HasRow() const { return m_next < m_rows.size(); }

    // The next row's columns; only when HasRow().
    const std::vector<Value>& TakeRow();

    const std::string& Message() const { return m_message; }

private:
    std::vector<std::vector<Value>> m_rows;
    std::size_t m_next = 0;
    bool m_returns_nothing = false;
    std::string m_message;
};

} // namespace tv
