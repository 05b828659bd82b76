// The HUD's buff board, the helper guide's place, the world-map slide, the big number and the
// web window of the stage.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <algorithm>
#include "../resources/recording_sprite_image.h"

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/stage_messages_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "objects/game_object.h"
#include "platform/message_box.h"
#include "platform/system_info.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/sized_sprite.h"
#include "support/world_map_panel_port_fake.h"

namespace vaelmoor::test {
namespace {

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
  for (const Case& c : cases) {
    stage_->BuffBoardTimes = {0, 7, 0, c.lead, -1, 0, 0};
    stage_->UpdateBuffBoardIcon();
    EXPECT_EQ(stage_->BuffBoardAlpha, c.alpha) << c.lead;
    EXPECT_EQ(stage_->BuffBoardShown, 1);
    EXPECT_EQ(stage_->BuffBoardCount, 2);
  }
  // A later entry with an equal time leads; the lead is the largest time, not the first.
  stage_->BuffBoardTimes = {500, 0, 0, 0, 0, 0, 190};
  stage_->UpdateBuffBoardIcon();
  EXPECT_EQ(stage_->BuffBoardAlpha, 255);
  stage_->BuffBoardTimes = {0, 0, -5, 0, 0, 0, 0};
  stage_->UpdateBuffBoardIcon();
  EXPECT_EQ(stage_->BuffBoardShown, 0) << "times of 0 or below do not count";
  EXPECT_EQ(stage_->CountStripIcons(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0), 1)
      << "only slot 6 (channel index not 5) counts";
}

TEST_F(StageHudTest, StripSlotsMoveIconsLeftAndTheBoardIsHovered) {
  GetMyCharSelect().SetChannelIndex(5);
  StageState& s = GetStageState();
  s.HudIconAnchorX = 900;
  s.HudIconAnchorY = 30;
  stage_->BuffBoardSprite = FramesOfSize({{40, 20}});
  stage_->BuffBoardTimes = {300, 0, 0, 0, 0, 0, 0};
  stage_->UpdateBuffBoardIcon();
  EXPECT_EQ(stage_->BuffBoardX, 900 - 46) << "slot 11 itself counts";
  EXPECT_EQ(stage_->BuffBoardY, 30);
  s.CastleWarState = 2;
  stage_->UpdateBuffBoardIcon();
  EXPECT_EQ(stage_->BuffBoardX, 900 - 92);
  EXPECT_EQ(stage_->CountStripIcons(0, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0)
      << "without slot 1 the count starts at -1 and stays at 0 or above";
  // Hover: within half the displayed size around the centre, bounds included (a hovered
  // board at its high bound keeps scale 1.0).
  stage_->BuffBoardScale = 1.0f;
  stage_->BuffBoardHover = 1;
  MouseX = stage_->BuffBoardX + 20;
  MouseY = stage_->BuffBoardY - 10;
  stage_->UpdateBuffBoardIcon();
  EXPECT_EQ(stage_->BuffBoardHover, 1);
  EXPECT_FLOAT_EQ(stage_->BuffBoardScale, 1.0f);
  MouseX = stage_->BuffBoardX + 21;
  stage_->UpdateBuffBoardIcon();
  EXPECT_EQ(stage_->BuffBoardHover, 0);
  GetMyCharSelect().SetChannelIndex(-1);
}

TEST_F(StageHudTest, PlacedDonateAndCoinIconsKeepTheirSlotsCounting) {
  GetMyCharSelect().SetChannelIndex(5);
  StageState& s = GetStageState();
  s.CurrentTheme = 1;
  s.HudIconAnchorX = 800;
  auto donate = FramesOfSize({{30, 30}, {30, 30}});
  stage_->DonateStoneSprite = donate.get();
  stage_->DrawHud();
  EXPECT_EQ(s.DonateStoneSlotUsed, 1);
  EXPECT_EQ(stage_->DonateStoneIcon.rect.centreX, 800 - 46) << "its own slot 9 counts";
  EXPECT_EQ(stage_->DonateStoneIcon.rect.left, 800 - 46 - 10);
  stage_->DonateStoneSprite = nullptr;
  // The slot keeps counting after the icon has gone: the buff board moves one slot further.
  stage_->BuffBoardTimes = {300, 0, 0, 0, 0, 0, 0};
  stage_->UpdateBuffBoardIcon();
  EXPECT_EQ(stage_->BuffBoardX, 800 - 92);
  s.CoinEventValue = 5;
  stage_->DrawHud();
  EXPECT_EQ(s.CoinEventSlotUsed, 1);
  EXPECT_EQ(stage_->CoinEventIcon.rect.centreX, 800 - 46 * 3);
  GetMyCharSelect().SetChannelIndex(-1);
}

TEST_F(StageHudTest, HelperGuideStandsAboveTheShownBuffRows) {
  CGUIDialog panel;
  panel.id = 18609;
  panel.y = 600;
  CGUIDialog bar;
  bar.id = 18621;
  GUIManager.dialogList.Add(&panel);
  GUIManager.dialogList.Add(&bar);
  for (uint32_t id : {18622u, 18629u, 18634u, 18643u, 18646u}) {
    bar.AddSlot(id, 0, 0, 1, 32, 32, 1, nullptr);
    if (auto* slot = dynamic_cast<CGUISlot*>(bar.GetControl(id, kGuiSlot))) slot->ContentId = 5;
  }
  jSprite* first = nullptr;
  for (auto& sprite : stage_->HelperSprites) {
    sprite = FramesOfSize({{60, 90}});
    if (first == nullptr) first = sprite.get();
  }
  stage_->HelperMotions = std::make_unique<jMotionSet>();
  stage_->HelperObject = std::make_unique<jObject>();
  stage_->HelperObject->sprite = first;

  stage_->BuffPanelExpanded = 0;
  stage_->UpdateHelperGuide();
  EXPECT_EQ(stage_->HelperY, 600 - 20);
  stage_->BuffPanelExpanded = 1;
  stage_->UpdateHelperGuide();
  EXPECT_EQ(stage_->HelperY, 600 - 116) << "three rows";
  EXPECT_EQ(stage_->HelperX, GetScreenWidth() + 15 - 60);
  EXPECT_EQ(stage_->HelperBox[0], stage_->HelperX - 20);
  EXPECT_EQ(stage_->HelperBox[3], stage_->HelperY + 30);
  GUIManager.dialogList.RemoveAll();
}

TEST_F(StageHudTest, MissingHelperSpritesAreReportedByTheFirstAttemptOnly) {
  RecordedMessageBoxes boxes;
  stage_->UpdateHelperGuide();
  const size_t first = boxes.size();
  for (int i = 0; i < 5; ++i) stage_->UpdateHelperGuide();
  EXPECT_EQ(boxes.size(), first) << "no new box on the later frames";
  EXPECT_TRUE(stage_->HelperSpritesTried);
  EXPECT_EQ(stage_->HelperObject, nullptr);
}

TEST_F(StageHudTest, WorldMapSlidesOpenByHalvingStepsAndEndsExactly) {
  WorldMapPanelPortFake view;
  stage_->WorldMapSprite = FramesOfSize({{1, 1}, {1, 1}, {100, 80}});
  stage_->WorldMapStateA = 1;
  stage_->WorldMapStep = 100;
  std::vector<int32_t> moves;
  int32_t before = 0;
  for (int i = 0; i < 10 && stage_->WorldMapStateA == 1; ++i) {
    stage_->UpdateWorldMapPanels();
    moves.push_back(stage_->WorldMapSlide - before);
    before = stage_->WorldMapSlide;
  }
  EXPECT_EQ(moves, (std::vector<int32_t>{50, 25, 12, 6, 3, 2, 2}));
  EXPECT_EQ(stage_->WorldMapSlide, 100);
  EXPECT_EQ(stage_->WorldMapStateA, 2);
  // Shutting while the whole-world map waits starts its opening in the same frame.
  stage_->WorldMapStateA = 3;
  stage_->WorldMapStateB = 5;
  stage_->WorldMapSlide = 2;
  stage_->UpdateWorldMapPanels();
  EXPECT_EQ(stage_->WorldMapStateA, 0);
  EXPECT_EQ(stage_->WorldMapStateB, 4);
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
  stage_->BigNumberSprite = &digits;
  auto drawn = [&](int32_t value) {
    calls.clear();
    stage_->DrawBigNumber(0, 500, 100, value, 255, 1.0f);
    std::vector<std::pair<int, int>> out;
    for (const ImageDrawCall& c : calls) {
      const int frame =
          static_cast<int>(std::find(images.begin(), images.end(), c.image) - images.begin());
      out.push_back({frame, c.x});
    }
    return out;
  };
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(drawn(105), (V{{1, 460}, {0, 500}, {5, 540}}));
  EXPECT_EQ(drawn(10), (V{{1, 480}, {0, 520}}));
  EXPECT_EQ(drawn(7), (V{{7, 500}}));
  EXPECT_EQ(drawn(0), (V{{0, 500}}));
  EXPECT_EQ(drawn(1234), (V{{9, 460}, {9, 500}, {9, 540}}));
  EXPECT_EQ(drawn(-5), (V{{0, 500}}));
  calls.clear();
  stage_->DrawBigNumber(1, 500, 100, 105, 255, 1.0f);
  EXPECT_TRUE(calls.empty());
  stage_->BigNumberSprite = nullptr;
}

TEST_F(StageHudTest, BigHitShowsItsSecondFrameBetween195And5) {
  GetStageMessagesPort().LoadBigHitSprite();
  EXPECT_EQ(stage_->BigHitActive, 1);
  EXPECT_EQ(stage_->BigHitTimer, 200);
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
  stage_->BigHitSprite = std::move(sprite);
  struct Case {
    int32_t timer;
    int frame;
  } cases[] = {{200, 0}, {196, 0}, {195, 1}, {5, 1}, {4, 0}};
  for (const Case& c : cases) {
    calls.clear();
    stage_->BigHitTimer = c.timer;
    stage_->DrawBigHitAndFireworks();
    ASSERT_EQ(calls.size(), 1u) << c.timer;
    EXPECT_EQ(calls[0].image, images[static_cast<size_t>(c.frame)]) << c.timer;
  }
  stage_->QuestClearActive = 1;
  calls.clear();
  stage_->DrawBigHitAndFireworks();
  EXPECT_TRUE(calls.empty()) << "the quest-clear banner hides the big hit";
  // A new arm restarts the count and keeps the loaded sprite.
  stage_->LoadBigHitSprite(0);
  EXPECT_EQ(stage_->BigHitTimer, 200);
  EXPECT_NE(stage_->BigHitSprite, nullptr);
  stage_->ReleaseBigHitSprite();
  EXPECT_EQ(stage_->BigHitActive, 0);
  EXPECT_EQ(stage_->BigHitSprite, nullptr);
}

TEST_F(StageHudTest, WebWindowTakesOnlyWebAddressesAndStaysOne) {
  EXPECT_FALSE(stage_->OpenWebWindow("file:///etc/passwd", 0, 0));
  EXPECT_FALSE(stage_->OpenWebWindow("javascript:alert(1)", 0, 0));
  EXPECT_FALSE(stage_->OpenWebWindow("-http://x", 0, 0));
  EXPECT_EQ(stage_->WebWindow, 0u);
  EXPECT_TRUE(RecordedWebPages().empty());

  GetStageState().WebPageMedium = 1;
  ASSERT_TRUE(stage_->OpenWebWindow("https://example.test/a?b=%s%n", 10, 20));
  const uint32_t first = stage_->WebWindow;
  EXPECT_NE(first, 0u);
  EXPECT_EQ(stage_->WebWindowTitle, "https://example.test/a?b=%s%n") << "copied, never formatted";
  EXPECT_EQ(stage_->WebWindowRect, (std::array<int32_t, 4>{22, 49, 600, 400}));
  EXPECT_EQ(GetStageState().DialogBoxMode, 1);
  stage_->MallLoginState = 3;
  // A second page first closes the first window (and its page modes).
  ASSERT_TRUE(stage_->OpenWebWindow("http://example.test/b", 0, 0));
  EXPECT_NE(stage_->WebWindow, first);
  EXPECT_EQ(stage_->MallLoginState, 0);
  EXPECT_EQ(stage_->WebWindowRect[2], 300) << "the modes were cleared with the first window";
  EXPECT_EQ(RecordedWebPages().size(), 2u);
  stage_->ResetPendingWindows();
  EXPECT_EQ(stage_->WebWindow, 0u);
  EXPECT_EQ(GetStageState().DialogBoxMode, 0);
}

}  // namespace
}  // namespace vaelmoor::test
