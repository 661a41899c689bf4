/*
 * Checks that ZV_EditDeleteLog adds one row to ZVEditDeleteLog for each accepted call, with a date
 * and time that are not among its five arguments, and adds none for a call it refuses.
 */
#include "platform/server/tests/routine_document_fixture.h"

namespace tv::server::testing {
namespace {

constexpr const char* kLog = "NoResultCall \"DBA\".ZV_EditDeleteLog(?, ?, ?, ?, ?)";

TEST_F(DemoDocuments, EditDeleteLogNotesEachDeleteWithTheServerClock)
{
    ASSERT_EQ(Call(kLog, { Value("IN"), Value(1), Value("RCVM "), Value("GR/MAN/001"), Value("CLERK") }), "");
    ASSERT_EQ(Call(kLog, { Value("IN"), Value(2), Value("RTN1"), Value("RT-2612-0001"), Value("SUPER") }), "");
    // LogID counts up from 1 in call order, both rows carry the same clock reading, and the padded
    // type RCVM is stored without its blank.
    EXPECT_EQ(
        Text("SELECT group_concat(LogID || '|' || LogDate || '|' || LogTime || '|' || App || '|' || TransCode || '|' "
             "|| TrType || '|' || TrNo || '|' || LoginID, ';') FROM (SELECT * FROM ZVEditDeleteLog ORDER BY LogID)"),
        "1|2026-12-20|3600001|IN|1|RCVM|GR/MAN/001|CLERK;2|2026-12-20|3600001|IN|2|RTN1|RT-2612-0001|SUPER");
}

TEST_F(DemoDocuments, EditDeleteLogRefusesAnEntryWithoutDocumentOrArguments)
{
    // A document number made only of blanks counts as empty.
    EXPECT_NE(Call(kLog, { Value("IN"), Value(1), Value("RCVM"), Value("  "), Value("CLERK") }).find("empty"),
        std::string::npos);
    EXPECT_NE(Call("NoResultCall \"DBA\".ZV_EditDeleteLog(?, ?)", { Value("IN"), Value(1) }).find("expects 5"),
        std::string::npos);
    EXPECT_EQ(Count("SELECT count(*) FROM ZVEditDeleteLog"), 0);
}

} // namespace
} // namespace tv::server::testing
