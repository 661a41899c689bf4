#include "platform/server/database_files.h"

#include "platform/server/demo_data.h"
#include "platform/server/routines.h"
#include "platform/server/server_clock.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"

#include <filesystem>

namespace tv::server {

namespace {

void RemoveDatabaseFiles(const std::string& path)
{
    std::error_code ignored;
    for (const char* suffix : { "", "-wal", "-shm", "-journal" }) {
        std::filesystem::remove(path + suffix, ignored);
    }
}

sql::Status MarkAsOurs(sql::Connection& connection)
{
    return connection.Execute(std::string("PRAGMA ") + sql::Database::kSchemaName
        + ".application_id = " + std::to_string(kApplicationId) + "; PRAGMA " + sql::Database::kSchemaName
        + ".user_version = " + std::to_string(kSchemaVersion));
}

sql::Result<std::int64_t> ReadPragma(sql::Connection& connection, const char* pragma)
{
    auto statement = connection.Prepare(std::string("PRAGMA ") + sql::Database::kSchemaName + "." + pragma);
    if (!statement.IsOk()) {
        return statement.GetError();
    }
    auto stepped = statement.Value().Step();
    if (!stepped.IsOk()) {
        return stepped.GetError();
    }
    return stepped.Value() ? statement.Value().ColumnInt(0) : 0;
}

sql::Status Populate(const SchemaSource& source, const CreateOptions& options)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        return connection.ToStatus();
    }
    if (sql::Status built = BuildSchema(*connection.Value(), source); !built.IsOk()) {
        return built;
    }
    if (options.with_demo_data) {
        if (sql::Status seeded = RunSeeds(*connection.Value(), source.seeds); !seeded.IsOk()) {
            return seeded;
        }
        if (sql::Status built = BuildDemoData(*connection.Value()); !built.IsOk()) {
            return sql::Status::Failure("The demo data cannot be built: " + built.Message());
        }
    }
    return MarkAsOurs(*connection.Value());
}

} // namespace

sql::Status CreateDatabase(const std::string& path, const CreateOptions& options)
{
    return CreateDatabase(path, ProductSchema(), options);
}

sql::Status CreateDatabase(const std::string& path, const SchemaSource& source, const CreateOptions& options)
{
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        return sql::Status::Failure("The file " + path + " already exists; a new database is not written over it.");
    }
    InstallServerFunctions();
    if (sql::Status opened = sql::Database::Open(path, sql::OpenMode::CreateIfMissing); !opened.IsOk()) {
        RemoveDatabaseFiles(path);
        return opened;
    }
    sql::Status populated = Populate(source, options);
    if (!populated.IsOk()) {
        sql::Database::Close();
        RemoveDatabaseFiles(path);
    }
    return populated;
}

sql::Status OpenDatabase(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return sql::Status::Failure("The database file " + path + " does not exist.");
    }
    {
        auto probe = sql::Connection::OpenPrivate(path);
        if (!probe.IsOk()) {
            return probe.ToStatus();
        }
        auto application_id = ReadPragma(*probe.Value(), "application_id");
        if (!application_id.IsOk()) {
            return sql::Status::Failure("The file " + path + " is not a database: " + application_id.Message());
        }
        if (application_id.Value() != kApplicationId) {
            return sql::Status::Failure("The file " + path + " is not a TALVORENKISH database.");
        }
        auto version = ReadPragma(*probe.Value(), "user_version");
        if (!version.IsOk() || version.Value() != kSchemaVersion) {
            return sql::Status::Failure("The database " + path + " has a schema version this program does not know.");
        }
    }
    InstallServerFunctions();
    return sql::Database::Open(path, sql::OpenMode::ExistingFile);
}

} // namespace tv::server
