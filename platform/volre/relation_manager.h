#pragma once

#include "platform/volre/file_manager.h"

namespace tv {

// The relation manager of one table on one thread: what windows open and close. The schema declares no
// relations between tables, so it opens and closes its own table only.
class RelationManager {
public:
    explicit RelationManager(FileManager& file)
        : m_file(file)
    {
    }

    int Open() { return m_file.Open(); }

    int Close() { return m_file.Close(); }

    FileManager& File() const { return m_file; }

private:
    FileManager& m_file;
};

} // namespace tv
