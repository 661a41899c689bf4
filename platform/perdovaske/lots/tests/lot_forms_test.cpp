// The lot and lot-detail forms of a receipt line, played by a scripted operator on the demo database.
#include "platform/perdovaske/documents/tests/document_fixture.h"
#include "platform/perdovaske/lots/lot_forms.h"
#include "platform/ui/scripted_display.h"
#include "platform/volre/framework/request_globals.h"
#include "platform/volre/records.h"
#include "tests/support/document_buffers.h"

#include <functional>
#include <string>

namespace tv::testing {
namespace {

// Line JKT/104/1: 25.5 KG of PET resin with its one lot LOT-R-2612A and that lot's one detail BAG-01.
class LotFormTest : public DemoDocumentTest {
protected:
    void SetUp() override
    {
        DemoDocumentTest::SetUp();
        LoadDocumentLine("JKT", 104, 1);
        // A failure reported by the scripted display becomes a test failure with its account of
        // the run.
        m_display.OnFailure([](const std::string& account) { ADD_FAILURE() << account; });
    }

    // The script must be queued before this call. The request is set first because the form reads
    // its task from that global, and the final check catches scripted steps the form never
    // reached.
    void Play(Byte request, const std::function<void()>& form)
    {
        framework::RequestGlobal() = request;
        {
            DisplayScope scope(m_display);
            form();
        }
        EXPECT_TRUE(m_display.Finished()) << m_display.Account();
    }

    static std::int64_t Lots() { return Count("SELECT count(*) FROM INTransLot WHERE SiteID = 'JKT' AND Sys = 104"); }

    ScriptedDisplay m_display;
};

TEST_F(LotFormTest, InsertStoresTheLotOfTheLineInItsUnit)
{
    m_display.In("FINTRANSLOT2")
        .Type("?INTL:LOTID", "LOT-R-2612B")
        .Type("?INTL:QT", "4.5")
        .Type("?INTL:EXPIRED", "2027-06-30")
        .Press("?OK");
    // The stored 25.5 and the new 4.5 make exactly 30.0, which passes because only a larger total
    // is refused.
    Play(RequestInsert, [] { FINTRANSLOT2(0, 0, 1, 30.0); });
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCompleted);
    const std::string lot = "FROM INTransLot WHERE SiteID = 'JKT' AND Sys = 104 AND LineNo = 1 AND LotID = "
                            "'LOT-R-2612B'";
    // Both columns hold 4.5 in ten-thousandths: the entry was made in KG and the conversion to the
    // item's inventory unit left it unchanged.
    EXPECT_EQ(Count("SELECT Qty " + lot), 45000);
    EXPECT_EQ(Count("SELECT QT " + lot), 45000);
    EXPECT_EQ(Text("SELECT UnitID " + lot), "KG");
    EXPECT_EQ(Text("SELECT ItemID " + lot), "RESIN-PET");
    EXPECT_EQ(Text("SELECT Expired " + lot), "2027-06-30");
}

// One entry the form must turn down, with the warning it must give; name only labels the test
// case.
struct RefusedLot {
    const char* name;
    const char* lot;
    const char* quantity;
    const char* message;
};

class RefusedLots
    : public LotFormTest
    , public ::testing::WithParamInterface<RefusedLot> { };

TEST_P(RefusedLots, AreNotStored)
{
    const RefusedLot& c = GetParam();
    m_display.In("FINTRANSLOT2").Type("?INTL:LOTID", c.lot).Type("?INTL:QT", c.quantity).Press("?OK");
    m_display.ExpectMessage(c.message, "Warning", Icon::Exclamation);
    // A refusal leaves the form open, so the script has to cancel to get out. That is why the
    // response is Cancelled and the demo lot remains the only one.
    m_display.Press("?CANCEL");
    Play(RequestInsert, [] { FINTRANSLOT2(0, 0, 1, 30.0); });
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCancelled);
    EXPECT_EQ(Lots(), 1);
}

// The cases follow the order of the checks in Refusal. Each breaks one rule and meets those tested
// before it, so the expected message can come from that rule only.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedLots,
    ::testing::Values(RefusedLot { "NoLotID", "", "1", "Lot ID is required" },
        RefusedLot { "ZeroQuantity", "LOT-X", "0", "Lot quantity must be above 0" },
        RefusedLot { "NegativeQuantity", "LOT-X", "-2", "Lot quantity must be above 0" },
        // 25.5 stored and 5 more exceed the 30 the order line allows.
        RefusedLot { "OverTheOrder", "LOT-X", "5", "Qty exceeds outstanding order qty" }),
    [](const ::testing::TestParamInfo<RefusedLot>& param) { return std::string(param.param.name); });

TEST_F(LotFormTest, DetailsMayNotExceedTheirLot)
{
    // The detail form primes its parent key from INTL, so the lot is placed there by hand.
    INTL.SiteID = "JKT";
    INTL.Sys = 104;
    INTL.LineNo = 1;
    INTL.LotID = "LOT-R-2612A";
    // One more unit is already too much, which means BAG-01 holds more than 24.5 of the lot's
    // 25.5.
    m_display.In("FINTRANSLOTDTL").Type("?INTLD:DTLID", "BAG-02").Type("?INTLD:QTY", "1").Press("?OK");
    m_display.ExpectMessage("Detail quantity exceeds the lot quantity", "Warning", Icon::Exclamation);
    m_display.Press("?CANCEL");
    Play(RequestInsert, [] { FINTRANSLOTDTL(25.5, "KG", ""); });
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCancelled);
    EXPECT_EQ(Count("SELECT count(*) FROM INTransLotDtl WHERE SiteID = 'JKT' AND Sys = 104"), 1);

    // Cutting BAG-01 to 20 leaves room for exactly 5.5, so the second try tests the boundary from
    // the accepted side.
    Exec("UPDATE INTransLotDtl SET Qty = 200000 WHERE DtlID = 'BAG-01'");
    m_display.In("FINTRANSLOTDTL").Type("?INTLD:DTLID", "BAG-02").Type("?INTLD:QTY", "5.5").Press("?OK");
    Play(RequestInsert, [] { FINTRANSLOTDTL(25.5, "KG", ""); });
    EXPECT_EQ(framework::ResponseGlobal(), ResponseCompleted);
    EXPECT_EQ(Count("SELECT Qty FROM INTransLotDtl WHERE SiteID = 'JKT' AND Sys = 104 AND DtlID = 'BAG-02'"), 55000);
}

} // namespace
} // namespace tv::testing
