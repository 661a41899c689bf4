/*
 * Checks the text file source by writing small files to the temporary directory, reading them back
 * and comparing what lands in the shared TINTL record. The table of cases covers rows, quoting, a
 * title line and row errors, while the two plain tests cover the title and column options and the
 * failures that stop Start. Start must succeed before Next is called, and each row is copied out
 * as text straight away because the next read overwrites the same record.
 */
#include "platform/volre/error_codes.h"
#include "platform/volre/records.h"
#include "platform/volre/report/text_file_source.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tv {
namespace {

// One lot row as the buffer holds it after a read.
std::string LotRow()
{
    // Qty goes through Decimal so that 2.50 and 2.5 need not be told apart by hand, and an empty
    // Expired leaves the row ending in a bare "|".
    return TINTL.LotID.str() + "|" + TINTL.UniqueID1.str() + "|" + TINTL.UniqueID2.str() + "|"
        + static_cast<Decimal>(TINTL.Qty).ToText() + "|" + TINTL.Expired.Trimmed();
}

struct FileCase {
    // Becomes the last part of the test's name, so googletest needs it unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* text;
    bool titles;
    std::vector<std::string> rows; // read before the end or the failure
    int last_code; // what the read after those rows answers
    const char* failure_part;
};

class LotFile : public ::testing::TestWithParam<FileCase> {
protected:
    // The process id keeps test processes that run at the same time from writing to one another's
    // file.
    std::filesystem::path path
        = std::filesystem::temp_directory_path() / ("tv_lots_" + std::to_string(::getpid()) + ".csv");

    void TearDown() override { std::filesystem::remove(path); }
};

TEST_P(LotFile, IsReadRowByRowIntoTheRecord)
{
    const FileCase& one = GetParam();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Start reads it. Binary mode keeps the \r\n of the cases as written.
    std::ofstream(path, std::ios::binary) << one.text;
    TextFileProcessSource source(path, TINTL, one.titles);
    ASSERT_EQ(source.Start(), kErrorNone) << source.Failure();
    // Start splits the whole file but converts no cell, so the row that Next later refuses is
    // counted too: NotANumber reads one row and counts two.
    EXPECT_EQ(source.RecordCount(), static_cast<std::int64_t>(one.rows.size()) + (one.last_code == 33 ? 0 : 1));
    std::vector<std::string> read;
    int code = 0;
    while ((code = source.Next()) == kErrorNone) {
        read.push_back(LotRow());
    }
    EXPECT_EQ(read, one.rows);
    EXPECT_EQ(code, one.last_code);
    // An empty failure_part is found at position 0 of any text, so the cases that end normally put
    // no condition on Failure().
    EXPECT_NE(source.Failure().find(one.failure_part), std::string::npos) << source.Failure();
}

// In QuotedAndCrLf the empty line and the line of blanks yield no row, " V " loses its blanks, and
// four columns leave Expired cleared.
INSTANTIATE_TEST_SUITE_P(Files, LotFile,
    ::testing::Values(FileCase { "Plain", "L1,U1,V1,5,2027-01-31\nL2,U2,V2,2.5,\n", false,
                          { "L1|U1|V1|5|2027-01-31", "L2|U2|V2|2.5|" }, 33, "" },
        FileCase { "QuotedAndCrLf", "\"L,1\",\"say \"\"hi\"\"\", V ,1.25\r\n\r\n  \r\nL2,,,3\r\n", false,
            { "L,1|say \"hi\"|V|1.25|", "L2|||3|" }, 33, "" },
        FileCase { "TitleLine", "Lot,Unique1,Unique2,Qty,Expired\nL1,U1,V1,1,\n", true, { "L1|U1|V1|1|" }, 33, "" },
        FileCase { "NotANumber", "L1,U1,V1,1,\nL2,U2,V2,ten,\n", false, { "L1|U1|V1|1|" }, 90, "line 2: Qty" },
        FileCase { "TooManyColumns", "L1,U1,V1,1,,extra\n", false, {}, 90, "line 1: 6 columns" }),
    [](const ::testing::TestParamInfo<FileCase>& param) { return std::string(param.param.name); });

TEST(LotFileOptions, ATitleLineIsRecognisedByItsNamesAndEveryColumnCanBeRequired)
{
    const auto path = std::filesystem::temp_directory_path() / ("tv_lots_opt_" + std::to_string(::getpid()) + ".csv");
    // Each call truncates the file and builds a new source, so no reading position carries over
    // between the checks.
    const auto rows_of = [&path](const std::string& text, int& code) {
        std::ofstream(path, std::ios::binary) << text;
        TextFileProcessSource source(path, TINTL);
        source.SetTitleLine(TitleLine::Recognised);
        source.SetColumnsRequired(true);
        std::vector<std::string> read;
        code = source.Start();
        // A failed Start skips the loop and leaves its own code for the caller to check.
        while (code == kErrorNone && (code = source.Next()) == kErrorNone) {
            read.push_back(std::to_string(source.CurrentLine()) + ":" + LotRow());
        }
        return read;
    };
    int code = 0;
    EXPECT_EQ(rows_of("Lot ID,Unique ID 1,unique_id_2,QTY,Expired\nL1,,,1,\n", code),
        std::vector<std::string> { "2:L1|||1|" });
    EXPECT_EQ(code, kErrorNoRecord);
    // A first row that does not name the fields is data, and a bad one is reported as such.
    EXPECT_EQ(rows_of("L1,,,x,\n", code), std::vector<std::string> {});
    EXPECT_EQ(code, kErrorFileSystem);
    // The second row has four columns where five are required, so it fails after the first was
    // read.
    EXPECT_EQ(rows_of("L1,,,1,\nL2,,,1\n", code), std::vector<std::string> { "1:L1|||1|" });
    EXPECT_EQ(code, kErrorFileSystem);
    // The explicit length of 9 takes in the NUL, at which a plain literal would end.
    std::ofstream(path, std::ios::binary) << std::string("L1,,,1,\n\0", 9);
    TextFileProcessSource binary(path, TINTL);
    EXPECT_EQ(binary.Start(), kErrorFileSystem);
    EXPECT_NE(binary.Failure().find("the file is not text"), std::string::npos) << binary.Failure();
    std::filesystem::remove(path);
}

TEST(LotFileFailures, AnOpenQuoteOrAMissingFileStopsTheStart)
{
    const auto path = std::filesystem::temp_directory_path() / ("tv_lots_bad_" + std::to_string(::getpid()) + ".csv");
    std::ofstream(path, std::ios::binary) << "L1,U1,V1,1,\n\"L2,U2\n";
    TextFileProcessSource open_quote(path, TINTL);
    EXPECT_EQ(open_quote.Start(), kErrorFileSystem);
    EXPECT_NE(open_quote.Failure().find("line 2: a quote is not closed"), std::string::npos) << open_quote.Failure();
    std::filesystem::remove(path);

    TextFileProcessSource missing(path, TINTL);
    EXPECT_EQ(missing.Start(), kErrorFileNotFound);
    EXPECT_FALSE(missing.Failure().empty());
}

} // namespace
} // namespace tv
