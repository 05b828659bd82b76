// The stage's small draws: capture panel texts, button hints, the death balloon, the soul-time
// mark, guide arrows, the full-screen rectangle and the buff bar's place.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../resources/text_test_support.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "gui/auction_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/war_result_panic_ids.h"
#include "objects/my_player_object.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_hints.h"
#include "stage_test_fixture.h"
#include "support/gate_own_state_port_fake.h"
#include "support/sized_sprite.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// The time is minutes, seconds and tenths, all cut and not rounded: 754,399 ms still reads
// 12:34:3. Minutes do not carry into hours, so 90 minutes read as 90. Sizes use 1,000,000 bytes
// per MB and are cut in the same way, so 999,999 bytes stay at 0.9.
TEST(CaptureTextTest, TimeDigitsAndSizeReadAsThePanelShowsThem) {
  struct Case {
    uint32_t ms;
    const char16_t* time;
  } times[] = {{0, u" [00:00:0]"},
               {12 * 60000 + 34300, u" [12:34:3]"},
               {12 * 60000 + 34399, u" [12:34:3]"},
               {90 * 60000, u" [90:00:0]"},
               {59 * 60000 + 59999, u" [59:59:9]"}};
  for (const Case& c : times) EXPECT_EQ(CaptureTimeText(c.ms), c.time) << c.ms;
  struct Size {
    uint64_t bytes;
    const char16_t* text;
  } sizes[] = {{0, u" 0.0 MB"},
               {12300000, u" 12.3 MB"},
               {12399999, u" 12.3 MB"},
               {999999, u" 0.9 MB"},
               {5000000000ull, u" 5000.0 MB"}};  // past 32 bits
  for (const Size& s : sizes) EXPECT_EQ(CaptureSizeText(s.bytes), s.text) << s.bytes;
}

// The rows follow kind x 5 + (counter / 8) % 5. Kind 3 at counter 17 gives 15 + 2 = 17, and kind 2
// at 2399 gives 10 + 299 % 5 = 14. Kinds 0 to 7 use frames 0 to 39; -1, 8 and 9 fall back to kind
// 0, which keeps the result inside those 40 frames.
TEST(GuideArrowTest, EachKindCyclesItsFiveFramesAndUnknownKindsDrawAsZero) {
  struct Case {
    int32_t kind, counter, frame;
  } cases[] = {{0, 0, 0},   {0, 7, 0},  {0, 8, 1},   {0, 39, 4}, {0, 40, 0},   {3, 17, 17},
               {7, 39, 39}, {9, 16, 2}, {-1, 33, 4}, {8, 0, 0},  {2, 2399, 14}};
  for (const Case& c : cases)
    EXPECT_EQ(GuideArrowFrame(c.kind, c.counter), c.frame) << c.kind << " " << c.counter;
}

// Text goes through a real renderer onto a recording device, so tests can check the colours of the
// quads. Sprites are made of fake frames that log their draw calls into a vector of the test.
// TearDown undoes what tests leave in globals and in the stage.
class SmallDrawTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    GUIManager.dialogList.RemoveAll();
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    // renderer_ is destroyed with the fixture, after TearDown, so the service pointer must not
    // keep pointing to it.
    GetGuiServices().textRenderer = nullptr;
    // The frames a balloon test moves in here log into a vector local to that test, which no
    // longer exists at this point.
    GlobalSpriteTable()[280].Clear();
    // Tests point this at a player on their own stack, which is gone by now.
    stage_->LocalPlayer = nullptr;
    MouseX = 0;
    MouseY = 0;
    ResetGuiState();
    StageTest::TearDown();
  }
  // A shown, managed dialog at (x, y) with 20 x 20 buttons at the given places.
  CGUIDialog& Dialog(uint32_t id, int32_t x, int32_t y,
                     std::initializer_list<std::pair<uint32_t, int32_t>> buttons) {
    CGUIDialog& dialog = dialogs_.Add(id, true, 400, 300);
    dialog.x = x;
    dialog.y = y;
    for (auto [control, px] : buttons) {
      CGUIButton* button = nullptr;
      dialog.AddButton(control, px, 0, nullptr, 0, 1, &button);
      button->SetSize(20, 20);
    }
    // Runs last, once the position and the buttons are set, so that screen places follow from
    // both: a button at 40 in a dialog at 100 covers 140 to 160.
    dialog.Refresh();
    return dialog;
  }

  StringTableFixture texts_{{110000, 110014, 1015508, 1015509, 170900, 170901, 170902, 1046005,
                             1111041, 1111042, 1015513},
                            {{110001, "wait %d"}}};
  // The colours of the text quads drawn so far.
  std::set<uint32_t> Colours() const {
    // A set drops order and repeats, so it tells which colours were used but not how often. The
    // quads pile up until a test clears them.
    std::set<uint32_t> out;
    for (const QuadCall& q : text_device_.quads) out.insert(q.colour);
    return out;
  }
  static constexpr uint32_t kOutline = 0xFF000000u;  // the outline of format 0x10000
  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  TestDialogs dialogs_;
};

// The number shown fits cooldown / 40 + 1 in whole numbers: 1 gives 1, 40 gives 2, 80 gives 3. At
// zero or below the button's normal hint comes back in its own colour. The hint stands 30 pixels
// right of and below the cursor, so (105, 110) gives (135, 140).
TEST_F(SmallDrawTest, InventoryHintsShowTheWaitRoundedUpToWholeSeconds) {
  Dialog(kInventoryDialogId, 100, 100,
         {{kInventoryLineUpButton, 0}, {kInventoryItemAddButton, 40}});
  Dialog(kStorageDialogId, 500, 100, {{kStorageLineUpButton, 0}});
  struct Case {
    int32_t cooldown;
    const char16_t* text;
    uint32_t colour;
  } cases[] = {{1, u"wait 1", 0xFFFFFF00u},
               {40, u"wait 2", 0xFFFFFF00u},
               {80, u"wait 3", 0xFFFFFF00u},
               {0, u"T110000", 0xFF32FA32u},
               {-5, u"T110000", 0xFF32FA32u}};
  for (const Case& c : cases) {
    const auto hints = ButtonHintsAt(105, 110, c.cooldown);
    ASSERT_EQ(hints.size(), 1u) << c.cooldown;
    ASSERT_EQ(hints[0].lines.size(), 1u);
    EXPECT_EQ(hints[0].lines[0].text, c.text);
    EXPECT_EQ(hints[0].lines[0].colour, c.colour);
    EXPECT_TRUE(hints[0].lines[0].multibyte);
    EXPECT_EQ(hints[0].x, 135);
    EXPECT_EQ(hints[0].y, 140);
  }
  // The cursor is over the second button, at 140 to 160, which has its own text.
  EXPECT_EQ(ButtonHintsAt(145, 110, 0).at(0).lines.at(0).text, u"T110014");
  EXPECT_EQ(ButtonHintsAt(505, 105, 0).at(0).lines.at(0).text, u"T110000") << "the store";
  EXPECT_TRUE(ButtonHintsAt(125, 110, 0).empty()) << "between the buttons";
  EXPECT_TRUE(ButtonHintsAt(120, 110, 0).empty()) << "the right edge is outside";
  FindDialog(kInventoryDialogId)->visible = 0;
  EXPECT_TRUE(ButtonHintsAt(105, 110, 0).empty()) << "a hidden window hints nothing";
}

// Three rows of the hint table with different layouts. The strip hint keeps the cursor's x and
// stands 10 pixels above it. The panic hint goes 30 below, and the auction hint keeps x, goes 30
// below and shifts the pen by -4.
TEST_F(SmallDrawTest, TheBuffAnchorHintNeedsItsSlotHiddenAndOtherRowsKeepTheirPlaces) {
  CGUIDialog& anchor = Dialog(kSkillIconStripDialogId, 0, 0, {{kSkillIconStripFoldBox, 0}});
  CGUISlot* slot = nullptr;
  anchor.AddSlot(kSkillIconStripFirstCell, 100, 0, 1, 20, 20, 1, &slot);
  slot->visible = 1;
  EXPECT_TRUE(ButtonHintsAt(5, 5, 0).empty());
  // The hint depends on the first cell being there but hidden. With the cell shown, as above, or
  // removed, as further down, nothing is returned.
  slot->visible = 0;
  auto hints = ButtonHintsAt(5, 5, 0);
  ASSERT_EQ(hints.size(), 1u);
  ASSERT_EQ(hints[0].lines.size(), 2u);
  EXPECT_EQ(hints[0].lines[0].text, u"T1015508");
  EXPECT_EQ(hints[0].lines[1].text, u"T1015509");
  EXPECT_EQ(hints[0].lines[1].colour, 0xFFB27869u);
  EXPECT_FALSE(hints[0].lines[0].multibyte);
  EXPECT_EQ(hints[0].x, 5);
  EXPECT_EQ(hints[0].y, -5);
  EXPECT_EQ(hints[0].penShift, -3);
  anchor.RemoveControl(kSkillIconStripFirstCell);
  EXPECT_TRUE(ButtonHintsAt(5, 5, 0).empty()) << "no slot 18611";

  Dialog(kPanicDialogId, 0, 200,
         {{kPanicFourthButton, 0}, {kPanicThirdButton, 30}, {kPanicFirstButton, 60}});
  // x = 65 lies on the third button in the list, at 60 to 80, so the text must belong to that
  // button and not to the first entry of the row.
  hints = ButtonHintsAt(65, 205, 0);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].lines[0].text, u"T170902");
  EXPECT_EQ(hints[0].lines[0].colour, 0xFF78B4BEu);
  EXPECT_EQ(hints[0].y, 235);

  Dialog(kAuctionSellDialogId, 0, 400,
         {{kAuctionPeriodBuyButton, 0}, {kAuctionHighlightBuyButton, 100}});
  hints = ButtonHintsAt(105, 405, 0);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].lines[0].text, u"T1046005");
  EXPECT_EQ(hints[0].x, 105);
  EXPECT_EQ(hints[0].y, 435);
  EXPECT_EQ(hints[0].penShift, -4);
}

TEST_F(SmallDrawTest, HintsAndCaptureTextAreDrawnInTheirColours) {
  Dialog(kInventoryDialogId, 100, 100, {{kInventoryLineUpButton, 0}});
  // The drawn hint takes its wait from the stage's panel data. At 80 the text is the waiting one,
  // whose yellow shows that the value was read.
  stage_->InvenPanelData().InventoryButtonCooldown = 80;
  MouseX = 105;
  MouseY = 105;
  DrawButtonHints(*stage_);
  EXPECT_EQ(Colours(), (std::set<uint32_t>{kOutline, 0xFFFFFF00u}));
  // DrawButtonHints must send out its own text; anything still queued would only appear with a
  // later flush.
  EXPECT_EQ(renderer_->QueueCount(), 0) << "flushed";

  text_device_.quads.clear();
  DrawHintBox(*stage_, u"hint", 10, 10);
  EXPECT_EQ(Colours(), (std::set<uint32_t>{kOutline, 0xFFFFFFFFu}));

  // The capture panel needs its dialog; its four texts come in the panel's colours.
  text_device_.quads.clear();
  // Without the capture dialog the call must return before any text is drawn.
  DrawCaptureOverlay(*stage_);
  EXPECT_TRUE(text_device_.quads.empty());
  Dialog(kVideoCaptureInfoDialogId, 50, 60, {});
  DrawCaptureOverlay(*stage_);
  EXPECT_EQ(Colours(), (std::set<uint32_t>{kOutline, 0xFFFF5F10u, 0xFFA5FB29u}));
}

// The balloon is put together from frames 5 to 14 of sprite 280: stretched regions first, then
// corners and the tail. The fifteen frames have different sizes, so the sizes in the table show
// which frame was used. Frame 8 keeps its own width of 18, frame 6 its own height of 26.
TEST_F(SmallDrawTest, TheDeathBalloonIsBuiltAroundThePlayersScreenPosition) {
  LoadMap(5, 1);
  std::vector<ImageDrawCall> calls;
  {
    auto sprite = FramesOfSize({{10, 20},
                                {11, 21},
                                {12, 22},
                                {13, 23},
                                {14, 24},
                                {15, 25},
                                {16, 26},
                                {17, 27},
                                {18, 28},
                                {19, 29},
                                {20, 30},
                                {21, 31},
                                {22, 32},
                                {23, 33},
                                {24, 34}},
                               &calls);
    // The frames move into the global sprite, since the balloon is drawn from that table entry and
    // not from a sprite passed in.
    jSprite& slot = GlobalSpriteTable()[280];
    slot.frameCount = sprite->frameCount;
    slot.frames = std::move(sprite->frames);
    slot.imagesLoaded = 1;
  }
  // Twenty 8-pixel glyphs: 160 wide, cut to 92; one full line of 96 pixels gives one font
  // height (14, the test font's tallest glyph).
  StringTableFixture texts{{}, {{1111042, std::string(20, 'a')}}};
  jObject_MyPlayer player;
  player.SetPos(300, 400);
  stage_->LocalPlayer = &player;
  // The index is added to text 1111041, so 1 selects the twenty letters set up above.
  stage_->Notices().DeathBalloonTextIndex = 1;
  int32_t ax = 0, ay = 0;
  // The expected places are built from the same projection onto the view rectangle, so they hold
  // wherever the camera stands.
  player.GetScreenPos(*g_pProject->GetMapView()->GetViewRect(), &ax, &ay);
  DrawDeathBalloon(*stage_);

  const jSprite& balloon = GlobalSpriteTable()[280];
  ASSERT_EQ(renderer_->GetFontHeight(), 14);
  // h is cut to a whole number. H counts completed lines only: 160 pixels hold one full line of
  // 96, and the remaining 64 add no height.
  const int32_t w = 92, H = 14, h = 26;  // 14 x 1.16 + 10 = 26.24
  // With these numbers top is ay - 84, left is ax - 46 and right is ax + 23.
  const int32_t top = ay - H - 70, left = ax - w / 2, right = ax + (w - w / 2) - 23;
  struct Draw {
    const char* kind;
    int frame;
    int32_t x, y, w, h;
  } expected[] = {{"region", 8, left - 25, top + 9, 18, h},
                  {"region", 9, left - 16, top + 9, 114, h},  // 97.52 + 19 - 2
                  {"region", 10, right, top + 9, 20, h},
                  {"region", 6, left - 16, top, 111, 26},
                  {"region", 13, left - 17, ay - 53, 101, 33},
                  {"ex", 5, left - 25, top, 0, 0},
                  {"ex", 7, right, top, 0, 0},
                  {"ex", 11, left - 25, ay - 53, 0, 0},
                  {"ex", 12, ax - 22, ay - 53, 0, 0},
                  {"ex", 14, ax + w / 2 - 23, ay - 53, 0, 0}};
  // Fatal, since the loop indexes the expected table by the number of recorded calls.
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i) {
    const Draw& e = expected[i];
    EXPECT_EQ(calls[i].kind, e.kind) << i;
    EXPECT_EQ(FrameOfCall(balloon, calls[i]), e.frame) << i;
    EXPECT_EQ(calls[i].x, e.x) << i;
    EXPECT_EQ(calls[i].y, e.y) << i;
    EXPECT_EQ(calls[i].colour, 0xFFFFFFFFu) << i;
    // For a region, right and bottom hold the drawn width and height. The other calls draw a frame
    // at its natural size, so their scale is checked and the zeros in the table are not used.
    if (std::string(e.kind) == "region") {
      EXPECT_EQ(calls[i].right, e.w) << i;
      EXPECT_EQ(calls[i].bottom, e.h) << i;
    } else {
      EXPECT_FLOAT_EQ(calls[i].scaleX, 1.0f) << i;
    }
  }
  EXPECT_EQ(Colours(), (std::set<uint32_t>{0xFF010101u})) << "no outline";

  // Without the scene nothing is drawn.
  calls.clear();
  g_pProject->loaded = 0;
  DrawDeathBalloon(*stage_);
  EXPECT_TRUE(calls.empty());
}

// Eight letters of 8 pixels make 64, less than the 92 limit, so the balloon is as wide as its text
// and its left edge is ax - 32. A full line needs 96 pixels, so no line is completed and the text
// height counts as 0.
TEST_F(SmallDrawTest, ShortBalloonTextsHaveNoCompletedLine) {
  LoadMap(5, 1);
  std::vector<ImageDrawCall> calls;
  {
    auto sprite = FramesOfSize({{1, 1},
                                {1, 1},
                                {1, 1},
                                {1, 1},
                                {1, 1},
                                {1, 1},
                                {1, 1},
                                {1, 1},
                                {4, 4},
                                {1, 1},
                                {1, 1},
                                {1, 1},
                                {1, 1},
                                {1, 1},
                                {1, 1}},
                               &calls);
    jSprite& slot = GlobalSpriteTable()[280];
    slot.frameCount = sprite->frameCount;
    slot.frames = std::move(sprite->frames);
  }
  jObject_MyPlayer player;
  stage_->LocalPlayer = &player;
  stage_->Notices().DeathBalloonTextIndex = 0;  // "T1111041": 64 pixels
  int32_t ax = 0, ay = 0;
  player.GetScreenPos(*g_pProject->GetMapView()->GetViewRect(), &ax, &ay);
  DrawDeathBalloon(*stage_);
  ASSERT_FALSE(calls.empty());
  // The first call is the left side region, which starts 25 pixels left of the text and 9 below
  // the balloon's top.
  EXPECT_EQ(calls[0].x, ax - 32 - 25);
  EXPECT_EQ(calls[0].y, ay - 70 + 9) << "H = 0";
  // The region keeps the fixed 10 pixels even with no text height.
  EXPECT_EQ(calls[0].bottom, 10) << "h = 0 x 1.16 + 10";
}

// A status byte of 193 draws nothing and 194 draws the mark, so the limit lies between them. The
// sprite is checked on its own first.
TEST_F(SmallDrawTest, TheSoulTimeMarkSitsUnderItsWindowForHighLevelPlayersOnly) {
  GateOwnStatePortFake own;
  std::vector<ImageDrawCall> calls;
  auto mark = FramesOfSize({{30, 10}}, &calls);
  CGUIDialog& window = Dialog(kSoulIconDialogId, 120, 80, {});
  // Replaces the helper's height of 300, so the expected y is 80 + 44 + 12 = 136.
  window.height = 44;
  DrawSoulTimeMark(*stage_);
  EXPECT_TRUE(calls.empty()) << "no sprite";
  stage_->OverlaysData().SoulTimeSprite = mark.get();
  own.own.statusByte = 193;
  DrawSoulTimeMark(*stage_);
  EXPECT_TRUE(calls.empty()) << "not a high-level player";
  own.own.statusByte = 194;
  DrawSoulTimeMark(*stage_);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].x, 120);
  EXPECT_EQ(calls[0].y, 80 + 44 + 12);
  EXPECT_EQ(calls[0].mirror, 1);
  // The stage holds a plain pointer to the local sprite, so it is cleared before mark is
  // destroyed.
  stage_->OverlaysData().SoulTimeSprite = nullptr;
}

// Counter 25 is in step 25 / 8 = 3. Kind 2 therefore draws frame 10 + 3 = 13, and the unknown kind
// 9 draws frame 3 as kind 0 would.
TEST_F(SmallDrawTest, AGuideArrowDrawsTheFrameOfItsKindAndTheCounter) {
  std::vector<ImageDrawCall> calls;
  // Eight kinds of five frames need exactly 40.
  auto arrows = FramesOfSize(std::vector<std::pair<int, int>>(40, {5, 5}), &calls);
  DrawGuideArrow(*stage_, 2, 10, 20);
  EXPECT_TRUE(calls.empty()) << "no sprite";
  stage_->OverlaysData().GuideArrowSprite = arrows.get();
  UpdateFrameCounter = 25;
  DrawGuideArrow(*stage_, 2, 10, 20);
  DrawGuideArrow(*stage_, 9, 11, 21);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(FrameOfCall(*arrows, calls[0]), 13);
  EXPECT_EQ(FrameOfCall(*arrows, calls[1]), 3);
  EXPECT_EQ(calls[1].x, 11);
  EXPECT_EQ(calls[1].y, 21);
  stage_->OverlaysData().GuideArrowSprite = nullptr;
  // The frame counter is global and TearDown does not reset it.
  UpdateFrameCounter = 0;
}

// The function writes through the pointer it is given and otherwise leaves the rectangle as it
// was, so callers keep their own values when it declines. The odd start value {1, 2, 3, 4} makes
// any write visible.
TEST_F(SmallDrawTest, TheFullScreenRectangleNeedsTheSceneAndAReducedInterface) {
  Rect area{1, 2, 3, 4};
  Rect* out = &area;
  stage_->WindowsData().InterfaceMode = 0;
  GetFullScreenRect(*stage_, &out);
  EXPECT_EQ(area, (Rect{1, 2, 3, 4})) << "no scene loaded";
  LoadMap(5, 1);
  // -1 is included because a plain comparison with 2 would accept it.
  for (int8_t mode : {int8_t{-1}, int8_t{2}, int8_t{3}}) {
    stage_->WindowsData().InterfaceMode = mode;
    EXPECT_FALSE(IsInterfaceModeBelow2(*stage_));
    GetFullScreenRect(*stage_, &out);
    EXPECT_EQ(area, (Rect{1, 2, 3, 4})) << int{mode};
  }
  stage_->WindowsData().InterfaceMode = 1;
  EXPECT_TRUE(IsInterfaceModeBelow2(*stage_));
  GetFullScreenRect(*stage_, &out);
  EXPECT_EQ(area, (Rect{0, 0, GetScreenWidth(), GetScreenHeight()}));
  // Both a null argument and a pointer to a null rectangle must be accepted; the test passes here
  // if the calls return.
  GetFullScreenRect(*stage_, nullptr);
  Rect* none = nullptr;
  GetFullScreenRect(*stage_, &none);
}

// The bar moves in steps of 32 from its anchor: 500 - 32 = 468 above, and 50 + 3 x 32 = 146, 50 +
// 2 x 32 = 114 or 20 + 32 = 52 below, depending on which slots are filled. 777 is the bar's
// starting y, so it marks the cases where y is not written. x is set to the anchor's in all cases.
TEST_F(SmallDrawTest, TheBuffBarStandsAboveItsAnchorOrBelowWhenThereIsNoRoom) {
  struct Case {
    const char* what;
    int32_t slots;                // slots 0 .. slots - 1 exist
    std::vector<int32_t> filled;  // slots with an item value
    int32_t anchor_y;
    int32_t bar_y;  // expected; 777 unchanged
  } cases[] = {
      {"room above", 25, {21}, 500, 468},
      {"three rows below", 25, {21}, 50, 146},
      {"two rows below", 13, {7}, 50, 114},
      {"slot 7 empty: no rows", 13, {}, 50, 18},
      {"one row below", 4, {0}, 20, 52},
      {"nothing filled at the top", 4, {}, 0, 777},
      {"slot 14 decides while 21 is missing", 15, {7}, 60, 777},
  };
  for (const Case& c : cases) {
    // Each case builds both dialogs anew under the same ids, so the earlier pair has to go first,
    // or a lookup could find the old bar.
    GUIManager.dialogList.RemoveAll();
    dialogs_.Clear();
    CGUIDialog& anchor = Dialog(kSkillIconStripDialogId, 300, c.anchor_y, {});
    CGUIDialog& bar = Dialog(kBuffBarDialogId, 0, 777, {});
    // Slots from c.slots on do not exist at all, which is a different input from an empty slot:
    // some cases test a missing slot 21, others an empty slot 7.
    for (int32_t k = 0; k < c.slots; ++k) {
      CGUISlot* slot = nullptr;
      bar.AddSlot(kBuffBarFirstCell + static_cast<uint32_t>(k), 24 * k, 0, 0, 24, 24, 0, &slot);
      for (int32_t f : c.filled)
        if (f == k) slot->ContentId = 5;
    }
    PlaceBuffBar(*stage_);
    EXPECT_EQ(bar.y, c.bar_y) << c.what;
    EXPECT_EQ(bar.x, 300) << c.what;
    // Checks the rectangle as well as x, since setting the coordinates alone would leave it at the
    // old place.
    EXPECT_EQ(bar.rect.left, 300) << "the rectangle follows";
    (void)anchor;
  }
}

}  // namespace
}  // namespace vaelmoor::test
