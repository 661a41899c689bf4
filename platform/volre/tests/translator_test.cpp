/*
 * Exercises TranslatorClass with translation groups built in their byte form. Group encodes pairs
 * of texts, AddTranslation loads them and Translate looks them up, first exactly and then with
 * blanks and accelerator marks set aside. Further tests cover replaced pairs, malformed groups,
 * the Init and Kill cycle, and translation on several threads while groups are being added. A text
 * without a usable translation must come back unchanged throughout.
 */
#include "platform/volre/translator.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace tv {
namespace {

struct Pair {
    std::string original;
    std::string translation;
};

// Byte form of a group; items defaults to the number of pairs.
std::vector<std::uint8_t> Group(const std::vector<Pair>& pairs, int items = -1)
{
    // A negative items means the true number of pairs. Other values let a test write a count that
    // disagrees with the data.
    const auto count = static_cast<std::uint16_t>(items < 0 ? static_cast<int>(pairs.size()) : items);
    // The count goes low byte first: 2 pairs give 2, 0 and 0xFFFF gives 255, 255.
    std::vector<std::uint8_t> bytes { static_cast<std::uint8_t>(count & 0xFFu), static_cast<std::uint8_t>(count >> 8) };
    auto put = [&bytes](const std::string& text) {
        // A single length byte precedes the characters and no terminator follows, so texts here
        // must stay within 255 bytes.
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        for (char c : text) {
            bytes.push_back(static_cast<std::uint8_t>(c));
        }
    };
    for (const Pair& pair : pairs) {
        put(pair.original);
        put(pair.translation);
    }
    return bytes;
}

const std::vector<Pair>& SamplePairs()
{
    // The list holds one example per matching rule: originals that differ only in their mark,
    // literal and doubled ampersands, leading blanks, and empty translations.
    static const std::vector<Pair> pairs = {
        { "&Insert", "&Tambah" },
        { "Receiving", "Penerimaan" },
        { "Recei&ving", "&Penerimaan" },
        { "Delete", "Hapus" },
        { "&Change", "Ubah" },
        { "Cut", "Potong" },
        { "&Cost Center && Accounts Priority", "Prioritas &Pusat Biaya && Akun" },
        { "Discount & Rounding", "Diskon & Pembulatan" },
        { "  Default Value", "  Nilai Standar" },
        { "Browse the", "Telusuri" },
        { "s10", "" },
        { "<+No>", "" },
        { "Model", "" },
    };
    return pairs;
}

class TranslatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Groups are refused until Init has run.
        m_translator.Init();
        const std::vector<std::uint8_t> group = Group(SamplePairs());
        const Result<std::size_t> added = m_translator.AddTranslation(group.data(), group.size());
        ASSERT_TRUE(added.ok()) << added.message();
        // Pairs with an empty translation count as well, so all 13 are expected.
        ASSERT_EQ(added.value(), SamplePairs().size());
    }

    TranslatorClass m_translator;
};

// The name becomes part of the generated test name, so it must be unique and made of letters,
// digits or underscores only.
struct MatchCase {
    const char* name;
    std::string given;
    std::string expected;
};

class TranslatorMatchTest
    : public TranslatorTest
    , public ::testing::WithParamInterface<MatchCase> { };

TEST_P(TranslatorMatchTest, TranslatesAsAUserWouldExpect)
{
    EXPECT_EQ(m_translator.Translate(GetParam().given), GetParam().expected);
}

// An exact match gives the stored translation as it stands, so &Change yields Ubah without a mark.
// Otherwise blanks and marks are set aside for the lookup and the caller's are put back. Cu&t
// marks the t, which Potong also has, giving Po&tong; Chan&ge marks a g that Ubah lacks, so the
// first letter takes the mark. A mark already in the stored translation wins over that rule, as
// I&nsert shows, and is dropped when the caller has none. Case must agree, and an empty
// translation counts as not found.
INSTANTIATE_TEST_SUITE_P(Matching, TranslatorMatchTest,
    ::testing::Values(MatchCase { "ExactWithAccelerator", "&Insert", "&Tambah" },
        MatchCase { "ExactPlain", "Receiving", "Penerimaan" },
        MatchCase { "ExactMarkedVariantKeepsItsOwnPair", "Recei&ving", "&Penerimaan" },
        MatchCase { "ExactKeepsStoredTranslationAsItStands", "&Change", "Ubah" },
        MatchCase { "CoreWithoutMarkDropsTranslationsMark", "Insert", "Tambah" },
        MatchCase { "CoreKeepsCallersBlanks", "  &Insert ", "  &Tambah " },
        MatchCase { "CoreWithOtherMarkUsesTranslationsMark", "I&nsert", "&Tambah" },
        MatchCase { "MarkGoesOnSameLetter", "Cu&t", "Po&tong" },
        MatchCase { "MarkGoesOnFirstLetterWhenLetterMissing", "Chan&ge", "&Ubah" },
        MatchCase { "MarkedCallerOfPlainPair", "&Delete", "&Hapus" },
        MatchCase { "SurroundingBlanksOfStoredTextNotRequired", "Default Value", "Nilai Standar" },
        MatchCase { "LiteralAmpersandExact", "Discount & Rounding", "Diskon & Pembulatan" },
        MatchCase {
            "EscapedAmpersandStaysEscaped", "Cost Center && Accounts Priority", "Prioritas Pusat Biaya && Akun" },
        MatchCase { "PlainAmpersandStaysPlain", "Cost Center & Accounts Priority", "Prioritas Pusat Biaya & Akun" },
        MatchCase { "CaseMatters", "Browse The", "Browse The" },
        MatchCase { "EmptyTranslationKeepsPicture", "s10", "s10" },
        MatchCase { "EmptyTranslationKeepsMarker", "<+No>", "<+No>" },
        MatchCase { "EmptyTranslationNotFoundThroughCore", "&Model", "&Model" },
        MatchCase { "UnknownText", "Nothing like it", "Nothing like it" }, MatchCase { "BlanksOnly", "   ", "   " },
        MatchCase { "EmptyText", "", "" }, MatchCase { "LoneAmpersand", "&", "&" }),
    [](const ::testing::TestParamInfo<MatchCase>& param) { return std::string(param.param.name); });

TEST_F(TranslatorTest, TranslateAllTranslatesEachTextInPlace)
{
    // Texts without a translation stand between translated ones, so a shift of positions would
    // show.
    std::vector<std::string> texts { "&Insert", "s10", "Unknown", "Delete" };
    m_translator.TranslateAll(texts);
    EXPECT_EQ(texts, (std::vector<std::string> { "&Tambah", "s10", "Unknown", "Hapus" }));
}

TEST_F(TranslatorTest, SameGroupAddedTwiceChangesNothingVisible)
{
    std::vector<std::string> before;
    for (const Pair& pair : SamplePairs()) {
        before.push_back(m_translator.Translate(pair.original));
    }
    // Taken before the second load. The count must stay the same because pairs are keyed by their
    // original, not appended.
    const std::size_t count = m_translator.PairCount();

    const std::vector<std::uint8_t> group = Group(SamplePairs());
    ASSERT_TRUE(m_translator.AddTranslation(group.data(), group.size()).ok());

    EXPECT_EQ(m_translator.PairCount(), count);
    for (std::size_t i = 0; i < SamplePairs().size(); ++i) {
        EXPECT_EQ(m_translator.Translate(SamplePairs()[i].original), before[i]) << SamplePairs()[i].original;
    }
}

TEST_F(TranslatorTest, LaterGroupReplacesPairsWithTheSameOriginal)
{
    // One original is already known and one is new, so replacing and adding are both checked,
    // while &Insert shows that pairs missing from a later group are kept.
    const std::vector<std::uint8_t> group = Group({ { "Delete", "Buang" }, { "Close", "Tutup" } });
    ASSERT_TRUE(m_translator.AddTranslation(group.data(), group.size()).ok());

    EXPECT_EQ(m_translator.Translate("Delete"), "Buang");
    EXPECT_EQ(m_translator.Translate("Close"), "Tutup");
    EXPECT_EQ(m_translator.Translate("&Insert"), "&Tambah");
}

struct MalformedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

// Cuts count bytes off the end. The count must not exceed the size, or the subtraction wraps to a
// huge length.
std::vector<std::uint8_t> WithoutLast(std::vector<std::uint8_t> bytes, std::size_t count)
{
    bytes.resize(bytes.size() - count);
    return bytes;
}

std::vector<std::uint8_t> WithExtra(std::vector<std::uint8_t> bytes)
{
    bytes.push_back(0);
    return bytes;
}

class TranslatorMalformedTest
    : public TranslatorTest
    , public ::testing::WithParamInterface<MalformedCase> { };

TEST_P(TranslatorMalformedTest, IsRefusedAndChangesNothing)
{
    const std::size_t count = m_translator.PairCount();
    // An exactly sized heap copy, so that a read past the end is caught by the address sanitizer.
    const std::vector<std::uint8_t> bytes = GetParam().bytes;
    // An empty group is passed as a null pointer with size 0, which must be refused without being
    // read.
    const std::uint8_t* data = bytes.empty() ? nullptr : bytes.data();

    const Result<std::size_t> added = m_translator.AddTranslation(data, bytes.size());

    EXPECT_FALSE(added.ok());
    EXPECT_NE(added.message().find("Translation group refused"), std::string::npos) << added.message();
    EXPECT_EQ(m_translator.PairCount(), count);
    // The groups would change Delete to Buang and add Close. Old answers for both show that not
    // even the pairs ahead of the damage were taken over.
    EXPECT_EQ(m_translator.Translate("Delete"), "Hapus");
    EXPECT_EQ(m_translator.Translate("Close"), "Close");
}

// Two sound pairs, so that most damaged forms still begin with a pair that could be applied by
// mistake.
const std::vector<Pair> kReplacing = { { "Close", "Tutup" }, { "Delete", "Buang" } };

// The last text is a length byte and the 5 letters of Buang. Cutting 2 bytes leaves that text
// short, and cutting 6 removes its length as well. In LengthPastEnd a length of 9 is followed by
// just 2 bytes. A count of 1 is wrong too, because the second pair is then left over as unread
// bytes.
INSTANTIATE_TEST_SUITE_P(Groups, TranslatorMalformedTest,
    ::testing::Values(MalformedCase { "NoBytes", {} }, MalformedCase { "OnlyOneByteOfItemCount", { 1 } },
        MalformedCase { "TruncatedInLastText", WithoutLast(Group(kReplacing), 2) },
        MalformedCase { "MissingLastTranslationLength", WithoutLast(Group(kReplacing), 6) },
        MalformedCase { "LengthPastEnd", { 1, 0, 5, 'C', 'l', 'o', 's', 'e', 9, 'T', 'u' } },
        MalformedCase { "ItemCountTooLarge", Group(kReplacing, 3) },
        MalformedCase { "ItemCountFarTooLarge", Group(kReplacing, 0xFFFF) },
        MalformedCase { "BytesAfterLastPair", WithExtra(Group(kReplacing)) },
        MalformedCase { "ItemCountTooSmall", Group(kReplacing, 1) }),
    [](const ::testing::TestParamInfo<MalformedCase>& param) { return std::string(param.param.name); });

TEST(TranslatorLifecycleTest, PassesTextsThroughAndRefusesGroupsWhenNotInitialised)
{
    const std::vector<std::uint8_t> group = Group({ { "Delete", "Hapus" } });
    TranslatorClass translator;

    // Before Init a group is refused, yet Translate still works and passes the text through.
    EXPECT_FALSE(translator.AddTranslation(group.data(), group.size()).ok());
    EXPECT_EQ(translator.Translate("Delete"), "Delete");

    translator.Init();
    ASSERT_TRUE(translator.AddTranslation(group.data(), group.size()).ok());
    EXPECT_EQ(translator.Translate("Delete"), "Hapus");

    translator.Kill();
    EXPECT_EQ(translator.Translate("Delete"), "Delete");
    EXPECT_FALSE(translator.AddTranslation(group.data(), group.size()).ok());

    // Init after Kill starts empty, so the pairs loaded earlier must not return.
    translator.Init();
    EXPECT_EQ(translator.PairCount(), 0u);
    EXPECT_EQ(translator.Translate("Delete"), "Delete");
}

TEST(TranslatorLifecycleTest, EmptyGroupIsAccepted)
{
    // Encodes to the two bytes 0, 0. That is a valid group with no pairs, unlike a group of no
    // bytes at all, which is refused.
    const std::vector<std::uint8_t> group = Group({});
    TranslatorClass translator;
    translator.Init();
    const Result<std::size_t> added = translator.AddTranslation(group.data(), group.size());
    ASSERT_TRUE(added.ok()) << added.message();
    EXPECT_EQ(added.value(), 0u);
}

TEST(TranslatorThreadsTest, WindowsTranslateWhileTheHostAddsGroups)
{
    TranslatorClass translator;
    translator.Init();
    const std::vector<std::uint8_t> first = Group({ { "&Insert", "&Tambah" }, { "Delete", "Hapus" } });
    // Shares only Delete with the first group, so each load switches that one translation while
    // the others stay.
    const std::vector<std::uint8_t> second = Group({ { "Delete", "Buang" }, { "Close", "Tutup" } });
    ASSERT_TRUE(translator.AddTranslation(first.data(), first.size()).ok());

    std::atomic<bool> stop { false };
    std::atomic<int> unexpected { 0 };
    std::vector<std::thread> windows;
    for (int i = 0; i < 4; ++i) {
        windows.emplace_back([&] {
            while (!stop.load()) {
                // Built anew on each pass because TranslateAll overwrites the texts.
                std::vector<std::string> texts { "&Insert", "Delete", "Close" };
                translator.TranslateAll(texts);
                // Either group may have been the last one loaded, so both translations are right.
                // Close may also be untranslated until the second group first arrives, but &Insert
                // is known from the start and must never change.
                const bool delete_ok = texts[1] == "Hapus" || texts[1] == "Buang";
                const bool close_ok = texts[2] == "Close" || texts[2] == "Tutup";
                if (texts[0] != "&Tambah" || !delete_ok || !close_ok) {
                    ++unexpected;
                }
            }
        });
    }
    for (int round = 0; round < 200; ++round) {
        const std::vector<std::uint8_t>& group = round % 2 == 0 ? second : first;
        // Counts the failure instead of asserting: an early return would destroy joinable threads
        // and end the process.
        if (!translator.AddTranslation(group.data(), group.size()).ok()) {
            ++unexpected;
        }
    }
    // The loops end only on this flag, so it must be set before the joins or they would wait
    // forever.
    stop = true;
    for (std::thread& window : windows) {
        window.join();
    }
    EXPECT_EQ(unexpected.load(), 0);
    // Round 0 loads the second group and round 199, being odd, loads the first, so Hapus is the
    // final value. Close comes only from the second group and stays.
    EXPECT_EQ(translator.Translate("Delete"), "Hapus");
    EXPECT_EQ(translator.Translate("Close"), "Tutup");
}

} // namespace
} // namespace tv
