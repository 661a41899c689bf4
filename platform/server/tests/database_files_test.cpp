/*
 * Checks how database files are created and opened: existing files stay untouched, files that are
 * not ours are refused with a message that says why, and a failed build leaves nothing on disk.
 * The refusals are tested on real files in the fixture's directory, by comparing contents or
 * existence before and after. The last test builds the full product schema and queries everything
 * declared in it.
 */
#include "platform/server/database_files.h"
#include "platform/server/ddl.h"
#include "platform/server/tests/test_schema.h"
#include "platform/sql/statement.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tv::server {
namespace {

using DatabaseFilesTest = testing::TestDatabase;

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that
    // cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(DatabaseFilesTest, ANewDatabaseIsNotWrittenOverAnExistingFile)
{
    const auto path = m_dir / "precious.txt";
    std::ofstream(path) << "keep me";
    const sql::Status created = CreateDatabase(path.string(), testing::TestSchema(), CreateOptions { false });
    EXPECT_FALSE(created.IsOk());
    EXPECT_NE(created.Message().find("already exists"), std::string::npos) << created.Message();
    EXPECT_EQ(ReadFile(path), "keep me");
}

TEST_F(DatabaseFilesTest, OurDatabaseOpensAndOtherFilesAreRefusedClearly)
{
    // Closing first makes this a real reopening. The database it leaves open is the one the final
    // check expects to survive all the refusals.
    sql::Database::Close();
    EXPECT_TRUE(OpenDatabase(m_path).IsOk());

    // A genuine SQLite file, but not made by CreateDatabase, so the file format alone cannot be
    // the reason to refuse it. The inner scope lets go of the connection before the bytes are read
    // for comparison.
    const auto foreign = m_dir / "foreign.db";
    {
        auto other = sql::Connection::OpenPrivate(foreign.string());
        ASSERT_TRUE(other.IsOk());
        ASSERT_TRUE(other.Value()->Execute("CREATE TABLE DBA.T (A)").IsOk());
    }
    const auto text = m_dir / "notes.txt";
    // The text is longer than SQLite's 100-byte file header and is not empty, so it is refused for
    // its contents and not for its length.
    std::ofstream(text) << std::string(200, 'x');
    const auto missing = m_dir / "missing.db";
    const auto empty = m_dir / "empty.db";
    // SQLite itself accepts a file of zero bytes as a new, empty database, so this case depends on
    // a check made before SQLite gets to use it.
    std::ofstream { empty };
    const std::string foreign_bytes = ReadFile(foreign.string());

    const sql::Status empty_file = OpenDatabase(empty.string());
    EXPECT_EQ(empty_file.Message(), "The file " + empty.string() + " is empty, not a TALVORENKISH database.");
    EXPECT_EQ(std::filesystem::file_size(empty), 0U) << "a refused file is not written to";
    const sql::Status not_ours = OpenDatabase(foreign.string());
    EXPECT_EQ(ReadFile(foreign.string()), foreign_bytes) << "a refused database is not written to";
    EXPECT_NE(not_ours.Message().find("is not a TALVORENKISH database"), std::string::npos) << not_ours.Message();
    const sql::Status not_a_database = OpenDatabase(text.string());
    EXPECT_NE(not_a_database.Message().find("not a database"), std::string::npos) << not_a_database.Message();
    const sql::Status absent = OpenDatabase(missing.string());
    EXPECT_NE(absent.Message().find("does not exist"), std::string::npos) << absent.Message();
    // SQLite's default way of opening creates a missing file, so the message alone would not show
    // that nothing was made.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The database that was open stays the process's database.
    EXPECT_EQ(sql::Database::Path(), m_path);
}

TEST_F(DatabaseFilesTest, AFailingSchemaLeavesNoFileBehind)
{
    // SQLite on its own accepts a view over a table that does not exist, so the failure depends on
    // the build checking its views. The source only refers to this array, which must live until
    // CreateDatabase returns.
    const EmbeddedSql broken_views[] = { { "Broken", "CREATE VIEW Broken AS SELECT nothing FROM Nowhere" } };
    SchemaSource source = testing::TestSchema();
    source.views = broken_views;
    const auto path = m_dir / "broken.db";
    // Tables are built before views, so work has already been done when the view fails, and the
    // missing file shows that it was cleared away.
    const sql::Status created = CreateDatabase(path.string(), source, CreateOptions { false });
    EXPECT_FALSE(created.IsOk());
    EXPECT_NE(created.Message().find("Broken"), std::string::npos) << created.Message();
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DatabaseFilesTest, TheProductSchemaBuildsIntoANewDatabase)
{
    const auto path = m_dir / "product.db";
    const sql::Status created = CreateDatabase(path.string(), ProductSchema(), CreateOptions { false });
    ASSERT_TRUE(created.IsOk()) << created.Message();
    // The list holds views as well as tables. Preparing the query makes SQLite resolve the names
    // inside a view, and stepping runs it, so a view that was created but cannot be read is caught
    // here.
    for (const TableDef& table : SchemaTables()) {
        auto statement = Db().Prepare(std::string("SELECT count(*) FROM DBA.\"") + table.sql_name + "\"");
        EXPECT_TRUE(statement.IsOk()) << table.label << ": " << statement.Message();
        if (statement.IsOk()) {
            EXPECT_TRUE(statement.Value().Step().IsOk()) << table.label;
        }
    }
}

} // namespace
} // namespace tv::server
