#include "platform/volre/framework/file_manager_form_file.h"

#include "platform/volre/error_status.h"
#include "platform/volre/file_manager.h"

namespace tv {

namespace {

std::string Outcome(int code)
{
    return code == 0 ? std::string() : FileErrorMessage();
}

} // namespace

std::string_view FileManagerFormFile::Name() const
{
    return m_file.Meta().Name();
}

Record& FileManagerFormFile::Buffer()
{
    return m_file.Buffer();
}

// The tables number their rows in the database; a cleared buffer needs nothing more here.
std::string FileManagerFormFile::PrimeNewKey()
{
    return {};
}

std::string FileManagerFormFile::InsertRecord()
{
    return Outcome(m_file.TryInsert());
}

std::string FileManagerFormFile::UpdateRecord()
{
    return Outcome(m_file.TryUpdate());
}

std::string FileManagerFormFile::DeleteRecord()
{
    return Outcome(m_file.TryDelete());
}

} // namespace tv
