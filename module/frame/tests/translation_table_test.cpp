/*
 * Checks the translation table in both its forms and in use. WalkGroup decodes the packed bytes
 * independently of the code that builds them, and the result is compared with the readable pairs.
 * Further tests pin the content of the table: its order, its character set, the number of empty
 * translations and the shortcuts. The last group loads the bytes into a TranslatorClass and asks
 * it for texts, expecting the English back wherever the Indonesian is empty.
 */
#include "module/frame/translation_table.h"
#include "platform/volre/translator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {
namespace {

struct WalkedPair {
    std::string english;
    std::string indonesian;
};

// What WalkGroup found. The pairs are complete only when `overran` is false, because the pair
// being read when the bytes ran out is still appended.
struct Walk {
    std::size_t items = 0;
    std::vector<WalkedPair> pairs;
    // Where the walk stopped; equals the group's size when the lengths account for every byte.
    std::size_t end = 0;
    bool overran = false;
};

// Decodes a group by following its length bytes. A group shorter than the two count bytes is
// reported as overrun with no pairs.
Walk WalkGroup(std::span<const std::uint8_t> group)
{
    Walk walk;
    if (group.size() < 2) {
        walk.overran = true;
        return walk;
    }
    // The low byte comes first: 427 is stored as 171 and 1, and 171 + 1 x 256 gives 427 again.
    walk.items = static_cast<std::size_t>(group[0]) | (static_cast<std::size_t>(group[1]) << 8);
    std::size_t at = 2;
    auto text = [&](std::string& out) {
        // The position is tested first, so the unsigned subtraction cannot wrap. With 10 bytes and
        // the length byte at 7, two characters still fit, at 8 and 9; a length of 3 is an overrun.
        if (at >= group.size() || group[at] > group.size() - at - 1) {
            walk.overran = true;
            return;
        }
        const std::size_t length = group[at];
        for (std::size_t i = 0; i < length; ++i) {
            out += static_cast<char>(group[at + 1 + i]);
        }
        at += 1 + length;
    };
    // The count drives the loop, not the end of the data, so bytes left over after the last pair
    // show up as an `end` smaller than the group.
    for (std::size_t i = 0; i < walk.items && !walk.overran; ++i) {
        WalkedPair pair;
        text(pair.english);
        text(pair.indonesian);
        walk.pairs.push_back(pair);
    }
    walk.end = at;
    return walk;
}

// A wrong length byte would shift every later read, so arriving exactly at the end after 427 pairs
// shows that count, lengths and size agree.
TEST(ModuleTranslationsTest, LengthBytesFromItemsOnwardReachExactlyTheEnd)
{
    const std::span<const std::uint8_t> group = ModuleTranslationsGroup();
    ASSERT_EQ(group.size(), 11904u);
    ASSERT_EQ(group.size(), kModuleTranslationsSize);

    const Walk walk = WalkGroup(group);

    ASSERT_FALSE(walk.overran);
    EXPECT_EQ(walk.items, 427u);
    EXPECT_EQ(walk.items, kModuleTranslationCount);
    EXPECT_EQ(walk.end, group.size());
}

// The sizes are asserted first because the loop indexes both lists. The entry numbers in the
// messages count from 1.
TEST(ModuleTranslationsTest, ByteFormHoldsTheReadableTableInOrder)
{
    const Walk walk = WalkGroup(ModuleTranslationsGroup());
    const std::span<const TranslationPair> pairs = ModuleTranslationPairs();
    ASSERT_EQ(walk.pairs.size(), pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        EXPECT_EQ(walk.pairs[i].english, pairs[i].english) << "entry " << i + 1;
        EXPECT_EQ(walk.pairs[i].indonesian, pairs[i].indonesian) << "entry " << i + 1;
    }
}

// The indexes count from 0, so 426 is the last of the 427 entries. The entry with quotation marks
// is checked on both sides, since its quotes have to be escaped in source text.
TEST(ModuleTranslationsTest, StoredOrderStartsEndsAndPlacesTheQuotedEntry)
{
    const std::span<const TranslationPair> pairs = ModuleTranslationPairs();
    ASSERT_EQ(pairs.size(), 427u);
    EXPECT_EQ(pairs[0].english, "  Default Value");
    EXPECT_EQ(pairs[128].english, "NQV SQL Browse in action...");
    EXPECT_EQ(pairs[365].english, "Set period status to \"closed\"");
    EXPECT_EQ(pairs[365].indonesian, "Set status periode menjadi \"closed\"");
    EXPECT_EQ(pairs[426].english, "to");
}

// English is the lookup key, so a duplicate would make the answer ambiguous. Characters must lie
// between 0x20 and 0x7E, which rules out control characters and multi-byte text.
TEST(ModuleTranslationsTest, EnglishTextsAreUniqueAndPlainAscii)
{
    std::set<std::string_view> seen;
    for (const TranslationPair& pair : ModuleTranslationPairs()) {
        EXPECT_TRUE(seen.insert(pair.english).second) << "duplicate: " << pair.english;
        for (std::string_view text : { pair.english, pair.indonesian }) {
            for (char c : text) {
                EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F)
                    << "in: " << text;
            }
        }
    }
}

// Pins the count, so a translation lost or filled in by accident is noticed; a deliberate change
// to the table must change this number too.
TEST(ModuleTranslationsTest, FiftyFiveTranslationsAreEmpty)
{
    std::size_t empty = 0;
    for (const TranslationPair& pair : ModuleTranslationPairs()) {
        empty += pair.indonesian.empty() ? 1u : 0u;
    }
    EXPECT_EQ(empty, 55u);
}

// True when an ampersand marks a shortcut letter, as in "Recei&ving". A doubled ampersand stands
// for a literal one and is skipped as a unit, and one followed by a blank or ending the text does
// not count: "A && B" and "A & B" both give false. Writing the bound as i + 1 keeps an empty text
// from wrapping below zero.
bool HasAccelerator(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&' && text[i + 1] == '&') {
            ++i;
        } else if (text[i] == '&' && text[i + 1] != ' ') {
            return true;
        }
    }
    return false;
}

// A translated menu or button keeps a keyboard shortcut; the one given pair without it is kept as written.
TEST(ModuleTranslationsTest, TranslationsCarryAnAcceleratorWhereTheEnglishHasOne)
{
    for (const TranslationPair& pair : ModuleTranslationPairs()) {
        if (pair.indonesian.empty() || pair.english == "Pending &Approval") {
            continue;
        }
        EXPECT_EQ(HasAccelerator(pair.indonesian), HasAccelerator(pair.english)) << pair.english;
    }
}

// Gives each test a translator that holds just this table. The assertions in SetUp are fatal, so a
// group that fails to load stops the test before its body runs.
class ModuleTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_translator.Init();
        const std::span<const std::uint8_t> group = ModuleTranslationsGroup();
        const Result<std::size_t> added = m_translator.AddTranslation(group.data(), group.size());
        ASSERT_TRUE(added.ok()) << added.message();
        ASSERT_EQ(added.value(), 427u);
    }

    TranslatorClass m_translator;
};

struct GivenPair {
    std::string english;
    std::string indonesian;
};

class ModuleGivenPairTest
    : public ModuleTranslatorTest
    , public ::testing::WithParamInterface<GivenPair> { };

// The pairs include "Receiving" and "Recei&ving", which differ only in the ampersand and must each
// find their own translation.
TEST_P(ModuleGivenPairTest, TranslatesExactly)
{
    EXPECT_EQ(m_translator.Translate(GetParam().english), GetParam().indonesian);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ModuleGivenPairTest,
    ::testing::Values(GivenPair { "Receiving", "Penerimaan" }, GivenPair { "Recei&ving", "&Penerimaan" },
        GivenPair { "Receiving - Record Will Be Added", "Penerimaan - Record akan di tambah" },
        GivenPair { "Purchase Return", "Retur Pembelian" }, GivenPair { "Approve", "Pengesahan" },
        GivenPair { "Pending &Approval", "Menunggu Penundaan" }, GivenPair { "Supplier ID:", "Kode Supplier:" },
        GivenPair { "Unit Price", "Harga Satuan" },
        GivenPair { "Update to last purchase price", "Perbaharui ke harga pembelian terakhir" },
        GivenPair { "NQV SQL Browse in action...", "Sedang melihat NQV SQL..." },
        GivenPair { "Click again for reverse sorting,without changing the sort by.",
            "Klik lagi untuk membalik pengurutan tanpa mengubah dasar urutan." },
        GivenPair { "Set period status to \"closed\"", "Set status periode menjadi \"closed\"" }));

class ModuleUntranslatedTest
    : public ModuleTranslatorTest
    , public ::testing::WithParamInterface<std::string> { };

// The text must be present in the table with an empty translation. Without the `found` check, a
// text missing from the table could pass merely by coming back unchanged.
TEST_P(ModuleUntranslatedTest, PicturesMarkersAndNamesStayAsTheyAre)
{
    const std::string text = GetParam();
    bool found = false;
    for (const TranslationPair& pair : ModuleTranslationPairs()) {
        if (pair.english == text) {
            found = true;
            EXPECT_TRUE(pair.indonesian.empty()) << text;
        }
    }
    EXPECT_TRUE(found) << text;
    EXPECT_EQ(m_translator.Translate(text), text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ModuleUntranslatedTest,
    ::testing::Values("@n-25.4", "@n21.2", "s10", "s255", "n-17.4", "d6-", "D6-", "<+No>", "<+P>", "&File", "&Post",
        "OK", "Header1", "Model Segment 3", "ZVDetail1", "to"));

// Runs the whole table through the translator, where the cases above are only samples.
TEST_F(ModuleTranslatorTest, EveryTranslatedTextOfTheTableTranslatesToItsPair)
{
    for (const TranslationPair& pair : ModuleTranslationPairs()) {
        const std::string expected(pair.indonesian.empty() ? pair.english : pair.indonesian);
        EXPECT_EQ(m_translator.Translate(pair.english), expected);
    }
}

// SetUp has already added the group once, so this is the second time. Both the pair count and
// every answer must stay the same.
TEST_F(ModuleTranslatorTest, AddingTheGroupAgainChangesNothingVisible)
{
    const std::size_t count = m_translator.PairCount();
    const std::span<const std::uint8_t> group = ModuleTranslationsGroup();
    ASSERT_TRUE(m_translator.AddTranslation(group.data(), group.size()).ok());
    EXPECT_EQ(m_translator.PairCount(), count);
    EXPECT_EQ(count, 427u);
    for (const TranslationPair& pair : ModuleTranslationPairs()) {
        const std::string expected(pair.indonesian.empty() ? pair.english : pair.indonesian);
        EXPECT_EQ(m_translator.Translate(pair.english), expected);
    }
}

} // namespace
} // namespace tv
