/*
 * Sends raw SQL through procedure views laid over the DUMMYTOTALS carrier and checks what lands in
 * the global record DUM. The fixture opens the carrier first and then four views, each of which
 * projects a single result field. Most tests go through Run, which clears DUM, sets the statement
 * and reads one row, so a field nobody filled shows its cleared value. The carrier's own SetSql
 * and Next are used for statements without a result and for a row that fills several fields at
 * once.
 */
#include "platform/runtime/clock.h"
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/procedure_view.h"
#include "platform/volre/records.h"
#include "platform/volre/tests/test_records.h"
#include "platform/volre/tests/volre_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

// Positions count from 1 over the carrier's fields, so 5 is the text field that sits at index 4 of
// the metadata. Positions 3 and 4 have no view here.
constexpr std::size_t kLongResult = 1;
constexpr std::size_t kDateResult = 2;
constexpr std::size_t kTextResult = 5;
constexpr std::size_t kDecimalResult = 6;

class PassThroughTest : public testing::VolreDatabase {
protected:
    void SetUp() override
    {
        // The base creates the database, which must exist before anything is opened. A failed
        // ASSERT leaves SetUp at once and skips the test body, but TearDown still runs.
        VolreDatabase::SetUp();
        ASSERT_EQ(Access::DUMMYTOTALS.Open(), kErrorNone);
        for (ProcedureView* view : { &m_long, &m_date, &m_text, &m_decimal }) {
            ASSERT_EQ(view->Open(), kErrorNone);
        }
    }

    void TearDown() override
    {
        for (ProcedureView* view : { &m_long, &m_date, &m_text, &m_decimal }) {
            view->Close();
        }
        Access::DUMMYTOTALS.Close();
        // Undoes a SetFixed made by a test; otherwise the fixed time would leak into later tests
        // of the same process.
        Clock::UseSystem();
        VolreDatabase::TearDown();
    }

    // The idiom: clear the carrier, set the statement, read one row.
    int Run(ProcedureView& view, const std::string& statement, std::vector<Value> values = {})
    {
        // Without this, a statement that fails or finds no row would leave the previous result in
        // DUM and look like a success.
        DUM.Clear();
        const int set = view.SetSql(statement, std::move(values));
        // A statement refused by SetSql is never read. The caller gets one code and cannot tell
        // from it whether SetSql or Next answered.
        if (set != kErrorNone) {
            return set;
        }
        return view.Next();
    }

    ProcedureView m_long { Access::DUMMYTOTALS, { kLongResult } };
    ProcedureView m_date { Access::DUMMYTOTALS, { kDateResult } };
    ProcedureView m_text { Access::DUMMYTOTALS, { kTextResult } };
    ProcedureView m_decimal { Access::DUMMYTOTALS, { kDecimalResult } };
};

TEST_F(PassThroughTest, EachResultViewDeliversIntoItsField)
{
    Exec("INSERT INTO INTransHdr (SiteID, Sys, TransCode) VALUES ('S1', 1, 1), ('S1', 2, 2)");
    // Set before the date and time statements run, because their expected results are this fixed
    // day and time.
    Clock::SetFixed(Date::FromYmd(2025, 7, 14), Time::FromHms(9, 30, 0));

    ASSERT_EQ(Run(m_long, "select count(*) from DBA.INTransHdr where SiteID = ?", { Value("S1") }), kErrorNone);
    EXPECT_EQ(DUM.TotalLong, 2);

    ASSERT_EQ(Run(m_date, "select current date"), kErrorNone);
    EXPECT_EQ(DUM.TotalDate, Date::FromYmd(2025, 7, 14));

    ASSERT_EQ(Run(m_text, "select dateformat(now(*),'hh:nn:ss')"), kErrorNone);
    EXPECT_EQ(DUM.TotalText.str(), "09:30:00");

    ASSERT_EQ(Run(m_decimal, "select 12.5"), kErrorNone);
    // Units are ten-thousandths: 12.5 * 10000 = 125000.
    EXPECT_EQ(DUM.TotalAmount.Units(), 125000);
    // The first statement had put 2 here. The Clear in Run reset it and the decimal view did not
    // write it again.
    EXPECT_EQ(DUM.TotalLong, 0) << "each view fills only its own field";
}

TEST_F(PassThroughTest, DecimalColumnAndBoundAmountMeetInServerUnits)
{
    VTI.Clear();
    VTI.Code = "A";
    VTI.Qty = *Decimal::Parse("12.5");
    ASSERT_EQ(Access::VTEST_ITEM.Open(), kErrorNone);
    ASSERT_EQ(Access::VTEST_ITEM.Insert(), kErrorNone);
    Access::VTEST_ITEM.Close();

    ASSERT_EQ(Run(m_decimal, "select Qty from DBA.VTestItem where Code = ?", { Value("A") }), kErrorNone);
    EXPECT_EQ(DUM.TotalAmount.ToDecimal(), *Decimal::Parse("12.5")) << "a bare DECIMAL column reads as its amount";

    // The amount is now bound instead of read. If it were sent in a scale other than the stored
    // one, the comparison would match nothing and the count would be 0.
    ASSERT_EQ(Run(m_long, "select count(*) from DBA.VTestItem where Qty = ?", { Value(*Decimal::Parse("12.5")) }),
        kErrorNone);
    EXPECT_EQ(DUM.TotalLong, 1) << "a bound amount compares with the stored column";
}

TEST_F(PassThroughTest, SelectOneWhereExistsReadsOneOrZero)
{
    Exec("INSERT INTO INTransHdr (SiteID, Sys, Approved) VALUES ('S1', 5, 1)");
    const std::string test
        = "select 1 where exists (select * from DBA.INTransHdr where siteid = ? and sys = ? and approved = 1)";

    // A one-column result lands in whichever field the view projects, so the 1 arrives as a
    // decimal amount.
    ASSERT_EQ(Run(m_decimal, test, { Value("S1"), Value(5) }), kErrorNone);
    EXPECT_EQ(DUM.TotalAmount.ToDecimal(), Decimal(1));

    // Only Sys 5 was inserted, so Sys 6 gives no row at all rather than a row holding 0. That is
    // an ordinary answer and must not produce an error report.
    EXPECT_EQ(Run(m_decimal, test, { Value("S1"), Value(6) }), kErrorNoRecord);
    EXPECT_EQ(DUM.TotalAmount.ToDecimal(), Decimal(0)) << "no row leaves the cleared value";
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(PassThroughTest, FailingStatementAnswers90WithTheDatabaseMessage)
{
    EXPECT_EQ(Run(m_long, "select NoSuchColumn from DBA.INTransHdr"), kErrorFileSystem);
    EXPECT_EQ(ErrorCode(), kErrorFileSystem);
    EXPECT_NE(FileErrorMessage().find("NoSuchColumn"), std::string::npos) << FileErrorMessage();
    EXPECT_EQ(DUM.TotalLong, 0);
    // Reading on after the failure must neither repeat the error nor return rows of an earlier
    // statement.
    EXPECT_EQ(m_long.Next(), kErrorNoRecord) << "a failed statement has no rows";
}

TEST_F(PassThroughTest, StatementWithoutResultRunsOnTheCarrier)
{
    DUM.Clear();
    ASSERT_EQ(Access::DUMMYTOTALS.SetSql("NoResultCall update DBA.INTransHdr set Printed = 1 where SiteID = ?",
                  std::vector<Value> { Value("S1") }),
        kErrorNone)
        << FileErrorMessage();
    EXPECT_EQ(Access::DUMMYTOTALS.Next(), kErrorNoRecord);

    // Columns match carrier fields by position, so the two zeros are needed to fill positions 3
    // and 4 before the text and the amount. The amount 3.5 becomes 35000 units.
    ASSERT_EQ(Access::DUMMYTOTALS.SetSql("select 7, '2025-01-02', 0, 0, 'text', 3.5"), kErrorNone);
    ASSERT_EQ(Access::DUMMYTOTALS.Next(), kErrorNone);
    EXPECT_EQ(DUM.TotalLong, 7);
    EXPECT_EQ(DUM.TotalDate, Date::FromYmd(2025, 1, 2));
    EXPECT_EQ(DUM.TotalText.str(), "text");
    EXPECT_EQ(DUM.TotalAmount.Units(), 35000);

    // With no result to fetch, the failure already shows in SetSql and not in a later Next.
    EXPECT_EQ(Access::DUMMYTOTALS.SetSql("NoResultCall update DBA.NoSuchTable set x = 1"), kErrorFileSystem);
    EXPECT_FALSE(FileErrorMessage().empty());
}

TEST_F(PassThroughTest, HostileTextTravelsAsAParameter)
{
    // Spliced into the statement, this text would close the literal and start a DELETE. As a bound
    // value it must come back unchanged and leave the one row in place.
    const std::string hostile = "x'); DELETE FROM INTransHdr; --";
    Exec("INSERT INTO INTransHdr (SiteID, Sys) VALUES ('S1', 1)");
    ASSERT_EQ(Run(m_text, "select ?", { Value(hostile) }), kErrorNone);
    EXPECT_EQ(DUM.TotalText.str(), hostile);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM INTransHdr"), 1);
}

TEST_F(PassThroughTest, ResultThatDoesNotFitIsAFailure)
{
    // The number is beyond the range of Long. The read must fail and leave the cleared 0, not
    // store a wrapped value.
    EXPECT_EQ(Run(m_long, "select 99999999999"), kErrorFileSystem);
    EXPECT_EQ(DUM.TotalLong, 0);
}

} // namespace
} // namespace tv
