// The 2D surface layer: channel tables, colour packing, memory surfaces and blits, the light
// map, run-length rows and the frame counter.
#include "device/ddraw_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

TEST(DDrawDisplayTest, ChannelTablesGiveTheirKnownEntries) {
  const CDDrawDisplay display;
  struct Case {
    CDDrawDisplay::Table table;
    int32_t a, b, expected;
  };
  // Red and blue have five bits and green six, hence Table5 (0 to 31) and Table6 (0 to 63). Add is
  // cut at the maximum: 20 + 20 = 40 gives 31, while 3 + 4 = 7 passes. Difference drops the sign,
  // 3 and 10 giving 7, and lighten takes the larger value.
  for (const Case& c :
       {Case{CDDrawDisplay::kAdd, 20, 20, 31}, Case{CDDrawDisplay::kAdd, 3, 4, 7},
        Case{CDDrawDisplay::kDodge, 31, 1, 31}, Case{CDDrawDisplay::kDodge, 16, 4, 8},
        Case{CDDrawDisplay::kShade, 31, 16, 15}, Case{CDDrawDisplay::kDiff, 3, 10, 7},
        Case{CDDrawDisplay::kLighten, 5, 9, 9}, Case{CDDrawDisplay::kScreen, 16, 16, 24}}) {
    EXPECT_EQ(display.Table5(c.table, c.a, c.b), c.expected) << c.table << " " << c.a << "," << c.b;
  }
  EXPECT_EQ(display.Table6(CDDrawDisplay::kAdd, 40, 40), 63);
  EXPECT_EQ(display.Table6(CDDrawDisplay::kDodge, 63, 1), 63);
  // Every entry of every table stays inside its channel.
  for (int t = 0; t < 8; ++t)
    for (int a = 0; a < 64; ++a)
      for (int b = 0; b < 64; ++b) {
        // Table5 is asked just for indexes below 32, its channel's range. An entry above the
        // maximum would spill into the neighbouring channel once shifted into a pixel.
        if (a < 32 && b < 32) {
          ASSERT_GE(display.Table5(CDDrawDisplay::Table(t), a, b), 0);
          ASSERT_LE(display.Table5(CDDrawDisplay::Table(t), a, b), 31);
        }
        ASSERT_GE(display.Table6(CDDrawDisplay::Table(t), a, b), 0);
        ASSERT_LE(display.Table6(CDDrawDisplay::Table(t), a, b), 63);
      }
}

TEST(DDrawDisplayTest, PackColorFollowsThePrimarysFormat) {
  CDDrawDisplay display;
  EXPECT_EQ(display.PackColor(255, 0, 255), 0xF81F);
  EXPECT_EQ(display.PackColor(0, 255, 0), 0x07E0);
  // Now each channel has five bits: red moves from bit 11 to bit 10, turning 0xF81F into 0x7C1F,
  // and green shrinks from six bits, 0x07E0, to five, 0x03E0.
  display.is565 = 0;  // a red mask of 0x7C00
  EXPECT_EQ(display.PackColor(255, 0, 255), 0x7C1F);
  EXPECT_EQ(display.PackColor(0, 255, 0), 0x03E0);
}

TEST(DDrawDisplayTest, SurfacesFillAndBlitWithTheirKey) {
  CDDrawDisplay display;
  ASSERT_EQ(display.Create(nullptr, 16, 8, 16, 0), CDDrawDisplay::kOk);
  ASSERT_NE(display.back(), nullptr);
  ASSERT_EQ(display.CreateSlotSurface(3, 2, 1), CDDrawDisplay::kOk);
  DDSurface16* slot = display.Slot(3);
  ASSERT_NE(slot, nullptr);
  slot->pixels = {0xF81F, 0x1234};
  display.SetColorKey(slot, 0xF81F);
  display.FillSurface(display.back(), 0x0001);
  display.FillRect(display.back(), 14, 6, 99, 99, 0x0002);  // cut to the surface
  EXPECT_EQ(display.back()->Row(7)[15], 0x0002);
  EXPECT_EQ(display.back()->Row(5)[15], 0x0001);

  // Each source pixel covers two columns. The first is the key, so columns 0 and 1 keep the fill;
  // 0x1234 lands in columns 2 and 3, and column 4 lies past the target.
  display.Blt(slot, 0, 0, 2, 1, display.back(), 0, 0, 4, 1, 1);  // stretched twice, keyed
  EXPECT_EQ(std::vector<uint16_t>(display.back()->Row(0), display.back()->Row(0) + 5),
            (std::vector<uint16_t>{0x0001, 0x0001, 0x1234, 0x1234, 0x0001}));
  display.BltMirrored(slot, 0, 0, 2, 1, display.back(), 0, 1, 2, 1, 0);  // unkeyed
  EXPECT_EQ(display.back()->Row(1)[0], 0x1234);
  EXPECT_EQ(display.back()->Row(1)[1], 0xF81F);
  // Off the surface: nothing written outside it.
  EXPECT_EQ(display.Blt(slot, 0, 0, 2, 1, display.back(), 15, 7, 8, 8, 0), CDDrawDisplay::kOk);
  EXPECT_EQ(display.Flip(), CDDrawDisplay::kOk);
  EXPECT_EQ(display.primary()->pixels, display.back()->pixels);

  EXPECT_NE(display.CreateSlotSurface(100, 2, 2), CDDrawDisplay::kOk);
  EXPECT_NE(display.CreateSlotSurface(0, 0, 2), CDDrawDisplay::kOk);
  EXPECT_EQ(display.ReleaseSlot(3), 1);
  EXPECT_EQ(display.Slot(3), nullptr);
}

TEST(DDrawDisplayTest, ASurfaceThatCannotBeMadeIsReportedInABox) {
  test::StringTableFixture strings({1160176});
  RecordedMessageBoxes boxes;
  CDDrawDisplay display;
  EXPECT_NE(display.CreateSlotSurface(0, 0, 2), CDDrawDisplay::kOk);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, u"T1160176");
  boxes.clear();
  // A width of 20000 is refused. The failed surface reports one box and CreateBackSurface a
  // second, so the list is cleared before each count.
  EXPECT_NE(display.CreateBackSurface(20000, 2), CDDrawDisplay::kOk);
  EXPECT_EQ(boxes.size(), 2u) << "the back surface adds a box of its own";
  boxes.clear();
  EXPECT_EQ(display.CreateBackSurface(4, 2), CDDrawDisplay::kOk);
  EXPECT_EQ(boxes.size(), 0u);
}

TEST(DDrawDisplayTest, TheLightBrushAndLightsStayInsideTheMap) {
  CDDrawDisplay display;
  EXPECT_EQ(display.brushWidth(), 1201);
  // A brush cell holds its distance from the centre (600, 600); the odd width of 1201 leaves 600
  // cells on either side.
  EXPECT_EQ(display.BrushCell(600, 600), 0);
  EXPECT_EQ(display.BrushCell(0, 600), 600);
  EXPECT_EQ(display.Light(0, 0), 32);
  // The light sets cells to half of what the distance leaves of its strength: at (0, 0) the
  // distance is the root of 200, cut to 14, giving 26 / 2 = 13. The cells end below the initial
  // 32, so light is not added to what was there.
  display.AddLight(10, 10, 40);
  EXPECT_EQ(display.Light(10, 10), 20);  // (40 - 0) / 2 at the centre
  EXPECT_EQ(display.Light(0, 0), 13);    // distance 14: (40 - 14) / 2
  EXPECT_EQ(display.Light(60, 60), 32);  // outside the lit square
}

TEST(DDrawDisplayTest, KeyedRowsCodeAsRuns) {
  CDDrawDisplay display;
  const uint16_t k = 0xF81F;
  const std::vector<uint16_t> row = {k, k, 0x0A, 0x0B, k, 0x0C, k, k};
  // Counts alternate between key pixels and coloured ones, and a coloured count is followed by its
  // pixels. Here that is 2 keys, 2 pixels, 1 key, 1 pixel, 2 keys. A row that ends in keys stops
  // after their count, and a row starting with colour begins with a zero count.
  EXPECT_EQ(display.EncodeRow(row.data(), 8),
            (std::vector<uint16_t>{2, 2, 0x0A, 0x0B, 1, 1, 0x0C, 2}));
  const std::vector<uint16_t> opaque = {1, 2, 3};
  EXPECT_EQ(display.EncodeRow(opaque.data(), 3), (std::vector<uint16_t>{0, 3, 1, 2, 3}));
  int32_t position = 0;
  EXPECT_EQ(display.CountOpaqueRun(row.data(), 8, position), 0);
  EXPECT_EQ(position, 0);
}

TEST(DDrawDisplayTest, TheFrameCounterReportsWholeSeconds) {
  CDDrawDisplay display;
  display.CountFrame(1000);  // more than 999 ms after 0: a new second
  EXPECT_EQ(display.framesPerSecond(), 1);
  // Calls at 1010 to 1490 make 49 frames. The reported number stays at 1 until the call at 2001,
  // 1001 ms after the last report, replaces it with 49.
  for (uint32_t t = 1010; t < 1500; t += 10) display.CountFrame(t);
  EXPECT_EQ(display.framesPerSecond(), 1);
  display.CountFrame(2001);
  EXPECT_EQ(display.framesPerSecond(), 49);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Holds a 2 x 1 source in slot 0 and a 4 x 4 target in slot 1, without calling Create: these
// effects work on slot surfaces alone. The clock is set because the fades step by elapsed time,
// and it is process-wide, so TearDown clears it.
class DDrawEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTestClock(10000, LocalTime{});
    display_ = std::make_unique<CDDrawDisplay>();
    ASSERT_EQ(display_->CreateSlotSurface(0, 2, 1), 0);
    ASSERT_EQ(display_->CreateSlotSurface(1, 4, 4), 0);
  }
  void TearDown() override { ClearTestClock(); }
  std::unique_ptr<CDDrawDisplay> display_;
};

TEST_F(DDrawEffectsTest, TableBlendsWorkPerChannelAndPassOverTheKey) {
  DDSurface16* src = display_->Slot(0);
  DDSurface16* dst = display_->Slot(1);
  // Red and green overflow when added, 20 + 20 and 40 + 40, while blue does not, 3 + 10 = 13.
  // Under difference red and green cancel and 10 - 3 = 7 remains in blue.
  const uint16_t s = (20 << 11) | (40 << 5) | 3;
  src->pixels = {CDDrawDisplay::kKeyPixel, s};
  const uint16_t d = (20 << 11) | (40 << 5) | 10;
  display_->FillSurface(dst, d);
  display_->BlendAdd(src, 0, 0, 2, 1, dst, 0, 0, 2, 1);
  EXPECT_EQ(dst->Row(0)[0], d) << "the key passes over";
  EXPECT_EQ(dst->Row(0)[1], (31 << 11) | (63 << 5) | 13);
  display_->FillSurface(dst, d);
  display_->BlendDifference(src, 0, 0, 2, 1, dst, 0, 0, 2, 1);
  EXPECT_EQ(dst->Row(0)[1], 7);
  display_->FillSurface(dst, d);
  display_->BlendAddMirrored(src, 0, 0, 2, 1, dst, 0, 0, 2, 1);
  EXPECT_EQ(dst->Row(0)[0], (31 << 11) | (63 << 5) | 13);
  EXPECT_EQ(dst->Row(0)[1], d);
  // At or beyond the screen area's edge: nothing.
  display_->FillSurface(dst, d);
  // The first call starts at x = 800, the second ends just before column 0. Since dst is 4 pixels
  // wide, a write at 800 would fall outside its memory.
  display_->BlendAdd(src, 0, 0, 2, 1, dst, 800, 0, 2, 1);
  display_->BlendAdd(src, 0, 0, 2, 1, dst, -2, 0, 2, 1);
  EXPECT_EQ(dst->pixels, std::vector<uint16_t>(16, d));
}

TEST_F(DDrawEffectsTest, AlphaMixesBothPixelsByTheFactor) {
  // The factor runs from 0, the second pixel, to 32, the first. At 16 a full five-bit channel
  // gives 31 * 16 / 32 = 15 and full green 63 * 16 / 32 = 31, fractions dropped.
  EXPECT_EQ(CDDrawDisplay::AlphaPixel(0xFFFF, 0x0000, 32), 0xFFFF);
  EXPECT_EQ(CDDrawDisplay::AlphaPixel(0xFFFF, 0x0000, 0), 0x0000);
  EXPECT_EQ(CDDrawDisplay::AlphaPixel(0xF800, 0x001F, 16), (15 << 11) | 15);
  EXPECT_EQ(CDDrawDisplay::AlphaPixel(0x07E0, 0x0000, 16), 31 << 5);
}

TEST_F(DDrawEffectsTest, FadeOutStepsEveryHundredMillisecondsAndStartsAgain) {
  DDSurface16* src = display_->Slot(0);
  DDSurface16* dst = display_->Slot(1);
  src->pixels = {0xFFFF, 0xFFFF};
  EXPECT_EQ(display_->FadeOut(src, 0, 0, 0, 0, dst, 0, 0, 2, 1), 0);
  EXPECT_EQ(display_->fadeLevel(), 31);
  EXPECT_EQ(display_->FadeOut(src, 0, 0, 0, 0, dst, 0, 0, 2, 1), 0);
  EXPECT_EQ(display_->fadeLevel(), 31) << "not 100 ms yet";
  int calls = 0;
  int32_t ended = 0;
  // The level falls by 2 for each 101 ms step: from 31, sixteen calls reach -1, which ends the
  // fade. The limit of 100 calls keeps a fade that does not end from hanging the test.
  while (ended == 0 && calls < 100) {
    AdvanceTestClock(101);
    ended = display_->FadeOut(src, 0, 0, 0, 0, dst, 0, 0, 2, 1);
    ++calls;
  }
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(calls, 16);  // 31, 29, ..., 1, -1
  EXPECT_EQ(display_->fadeLevel(), -1);
  display_->FadeOut(src, 0, 0, 0, 0, dst, 0, 0, 2, 1);
  EXPECT_EQ(display_->fadeLevel(), 31);
}

TEST_F(DDrawEffectsTest, FadeInEndsPastThirty) {
  DDSurface16* src = display_->Slot(0);
  DDSurface16* dst = display_->Slot(1);
  int calls = 0;
  int32_t ended = 0;
  while (ended == 0 && calls < 100) {
    AdvanceTestClock(101);
    ended = display_->FadeIn(src, 0, 0, 0, 0, dst, 0, 0, 2, 1);
    ++calls;
  }
  EXPECT_EQ(calls, 16);  // 2, 4, ..., 32
  EXPECT_EQ(display_->fadeLevel(), 32);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// Channels must already fit, 31 for red and blue and 63 for green: nothing is masked, so a larger
// green or blue value runs into the channel above it.
constexpr uint16_t Rgb(int32_t r, int32_t g, int32_t b) {
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// A 4 x 3 display with a two-pixel source: key, then one coloured pixel.
class DDrawPixelPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(display_.Create(nullptr, 4, 3, 16, 0), CDDrawDisplay::kOk);
    ASSERT_EQ(display_.CreateSlotSurface(0, 2, 1), 0);
    // Twice the display's size each way, so a blend that stops at the display's edge can be told
    // from one that stops at the surface's.
    ASSERT_EQ(display_.CreateSlotSurface(1, 8, 6), 0);
    src_ = display_.Slot(0);
    dst_ = display_.Slot(1);
    src_->pixels = {CDDrawDisplay::kKeyPixel, kSource};
  }
  static constexpr uint16_t kSource = Rgb(30, 10, 2);
  CDDrawDisplay display_;
  DDSurface16* src_ = nullptr;
  DDSurface16* dst_ = nullptr;
};

TEST_F(DDrawPixelPassTest, TheDodgeTablesAndTheirMirroredFormBlendPerChannel) {
  const uint16_t d = Rgb(1, 2, 3);
  // Builds the expected pixel from the display's own tables, source index first: (30, 1), (10, 2)
  // and (2, 3). This checks which table is used and how channels are packed, not the table's
  // values.
  const auto expect = [&](CDDrawDisplay::Table t) {
    return static_cast<uint16_t>((display_.Table5(t, 30, 1) << 11) |
                                 (display_.Table6(t, 10, 2) << 5) | display_.Table5(t, 2, 3));
  };
  display_.FillSurface(dst_, d);
  display_.BlendScreenOfDodge(src_, 0, 0, 2, 1, dst_, 0, 0, 2, 1);
  EXPECT_EQ(dst_->Row(0)[0], d);
  EXPECT_EQ(dst_->Row(0)[1], expect(CDDrawDisplay::kScreenOfDodge));
  display_.FillSurface(dst_, d);
  display_.BlendDodgeByScreenMirrored(src_, 0, 0, 2, 1, dst_, 0, 0, 2, 1);
  EXPECT_EQ(dst_->Row(0)[0], expect(CDDrawDisplay::kDodgeByScreen));
  EXPECT_EQ(dst_->Row(0)[1], d);
  // Were the two tables equal for this pixel, a mix-up between the forms would go unnoticed.
  EXPECT_NE(expect(CDDrawDisplay::kDodgeByScreen), expect(CDDrawDisplay::kScreenOfDodge));
}

TEST_F(DDrawPixelPassTest, ClippedFormsStopAtTheDisplaySize) {
  // The destination is wider than the 4-pixel display: columns 4 and 5 stay.
  struct Case {
    void (CDDrawDisplay::*blend)(const DDSurface16*, int32_t, int32_t, int32_t, int32_t,
                                 DDSurface16*, int32_t, int32_t, int32_t, int32_t);
    bool changesColumn4;
  };
  const Case cases[] = {{&CDDrawDisplay::BlendScreenClipped, false},
                        {&CDDrawDisplay::BlendLightenMirrored, false},
                        {&CDDrawDisplay::BlendScreen, true}};
  for (const Case& c : cases) {
    // Black, so a coloured column reads as nonzero. The two source pixels land on columns 3 and 4,
    // on either side of the display's edge.
    display_.FillSurface(dst_, 0);
    (display_.*c.blend)(src_, 0, 0, 2, 1, dst_, 3, 0, 2, 1);
    const bool mirrored = c.blend == &CDDrawDisplay::BlendLightenMirrored;
    // Unmirrored, column 3 gets the key and column 4 the colour; mirrored the other way round.
    EXPECT_EQ(dst_->Row(0)[3] != 0, mirrored);
    EXPECT_EQ(dst_->Row(0)[4] != 0, c.changesColumn4 && !mirrored);
  }
}

TEST_F(DDrawPixelPassTest, AlphaToTheBackReadsDstAndWritesTheBackSurface) {
  const uint16_t d = Rgb(0, 0, 31);
  display_.FillSurface(dst_, d);
  display_.FillSurface(display_.back(), 0x1234);
  display_.BlendAlpha(src_, 0, 0, 0, 0, dst_, 2, 1, 2, 1, 16);
  EXPECT_EQ(dst_->Row(1)[3], d) << "dst is only read";
  EXPECT_EQ(display_.back()->Row(1)[2], d) << "a key pixel copies dst";
  EXPECT_EQ(display_.back()->Row(1)[3], CDDrawDisplay::AlphaPixel(kSource, d, 16));
  EXPECT_EQ(display_.back()->Row(0)[3], 0x1234);

  display_.FillSurface(display_.back(), 0x1234);
  display_.BlendAlphaMirrored(src_, 0, 0, 0, 0, dst_, 0, 0, 2, 1, 32);
  EXPECT_EQ(display_.back()->Row(0)[0], kSource);
  EXPECT_EQ(display_.back()->Row(0)[1], d);
  // Past the display's width nothing is written, even though dst and the source reach there.
  display_.FillSurface(display_.back(), 0x1234);
  // Column 3 gets the key and so dst's pixel. Column 4 is past the 4-pixel back surface; written
  // there, it would end up at the start of row 1.
  display_.BlendAlpha(src_, 0, 0, 0, 0, dst_, 3, 0, 2, 1, 32);
  EXPECT_EQ(display_.back()->Row(0)[3], d);
}

TEST_F(DDrawPixelPassTest, TintAddsToEachChannelUpToItsMaximum) {
  display_.FillSurface(dst_, 0);
  display_.BlendTint(src_, 0, 0, 2, 1, dst_, 0, 0, 2, 1, 5, 60, 1);
  EXPECT_EQ(dst_->Row(0)[0], 0);
  EXPECT_EQ(dst_->Row(0)[1], Rgb(31, 63, 3));
  display_.FillSurface(dst_, 0);
  display_.BlendTintMirrored(src_, 0, 0, 2, 1, dst_, 0, 0, 2, 1, 0, 0, 0);
  EXPECT_EQ(dst_->Row(0)[0], kSource);
  EXPECT_EQ(dst_->Row(0)[1], 0);
  // The mirrored tint is bounded by this stored width. With it at 1, a draw from column 1 is
  // outside, and the 48 pixels of the 8 x 6 target stay black.
  display_.tintAreaW = 1;
  display_.FillSurface(dst_, 0);
  display_.BlendTintMirrored(src_, 0, 0, 2, 1, dst_, 1, 0, 2, 1, 0, 0, 0);
  EXPECT_EQ(dst_->pixels, std::vector<uint16_t>(48, 0)) << "outside the stored area";
}

TEST_F(DDrawPixelPassTest, HalfAveragesAndSilhouetteKeepsTheKey) {
  display_.FillSurface(dst_, Rgb(10, 20, 30));
  display_.BlendHalf(src_, 1, 2, 2, 1, dst_);
  EXPECT_EQ(dst_->Row(2)[1], Rgb(10, 20, 30));
  EXPECT_EQ(dst_->Row(2)[2], Rgb(5 + 15, 10 + 5, 15 + 1));
  display_.is565 = 0;
  display_.FillSurface(dst_, 0x7FFF);
  display_.BlendHalf(src_, 0, 0, 2, 1, dst_);
  // Shifting a whole pixel right moves a channel's lowest bit into the top of the one below. The
  // mask 0x3DEF clears those places, leaving four bits a channel, so the sum cannot carry across
  // channels.
  EXPECT_EQ(dst_->Row(0)[1], ((0x7FFF >> 1) & 0x3DEF) + ((kSource >> 1) & 0x3DEF));

  src_->pixels = {CDDrawDisplay::kKeyPixel, kSource};
  CDDrawDisplay::FillSilhouette(src_, 2, 1, 0x0001);
  EXPECT_EQ(src_->pixels, (std::vector<uint16_t>{CDDrawDisplay::kKeyPixel, 0x0001}));
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A 4 x 2 display; the source row is 1, 2, 3, 4 over 5, 6, 7, 8.
class DDrawBlitFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(display_.Create(nullptr, 4, 2, 16, 0), CDDrawDisplay::kOk);
    ASSERT_EQ(display_.CreateSlotSurface(0, 4, 2), 0);
    // Wider and taller than the display, so columns 4 and 5 show whether a form stops at the
    // display's edge or at the surface's.
    ASSERT_EQ(display_.CreateSlotSurface(1, 6, 3), 0);
    src_ = display_.Slot(0);
    dst_ = display_.Slot(1);
    src_->pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    display_.FillSurface(dst_, 0);
  }
  std::vector<uint16_t> Row(int32_t y) const { return {dst_->Row(y), dst_->Row(y) + dst_->width}; }
  CDDrawDisplay display_;
  DDSurface16* src_ = nullptr;
  DDSurface16* dst_ = nullptr;
};

TEST_F(DDrawBlitFormsTest, CutFormsTakeTheSourceFromItsTopLeftAtOneToOne) {
  // Left cut by 2: the source starts at column 2.
  display_.BltClipped(src_, 0, 0, 4, 1, dst_, -2, 0, 4, 1, 0);
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{3, 4, 0, 0, 0, 0}));
  // Right cut at the display's width 4 (dst itself is 6 wide).
  display_.FillSurface(dst_, 0);
  display_.BltClipped(src_, 0, 0, 4, 1, dst_, 2, 0, 4, 1, 0);
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{0, 0, 1, 2, 0, 0}));
  // Flipped: the lower source row on top.
  display_.FillSurface(dst_, 0);
  display_.BltFlipped(src_, 0, 0, 4, 2, dst_, 0, 0, 4, 2, 0);
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{5, 6, 7, 8, 0, 0}));
  EXPECT_EQ(Row(1), (std::vector<uint16_t>{1, 2, 3, 4, 0, 0}));
  // Corner rectangles.
  display_.FillSurface(dst_, 0);
  // Right and bottom are exclusive: columns 1 and 2 of source row 1, the values 6 and 7, go to
  // columns 4 and 5. Those lie beyond the display's width, so this form is not cut there.
  display_.BltRects(src_, 1, 1, 3, 2, dst_, 4, 2, 6, 3, 0);
  EXPECT_EQ(Row(2), (std::vector<uint16_t>{0, 0, 0, 0, 6, 7}));
}

TEST_F(DDrawBlitFormsTest, TheClipBoxCutsTheMatchingSourceEdge) {
  struct Case {
    int32_t x;
    int32_t notMirrored;
    std::vector<uint16_t> row;
  };
  // Mirrored, the source reads 4, 3, 2, 1. At x = -1 its first column is lost, leaving 3, 2, 1,
  // and at x = 3 just that first column, 4, fits before the box ends.
  const Case cases[] = {
      {-1, 1, {2, 3, 4, 0, 0, 0}},  // left cut, plain: the source loses its left column
      {-1, 0, {3, 2, 1, 0, 0, 0}},  // left cut, mirrored: the source loses its right column
      {3, 1, {0, 0, 0, 1, 0, 0}},   // right cut at the box's right edge 4
      {3, 0, {0, 0, 0, 4, 0, 0}},
  };
  for (const Case& c : cases) {
    display_.FillSurface(dst_, 0);
    display_.BltEx(src_, 0, 0, 4, 1, dst_, c.x, 0, 4, 1, 0, 0, 4, 3, c.notMirrored, 0);
    EXPECT_EQ(Row(0), c.row) << c.x << " " << c.notMirrored;
  }
}

TEST_F(DDrawBlitFormsTest, TheGaugeDrawsItsShareAndAnEmptyWholeDrawsNothing) {
  src_->pixels = {9, 9, 9, 9, 9, 9, 9, 9};
  // The share 1 / 2 of width 4 is 2 columns from x = 1, and the result 3 is where the bar ends.
  EXPECT_EQ(display_.BltGauge(src_, 0, 0, 4, 1, dst_, 1, 0, 4, 1, 1, 2), 3);
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{0, 9, 9, 0, 0, 0}));
  display_.FillSurface(dst_, 0);
  // A whole of 0 cannot be divided by, so the bar has no width and the result is its start, x = 1.
  EXPECT_EQ(display_.BltGauge(src_, 0, 0, 4, 1, dst_, 1, 0, 4, 1, 5, 0), 1);
  EXPECT_EQ(Row(0), std::vector<uint16_t>(6, 0));
}

TEST_F(DDrawBlitFormsTest, PixelsAndPresentStayInsideTheirSurfaces) {
  EXPECT_EQ(display_.PutPixel16(dst_, 5, 2, 0xABCD), CDDrawDisplay::kOk);
  EXPECT_EQ(dst_->Row(2)[5], 0xABCD);
  // x is checked by itself: in row 0, column 6 would otherwise be the first pixel of row 1 and
  // still inside the vector.
  EXPECT_EQ(display_.PutPixel16(dst_, 6, 0, 1), CDDrawDisplay::kFailed);
  EXPECT_EQ(display_.PutPixel16(dst_, 0, -1, 1), CDDrawDisplay::kFailed);
  EXPECT_EQ(display_.PutPixel16(nullptr, 0, 0, 1), CDDrawDisplay::kFailed);

  display_.FillSurface(display_.back(), 0x0101);
  display_.FillSurface(display_.primary(), 0);
  display_.PresentRect(2, 0, 4, 1, 0, 0, 2, 1);
  EXPECT_EQ(display_.primary()->pixels, (std::vector<uint16_t>{0, 0, 0x0101, 0x0101, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST(DDrawEncodedImageTest, ABottomUpImageCodesTopRowFirstAndDrawsBackOverTheKey) {
  CDDrawDisplay display;
  const uint16_t k = CDDrawDisplay::kKeyPixel;
  // Width 3, rows 4 pixels apart; memory row 1 is the picture's top.
  const std::vector<uint16_t> bits = {7, k, 8, 0xEEEE, k, 5, k, 0xEEEE};
  const std::vector<uint16_t> coded = display.EncodeImage(bits.data(), 3, 2);
  // Row ends are not marked; a row is over when its counts add up to the width. The top row is 1
  // key, 1 pixel (5), 1 key, which takes four entries, so skipping one row gives 4. The fourth
  // pixel of each memory row is padding and is left out.
  EXPECT_EQ(coded, (std::vector<uint16_t>{1, 1, 5, 1, 0, 1, 7, 1, 1, 8}));
  EXPECT_EQ(CDDrawDisplay::SkipRows(coded, 3, 1), 4u);
  EXPECT_EQ(CDDrawDisplay::SkipRows(coded, 3, 2), coded.size());

  ASSERT_EQ(display.CreateSlotSurface(0, 3, 2), 0);
  DDSurface16* surface = display.Slot(0);
  display.FillSurface(surface, 0x1111);
  EXPECT_EQ(display.DrawEncoded(surface, coded, 3, 2), CDDrawDisplay::kOk);
  EXPECT_EQ(surface->pixels, (std::vector<uint16_t>{0x1111, 5, 0x1111, 7, 0x1111, 8}));
}

TEST(DDrawEncodedImageTest, DamagedCodingIsRefusedWithoutReadingPastIt) {
  CDDrawDisplay display;
  ASSERT_EQ(display.CreateSlotSurface(0, 4, 1), 0);
  DDSurface16* surface = display.Slot(0);
  // Each is read as one row of 4, so a count has to be checked against both the columns left and
  // the entries left before it is used.
  const std::vector<std::vector<uint16_t>> damaged = {
      {},            // no row at all
      {0, 3, 1, 2},  // promises three pixels, holds two
      {0, 9, 1, 2},  // a run longer than the row
      {0, 0, 0},     // empty runs that would never advance
      {1, 2, 1, 2},  // ends before the key count that follows
  };
  for (const auto& data : damaged) {
    display.FillSurface(surface, 0);
    EXPECT_EQ(display.DrawEncoded(surface, data, 4, 1), CDDrawDisplay::kFailed) << data.size();
    EXPECT_EQ(CDDrawDisplay::SkipRows(data, 4, 1), data.size());
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST(DDrawBitmapFileTest, ASurfaceSavesAsABottomUpTwentyFourBitBmp) {
  test::ScratchDir scratch;
  CDDrawDisplay display;
  ASSERT_EQ(display.CreateSlotSurface(0, 2, 2), 0);
  DDSurface16* surface = display.Slot(0);
  // Top row: red, green; bottom row: blue, white.
  surface->pixels = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  ASSERT_EQ(CDDrawDisplay::SaveBitmapFile(surface, u"pic.bmp"), 1);
  const auto bytes = ReadFileBytes(scratch.path() / "pic.bmp");
  ASSERT_TRUE(bytes.has_value());
  // Rows of 6 bytes padded to 8.
  ASSERT_EQ(bytes->size(), 14u + 40u + 16u);
  BmpFileHeader file{};
  BmpInfoHeader info{};
  // Copied out because the info header starts at byte 14, which is not aligned for its 32-bit
  // fields.
  std::memcpy(&file, bytes->data(), sizeof(file));
  std::memcpy(&info, bytes->data() + sizeof(file), sizeof(info));
  EXPECT_EQ(file.signature[0], 'B');
  EXPECT_EQ(file.signature[1], 'M');
  EXPECT_EQ(uint32_t{file.fileSize}, 70u);  // a packed field: compared as a copy
  EXPECT_EQ(uint32_t{file.pixelOffset}, 54u);
  EXPECT_EQ(info.size, 40u);
  EXPECT_EQ(info.width, 2);
  EXPECT_EQ(info.height, 2);
  EXPECT_EQ(info.bitCount, 24);
  EXPECT_EQ(info.imageSize, 16u);
  // Full five- and six-bit channels widen to 255, not 248. Two pixels take 6 bytes, and two zero
  // bytes pad the row to a multiple of four.
  const std::vector<uint8_t> pixels(bytes->begin() + 54, bytes->end());
  // Blue-green-red triplets, the picture's bottom row first.
  EXPECT_EQ(pixels, (std::vector<uint8_t>{255, 0, 0, 255, 255, 255, 0, 0,  //
                                          0, 0, 255, 0, 255, 0, 0, 0}));

  EXPECT_EQ(CDDrawDisplay::SaveBitmapFile(nullptr, u"none.bmp"), 0);
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "none.bmp"));
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// A 2 x 2 image; the picture's top row is the second one in memory.
TEST(DDrawUploadTest, EachFormatLandsInPlaceConvertedAndCutToItsImage) {
  CDDrawDisplay display;
  ASSERT_EQ(display.CreateSlotSurface(0, 3, 3), 0);
  DDSurface16* s = display.Slot(0);
  const auto fresh = [&] { display.FillSurface(s, 0x0F0F); };

  fresh();
  const std::vector<uint16_t> plain = {1, 2, 3, 4};
  display.UploadImage16(plain, 0, 0, 2, 2, 2, 2, s);
  EXPECT_EQ(s->pixels, (std::vector<uint16_t>{3, 4, 0x0F0F, 1, 2, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F}));

  // A1R5G5B5: full red with alpha, then a pixel without alpha that stays out.
  fresh();
  // The first two entries are the bottom row, outside the one-row rectangle. 0xFC00 is the alpha
  // bit with red 31 and becomes 0xF800; 0x7FFF is white without that bit.
  const std::vector<uint16_t> alpha = {0, 0, 0xFC00, 0x7FFF};
  display.UploadImage1555(alpha, 0, 0, 2, 1, 2, 2, s);
  EXPECT_EQ(s->Row(0)[0], 0xF800);
  EXPECT_EQ(s->Row(0)[1], 0x0F0F);

  fresh();
  const std::vector<uint16_t> rgb555 = {0, 0, 0x03E0, 0x001F};  // green, blue
  display.UploadImage555(rgb555, 0, 0, 2, 1, 2, 2, s);
  EXPECT_EQ(s->Row(0)[0], display.PackColor(0, 248, 0));
  EXPECT_EQ(s->Row(0)[1], display.PackColor(0, 0, 248));
  // The second RGB555 entry converts alike, cut to its rectangle.
  fresh();
  // The rectangle cuts without shifting: column 1 shows the image's own column 1, blue, not its
  // first pixel.
  display.UploadImage555Dual(rgb555, 1, 0, 2, 1, 2, 2, s);
  EXPECT_EQ(s->Row(0)[0], 0x0F0F);
  EXPECT_EQ(s->Row(0)[1], display.PackColor(0, 0, 248));

  fresh();
  // These rows are packed at 6 bytes each, without the padding of a BMP file.
  const std::vector<uint8_t> bgr = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0};  // red, blue on top
  display.UploadImage24(bgr, 0, 0, 2, 1, 2, 2, s);
  EXPECT_EQ(s->Row(0)[0], 0xF800);
  EXPECT_EQ(s->Row(0)[1], 0x001F);

  // Top-down rows, position and size; alpha 0 left out.
  fresh();
  // Alpha decides just whether a pixel is drawn: red at 0x80 arrives at full strength, not mixed
  // with the surface.
  const std::vector<uint32_t> argb = {0xFF00FF00, 0x00FFFFFF, 0x80FF0000, 0xFF0000FF};
  display.UploadImage32(argb, 0, 0, 2, 2, 2, 2, s);
  EXPECT_EQ(s->Row(0)[0], 0x07E0);
  EXPECT_EQ(s->Row(0)[1], 0x0F0F);
  EXPECT_EQ(s->Row(1)[0], 0xF800);
  EXPECT_EQ(s->Row(1)[1], 0x001F);

  // A rectangle past the image, and an image shorter than it claims: nothing read beyond.
  fresh();
  // The one pixel present is the first of the bottom row, so it lands at row 1, column 0; the
  // other eight of the nine keep the marker.
  const std::vector<uint16_t> shortImage = {7};
  display.UploadImage16(shortImage, 0, 0, 3, 3, 2, 2, s);
  EXPECT_EQ(s->Row(1)[0], 7);
  EXPECT_EQ(std::count(s->pixels.begin(), s->pixels.end(), 0x0F0F), 8);
}

}  // namespace
}  // namespace vaelmoor
