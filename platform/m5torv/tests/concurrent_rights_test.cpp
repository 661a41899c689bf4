/*
 * Lets two asking threads and one granting thread work on the same database and counts wrong
 * answers and failed grants. The user source is a single process-wide function, but it reads a
 * thread_local, so each asker is answered for its own login. The outcome is checked on the main
 * thread after all joins.
 */
#include "platform/m5torv/m5torv.h"
#include "platform/m5torv/rights_error.h"
#include "platform/perdovaske/tests/temp_database.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tv {
namespace {

constexpr Long kApp = 3;
thread_local RightsUser t_user;

// Windows on two threads ask at once, each for its own login, while an administrator grants on a third.
TEST(ConcurrentRightsTest, ThreadsAskAtOnceAndEachGetsItsOwnAnswer)
{
    testing::TempDatabase database;
    ASSERT_TRUE(GrantRights(kApp, "TReceipt", Grantee::User("CLERK"), 0x0F).IsOk());
    // GUEST gets no row of its own, so its expected 0x01 must come through the group.
    ASSERT_TRUE(GrantRights(kApp, "TReceipt", Grantee::Group("GUESTS"), 0x01).IsOk());
    ASSERT_TRUE(SetUserLevel(kApp, "CLERK", 1).IsOk());
    ASSERT_TRUE(SetUserLevel(kApp, "GUEST", 2).IsOk());
    SetRightsUserSource([] { return t_user; });

    constexpr int kRounds = 200;
    std::mutex failures_mutex;
    int failures = 0;
    std::string first_failure;
    auto note_failure = [&](const std::string& why) {
        const std::lock_guard lock(failures_mutex);
        // Keeps the reason of the first failure; later ones only raise the count.
        if (failures++ == 0) {
            first_failure = why;
        }
    };
    // Holds the threads back until all three are started, so that their rounds can overlap.
    std::atomic<bool> go { false };
    auto asker = [&](RightsUser user, Long expected_mask, Long expected_level) {
        t_user = std::move(user);
        while (!go.load()) {
            std::this_thread::yield();
        }
        for (int i = 0; i < kRounds; ++i) {
            // A wrong mask skips the level call, so the noted reason belongs to the call that went
            // wrong.
            if (ds_Allowed(kApp, 0, "TReceipt") != expected_mask || ds_CurrentLevel(kApp) != expected_level) {
                note_failure(LastRightsError());
            }
        }
    };
    auto granter = [&] {
        while (!go.load()) {
            std::this_thread::yield();
        }
        // Makes 50 grants, on fReceipt0 to fReceipt49. The askers read only TReceipt, so their
        // expected answers stay fixed while rows are written.
        for (int i = 0; i < kRounds / 4; ++i) {
            const auto granted = GrantRights(kApp, "fReceipt" + std::to_string(i), Grantee::User("CLERK"), 1);
            if (!granted.IsOk()) {
                note_failure(granted.Message());
            }
        }
    };

    std::vector<std::thread> threads;
    threads.emplace_back(asker, RightsUser { "CLERK", "STAFF" }, 0x0F, 1);
    threads.emplace_back(asker, RightsUser { "GUEST", "GUESTS" }, 0x01, 2);
    threads.emplace_back(granter);
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    ClearRightsUser();

    EXPECT_EQ(failures, 0) << first_failure;
    SetRightsUser("CLERK", "");
    // 200 / 4 - 1 is 49, the last window granted.
    EXPECT_EQ(ds_Allowed(kApp, 0, "fReceipt" + std::to_string(kRounds / 4 - 1)), 1);
    ClearRightsUser();
}

} // namespace
} // namespace tv
