/*
 * Checks that DRASK's entries land in the call log shared with its sibling library, and that the
 * exported names reach the same state as the C++ calls. The fixture clears the log before each
 * test and shuts both libraries down after it, because DRASK's state is a static that would carry
 * over into the next test.
 */
#include "platform/drask/drask.h"
#include "platform/perdovaske/perdovaske.h"
#include "platform/perdovaske/sibling_call_log.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace tv {

void PrintTo(const SiblingCall& call, std::ostream* os)
{
    *os << call.entry << "(" << static_cast<const void*>(call.errors) << ", " << static_cast<const void*>(call.ini)
        << ")";
}

namespace {

class DraskFrameTest : public ::testing::Test {
protected:
    void SetUp() override { ClearSiblingCalls(); }

    void TearDown() override
    {
        DraskKill();
        PerdovaskeKill();
        // Cleared last, since the two kills above are logged as well.
        ClearSiblingCalls();
    }

    // The library only keeps and passes on the managers' addresses.
    char m_storage[2] {};
    // Separate bytes give the two managers different addresses, so a swap would be noticed.
    ErrorClass* m_errors = reinterpret_cast<ErrorClass*>(&m_storage[0]);
    IniClass* m_ini = reinterpret_cast<IniClass*>(&m_storage[1]);
};

TEST_F(DraskFrameTest, SharesOneCallOrderWithPerdovaske)
{
    PerdovaskeInit(m_errors, nullptr);
    DraskInit(m_errors, nullptr);
    PerdovaskeKill();
    DraskKill();

    const std::vector<SiblingCall> expected {
        { "PERDOVASKE:INIT", m_errors, nullptr },
        { "DRASK:INIT", m_errors, nullptr },
        { "PERDOVASKE:KILL", nullptr, nullptr },
        { "DRASK:KILL", nullptr, nullptr },
    };
    EXPECT_EQ(SiblingCalls(), expected);
}

TEST_F(DraskFrameTest, ExportedNamesResolveAndKeepTheManagers)
{
    using InitEntry = void (*)(ErrorClass*, IniClass*);
    // A colon cannot appear in a C++ identifier, so the entry is looked up by text and cast before
    // the call.
    void* init_symbol = dlsym(RTLD_DEFAULT, "DRASK:INIT");
    ASSERT_NE(init_symbol, nullptr);
    ASSERT_NE(dlsym(RTLD_DEFAULT, "DRASK:KILL"), nullptr);

    reinterpret_cast<InitEntry>(init_symbol)(m_errors, m_ini);

    EXPECT_TRUE(DraskState().IsInitialised());
    EXPECT_EQ(DraskState().Errors(), m_errors);
    EXPECT_EQ(DraskState().Ini(), m_ini);
    EXPECT_FALSE(PerdovaskeState().IsInitialised());
}

} // namespace
} // namespace tv
