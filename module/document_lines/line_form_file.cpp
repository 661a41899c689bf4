/*
 * Decides by m_stored_early whether writing a new line inserts or updates it, and by m_completed
 * whether a cancel may still delete it.
 */
#include "module/document_lines/line_form_file.h"

#include "platform/volre/records.h"

namespace tv {

LineFormFile::LineFormFile()
    : m_file(Access::INTRANSDTL, NewRecordKey::NextNumber)
{
}

std::string LineFormFile::PrimeNewKey()
{
    m_stored_early = false;
    m_completed = false;
    return m_file.PrimeNewKey();
}

std::string LineFormFile::InsertRecord()
{
    std::string why = m_stored_early ? m_file.UpdateRecord() : m_file.InsertRecord();
    // A failed completion leaves this false, so RemoveEarlyRow can still delete the row stored
    // before.
    m_completed = why.empty();
    return why;
}

std::string LineFormFile::Store()
{
    if (m_stored_early) {
        return m_file.UpdateRecord();
    }
    std::string why = m_file.InsertRecord();
    m_stored_early = why.empty();
    return why;
}

void LineFormFile::RemoveEarlyRow()
{
    if (m_stored_early && !m_completed) {
        (void)m_file.DeleteRecord();
        m_stored_early = false;
    }
}

} // namespace tv
