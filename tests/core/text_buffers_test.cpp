/*
 * Drives the sample recorder frame by frame: InitTextBuffers allocates the buffers, and
 * StepTextBuffers then stores one value in each on every 40th frame until they are full. The
 * recorder is part of the core state, so each test starts and ends with a reset of it.
 */
#include "core/text_buffers.h"

#include <gtest/gtest.h>

#include "core/core_state.h"

namespace vaelmoor {
namespace {

class TextBuffersTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCoreState(); }
  void TearDown() override { ResetCoreState(); }
  static void Frames(int32_t n, uint32_t base) {
    for (int32_t i = 0; i < n; ++i) StepTextBuffers({base, base + 1, base + 2, base + 3});
  }
};

TEST_F(TextBuffersTest, NothingIsRecordedBeforeTheFirstInit) {
  // 80 frames span two sample periods, so a recorder that ran without an init would show up here.
  Frames(80, 1);
  EXPECT_FALSE(GetTextBuffers().Allocated());
  EXPECT_EQ(GetTextBuffers().fillCount, 0u);
}

// The first title holds for the run; a second init neither renames nor clears.
TEST_F(TextBuffersTest, TheFirstInitAllocatesAndLaterOnesChangeNothing) {
  InitTextBuffers(u"CWState");
  const TextBuffers& t = GetTextBuffers();
  ASSERT_TRUE(t.Allocated());
  for (const auto& buffer : t.buffers) {
    EXPECT_EQ(buffer.size(), TextBuffers::kSamples);
    EXPECT_EQ(buffer[0], 0u);
  }
  Frames(39, 10);
  EXPECT_EQ(t.fillCount, 0u) << "only every 40th frame adds a sample";
  Frames(1, 10);
  ASSERT_EQ(t.fillCount, 1u);
  EXPECT_EQ(t.buffers[0][0], 10u);
  EXPECT_EQ(t.buffers[3][0], 13u);
  InitTextBuffers(u"FateWar");
  EXPECT_EQ(t.title, u"CWState");
  EXPECT_EQ(t.fillCount, 1u);
  EXPECT_EQ(t.buffers[1][0], 11u);
}

TEST_F(TextBuffersTest, AFullRecordingStopsAtItsLastSample) {
  InitTextBuffers(u"x");
  Frames(TextBuffers::kFramesPerSample * static_cast<int32_t>(TextBuffers::kSamples), 1);
  EXPECT_EQ(GetTextBuffers().fillCount, TextBuffers::kSamples);
  Frames(TextBuffers::kFramesPerSample * 3, 99);
  EXPECT_EQ(GetTextBuffers().fillCount, TextBuffers::kSamples);
  // The last slot still holds the 1 of the first run: the three further periods with 99 neither
  // wrap nor overwrite.
  EXPECT_EQ(GetTextBuffers().buffers[0].back(), 1u);
}

}  // namespace
}  // namespace vaelmoor
