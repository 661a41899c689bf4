#pragma once

#include "platform/volre/framework/file_manager_form_file.h"

#include <string>

namespace tv {

// The header form's record: INTRANSHDR with its next system number. A new header may be stored before its
// completion (a line insert, an order download, numbering); the completion then writes that row again
// instead of adding a second one. Writing back a stored row keeps what the server maintains on it (approved,
// printed and posted flags, invoice number, net amount) as the server has it, so that the form's copy of them,
// read when it opened, never overwrites a later change.
class HeaderFormFile final : public FormFile {
public:
    HeaderFormFile();

    std::string_view Name() const override { return m_file.Name(); }

    Record& Buffer() override { return m_file.Buffer(); }

    std::string PrimeNewKey() override;
    std::string InsertRecord() override;
    std::string UpdateRecord() override;

    std::string DeleteRecord() override { return m_file.DeleteRecord(); }

    // Inserts the header the first time, writes it back afterwards. Empty on success, else why not.
    std::string Store();

    // The buffer holds a row that is in the table (a header opened for change, or one this form stored).
    void SetStored(bool stored) { m_stored = stored; }

    bool Stored() const { return m_stored; }

private:
    void KeepServerFields();

    FileManagerFormFile m_file;
    bool m_stored = false;
};

} // namespace tv
