#include "platform/ui/layout.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace tv::testing {
namespace {

// The two kinds' line windows share the form's control numbers: the same controls in the same order, of the
// same kinds and bound to the same fields. They differ only in the window title, some captions and which
// controls each shows.
TEST(LineLayouts, TheReturnWindowMatchesTheReceiptWindowControlByControl)
{
    const Layout receipt = LoadLayout("talvo005");
    const Layout ret = LoadLayout("talvo019");
    EXPECT_EQ(receipt.window.title, "Update Receiving Detail");
    EXPECT_EQ(ret.window.title, "Update Purchase Return Detail");
    ASSERT_EQ(receipt.controls.size(), ret.controls.size());

    // Shown by one kind only: the receipt's allocation, outstanding and upload controls, the return's reason,
    // invoice number (and the allow-minus text both show at run time).
    const std::set<std::string> receipt_only { "?POGROUP", "?UPD_ITEM", "?TAB:4", "?GROUPCSV" };
    const std::set<std::string> return_only { "?STRING13", "?LOC:REASON", "?INT2:INVOICENO:PROMPT", "?INT2:INVOICENO" };
    const std::map<std::string, std::string> return_captions { { "?INT2:LENGTH_:PROMPT", "Length :" },
        { "?INT2:WIDTH_:PROMPT", "Width :" } };
    for (std::size_t at = 0; at < receipt.controls.size(); ++at) {
        const ControlDef& a = receipt.controls[at];
        const ControlDef& b = ret.controls[at];
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.number, b.number);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.use, b.use);
        EXPECT_EQ(a.parent, b.parent);
        EXPECT_EQ(a.picture, b.picture);
        EXPECT_EQ(a.format, b.format);
        const auto caption = return_captions.find(a.name);
        EXPECT_EQ(b.text, caption == return_captions.end() ? a.text : caption->second);
        EXPECT_EQ(a.hidden, return_only.contains(a.name) || (b.hidden && !receipt_only.contains(a.name)));
        EXPECT_EQ(b.hidden, receipt_only.contains(a.name) || (a.hidden && !return_only.contains(a.name)));
    }
}

} // namespace
} // namespace tv::testing
