#pragma once

// What the benchmarks share: a database file of their own in the temporary folder, removed with its journal
// files when the process ends, and statements that stop the benchmark with a clear account when they fail.
#include "platform/runtime/value.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/statement.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace tv::bench {

[[noreturn]] inline void Abandon(std::string_view bench, const std::string& what)
{
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(bench.size()), bench.data(), what.c_str());
    std::exit(2);
}

// A fresh path under the temporary folder for this process; the file and its journals go at exit.
inline std::filesystem::path DatabasePath(std::string_view bench)
{
    static std::filesystem::path path;
    path = std::filesystem::temp_directory_path()
        / ("tv_" + std::string(bench) + "_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(path);
    std::atexit([] {
        sql::Database::Close();
        std::error_code ignored;
        for (const char* suffix : { "", "-wal", "-shm" }) {
            std::filesystem::remove(path.string() + suffix, ignored);
        }
    });
    return path;
}

inline sql::Connection& Db(std::string_view bench)
{
    auto connection = sql::Connection::Current();
    if (!connection.IsOk()) {
        Abandon(bench, connection.Message());
    }
    return *connection.Value();
}

inline void Run(std::string_view bench, const std::string& sql, const std::vector<Value>& values = {})
{
    auto statement = Db(bench).Prepare(sql);
    if (!statement.IsOk()) {
        Abandon(bench, sql + ": " + statement.Message());
    }
    if (const auto bound = statement.Value().BindAll(values); !bound.IsOk()) {
        Abandon(bench, sql + ": " + bound.Message());
    }
    if (const auto ran = statement.Value().Run(); !ran.IsOk()) {
        Abandon(bench, sql + ": " + ran.Message());
    }
}

} // namespace tv::bench
