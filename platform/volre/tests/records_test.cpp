/*
 * Checks the metadata of the declared records and the generic access to their fields by name or
 * index, compared with the typed members. The metadata tests cover all file managers of the thread
 * and the layout of the DUMMYTOTALS carrier. The access tests work on local VTEST_ITEM records and
 * need no database.
 */
#include "platform/volre/records.h"
#include "platform/volre/table_catalog.h"
#include "platform/volre/tests/test_records.h"

#include <gtest/gtest.h>
#include <string>

namespace tv {
namespace {

TEST(RecordDeclarations, EveryTableOfTheSchemaResolvesItsKeys)
{
    const auto managers = ThisThreadFileManagers();
    ASSERT_FALSE(managers.empty());
    for (const FileManager* manager : managers) {
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(manager->Meta().Problems().empty())
            << manager->Meta().Name() << ": " << manager->Meta().Problems().front();
        EXPECT_LE(manager->Meta().Fields().size(), Record::kMaxFields) << manager->Meta().Name();
    }
    // Lookup ignores case and gives the thread's own manager object, while an unknown name gives
    // null.
    EXPECT_EQ(FindFileManager("intranshdr"), &Access::INTRANSHDR);
    EXPECT_EQ(FindFileManager("NOSUCHTABLE"), nullptr);
}

TEST(RecordDeclarations, CarrierHasTheResultFieldsInOrder)
{
    const auto fields = DUMMYTOTALS_Record::StaticMeta().Fields();
    // Must stop the test on failure, since indexes up to 5 are read below.
    ASSERT_GE(fields.size(), 6u);
    EXPECT_EQ(fields[0].type, FieldType::Long);
    EXPECT_EQ(fields[1].type, FieldType::Date);
    EXPECT_EQ(fields[4].type, FieldType::CString);
    EXPECT_EQ(fields[4].size, 255);
    EXPECT_EQ(fields[5].scale, 4);
}

TEST(RecordAccess, GenericAccessReachesTheTypedFields)
{
    VTEST_ITEM_Record item;
    ASSERT_TRUE(item.Set("Code", Value("A-1")));
    ASSERT_TRUE(item.Set("qty", Value(Decimal::Parse("12.3456").value())));
    // Indexes count from 0 here, unlike the positions given to a ProcedureView, which count from
    // 1.
    ASSERT_TRUE(item.Set(7, Value(3)));
    EXPECT_EQ(item.Code.str(), "A-1");
    EXPECT_EQ(item.Qty.Units(), 123456);
    EXPECT_EQ(item.Flag, 3);
    EXPECT_EQ(item.Get("QTY").ToText(), "12.3456");
    EXPECT_EQ(item.Get(std::size_t { 0 }).ToText(), "A-1");
    // Reading an unknown name gives a null value, whereas writing to one is refused with false.
    EXPECT_TRUE(item.Get("NoSuchField").IsNull());
    EXPECT_FALSE(item.Set("NoSuchField", Value(1)));
    EXPECT_EQ(item.IndexOfMember(&item.Price), std::optional<std::size_t>(4));
}

TEST(RecordAccess, ValuesThatDoNotFitAreRefusedAndLeaveTheField)
{
    VTEST_ITEM_Record item;
    item.Flag = 7;
    item.Price = Decimal(5);
    // Flag takes 0 to 255, so 256 and -1 fall just outside on either side.
    EXPECT_FALSE(item.Set("Flag", Value(256)));
    EXPECT_FALSE(item.Set("Flag", Value(-1)));
    EXPECT_FALSE(item.Set("Price", Value(Decimal(100000))));
    EXPECT_EQ(item.Flag, 7);
    // Price keeps two decimals, so 5 is 500 units, where Qty with four decimals would hold 50000.
    EXPECT_EQ(item.Price.Units(), 500);
}

TEST(RecordAccess, NullFlagsOnlyOnNullableFields)
{
    VTEST_ITEM_Record item;
    item.SetNull(item.ProjectID);
    // Code is not nullable, so this request has no effect.
    item.SetNull(item.Code);
    EXPECT_TRUE(item.IsNull(item.ProjectID));
    EXPECT_FALSE(item.IsNull(item.Code));
    EXPECT_TRUE(item.Get("ProjectID").IsNull());
    // Storing a value drops the null flag, and storing an empty Value sets it again.
    ASSERT_TRUE(item.Set("ProjectID", Value("P1")));
    EXPECT_FALSE(item.IsNullNamed("ProjectID"));
    ASSERT_TRUE(item.Set("ProjectID", Value()));
    EXPECT_TRUE(item.IsNullNamed("ProjectID"));
}

TEST(RecordAccess, ClearGivesZerosBlanksAndNoNulls)
{
    VTEST_ITEM_Record item;
    item.Code = "X";
    item.Note = "abc";
    item.Qty = Decimal(4);
    item.Seen = Date::FromYmd(2024, 2, 29);
    item.At = Time::FromHms(10, 0, 0);
    item.Weight = 2.5;
    item.SetNull(item.ProjectID);
    item.Clear();
    EXPECT_TRUE(item.Code.str().empty());
    // Note has a fixed length of 10 and clears to blanks, while Code clears to an empty string.
    EXPECT_EQ(item.Note.str(), std::string(10, ' '));
    EXPECT_EQ(item.Qty.Units(), 0);
    EXPECT_TRUE(item.Seen.IsNull());
    EXPECT_TRUE(item.At.IsNull());
    EXPECT_EQ(item.Weight, 0.0);
    EXPECT_FALSE(item.IsNull(item.ProjectID));
}

} // namespace
} // namespace tv
