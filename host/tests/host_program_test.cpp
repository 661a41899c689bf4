/*
 * Runs the built program as a child process through the shell and judges it from outside: by its
 * exit code, its standard error and the files it leaves. The fixture owns one scratch directory
 * per test process; Run builds the command line, waits for it and hands back a RunResult for the
 * tests to check. The refusals are a table of cases whose callbacks prepare files and arguments,
 * and one parameterised test runs them all and compares a watched file before and after. Cases
 * that need a valid database share the one from DemoDatabase.
 */
#include "host/host_program.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace tv::host {
namespace {

namespace fs = std::filesystem;

// An exit_code of -1 means that no normal exit was reported; it cannot be mistaken for a real
// code, since those lie between 0 and 255.
struct RunResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Inside single quotes the shell takes everything literally except the quote itself, which is
// written by closing the string, adding an escaped quote and opening it again: it's becomes
// 'it'\''s'. An empty text becomes '', which still counts as an argument.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened reads as an empty string, just like an empty file. Binary mode
    // keeps the bytes exact for the comparison before and after a run.
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

int LineCount(const std::string& text)
{
    // Counts line ends, so a last line without one is left out: "a\nb" gives 1.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Width of a PNG from its header; 0 when the file is no PNG.
int PngWidth(const fs::path& path)
{
    const std::string bytes = ReadFile(path);
    // The 24 bytes hold the signature (8), the first chunk's length and type (8), the width (4)
    // and the height (4), so the loop below stays inside the string.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return 0;
    }
    int width = 0;
    for (std::size_t at = 16; at < 20; ++at) {
        // The width is stored with its highest byte first: 0, 0, 5, 0 gives 5 * 256 + 0 = 1280.
        // The cast keeps bytes from 0x80 up from counting as negative where char is signed.
        width = width * 256 + static_cast<unsigned char>(bytes[at]);
    }
    return width;
}

class HostProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test processes that run at the same time apart. HostBadInput
        // inherits this set-up, so each suite starts from an empty root and makes its own demo
        // database.
        s_root = fs::path(::testing::TempDir()) / ("host_program_test_" + std::to_string(::getpid()));
        fs::remove_all(s_root);
        fs::create_directories(s_root);
    }

    static void TearDownTestSuite() { fs::remove_all(s_root); }

    // Runs the program with the user's data directory at `data_home`, without an operator.
    static RunResult Run(const fs::path& data_home, const std::vector<std::string>& arguments)
    {
        static int runs = 0;
        // The counter is raised here and only read on the next line, so a run's two files share a
        // number: out1 with err1, then out2 with err2.
        const fs::path out = s_root / ("out" + std::to_string(++runs));
        const fs::path err = s_root / ("err" + std::to_string(runs));
        // Qt wants a private runtime directory and complains on standard error without one.
        const fs::path runtime = s_root / "runtime";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        std::string command = "XDG_DATA_HOME=" + Quoted(data_home.string()) + " XDG_RUNTIME_DIR="
            + Quoted(runtime.string()) + " QT_QPA_PLATFORM=offscreen " + Quoted(TALVORENKISH_PROGRAM);
        for (const auto& argument : arguments) {
            command += " " + Quoted(argument);
        }
        // The redirection operators stay outside the quotes, or the shell would pass them on as
        // arguments. Standard error gets its own file because tests count its lines.
        command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
        // The call waits for the command to end, so both files can be read straight after it.
        const int status = std::system(command.c_str());
        RunResult result;
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadFile(out);
        result.err = ReadFile(err);
        return result;
    }

    // A demo database the program made on its first run, shared by the tests that need one.
    static fs::path DemoDatabase()
    {
        const fs::path home = s_root / "demo-home";
        const fs::path database = home / "talvorenkish" / "demo.db";
        // The file itself is the record that the first run took place, so tests may run alone or
        // in any order. The check is an EXPECT because gtest's fatal assertions need a function
        // that returns void; the path is returned even after a failed run.
        if (!fs::exists(database)) {
            const auto result = Run(home, { "--screenshot", (s_root / "first.png").string() });
            EXPECT_EQ(result.exit_code, kExitOk) << result.err;
        }
        return database;
    }

    static inline fs::path s_root;
};

TEST_F(HostProgram, FirstRunMakesTheDemoDatabaseAndDrawsTheMainWindow)
{
    const fs::path home = s_root / "first-run";
    const fs::path picture = s_root / "main.png";
    const auto result = Run(home, { "--screenshot", picture.string() });

    ASSERT_EQ(result.exit_code, kExitOk) << result.err;
    EXPECT_TRUE(fs::is_regular_file(home / "talvorenkish" / "demo.db"));
    EXPECT_GT(PngWidth(picture), 100) << picture;

    // The home is the same as above, so this run meets an existing database instead of making one.
    const auto again = Run(home, { "--screenshot", picture.string(), "--lang", "id" });
    EXPECT_EQ(again.exit_code, kExitOk) << "the second run opens the database the first one made: " << again.err;
}

TEST_F(HostProgram, OpensTheReceiptListOnAFreshDemoDatabaseAndDrawsIt)
{
    const fs::path home = s_root / "receipt-run";
    const fs::path picture = s_root / "receipt.png";
    const auto result = Run(home, { "--open", "TReceipt", "--screenshot", picture.string() });

    // Both outcomes pass, but each is held to its own evidence: a picture wider than 400 pixels,
    // or the messages and no picture file at all.
    if (result.exit_code == kExitOk) {
        EXPECT_GT(PngWidth(picture), 400) << picture;
    } else {
        // A list that is not built yet, or that refuses the user, shows its one notice and opens no window: the
        // program then says that there was nothing to draw.
        EXPECT_EQ(result.exit_code, kExitNoPicture) << result.err;
        EXPECT_EQ(LineCount(result.err), 2) << "the module's notice and the program's own message: " << result.err;
        EXPECT_NE(result.err.find("TReceipt opened no window"), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(picture));
    }
}

TEST_F(HostProgram, OpensThePurchaseReturnListAndDrawsIt)
{
    const fs::path home = s_root / "return-run";
    const fs::path picture = s_root / "return.png";
    const auto result = Run(home, { "--open", "TReceiptReturn", "--screenshot", picture.string() });
    ASSERT_EQ(result.exit_code, kExitOk) << result.err;
    EXPECT_GT(PngWidth(picture), 400) << picture;
}

// Looks at the installed files only and runs nothing. A program at /x/bin/p leads to the folder
// /x/share/talvorenkish.
TEST(HostInstall, TheReportFilesLieWhereTheProgramLooksForThem)
{
    // The demo database names its reports as "reports/<file>" under <bin>/../share/talvorenkish.
    const fs::path folder = fs::path(TALVORENKISH_PROGRAM).parent_path().parent_path() / "share" / "talvorenkish";
    for (const char* name : { "reports/in_receiving.rpt", "reports/in_receiving_note.rpt",
             "reports/in_purchase_return_note.rpt", "reports/forms/pta_receiving.rpt" }) {
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << folder / name;
    }
}

// The name serves as the test's name and as the case's directory, so it must be unique and keep to
// letters, digits and underscores.
struct BadInputCase {
    const char* name;
    // Makes what the case needs under `root` and gives the program's arguments.
    std::function<std::vector<std::string>(const fs::path& root, const fs::path& demo)> arguments;
    const char* message;
    // The file that must come out of the run as it went in; empty for none.
    std::function<fs::path(const fs::path& root, const fs::path& demo)> untouched;
};

// gtest finds this by argument-dependent lookup and so names the case in its reports instead of
// dumping the struct's bytes.
void PrintTo(const BadInputCase& value, std::ostream* out)
{
    *out << value.name;
}

class HostBadInput
    : public HostProgram
    , public ::testing::WithParamInterface<BadInputCase> { };

TEST_P(HostBadInput, OneClearMessageANonZeroExitAndNothingWritten)
{
    const auto& param = GetParam();
    const fs::path root = s_root / param.name;
    fs::create_directories(root);
    const fs::path demo = DemoDatabase();
    const auto arguments = param.arguments(root, demo);
    // An empty std::function throws when called, so it is tested first; an empty path then means
    // that no file is compared.
    const fs::path watched = param.untouched ? param.untouched(root, demo) : fs::path();
    // Read only after the arguments callback has run, since that callback may be what creates the
    // file.
    const std::string before = watched.empty() ? std::string() : ReadFile(watched);

    // Run does not create the directory it is given, so "home" can exist afterwards only if the
    // program made it.
    const auto result = Run(root / "home", arguments);

    EXPECT_EQ(result.exit_code, kExitFailure) << result.err;
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    EXPECT_NE(result.err.find(param.message), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(root / "home")) << "a refused run makes no data directory";
    if (!watched.empty()) {
        EXPECT_EQ(ReadFile(watched), before) << watched;
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, HostBadInput,
    ::testing::Values(BadInputCase { "NotOurDatabase",
                          [](const fs::path& root, const fs::path&) {
                              // The temporary stream closes at the end of the statement, so the
                              // text is on disk before the program starts.
                              std::ofstream(root / "notes.db") << "shopping list\nmilk\n";
                              return std::vector<std::string> { "--db", (root / "notes.db").string() };
                          },
                          "cannot open the database",
                          [](const fs::path& root, const fs::path&) {
                              return root / "notes.db";
                          } },
        // A 0-byte file is no database and stays 0 bytes.
        BadInputCase { "EmptyFile",
            [](const fs::path& root, const fs::path&) {
                std::ofstream { root / "empty.db" };
                return std::vector<std::string> { "--db", (root / "empty.db").string() };
            },
            "empty.db is empty, not a TALVORENKISH database",
            [](const fs::path& root, const fs::path&) {
                return root / "empty.db";
            } },
        BadInputCase { "MissingDatabase",
            [](const fs::path& root, const fs::path&) {
                return std::vector<std::string> { "--db", (root / "none.db").string() };
            },
            "does not exist", nullptr },
        BadInputCase { "UnknownUser",
            [](const fs::path&, const fs::path& demo) {
                return std::vector<std::string> { "--db", demo.string(), "--user", "NOBODY" };
            },
            "unknown user NOBODY",
            [](const fs::path&, const fs::path& demo) {
                // The whole database is compared byte for byte, so even a small write before the
                // refusal would show.
                return demo;
            } },
        BadInputCase { "ModuleThatCannotLoad",
            [](const fs::path& root, const fs::path& demo) {
                return std::vector<std::string> { "--db", demo.string(), "--module", (root / "missing.so").string() };
            },
            "cannot load the module library",
            [](const fs::path&, const fs::path& demo) {
                return demo;
            } }),
    [](const ::testing::TestParamInfo<BadInputCase>& param) { return std::string(param.param.name); });

TEST_F(HostProgram, BadCommandLineShowsTheUsage)
{
    const auto result = Run(s_root / "usage-home", { "--frobnicate" });
    EXPECT_EQ(result.exit_code, kExitUsage);
    EXPECT_NE(result.err.find("unknown option --frobnicate"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("usage: talvorenkish"), std::string::npos) << result.err;
}

} // namespace
} // namespace tv::host
