/*
 * Creates and opens the SQLite file that serves as the process's database. Creation refuses an
 * existing path, opens a new file, builds the schema and optional demo data, and stamps the
 * application id and schema version last; a failure closes and deletes the result. Opening checks
 * those two marks before the file becomes the process's database, first from the raw header and
 * then through a private connection. Both routes call InstallServerFunctions before
 * Database::Open, an order to keep.
 */
#include "platform/server/database_files.h"

#include "platform/server/demo_data.h"
#include "platform/server/routines.h"
#include "platform/server/server_clock.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace tv::server {

namespace {

// The side files go too, because SQLite could take a leftover log or journal as belonging to a
// later database at the same path. Errors are ignored, as some of these files may not exist.
void RemoveDatabaseFiles(const std::string& path)
{
    std::error_code ignored;
    for (const char* suffix : { "", "-wal", "-shm", "-journal" }) {
        std::filesystem::remove(path + suffix, ignored);
    }
}

// What the file's first bytes tell without opening it: an SQLite database keeps its application id and
// schema version in its header. A database whose header may be behind its write-ahead log is left to the
// engine to read.
sql::Status CheckHeader(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return sql::Status::Failure("The file " + path + " cannot be read.");
    }
    std::array<unsigned char, 100> header {};
    file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    const auto read = file.gcount();
    if (read == 0) {
        return sql::Status::Failure("The file " + path + " is empty, not a TALVORENKISH database.");
    }
    // The length is given explicitly because the signature ends in a zero byte; built from the
    // pointer alone, the view would stop at 15 characters and the comparison could not match.
    constexpr std::string_view kMagic { "SQLite format 3\0", 16 };
    // The SQLite header is 100 bytes long, so a shorter file is refused before the fields further
    // on are read.
    if (read < static_cast<std::streamsize>(header.size())
        || std::string_view(reinterpret_cast<const char*>(header.data()), kMagic.size()) != kMagic) {
        return sql::Status::Failure("The file " + path + " is not a database.");
    }
    std::error_code ignored;
    if (std::filesystem::exists(path + "-wal", ignored)) {
        return sql::Status::Ok();
    }
    // Header numbers are stored with the highest byte first: 00 00 00 01 reads as 1. Each byte is
    // widened to 32 unsigned bits before shifting, since a top byte of 0x80 or more would not fit
    // a signed int.
    auto number_at = [&header](std::size_t at) {
        return static_cast<std::int64_t>((std::uint32_t { header[at] } << 24) | (std::uint32_t { header[at + 1] } << 16)
            | (std::uint32_t { header[at + 2] } << 8) | std::uint32_t { header[at + 3] });
    };
    if (number_at(68) != kApplicationId) {
        return sql::Status::Failure("The file " + path + " is not a TALVORENKISH database.");
    }
    if (number_at(60) != kSchemaVersion) {
        return sql::Status::Failure("The database " + path + " has a schema version this program does not know.");
    }
    return sql::Status::Ok();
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

// The steps depend on their order: seeds and demo data need the tables, and the mark comes last so
// that a file abandoned halfway does not carry it and OpenDatabase refuses it. The seeds run only
// when demo data is asked for.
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
    // The cleanup further down deletes whatever is at this path, so a file that was there before
    // must be turned away here.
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
        // The database is closed before its files are deleted, because an open engine still holds
        // the file and its log.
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
    // A file that is not ours is refused before anything opens it, so that nothing is written to it.
    if (sql::Status header = CheckHeader(path); !header.IsOk()) {
        return header;
    }
    {
        // The inner block ends the probe's lifetime before the process-wide database is opened on
        // the same file.
        auto probe = sql::Connection::OpenPrivate(path);
        if (!probe.IsOk()) {
            return probe.ToStatus();
        }
        // SQLite puts off reading a file until it is needed, so a damaged database may open
        // without complaint and fail only at this first query.
        auto application_id = ReadPragma(*probe.Value(), "application_id");
        if (!application_id.IsOk()) {
            return sql::Status::Failure("The file " + path + " is not a database: " + application_id.Message());
        }
        if (application_id.Value() != kApplicationId) {
            return sql::Status::Failure("The file " + path + " is not a TALVORENKISH database.");
        }
        auto version = ReadPragma(*probe.Value(), "user_version");
        // The version must match exactly: older and newer schemas are both refused, and a failed
        // read gives the same message.
        if (!version.IsOk() || version.Value() != kSchemaVersion) {
            return sql::Status::Failure("The database " + path + " has a schema version this program does not know.");
        }
    }
    InstallServerFunctions();
    return sql::Database::Open(path, sql::OpenMode::ExistingFile);
}

} // namespace tv::server
