#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace tv::fuzz {

// Folders the targets write in, removed when the program ends (after the targets' own statics are gone).
inline std::vector<std::filesystem::path>& ScratchFolders()
{
    static std::vector<std::filesystem::path>* folders = [] {
        static std::vector<std::filesystem::path> list;
        std::atexit([] {
            for (const auto& folder : list) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        });
        return &list;
    }();
    return *folders;
}

// A folder of this program's own, made now and removed when the program ends.
inline std::filesystem::path NewScratchFolder(const std::string& prefix)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ScratchFolders().push_back(folder);
    return folder;
}

} // namespace tv::fuzz
