#include "platform/cursor_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cursor_test_files.h"

namespace vaelmoor {
namespace {

using test::AniSpec;
using test::MakeAniFile;
using test::MakeCursorFile;
using test::MakeSolidCursor;

// 3 x 2 image: top row red, half-transparent green, clear; bottom row blue, white, black.
const std::vector<uint32_t> kPixels = {0xFFFF0000, 0x8000FF00, 0x00000000,
                                       0xFF0000FF, 0xFFFFFFFF, 0xFF000000};

TEST(CursorFileTest, ThirtyTwoBitCursorKeepsAlphaAndHotSpot) {
  auto frame = ParseCursorImage(MakeCursorFile(3, 2, 1, 1, kPixels));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->image.width, 3);
  EXPECT_EQ(frame->image.height, 2);
  EXPECT_EQ(frame->image.pixels, kPixels);
  EXPECT_EQ(frame->hotX, 1);
  EXPECT_EQ(frame->hotY, 1);
}

TEST(CursorFileTest, PalettedCursorTakesTransparencyFromItsMask) {
  auto frame = ParseCursorImage(MakeCursorFile(3, 2, 2, 0, kPixels, 8));
  ASSERT_TRUE(frame);
  const std::vector<uint32_t> expected = {0xFFFF0000, 0xFF00FF00, 0x00000000,
                                          0xFF0000FF, 0xFFFFFFFF, 0xFF000000};
  EXPECT_EQ(frame->image.pixels, expected);
  EXPECT_EQ(frame->hotX, 2);

  // An icon file has no hot spot.
  auto icon = ParseCursorImage(MakeCursorFile(3, 2, 2, 1, kPixels, 32, 1));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->hotX, 0);
  EXPECT_EQ(icon->hotY, 0);

  // A hot spot beyond the image is kept on its edge.
  auto far = ParseCursorImage(MakeCursorFile(3, 2, 40, 9, kPixels));
  ASSERT_TRUE(far);
  EXPECT_EQ(far->hotX, 2);
  EXPECT_EQ(far->hotY, 1);
}

TEST(CursorFileTest, AnimationFollowsItsSequenceAndRates) {
  AniSpec ani;
  ani.frames = {MakeSolidCursor(0x110000), MakeSolidCursor(0x002200), MakeSolidCursor(0x000033)};
  ani.rate = 6;  // 100 ms
  ani.sequence = {2, 0, 0, 1};
  ani.rates = {3, 6, 12, 60};  // 50, 100, 200, 1000 ms
  auto images = ParseCursorFile(MakeAniFile(ani));
  ASSERT_TRUE(images);
  ASSERT_EQ(images->frames.size(), 4u);
  EXPECT_TRUE(images->animated());
  const uint32_t colours[] = {0xFF000033, 0xFF110000, 0xFF110000, 0xFF002200};
  const uint32_t durations[] = {50, 100, 200, 1000};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(images->frames[i].image.pixels[0], colours[i]) << i;
    EXPECT_EQ(images->frames[i].durationMs, durations[i]) << i;
  }

  // Without a sequence or rates: frames in file order at the header's rate.
  AniSpec plain;
  plain.frames = {MakeSolidCursor(0x110000), MakeSolidCursor(0x002200)};
  plain.rate = 3;
  auto simple = ParseCursorFile(MakeAniFile(plain));
  ASSERT_TRUE(simple);
  ASSERT_EQ(simple->frames.size(), 2u);
  EXPECT_EQ(simple->frames[1].image.pixels[0], 0xFF002200u);
  EXPECT_EQ(simple->frames[0].durationMs, 50u);
}

TEST(CursorFileTest, StillCursorFileIsOneFrame) {
  auto images = ParseCursorFile(MakeSolidCursor(0x123456, 1, 0));
  ASSERT_TRUE(images);
  ASSERT_EQ(images->frames.size(), 1u);
  EXPECT_FALSE(images->animated());
  EXPECT_EQ(images->frames[0].durationMs, 0u);
  EXPECT_EQ(images->frames[0].hotX, 1);
}

// A cursor whose image is a PNG with a chunk claiming 2 GB: refused, nothing allocated for it.
TEST(CursorFileTest, APngImageWithALyingChunkLengthIsRefused) {
  // The PNG: its signature, a 2 x 2 header and a text chunk that says 0x7FFFFFF0 bytes.
  const std::vector<uint8_t> png = {0x89, 'P',  'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0,  0, 0,    13,
                                    'I',  'H',  'D', 'R', 0,    0,    0,    2,    0,  0, 0,    2,
                                    8,    6,    0,   0,   0,    0,    0,    0,    0,  0, 0x7F, 0xFF,
                                    0xFF, 0xF0, 't', 'E', 'X',  't',  'k',  0,    'v'};
  // One directory entry of a 2 x 2 cursor whose image is the PNG, right behind it.
  std::vector<uint8_t> bytes = {0, 0, 2, 0, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0};
  for (uint32_t v : {static_cast<uint32_t>(png.size()), 22u})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  bytes.insert(bytes.end(), png.begin(), png.end());
  std::string error;
  EXPECT_FALSE(ParseCursorFile(bytes, &error));
  EXPECT_EQ(error, "PNG chunk longer than its file");
}

TEST(CursorFileTest, MalformedFilesAreRefused) {
  auto ani = [](auto change) {
    AniSpec ani;
    ani.frames = {MakeSolidCursor(0x110000), MakeSolidCursor(0x002200)};
    change(ani);
    return MakeAniFile(ani);
  };
  std::vector<uint8_t> badCount = MakeSolidCursor(0x111111);
  badCount[4] = 0;  // no directory entries
  std::vector<uint8_t> badOffset = MakeSolidCursor(0x111111);
  badOffset[18] = 0xFF;  // image offset far beyond the file
  std::vector<uint8_t> longChunk = ani([](AniSpec&) {});
  longChunk[16] = 0xFF;  // the "anih" size runs past the file
  longChunk[17] = 0xFF;
  std::vector<uint8_t> shortRiff = ani([](AniSpec&) {});
  shortRiff[4] = 1;  // a RIFF size that does not even hold the "ACON" form
  shortRiff[5] = shortRiff[6] = shortRiff[7] = 0;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"no entries", badCount},
      {"image outside", badOffset},
      {"mask missing", MakeCursorFile(3, 2, 0, 0, kPixels, 8, 2, false)},
      {"sequence names a missing frame", ani([](AniSpec& s) {
         s.sequence = {0, 5};
       })},
      {"raw frames", ani([](AniSpec& s) { s.flags = 0; })},
      {"more frames than stored", ani([](AniSpec& s) { s.headerFrames = 3; })},
      {"steps without frames", ani([](AniSpec& s) { s.steps = 3; })},
      {"too many steps", ani([](AniSpec& s) { s.steps = kMaxCursorSteps + 1; })},
      {"chunk past the end", longChunk},
      {"RIFF shorter than its form", shortRiff},
      {"broken frame", ani([](AniSpec& s) { s.frames[1].resize(10); })},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseCursorFile(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(CursorFileTest, AnimationsAreBoundedByTheirPixelsNotOnlyTheirSteps) {
  // One 256 x 256 frame shown 4096 times promises 1 GiB of pixels from a 256 KiB file.
  const std::vector<uint32_t> big(256 * 256, 0xFF204060u);
  AniSpec repeated;
  repeated.frames = {MakeCursorFile(256, 256, 0, 0, big)};
  repeated.sequence.assign(kMaxCursorSteps, 0);
  std::string error;
  EXPECT_FALSE(ParseCursorFile(MakeAniFile(repeated), &error));
  EXPECT_EQ(error, "animation too large");

  // Frames that together pass the bound are refused while they are read.
  AniSpec many;
  many.frames.assign(65, MakeCursorFile(256, 256, 0, 0, big));
  EXPECT_FALSE(ParseCursorFile(MakeAniFile(many), &error));
  EXPECT_EQ(error, "animation frames too large");

  // The longest animation of a standard 32 x 32 cursor still loads.
  AniSpec longest;
  longest.frames = {MakeCursorFile(32, 32, 0, 0, std::vector<uint32_t>(32 * 32, 0xFF112233u))};
  longest.sequence.assign(kMaxCursorSteps, 0);
  const auto images = ParseCursorFile(MakeAniFile(longest), &error);
  ASSERT_TRUE(images) << error;
  EXPECT_EQ(images->frames.size(), kMaxCursorSteps);
}

TEST(CursorFileTest, EveryTruncationIsHandled) {
  AniSpec ani;
  ani.frames = {MakeCursorFile(3, 2, 1, 1, kPixels), MakeCursorFile(3, 2, 0, 0, kPixels, 8)};
  ani.sequence = {1, 0};
  ani.rates = {2, 4};
  for (const auto& file : {MakeAniFile(ani), MakeCursorFile(3, 2, 1, 1, kPixels, 8)}) {
    ASSERT_TRUE(ParseCursorFile(file));
    for (size_t n = 0; n < file.size(); ++n) {
      std::vector<uint8_t> cut(file.begin(), file.begin() + n);
      EXPECT_FALSE(ParseCursorFile(cut)) << n;
    }
  }
}

}  // namespace
}  // namespace vaelmoor
