/*
 * Checks that posted work waits for Drain, that work posted during a drain is left for the next
 * one, and that a failing item does not stop those behind it.
 */
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace pelmora {
namespace {

TEST(MainThreadQueueTest, WorkFromAnotherThreadRunsOnlyAtDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::thread poster([&queue, &ran] { queue.Post([&ran] { ran.push_back(1); }); });
    // Joining first makes sure the work is already queued, so an empty list proves that posting
    // alone does not run it.
    poster.join();
    EXPECT_TRUE(ran.empty());
    queue.Drain();
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    queue.Drain();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.IsEmpty());
    queue.Drain();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, AFailingItemDoesNotDropTheOnesBehindIt) {
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([] { throw std::runtime_error("host answer broke"); });
    queue.Post([&] { ++runs; });
    int failures = 0;
    // The handler receives each item and runs it itself, so its catch keeps the exception from
    // leaving Drain.
    queue.Drain([&](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception&) {
            ++failures;
        }
    });
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace pelmora
