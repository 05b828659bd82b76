#include "platform/crt_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/platform_state.h"

namespace vaelmoor {
namespace {

// Each test starts from the process-start state: the random seed 1, the headless desktop.
class CrtRandom : public ::testing::Test {
 protected:
  void SetUp() override { ResetPlatformState(); }
};

TEST_F(CrtRandom, KnownSequenceOfTheCLibrary) {
  // Without a seed the state is 1, as after srand(1).
  const int32_t seeded1[] = {41, 18467, 6334, 26500, 19169};
  for (int32_t want : seeded1) EXPECT_EQ(CrtRand(), want);
  CrtSrand(1);
  for (int32_t want : seeded1) EXPECT_EQ(CrtRand(), want);
  CrtSrand(0);
  EXPECT_EQ(CrtRand(), 38);
  EXPECT_EQ(CrtRand(), 7719);
}

TEST_F(CrtRandom, StaysInRangeAndReplaysAfterReseeding) {
  CrtSrand(12345);
  std::vector<int32_t> first;
  for (int i = 0; i < 1000; ++i) {
    const int32_t v = CrtRand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, kCrtRandMax);
    first.push_back(v);
  }
  CrtSrand(12345);
  for (int32_t want : first) ASSERT_EQ(CrtRand(), want);
}

TEST_F(CrtRandom, ConcurrentDrawsNeverRepeatAState) {
  // Each draw advances the one state exactly once: the values drawn by all threads together
  // are the single-threaded sequence in some order.
  CrtSrand(7);
  std::vector<int32_t> expected;
  for (int i = 0; i < 4000; ++i) expected.push_back(CrtRand());
  CrtSrand(7);
  std::vector<std::vector<int32_t>> drawn(4);
  std::vector<std::thread> threads;
  for (auto& out : drawn)
    threads.emplace_back([&out] {
      for (int i = 0; i < 1000; ++i) out.push_back(CrtRand());
    });
  for (auto& t : threads) t.join();
  std::vector<int32_t> all;
  for (auto& d : drawn) all.insert(all.end(), d.begin(), d.end());
  std::sort(all.begin(), all.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
}

}  // namespace
}  // namespace vaelmoor
