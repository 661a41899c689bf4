// The remarks form of a document's header, played by a scripted operator on the demo database.
#include "platform/perdovaske/documents/tests/document_fixture.h"
#include "platform/perdovaske/numbering/add_remarks.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/globals.h"
#include "platform/volre/records.h"

namespace tv::testing {
namespace {

class AddRemarksTest : public DemoDocumentTest {
protected:
    void PlayOn(Byte request, ScriptedDisplay& display)
    {
        // The form takes its document from these globals and its task from the request, so all of
        // them are set before it opens.
        GLO.SiteID.Set("JKT");
        GLO.Sys.Set(101);
        GLO.App.Set("IN");
        framework::RequestGlobal() = request;
        display.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
        {
            DisplayScope scope(display);
            FINADDREMARKS();
        }
        // Fails when the form closed before every scripted step was used.
        EXPECT_TRUE(display.Finished()) << display.Account();
    }
};

TEST_F(AddRemarksTest, InsertNumbersTheRemarkAfterTheDocumentsLast)
{
    // The last number is read from the data and not assumed; for a document without remarks
    // coalesce gives 0, and the new remark would be number 1.
    const std::int64_t before
        = Count("SELECT coalesce(max(Number), 0) FROM ZVAdditionalRemarks WHERE SiteID = 'JKT' AND Sys = 101");
    ScriptedDisplay display;
    display.In("FINADDREMARKS").Type("?ZVAR:REMARKS", "Seals checked at the dock").Press("?OK");
    PlayOn(RequestInsert, display);
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCompleted);
    // Looking the row up under before + 1 checks the numbering and the text in one step.
    EXPECT_EQ(Text("SELECT Remarks FROM ZVAdditionalRemarks WHERE SiteID = 'JKT' AND Sys = 101 AND App = 'IN' "
                   "AND Number = ?",
                  { Value(before + 1) }),
        "Seals checked at the dock");
}

TEST_F(AddRemarksTest, CancelStoresNothing)
{
    // Counts the whole table, so a remark stored under some other document would be noticed too.
    const std::int64_t before = Count("SELECT COUNT(*) FROM ZVAdditionalRemarks");
    ScriptedDisplay display;
    display.In("FINADDREMARKS").Type("?ZVAR:REMARKS", "Never kept").Press("?CANCEL");
    PlayOn(RequestInsert, display);
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCancelled);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ZVAdditionalRemarks"), before);
}

TEST_F(AddRemarksTest, ChangeRewritesTheRemarkInTheBuffer)
{
    // The remark needs to be in the table and in the buffer: the change works on the row ZVAR
    // names, and the result is read back from the database.
    Exec("INSERT INTO ZVAdditionalRemarks (SiteID, Sys, App, Number, Remarks) VALUES ('JKT', 101, 'IN', 77, 'Old')");
    ZVAR.SiteID = "JKT";
    ZVAR.Sys = 101;
    ZVAR.App = "IN";
    ZVAR.Number = 77;
    ZVAR.Remarks = "Old";
    ScriptedDisplay display;
    display.In("FINADDREMARKS").Type("?ZVAR:REMARKS", "New").Press("?OK");
    PlayOn(RequestChange, display);
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCompleted);
    // Finding the new text under number 77 shows that a change keeps the remark's number and does
    // not take the next one.
    EXPECT_EQ(
        Text("SELECT Remarks FROM ZVAdditionalRemarks WHERE SiteID = 'JKT' AND Sys = 101 AND Number = 77"), "New");
}

} // namespace
} // namespace tv::testing
