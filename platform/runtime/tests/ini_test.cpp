/*
 * Reads and writes settings through ReadIni and WriteIni on real files. WriteFile and ReadFile go
 * around those functions, so a test can prepare exact bytes and check exactly what a write left
 * behind. The cases cover defaults, tolerant matching, values that must survive a round trip,
 * refused names and values, and writers competing for one file.
 */
#include "platform/runtime/ini.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tv {
namespace {

// Each test works in a folder of its own, made the working directory so that ".\x.ini" lands there.
class IniFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // The old directory is saved before it changes, since the working directory belongs to the
        // whole process. Process id and test name keep parallel runs apart, and the removal clears
        // what an earlier run with the same id may have left.
        m_previous = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path()
            / ("tv_ini_" + std::to_string(::getpid()) + "_"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::current_path(m_folder);
    }

    void TearDown() override
    {
        // Leaves the folder before deleting it, so the process does not stay in a directory that
        // is gone.
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

    static void WriteFile(const std::string& name, const std::string& text)
    {
        // Binary mode keeps "\r\n" as given. The temporary stream is closed at the end of the
        // statement, so the text is on file before the next call reads it.
        std::ofstream(name, std::ios::binary) << text;
    }

    static std::string ReadFile(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_previous;
    std::filesystem::path m_folder;
};

TEST_F(IniFiles, MissingFileSectionOrKeyGivesTheDefault)
{
    EXPECT_EQ(ReadIni("Preserved", "Glo:UseFormSet", "0", ".\\none.ini"), "0");
    // The key exists, but under [Other]; a match in another section must not count.
    WriteFile("in.ini", "[Other]\nGlo:UseFormSet=1\n[Preserved]\nSomething=2\n");
    EXPECT_EQ(ReadIni("Preserved", "Glo:UseFormSet", "0", ".\\in.ini"), "0");
    EXPECT_EQ(ReadIni("Missing", "Something", "x", ".\\in.ini"), "x");
}

TEST_F(IniFiles, NamesMatchWithoutCaseAndMalformedLinesAreSkipped)
{
    WriteFile("in.ini", "garbage line\n=novalue\n; comment\n[preserved]\r\n  Glo:UseFormSet = \"1\" \r\n[x\nKey=3\n");
    EXPECT_EQ(ReadIni("PRESERVED", "glo:useformset", "0", ".\\IN.INI"), "1");
    // The header "[x" is not closed, so it is skipped like the other malformed lines and Key still
    // belongs to [preserved].
    EXPECT_EQ(ReadIni("Preserved", "Key", "none", ".\\in.ini"), "3");
}

TEST_F(IniFiles, WriteRoundTripKeepsEverythingElse)
{
    WriteFile("ap.ini", "; settings\n[First]\nA=1\nB=2\n\n[Second]\nC=3\n");
    ASSERT_TRUE(WriteIni("first", "b", "20", ".\\ap.ini"));
    ASSERT_TRUE(WriteIni("First", "New", "x y", ".\\ap.ini"));
    ASSERT_TRUE(WriteIni("Third", "D", "4", ".\\ap.ini"));
    // The changed key keeps its line but takes the spelling of the write, "b". A new key goes
    // after the last entry of its section, before the blank line, and a new section goes to the
    // end.
    EXPECT_EQ(ReadFile("ap.ini"), "; settings\n[First]\nA=1\nb=20\nNew=x y\n\n[Second]\nC=3\n[Third]\nD=4\n");
    EXPECT_EQ(ReadIni("FIRST", "B", "", ".\\ap.ini"), "20");
    EXPECT_EQ(ReadIni("second", "c", "", "ap.ini"), "3");
}

TEST_F(IniFiles, AValueReadsBackAsItWasWritten)
{
    // Reading trims blanks and removes a pair of quotes, so values with their own outer blanks or
    // quotes are the hard ones. The default "?" tells an empty stored value from a missing key.
    for (const char* value : { "plain", " padded ", "\"quoted\"", "\"", "\"\"", "a \"b\" c", "", "  " }) {
        ASSERT_TRUE(WriteIni("S", "K", value, "in.ini")) << value;
        EXPECT_EQ(ReadIni("S", "K", "?", "in.ini"), value);
    }
}

TEST_F(IniFiles, WriteCreatesTheFileAndKeepsWindowsLineEnds)
{
    // The folder "sub" does not exist, so the ".." step has to be resolved in the path text before
    // the file is opened.
    ASSERT_TRUE(WriteIni("Preserved", "Glo:UseFormSet", "1", ".\\sub\\..\\new.ini"));
    EXPECT_EQ(ReadIni("Preserved", "Glo:UseFormSet", "0", "new.ini"), "1");
    WriteFile("crlf.ini", "[S]\r\nK=1\r\n");
    ASSERT_TRUE(WriteIni("S", "K", "2", "crlf.ini"));
    EXPECT_EQ(ReadFile("crlf.ini"), "[S]\r\nK=2\r\n");
}

TEST_F(IniFiles, UnusableNamesAndValuesChangeNothing)
{
    WriteFile("in.ini", "[S]\nK=1\n");
    // Each of these would change how the file reads: a line break splits the entry, "]" ends the
    // header early, "=" moves the start of the value, and a leading ";", "#" or "[" makes the line
    // something other than a key.
    EXPECT_FALSE(WriteIni("S", "K", "two\nlines", "in.ini"));
    EXPECT_FALSE(WriteIni("S]", "K", "2", "in.ini"));
    EXPECT_FALSE(WriteIni("S", "K=", "2", "in.ini"));
    EXPECT_FALSE(WriteIni("", "K", "2", "in.ini"));
    for (const char* key : { ";K", "#K", "[K", "  ;K" }) {
        EXPECT_FALSE(WriteIni("S", key, "2", "in.ini")) << key;
    }
    EXPECT_FALSE(WriteIni("S", "K", "2", "no_such_folder/in.ini"));
    EXPECT_EQ(ReadFile("in.ini"), "[S]\nK=1\n");
}

// Setting a key keeps the rest of the file, so two overlapping writers could each put back a copy
// without the other's key. All 40 keys from the four threads must be there at the end.
TEST_F(IniFiles, ConcurrentWritesToOneFileLoseNoKey)
{
    std::vector<std::thread> threads;
    std::atomic<int> failures { 0 };
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 10; ++i) {
                if (!WriteIni("S", "K" + std::to_string(t) + "_" + std::to_string(i), std::to_string(i), ".\\in.ini")) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failures.load(), 0);
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(ReadIni("S", "K" + std::to_string(t) + "_" + std::to_string(i), "", "in.ini"), std::to_string(i));
        }
    }
}

} // namespace
} // namespace tv
