/*
 * Runs the program as a child process on a freshly made demo database and examines the picture it
 * takes of the receipt list. The fixture gives each run its own folder for the database, the
 * picture, the error output and the child's data. The test starts Qt in its own process as well,
 * to ask the palette for the highlight colour that it counts in the picture.
 */
#include "host/qt/tests/qt_test_app.h"
#include "platform/m5torv/demo_rights.h"
#include "platform/sql/database.h"
#include "platform/volre/globals.h"

#include <QColor>
#include <QImage>
#include <QPalette>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace tv {
namespace {

namespace fs = std::filesystem;
using qtview::TestApplication;

// Within single quotes the shell takes everything literally, so a quote in the text closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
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
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Pixels of the picture in the colour the style marks a chosen list row with.
int HighlightedPixels(const QImage& image)
{
    const QRgb highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte, so red, green and blue alone decide.
            count += (image.pixel(x, y) & 0xFFFFFFU) == (highlight & 0xFFFFFFU) ? 1 : 0;
        }
    }
    return count;
}

class ReceiptListPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // The process number keeps test runs going on at the same time apart; what an earlier one
        // left under the same number is removed first.
        m_dir = fs::temp_directory_path() / ("tv_receipt_picture_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "runtime");
        // Qt warns about a runtime directory that others can enter, and that warning would land in
        // the error output the test expects to be empty.
        fs::permissions(m_dir / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    }

    void TearDown() override
    {
        // With an error_code a failed removal does not throw out of the teardown.
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    fs::path m_dir;
};

TEST_F(ReceiptListPicture, AFreshDemoDatabaseShowsTheReceiptsInTheList)
{
    const fs::path database = m_dir / "demo.db";
    const auto created = CreateDemoDatabase(database.string(), GLO.AppNumQueue.Get());
    ASSERT_TRUE(created.IsOk()) << created.Message();
    // Closes the database in this process before the child opens the same file.
    sql::Database::Close();

    const fs::path picture = m_dir / "receipts.png";
    const fs::path err = m_dir / "err";
    const std::string command = "XDG_DATA_HOME=" + Quoted((m_dir / "data").string())
        + " XDG_RUNTIME_DIR=" + Quoted((m_dir / "runtime").string()) + " QT_QPA_PLATFORM=offscreen "
        + Quoted(TALVORENKISH_PROGRAM) + " --db " + Quoted(database.string()) + " --screenshot "
        + Quoted(picture.string()) + " --open TReceipt >/dev/null 2>" + Quoted(err.string());
    const int status = std::system(command.c_str());
    // system returns a wait status and not the exit code, so both macros are needed; the child's
    // error output explains a failure.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(err);
    EXPECT_EQ(ReadFile(err), "") << "the list opens without a message";

    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(picture.string()), "PNG")) << picture;
    EXPECT_GT(image.width(), 600);
    EXPECT_GT(image.height(), 250);
    // The list chooses its first row when it has rows: a whole highlighted row across the columns.
    EXPECT_GT(HighlightedPixels(image), image.width() / 2 * 10) << "no chosen row in the list: " << picture;
}

} // namespace
} // namespace tv
