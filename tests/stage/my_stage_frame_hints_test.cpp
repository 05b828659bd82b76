// The frame's hint overlays: the special stages' guide bands, dialog 50400's hints, the HUD and
// money-slot tooltips, the castle-war state icon, the action-10 band and the cut-scene fade.
#include "stage/my_stage_frame_hints.h"
#include "net/net_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "../resources/text_test_support.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gui/auction_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "gui/menu_ids.h"
#include "gui/minimap_ids.h"
#include "gui/party_window_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/sized_sprite.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// Checks the frame's overlays by calling their draw functions directly and looking at what reached
// recording devices. Text ends up as coloured quads in a text device, while solid fills and sprite
// frames end up in lists of draw calls, so a hint is recognised by its colour and a picture by its
// frame and position. Most tests set flags on the stage or in global state, draw, and then change
// one condition at a time. The rules that return a plain value, such as the band text here, are
// compared without drawing.
TEST(FrameHintRulesTest, TheSpecialStagesBandTextFollowsTheTutorialStepAndTheTimeSinceTheStart) {
  struct Case {
    int32_t stage, step;
    uint32_t elapsed;
    // 0 means no band. The rows sit on both sides of each limit: on stage 1, step 2 has its text
    // at 4999 and none at 5000, and step 3 ends at 10000 in the same way. Step 11 still has its
    // text at 600000, and stage 3 has none at step 12.
    int32_t text;
  } cases[] = {
      {1, 2, 4999, 1015259},    {1, 2, 5000, 0},     {1, 3, 9999, 1015260}, {1, 3, 10000, 0},
      {1, 11, 600000, 1011026}, {1, 12, 0, 0},       {2, 12, 0, 1011024},   {2, 14, 0, 0},
      {2, 17, 90000, 1090041},  {2, 21, 0, 1111025}, {2, 22, 0, 0},         {3, 12, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SpecialStageBandText(c.stage, c.step, c.elapsed), c.text)
        << c.stage << "/" << c.step << "/" << c.elapsed;
}

// Gives the global GUI services a recording text renderer and a recording fill sprite, and takes
// them out again afterwards.
class FrameHintTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
    // Draws of this 4 by 4 frame are logged in fills_, so every solid area painted through the
    // service can be checked.
    white_ = FramesOfSize({{4, 4}}, &fills_);
    GetGuiServices().fillSprite = white_.get();
  }
  void TearDown() override {
    // The services hold plain pointers to objects this fixture owns, so they are cleared before
    // those objects are destroyed.
    GetGuiServices().textRenderer = nullptr;
    GetGuiServices().fillSprite = nullptr;
    ResetGuiState();
    StageTest::TearDown();
  }
  // Returns the colours drawn since the last call. Being a set, it tells whether a colour
  // occurred, not how often or in what order.
  std::set<uint32_t> Colours() {
    // Text waits in the renderer until it is flushed; without this the device could still lack the
    // latest quads.
    renderer_->Flush();
    std::set<uint32_t> out;
    for (const QuadCall& q : text_device_.quads) out.insert(q.colour);
    // Emptied so that the next check cannot pass on quads left by an earlier draw.
    text_device_.quads.clear();
    return out;
  }
  CGUIButton* AddButton(CGUIDialog& d, uint32_t id) {
    CGUIButton* b = nullptr;
    d.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    b->SetSize(20, 20);
    return b;
  }

  // The first list holds plain ids; the second gives its ids a format text, for lines that are
  // filled in with a name or a number.
  StringTableFixture texts_{
      {150000, 150004, 1010190, 1050046, 1050027, 1050006, 190100, 1011027, 1065066},
      {{190101, "%s"}, {100070, "%d s"}}};
  // Declared before renderer_, and therefore destroyed after it, because the renderer draws into
  // this device.
  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  std::vector<ImageDrawCall> fills_;
  std::unique_ptr<jSprite> white_;
  TestDialogs dialogs_;
};

// The kind is -1 for no hint. The first button gives 1 or 0 and the second 3 or 2, depending on
// which entry of the sprite table each one shows; the third gives 3 with no such sprite set. The
// controls are looked at in order and a later hovered one replaces the earlier result.
TEST_F(FrameHintTest, Dialog50400HintsComeFromTheHoveredControlTheLaterOneWinning) {
  EXPECT_EQ(Dialog50400HintKind(), -1) << "no dialog";
  CGUIDialog& d = dialogs_.Add(kPartyOptionDialogId, true, 300, 100);
  CGUIButton* first = AddButton(d, kPartyExpMenuButton);
  CGUIButton* pick = AddButton(d, kPartyLootMenuButton);
  CGUIButton* last = AddButton(d, kPartyLootFreeButton);
  EXPECT_EQ(Dialog50400HintKind(), -1) << "nothing hovered";
  first->mouseOver = 1;
  EXPECT_EQ(Dialog50400HintKind(), -1) << "a first control of another sprite";
  first->sprite = &GlobalSpriteTable()[422];
  EXPECT_EQ(Dialog50400HintKind(), 1);
  first->sprite = &GlobalSpriteTable()[423];
  EXPECT_EQ(Dialog50400HintKind(), 0);
  pick->mouseOver = 1;
  pick->sprite = &GlobalSpriteTable()[425];
  EXPECT_EQ(Dialog50400HintKind(), 3) << "a later control wins";
  last->mouseOver = 1;
  // This sprite alone would give 2, so the 3 below must come from the last button.
  pick->sprite = &GlobalSpriteTable()[424];
  EXPECT_EQ(Dialog50400HintKind(), 3) << "50406 after 50404";
  last->mouseOver = 0;
  EXPECT_EQ(Dialog50400HintKind(), 2);
  first->mouseOver = pick->mouseOver = 0;
  // Only the first button is hovered now and it still shows sprite 423, so the hint drawn is kind
  // 0.
  first->mouseOver = 1;
  DrawDialog50400Hint(*stage_);
  EXPECT_TRUE(Colours().contains(0xFF64FF64u)) << "the body line";
  d.visible = 0;
  EXPECT_EQ(Dialog50400HintKind(), -1) << "hidden";
}

TEST_F(FrameHintTest, TheHudHintsShowOverAShownHudUnlessBlocked) {
  CGUIDialog& hud = dialogs_.Add(kMinimapDialogId, true, 300, 100);
  CGUIButton* button = AddButton(hud, kMinimapQuestHelperTab);
  DrawHudHints(*stage_);
  EXPECT_FALSE(Colours().contains(0xFF32FA32u)) << "no hint on, nothing hovered";
  stage_->OverlaysData().HudHintOn = 1;
  DrawHudHints(*stage_);
  EXPECT_TRUE(Colours().contains(0xFF32FA32u));
  stage_->OverlaysData().HudHintOn = 0;
  // Stays set through the loop below, so a missing hint there can only be due to the block under
  // test.
  button->mouseOver = 1;
  DrawHudHints(*stage_);
  EXPECT_TRUE(Colours().contains(0xFF32FA32u)) << "the hovered button's hint";
  // The plus turns each lambda into an ordinary function pointer. Their closure types all differ,
  // so without it the list would have no common element type.
  for (auto block : {+[](MyStage& s) { s.OverlaysData().HudHintsBlocked = 1; },
                     +[](MyStage& s) { s.WindowsData().CashShopOpen = 1; },
                     +[](MyStage& s) { s.BusyCounter = 1; },
                     +[](MyStage&) { GetStageState().PersonalShopMode = 1; }}) {
    block(*stage_);
    DrawHudHints(*stage_);
    EXPECT_FALSE(Colours().contains(0xFF32FA32u));
    // All four are undone whichever one was set, so each block is tried on its own.
    stage_->OverlaysData().HudHintsBlocked = 0;
    stage_->WindowsData().CashShopOpen = 0;
    stage_->BusyCounter = 0;
    GetStageState().PersonalShopMode = 0;
  }
}

// Both states draw a line in 0xFFFFFF32, so only the white line tells them apart: it is missing
// while the wait counter is 80 and present once it is 0.
TEST_F(FrameHintTest, TheMoneySlotShowsTheWaitWhileItRunsElseTheMoneyAndItsLine) {
  CGUIDialog& bar = dialogs_.Add(kMainMenuBarDialogId, true, 300, 100);
  CGUIButton* slot = AddButton(bar, kMenuSoulShopEffect);
  DrawMoneySlotTooltip(*stage_);
  EXPECT_TRUE(Colours().empty()) << "not hovered";
  slot->mouseOver = 1;
  stage_->OverlaysData().MoneyWaitFrames = 80;
  DrawMoneySlotTooltip(*stage_);
  std::set<uint32_t> colours = Colours();
  EXPECT_TRUE(colours.contains(0xFFFFFF32u));
  EXPECT_FALSE(colours.contains(0xFFFFFFFFu)) << "no money line while waiting";
  stage_->OverlaysData().MoneyWaitFrames = 0;
  DrawMoneySlotTooltip(*stage_);
  colours = Colours();
  EXPECT_TRUE(colours.contains(0xFFFFFF32u));
  EXPECT_TRUE(colours.contains(0xFFFFFFFFu));
  // The slot is still hovered, so the empty result comes from this window being open.
  dialogs_.Add(kAuctionSellDialogId, true);
  DrawMoneySlotTooltip(*stage_);
  EXPECT_TRUE(Colours().empty()) << "a listing window hides it";
}

TEST_F(FrameHintTest, TheCastleWarIconStandsInTheHudStripForStatesOneToFour) {
  std::vector<ImageDrawCall> calls;
  auto icon = FramesOfSize({{20, 20}, {20, 20}, {20, 20}, {20, 20}}, &calls);
  stage_->OverlaysData().CastleWarStateSprite = icon.get();
  StageState& state = GetStageState();
  state.HudIconAnchorX = 900;
  state.HudIconAnchorY = 30;
  MessengerWarState.state = 0;
  DrawCastleWarStateIcon(*stage_);
  EXPECT_TRUE(calls.empty());
  MessengerWarState.state = 3;
  DrawCastleWarStateIcon(*stage_);
  ASSERT_EQ(calls.size(), 1u);
  // State 3 draws frame 2: the states count from 1 and the frames from 0.
  EXPECT_EQ(FrameOfCall(*icon, calls[0]), 2);
  // 900 - 46 - 10 = 844, where 10 is half of the 20 wide icon.
  EXPECT_EQ(calls[0].x, 900 - 46 - 10) << "one strip step left of the anchor, centred";
  state.HudHidden = 1;
  DrawCastleWarStateIcon(*stage_);
  EXPECT_EQ(calls.size(), 1u) << "the hidden HUD draws no icon";
  // The stage only borrows the icon, which is destroyed at the end of this test while the stage
  // lives on.
  stage_->OverlaysData().CastleWarStateSprite = nullptr;
}

// The return value tells the caller to stop drawing the frame. It is true only when the shout was
// really drawn and the theme is 101; theme 5 draws the same two frames but lets the frame go on.
TEST_F(FrameHintTest, TheWeddingShoutDrawsItsPanelTwiceAndEndsTheFrameOnTheme101) {
  std::vector<ImageDrawCall> calls;
  auto panel = FramesOfSize({{40, 20}, {40, 20}}, &calls);
  MyStageOverlaysData& o = stage_->OverlaysData();
  o.WeddingShoutSprite = panel.get();
  EXPECT_FALSE(DrawWeddingShout(*stage_));
  EXPECT_TRUE(calls.empty()) << "off";
  o.WeddingShoutOn = 1;
  GetStageState().CurrentTheme = 5;
  EXPECT_FALSE(DrawWeddingShout(*stage_));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(FrameOfCall(*panel, calls[0]), 0);
  EXPECT_EQ(calls[0].colour, 0x96FFFFFFu);
  EXPECT_EQ(FrameOfCall(*panel, calls[1]), 1);
  EXPECT_EQ(calls[1].x, GetScreenWidth() / 2 - 20) << "centred";
  // The 20 high panel is centred on row 220, so its top is at 210.
  EXPECT_EQ(calls[1].y, 220 - 10);
  GetStageState().CurrentTheme = 101;
  EXPECT_TRUE(DrawWeddingShout(*stage_)) << "the frame ends after the shout";
  EXPECT_EQ(calls.size(), 4u);
  // The theme is still 101, so the open shop must suppress the return value as well as the
  // drawing.
  stage_->WindowsData().CashShopOpen = 1;
  EXPECT_FALSE(DrawWeddingShout(*stage_));
  EXPECT_EQ(calls.size(), 4u) << "not over the cash shop";
  o.WeddingShoutSprite = nullptr;
}

// Disarming depends on finding the slot with the stored control id in the visible bar.
TEST_F(FrameHintTest, TheBuffHighlightDisarmsOnceItsBuffIconIsGone) {
  CGUIDialog& bar = dialogs_.Add(kBuffBarDialogId, true, 300, 100);
  CGUISlot* icon = nullptr;
  bar.AddSlot(kBuffBarFirstCell, 0, 0, 0, 32, 32, 0, &icon);
  MyStageBuffBarsData& b = stage_->BuffBarsData();
  b.BuffDeleteButton = std::make_unique<jObject>();
  b.BuffDeleteButton->visible = 1;
  b.BuffDeleteControlId = kBuffBarFirstCell;
  b.BuffDeleteArmed = 1;
  DrawBuffHighlight(*stage_);
  EXPECT_EQ(b.BuffDeleteArmed, 1) << "its icon is there";
  // No slot in this bar has this id, which stands for a buff that has run out.
  b.BuffDeleteControlId = 18623;
  // A hidden bar must be left alone before the slot is looked up, or the missing icon would disarm
  // the highlight here already.
  bar.visible = 0;
  DrawBuffHighlight(*stage_);
  EXPECT_EQ(b.BuffDeleteArmed, 1) << "nothing happens while the bar is hidden";
  bar.visible = 1;
  DrawBuffHighlight(*stage_);
  EXPECT_EQ(b.BuffDeleteArmed, 0);
}

TEST_F(FrameHintTest, TheActionTenBandNeedsItsFlagAndTheAction) {
  jObject_MyPlayer player;
  // The player lives on this test's stack, so the pointer has to be cleared again before the test
  // returns.
  stage_->LocalPlayer = &player;
  player.motion = 10;
  DrawStateTenBanner(*stage_);
  EXPECT_TRUE(fills_.empty());
  // The first draw had the action without the flag; the next has the flag without the action.
  // Neither may paint anything.
  stage_->OverlaysData().StateBannerOn = 1;
  player.motion = 3;
  DrawStateTenBanner(*stage_);
  EXPECT_TRUE(fills_.empty());
  player.motion = 10;
  DrawStateTenBanner(*stage_);
  ASSERT_EQ(fills_.size(), 1u);
  EXPECT_EQ(fills_[0].y, 200);
  // In the recorded call this is the height of the filled area, not a screen row; the band's top
  // is the y of 200.
  EXPECT_EQ(fills_[0].bottom, 35) << "35 high";
  EXPECT_EQ(fills_[0].colour, 0x96000000u);
  stage_->LocalPlayer = nullptr;
}

// Each unblocked call takes one off the frame counter, and the counter decides whether the alpha
// rises, holds or falls.
TEST_F(FrameHintTest, TheCutScenePictureFadesInThenOutAndWaitsForItsBlockCounter) {
  MyStageOverlaysData& o = stage_->OverlaysData();
  o.CutScenePictureOn = 1;
  o.CutSceneBlockCounter = 1;
  o.CutScenePictureFrames = 100;
  FadeCutScenePicture(*stage_);
  EXPECT_EQ(o.CutScenePictureFrames, 100) << "blocked";
  // Must be 0 before the loop: a blocked fade does not count down, so the loop would never end.
  o.CutSceneBlockCounter = 0;
  int32_t peak = 0;
  while (o.CutScenePictureFrames > 0) {
    FadeCutScenePicture(*stage_);
    // The highest value has to be collected on the way, since the alpha has already fallen again
    // when the loop stops.
    peak = std::max(peak, o.CutScenePictureAlpha);
  }
  EXPECT_EQ(peak, 255) << "60 rising steps of 6, held at 255";
  // The 100 frames split into 60 rising, 1 holding and 39 falling, so the alpha ends at 255 - 234
  // = 21 and not at 0.
  EXPECT_EQ(o.CutScenePictureAlpha, 255 - 39 * 6) << "39 falling steps (frame 40 holds)";
  FadeCutScenePicture(*stage_);
  EXPECT_EQ(o.CutScenePictureFrames, 0) << "stops at 0";
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// The rows the duel index lines were drawn on, as offsets from the first (glyph tops sit a few
// pixels above the line's y).
std::set<int32_t> PvpIndexRows(RecordingTextDevice& device, CTextRenderer& renderer) {
  // Flushes and empties the device like Colours does, but keeps only quads in the index lines'
  // colour and reduces each one to its row.
  renderer.Flush();
  std::set<int32_t> rows;
  for (const QuadCall& q : device.quads)
    if (q.colour == 0xFFFF0029u) {
      // The smallest y of the corners is the quad's top, whatever order the corners come in.
      float top = q.v[0].y;
      for (const auto& v : q.v) top = std::min(top, v.y);
      rows.insert(static_cast<int32_t>(top));
    }
  device.quads.clear();
  std::set<int32_t> offsets;
  // The set is sorted, so its first entry is the top row: rows 97 and 107 become 0 and 10. With no
  // rows the loop does not run, begin() is never read and the result is empty.
  for (int32_t r : rows) offsets.insert(r - *rows.begin());
  return offsets;
}

TEST_F(FrameHintTest, TheDuelIndexesShowToGameMastersOnTheBattleMapsAndTheOpponentOnlyWhenPresent) {
  GetStageState().CurrentTheme = 102;
  Duel = {};
  Duel.BattleMatchPlayerA = 5;
  Duel.BattleMatchPlayerB = 77;
  AccountLevel = 2;
  DrawPvpIndexTexts(*stage_);
  EXPECT_EQ(PvpIndexRows(text_device_, *renderer_), (std::set<int32_t>{0, 10}));
  jObject_Player& rival = *g_pProject->players.At(9);
  rival.inUse = 1;
  // Equals BattleMatchPlayerB: the opponent is found by server id, and slot 9 has no meaning of
  // its own.
  rival.serverId = 77;
  DrawPvpIndexTexts(*stage_);
  EXPECT_EQ(PvpIndexRows(text_device_, *renderer_), (std::set<int32_t>{0, 10, 20, 30}));
  // The opponent is still present, so only the level or the theme can hide the lines: levels 0 and
  // 4 on theme 102, then level 1 on theme 101.
  for (const auto& [level, theme] : {std::pair{0, 102}, {4, 102}, {1, 101}}) {
    AccountLevel = level;
    GetStageState().CurrentTheme = theme;
    DrawPvpIndexTexts(*stage_);
    EXPECT_TRUE(PvpIndexRows(text_device_, *renderer_).empty()) << level << "/" << theme;
  }
  AccountLevel = 0;
  // The account level, the duel and the player slots are global, so they are put back for the
  // tests that follow.
  rival.Reset();
  Duel = {};
}

}  // namespace
}  // namespace vaelmoor::test
