/*
 * Creates a database in a fresh temporary folder for a test and takes it down again, with the
 * clock optionally fixed meanwhile.
 */
#include "tests/support/scratch_database.h"

#include "platform/runtime/clock.h"
#include "platform/server/database_files.h"
#include "platform/sql/database.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace tv::testing {

std::filesystem::path UniqueScratchFolder(std::string_view tag)
{
    std::string pattern = (std::filesystem::temp_directory_path() / ("tv_" + std::string(tag) + "_XXXXXX")).string();
    // mkdtemp writes the chosen name over the X characters in place, so the pattern must be a
    // writable string.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

ScratchDatabase::~ScratchDatabase()
{
    Remove();
}

sql::Status ScratchDatabase::Create(std::string_view tag, const ScratchDatabaseOptions& options)
{
    // A second Create first takes down the earlier database, folder and fixed clock.
    Remove();
    m_dir = UniqueScratchFolder(tag);
    if (m_dir.empty()) {
        return sql::Status::Failure("cannot make a scratch folder for " + std::string(tag));
    }
    if (options.today) {
        Clock::SetFixed(*options.today, options.now);
        m_clock_fixed = true;
    }
    const server::CreateOptions create { options.demo_data };
    return options.schema ? server::CreateDatabase(Path(), *options.schema, create)
                          : server::CreateDatabase(Path(), create);
}

void ScratchDatabase::Remove()
{
    if (m_dir.empty()) {
        return;
    }
    // Closed before its folder is deleted, so that no open database loses its files.
    sql::Database::Close();
    if (m_clock_fixed) {
        Clock::UseSystem();
        m_clock_fixed = false;
    }
    std::error_code ignored;
    // The error_code form reports a failed deletion without throwing, which matters because the
    // destructor comes through here.
    std::filesystem::remove_all(m_dir, ignored);
    m_dir.clear();
}

} // namespace tv::testing
