#pragma once

#include "platform/volre/file_manager.h"

namespace tv::line_amounts {

// Keeps a table manager open for one computation; opens are counted per thread, so a form that holds the
// table open already keeps it so.
class OpenTable {
public:
    explicit OpenTable(FileManager& file)
        : m_file(file)
    {
        m_file.Open();
    }

    OpenTable(const OpenTable&) = delete;
    OpenTable& operator=(const OpenTable&) = delete;

    ~OpenTable() { m_file.Close(); }

private:
    FileManager& m_file;
};

} // namespace tv::line_amounts
