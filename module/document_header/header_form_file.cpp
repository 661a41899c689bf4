/*
 * Stores the header form's record, choosing between insert and update by whether the row is
 * already in the table. Before an update the server's fields are read afresh and put back over the
 * form's copy.
 */
#include "module/document_header/header_form_file.h"

#include "module/document/header_writes.h"
#include "platform/volre/records.h"

#include <string_view>
#include <vector>

namespace tv {

HeaderFormFile::HeaderFormFile()
    : m_file(Access::INTRANSHDR, NewRecordKey::NextNumber)
{
}

std::string HeaderFormFile::PrimeNewKey()
{
    m_stored = false;
    return m_file.PrimeNewKey();
}

std::string HeaderFormFile::InsertRecord()
{
    if (m_stored) {
        return UpdateRecord();
    }
    std::string why = m_file.InsertRecord();
    // An empty text means success. After a failed insert the header still counts as not stored, so
    // the next Store inserts again.
    m_stored = why.empty();
    return why;
}

std::string HeaderFormFile::UpdateRecord()
{
    KeepServerFields();
    return m_file.UpdateRecord();
}

std::string HeaderFormFile::Store()
{
    return m_stored ? UpdateRecord() : InsertRecord();
}

void HeaderFormFile::KeepServerFields()
{
    // The fetch below overwrites INT4, so the operator's entries are saved first and put back on
    // either path.
    const std::vector<Value> edited = TakeSnapshot(INT4);
    if (Access::INTRANSHDR.TryFetch(INT4.KEY1) != 0) {
        RestoreSnapshot(INT4, edited);
        return;
    }
    std::vector<Value> kept;
    for (const std::string_view field : kHeaderFieldsKeptAsStored) {
        kept.push_back(INT4.Get(field));
    }
    RestoreSnapshot(INT4, edited);
    // Must follow the restore, which would otherwise bring back the form's old values of these
    // fields.
    for (std::size_t at = 0; at < kHeaderFieldsKeptAsStored.size(); ++at) {
        INT4.Set(kHeaderFieldsKeptAsStored[at], kept[at]);
    }
}

} // namespace tv
