#pragma once

#include <cstdlib>
#include <filesystem>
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

} // namespace tv::fuzz
