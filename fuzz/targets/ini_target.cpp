#include "fuzz/scratch.h"
#include "fuzz/targets.h"
#include "platform/runtime/ini.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tv::fuzz {

namespace {

std::string_view NextLine(std::string_view& rest)
{
    const auto [line, after] = FirstLine(rest);
    rest = after;
    return line;
}

const std::filesystem::path& ScratchFile()
{
    static const std::filesystem::path file = [] {
        const std::filesystem::path folder
            = std::filesystem::temp_directory_path() / ("tv_fuzz_ini_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        ScratchFolders().push_back(folder);
        return folder / "fuzz.ini";
    }();
    return file;
}

} // namespace

// The lines are a section, a key and a value, and the rest is the file as it stands. A key the writer takes reads
// back with the value written, and a refused write leaves the file as it was.
int Ini(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest = AsText(data, size);
    const std::string_view section = NextLine(rest);
    const std::string_view key = NextLine(rest);
    const std::string_view value = NextLine(rest);
    const std::string file = ScratchFile().string();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
    }
    static_cast<void>(ReadIni(section, key, "", file));
    if (WriteIni(section, key, value, file)) {
        Require(ReadIni(section, key, "\x01never", file) == value,
            "a written key reads back: [" + std::string(section) + "] " + std::string(key));
    } else {
        std::string stored(std::filesystem::file_size(file), '\0');
        std::ifstream(file, std::ios::binary).read(stored.data(), static_cast<std::streamsize>(stored.size()));
        Require(stored == rest, "a refused write changes nothing");
    }
    return 0;
}

} // namespace tv::fuzz
