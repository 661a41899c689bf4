/*
 * Checks how connections relate to threads and to the open database. Two threads write to one
 * file, each asking for the current connection itself, and the rows are counted after both are
 * joined. The other tests take away what a connection needs, by closing the database or naming a
 * file that is not one or does not exist, and expect an error in place of a connection.
 */
#include "platform/sql/statement.h"
#include "platform/sql/tests/temp_database.h"
#include "platform/sql/transaction.h"

#include <gtest/gtest.h>
#include <thread>

namespace tv::sql {
namespace {

using ThreadsTest = testing::TempDatabaseTest;

// Each thread writes through its own connection; WAL and the busy timeout let both finish.
TEST_F(ThreadsTest, TwoThreadsWriteTheSameFileAtOnceThroughTheirOwnConnections)
{
    Exec("CREATE TABLE DBA.Log (Thread INTEGER, N INTEGER)");
    Connection* main_connection = &Db();
    constexpr int kRows = 200;
    // Each thread writes only to the slot of its own number, so no lock is needed, and the main
    // thread reads the slots after the joins.
    std::array<Status, 2> results;
    std::array<Connection*, 2> used {};
    auto work = [&](int thread) {
        auto connection = Connection::Current();
        if (!connection.IsOk()) {
            results[static_cast<std::size_t>(thread)] = connection.ToStatus();
            return;
        }
        used[static_cast<std::size_t>(thread)] = connection.Value();
        for (int n = 0; n < kRows; ++n) {
            // Begun and ended for each row, so the threads compete for the file's write lock up to
            // 200 times each instead of once.
            Transaction transaction;
            if (!transaction.Begun().IsOk()) {
                results[static_cast<std::size_t>(thread)] = transaction.Begun();
                return;
            }
            auto insert = connection.Value()->Prepare("INSERT INTO Log VALUES (?, ?)");
            Status status = insert.ToStatus();
            if (status.IsOk()) {
                status = insert.Value().BindInt(1, thread);
            }
            if (status.IsOk()) {
                status = insert.Value().BindInt(2, n);
            }
            if (status.IsOk()) {
                status = insert.Value().Run();
            }
            if (status.IsOk()) {
                status = transaction.Commit();
            }
            if (!status.IsOk()) {
                results[static_cast<std::size_t>(thread)] = status;
                return;
            }
        }
    };
    std::thread first(work, 0);
    std::thread second(work, 1);
    first.join();
    second.join();
    for (const Status& result : results) {
        EXPECT_TRUE(result.IsOk()) << result.Message();
    }
    EXPECT_NE(used[0], used[1]);
    EXPECT_NE(used[0], main_connection);
    // Two groups of 200 rows show that no insert was lost or written twice.
    auto count = Db().Prepare("SELECT Thread, count(*) FROM Log GROUP BY Thread ORDER BY Thread");
    ASSERT_TRUE(count.IsOk());
    for (int thread = 0; thread < 2; ++thread) {
        ASSERT_TRUE(count.Value().Step().Value());
        EXPECT_EQ(count.Value().ColumnInt(0), thread);
        EXPECT_EQ(count.Value().ColumnInt(1), kRows);
    }
}

TEST_F(ThreadsTest, WithoutAnOpenDatabaseAThreadGetsAnErrorNotAConnection)
{
    // TearDown closes again afterwards, so Close has to accept a database that is already closed.
    Database::Close();
    auto connection = Connection::Current();
    EXPECT_EQ(connection.Code(), ErrorCode::StatementFailed);
    EXPECT_FALSE(connection.Message().empty());
}

TEST_F(ThreadsTest, AFileThatIsNotADatabaseIsRefused)
{
    const std::string path = (m_dir / "text.db").string();
    {
        FILE* file = std::fopen(path.c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs("this is not a database, just some text that is long enough to fill a header .......", file);
        // Closing writes the buffered text out, so Open below finds it in the file.
        std::fclose(file);
    }
    const Status opened = Database::Open(path);
    EXPECT_FALSE(opened.IsOk());
    EXPECT_NE(opened.Message().find("not a database"), std::string::npos) << opened.Message();
    // Without OpenMode::CreateIfMissing a missing file is an error, and the failed attempt must
    // not leave an empty file behind.
    EXPECT_FALSE(Database::Open((m_dir / "missing.db").string()).IsOk());
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing.db"));
}

} // namespace
} // namespace tv::sql
