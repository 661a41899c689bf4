// Every stored input of every fuzz target, the seeds and each input that once broke a promise, run again as a
// test: fuzz/corpus/<target>/ holds them, one file each.
#include "fuzz/targets.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace tv::fuzz {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

class StoredInputs : public ::testing::TestWithParam<Target> { };

TEST_P(StoredInputs, KeepEveryPromise)
{
    const std::filesystem::path folder = std::filesystem::path(TV_FUZZ_CORPUS) / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
        try {
            GetParam().body(bytes.data(), bytes.size());
        } catch (const PropertyBroken& broken) {
            ADD_FAILURE() << entry.path().filename() << ": " << broken.what();
        }
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no stored input in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Targets, StoredInputs, ::testing::ValuesIn(Targets().begin(), Targets().end()),
    [](const ::testing::TestParamInfo<Target>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tv::fuzz
