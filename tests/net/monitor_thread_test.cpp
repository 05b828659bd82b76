#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "net/monitor.h"
#include "net/thread.h"
#include "platform/clock.h"

namespace vaelmoor {
namespace {

using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(NetErrorTest, NullTextAndLongTexts) {
  EXPECT_EQ(std::u16string(NetError(nullptr).GetMessage()), u"Unspecified.");
  EXPECT_EQ(std::u16string(NetError().GetMessage()), u"");
  const std::u16string long_text(1500, u'x');
  EXPECT_EQ(std::u16string(NetError(long_text.c_str()).GetMessage()).size(), 999u);
  const NetError original(u"Thread() - Thread creation failed.");
  const NetError copy = original;
  EXPECT_EQ(std::u16string(copy.GetMessage()), u"Thread() - Thread creation failed.");
}

TEST(MonitorTest, OwnerLocksTwiceAndOthersWaitForBothUnlocks) {
  Monitor m;
  m.Lock();
  m.Lock();
  std::atomic<bool> other_got_it{false};
  std::thread other([&] {
    m.Lock();
    other_got_it = true;
    m.Unlock();
  });
  SleepMs(50);
  m.Unlock();
  SleepMs(50);
  EXPECT_FALSE(other_got_it.load()) << "one unlock must not release a twice-locked monitor";
  m.Unlock();
  other.join();
  EXPECT_TRUE(other_got_it.load());
}

class FunctionThread : public Thread {
 public:
  explicit FunctionThread(std::function<uint32_t(FunctionThread&)> body) : body_(std::move(body)) {}
  ~FunctionThread() override { Stop(); }
  std::atomic<bool> finished{false};

 protected:
  uint32_t Run() override {
    const uint32_t r = body_(*this);
    finished = true;
    return r;
  }

 private:
  std::function<uint32_t(FunctionThread&)> body_;
};

TEST(ThreadTest, StopOfAFinishedBodyReturnsAtOnceAndTwiceIsHarmless) {
  FunctionThread t([](FunctionThread&) { return 0u; });
  EXPECT_FALSE(t.IsRunning());
  t.Start();
  EXPECT_TRUE(t.OwnsThread());
  SleepMs(20);
  const auto start = Clock::now();
  t.Stop();
  EXPECT_LT(MsSince(start), 400);
  EXPECT_FALSE(t.OwnsThread());
  EXPECT_FALSE(t.IsRunning());
  t.Stop();
  EXPECT_FALSE(t.OwnsThread());
}

TEST(ThreadTest, BodyThatPollsTheFlagSeesItSetAndEndsOnStop) {
  std::atomic<int> turns{0};
  FunctionThread t([&](FunctionThread& self) {
    while (self.IsRunning()) {
      ++turns;
      SleepMs(5);
    }
    return 7u;
  });
  t.Start();
  SleepMs(50);
  EXPECT_GT(turns.load(), 0) << "the body must see the running flag set from its first turn";
  const auto start = Clock::now();
  t.Stop();
  EXPECT_LT(MsSince(start), 400);
  EXPECT_TRUE(t.finished.load());
}

TEST(ThreadTest, BodyThatIgnoresTheFlagIsWaitedForNotAbandoned) {
  FunctionThread t([](FunctionThread&) {
    SleepMs(800);
    return 0u;
  });
  t.Start();
  const auto start = Clock::now();
  t.Stop();
  EXPECT_GE(MsSince(start), 500);
  EXPECT_TRUE(t.finished.load()) << "Stop returned while the body still ran";
  EXPECT_FALSE(t.OwnsThread());
}

}  // namespace
}  // namespace vaelmoor
