/*
 * Checks the table managers against a database: keyed fetches, ordered reads, full and limited
 * writes, open counts and error reports. A test fills a shared record buffer such as VTI, calls
 * the manager through Access or Relate, and then compares the returned code, the buffer and
 * m_reports. Plain SQL through Exec(), Count() and Text() goes round the managers, to change rows
 * or to see what was really stored. The buffers keep their contents between calls, and many tests
 * rely on what the last call left there.
 */
#include "platform/volre/error_codes.h"
#include "platform/volre/error_status.h"
#include "platform/volre/records.h"
#include "platform/volre/tests/test_records.h"
#include "platform/volre/tests/volre_fixture.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv {
namespace {

// Opens VTEST_ITEM once for each test, so a test starts with an open count of 1. VTEST_LOG is
// opened only by the test that uses it.
class FileManagerTest : public testing::VolreDatabase {
protected:
    void SetUp() override
    {
        VolreDatabase::SetUp();
        ASSERT_EQ(Access::VTEST_ITEM.Open(), kErrorNone);
    }

    void TearDown() override
    {
        // Tests may leave the table opened several times or not at all, so closing goes by the
        // count. It comes before the base class takes its part down.
        while (Access::VTEST_ITEM.OpenCount() > 0) {
            Access::VTEST_ITEM.Close();
        }
        while (Access::VTEST_LOG.OpenCount() > 0) {
            Access::VTEST_LOG.Close();
        }
        VolreDatabase::TearDown();
    }

    // Inserts one row and leaves VTI holding it, so a following Put(), Delete() or Insert() works
    // on the same key. Clear() keeps fields of the previous item out of the new one. A failed
    // ASSERT here leaves only this helper; the calling test goes on.
    void AddItem(const std::string& code, const std::string& name, const char* qty)
    {
        VTI.Clear();
        VTI.Code = code;
        VTI.Name = name;
        VTI.Qty = Decimal::Parse(qty).value();
        ASSERT_EQ(Access::VTEST_ITEM.Insert(), kErrorNone) << FileErrorMessage();
    }

    // Set() starts the key afresh, so the first Previous() gives the last row and the first Next()
    // the first one. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::vector<std::string> ReadAll(KeyId key, bool backward = false)
    {
        std::vector<std::string> codes;
        EXPECT_EQ(Access::VTEST_ITEM.Set(key), kErrorNone);
        for (;;) {
            const int code = backward ? Access::VTEST_ITEM.Previous() : Access::VTEST_ITEM.Next();
            // Any code but success ends the loop, which keeps a broken read from running for ever;
            // only the end of the rows is accepted as the reason.
            if (code != kErrorNone) {
                EXPECT_EQ(code, kErrorNoRecord);
                break;
            }
            codes.push_back(VTI.Code.str());
        }
        return codes;
    }
};

TEST_F(FileManagerTest, KeyedFetchFindsTheRowOrAnswersNotFound)
{
    AddItem("B", "Bolt", "2.5");
    VTI.Clear();
    VTI.Code = "B";
    ASSERT_EQ(Access::VTEST_ITEM.Fetch(VTI.KEY1), kErrorNone);
    EXPECT_EQ(VTI.Name.str(), "Bolt");
    // Qty has four decimals: 2.5 is 25000 units.
    EXPECT_EQ(VTI.Qty.Units(), 25000);

    // Only Code changes, so Name still holds the text from the fetch above and would show if a
    // failed fetch cleared it.
    VTI.Code = "missing";
    EXPECT_EQ(Access::VTEST_ITEM.Fetch(VTI.KEY1), kErrorNoRecord);
    EXPECT_EQ(ErrorCode(), kErrorNoRecord);
    EXPECT_EQ(VTI.Name.str(), "Bolt") << "a failed fetch leaves the buffer";
    EXPECT_TRUE(m_reports.empty()) << "not found is an answer, not an error";
}

TEST_F(FileManagerTest, ReadsInKeyOrderToTheEndOfFile)
{
    AddItem("C", "Cog", "1");
    AddItem("A", "Axle", "3");
    AddItem("B", "Bolt", "2");
    // D repeats the name and quantity of A, which gives both BYNAME and BYQTYDESC a tie. A went in
    // earlier, so it is read first.
    AddItem("D", "Axle", "3");
    EXPECT_EQ(ReadAll(VTI.KEY1), (std::vector<std::string> { "A", "B", "C", "D" }));
    EXPECT_EQ(ReadAll(VTI.KEY1, true), (std::vector<std::string> { "D", "C", "B", "A" }));
    // Equal names keep their insertion order; a descending key reads the largest first.
    EXPECT_EQ(ReadAll(VTI.BYNAME), (std::vector<std::string> { "A", "D", "B", "C" }));
    EXPECT_EQ(ReadAll(VTI.BYQTYDESC), (std::vector<std::string> { "A", "D", "B", "C" }));
    EXPECT_EQ(Access::VTEST_ITEM.Next(), kErrorNoRecord) << "stays at the end";
}

TEST_F(FileManagerTest, NullKeyValuesAreReadFirstAndNotSkipped)
{
    // A and C get a null project, B and D the projects PB and PD. In SQL a comparison with null by
    // "=" or ">" is not true, so going on from the null of A to C takes a null-safe condition.
    for (const std::string code : { "A", "B", "C", "D" }) {
        VTI.Clear();
        VTI.Code = code;
        if (code == "A" || code == "C") {
            VTI.SetNull(VTI.ProjectID);
        } else {
            VTI.ProjectID = "P" + code;
        }
        ASSERT_EQ(Access::VTEST_ITEM.Insert(), kErrorNone);
    }
    EXPECT_EQ(ReadAll(VTI.BYPROJECT), (std::vector<std::string> { "A", "C", "B", "D" }));
    // The tie between the two nulls turns round as well: C comes before A.
    EXPECT_EQ(ReadAll(VTI.BYPROJECT, true), (std::vector<std::string> { "D", "B", "C", "A" }));
}

TEST_F(FileManagerTest, ReadingFromTheBufferStartsAtItsKeyValues)
{
    AddItem("A", "Axle", "1");
    AddItem("B", "Bolt", "1");
    AddItem("C", "Cog", "1");
    // The last AddItem() left C in the buffer; the start is moved to B.
    VTI.Code = "B";
    ASSERT_EQ(Access::VTEST_ITEM.SetFromBuffer(VTI.KEY1), kErrorNone);
    // The first read gives the row at the start position itself, not the one after it.
    ASSERT_EQ(Access::VTEST_ITEM.Next(), kErrorNone);
    EXPECT_EQ(VTI.Code.str(), "B");
    ASSERT_EQ(Access::VTEST_ITEM.Next(), kErrorNone);
    EXPECT_EQ(VTI.Code.str(), "C");
    // Turning round goes on from the row last read, C, so the answer is B.
    ASSERT_EQ(Access::VTEST_ITEM.Previous(), kErrorNone);
    EXPECT_EQ(VTI.Code.str(), "B");
}

TEST_F(FileManagerTest, InsertPutAndDeleteReachTheDatabase)
{
    AddItem("K1", "Key", "7.125");
    // 7.125 with four decimals is 71250 units.
    EXPECT_EQ(Count("SELECT Qty FROM VTestItem WHERE Code = 'K1'"), 71250) << "decimals are stored in units";

    // VTI still holds K1 from AddItem(), so Put() needs no fetch before it.
    VTI.Name = "Renamed";
    ASSERT_EQ(Access::VTEST_ITEM.Put(), kErrorNone);
    EXPECT_EQ(Text("SELECT Name FROM VTestItem WHERE Code = 'K1'"), "Renamed");

    ASSERT_EQ(Access::VTEST_ITEM.Delete(), kErrorNone);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VTestItem"), 0);
    // The buffer still names K1, which is gone. Unlike a fetch that finds nothing, a write that
    // finds no row is reported, once for Delete() and once for Update().
    EXPECT_EQ(Access::VTEST_ITEM.Delete(), kErrorNoRecord);
    EXPECT_EQ(Access::VTEST_ITEM.Update(), kErrorNoRecord);
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports.back().table, "VTEST_ITEM");
}

// Another writer changes the row after it was read; a limited write leaves that change as it is.
TEST_F(FileManagerTest, LimitedWritesLeaveTheOtherStoredFieldsAsTheyAre)
{
    AddItem("K1", "Key", "7.125");
    Exec("UPDATE VTestItem SET Note = 'elsewhere', Serial = 9 WHERE Code = 'K1'");
    VTI.Name = "Renamed";
    // Count changes in the buffer too but is not named in PutFields(), so the stored value stays
    // 0.
    VTI.Count = 3;
    ASSERT_EQ(Access::VTEST_ITEM.PutFields({ "Name" }), kErrorNone);
    EXPECT_EQ(
        Text("SELECT Name || ' ' || Note || ' ' || Count FROM VTestItem WHERE Code = 'K1'"), "Renamed elsewhere 0");

    // All fields but these two are written. Count now arrives as 3, while the older Note and
    // Serial in the buffer do not overwrite "elsewhere" and 9.
    constexpr std::array<std::string_view, 2> kept { "Note", "Serial" };
    ASSERT_EQ(Access::VTEST_ITEM.TryUpdateExcept(kept), kErrorNone);
    EXPECT_EQ(Text("SELECT Note || ' ' || Serial || ' ' || Count FROM VTestItem WHERE Code = 'K1'"), "elsewhere 9 3");

    EXPECT_NE(Access::VTEST_ITEM.PutFields({ "NoSuchField" }), kErrorNone) << "a field the table lacks is refused";
    EXPECT_EQ(Text("SELECT Name FROM VTestItem WHERE Code = 'K1'"), "Renamed");
}

TEST_F(FileManagerTest, DuplicateKeyIsRefusedAndReported)
{
    AddItem("D1", "First", "1");
    // Code is still D1, so the next inserts repeat an existing key.
    VTI.Name = "Second";
    EXPECT_EQ(Access::VTEST_ITEM.TryInsert(), kErrorDuplicateKey);
    EXPECT_TRUE(m_reports.empty()) << "the Try form reports nothing";
    EXPECT_EQ(Access::VTEST_ITEM.Insert(), kErrorDuplicateKey);
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].code, kErrorDuplicateKey);
    EXPECT_NE(m_reports[0].text.find("VTEST_ITEM"), std::string::npos);
    EXPECT_EQ(Text("SELECT Name FROM VTestItem WHERE Code = 'D1'"), "First");
}

TEST_F(FileManagerTest, OpensAreCountedPerThread)
{
    EXPECT_EQ(Access::VTEST_ITEM.OpenCount(), 1);
    // Access and Relate count on the same table: the open from SetUp() and this one make 2.
    ASSERT_EQ(Relate::VTEST_ITEM.Open(), kErrorNone);
    EXPECT_EQ(Access::VTEST_ITEM.OpenCount(), 2);
    EXPECT_EQ(Relate::VTEST_ITEM.Close(), kErrorNone);
    // One open is left at this point, so the table is still usable; the Close() after it brings
    // the count to 0.
    EXPECT_EQ(Access::VTEST_ITEM.UseFile(), kErrorNone);
    EXPECT_EQ(Access::VTEST_ITEM.Close(), kErrorNone);
    EXPECT_EQ(Access::VTEST_ITEM.OpenCount(), 0);
    EXPECT_EQ(Access::VTEST_ITEM.UseFile(), kErrorFileNotOpen);
    EXPECT_EQ(Access::VTEST_ITEM.Close(), kErrorFileNotOpen) << "never below zero";
    VTI.Code = "A";
    // A fetch on a closed table is refused and does not open it, as the count below shows.
    EXPECT_EQ(Access::VTEST_ITEM.Fetch(VTI.KEY1), kErrorFileNotOpen);
    EXPECT_EQ(Access::VTEST_ITEM.OpenCount(), 0);
}

TEST_F(FileManagerTest, UnknownKeyIsAClearError)
{
    EXPECT_EQ(Access::VTEST_ITEM.Fetch(KeyId { "NOKEY" }), kErrorInvalidKey);
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_NE(m_reports[0].text.find("NOKEY"), std::string::npos);
}

TEST_F(FileManagerTest, TableWithoutUniqueKeyWritesTheRowLastRead)
{
    ASSERT_EQ(Access::VTEST_LOG.Open(), kErrorNone);
    // All three rows share Seq 1 and two share the message, so no field value can name a single
    // row.
    for (const char* message : { "one", "two", "two" }) {
        VTL.Seq = 1;
        VTL.Msg = message;
        ASSERT_EQ(Access::VTEST_LOG.Insert(), kErrorNone);
    }
    VTL.Clear();
    EXPECT_EQ(Access::VTEST_LOG.Put(), kErrorNoRecord) << "no row read yet";
    ASSERT_EQ(Access::VTEST_LOG.Set(VTL.BYSEQ), kErrorNone);
    ASSERT_EQ(Access::VTEST_LOG.Next(), kErrorNone);
    // The second read lands on the first "two". Put() must change that row alone, which leaves one
    // "changed" and one "two".
    ASSERT_EQ(Access::VTEST_LOG.Next(), kErrorNone);
    VTL.Msg = "changed";
    ASSERT_EQ(Access::VTEST_LOG.Put(), kErrorNone);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VTestLog WHERE Msg = 'changed'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VTestLog WHERE Msg = 'two'"), 1);
}

TEST_F(FileManagerTest, FieldKindsRoundTripThroughTheDatabase)
{
    VTI.Clear();
    VTI.Code = "R";
    VTI.Note = "pad";
    VTI.Price = Decimal::Parse("-12.34").value();
    VTI.Seen = Date::FromYmd(2025, 12, 31);
    VTI.At = Time::FromHms(23, 59, 58, 99);
    // 255, -32768 and 2147483647 are the limits of an unsigned 8-bit, a signed 16-bit and a signed
    // 32-bit integer.
    VTI.Flag = 255;
    VTI.Count = -32768;
    VTI.Serial = 2147483647;
    VTI.Weight = 0.1;
    VTI.SetNull(VTI.ProjectID);
    ASSERT_EQ(Access::VTEST_ITEM.Insert(), kErrorNone);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VTestItem WHERE ProjectID IS NULL AND Note = 'pad'"), 1)
        << "texts lose their trailing blanks, a null field stays null";
    EXPECT_EQ(Text("SELECT Seen FROM VTestItem"), "2025-12-31");

    // A copy is needed because the fetch writes into VTI. Clearing VTI first makes sure that the
    // values compared come from the database.
    const VTEST_ITEM_Record written = VTI;
    VTI.Clear();
    VTI.Code = "R";
    ASSERT_EQ(Access::VTEST_ITEM.Fetch(VTI.KEY1), kErrorNone);
    EXPECT_EQ(VTI.Note.str(), written.Note.str());
    EXPECT_EQ(VTI.Price.Units(), written.Price.Units());
    EXPECT_EQ(VTI.Seen, written.Seen);
    EXPECT_EQ(VTI.At, written.At);
    EXPECT_EQ(VTI.Flag, written.Flag);
    EXPECT_EQ(VTI.Count, written.Count);
    EXPECT_EQ(VTI.Serial, written.Serial);
    EXPECT_EQ(VTI.Weight, written.Weight);
    EXPECT_TRUE(VTI.IsNull(VTI.ProjectID));

    // A value put into a field read as null is stored, not lost.
    VTI.ProjectID = "P9";
    ASSERT_EQ(Access::VTEST_ITEM.Update(), kErrorNone);
    EXPECT_EQ(Text("SELECT ProjectID FROM VTestItem"), "P9");
}

TEST_F(FileManagerTest, HostileTextIsStoredAsItStands)
{
    // The text holds both kinds of quote and a semicolon, which would end a literal or a statement
    // if it were pasted into the SQL.
    const std::string hostile = "O'Brien\"; DROP TABLE VTestItem; --";
    VTI.Clear();
    VTI.Code = "H";
    VTI.Name = hostile;
    ASSERT_EQ(Access::VTEST_ITEM.Insert(), kErrorNone);
    VTI.Clear();
    VTI.Code = "H";
    ASSERT_EQ(Access::VTEST_ITEM.Fetch(VTI.KEY1), kErrorNone);
    EXPECT_EQ(VTI.Name.str(), hostile);
    // The first ten characters still hold both quotes, so the text is tried as a key value too.
    // The count after it shows that the table and its row are still there.
    VTI.Code = hostile.substr(0, 10);
    EXPECT_EQ(Access::VTEST_ITEM.Fetch(VTI.KEY1), kErrorNoRecord);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM VTestItem"), 1);
}

TEST_F(FileManagerTest, RealTableThroughItsPrefix)
{
    ASSERT_EQ(Relate::INTRANSHDR.Open(), kErrorNone);
    INT4.Clear();
    INT4.SiteID = "S1";
    INT4.Sys = 10;
    INT4.TrDate = Date::FromYmd(2025, 3, 1);
    INT4.TransCode = 1;
    ASSERT_EQ(Access::INTRANSHDR.Insert(), kErrorNone) << FileErrorMessage();
    // After the clear only SiteID and Sys are filled in, so the date and TransCode checked below
    // must come from the stored row.
    INT4.Clear();
    INT4.SiteID = "S1";
    INT4.Sys = 10;
    ASSERT_EQ(Access::INTRANSHDR.Fetch(INT4.KEY1), kErrorNone);
    EXPECT_EQ(INT4.TrDate, Date::FromYmd(2025, 3, 1));
    EXPECT_EQ(INT4.TransCode, 1);
    EXPECT_EQ(Relate::INTRANSHDR.Close(), kErrorNone);
}

} // namespace
} // namespace tv
