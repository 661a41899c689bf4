#pragma once

#include "platform/volre/framework/form_file.h"

namespace tv {

class FileManager;

// A form's table through its table manager on this thread. Failures are told back, not reported, so that
// the window manager reports each one once.
class FileManagerFormFile final : public FormFile {
public:
    explicit FileManagerFormFile(FileManager& file)
        : m_file(file)
    {
    }

    std::string_view Name() const override;
    Record& Buffer() override;
    std::string PrimeNewKey() override;
    std::string InsertRecord() override;
    std::string UpdateRecord() override;
    std::string DeleteRecord() override;

private:
    FileManager& m_file;
};

} // namespace tv
