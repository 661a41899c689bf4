/*
 * Derives the per-user and install paths from environment variables and from the running program's
 * own link in /proc. The paths are only composed here, not created or checked, and a lookup that
 * fails comes back as nullopt.
 */
#include "host/data_location.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tv::host {

namespace {

std::optional<std::string> Variable(const char* name)
{
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so an empty XDG_DATA_HOME falls through to HOME.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// The folder above the program's bin folder.
std::optional<std::filesystem::path> ProgramBase()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    // For /opt/x/bin/prog the first step up drops the file name and the second the bin folder,
    // leaving /opt/x.
    return program.parent_path().parent_path();
}

} // namespace

std::optional<std::string> UserDataDirectory()
{
    if (auto data = Variable("XDG_DATA_HOME")) {
        return (std::filesystem::path(*data) / "talvorenkish").string();
    }
    if (auto home = Variable("HOME")) {
        return (std::filesystem::path(*home) / ".local" / "share" / "talvorenkish").string();
    }
    return std::nullopt;
}

std::optional<std::string> DefaultModulePath()
{
    const auto base = ProgramBase();
    if (!base) {
        return std::nullopt;
    }
    return (*base / "lib" / "libtalvorenkish.so").lexically_normal().string();
}

std::optional<std::string> DefaultReportFolder()
{
    const auto base = ProgramBase();
    if (!base) {
        return std::nullopt;
    }
    return (*base / "share" / "talvorenkish").lexically_normal().string();
}

} // namespace tv::host
