/*
 * Exercises Transaction guards through nesting, scope exit and repeated endings, and judges the
 * outcome by the rows that survive. The fixture creates an empty Item table before each test.
 * Insert adds keys while a guard is open, and Ids reads them back in ascending order so that they
 * compare directly with an expected vector.
 */
#include "platform/sql/statement.h"
#include "platform/sql/tests/temp_database.h"
#include "platform/sql/transaction.h"

#include <gtest/gtest.h>

namespace tv::sql {
namespace {

class TransactionTest : public testing::TempDatabaseTest {
protected:
    void SetUp() override
    {
        TempDatabaseTest::SetUp();
        Exec("CREATE TABLE DBA.Item (ID INTEGER PRIMARY KEY)");
    }

    void Insert(int id) { Exec("INSERT INTO Item VALUES (" + std::to_string(id) + ")"); }

    std::vector<std::int64_t> Ids()
    {
        std::vector<std::int64_t> ids;
        auto select = Db().Prepare("SELECT ID FROM Item ORDER BY ID");
        while (select.Value().Step().Value()) {
            ids.push_back(select.Value().ColumnInt(0));
        }
        return ids;
    }
};

TEST_F(TransactionTest, AGuardLeftUncommittedRollsBack)
{
    {
        // The extra scope runs the destructor before the checks; inside the open transaction Ids
        // would still see row 1.
        Transaction transaction;
        ASSERT_TRUE(transaction.Begun().IsOk());
        Insert(1);
    }
    EXPECT_TRUE(Ids().empty());
    EXPECT_FALSE(Db().InTransaction());
}

TEST_F(TransactionTest, NestedGuardsAreSavepointsThatRollBackAlone)
{
    Transaction outer;
    ASSERT_TRUE(outer.Begun().IsOk());
    Insert(1);
    {
        Transaction inner;
        ASSERT_TRUE(inner.Begun().IsOk());
        Insert(2);
        ASSERT_TRUE(inner.Rollback().IsOk());
    }
    {
        Transaction inner;
        Insert(3);
        ASSERT_TRUE(inner.Commit().IsOk());
    }
    ASSERT_TRUE(outer.Commit().IsOk());
    EXPECT_EQ(Ids(), (std::vector<std::int64_t> { 1, 3 }));
}

TEST_F(TransactionTest, RollingBackTheOuterGuardUndoesCommittedInnerOnes)
{
    {
        Transaction outer;
        {
            Transaction inner;
            Insert(7);
            // This only folds row 7 into the outer transaction, whose destructor then discards it.
            ASSERT_TRUE(inner.Commit().IsOk());
        }
    }
    EXPECT_TRUE(Ids().empty());
}

TEST_F(TransactionTest, EndingAGuardTwiceIsReportedNotRepeated)
{
    Transaction transaction;
    Insert(1);
    ASSERT_TRUE(transaction.Commit().IsOk());
    // Commit has already made the guard inactive, so this returns a failure without running SQL
    // and row 1 stays.
    EXPECT_FALSE(transaction.Rollback().IsOk());
    EXPECT_EQ(Ids(), (std::vector<std::int64_t> { 1 }));
}

} // namespace
} // namespace tv::sql
