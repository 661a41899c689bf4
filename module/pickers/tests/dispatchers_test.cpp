// The dispatchers: which picker each opens for the buffers, globals and item it reads, and that the
// caller's request and the picker's answer pass through untouched.
#include "module/frame/entry_table.h"
#include "module/frame/procedures.h"
#include "module/pickers/dispatchers.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"
#include "tests/support/scratch_database.h"
#include "tests/support/sql_helpers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tv::testing {
namespace {

// One row of the choice table: the values put into the buffers and the net-stock global, and the
// single picker they must lead to. Some rows fill a field the dispatcher has to ignore, as
// pobatch_header_project_ignored does with header project P-01 beside type flag 0.
struct DispatchCase {
    // Becomes the test's name suffix through the generator at the end of the suite, so it must be
    // unique and hold only letters, digits and underscores.
    const char* name;
    void (*dispatcher)();
    const char* header_project;
    Short type_project;
    Short net_stock;
    const char* line_item;
    const char* expected;
};

// A database with one stock item and one item without stock; the buffers cleared.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ScratchDatabaseOptions options;
        options.demo_data = false;
        const sql::Status created = m_database.Create("dispatch", options);
        ASSERT_TRUE(created.IsOk()) << created.Message();
        // The item types drive the return-line choice: type 3 goes to the service picker, type 1
        // on to the net-stock flag. The macro is needed because a fatal failure inside Exec
        // returns from Exec alone and SetUp would carry on.
        ASSERT_NO_FATAL_FAILURE(Exec("INSERT INTO INItem (ItemID, Description, ItemType) VALUES "
                                     "('BOLT', 'Bolt M8', 1), ('FREIGHT', 'Freight charge', 3)"));
        // The flag is a global that outlives the test, so its value is kept before a case
        // overwrites it and TearDown puts it back.
        m_net_stock = GLO.CalculateNetStock.Get();
        // The buffers are shared too: a project or item left by an earlier case could otherwise
        // decide which picker the next one opens.
        INT4.Clear();
        INT2.Clear();
        ZVT.Clear();
        INI26.Clear();
    }

    void TearDown() override
    {
        GLO.CalculateNetStock = m_net_stock;
        GlobalRequest = 0;
        GlobalResponse = 0;
        m_database.Remove();
    }

    // Runs `dispatcher` as a form's lookup does, with a picker that answers ResponseCompleted; the names of
    // the pickers it opened.
    std::vector<std::string> Dispatch(void (*dispatcher)())
    {
        std::vector<std::string> opened;
        GlobalRequest = RequestSelect;
        // Starting from 0 means that a ResponseCompleted found afterwards was set during this
        // dispatch and is not left over.
        GlobalResponse = 0;
        // The callback stands in for the real opening, so no window is shown. It holds a reference
        // to the local list, which is why the scope must not outlive this function.
        pickers::PickerOpenerScope scope([&](std::string_view procedure) {
            opened.emplace_back(procedure);
            // Read at the moment of opening: a look at GlobalRequest after the dispatch could not
            // tell whether the picker itself had been given the caller's request.
            m_request_seen = GlobalRequest;
            GlobalResponse = ResponseCompleted;
        });
        dispatcher();
        return opened;
    }

    ScratchDatabase m_database;
    Short m_net_stock = 0;
    Byte m_request_seen = 0;
};

// Adds the table's parameter to the common fixture, so the cases and the single tests below share
// one set-up and one Dispatch.
class DispatcherChoiceTest
    : public DispatcherTest
    , public ::testing::WithParamInterface<DispatchCase> { };

TEST_P(DispatcherChoiceTest, OpensThePickerItsTestChooses)
{
    const DispatchCase& c = GetParam();
    INT4.ProjectID = c.header_project;
    ZVT.UseProject_ = c.type_project;
    GLO.CalculateNetStock = c.net_stock;
    INT2.ItemID = c.line_item;

    // Comparing the whole list also checks the count: a dispatcher that opens no picker, or a
    // second one after the right one, fails here.
    EXPECT_EQ(Dispatch(c.dispatcher), std::vector<std::string> { c.expected });
    EXPECT_EQ(m_request_seen, RequestSelect);
    EXPECT_EQ(GlobalRequest, RequestSelect);
    EXPECT_EQ(GlobalResponse, ResponseCompleted);
}

// Flags of 2 and -1 are there because a project or net-stock flag counts only when it equals 1; a
// dispatcher testing for nonzero would pass the 0 and 1 rows and fail these. The return-line rows
// give FREIGHT both flag values to show that the item's type is looked at first.
INSTANTIATE_TEST_SUITE_P(Dispatchers, DispatcherChoiceTest,
    ::testing::Values(
        // The order-batch dispatchers follow the transaction type's project flag, not the header.
        DispatchCase { "pobatch_project_type", &SELECT_POBATCH, "", 1, 0, "", "Select_POBatchOut_Project" },
        DispatchCase { "pobatch_plain_type", &SELECT_POBATCH, "", 0, 0, "", "Select_POBatchOut_NoProject" },
        DispatchCase { "pobatch_flag_two", &SELECT_POBATCH, "", 2, 0, "", "Select_POBatchOut_NoProject" },
        DispatchCase {
            "pobatch_header_project_ignored", &SELECT_POBATCH, "P-01", 0, 0, "", "Select_POBatchOut_NoProject" },
        DispatchCase { "po_project_type", &SELECT_PO, "", 1, 0, "", "Select_POBatchReceived_Project" },
        DispatchCase { "po_plain_type", &SELECT_PO, "P-01", 0, 0, "", "Select_POBatchReceived_NoProject" },
        DispatchCase { "po_flag_minus_one", &SELECT_PO, "", -1, 0, "", "Select_POBatchReceived_NoProject" },
        // The order-line dispatchers follow the header's project alone.
        DispatchCase { "no_po_project", &SELECTNO_PO, "P-01", 0, 0, "", "SelectNo_OutStandPO_Project" },
        DispatchCase { "no_po_none", &SELECTNO_PO, "", 1, 0, "", "SelectNo_OutStandPO_NoProject" },
        DispatchCase { "no_po_blanks_are_none", &SELECTNO_PO, "   ", 1, 0, "", "SelectNo_OutStandPO_NoProject" },
        DispatchCase { "line_po_project", &SELECTLINE_PO, "P-01", 0, 0, "", "SelectLine_OutStandPO_Project" },
        DispatchCase { "line_po_none", &SELECTLINE_PO, "", 1, 0, "", "SelectLine_OutStandPO_NoProject" },
        DispatchCase { "pono_project", &SELECT_PONO, "P-01", 0, 0, "", "SelectNo_POReceived_Project" },
        DispatchCase { "pono_none", &SELECT_PONO, "", 1, 0, "", "SelectNo_POReceived_NoProject" },
        DispatchCase { "polineno_project", &SELECT_POLINENO, "P-01", 0, 0, "", "SelectLine_POReceived_Project" },
        DispatchCase { "polineno_none", &SELECT_POLINENO, "", 1, 0, "", "SelectLine_POReceived_NoProject" },
        // The receipt line's location: the net-stock flag alone.
        DispatchCase {
            "receipt_location_net_stock", &SELECTLOCATIONWITHCALCULATE, "", 0, 1, "FREIGHT", "SelectLocation_Rec" },
        DispatchCase { "receipt_location_plain", &SELECTLOCATIONWITHCALCULATE, "", 0, 0, "", "SelectLocation_Rec_NC" },
        DispatchCase {
            "receipt_location_flag_two", &SELECTLOCATIONWITHCALCULATE, "", 0, 2, "", "SelectLocation_Rec_NC" },
        // The return line's location: the item's type first, then the net-stock flag.
        DispatchCase { "return_location_service_item", &IN_CHOOSE_LOCATIONPRET, "", 0, 1, "FREIGHT",
            "SelectLocation_ServicesPRet" },
        DispatchCase { "return_location_service_item_plain", &IN_CHOOSE_LOCATIONPRET, "", 0, 0, "FREIGHT",
            "SelectLocation_ServicesPRet" },
        DispatchCase {
            "return_location_stock_net", &IN_CHOOSE_LOCATIONPRET, "", 0, 1, "BOLT", "SelectLocation_ItemBalPRet" },
        DispatchCase {
            "return_location_stock_plain", &IN_CHOOSE_LOCATIONPRET, "", 0, 0, "BOLT", "SelectLocation_ItemBalPRet_NC" },
        DispatchCase { "return_location_stock_flag_two", &IN_CHOOSE_LOCATIONPRET, "", 0, 2, "BOLT",
            "SelectLocation_ItemBalPRet_NC" },
        DispatchCase {
            "return_location_no_item", &IN_CHOOSE_LOCATIONPRET, "", 0, 1, "", "SelectLocation_ItemBalPRet" }),
    [](const ::testing::TestParamInfo<DispatchCase>& param) { return std::string(param.param.name); });

// The dispatcher's read of the item is a lasting effect: INI26 still holds the full record after
// the picker has answered. The net-stock flag is not set here because the picker chosen is not
// checked.
TEST_F(DispatcherTest, ReturnLocationLeavesTheFetchedItemInItsBuffer)
{
    INT2.ItemID = "FREIGHT";
    Dispatch(&IN_CHOOSE_LOCATIONPRET);
    EXPECT_EQ(INI26.ItemID.Trimmed(), "FREIGHT");
    EXPECT_EQ(INI26.Description.Trimmed(), "Freight charge");
    EXPECT_EQ(INI26.ItemType, 3);
}

// An item that cannot be read must not be taken for the item the buffer held before it.
TEST_F(DispatcherTest, ReturnLocationOfAnUnknownItemIgnoresTheItemBufferedBefore)
{
    // With the flag at 1 and an old type 3 in the buffer, the two outcomes differ: using the stale
    // type would open SelectLocation_ServicesPRet, while ignoring it leads to
    // SelectLocation_ItemBalPRet.
    GLO.CalculateNetStock = Short { 1 };
    INI26.ItemID = "FREIGHT";
    INI26.ItemType = 3;
    INT2.ItemID = "NO-SUCH";
    EXPECT_EQ(Dispatch(&IN_CHOOSE_LOCATIONPRET), std::vector<std::string> { "SelectLocation_ItemBalPRet" });
    // After the failed read the buffer keeps the key that was looked for, but the type is back to
    // 0, so nothing of FREIGHT remains to be mistaken for the line's item.
    EXPECT_EQ(INI26.ItemID.Trimmed(), "NO-SUCH");
    EXPECT_EQ(INI26.ItemType, 0);
}

// The real opening goes through the module's entries: every picker a dispatcher can choose must be one.
TEST_F(DispatcherTest, EveryChosenPickerIsAModuleEntry)
{
    // These names repeat by hand the ones expected in the table above; a picker added to a
    // dispatcher has to be added to both, or its entry goes unchecked.
    for (const char* picker : { "Select_POBatchOut_Project", "Select_POBatchOut_NoProject",
             "Select_POBatchReceived_Project", "Select_POBatchReceived_NoProject", "SelectNo_OutStandPO_Project",
             "SelectNo_OutStandPO_NoProject", "SelectLine_OutStandPO_Project", "SelectLine_OutStandPO_NoProject",
             "SelectNo_POReceived_Project", "SelectNo_POReceived_NoProject", "SelectLine_POReceived_Project",
             "SelectLine_POReceived_NoProject", "SelectLocation_ServicesPRet", "SelectLocation_ItemBalPRet",
             "SelectLocation_ItemBalPRet_NC", "SelectLocation_Rec", "SelectLocation_Rec_NC" }) {
        const TalvorenkishEntry* entry = FindModuleEntry(picker);
        // An assertion that ends the test, since the next line reads through the pointer; a wrong
        // kind is only recorded and the remaining names are still checked.
        ASSERT_NE(entry, nullptr) << picker;
        EXPECT_EQ(entry->kind, TalvorenkishWindowEntry) << picker;
    }
}

} // namespace
} // namespace tv::testing
