// The HUD's buff board, the helper guide's place, the world-map slide, the big number and the
// web window of the stage.
#include <gtest/gtest.h>

#include "core/launch_forms.h"

#include "net/net_state.h"
#include "platform/web_ctrl_window.h"

#include <memory>
#include <vector>

#include <algorithm>
#include "../resources/recording_sprite_image.h"

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "field/stage_messages_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "objects/game_object.h"
#include "platform/message_box.h"
#include "platform/system_info.h"
#include "platform/web_ctrl_window.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_board.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/sized_sprite.h"
#include "support/world_map_port_fake.h"

namespace vaelmoor::test {
namespace {

// Gives each test an empty dialog list, so the HUD steps find only the dialogs a test adds itself.
// Mouse position and recorded web pages are globals and are cleared afterwards; a position left
// behind could hover a board in a later test.
class StageHudTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    GUIManager.dialogList.RemoveAll();
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    ClearRecordedWebPages();
    MouseX = 0;
    MouseY = 0;
    StageTest::TearDown();
  }
};

TEST_F(StageHudTest, BuffBoardBlinksOnlyInItsLastTwoHundredUnits) {
  struct Case {
    int32_t lead;
    int32_t alpha;
  } cases[] = {{201, 255}, {200, 55}, {180, 255}, {199, 255}, {20, 255}, {19, 55}};
  // The expected alphas follow steps of 20 units: an even lead / 20 gives 55, an odd one 255. So
  // 200 / 20 = 10 gives 55, 199 and 180 give 9 and 255, 20 gives 1 and 255, 19 gives 0 and 55. 201
  // would be even as well, but lies above the limit and stays at 255.
  for (const Case& c : cases) {
    // Each lead is larger than the 7 beside it and so decides the alpha. The zeros and the -1 are
    // not counted, which leaves a count of 2.
    stage_->BuffBoard().BuffBoardTimes = {0, 7, 0, c.lead, -1, 0, 0};
    UpdateBuffBoardIcon(*stage_);
    EXPECT_EQ(stage_->BuffBoard().BuffBoardAlpha, c.alpha) << c.lead;
    EXPECT_EQ(stage_->BuffBoard().BuffBoardShown, 1);
    EXPECT_EQ(stage_->BuffBoard().BuffBoardCount, 2);
  }
  // A later entry with an equal time leads; the lead is the largest time, not the first.
  stage_->BuffBoard().BuffBoardTimes = {500, 0, 0, 0, 0, 0, 190};
  UpdateBuffBoardIcon(*stage_);
  EXPECT_EQ(stage_->BuffBoard().BuffBoardAlpha, 255);
  stage_->BuffBoard().BuffBoardTimes = {0, 0, -5, 0, 0, 0, 0};
  UpdateBuffBoardIcon(*stage_);
  EXPECT_EQ(stage_->BuffBoard().BuffBoardShown, 0) << "times of 0 or below do not count";
  // The arguments are slot numbers, with 0 as filler. Naming slot 1 lets the count start at 0
  // instead of -1, so slot 6 alone brings it to 1.
  EXPECT_EQ(CountStripIcons(*stage_, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0), 1)
      << "only slot 6 (channel index not 5) counts";
}

TEST_F(StageHudTest, StripSlotsMoveIconsLeftAndTheBoardIsHovered) {
  // Channel 5 keeps slot 6 out of the count, so only the slots this test fills move the board. The
  // index is global and goes back to -1 at the end.
  GetMyCharSelect().SetChannelIndex(5);
  StageState& s = GetStageState();
  s.HudIconAnchorX = 900;
  s.HudIconAnchorY = 30;
  stage_->BuffBoard().BuffBoardSprite = FramesOfSize({{40, 20}});
  stage_->BuffBoard().BuffBoardTimes = {300, 0, 0, 0, 0, 0, 0};
  UpdateBuffBoardIcon(*stage_);
  EXPECT_EQ(stage_->BuffBoard().BuffBoardX, 900 - 46) << "slot 11 itself counts";
  EXPECT_EQ(stage_->BuffBoard().BuffBoardY, 30);
  // This state fills one more slot of the strip, and each slot is 46 wide: the board goes from 900
  // - 46 = 854 to 900 - 92 = 808.
  MessengerWarState.state = 2;
  UpdateBuffBoardIcon(*stage_);
  EXPECT_EQ(stage_->BuffBoard().BuffBoardX, 900 - 92);
  EXPECT_EQ(CountStripIcons(*stage_, 0, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0)
      << "without slot 1 the count starts at -1 and stays at 0 or above";
  // Hover: within half the displayed size around the centre, bounds included (a hovered
  // board at its high bound keeps scale 1.0).
  stage_->BuffBoard().BuffBoardScale = 1.0f;
  stage_->BuffBoard().BuffBoardHover = 1;
  // The board is 40 x 20, so this point, 20 to the right and 10 up, lies on both bounds at once.
  // One more pixel across, 21, is outside.
  MouseX = stage_->BuffBoard().BuffBoardX + 20;
  MouseY = stage_->BuffBoard().BuffBoardY - 10;
  UpdateBuffBoardIcon(*stage_);
  EXPECT_EQ(stage_->BuffBoard().BuffBoardHover, 1);
  EXPECT_FLOAT_EQ(stage_->BuffBoard().BuffBoardScale, 1.0f);
  MouseX = stage_->BuffBoard().BuffBoardX + 21;
  UpdateBuffBoardIcon(*stage_);
  EXPECT_EQ(stage_->BuffBoard().BuffBoardHover, 0);
  GetMyCharSelect().SetChannelIndex(-1);
}

TEST_F(StageHudTest, PlacedDonateAndCoinIconsKeepTheirSlotsCounting) {
  GetMyCharSelect().SetChannelIndex(5);
  StageState& s = GetStageState();
  s.CurrentTheme = 1;
  s.HudIconAnchorX = 800;
  auto donate = FramesOfSize({{30, 30}, {30, 30}});
  // The HUD data takes a plain pointer here; the sprite stays owned by this test, which clears the
  // pointer before it ends.
  stage_->HudData().DonateStoneSprite = donate.get();
  DrawHud(*stage_);
  // The draw marks the slot as used and already counts it in the same frame, so the icon stands
  // one slot left of the anchor, at 800 - 46 = 754.
  EXPECT_EQ(s.DonateStoneSlotUsed, 1);
  EXPECT_EQ(stage_->HudData().DonateStoneIcon.rect.centreX, 800 - 46) << "its own slot 9 counts";
  // 10 is a third of the 30 wide picture, the same reach to each side as for the tag icon.
  EXPECT_EQ(stage_->HudData().DonateStoneIcon.rect.left, 800 - 46 - 10);
  stage_->HudData().DonateStoneSprite = nullptr;
  // The slot keeps counting after the icon has gone: the buff board moves one slot further.
  stage_->BuffBoard().BuffBoardTimes = {300, 0, 0, 0, 0, 0, 0};
  UpdateBuffBoardIcon(*stage_);
  // Two slots count: the donate slot, still marked although its sprite is gone, and the board's
  // own. 800 - 92 = 708.
  EXPECT_EQ(stage_->BuffBoard().BuffBoardX, 800 - 92);
  s.CoinEventValue = 5;
  DrawHud(*stage_);
  EXPECT_EQ(s.CoinEventSlotUsed, 1);
  // Donate, buff board and coin make three slots: 800 - 138 = 662.
  EXPECT_EQ(stage_->HudData().CoinEventIcon.rect.centreX, 800 - 46 * 3);
  GetMyCharSelect().SetChannelIndex(-1);
}

TEST_F(StageHudTest, HelperGuideStandsAboveTheShownBuffRows) {
  CGUIDialog panel;
  panel.id = kSkillIconStripDialogId;
  panel.y = 600;
  CGUIDialog bar;
  bar.id = kBuffBarDialogId;
  GUIManager.dialogList.Add(&panel);
  GUIManager.dialogList.Add(&bar);
  for (uint32_t id : {18622u, 18629u, 18634u, 18643u, 18646u}) {
    bar.AddSlot(id, 0, 0, 1, 32, 32, 1, nullptr);
    // A slot needs a content to count as a shown buff; the five ids chosen here make up three
    // rows.
    if (auto* slot = dynamic_cast<CGUISlot*>(bar.GetControl(id, kGuiSlot))) slot->ContentId = 5;
  }
  jSprite* first = nullptr;
  // All helper sprites, the motions and the marker are supplied by hand, so the guide has what it
  // needs without loading. The marker only borrows the first sprite, which HelperSprites owns.
  for (auto& sprite : stage_->WorldMap().HelperSprites) {
    sprite = FramesOfSize({{60, 90}});
    if (first == nullptr) first = sprite.get();
  }
  stage_->WorldMap().HelperMotions = std::make_unique<jMotionSet>();
  stage_->WorldMap().QuestMarker = std::make_unique<jObject>();
  stage_->WorldMap().QuestMarker->sprite = first;

  stage_->WorldMap().BuffPanelExpanded = 0;
  UpdateHelperGuide(*stage_);
  // While the panel is collapsed the filled slots do not matter, and the guide stands 20 above the
  // strip.
  EXPECT_EQ(stage_->WorldMap().HelperY, 600 - 20);
  stage_->WorldMap().BuffPanelExpanded = 1;
  UpdateHelperGuide(*stage_);
  // Expanded, each row adds 32: 20 + 3 * 32 = 116, so the guide stands at 484.
  EXPECT_EQ(stage_->WorldMap().HelperY, 600 - 116) << "three rows";
  EXPECT_EQ(stage_->WorldMap().HelperX, GetScreenWidth() + 15 - 60);
  // The toggle's rectangle is taken from the guide's new place, so it moves along when rows appear
  // or go.
  EXPECT_EQ(stage_->WorldMap().QuestTrackerToggleRect[0], stage_->WorldMap().HelperX - 20);
  EXPECT_EQ(stage_->WorldMap().QuestTrackerToggleRect[3], stage_->WorldMap().HelperY + 30);
  // The list holds pointers to two locals, so it is emptied before they go out of scope.
  GUIManager.dialogList.RemoveAll();
}

TEST_F(StageHudTest, TheSlotSelectBoxAnimatesWithTheHelperGuideStep) {
  jObject box;
  box.inUse = 1;
  // The frame step copies tickTime to prevTickTime, so finding this number there shows that the
  // step ran.
  box.tickTime = 12345;
  g_pProject->SelectBoxObject = &box;
  UpdateHelperGuide(*stage_);
  g_pProject->SelectBoxObject = nullptr;
  EXPECT_EQ(box.prevTickTime, 12345u) << "the box took its frame step";
}

TEST_F(StageHudTest, MissingHelperSpritesAreReportedByTheFirstAttemptOnly) {
  RecordedMessageBoxes boxes;
  UpdateHelperGuide(*stage_);
  // The count after the first attempt is the measure, so the test does not depend on how many
  // sprites fail to load. HelperSpritesTried is what keeps the later frames from trying again.
  const size_t first = boxes.size();
  for (int i = 0; i < 5; ++i) UpdateHelperGuide(*stage_);
  EXPECT_EQ(boxes.size(), first) << "no new box on the later frames";
  EXPECT_TRUE(stage_->WorldMap().HelperSpritesTried);
  EXPECT_EQ(stage_->WorldMap().QuestMarker, nullptr);
}

TEST_F(StageHudTest, WorldMapSlidesOpenByHalvingStepsAndEndsExactly) {
  WorldMapPortFake view;
  stage_->WorldMap().WorldMapSprite = FramesOfSize({{1, 1}, {1, 1}, {100, 80}});
  stage_->WorldMap().WorldMapStateA = 1;
  stage_->WorldMap().WorldMapStep = 100;
  std::vector<int32_t> moves;
  int32_t before = 0;
  // The limit of 10 makes a slide that never arrives fail the test instead of hanging it.
  for (int i = 0; i < 10 && stage_->WorldMap().WorldMapStateA == 1; ++i) {
    UpdateWorldMapPanels(*stage_);
    moves.push_back(stage_->WorldMap().WorldMapSlide - before);
    before = stage_->WorldMap().WorldMapSlide;
  }
  // The moves halve, rounded down, but do not fall below 2: 50 + 25 + 12 + 6 + 3 + 2 + 2 = 100.
  // The slide so lands on its goal, and state A goes from 1 (opening) to 2 (open).
  EXPECT_EQ(moves, (std::vector<int32_t>{50, 25, 12, 6, 3, 2, 2}));
  EXPECT_EQ(stage_->WorldMap().WorldMapSlide, 100);
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 2);
  // Shutting while the whole-world map waits starts its opening in the same frame.
  stage_->WorldMap().WorldMapStateA = 3;
  stage_->WorldMap().WorldMapStateB = 5;
  // With 2 left, one update finishes the shutting. State A drops to 0, and the same call turns the
  // waiting 5 of state B into 4.
  stage_->WorldMap().WorldMapSlide = 2;
  UpdateWorldMapPanels(*stage_);
  EXPECT_EQ(stage_->WorldMap().WorldMapStateA, 0);
  EXPECT_EQ(stage_->WorldMap().WorldMapStateB, 4);
}

TEST_F(StageHudTest, BigNumberDrawsItsDigitsAndClampsTo999) {
  std::vector<ImageDrawCall> calls;
  int releases = 0;
  jSprite digits;
  digits.frameCount = 10;
  digits.frames = std::make_unique<jSpriteFrame[]>(10);
  std::vector<const SpriteImage*> images;
  for (int f = 0; f < 10; ++f) {
    auto image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
    images.push_back(image.get());
    digits.frames[f].image = std::move(image);
  }
  digits.imagesLoaded = 1;
  stage_->OverlaysData().BigNumberSprite = &digits;
  // Returns the digit and the x of each draw. The digit is the image's index in `images`. No size
  // is set on these images, so the expected x is the digit's place itself, without the half width
  // of 15 that the 30 wide pictures need.
  auto drawn = [&](int32_t value) {
    calls.clear();
    DrawBigNumber(*stage_, 0, 500, 100, value, 255, 1.0f);
    std::vector<std::pair<int, int>> out;
    for (const ImageDrawCall& c : calls) {
      const int frame =
          static_cast<int>(std::find(images.begin(), images.end(), c.image) - images.begin());
      out.push_back({frame, c.x});
    }
    return out;
  };
  using V = std::vector<std::pair<int, int>>;
  // Digits stand 40 apart around x = 500: three start at 460, two at 480, and a single one is on
  // 500 itself.
  EXPECT_EQ(drawn(105), (V{{1, 460}, {0, 500}, {5, 540}}));
  EXPECT_EQ(drawn(10), (V{{1, 480}, {0, 520}}));
  EXPECT_EQ(drawn(7), (V{{7, 500}}));
  // Drawn directly, 0 still shows one digit; it is the stage's overlay draw that leaves out a
  // countdown of 0.
  EXPECT_EQ(drawn(0), (V{{0, 500}}));
  EXPECT_EQ(drawn(1234), (V{{9, 460}, {9, 500}, {9, 540}}));
  EXPECT_EQ(drawn(-5), (V{{0, 500}}));
  calls.clear();
  // The same call with 1 as its second argument draws nothing, though the value and the sprite are
  // unchanged.
  DrawBigNumber(*stage_, 1, 500, 100, 105, 255, 1.0f);
  EXPECT_TRUE(calls.empty());
  stage_->OverlaysData().BigNumberSprite = nullptr;
}

TEST_F(StageHudTest, BigHitShowsItsSecondFrameBetween195And5) {
  // Arming through the port has to reach the stage's own data: active, with 200 on the timer.
  GetStageMessagesPort().LoadBigHitSprite();
  EXPECT_EQ(stage_->OverlaysData().BigHitActive, 1);
  EXPECT_EQ(stage_->OverlaysData().BigHitTimer, 200);
  std::vector<ImageDrawCall> calls;
  int releases = 0;
  auto sprite = std::make_unique<jSprite>();
  sprite->frameCount = 2;
  sprite->frames = std::make_unique<jSpriteFrame[]>(2);
  std::vector<const SpriteImage*> images;
  for (int f = 0; f < 2; ++f) {
    auto image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
    images.push_back(image.get());
    sprite->frames[f].image = std::move(image);
  }
  sprite->imagesLoaded = 1;
  stage_->OverlaysData().BigHitSprite = std::move(sprite);
  struct Case {
    int32_t timer;
    // The second frame shows from 195 down to 5, both included; 196 and 4 are the first values
    // outside and show frame 0.
    int frame;
  } cases[] = {{200, 0}, {196, 0}, {195, 1}, {5, 1}, {4, 0}};
  for (const Case& c : cases) {
    calls.clear();
    stage_->OverlaysData().BigHitTimer = c.timer;
    DrawBigHitAndFireworks(*stage_);
    ASSERT_EQ(calls.size(), 1u) << c.timer;
    EXPECT_EQ(calls[0].image, images[static_cast<size_t>(c.frame)]) << c.timer;
  }
  // The big hit is still active with its timer at 4, which drew a frame just before, so only the
  // banner can hide it.
  stage_->OverlaysData().QuestClearActive = 1;
  calls.clear();
  DrawBigHitAndFireworks(*stage_);
  EXPECT_TRUE(calls.empty()) << "the quest-clear banner hides the big hit";
  // A new arm restarts the count and keeps the loaded sprite.
  LoadBigHitSprite(*stage_, 0);
  EXPECT_EQ(stage_->OverlaysData().BigHitTimer, 200);
  EXPECT_NE(stage_->OverlaysData().BigHitSprite, nullptr);
  // Releasing clears the flag together with the sprite. It also has to happen before this test
  // ends, because the images write to its local lists.
  ReleaseBigHitSprite(*stage_);
  EXPECT_EQ(stage_->OverlaysData().BigHitActive, 0);
  EXPECT_EQ(stage_->OverlaysData().BigHitSprite, nullptr);
}

TEST_F(StageHudTest, WebWindowTakesOnlyWebAddressesAndStaysOne) {
  EXPECT_FALSE(OpenWebWindow(*stage_, "file:///etc/passwd", 0, 0));
  EXPECT_FALSE(OpenWebWindow(*stage_, "javascript:alert(1)", 0, 0));
  EXPECT_FALSE(OpenWebWindow(*stage_, "-http://x", 0, 0));
  EXPECT_EQ(stage_->WindowsData().WebWindow, 0u);
  EXPECT_TRUE(RecordedWebPages().empty());

  GetStageState().WebPageMedium = 1;
  ASSERT_TRUE(OpenWebWindow(*stage_, "https://example.test/a?b=%s%n", 10, 20));
  const uint32_t first = stage_->WindowsData().WebWindow;
  EXPECT_NE(first, 0u);
  EXPECT_EQ(stage_->WindowsData().WebWindowTitle, "https://example.test/a?b=%s%n")
      << "copied, never formatted";
  // The window is placed at 10 + 12 = 22 and 20 + 29 = 49; 600 x 400 is the size of the medium
  // page.
  EXPECT_EQ(stage_->WindowsData().WebWindowRect, (std::array<int32_t, 4>{22, 49, 600, 400}));
  EXPECT_EQ(GetStageState().DialogBoxMode, 1);
  // Set by hand as a mark: the second page must bring it back to 0, which shows that the first
  // window was really closed.
  stage_->WindowsData().MallLoginState = 3;
  // A second page first closes the first window (and its page modes).
  ASSERT_TRUE(OpenWebWindow(*stage_, "http://example.test/b", 0, 0));
  EXPECT_NE(stage_->WindowsData().WebWindow, first);
  EXPECT_EQ(stage_->WindowsData().MallLoginState, 0);
  EXPECT_EQ(stage_->WindowsData().WebWindowRect[2], 300)
      << "the modes were cleared with the first window";
  // Only the two accepted pages were recorded; the three refused addresses left nothing.
  EXPECT_EQ(RecordedWebPages().size(), 2u);
  ResetPendingWindows(*stage_);
  EXPECT_EQ(stage_->WindowsData().WebWindow, 0u);
  EXPECT_EQ(GetStageState().DialogBoxMode, 0);
}

TEST_F(StageHudTest, WebWindowIsARegisteredWindowThatPostsItsFormInMemory) {
  // The record is shared between tests and is compared whole below, so it has to start empty.
  ClearRecordedWebPages();
  LoginAccountId = u"acct";
  LoginWebText = "wt";
  PartnerCode = "1013";
  GetStageState().WebPageWide = 1;  // the mall's event window
  ASSERT_TRUE(OpenWebWindow(*stage_, "https://mall.test/login", 5, 6));
  const uint32_t handle = stage_->WindowsData().WebWindow;
  // The pointer is good only while the window is registered; after ResetPendingWindows the handle
  // finds nothing.
  const WebCtrlWindow* window = FindWebCtrlWindow(handle);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->title, "https://mall.test/login");
  EXPECT_FALSE(window->shown);
  EXPECT_EQ(window->location, (WebCtrlWindow::Rect{5, 6, 980, 706}));
  EXPECT_EQ(window->last.address, "https://mall.test/login");
  // The wide page is the event window: it posts the event body.
  EXPECT_EQ(window->last.body.rfind("obmac=\vacct\vwt\vOEVENT_ZUV", 0), 0u) << window->last.body;
  // The browser gets the address alone.
  EXPECT_EQ(RecordedWebPages(), (std::vector<std::string>{"https://mall.test/login"}));
  // Closing also clears the page mode, so the next window does not open wide.
  ResetPendingWindows(*stage_);
  EXPECT_EQ(FindWebCtrlWindow(handle), nullptr);
  EXPECT_EQ(GetStageState().WebPageWide, 0);
  // Account, login text and partner code are globals and would otherwise reach the tests that
  // follow.
  ResetLaunchGlobals();
}

}  // namespace
}  // namespace vaelmoor::test
