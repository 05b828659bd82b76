// The overlays the stage frame paints itself: PvP count-down, white flash, title banner, combo
// digits, dark mask, kill counters, the return-to-select screen and the world-map scroll.
#include "stage/my_stage_frame_overlays.h"
#include "gui/menu_ids.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "../resources/text_test_support.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gui/gui_button.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "resources/motion_set.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_board.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/my_stage_world_map_draw.h"
#include "stage/pvp.h"
#include "stage/stage_effect_draw.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_stats.h"
#include "support/sized_sprite.h"
#include "support/world_map_port_fake.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Replays the count-down a frame at a time and tallies which picture each counter value selects.
// 320 down to 280 gives picture 3 (41 values), 279 to 200 gives 2 (80), and 199 to 80 gives 1
// (120). At 79 the start picture appears and the counter stops, so the remaining 159 of the 400
// turns all show it.
TEST(FrameOverlayRulesTest, APvpCountdownFrom320ShowsThreeTwoOneThenTheStartPicture) {
  std::map<int32_t, int32_t> frames_shown;
  uint32_t counter = 320;
  for (int i = 0; i < 400; ++i) {
    const int32_t frame = PvpCountdownFrame(counter);
    ++frames_shown[frame];
    if (frame != kPvpStartPicture) --counter;  // the start picture holds the counter
  }
  EXPECT_EQ(frames_shown[3], 41);   // 320 down to 280: the first frame and one second
  EXPECT_EQ(frames_shown[2], 80);   // two seconds
  EXPECT_EQ(frames_shown[1], 120);  // three seconds
  EXPECT_EQ(frames_shown[kPvpStartPicture], 400 - 41 - 80 - 120);
  EXPECT_EQ(counter, 79u) << "held on the start picture until the result";
  // Below the start picture's range the function answers -1, no picture. The held counter does not
  // get there by itself.
  EXPECT_EQ(PvpCountdownFrame(39), -1);
}

// Pins both ramps with their integer rounding. Rising, alpha is t * 255 / 40: frame 1 gives 6,
// frame 20 gives 127, frame 39 gives 248. Falling, it is (160 - t) * 255 / 40: frame 120 still
// gives 255, frame 150 gives 63 and frame 159 gives 6. Frames outside the flash, negative ones
// included, give 0.
TEST(FrameOverlayRulesTest, TheWhiteFlashIsFullFromFrame40To119AndGoneAfter159) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},    {1, 6},     {20, 127},  {39, 248},
                                               {40, 255}, {119, 255}, {120, 255}, {121, 248},
                                               {150, 63}, {159, 6},   {160, 0},   {-3, 0}};
  for (auto [t, alpha] : cases) EXPECT_EQ(ScreenFlashAlpha(t), alpha) << t;
}

TEST(FrameOverlayRulesTest, TheUpdateRunsTheFlashFor160FramesThenClearsIt) {
  MyStage stage;
  stage.OverlaysData().ScreenFlashOn = 1;
  int32_t frames = 0;
  // The bound of 1000 makes a flash that fails to clear itself end in a failed count instead of an
  // endless loop.
  while (stage.OverlaysData().ScreenFlashOn != 0 && frames < 1000) {
    AdvanceScreenFlash(stage);
    ++frames;
  }
  EXPECT_EQ(frames, 160);
  EXPECT_EQ(stage.OverlaysData().ScreenFlashFrames, 0);
  // Advancing a cleared flash must not move its counter, or the next flash would start part way up
  // its ramp.
  AdvanceScreenFlash(stage);
  EXPECT_EQ(stage.OverlaysData().ScreenFlashFrames, 0) << "an idle flash stays at 0";
}

// The banner has the same 40-frame ramps as the flash with a longer hold: frame 1 gives 6, frames
// 40 to 240 give 255 and frame 241 gives 39 * 255 / 40 = 248. Frame 280 gives 0 and frame 281
// gives -1. The two differ: 0 is still a drawn, fully transparent banner, while -1 tells the
// caller to draw nothing.
TEST(FrameOverlayRulesTest, TheTitleBannerDrawsOnlyInFrames1To280) {
  const std::pair<int32_t, int32_t> cases[] = {{0, -1},    {1, 6},     {40, 255}, {41, 255},
                                               {240, 255}, {241, 248}, {280, 0},  {281, -1}};
  for (auto [t, alpha] : cases) EXPECT_EQ(StageTitleAlpha(t), alpha) << t;
}

// A combo is split into digits 25 pixels apart, and a place above the number's highest digit is
// left out. So 7 gives just the units at dx 25, while 105 keeps its inner zero and gives 1, 0, 5
// at -25, 0 and 25. From three digits on the digits come from sprite 1 instead of sprite 0. A
// combo of 0 gives no digits.
TEST(FrameOverlayRulesTest, ComboDigitsSkipALeadingTenButKeepTheUnitsPlace) {
  // Turns the digits into tuples, which compare as whole lists and so check order and length as
  // well.
  auto digits = [](int32_t c) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
    for (const ComboDigit& d : ComboDigits(c)) out.emplace_back(d.sprite, d.digit, d.dx);
    return out;
  };
  using D = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
  EXPECT_EQ(digits(0), D{});
  EXPECT_EQ(digits(7), (D{{0, 7, 25}}));
  EXPECT_EQ(digits(10), (D{{0, 1, 0}, {0, 0, 25}}));
  EXPECT_EQ(digits(99), (D{{0, 9, 0}, {0, 9, 25}}));
  EXPECT_EQ(digits(105), (D{{1, 1, -25}, {1, 0, 0}, {1, 5, 25}}));
}

// The first two arguments are the middle of the hole's bottom edge, the next two its size. The
// hole therefore spans x 400 to 600 and y 300 to 400. The fills come as top, bottom, left and
// right: the top and bottom ones take the full screen width, and the side ones take just the
// hole's 100 rows, so no pixel is darkened twice.
TEST(FrameOverlayRulesTest, TheDarkMaskFillsEverythingRoundTheHole) {
  // A 200 x 100 hole round (500, 350) on 1024 x 768: top 300, bottom 400.
  const std::vector<FillRect> fills = DarkMaskFills(500, 400, 200, 100, 1024, 768);
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(std::tie(fills[0].x, fills[0].y, fills[0].w, fills[0].h),
            std::make_tuple(0, 0, 1024, 300));
  EXPECT_EQ(std::tie(fills[1].x, fills[1].y, fills[1].w, fills[1].h),
            std::make_tuple(0, 400, 1024, 368));
  EXPECT_EQ(std::tie(fills[2].x, fills[2].y, fills[2].w, fills[2].h),
            std::make_tuple(0, 300, 400, 100));
  EXPECT_EQ(std::tie(fills[3].x, fills[3].y, fills[3].w, fills[3].h),
            std::make_tuple(600, 300, 424, 100));
  // A hole against the top left corner leaves no fill of no size.
  for (const FillRect& r : DarkMaskFills(50, 100, 200, 100, 1024, 768))
    EXPECT_TRUE(r.w > 0 && r.h > 0);
}

// Besides the theme, the stage can decide the picture: within theme 18, stages 10 to 13 show
// picture 6 while 9 and 14 show picture 4. Themes 29 and 0 belong to no group and give -1, which
// the drawing takes as no region picture.
TEST(WorldMapRulesTest, RegionPicturesFollowTheThemeGroups) {
  struct Case {
    int32_t theme, stage, frame;
  } cases[] = {{1, 0, 2},   {6, 3, 2},     {16, 1, 3},    {18, 9, 4},   {18, 10, 6},
               {18, 13, 6}, {18, 14, 4},   {23, 1, 6},    {100, 1, 11}, {61, 1, 14},
               {67, 1, 16}, {1105, 1, 13}, {1125, 1, 17}, {29, 1, -1},  {0, 0, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(WorldMapRegionFrame(c.theme, c.stage), c.frame) << c.theme << "/" << c.stage;
}

// The right edge of the clip is 100 * unrolled / width + 5, held between 0 and 100. With a width
// of 400, 200 gives 55, 390 would give 102.5 and is cut to 100, and -400 would give -95 and is
// raised to 0.
TEST(WorldMapRulesTest, TheClipShowsFivePercentMoreThanUnrolledUpToTheWholeMap) {
  EXPECT_FLOAT_EQ(WorldMapClipRight(0, 400), 5.0f);
  EXPECT_FLOAT_EQ(WorldMapClipRight(200, 400), 55.0f);
  EXPECT_FLOAT_EQ(WorldMapClipRight(390, 400), 100.0f);
  EXPECT_FLOAT_EQ(WorldMapClipRight(-400, 400), 0.0f);
  EXPECT_FLOAT_EQ(WorldMapClipRight(10, 0), 100.0f) << "a picture of no width, no division";
}

// Adds a recording text device and a clean GUI state to the stage fixture, so that a test can
// check both the pictures and the text an overlay draws.
class FrameOverlayTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    // Comes after the GUI reset, so the renderer is set up on the clean state. The assertion that
    // follows stops a test whose text could not be recorded.
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    GetGuiServices().textRenderer = nullptr;
    // Tests point fillSprite at a sprite owned by a local of the test body. That sprite is already
    // destroyed when this runs, so the pointer has to go before anything else uses the services.
    GetGuiServices().fillSprite = nullptr;
    ResetGuiState();
    StageTest::TearDown();
  }
  // The colours of the text drawn so far (the queue flushed first).
  std::set<uint32_t> Colours() {
    renderer_->Flush();
    // A set, because a text yields many quads of one colour. The device's quads are not cleared
    // here, so a second call also reports the colours of the first unless the test empties them in
    // between.
    std::set<uint32_t> out;
    for (const QuadCall& q : text_device_.quads) out.insert(q.colour);
    return out;
  }
  StringTableFixture texts_{{1150004, 1010173}};
  RecordingTextDevice text_device_;
  // Declared after text_device_, which it draws to, and so destroyed before it.
  std::unique_ptr<CTextRenderer> renderer_;
};

TEST_F(FrameOverlayTest, TheReturnToSelectScreenIsBlackWithItsTextAndTheSecondsLeft) {
  std::vector<ImageDrawCall> calls;
  // Sprites from FramesOfSize note their draws in the list they are given. With the fill sprite
  // recorded this way, each plain rectangle shows up as one entry in calls.
  auto white = FramesOfSize({{4, 4}}, &calls);
  GetGuiServices().fillSprite = white.get();
  DrawReturnToSelectScreen(*stage_);
  EXPECT_TRUE(calls.empty()) << "nothing while the mode is not positive";

  // A positive BusyCounter turns the screen on. LeaveCountdown is in frames, 40 to a second.
  stage_->BusyCounter = 1;
  stage_->LeaveCountdown = 400;
  DrawReturnToSelectScreen(*stage_);
  ASSERT_EQ(calls.size(), 1u);
  // Opaque black from the left edge to the right and bottom edges of the screen, so nothing of the
  // stage shows through behind the text.
  EXPECT_EQ(calls[0].colour, 0xFF000000u);
  EXPECT_EQ(calls[0].x, 0);
  EXPECT_EQ(calls[0].right, GetScreenWidth());
  EXPECT_EQ(calls[0].bottom, GetScreenHeight());
  // The title in white and "11" (400 / 40 + 1) in green; no yellow second line for kind 0.
  EXPECT_EQ(Colours(), (std::set<uint32_t>{0xFFFFFFFFu, 0xFF64FF64u}));
}

TEST_F(FrameOverlayTest, ThePvpCountdownLoadsNothingOnceItsSpritesAreThereAndStepsItsCounter) {
  std::vector<ImageDrawCall> calls;
  // Four frames, because the counter's picture number is used directly as the frame index and 3
  // must exist. Giving both sprites beforehand leaves the draw nothing to load.
  stage_->OverlaysData().PvpCountdownSprite =
      FramesOfSize({{10, 10}, {10, 10}, {10, 10}, {10, 10}}, &calls);
  stage_->OverlaysData().PvpStartSprite = FramesOfSize({{10, 10}}, &calls);
  stage_->OverlaysData().PvpCountdownOn = 1;
  stage_->OverlaysData().PvpCountdownCounter = 320;
  DrawPvpCountdown(*stage_);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(FrameOfCall(*stage_->OverlaysData().PvpCountdownSprite, calls[0]), 3);
  EXPECT_EQ(calls[0].x, GetScreenWidth() / 2 - 5) << "centred";
  // The draw itself steps the counter, so one call has to stand for one frame.
  EXPECT_EQ(stage_->OverlaysData().PvpCountdownCounter, 319u);

  calls.clear();
  // 60 lies in the start picture's range. The draw switches to the other sprite and leaves the
  // counter where it is.
  stage_->OverlaysData().PvpCountdownCounter = 60;
  DrawPvpCountdown(*stage_);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(FrameOfCall(*stage_->OverlaysData().PvpStartSprite, calls[0]), 0);
  EXPECT_EQ(stage_->OverlaysData().PvpCountdownCounter, 60u);

  // The result clears the count-down and shows its frame at twice the size.
  calls.clear();
  stage_->OverlaysData().PvpResultSprite = FramesOfSize({{10, 10}, {10, 10}}, &calls);
  stage_->OverlaysData().PvpResultOn = 1;
  stage_->OverlaysData().PvpResultFrame = 1;
  DrawPvpCountdown(*stage_);
  // The result ends the count-down even though the held counter would keep the start picture up.
  // The result picture is the last of the two draws in this call, so it lies on top.
  EXPECT_EQ(stage_->OverlaysData().PvpCountdownOn, 0);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(FrameOfCall(*stage_->OverlaysData().PvpResultSprite, calls[1]), 1);
  EXPECT_FLOAT_EQ(calls[1].scaleX, 2.0f);
}

// A minute is 40 * 60 = 2400 frames, rounded down: 2399 frames still show 00 and 2400 show 01.
// Just the last two digits of the minutes are kept, so 123 minutes show 23. A time of 0 or less
// gives -1 for both digits, which differs from the 00 of a time in its last minute.
TEST(FrameOverlayRulesTest, ATimerPlateShowsTheWholeMinutesLeftInTwoDigits) {
  const std::pair<int32_t, std::pair<int32_t, int32_t>> cases[] = {{0, {-1, -1}},
                                                                   {-5, {-1, -1}},
                                                                   {1, {0, 0}},
                                                                   {2399, {0, 0}},
                                                                   {2400, {0, 1}},
                                                                   {40 * 60 * 12, {1, 2}},
                                                                   {40 * 60 * 99 + 39, {9, 9}},
                                                                   {40 * 60 * 123, {2, 3}}};
  for (const auto& [frames, digits] : cases) {
    const PlateDigits d = TimerPlateDigits(frames);
    EXPECT_EQ(std::make_pair(d.tens, d.units), digits) << frames;
  }
}

TEST_F(FrameOverlayTest, ATimerPlateDrawsItsBoxAndMinutesOnlyWhileTheNamedTimeRuns) {
  std::vector<ImageDrawCall> boxes, digits;
  auto white = FramesOfSize({{4, 4}}, &boxes);
  GetGuiServices().fillSprite = white.get();
  // One frame per decimal digit, so the frame index of a recorded draw is the digit shown.
  stage_->BuffBoard().BuffBoardSprite = FramesOfSize(
      {{8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {8, 8}}, &digits);
  auto own = std::make_unique<MyInfoState>();
  // The plate reads the remaining time through this global, which does not own the state. It is
  // set back to null at the end, before the local object goes away.
  g_pMyInfoState = own.get();
  jObject_Effect effect;
  effect.SetPos(300.0, 400.0);
  const Rect view{0, 0, 800, 600};
  int32_t x = 0, y = 0;
  // The expected positions are taken from the effect's own projection, so the test checks the
  // offsets from the effect and not the projection itself.
  effect.GetScreenPos(view, &x, &y);
  DrawEffectTimerPlate(*stage_, effect, view);
  EXPECT_TRUE(boxes.empty() && digits.empty()) << "the named time has run out";
  // Slot 5 is the time that an effect with default fields reads. Twelve minutes must give the
  // digits 1 and 2.
  own->Buffs().areaTimes[5] = 40 * 60 * 12;
  DrawEffectTimerPlate(*stage_, effect, view);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].colour, 0x96000000u);
  EXPECT_EQ(boxes[0].bottom, 15) << "15 high";
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(FrameOfCall(*stage_->BuffBoard().BuffBoardSprite, digits[0]), 1);
  EXPECT_EQ(FrameOfCall(*stage_->BuffBoard().BuffBoardSprite, digits[1]), 2);
  // A plain (not additive) plate image puts the faint digits 90 px above the effect.
  EXPECT_EQ(digits[0].x, x - 9);
  EXPECT_EQ(digits[1].x, x + 4);
  EXPECT_EQ(digits[0].y, y - 90);
  EXPECT_EQ(digits[0].colour, 0x32FFFFFFu);
  g_pMyInfoState = nullptr;
}

// Draws the banner at frame 100, inside its hold, where its alpha is 255. The draws come in a
// fixed order: dark backing, title picture, theme mark. The kind, 13, selects both the frame of
// the title sprite and its colour, which is why the title sprite needs at least 14 frames.
TEST_F(FrameOverlayTest, TheTitleBannerCarriesItsKindsColourAndTheThemesMark) {
  // Starts with an empty theme table, so the first draw also covers a theme that has no entry.
  ResetGameDataState();
  std::vector<ImageDrawCall> calls;
  std::vector<std::pair<int, int>> sizes(15, {100, 20});
  auto title = FramesOfSize(sizes, &calls);
  auto marks =
      FramesOfSize({{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}}, &calls);
  MyStageOverlaysData& o = stage_->OverlaysData();
  o.TitleSprite = title.get();
  o.ThemeMarkSprite = marks.get();
  MyStageMap& map = stage_->Map();
  map.StageTitleOn = 1;
  map.StageTitleKind = 13;
  map.StageTitleFrames = 100;
  g_pProject->theme = 4;
  DrawStageTitleBanner(*stage_);
  ASSERT_EQ(calls.size(), 2u) << "no theme table read: no mark";
  // 0x78 is 120: the backing stays half transparent while the title on it is opaque.
  EXPECT_EQ(calls[0].colour, 0x78000000u) << "the backing at most 120";
  EXPECT_EQ(FrameOfCall(*title, calls[1]), 13);
  EXPECT_EQ(calls[1].colour, 0xFF64C8FFu);
  GetGameDataState().theme_values.assign(10, -1);
  // The mark's frame is looked up by the scene's theme: entry 4 holds 6, so the last of the seven
  // mark frames is drawn. The other entries stay at -1.
  GetGameDataState().theme_values[4] = 6;
  calls.clear();
  DrawStageTitleBanner(*stage_);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(FrameOfCall(*marks, calls[2]), 6);
  // The mark is centred 147 pixels right of the screen's middle; the 5 is half its width of 10.
  EXPECT_EQ(calls[2].x, GetScreenWidth() / 2 + 147 - 5);
  EXPECT_EQ(ThemeMarkFrame(3), -1) << "a negative value is none";
  EXPECT_EQ(ThemeMarkFrame(40), -1) << "beyond the table";
  calls.clear();
  map.StageTitleFrames = 281;
  DrawStageTitleBanner(*stage_);
  EXPECT_TRUE(calls.empty()) << "outside frames 1..280";
  // These members are plain pointers to sprites owned by this test, and the stage outlives them.
  o.TitleSprite = o.ThemeMarkSprite = nullptr;
  ResetGameDataState();
}

TEST_F(FrameOverlayTest, BothKillCountersSitFiftyPixelsEitherSideOfTheCentre) {
  auto& k = stage_->OverlaysData().KillCounters;
  k[0] = {1, 3, 10};
  DrawKillCounters(*stage_);
  EXPECT_EQ(Colours(), (std::set<uint32_t>{0xFF000000u, 0xFF32FF32u}));
  // Without this the second check would also see the quads of the first round, and could not tell
  // whether the first counter is still drawn beside the second.
  text_device_.quads.clear();
  k[1] = {1, 1, 5};
  DrawKillCounters(*stage_);
  EXPECT_EQ(Colours(), (std::set<uint32_t>{0xFF000000u, 0xFF32FF32u, 0xFFFF3232u}));
  renderer_->Flush();
  // 0 stands for not found yet, so each variable takes the left edge of the first quad in its
  // colour. Green belongs to the first counter, red to the second.
  float green_x = 0, red_x = 0;
  for (const QuadCall& q : text_device_.quads) {
    if (q.colour == 0xFF32FF32u && green_x == 0) green_x = q.v[0].x;
    if (q.colour == 0xFFFF3232u && red_x == 0) red_x = q.v[0].x;
  }
  EXPECT_LT(green_x, GetScreenWidth() / 2.0f);
  EXPECT_GT(red_x, GetScreenWidth() / 2.0f - 10.0f);
}

// 320 draws are eight seconds at 40 frames a second. The draw does the counting, so a second call
// in one frame would shorten the banner's time.
TEST_F(FrameOverlayTest, TheKillBannerRunsEightSecondsThenClearsItself) {
  stage_->OverlaysData().KillBannerOn = 1;
  for (int i = 0; i < 320; ++i) DrawKillCountBanner(*stage_);
  EXPECT_EQ(stage_->OverlaysData().KillBannerOn, 0);
  EXPECT_EQ(stage_->OverlaysData().KillBannerFrames, 0);
}

TEST_F(FrameOverlayTest, TheWhiteFlashFillsTheScreenWithItsAlpha) {
  std::vector<ImageDrawCall> calls;
  auto white = FramesOfSize({{4, 4}}, &calls);
  GetGuiServices().fillSprite = white.get();
  // Frame 80 has full alpha, yet the flag is off: the flag decides, not the count.
  stage_->OverlaysData().ScreenFlashFrames = 80;
  DrawScreenFlash(*stage_);
  EXPECT_TRUE(calls.empty()) << "off";
  stage_->OverlaysData().ScreenFlashOn = 1;
  DrawScreenFlash(*stage_);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].colour, 0xFFFFFFFFu);
  stage_->OverlaysData().ScreenFlashFrames = 150;
  DrawScreenFlash(*stage_);
  // Frame 150 is on the falling ramp: 10 * 255 / 40 = 63, which is 0x3F in the alpha byte over
  // white.
  EXPECT_EQ(calls[1].colour, 0x3FFFFFFFu);
}

TEST_F(FrameOverlayTest, ShortcutLabelsComeFromTheHoveredControlAndTheLastRowWins) {
  TestDialogs dialogs;
  // Builds a dialog with its buttons side by side, 20 pixels wide each. The third button covers x
  // 40 to 60 and the sixth x 100 to 120, which is what the mouse positions below rely on.
  auto add = [&dialogs](uint32_t id, bool shown, std::initializer_list<uint32_t> controls) {
    CGUIDialog& d = dialogs.Add(id, shown, 400, 100);
    int32_t x = 0;
    for (uint32_t c : controls) {
      CGUIButton* b = nullptr;
      d.AddButton(c, x, 0, nullptr, 0, 1, &b);
      b->SetSize(20, 20);
      x += 20;
    }
    d.Refresh();
    return &d;
  };
  CGUIDialog* bar =
      add(kMainMenuBarDialogId, true,
          {kMenuCharacterButton, kMenuCommunityButton, kMenuDictionaryButton, kMenuSettingButton});
  CGUIDialog* sub = add(kCharacterSubmenuDialogId, false,
                        {kSubmenuStatusButton, kSubmenuBagButton, kSubmenuSkillButton,
                         kSubmenuQuestButton, kSubmenuTitleButton, kSubmenuAutoHuntButton});
  auto hover = [](CGUIDialog* d, uint32_t id, bool on) { d->GetControlById(id)->mouseOver = on; };
  EXPECT_EQ(ShortcutBarLabel(45, 5), 0) << "nothing hovered";
  hover(bar, kMenuDictionaryButton, true);
  EXPECT_EQ(ShortcutBarLabel(45, 5), 102020);
  // Both conditions are needed: the control is flagged as hovered, and the mouse position lies
  // inside it. Here the flag is on the third button while x = 5 is on the first.
  EXPECT_EQ(ShortcutBarLabel(5, 5), 0) << "hovered, but the mouse is not on it";
  hover(bar, kMenuDictionaryButton, false);
  hover(sub, kSubmenuBagButton, true);
  EXPECT_EQ(ShortcutBarLabel(25, 5), 0) << "a hidden sub-menu is passed over";
  sub->visible = 1;
  EXPECT_EQ(ShortcutBarLabel(25, 5), 102002);
  // The bag button keeps its hover flag, but x = 105 lies on the sixth button, so that one's label
  // is returned.
  hover(sub, kSubmenuAutoHuntButton, true);
  EXPECT_EQ(ShortcutBarLabel(105, 5), 102006);
}

// Gives the stage a world map of known sizes. The map picture and the small labels and markers
// record into separate lists, so a test can check one without counting the other.
class WorldMapDrawTest : public FrameOverlayTest {
 protected:
  void SetUp() override {
    FrameOverlayTest::SetUp();
    stage_->StageStarted = 1;
    // 18 frames: 0 and 1 are the scroll's ends, and the region pictures go up to 17.
    std::vector<std::pair<int, int>> maps(18, {400, 300});
    stage_->WorldMap().WorldMapSprite = FramesOfSize(maps, &calls_);
    stage_->WorldMap().WorldMapAniSprite =
        FramesOfSize(std::vector<std::pair<int, int>>(61, {20, 20}), &ani_calls_);
  }
  // Counts the recorded draws that used one frame of the sprite, whatever their place or colour.
  int32_t Count(const std::vector<ImageDrawCall>& calls, const jSprite& sprite, int32_t frame) {
    int32_t n = 0;
    for (const ImageDrawCall& c : calls) n += FrameOfCall(sprite, c) == frame ? 1 : 0;
    return n;
  }
  std::vector<ImageDrawCall> calls_;
  std::vector<ImageDrawCall> ani_calls_;
  WorldMapPortFake view_;
};

// State 1 is the map unrolling, and a slide of 0 is its first moment. The clip rule gives 0 + 5 %,
// so 20 of the 400 pixels show. The ends are drawn after the map and therefore cover its cut edge.
TEST_F(WorldMapDrawTest, AClosedUnrollShowsTheLeftmostFivePercentAndTheScrollEnds) {
  stage_->WorldMap().WorldMapStateA = 1;
  stage_->WorldMap().WorldMapSlide = 0;
  DrawWorldMap(*stage_, 3, 1);
  jSprite& map = *stage_->WorldMap().WorldMapSprite;
  ASSERT_EQ(calls_.size(), 3u);
  EXPECT_EQ(FrameOfCall(map, calls_[0]), 2);
  EXPECT_EQ(calls_[0].kind, "clipped");
  EXPECT_EQ(calls_[0].right, 20) << "5 % of 400";
  EXPECT_EQ(calls_[0].y, GetScreenHeight() / 2 - 150 - 4);
  EXPECT_EQ(FrameOfCall(map, calls_[1]), 0);
  EXPECT_EQ(FrameOfCall(map, calls_[2]), 1);
  EXPECT_EQ(calls_[2].x, GetScreenWidth() / 2 - 200 - 4) << "the roller at the unrolled edge";
  EXPECT_TRUE(ani_calls_.empty()) << "no labels or markers while unrolling";

  calls_.clear();
  // Theme 29 has no region picture (-1), so that one draw is left out and the ends remain.
  DrawWorldMap(*stage_, 29, 1);
  EXPECT_EQ(calls_.size(), 2u) << "an unknown theme shows only the scroll ends";
}

// State 2 is the open map. Labels are hidden at pulse 39 and shown from 40 on. Frame 0 is the ring
// around a position, drawn twice per position half a pulse apart.
TEST_F(WorldMapDrawTest, LabelsBlinkInTheSecondHalfOfThePulseAndMarkersRingThePlayer) {
  stage_->WorldMap().WorldMapStateA = 2;
  jSprite& ani = *stage_->WorldMap().WorldMapAniSprite;
  stage_->WorldMap().WorldMapBlink = 39;
  DrawWorldMap(*stage_, 1, 1);
  EXPECT_EQ(Count(ani_calls_, ani, 2), 0);
  EXPECT_EQ(Count(ani_calls_, ani, 1), 3) << "the exit arrows stay";
  ani_calls_.clear();
  stage_->WorldMap().WorldMapBlink = 40;
  DrawWorldMap(*stage_, 1, 1);
  EXPECT_EQ(Count(ani_calls_, ani, 2), 1);
  EXPECT_EQ(Count(ani_calls_, ani, 47), 1);
  EXPECT_EQ(Count(ani_calls_, ani, 0), 0) << "no entry: no position marker";

  ani_calls_.clear();
  view_.has_entry = true;
  view_.entry_x = 100;
  view_.entry_y = 50;
  stage_->WorldMap().WorldMapBlink = 0;
  DrawWorldMap(*stage_, 1, 1);
  ASSERT_EQ(Count(ani_calls_, ani, 0), 2);
  // Keeps the draw order. The second ring runs 40 steps ahead of the first in a pulse of 80, so
  // its alpha has fallen to half: 255 * 40 / 80 = 127, or 0x7F.
  std::vector<uint32_t> ring_colours;
  for (const ImageDrawCall& c : ani_calls_)
    if (FrameOfCall(ani, c) == 0) ring_colours.push_back(c.colour);
  EXPECT_EQ(ring_colours[0], 0xFFFFFFFFu) << "pulse 0: full white, half size";
  EXPECT_EQ(ring_colours[1], 0x7FFFFFFFu) << "pulse 40";

  // A destination needs the flag and the selected theme equal to the override theme.
  ani_calls_.clear();
  view_.has_destination = true;
  view_.destination_flag = true;
  view_.override_theme = 1;
  view_.selected_theme = 2;
  DrawWorldMap(*stage_, 1, 1);
  EXPECT_EQ(Count(ani_calls_, ani, 0), 2);
  ani_calls_.clear();
  view_.selected_theme = 1;
  DrawWorldMap(*stage_, 1, 1);
  // Two rings for the player and two for the destination. The destination's come last and are red;
  // the mask leaves out their alpha, which depends on the pulse.
  ASSERT_EQ(Count(ani_calls_, ani, 0), 4);
  EXPECT_EQ(ani_calls_.back().colour & 0xFFFFFFu, 0xFF0000u);
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// Prepares what an effect needs to be drawn at all: a loaded map, a recorded sprite and a motion
// set with one motion of one frame.
class TopEffectsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadMap(1, 1);
    sprite_ = FramesOfSize({{20, 20}}, &calls_);
    motions_.motionCount = 1;
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motions[0].frameCount = 1;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(1);
  }
  void TearDown() override {
    // The effects belong to the project's pool, but their sprite and motion pointers lead to
    // members of this fixture. They have to be put out of use before those members are destroyed.
    for (jObject_Effect& e : g_pProject->effects) {
      e.inUse = 0;
      e.followEffect.reset();
    }
    StageTest::TearDown();
  }
  // Fills a pool slot with the fields drawing needs. Alpha is a float from 0 to 255 and ends up in
  // the top byte of the drawn colour.
  void Dress(jObject_Effect& e, int32_t kind, double x, double y) {
    e.inUse = 1;
    e.typeId = kind;
    e.sprite = sprite_.get();
    e.motionSet = &motions_;
    e.x = x;
    e.y = y;
    e.alpha = 255.0f;
  }
  std::vector<ImageDrawCall> calls_;
  std::unique_ptr<jSprite> sprite_;
  jMotionSet motions_;
};

TEST_F(TopEffectsTest, AnOutOfViewEffectDrawsWhenItsAttachedEffectIsInViewUnlessEffectsAreHidden) {
  jObject_Effect& outside = g_pProject->effects[3];
  Dress(outside, 2271, -5000.0, -5000.0);
  DrawTopEffects(0);
  EXPECT_TRUE(calls_.empty()) << "outside the view, nothing attached";
  outside.followEffect = std::make_unique<jObject_Effect>();
  Dress(*outside.followEffect, 999990000, 100.0, 100.0);
  outside.followEffect->alpha = 100.0f;
  // Different alphas for parent and attached effect, 200 (0xC8) and 100 (0x64), so the drawn
  // colour tells whose alpha was used.
  outside.alpha = 200.0f;
  DrawTopEffects(0);
  // The attached effect draws; the effect itself is drawn too, off the screen (its own draw
  // leaves out what lies outside the view), keeping its colour.
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].colour, 0x64FFFFFFu) << "kind 999990000 keeps its own alpha";
  EXPECT_EQ(static_cast<uint32_t>(outside.followEffect->color), 0x64FFFFFFu);
  EXPECT_EQ(static_cast<uint32_t>(outside.color), 0xC8FFFFFFu);
  // Any other attached kind takes the parent's alpha.
  calls_.clear();
  outside.followEffect->typeId = 5;
  DrawTopEffects(0);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].colour, 0xC8FFFFFFu);
  calls_.clear();
  // The argument is the character's state code; these three suppress the whole pass, attached
  // effects included.
  for (int32_t hidden : {3, 12, 67}) DrawTopEffects(hidden);
  EXPECT_TRUE(calls_.empty());
  // Another kind is the world passes' to draw.
  outside.typeId = 2270;
  DrawTopEffects(0);
  EXPECT_TRUE(calls_.empty());
}

// The frame leaves the top effects out while the own character's state code (kept by its own
// state) is one of the dark states.
TEST_F(TopEffectsTest, TheFrameLeavesTopEffectsOutInTheOwnCharactersDarkStates) {
  jSprite body;
  body.frameCount = 1;
  body.frames = std::make_unique<jSpriteFrame[]>(1);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &body, &motions_, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  auto info = std::make_unique<MyInfoState>();
  g_pMyInfoState = info.get();
  Dress(g_pProject->effects[3], 2271, 100.0, 100.0);
  EXPECT_EQ(stage_->Draw(), 1);
  // This draw is the control: it shows that the effect is in view, so the empty lists below can
  // come from the state code alone.
  EXPECT_FALSE(calls_.empty()) << "a plain state draws the effect";
  for (uint8_t dark : {3, 12, 67}) {
    calls_.clear();
    info->Stats().mapState = dark;
    EXPECT_EQ(stage_->Draw(), 1);
    EXPECT_TRUE(calls_.empty()) << static_cast<int>(dark);
  }
  g_pMyInfoState = nullptr;
  stage_->LocalPlayer = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// The world's effect passes of the aura kinds (3417) and kind 401: a battle match without a
// result shows only the opponent's, the duel maps of theme 102 the own and the opponent's, and
// any other map every owner's.
TEST_F(TopEffectsTest, TheWorldsEffectPassesKeepToTheDuelsOwners) {
  jSprite body;
  body.frameCount = 1;
  body.frames = std::make_unique<jSpriteFrame[]>(1);
  jObject_MyPlayer* own = CreateMyPlayer(*stage_, &body, &motions_, 1001, 0, 10, 20, 1);
  ASSERT_NE(own, nullptr);
  stage_->LocalPlayer = own;
  stage_->StageStarted = 1;
  ScreenFadeAlpha = 0;
  // MyCharacterId is a global that outlives the test, so its value is kept and put back at the
  // end.
  const int32_t saved_id = MyCharacterId;
  MyCharacterId = 1001;
  GetStageState().YouPvpIndex = 2002;
  // Slot: kind, owner.
  const std::pair<int32_t, int32_t> effects[] = {{3417, 1001}, {3421, 2002}, {3429, 3003},
                                                 {401, 1001},  {401, 2002},  {401, 3003}};
  // All six effects share a place, a layer and full alpha. They differ just in kind and in owner,
  // which is held in linkA, so a difference in what is drawn can come from nothing else.
  for (size_t i = 0; i < std::size(effects); ++i) {
    jObject_Effect& e = g_pProject->effects[10 + i];
    Dress(e, effects[i].first, 100.0, 100.0);
    e.layer = 2;
    e.linkA = effects[i].second;
  }
  // The numbers in drawn are indexes into effects. With 1001 as the own character and 2002 as the
  // opponent, a running match leaves 1 and 4. Theme 102, stage 5 adds the own effects 0 and 3.
  // Stage 33 of the same theme is not a duel map and shows all six, as does a match that has a
  // result, even one without a winner.
  struct Case {
    int32_t theme, stage;
    uint8_t match;
    int32_t mode;
    std::vector<size_t> drawn;
  } cases[] = {
      {1, 1, 0, PVP::kNoResult, {0, 1, 2, 3, 4, 5}},    {102, 5, 0, PVP::kNoResult, {0, 1, 3, 4}},
      {102, 33, 0, PVP::kNoResult, {0, 1, 2, 3, 4, 5}}, {1, 1, 1, PVP::kNoResult, {1, 4}},
      {1, 1, 1, PVP::kNoWinner, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    GetStageState().CurrentTheme = c.theme;
    GetStageState().CurrentStage = c.stage;
    stage_->Notices().PvpActive = c.match;
    stage_->Pvp().Active = c.match != 0;
    stage_->Pvp().Mode = c.mode;
    // Drawing an effect writes its colour, which is not 0 at full alpha. Clearing it first makes a
    // non-zero colour mean drawn in this case, not in an earlier one.
    for (size_t i = 0; i < std::size(effects); ++i) g_pProject->effects[10 + i].color = 0;
    EXPECT_EQ(stage_->Draw(), 1);
    std::vector<size_t> drawn;
    for (size_t i = 0; i < std::size(effects); ++i)
      if (g_pProject->effects[10 + i].color != 0) drawn.push_back(i);
    EXPECT_EQ(drawn, c.drawn) << c.theme << "/" << c.stage << " match " << int{c.match} << " mode "
                              << c.mode;
  }
  stage_->Pvp().Active = false;
  MyCharacterId = saved_id;
  stage_->LocalPlayer = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
