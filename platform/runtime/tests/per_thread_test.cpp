/*
 * Exercises PerThread, which keeps one instance per holder and thread, and the work done when a
 * thread ends. Worker threads are joined before their results are checked, so the tests read them
 * without races. Get creates the instance on first use, while Find only looks.
 */
#include "platform/runtime/per_thread.h"

#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tv {
namespace {

struct ErrorStatus {
    int code = 0;
};

TEST(PerThreadTest, EachThreadGetsItsOwnInstanceMadeOnFirstUse)
{
    PerThread<ErrorStatus> status;
    EXPECT_EQ(status.Find(), nullptr);
    status.Get().code = 5;
    EXPECT_EQ(status.Find(), &status.Get());
    int seen_in_other = -1;
    std::thread([&] {
        // The new thread starts from a fresh code of 0, not the 5 set outside, and its 9 does not
        // reach the first thread.
        seen_in_other = status.Get().code;
        status.Get().code = 9;
    }).join();
    EXPECT_EQ(seen_in_other, 0);
    EXPECT_EQ(status.Get().code, 5);
}

TEST(PerThreadTest, TwoHoldersOfOneTypeDoNotShare)
{
    PerThread<ErrorStatus> first;
    PerThread<ErrorStatus> second;
    first.Get().code = 1;
    EXPECT_EQ(second.Get().code, 0);
}

TEST(PerThreadTest, ThreadEndRunsTheHooksNewestFirst)
{
    // The mutex, the list and the recorder are declared before the holders, because the end hooks
    // use them by reference while the worker finishes.
    std::mutex mutex;
    std::vector<std::string> events;
    const auto record = [&](std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    };
    PerThread<ErrorStatus> status(
        [] {
            auto made = std::make_unique<ErrorStatus>();
            made->code = 7;
            return made;
        },
        [&](ErrorStatus& ended) { record("status " + std::to_string(ended.code)); });
    // The empty first argument leaves out a maker, so the string starts default-constructed.
    PerThread<std::string> name({}, [&](std::string& ended) { record("name " + ended); });
    std::thread([&] {
        // Order of registration decides the result: the hook comes first, then status and name as
        // their first Get creates them. The end runs backwards, giving name, status, hook.
        AtThreadEnd([&] { record("hook"); });
        status.Get();
        name.Get() = "worker";
    }).join();
    EXPECT_EQ(events, (std::vector<std::string> { "name worker", "status 7", "hook" }));
}

TEST(PerThreadTest, UnusedThreadsMakeNothing)
{
    int made = 0;
    PerThread<ErrorStatus> status([&made] {
        ++made;
        return std::make_unique<ErrorStatus>();
    });
    std::thread([] {}).join();
    EXPECT_EQ(made, 0);
}

} // namespace
} // namespace tv
