#pragma once

#include "platform/volre/framework/form_file.h"

namespace tv {

class FileManager;

// How a new record of a form gets its key.
enum class NewRecordKey {
    // As the form primed it (a key the operator types, a code).
    AsPrimed,
    // The last field of the row key is a system number: the next one after the highest stored under the
    // leading key fields the form primed (the site of a document, the kind of a reason).
    NextNumber,
};

// A form's table through its table manager on this thread. Failures are told back, not reported, so that
// the window manager reports each one once.
class FileManagerFormFile final : public FormFile {
public:
    explicit FileManagerFormFile(FileManager& file, NewRecordKey new_key = NewRecordKey::AsPrimed)
        : m_file(file)
        , m_new_key(new_key)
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
    NewRecordKey m_new_key;
};

} // namespace tv
