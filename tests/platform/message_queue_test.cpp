/*
 * Drives the message queue from a test thread that plays the main thread, while helper threads
 * post to it or send through it. Posted messages leave in the order they came, with timers and the
 * quit behind them. Sources added with AddMessagePump run on the bound thread when it peeks or
 * waits, and may post in turn. The fixture resets the queue and then binds it to the current
 * thread before each test. MessageQueueBinding goes without the fixture because it has to see the
 * unbound state first.
 */
#include "platform/message_queue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

class MessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMessageQueue();
    BindMessageQueueToThisThread();
  }
  void TearDown() override {
    ResetMessageQueue();
    // A test clock left in place would still drive the timers of the tests that follow.
    ClearTestClock();
  }
};

TEST_F(MessageQueueTest, PeekKeepsOrderAndRemoveIsOptional) {
  WindowMessage m;
  EXPECT_FALSE(PeekWindowMessage(m));
  PostWindowMessage(WM_USER + 1, 10, -20);
  PostWindowMessage(WM_KEYDOWN, 0x41, 0);
  // With false the message stays in the queue: the count remains 2 and the next peek returns the
  // same one. A peek without the second argument removes it.
  ASSERT_TRUE(PeekWindowMessage(m, false));
  EXPECT_EQ(m.message, WM_USER + 1);
  EXPECT_EQ(PendingWindowMessages(), 2u);
  ASSERT_TRUE(PeekWindowMessage(m));
  EXPECT_EQ(m.message, WM_USER + 1);
  EXPECT_EQ(m.wParam, 10u);
  EXPECT_EQ(m.lParam, -20);
  ASSERT_TRUE(PeekWindowMessage(m));
  EXPECT_EQ(m.message, WM_KEYDOWN);
  EXPECT_FALSE(PeekWindowMessage(m));
}

TEST_F(MessageQueueTest, QuitComesAfterMessagesAlreadyQueued) {
  // Posted first yet delivered last: the quit does not keep a place in line but waits until the
  // posted messages are gone. Its exit code, 3, travels in wParam.
  PostQuitMessage(3);
  PostWindowMessage(WM_USER, 0, 0);
  WindowMessage m;
  ASSERT_TRUE(PeekWindowMessage(m));
  EXPECT_EQ(m.message, WM_USER);
  ASSERT_TRUE(PeekWindowMessage(m));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
  EXPECT_FALSE(PeekWindowMessage(m));
}

TEST_F(MessageQueueTest, PostsFromTwoThreadsAllArriveInEachThreadsOrder) {
  constexpr int kPerThread = 2000;
  std::vector<std::thread> posters;
  // Each thread puts its own number into the message and counts up in wParam, so order can be
  // checked per thread. How the two threads interleave is left open.
  for (uint64_t t = 0; t < 2; ++t)
    posters.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i) PostWindowMessage(WM_USER + t, i, 0);
    });
  int next[2] = {0, 0};
  int received = 0;
  WindowMessage m;
  // Ends after 4000 messages, or once 2 s pass without one, so a lost post makes the count below
  // fail instead of hanging the test.
  while (received < 2 * kPerThread && WaitWindowMessage(m, 2000)) {
    const int t = static_cast<int>(m.message - WM_USER);
    ASSERT_TRUE(t == 0 || t == 1);
    ASSERT_EQ(m.wParam, static_cast<uint64_t>(next[t])) << "thread " << t;
    ++next[t];
    ++received;
  }
  for (auto& p : posters) p.join();
  EXPECT_EQ(received, 2 * kPerThread);
}

TEST_F(MessageQueueTest, WaitWakesOnAPostAndTimesOut) {
  WindowMessage m;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(WaitWindowMessage(m, 50));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(45));
  std::thread poster([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    PostWindowMessage(WM_CLOSE);
  });
  start = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitWindowMessage(m, 5000));
  EXPECT_EQ(m.message, WM_CLOSE);
  // The post comes after about 30 ms. A wait that overlooked it and ran to its 5 s timeout would
  // fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  poster.join();
}

TEST_F(MessageQueueTest, EventSourcesRunBeforeEachPeekOnTheMainThread) {
  int runs = 0;
  const int id = AddMessagePump([&] {
    EXPECT_TRUE(OnMessageQueueThread());
    if (++runs == 2) PostWindowMessage(WM_MOUSEMOVE, 0, MakeLParam(-3, 7));
  });
  WindowMessage m;
  EXPECT_FALSE(PeekWindowMessage(m));
  // The source runs before the queue is looked at, so the message it posts on its second run is
  // returned by this same peek.
  ASSERT_TRUE(PeekWindowMessage(m));
  EXPECT_EQ(m.message, WM_MOUSEMOVE);
  EXPECT_EQ(GetXLParam(m.lParam), -3);
  EXPECT_EQ(GetYLParam(m.lParam), 7);
  RemoveMessagePump(id);
  PeekWindowMessage(m);
  // The peek after the removal must not have run the source again.
  EXPECT_EQ(runs, 2);
  // A source that only pushes later still wakes a waiting main thread.
  int polls = 0;
  // This source names no descriptor to sleep on, so the wait has to keep running it by itself
  // until the fifth run posts.
  AddMessagePump([&] {
    if (++polls == 5) PostWindowMessage(WM_TIMER + 1);
  });
  ASSERT_TRUE(WaitWindowMessage(m, 2000));
  EXPECT_EQ(m.message, WM_TIMER + 1);
}

// While every source tells its descriptors, a wait sleeps on them: the sources run a few times
// in a wait that nothing ends (not every few milliseconds), and a byte on a source's
// descriptor, a post, a sent call or a source added by another thread each ends the sleep at once.
TEST_F(MessageQueueTest, AWaitOnSourcesDescriptorsSleepsUntilOneIsReadyOrAMessageComes) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  std::atomic<int> runs{0};
  AddMessagePump(
      [&] {
        ++runs;
        char byte = 0;
        if (read(pipe_fds[0], &byte, 1) == 1) PostWindowMessage(WM_USER + 7, byte);
      },
      [&](std::vector<MessageWaitFd>& fds) {
        // Tells the wait what to sleep on: it should wake when the read end of the pipe has data.
        MessageWaitFd w;
        w.fd = pipe_fds[0];
        w.readable = true;
        fds.push_back(w);
      });
  // The source also runs when something other than the pipe ends the sleep. A blocking read would
  // then hang the main thread.
  ASSERT_EQ(fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK), 0);
  WindowMessage m;
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(WaitWindowMessageUs(m, 100000));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(95));
  // Polling every few milliseconds would give far more than three runs in 100 ms. The limit leaves
  // room for the runs around one long sleep.
  EXPECT_LE(runs.load(), 3) << "the sources ran while nothing was ready";

  struct Waker {
    const char* name;
    std::function<void()> wake;
    uint32_t message;
  };
  // The added source has to be the last row: it posts each time it runs and would put its message
  // into any later wait.
  const Waker wakers[] = {
      {"a byte on the descriptor", [&] { ASSERT_EQ(write(pipe_fds[1], "x", 1), 1); }, WM_USER + 7},
      {"a post", [] { PostWindowMessage(WM_USER + 8); }, WM_USER + 8},
      {"a sent call", [] { SendWindowMessage(WM_USER + 9); }, WM_USER + 10},
      {"a source added", [] { AddMessagePump([] { PostWindowMessage(WM_USER + 11); }); },
       WM_USER + 11},
  };
  // A sent call leaves no message of its own to return from the wait, so the procedure answers
  // WM_USER + 9 by posting WM_USER + 10, which the wait then delivers.
  SetWindowProcedure([](uint32_t message, uint64_t, int64_t) {
    if (message == WM_USER + 9) PostWindowMessage(WM_USER + 10);
    return int64_t{0};
  });
  for (const Waker& w : wakers) {
    SCOPED_TRACE(w.name);
    std::thread waker([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      w.wake();
    });
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitWindowMessageUs(m, 5000000));
    EXPECT_EQ(m.message, w.message);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    waker.join();
  }
  close(pipe_fds[0]);
  close(pipe_fds[1]);
}

TEST_F(MessageQueueTest, ASourceIdStandsForItsSourceUntilRemovedOrReset) {
  const int first = AddMessagePump([] {});
  const int second = AddMessagePump([] {});
  EXPECT_TRUE(HasMessagePump(first));
  RemoveMessagePump(first);
  EXPECT_FALSE(HasMessagePump(first));
  EXPECT_TRUE(HasMessagePump(second));
  ResetMessageQueue();
  EXPECT_FALSE(HasMessagePump(second));
  // An id kept from before the reset never names a later source.
  const int third = AddMessagePump([] {});
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_FALSE(HasMessagePump(second));
  EXPECT_FALSE(HasMessagePump(0));
}

TEST_F(MessageQueueTest, SendCallsTheProcedureDirectlyOrFromTheMainThread) {
  std::vector<std::thread::id> callers;
  SetWindowProcedure([&](uint32_t msg, uint64_t w, int64_t l) -> int64_t {
    callers.push_back(std::this_thread::get_id());
    return msg == WM_USER ? static_cast<int64_t>(w) + l : -1;
  });
  EXPECT_EQ(SendWindowMessage(WM_USER, 2, 3), 5);
  EXPECT_EQ(DispatchWindowMessage(WindowMessage{WM_USER, 4, 4}), 8);

  std::atomic<int64_t> fromWorker{0};
  std::thread worker([&] { fromWorker = SendWindowMessage(WM_USER, 10, 1); });
  WindowMessage m;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The worker's send completes only when this thread serves the queue, so joining first would
  // leave both threads waiting. The loop ends when the result, 10 + 1 = 11, has arrived, or at the
  // deadline.
  while (fromWorker.load() == 0 && std::chrono::steady_clock::now() < deadline)
    PeekWindowMessage(m);
  worker.join();
  EXPECT_EQ(fromWorker.load(), 11);
  // Two calls made here and one asked for by the worker. All three must have run on this thread.
  ASSERT_EQ(callers.size(), 3u);
  for (auto id : callers) EXPECT_EQ(id, std::this_thread::get_id());
  SetWindowProcedure(nullptr);
  EXPECT_EQ(SendWindowMessage(WM_USER, 1, 1), 0);
}

TEST_F(MessageQueueTest, TimersFireOnTheTickClockOncePerInterval) {
  // The start is 16 ticks short of the 32-bit wrap, so a timer of 100 ms falls due at tick 84, a
  // smaller number than the start. Comparing the plain values would make it fire at once.
  SetTestClock(0xFFFFFFF0u, LocalTime{});  // across the wrap of the tick
  SetWindowTimer(7, 100);
  WindowMessage m;
  AdvanceTestClock(99);
  EXPECT_FALSE(PeekWindowMessage(m));
  AdvanceTestClock(1);
  PostWindowMessage(WM_USER);
  ASSERT_TRUE(PeekWindowMessage(m));
  EXPECT_EQ(m.message, WM_USER) << "posted messages come before timers";
  // Looking at the timer message without removing it must not use up the interval: the next peek
  // still gets it.
  ASSERT_TRUE(PeekWindowMessage(m, false));
  EXPECT_EQ(m.message, WM_TIMER);
  ASSERT_TRUE(PeekWindowMessage(m));
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_FALSE(PeekWindowMessage(m)) << "one message per interval";
  AdvanceTestClock(350);  // several intervals late: still one message
  ASSERT_TRUE(PeekWindowMessage(m));
  EXPECT_FALSE(PeekWindowMessage(m));
  EXPECT_TRUE(KillWindowTimer(7));
  EXPECT_FALSE(KillWindowTimer(7));
  AdvanceTestClock(1000);
  EXPECT_FALSE(PeekWindowMessage(m));
}

// Whether a caller is off the main thread: only once a main thread is bound, and only for the
// others (message boxes asked for by workers are handed to the main thread on this answer).
TEST(MessageQueueBinding, BoundElsewhereOnlyForOtherThreads) {
  ResetMessageQueue();
  // Starts as true, so the false expected below can only have been written by the worker.
  bool worker_sees = true;
  std::thread([&] { worker_sees = MessageQueueBoundElsewhere(); }).join();
  EXPECT_FALSE(worker_sees) << "nothing is bound yet";
  EXPECT_FALSE(MessageQueueBoundElsewhere());
  BindMessageQueueToThisThread();
  EXPECT_FALSE(MessageQueueBoundElsewhere());
  std::thread([&] { worker_sees = MessageQueueBoundElsewhere(); }).join();
  EXPECT_TRUE(worker_sees);
  ResetMessageQueue();
}

TEST(WindowMessageValues, MatchWindows) {
  EXPECT_EQ(WM_USER, 0x400u);
  EXPECT_EQ(WM_QUIT, 0x12u);
  EXPECT_EQ(WM_MOUSEWHEEL, 0x20Au);
  // -120 is stored in the high half as 0xFF88 and must be read back as signed. Taken as unsigned
  // it would be 65416.
  EXPECT_EQ(GetWheelDeltaWParam(MakeWParam(0, static_cast<uint32_t>(-120))), -120);
  EXPECT_EQ(LoWord(0x12345678), 0x5678);
  EXPECT_EQ(HiWord(0x12345678), 0x1234);
}

}  // namespace
}  // namespace vaelmoor
