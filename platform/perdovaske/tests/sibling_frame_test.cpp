/*
 * Checks the INIT and KILL entry points of the library through the two things they leave behind:
 * the process-wide call log and the adopted managers. Both outlive a single test, so the fixture
 * resets them before and after each one. The last test reaches the same entry points by their
 * exported names.
 */
#include "platform/perdovaske/perdovaske.h"
#include "platform/perdovaske/sibling_call_log.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace tv {

// Stands in the namespace of SiblingCall, where GoogleTest finds it by argument-dependent lookup
// when a comparison of calls fails.
void PrintTo(const SiblingCall& call, std::ostream* os)
{
    *os << call.entry << "(" << static_cast<const void*>(call.errors) << ", " << static_cast<const void*>(call.ini)
        << ")";
}

namespace {

// The library only keeps and passes on the managers' addresses, so distinct addresses stand for them.
struct FakeManagers {
    // One byte per manager is enough to give four different addresses; the pointers must not be
    // dereferenced.
    char storage[4] {};

    ErrorClass* Errors() { return reinterpret_cast<ErrorClass*>(&storage[0]); }

    IniClass* Ini() { return reinterpret_cast<IniClass*>(&storage[1]); }

    ErrorClass* OtherErrors() { return reinterpret_cast<ErrorClass*>(&storage[2]); }

    IniClass* OtherIni() { return reinterpret_cast<IniClass*>(&storage[3]); }
};

class PerdovaskeFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The kill is itself logged, so the log has to be cleared after it.
        PerdovaskeKill();
        ClearSiblingCalls();
    }

    void TearDown() override
    {
        PerdovaskeKill();
        ClearSiblingCalls();
    }

    // Declared before the pointers below, which are initialised from its storage in declaration
    // order.
    FakeManagers m_managers;
    ErrorClass* m_errors = m_managers.Errors();
    IniClass* m_ini = m_managers.Ini();
    ErrorClass* m_other_errors = m_managers.OtherErrors();
    IniClass* m_other_ini = m_managers.OtherIni();
};

TEST_F(PerdovaskeFrameTest, LogsEveryCallWithItsArgumentsInOrder)
{
    PerdovaskeInit(m_errors, m_ini);
    // Changes no state, yet must appear in the log with the null arguments it was given.
    PerdovaskeInit(nullptr, nullptr);
    PerdovaskeKill();

    const std::vector<SiblingCall> expected {
        { "PERDOVASKE:INIT", m_errors, m_ini },
        { "PERDOVASKE:INIT", nullptr, nullptr },
        { "PERDOVASKE:KILL", nullptr, nullptr },
    };
    EXPECT_EQ(SiblingCalls(), expected);
}

TEST_F(PerdovaskeFrameTest, FirstInitAdoptsManagersUntilKill)
{
    PerdovaskeInit(m_errors, m_ini);
    PerdovaskeInit(m_other_errors, m_other_ini);
    EXPECT_TRUE(PerdovaskeState().IsInitialised());
    EXPECT_EQ(PerdovaskeState().Errors(), m_errors);
    EXPECT_EQ(PerdovaskeState().Ini(), m_ini);

    PerdovaskeKill();
    EXPECT_FALSE(PerdovaskeState().IsInitialised());
    EXPECT_EQ(PerdovaskeState().Errors(), nullptr);

    // A null manager is adopted as it is: the errors pointer stays unset and does not fall back to
    // the one from before the kill.
    PerdovaskeInit(nullptr, m_other_ini);
    EXPECT_EQ(PerdovaskeState().Errors(), nullptr);
    EXPECT_EQ(PerdovaskeState().Ini(), m_other_ini);
}

TEST_F(PerdovaskeFrameTest, ExportedNamesResolveAndReachTheLibrary)
{
    using InitEntry = void (*)(ErrorClass*, IniClass*);
    using KillEntry = void (*)();
    // The exported name contains a colon, which no C++ identifier can, so it is looked up as a
    // string among the symbols visible to the whole process.
    void* init_symbol = dlsym(RTLD_DEFAULT, "PERDOVASKE:INIT");
    void* kill_symbol = dlsym(RTLD_DEFAULT, "PERDOVASKE:KILL");
    ASSERT_NE(init_symbol, nullptr);
    ASSERT_NE(kill_symbol, nullptr);

    reinterpret_cast<InitEntry>(init_symbol)(m_errors, nullptr);
    reinterpret_cast<KillEntry>(kill_symbol)();

    const std::vector<SiblingCall> expected {
        { "PERDOVASKE:INIT", m_errors, nullptr },
        { "PERDOVASKE:KILL", nullptr, nullptr },
    };
    EXPECT_EQ(SiblingCalls(), expected);
}

} // namespace
} // namespace tv
