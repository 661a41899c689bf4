#include "tests/support/scratch_database.h"

#include "platform/runtime/clock.h"
#include "platform/server/database_files.h"
#include "platform/sql/database.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

namespace tv::testing {

ScratchDatabase::~ScratchDatabase()
{
    Remove();
}

sql::Status ScratchDatabase::Create(std::string_view tag, const ScratchDatabaseOptions& options)
{
    Remove();
    static std::atomic<int> counter { 0 };
    m_dir = std::filesystem::temp_directory_path()
        / ("tv_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::error_code made;
    std::filesystem::create_directories(m_dir, made);
    if (made) {
        return sql::Status::Failure("cannot make " + m_dir.string() + ": " + made.message());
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
    sql::Database::Close();
    if (m_clock_fixed) {
        Clock::UseSystem();
        m_clock_fixed = false;
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
    m_dir.clear();
}

} // namespace tv::testing
