/*
 * Tests two kinds of drop list on the fixture's window: one filled from the entity table and one
 * with fixed choices. The entity tests configure a drop, load it through the window manager, and
 * then compare the rows shown, the selection and the fields copied on a choice. Filter bounds come
 * from the thread's bindings, which are set before each test and removed after it.
 */
#include "platform/volre/browse/choice_drop.h"
#include "platform/volre/browse/file_drop_class.h"
#include "platform/volre/browse/tests/browse_fixture.h"
#include "platform/volre/records.h"

#include <gtest/gtest.h>

namespace tv::testing {

namespace {

// Positions of the two droplists among the controls of ListLayout, counted from 1.
constexpr int kEntityDrop = 10;
constexpr int kLineTypeDrop = 11;

class DropLists : public BrowseDatabase {
protected:
    void SetUp() override
    {
        BrowseDatabase::SetUp();
        Exec("INSERT INTO ZVEntity (EntityID, Name_) VALUES ('E1', 'One'), ('E2', 'Two'), ('E3', 'Three'), "
             "('E''4', 'Quote')");
        ThreadBindings().Bind("Glo:Entity1", Value("E2"));
        ThreadBindings().Bind("Glo:Entity2", Value("E3"));
    }

    void TearDown() override
    {
        // The thread's bindings outlive the fixture, so they are removed here to keep them from
        // reaching later tests.
        ThreadBindings().Unbind("Glo:Entity1");
        ThreadBindings().Unbind("Glo:Entity2");
        BrowseDatabase::TearDown();
    }

    // The first Init names the control, table and key; the second, on the window manager, comes
    // last because it loads the rows with the filter and fields set by then. LOC:EntityName is
    // defined before that, as the target of the second update field. A failed assertion leaves
    // only this helper, not the calling test.
    void SetUpEntityDrop(FileDropClass& drop, const std::string& filter)
    {
        drop.Init(kEntityDrop, Access::ZVENTITY, "ZVE:KEY1");
        drop.SetFilter(filter);
        drop.AddField("ZVE:EntityID");
        drop.AddUpdateField("ZVE:EntityID", "INT4:EntityID");
        drop.AddUpdateField("ZVE:Name_", "LOC:EntityName");
        ASSERT_EQ(Access::ZVENTITY.Open(), 0);
        m_locals.Define("LOC:EntityName", Value(std::string()));
        drop.Init(*m_manager);
    }

    // Takes the first cell of each row, which here is the entity's ID.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const ListRow& row : m_window->Rows(kEntityDrop)) {
            shown.push_back(row.cells.front().ToText());
        }
        return shown;
    }
};

struct FilterCase {
    std::string filter;
    std::vector<std::string> shown;
};

class EntityDropFilter
    : public DropLists
    , public ::testing::WithParamInterface<FilterCase> { };

TEST_P(EntityDropFilter, ListsTheRowsTheBoundExpressionAllows)
{
    FileDropClass drop;
    SetUpEntityDrop(drop, GetParam().filter);
    EXPECT_EQ(drop.LastError(), "");
    EXPECT_EQ(Shown(), GetParam().shown);
}

// With no filter E'4 comes first, since the apostrophe sorts before the digit 1.
INSTANTIATE_TEST_SUITE_P(Filters, EntityDropFilter,
    ::testing::Values(FilterCase { "", { "E'4", "E1", "E2", "E3" } },
        FilterCase { "ZVE:EntityID >= Glo:Entity1 and  ZVE:EntityID <= Glo:Entity2", { "E2", "E3" } },
        FilterCase { "ZVE:EntityID = 'E''4'", { "E'4" } },
        FilterCase { "ZVE:Name_ = 'Two' or ZVE:EntityID = 'E1'", { "E1", "E2" } }));

TEST_F(DropLists, ChoosingAnEntryCopiesItsFieldsAndTheBuffersComeBack)
{
    FileDropClass drop;
    // Loading reads entities through the table, so this marker shows that the record buffer is put
    // back afterwards.
    ZVE.EntityID = "KEEP";
    SetUpEntityDrop(drop, "ZVE:EntityID >= Glo:Entity1 and ZVE:EntityID <= Glo:Entity2");
    EXPECT_EQ(ZVE.EntityID.Trimmed(), "KEEP");
    // Choices count from 1: the rows are E2 and E3, so 2 takes E3 and 3 is out of range.
    ASSERT_TRUE(drop.TakeChoice(2));
    EXPECT_EQ(INT4.EntityID.Trimmed(), "E3");
    EXPECT_EQ(m_locals.Get("LOC:EntityName")->ToText(), "Three");
    EXPECT_FALSE(drop.TakeChoice(3));
    // The bound values are read at each reload.
    ThreadBindings().Bind("Glo:Entity1", Value("E1"));
    // With the lower bound now E1, the list grows to three rows, and the selection follows the
    // stored E3 from row 2 to row 3.
    drop.ResetQueue(true);
    EXPECT_EQ(Shown(), (std::vector<std::string> { "E1", "E2", "E3" }));
    EXPECT_EQ(m_window->Selection(kEntityDrop), 3);
}

TEST_F(DropLists, AnUnboundNameListsNothingAndSaysWhy)
{
    FileDropClass drop;
    SetUpEntityDrop(drop, "ZVE:EntityID = Glo:NotBound");
    EXPECT_TRUE(Shown().empty());
    // The message must name the unbound name, so that an empty list can be explained.
    EXPECT_NE(drop.LastError().find("Glo:NotBound"), std::string::npos);
}

TEST_F(DropLists, ARangeLimitsTheRows)
{
    FileDropClass drop;
    // Added before the helper loads the drop, so the range already applies to the first load.
    drop.AddRange("ZVE:Name_", [] { return Value("One"); });
    SetUpEntityDrop(drop, "");
    EXPECT_EQ(Shown(), (std::vector<std::string> { "E1" }));
}

TEST_F(DropLists, FixedChoicesShowTextsAndStoreValues)
{
    // Each shown text is followed by its stored value after a #, so Normal stores N and Trailer
    // stores T.
    ChoiceDrop line_type(kLineTypeDrop, "Normal|#N|Trailer|#T");
    EXPECT_EQ(line_type.TextOf(Value("T")), "Trailer");
    EXPECT_EQ(line_type.ValueOf("Normal")->ToText(), "N");
    EXPECT_FALSE(line_type.ValueOf("Other"));
    // Set before Init, which selects the entry matching the field: T is the second.
    INT2.LineType = "T";
    line_type.Init(*m_manager);
    EXPECT_EQ(m_window->Selection(kLineTypeDrop), 2);
    m_window->SetSelection(kLineTypeDrop, 1);
    // Plays a user's choice: the selection moves first, then the accepted event makes TakeEvent
    // store N in the field.
    m_window->SetCurrentEvent({ Event::Accepted, kLineTypeDrop });
    line_type.TakeEvent();
    EXPECT_EQ(INT2.LineType.Trimmed(), "N");
}

} // namespace

} // namespace tv::testing
