#pragma once

#include "platform/volre/framework/file_manager_form_file.h"

#include <string>

namespace tv {

// The line form's record: INTRANSDTL with the document's next line number. A new line may be stored before
// its completion (lots uploaded for it); the completion then writes that row again instead of adding a
// second one, and a cancel removes it with everything that hangs on it.
class LineFormFile final : public FormFile {
public:
    LineFormFile();

    std::string_view Name() const override { return m_file.Name(); }

    Record& Buffer() override { return m_file.Buffer(); }

    std::string PrimeNewKey() override;
    std::string InsertRecord() override;

    std::string UpdateRecord() override { return m_file.UpdateRecord(); }

    std::string DeleteRecord() override { return m_file.DeleteRecord(); }

    // Inserts the line the first time, writes it back afterwards. Empty on success, else why not.
    std::string Store();

    // The new line was stored before its completion.
    bool StoredEarly() const { return m_stored_early; }

    // Removes a line stored early that is not to be kept; its lots, taxes and remarks go with it.
    void RemoveEarlyRow();

private:
    FileManagerFormFile m_file;
    bool m_stored_early = false;
    bool m_completed = false;
};

} // namespace tv
