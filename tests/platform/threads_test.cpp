/*
 * Checks the event, recursive mutex and joinable thread wrappers with real threads and short
 * sleeps. The event tests start three waiters, signal once and count how many woke, which
 * separates auto-reset from manual-reset behaviour. The thread tests install a log sink that
 * collects lines, because a stop that overruns its limit shows up both in the result of Stop and
 * in the log.
 */
#include "platform/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <vector>

#include "platform/log_sink.h"

namespace vaelmoor {
namespace {

TEST(Event, AutoResetWakesOneWaiterAndConsumesTheSignal) {
  Event e(false, false);
  EXPECT_FALSE(e.Wait(0));
  e.Set();
  EXPECT_TRUE(e.Wait(0));
  EXPECT_FALSE(e.Wait(0)) << "an auto-reset event must reset itself";

  // The three waiters compete for a single Set. Their 300 ms limit lets the two losers return
  // false, so the joins below finish.
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 3; ++i)
    waiters.emplace_back([&] {
      if (e.Wait(300)) ++woken;
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  e.Set();
  for (auto& t : waiters) t.join();
  EXPECT_EQ(woken.load(), 1);
}

TEST(Event, ManualResetWakesEveryWaiterUntilReset) {
  Event e(true, false);
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 3; ++i)
    waiters.emplace_back([&] {
      // With no timeout here, a Set that released just one waiter would leave the joins hanging.
      if (e.Wait(kWaitInfinite)) ++woken;
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  e.Set();
  for (auto& t : waiters) t.join();
  EXPECT_EQ(woken.load(), 3);
  EXPECT_TRUE(e.Wait(0));
  e.Reset();
  EXPECT_FALSE(e.Wait(10));
  EXPECT_TRUE(Event(true, true).IsSet());
}

TEST(Event, WaitTimesOutAfterRoughlyTheTimeGiven) {
  Event e;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(e.Wait(60));
  const auto waited = std::chrono::steady_clock::now() - start;
  // The lower bound sits 5 ms under the requested 60 to allow for timer rounding, and the upper
  // one is loose enough for a loaded machine.
  EXPECT_GE(waited, std::chrono::milliseconds(55));
  EXPECT_LT(waited, std::chrono::seconds(5));
}

TEST(RecursiveMutex, ReentersOnTheOwningThread) {
  RecursiveMutex m;
  RecursiveLock outer(m);
  RecursiveLock inner(m);
  std::atomic<bool> other{true};
  // The attempt needs another thread, since the owner could take the mutex again.
  std::thread([&] { other = m.try_lock(); }).join();
  EXPECT_FALSE(other.load());
}

TEST(JoinableThread, StopInTimeJoinsWithoutLogging) {
  std::vector<std::string> log;
  SetPlatformLogSink([&](std::string_view l) { log.emplace_back(l); });
  JoinableThread t;
  std::atomic<int> loops{0};
  // The 5 ms wait on the stop event also paces the loop, so a stop request ends the worker without
  // waiting out a separate sleep.
  ASSERT_TRUE(t.Start([&](JoinableThread& self) {
    while (!self.StopEvent().Wait(5)) ++loops;
  }));
  EXPECT_FALSE(t.Start([](JoinableThread&) {})) << "already running";
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_TRUE(t.Stop(500));
  EXPECT_FALSE(t.Running());
  EXPECT_GT(loops.load(), 0);
  EXPECT_TRUE(t.Stop()) << "stopping twice is harmless";
  // The sink holds a reference to the local log, so it is removed before the log goes out of
  // scope.
  SetPlatformLogSink(nullptr);
  EXPECT_TRUE(log.empty());
}

TEST(JoinableThread, LateStopStillJoinsAndLogs) {
  std::vector<std::string> log;
  SetPlatformLogSink([&](std::string_view l) { log.emplace_back(l); });
  std::atomic<bool> finished{false};
  JoinableThread t;
  ASSERT_TRUE(t.Start(
      [&](JoinableThread&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        finished = true;
      },
      "slow"));
  // The worker sleeps 150 ms without looking at its stop event, so the 20 ms limit passes. False
  // means late, not abandoned: the join has still taken place.
  EXPECT_FALSE(t.Stop(20));
  EXPECT_TRUE(finished.load()) << "Stop returned before the thread ended";
  SetPlatformLogSink(nullptr);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("slow"), std::string::npos);
}

}  // namespace
}  // namespace vaelmoor
