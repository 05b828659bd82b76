// The HUD's PvP-event icons beside the minimap, the dungeon-direction overlay between them, and
// the overlays' big-number countdown, quest-clear fade and big-hit end.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../resources/recording_sprite_image.h"

#include "charselect/my_char_select.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/minimap_ids.h"
#include "platform/window_messages.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_war.h"
#include "support/dungeon_direction_port_fake.h"
#include "support/gui_block_port_fake.h"
#include "support/tutorial_guide_port_fake.h"

namespace vaelmoor::test {
namespace {

// A sprite of `frames` recording frames, each 30 x 40.
std::unique_ptr<jSprite> RecordingSprite(int frames, std::vector<ImageDrawCall>* calls,
                                         int* releases, std::vector<const SpriteImage*>* images) {
  // Each frame owns its image, so the raw pointers handed out through `images` are good only while
  // the returned sprite lives. A caller that reads the pointer from the frame itself may pass
  // null. Images of several sprites can log to one `calls` list, whose order is then the draw
  // order across those sprites.
  auto sprite = std::make_unique<jSprite>();
  sprite->frameCount = frames;
  sprite->frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(frames));
  for (int f = 0; f < frames; ++f) {
    auto image = std::make_unique<RecordingSpriteImage>(calls, releases);
    // Raw and displayed size are set alike. The expected positions in the tests rest on these
    // numbers: half of 30 x 40 is 15 x 20, a third of it 10 x 13.
    image->width = image->displayWidth = 30;
    image->height = image->displayHeight = 40;
    if (images != nullptr) images->push_back(image.get());
    sprite->frames[f].image = std::move(image);
  }
  // The images were put in by hand, so the flag that marks them as loaded has to be set by hand
  // too.
  sprite->imagesLoaded = 1;
  return sprite;
}

// Starts each test in a state where the first PvP icon shows: minimap listed at (700, 10), level
// 60, area 0 with channel 5, theme 5, event open, kind 0. A test then changes one condition and
// looks at what a HUD draw painted. Both icon sprites log to calls_, so the images and their order
// can be read from that one list.
class StageHudIconsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    // The toolkit's reset put the null block back.
    SetGuiBlockPort(&events_.block);
    GUIManager.dialogList.RemoveAll();
    minimap_.id = kMinimapDialogId;
    minimap_.x = 700;
    minimap_.y = 10;
    GUIManager.dialogList.Add(&minimap_);
    // What stage creation gives the two icons: their offsets from the minimap.
    for (HudIconRecord* icon :
         {&stage_->HudData().PvpEventIcon1, &stage_->HudData().PvpEventIcon2}) {
      icon->rect.centreX = 1;
      icon->rect.centreY = 119;
      // 0.8 is the resting scale, from which a hovered icon grows and to which it returns.
      icon->scale = 0.8f;
    }
    // Slot 5 holds the picture of the first icon and slot 6 that of the second.
    stage_->HudData().HudIconSprites[5] = RecordingSprite(1, &calls_, &releases_, nullptr);
    stage_->HudData().HudIconSprites[6] = RecordingSprite(1, &calls_, &releases_, nullptr);
    // DrawnIcons tells the icons apart by these addresses. They belong to the sprites and end with
    // them in TearDown.
    icon1_ = stage_->HudData().HudIconSprites[5]->frames[0].image.get();
    icon2_ = stage_->HudData().HudIconSprites[6]->frames[0].image.get();
    // 60 is the lowest level that shows the icon; the case table checks that 59 hides it.
    info_->Character().level = 60;
    // Five units are copied: the four letters and the terminator.
    std::memcpy(info_->Character().characterName, u"Wren", 5 * sizeof(char16_t));
    g_pMyInfoState = info_.get();
    // ServiceArea is a global that the cases change, so its value is kept here and put back in
    // TearDown.
    saved_area_ = ServiceArea;
    ServiceArea = 0;
    GetMyCharSelect().SetChannelIndex(5);
    StageState& s = GetStageState();
    s.CurrentTheme = 5;
    s.CurrentStage = 1;
    s.PvpEventOpen = 1;
    s.PvpEventIconKind = 0;
  }
  // The dialog list, the GUI block port and g_pMyInfoState point into this fixture, so they are
  // cleared before its members go. The two sprites are dropped here as well, because their images
  // hold pointers to calls_ and releases_ while the stage belongs to the base fixture.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    g_pMyInfoState = nullptr;
    ServiceArea = saved_area_;
    GetMyCharSelect().SetChannelIndex(-1);
    stage_->HudData().HudIconSprites[5].reset();
    stage_->HudData().HudIconSprites[6].reset();
    StageTest::TearDown();
  }
  // Which of the two icons one HUD draw painted, in order.
  std::vector<int> DrawnIcons() {
    // Clearing first limits the result to one draw. The list stays filled afterwards, so a test
    // can still read positions from calls_. Each call is also a HUD frame and moves the hover
    // scale on by one step, so the number of calls matters.
    calls_.clear();
    DrawHud(*stage_);
    std::vector<int> out;
    for (const ImageDrawCall& c : calls_) {
      if (c.image == icon1_) out.push_back(1);
      if (c.image == icon2_) out.push_back(2);
    }
    return out;
  }
  // Makes the own character a listed one: the own state counts as loaded, the message holds 1 at
  // offsets 12 and 16, and the name stands at offset 24 in single bytes. It must match the
  // characterName that SetUp writes in 16-bit units.
  void ListOwnNameForWar() {
    info_->loaded = 1;
    info_->War().msg304.SetU32(12, 1);
    info_->War().msg304.SetU32(16, 1);
    std::memcpy(info_->War().msg304.data() + 24, "Wren", 4);
  }

  CGUIDialog minimap_;
  std::vector<ImageDrawCall> calls_;
  int releases_ = 0;
  const SpriteImage* icon1_ = nullptr;
  const SpriteImage* icon2_ = nullptr;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  // What the HUD asks of the tutorial guide, the divination and the dungeon direction.
  struct HudEvents {
    TutorialGuidePortFake guide;
    GuiBlockPortFake block;
    DungeonDirectionPortFake direction;
  };
  HudEvents events_;
  int saved_area_ = 0;
};

TEST_F(StageHudIconsTest, TheFirstPvpIconSitsBesideTheMinimapWithItsFixedHitBox) {
  ASSERT_EQ(DrawnIcons(), (std::vector<int>{1}));
  const ImageDrawCall& c = calls_[0];
  // Minimap position plus icon offset plus a fixed shift: 700 + 1 + 140 = 841 across and 10 + 119
  // + 70 = 199 down.
  EXPECT_EQ(c.x, 700 + 1 + 140);
  EXPECT_EQ(c.y, 10 + 119 + 70);
  const EventIconRect& r = stage_->HudData().PvpEventIcon1.rect;
  // The hit box starts 10 right of and 10 below the draw position and is 30 x 40: 841 + 10 = 851,
  // 851 + 30 = 881, 199 + 10 = 209, 209 + 40 = 249. The scale of 0.8 does not shrink it.
  EXPECT_EQ(r.left, 851);
  EXPECT_EQ(r.top, 209);
  EXPECT_EQ(r.right, 881);
  EXPECT_EQ(r.bottom, 249);
  EXPECT_EQ(r.centreX, 1) << "the offset stays for the next frame";
  EXPECT_EQ(r.centreY, 119);
  // Hovered, it grows by 0.1 a frame up to 1.0; left, it shrinks back to 0.8.
  stage_->HudData().PvpEventIcon1.hover = 1;
  for (float expected : {0.9f, 1.0f, 1.0f}) {
    DrawnIcons();
    EXPECT_NEAR(stage_->HudData().PvpEventIcon1.scale, expected, 1e-5f);
  }
  stage_->HudData().PvpEventIcon1.hover = 0;
  // At 0.1 a frame two draws lead from 1.0 back to 0.8; the further two check that the scale stops
  // there.
  for (int i = 0; i < 4; ++i) DrawnIcons();
  EXPECT_NEAR(stage_->HudData().PvpEventIcon1.scale, 0.8f, 1e-5f);
}

TEST_F(StageHudIconsTest, EachConditionOfThePvpIconsHidesThem) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas cannot capture. What a case changes reaches it as
    // an argument or through a global.
    void (*apply)(MyStage&, MyInfoState&, HudEvents&);
    std::vector<int> icons;
  };
  const Case cases[] = {
      {"all hold", [](MyStage&, MyInfoState&, HudEvents&) {}, {1}},
      {"battle match",
       [](MyStage& st, MyInfoState&, HudEvents&) { st.Notices().PvpActive = 1; },
       {}},
      {"level 59", [](MyStage&, MyInfoState& i, HudEvents&) { i.Character().level = 59; }, {}},
      {"form 0 on channel 8",
       [](MyStage&, MyInfoState&, HudEvents&) { GetMyCharSelect().SetChannelIndex(8); },
       {}},
      {"form 1 on channel 8",
       [](MyStage&, MyInfoState&, HudEvents&) {
         // The channel that shows the icon depends on the area: area 0 shows it on 5 and not on 8,
         // area 1 shows it on 8 and not on 3, and area 2 hides it even on 5.
         ServiceArea = 1;
         GetMyCharSelect().SetChannelIndex(8);
       },
       {1}},
      {"form 1 on channel 3",
       [](MyStage&, MyInfoState&, HudEvents&) {
         ServiceArea = 1;
         GetMyCharSelect().SetChannelIndex(3);
       },
       {}},
      {"form 2 on channel 5", [](MyStage&, MyInfoState&, HudEvents&) { ServiceArea = 2; }, {}},
      {"event closed",
       [](MyStage&, MyInfoState&, HudEvents&) { GetStageState().PvpEventOpen = 0; },
       {}},
      {"kind 1 shows the second icon on any channel",
       [](MyStage&, MyInfoState&, HudEvents&) {
         // Area 2 and channel 3 each appear in a case that hides the first icon. The second one
         // shows all the same, so the channel rule belongs to kind 0.
         GetStageState().PvpEventIconKind = 1;
         ServiceArea = 2;
         GetMyCharSelect().SetChannelIndex(3);
       },
       {2}},
      {"kind 2",
       [](MyStage&, MyInfoState&, HudEvents&) { GetStageState().PvpEventIconKind = 2; },
       {}},
      {"theme 66",
       [](MyStage&, MyInfoState&, HudEvents&) { GetStageState().CurrentTheme = 66; },
       {}},
      {"theme 101",
       [](MyStage&, MyInfoState&, HudEvents&) { GetStageState().CurrentTheme = 101; },
       {}},
      {"theme 103",
       [](MyStage&, MyInfoState&, HudEvents&) { GetStageState().CurrentTheme = 103; },
       {1}},
      {"instance theme 1999",
       [](MyStage&, MyInfoState&, HudEvents&) { GetStageState().CurrentTheme = 1999; },
       {}},
      {"tutorial guide", [](MyStage&, MyInfoState&, HudEvents& e) { e.guide.runs = true; }, {}},
      {"cash shop",
       [](MyStage& st, MyInfoState&, HudEvents&) { st.WindowsData().CashShopOpen = 1; },
       {}},
      {"divination 2, name not listed",
       [](MyStage&, MyInfoState&, HudEvents& e) { e.block.divination_state = 2; },
       {}},
      {"divination 1",
       [](MyStage&, MyInfoState&, HudEvents& e) { e.block.divination_state = 1; },
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so everything that any of them changes is put back before the
    // next is applied. A new case that touches another field needs its reset here, or it leaks
    // into the cases after it.
    stage_->Notices().PvpActive = 0;
    stage_->WindowsData().CashShopOpen = 0;
    info_->Character().level = 60;
    ServiceArea = 0;
    GetMyCharSelect().SetChannelIndex(5);
    StageState& s = GetStageState();
    s.PvpEventOpen = 1;
    s.PvpEventIconKind = 0;
    s.CurrentTheme = 5;
    events_.guide.runs = false;
    events_.block.divination_state = 0;
    c.apply(*stage_, *info_, events_);
    EXPECT_EQ(DrawnIcons(), c.icons);
  }
  // A listed own name lets the icon show through divination state 2; no own state, no icon.
  ServiceArea = 0;
  GetMyCharSelect().SetChannelIndex(5);
  GetStageState().PvpEventIconKind = 0;
  GetStageState().CurrentTheme = 5;
  // The same state 2 hid the icon in the table; the listed name is the one difference that brings
  // it back.
  events_.block.divination_state = 2;
  ListOwnNameForWar();
  EXPECT_EQ(DrawnIcons(), (std::vector<int>{1}));
  // The HUD draw has to cope with a null own state. TearDown sets the pointer to null again, which
  // changes nothing.
  g_pMyInfoState = nullptr;
  EXPECT_TRUE(DrawnIcons().empty());
}

// Records how many sprite draws came before each overlay draw.
class OrderedHudEvents final : public DungeonDirectionPortFake {
 public:
  // The list is held by reference and must outlive this object.
  explicit OrderedHudEvents(const std::vector<ImageDrawCall>& calls) : calls_(calls) {}
  void DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) override {
    // The count is taken at the moment of the call: 1 means that the first icon was already
    // painted, 0 that nothing was.
    before.push_back(calls_.size());
    DungeonDirectionPortFake::DrawDungeonDirectionA(step, theme, stage);
  }
  void DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) override {
    before.push_back(calls_.size());
    DungeonDirectionPortFake::DrawDungeonDirectionB(step, theme, stage);
  }
  // One entry for each overlay draw, A and B alike. DrawnIcons clears only calls_, so a test that
  // draws several frames has to clear this list and `draws` itself.
  std::vector<size_t> before;

 private:
  const std::vector<ImageDrawCall>& calls_;
};

TEST_F(StageHudIconsTest, TheDungeonDirectionOverlayDrawsBetweenTheTwoIcons) {
  // Constructing the fake is all it takes here to receive the overlay calls, although the fixture
  // already holds one in events_.
  OrderedHudEvents events(calls_);
  stage_->Events().EventStateA = 3;
  GetStageState().CurrentTheme = 42;
  GetStageState().CurrentStage = 4;
  // Both icons at once cannot show (one kind each), so icon 1 shows here and the overlay
  // follows its draw.
  EXPECT_EQ(DrawnIcons(), (std::vector<int>{1}));
  // Each text is the overlay's letter, the step from EventStateA, the theme and the stage.
  EXPECT_EQ(events.draws, (std::vector<std::string>{"A 3 42 4", "B 3 42 4"}));
  EXPECT_EQ(events.before, (std::vector<size_t>{1, 1}));
  // With icon 2 the overlay comes first.
  GetStageState().PvpEventIconKind = 1;
  events.draws.clear();
  events.before.clear();
  EXPECT_EQ(DrawnIcons(), (std::vector<int>{2}));
  // Taken together, the two frames fix the order: first icon, overlays A and B, second icon.
  EXPECT_EQ(events.before, (std::vector<size_t>{0, 0}));
  // The league and event maps of theme 105 draw no HUD at all.
  GetStageState().CurrentTheme = 105;
  // The icon kind is still 1 and EventStateA still 3, which drew both in the frame before, so the
  // map alone is what leaves this one empty.
  GetStageState().CurrentStage = 12;
  events.draws.clear();
  EXPECT_TRUE(DrawnIcons().empty());
  EXPECT_TRUE(events.draws.empty());
}

TEST_F(StageHudIconsTest, TheMallLoginDialogStepRunsWithoutTheIconSprites) {
  // The login step sits in the HUD draw, and these checks make sure that no icon sprite is there
  // for it to lean on.
  ASSERT_EQ(stage_->HudData().MinuteEventSprite, nullptr);
  ASSERT_EQ(stage_->HudData().WebEventButtonSprite, nullptr);
  CGUIDialog mall;
  mall.id = kOrbrinEventDialogId;
  mall.visible = 1;
  GUIManager.dialogList.Add(&mall);
  // MallLoginState moves inside DrawHud: 0 becomes 1 when the dialog is visible on a channel other
  // than 5, 1 then stays through later draws, and 2 becomes 3.
  GetMyCharSelect().SetChannelIndex(5);
  DrawHud(*stage_);
  EXPECT_EQ(stage_->WindowsData().MallLoginState, 0) << "not on channel 5";
  GetMyCharSelect().SetChannelIndex(3);
  DrawHud(*stage_);
  EXPECT_EQ(stage_->WindowsData().MallLoginState, 1);
  DrawHud(*stage_);
  EXPECT_EQ(stage_->WindowsData().MallLoginState, 1);
  stage_->WindowsData().MallLoginState = 2;  // the update opened the page
  DrawHud(*stage_);
  EXPECT_EQ(stage_->WindowsData().MallLoginState, 3);
  // The state goes back to 0 on channel 3, where a visible dialog would move it to 1, so only the
  // hidden dialog can hold it at 0.
  mall.visible = 0;
  stage_->WindowsData().MallLoginState = 0;
  DrawHud(*stage_);
  EXPECT_EQ(stage_->WindowsData().MallLoginState, 0) << "a hidden dialog is not drawn";
}

TEST_F(StageHudIconsTest, TheCountdownShowsInBigDigitsAtTheTopCentre) {
  std::vector<const SpriteImage*> digits;
  std::unique_ptr<jSprite> sprite = RecordingSprite(10, &calls_, &releases_, &digits);
  // The overlay data keeps a plain pointer to this test's sprite, so it is set back to null before
  // the sprite goes.
  stage_->OverlaysData().BigNumberSprite = sprite.get();
  stage_->OverlaysData().BigNumberValue = 105;
  calls_.clear();
  DrawStageOverlays(*stage_);
  const int32_t x = GetScreenWidth() / 2;
  ASSERT_EQ(calls_.size(), 3u);
  // The frame index is the digit. 105 gives frames 1, 0 and 5, placed 40 apart with the middle one
  // on the screen's centre.
  const int frames[3] = {1, 0, 5};
  const int32_t xs[3] = {x - 40, x, x + 40};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(calls_[i].image, digits[static_cast<size_t>(frames[i])]);
    // Each 30 x 40 digit is centred on its place.
    EXPECT_EQ(calls_[i].x + 15, xs[i]);
    // A recorded position is the picture's upper left corner, so half the size leads back to the
    // centre, here at height 100.
    EXPECT_EQ(calls_[i].y + 20, 100);
    EXPECT_EQ(calls_[i].colour, 0xFFFFFFFFu);
  }
  stage_->OverlaysData().BigNumberValue = 0;
  calls_.clear();
  DrawStageOverlays(*stage_);
  EXPECT_TRUE(calls_.empty()) << "no number while the countdown is 0";
  stage_->OverlaysData().BigNumberSprite = nullptr;
}

TEST_F(StageHudIconsTest, TheQuestClearBannerFadesInAndOutAndTheUpdateEndsIt) {
  LoadMap(5, 1);
  LoadQuestClearBanner(*stage_);
  ASSERT_EQ(stage_->OverlaysData().QuestClearActive, 1);
  std::vector<int32_t> alphas;
  for (int i = 0; i < 120; ++i) {
    DrawStageOverlays(*stage_);
    alphas.push_back(stage_->OverlaysData().QuestClearAlpha);
    // No update follows the last draw inside the loop, because that update is the one that ends
    // the banner; it is checked separately below.
    if (i < 119) {
      UpdateAfterWorldDialogs(*stage_);
      ASSERT_EQ(stage_->OverlaysData().QuestClearActive, 1) << "still running at draw " << i + 1;
    }
  }
  // The alpha changes by 15 a draw: 15 on the first, 17 * 15 = 255 on the seventeenth (index 16).
  // At index 103 there are 16 steps left, 16 * 15 = 240, and the last draw reaches 0.
  EXPECT_EQ(alphas[0], 15);
  EXPECT_EQ(alphas[16], 255);
  EXPECT_EQ(alphas[60], 255);
  EXPECT_EQ(alphas[103], 240) << "16 steps left";
  EXPECT_EQ(alphas[119], 0);
  for (size_t i = 1; i < 17; ++i) EXPECT_GT(alphas[i], alphas[i - 1]);
  for (size_t i = 104; i < 120; ++i) EXPECT_LT(alphas[i], alphas[i - 1]);
  // The timer is already 0 here while the banner is still active; the next update clears the flag
  // and drops the sprite.
  EXPECT_EQ(stage_->OverlaysData().QuestClearTimer, 0);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(stage_->OverlaysData().QuestClearActive, 0);
  EXPECT_EQ(stage_->OverlaysData().QuestClearSprite, nullptr);
}

TEST_F(StageHudIconsTest, TheBigHitEndsOnTheUpdateItsTimerReachesZero) {
  LoadMap(5, 1);
  LoadBigHitSprite(*stage_, 1);
  // The count starts at 200, so 199 updates leave 1 with the hit still active. The 200th ends it,
  // and one more must not take the timer below 0.
  for (int i = 0; i < 199; ++i) UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(stage_->OverlaysData().BigHitActive, 1);
  EXPECT_EQ(stage_->OverlaysData().BigHitTimer, 1);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(stage_->OverlaysData().BigHitActive, 0);
  EXPECT_EQ(stage_->OverlaysData().BigHitTimer, 0);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(stage_->OverlaysData().BigHitTimer, 0) << "an ended big hit counts no further";
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

TEST_F(StageHudIconsTest, TheTagIconPulsesAtFullPointsAndHoversFromTheMouseMove) {
  std::vector<const SpriteImage*> images;
  stage_->HudData().HudIconSprites[MyStageHudData::kTagIconRecord] =
      RecordingSprite(2, &calls_, &releases_, &images);
  StageState& s = GetStageState();
  s.HudIconAnchorX = 900;
  s.HudIconAnchorY = 50;
  // Each call draws one HUD frame, which also moves the pulse and the hover scale on, so the
  // expected colours below depend on how often it has run.
  const auto tag_draws = [&] {
    calls_.clear();
    DrawHud(*stage_);
    std::vector<ImageDrawCall> out;
    for (const ImageDrawCall& c : calls_)
      if (c.image == images[0] || c.image == images[1]) out.push_back(c);
    return out;
  };
  auto drawn = tag_draws();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].image, images[1]) << "frame 1";
  EXPECT_EQ(drawn[0].colour, 0xFFFFFFFFu) << "no pulse below the maximum";
  const EventIconRect& r = stage_->HudData().HudIcons[MyStageHudData::kTagIconRecord].rect;
  // The box reaches a third of the picture to each side of the centre, in whole numbers: 30 / 3 =
  // 10 gives a width of 20, 40 / 3 = 13 a height of 26.
  EXPECT_EQ(r.right - r.left, 2 * (30 / 3));
  EXPECT_EQ(r.bottom - r.top, 2 * (40 / 3));

  // At the maximum the alpha turns at 255 (255.7, then 255.0) and falls by 0.7 a frame.
  stage_->HudData().PointGaugeRatio = 1.0f;
  EXPECT_EQ(tag_draws().at(0).colour, 0xFFFFFFFFu);
  EXPECT_EQ(tag_draws().at(0).colour, 0xFFFFFFFFu);
  // 255.0 - 0.7 = 254.3, cut to 254 or 0xFE. The pulse goes into all four bytes of the colour, not
  // the alpha byte alone.
  EXPECT_EQ(tag_draws().at(0).colour, 0xFEFEFEFEu);
  stage_->WindowsData().CashShopOpen = 1;
  EXPECT_TRUE(tag_draws().empty());
  stage_->WindowsData().CashShopOpen = 0;

  // The mouse move sets the hover flag from the rectangle the drawing keeps, unless a side
  // panel, the key configuration or the cash shop takes the mouse.
  LoadMap(5, 1);
  stage_->StageStarted = 1;
  HudIconRecord& tag = stage_->HudData().HudIcons[MyStageHudData::kTagIconRecord];
  struct Case {
    // A hover of -1 is a mark set before each move: finding it again shows that the move left the
    // flag alone instead of clearing it. The box includes its left and top edges but not its right
    // one. Here centreX and centreY are a point on the screen, not an offset as with the PvP
    // icons.
    uint8_t side_panel, key_config, cash_shop;
    int32_t x, y;
    int32_t hover;
  } cases[] = {{0, 0, 0, r.centreX, r.centreY, 1},  {0, 0, 0, r.right, r.centreY, 0},
               {1, 0, 0, r.centreX, r.centreY, -1}, {0, 1, 0, r.centreX, r.centreY, -1},
               {0, 0, 1, r.centreX, r.centreY, -1}, {0, 0, 0, r.left, r.top, 1}};
  for (const Case& c : cases) {
    stage_->WindowsData().SidePanelBusy = c.side_panel;
    stage_->WindowsData().KeyConfigOpen = c.key_config;
    stage_->WindowsData().CashShopOpen = c.cash_shop;
    tag.hover = -1;
    stage_->OnMouseMove(nullptr, WM_MOUSEMOVE, 0, 0, c.x, c.y);
    EXPECT_EQ(tag.hover, c.hover) << c.x << "," << c.y;
  }
  stage_->WindowsData().SidePanelBusy = stage_->WindowsData().KeyConfigOpen =
      stage_->WindowsData().CashShopOpen = 0;
  // While hovered its scale grows a tenth a frame.
  tag.hover = 1;
  tag.scale = 0.5f;
  tag_draws();
  EXPECT_NEAR(tag.scale, 0.6f, 1e-6);
  stage_->StageStarted = 0;
  // TearDown resets only slots 5 and 6, so this sprite is dropped here, while the lists its images
  // point to still exist.
  stage_->HudData().HudIconSprites[MyStageHudData::kTagIconRecord].reset();
}

}  // namespace
}  // namespace vaelmoor::test
