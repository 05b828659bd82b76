/*
 * Sends left presses through the stage's button handler and checks which on-screen target takes
 * them: HUD icons, screen buttons, the helper guide and its marker, wedding targets or the chat
 * switch. The fixture loads a map, sets a level 60 character on channel 5 and lays five HUD icons
 * over one point; a test then leaves the target it needs, presses, and reads window visibility,
 * notices, mouse flags or the calls recorded by port fakes. A press meets the event boards first,
 * then the message box, the attached panel and the dialogs, then the HUD icons, and the event
 * icons last. Much of the state is process-wide, so tests undo what they install there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "charselect/my_char_select.h"
#include "core/screen_size.h"
#include "gui/alliance_battle_ids.h"
#include "gui/auction_ids.h"
#include "gui/chat_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/game_object.h"
#include "objects/object_fixtures.h"
#include "platform/rect.h"
#include "platform/window_messages.h"
#include "resources/recording_sprite_image.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/event_marker_port.h"
#include "stage/four_choice_dialog.h"
#include "stage/letter_bell.h"
#include "stage/my_stage.h"
#include "stage/my_stage_arrival.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_event_window.h"
#include "stage/my_stage_hud_data.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/auto_hunt_port_fake.h"
#include "support/chat_window_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/scratch_dir.h"
#include "support/stage_click_port_fake.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

// The HUD icons a left press opens windows from: each icon's sprite is loaded and its area is
// (100, 100) to (140, 140); the windows they open are registered and hidden.
class HotSpotTest : public StageTest {
 protected:
  // Sets up the state in which the icons respond: a started stage on map (1, 1), level 60 and
  // channel 5. A test then breaks one condition at a time from here.
  void SetUp() override {
    StageTest::SetUp();
    // The notice lines are process-wide: an earlier test's notices would count here.
    MainNoticeLines = CNoticeLines{};
    LoadMap(1, 1);
    At(1, 1);
    stage_->StageStarted = 1;
    info_->Character().level = 60;
    g_pMyInfoState = info_.get();
    GetMyCharSelect().SetChannelIndex(5);
    // All five icons get the same area, so a press at (120, 120) lies on every one of them until
    // OnlyIcon empties the others.
    for (size_t record : {0u, 5u, 6u, 9u, 10u}) {
      stage_->HudData().HudIconSprites[record] = std::make_unique<jSprite>();
      stage_->HudData().HudIcons[record].rect = {120, 120, 100, 100, 140, 140};
    }
    // The dialogs start hidden, and their 300 by 200 size feeds the centring check. The GUI
    // manager gets the raw pointer while dialogs_ keeps ownership, so the pointer is added before
    // the unique_ptr is moved.
    for (uint32_t id : {30043u, 30059u, 73001u, 70712u}) {
      auto dialog = std::make_unique<CGUIDialog>();
      dialog->id = id;
      dialog->width = 300;
      dialog->height = 200;
      GUIManager.dialogList.Add(dialog.get());
      dialogs_.push_back(std::move(dialog));
    }
  }
  // The dialog list is emptied first because it points at dialogs that the fixture frees with its
  // members.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    g_pMyInfoState = nullptr;
    GetMyCharSelect().SetChannelIndex(0);
    StageTest::TearDown();
  }
  // Changes only the map numbers that the press code compares; no map is loaded, so numbers
  // without map data can be used.
  static void At(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // The point goes in twice, packed in the message parameter and as plain coordinates, and both
  // must agree because dialogs and icons may read different ones. The default is the middle of the
  // icon area.
  void Press(int32_t x = 120, int32_t y = 120) {
    stage_->OnLButtonDown(nullptr, WM_LBUTTONDOWN, 1, static_cast<uint32_t>(MakeLParam(x, y)), x,
                          y);
  }
  // Only the icon of `record` stays under the point.
  void OnlyIcon(size_t record) {
    // An empty rectangle is enough to take an icon out of reach; its sprite stays loaded.
    for (size_t r : {0u, 5u, 6u, 9u, 10u}) stage_->HudData().HudIcons[r].rect = {};
    stage_->HudData().HudIcons[record].rect = {120, 120, 100, 100, 140, 140};
  }
  // The id must be registered with the GUI manager, because the result of the lookup is used
  // without a null check.
  static bool Shown(uint32_t id) { return FindDialog(id)->visible != 0; }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
};

// Icon 5 answers to event kind 0 and icon 6 to kind 1. The first also needs channel 5, the second
// does not.
TEST_F(HotSpotTest, ThePvpIconsOpenTheirEntryWindowsWhenTheEventOffersThem) {
  OnlyIcon(5);
  GetStageState().PvpEventOpen = 1;
  GetStageState().PvpEventIconKind = 0;
  Press();
  EXPECT_TRUE(Shown(kBattleRequestDialogId));
  // Hidden by hand, so that a later visible state can only come from a new press.
  FindDialog(kBattleRequestDialogId)->visible = 0;
  GetMyCharSelect().SetChannelIndex(4);
  Press();
  EXPECT_FALSE(Shown(kBattleRequestDialogId)) << "the first icon is for channel 5 only";

  // Both icons now lie under the point and the channel is still 4, so the event kind alone decides
  // which window opens.
  stage_->HudData().HudIcons[6].rect = {120, 120, 100, 100, 140, 140};
  GetStageState().PvpEventIconKind = 1;
  Press();
  EXPECT_TRUE(Shown(kAllServerBattleRequestDialogId)) << "the second icon asks for no channel";
  EXPECT_FALSE(Shown(kBattleRequestDialogId)) << "the event offers one icon at a time";
}

TEST_F(HotSpotTest, ThePvpIconsStayShutForLowLevelsBattlesAndOpenInventories) {
  OnlyIcon(6);
  GetStageState().PvpEventOpen = 1;
  GetStageState().PvpEventIconKind = 1;
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the stage
    // and the character state as arguments.
    void (*set)(MyStage&, MyInfoState&);
  };
  for (const Case& c : {
           // Level 59 is refused and the fixture's 60 is accepted, which places the limit exactly
           // at 60.
           Case{"level 59", [](MyStage&, MyInfoState&i) { i.Character().level = 59; }},
           Case{"a duel runs", [](MyStage&s, MyInfoState&) { s.Notices().PvpActive = 1; }},
           Case{"the cash shop", [](MyStage&s, MyInfoState&) { s.WindowsData().CashShopOpen = 1; }},
           Case{"an inventory open",
                [](MyStage&, MyInfoState&) { FindDialog(kAuctionSellDialogId)->visible = 1; }},
           Case{"the event map 100", [](MyStage&, MyInfoState&) { At(100, 1); }},
           Case{"the event closed",
                [](MyStage&, MyInfoState&) { GetStageState().PvpEventOpen = 0; }},
       }) {
    c.set(*stage_, *info_);
    Press();
    EXPECT_FALSE(Shown(kAllServerBattleRequestDialogId)) << c.name;
    // Every condition is put back after each case, whichever one was changed, so a refusal has
    // exactly one cause.
    info_->Character().level = 60;
    stage_->Notices().PvpActive = 0;
    stage_->WindowsData().CashShopOpen = 0;
    FindDialog(kAuctionSellDialogId)->visible = 0;
    At(1, 1);
    GetStageState().PvpEventOpen = 1;
  }
  // With everything restored the same press opens the window, which shows that the refusals above
  // came from their conditions and not from a press that misses.
  Press();
  EXPECT_TRUE(Shown(kAllServerBattleRequestDialogId));
}

TEST_F(HotSpotTest, TheDonationAndTagIconsOpenTheEventWindowCentredAboveTheMiddle) {
  OnlyIcon(9);
  Press();
  ASSERT_TRUE(Shown(kEventIntegrationDialogId));
  const CGUIDialog& window = *FindDialog(kEventIntegrationDialogId);
  // Half of the 300 width is taken off the screen's middle; below, half of the 200 height and
  // another 50 pixels. On a 1024 by 768 screen the window would stand at (362, 234).
  EXPECT_EQ(window.x, GetScreenWidth() / 2 - 150);
  EXPECT_EQ(window.y, GetScreenHeight() / 2 - 100 - 50);

  FindDialog(kEventIntegrationDialogId)->visible = 0;
  At(0, 1);
  Press();
  EXPECT_FALSE(Shown(kEventIntegrationDialogId)) << "not on the tutorial maps";
  FeatureWindowPortFake features;
  features.traGrMap = true;
  At(1, 1);
  Press();
  EXPECT_FALSE(Shown(kEventIntegrationDialogId)) << "not on the TraGr map";

  OnlyIcon(10);
  // The TraGr flag is still set and the theme is 0, so both conditions that stop the donation icon
  // hold while the tag icon opens the window.
  At(0, 1);
  Press();
  EXPECT_TRUE(Shown(kEventIntegrationDialogId))
      << "the tag icon asks only that the window is closed";
}

TEST_F(HotSpotTest, WhileAutoHuntRunsTheDonationIconEndsThePressBeforeTheTagIcon) {
  AutoHuntPortFake hunt;
  hunt.running = true;
  stage_->HudData().HudIcons[9].rect =
      {};  // away from the point: the end comes before the area test
  // Icon 10 is still under the point from SetUp, yet nothing opens: the running hunt ends the
  // press at the donation icon's step, before the tag icon is tried.
  Press();
  EXPECT_FALSE(Shown(kEventIntegrationDialogId));
  hunt.running = false;
  Press();
  EXPECT_TRUE(Shown(kEventIntegrationDialogId)) << "the tag icon under the point opens it";
}

// The two refusals use different channels of output: theme 305 raises a system message box, while
// the TraGr map adds a red notice line with a life of 1600.
TEST_F(HotSpotTest, TheMinuteEventIconRefusesOnWarMaps) {
  StringTableFixture strings({1065207, 1065264});
  OnlyIcon(0);
  GetMyCharSelect().SetChannelIndex(2);
  At(305, 0);
  Press();
  auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"T1065207");
  EXPECT_EQ(boxes[0].kind, kPlainNoticeKind);

  FeatureWindowPortFake features;
  features.traGrMap = true;
  At(1, 1);
  Press();
  const auto notices = NoticeRecords();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, u"T1065264");
  EXPECT_EQ(notices[0].r, 255);
  EXPECT_EQ(notices[0].g, 0);
  EXPECT_EQ(notices[0].life, 1600);

  // The counts stay at one each, since on channel 5 the press gives neither kind of message. The
  // TraGr flag is still set, so only the channel differs from the press before.
  GetMyCharSelect().SetChannelIndex(5);
  Press();
  EXPECT_EQ(NoticeRecords().size(), 1u) << "not on channel 5";
  EXPECT_EQ(RecentSystemMessages().size(), 1u);
}

// LeftButtonHeld staying 0 shows that the press is dropped before the stage even notes the button
// as down, not merely that no icon reacted.
TEST_F(HotSpotTest, AFactionZoneEventOrARunningGambleTakesNoPressAtAll) {
  OnlyIcon(5);
  GetStageState().PvpEventOpen = 1;
  GetStageState().PvpEventIconKind = 0;
  StageClickPortFake features;
  for (bool faction_zone : {true, false}) {
    SCOPED_TRACE(faction_zone ? "faction zone" : "gamble");
    // Exactly one of the two flags is set in each round, so each must block the press by itself.
    features.faction_zone = faction_zone;
    features.gamble = !faction_zone;
    Press();
    EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 0);
    EXPECT_FALSE(Shown(kBattleRequestDialogId));
  }
  // The faction flag is already off after the second round, so clearing the gamble flag frees the
  // press.
  features.gamble = false;
  Press();
  EXPECT_EQ(stage_->MouseData().LeftButtonHeld, 1);
  EXPECT_TRUE(Shown(kBattleRequestDialogId));
}

// The war boards take a press first, even one the message box then keeps from the rest; the gt_
// and league icons take theirs after the HUD icons and the screen buttons.
TEST_F(HotSpotTest, TheWarBoardsTakeThePressBeforeTheWindowsAndTheEventIconsAfterTheHud) {
  OnlyIcon(5);
  GetStageState().PvpEventOpen = 1;
  GetStageState().PvpEventIconKind = 0;
  StageClickPortFake features;
  SystemMessageDialog.visible = 1;
  Press();
  EXPECT_EQ(std::count(features.calls.begin(), features.calls.end(), "event boards press"), 1);
  EXPECT_EQ(std::count(features.calls.begin(), features.calls.end(), "event icons press"), 0);
  EXPECT_FALSE(Shown(kBattleRequestDialogId)) << "the box keeps the press from the HUD";
  SystemMessageDialog.visible = 0;
  // Cleared so that the searches below find the calls of the second press and not the boards call
  // of the first.
  features.calls.clear();
  Press();
  EXPECT_TRUE(Shown(kBattleRequestDialogId));
  const auto boards = std::find(features.calls.begin(), features.calls.end(), "event boards press");
  const auto icons = std::find(features.calls.begin(), features.calls.end(), "event icons press");
  ASSERT_NE(boards, features.calls.end());
  ASSERT_NE(icons, features.calls.end());
  // Both iterators point into the same call list, so the smaller one is the earlier call. The
  // checks above rule out the end iterator, which would make the comparison meaningless.
  EXPECT_LT(boards, icons);
}

TEST_F(HotSpotTest, TheLetterBellHidesOnAPressUnlessTheShopOrAnInventoryIsOpen) {
  OnlyIcon(5);
  std::vector<DrawCall> draws;
  auto motions = MakeMotionSet({{u"fly", {Frame(2)}}});
  auto sprite = MakeSprite({{20, 16}}, &draws);
  jObject bell;
  bell.sprite = sprite.get();
  bell.motionSet = motions.get();
  StartLetterBell(&bell);
  // Set after the start, so the box computed below belongs to this position.
  bell.SetPos(400.0, 300.0);
  Rect box;
  // The press point is taken from the middle of the bell's own draw box, so the test needs no
  // knowledge of how the sprite is offset from its position.
  ASSERT_TRUE(bell.GetDrawBox(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, &box));
  const int32_t x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2;
  g_pProject->BellLetter = &bell;
  FindDialog(kAuctionSellDialogId)->visible = 1;
  Press(x, y);
  EXPECT_EQ(bell.IsVisible(), 1) << "an inventory dialog is open";
  FindDialog(kAuctionSellDialogId)->visible = 0;
  stage_->WindowsData().CashShopOpen = 1;
  Press(x, y);
  EXPECT_EQ(bell.IsVisible(), 1) << "the cash shop is open";
  stage_->WindowsData().CashShopOpen = 0;
  // The bell's image is 20 pixels wide, so 100 pixels to the side is well clear of it.
  Press(x + 100, y);
  EXPECT_EQ(bell.IsVisible(), 1) << "the press misses";
  Press(x, y);
  EXPECT_EQ(bell.IsVisible(), 0);
  // The project holds a plain pointer to the local bell, so it must be cleared before the bell
  // goes out of scope.
  g_pProject->BellLetter = nullptr;
}

// A screen button of three faces (normal, hover, pressed) whose one collision box covers its
// 40 x 30 image; Centre() is a point on it.
class ScreenButton {
 public:
  ScreenButton() {
    motions_ =
        MakeMotionSet({{u"normal", {Frame(2)}}, {u"hover", {Frame(2)}}, {u"pressed", {Frame(2)}}});
    sprite_ = MakeSprite({{40, 30}}, &draws_);
    jSpriteFrame& frame = sprite_->frames[0];
    frame.boxCount = 1;
    frame.boxes = std::make_unique<CollisionBox[]>(2);
    // The box lists left, right, top and bottom, so 0, 40, 0, 30 spans the width and then the
    // height.
    frame.boxes[0] = CollisionBox{0, 40, 0, 30};
    object.sprite = sprite_.get();
    object.motionSet = motions_.get();
    object.inUse = 1;
    object.visible = 1;
    object.SetPos(300.0, 200.0);
  }
  int32_t CentreX() { return (Box().left + Box().right) / 2; }
  int32_t CentreY() { return (Box().top + Box().bottom) / 2; }
  jObject object;

 private:
  // Asks the object for its box on every call, so the centre follows a later SetPos.
  Rect Box() {
    Rect box{};
    object.GetDrawBox(Rect{0, 0, GetScreenWidth(), GetScreenHeight()}, &box);
    return box;
  }
  // Declared before the sprite, which was given its address, so the list is destroyed after it.
  std::vector<DrawCall> draws_;
  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jSprite> sprite_;
};

// Each case shows one thing that stands in front of the dialogs. The press must then reach neither
// the GUI manager, seen by ActiveDialog staying null, nor the HUD icon under the same point.
TEST_F(HotSpotTest, TheAttachedPanelTheGameWindowsAndTheAlbumTakeThePressFromTheRest) {
  OnlyIcon(5);
  GetStageState().PvpEventOpen = 1;
  GetStageState().PvpEventIconKind = 0;
  // Lies under the press point, so the GUI manager would make it the active dialog if it received
  // the press. That turns ActiveDialog into a usable sign.
  CGUIDialog under;
  under.id = 12345;
  under.visible = 1;
  SetRect(under.rect, 0, 0, 400, 400);
  GUIManager.dialogList.Add(&under);
  StageClickPortFake features;
  stage_->WindowsData().AttachedPanel = std::make_unique<FourChoiceDialog>();
  CGUIDialog& panel = stage_->WindowsData().AttachedPanel->dialog;
  SetRect(panel.rect, 0, 0, 400, 400);
  CGUIButton* choice = nullptr;
  ASSERT_TRUE(panel.AddButton(1, 0, 0, nullptr, 0, 0, &choice));
  // The button's screen area is set directly so that it contains (120, 120), the default press
  // point.
  SetRect(choice->rcScreen, 100, 100, 140, 140);
  choice->visible = 1;
  struct Case {
    const char* name;
    void (*set)(MyStage&, StageClickPortFake&, CGUIDialog&);
    const char* call;  // what the fake saw, or "" for nothing beyond the event icons
  };
  for (const Case& c : {
           Case{"a cut-scene plays",
                [](MyStage&s, StageClickPortFake&, CGUIDialog&) { s.Map().FlashPlaying = 1; }, ""},
           Case{"the attached panel shows",
                [](MyStage&, StageClickPortFake&, CGUIDialog&p) { p.visible = 1; }, ""},
           Case{"a game window shows",
                [](MyStage&, StageClickPortFake&f, CGUIDialog&) { f.qwkeeper_window = true; },
                "qwkeeper press"},
           Case{"the album shows",
                [](MyStage&, StageClickPortFake&f, CGUIDialog&) { f.album = true; }, "album press"},
       }) {
    SCOPED_TRACE(c.name);
    c.set(*stage_, features, panel);
    features.calls.clear();
    // Cleared for each case, since an active dialog left from elsewhere would look like a press
    // that got through.
    ActiveDialog = nullptr;
    Press();
    EXPECT_EQ(ActiveDialog, nullptr) << "the GUI manager does not get it";
    EXPECT_FALSE(Shown(kBattleRequestDialogId)) << "nor do the HUD icons";
    if (*c.call != 0) {
      EXPECT_NE(std::find(features.calls.begin(), features.calls.end(), c.call),
                features.calls.end());
    }
    stage_->Map().FlashPlaying = 0;
    panel.visible = 0;
    features.qwkeeper_window = false;
    features.album = false;
  }
  // The panel is visible in only one of the four cases and nothing releases the button, so the
  // flag set there is still readable after the loop.
  EXPECT_EQ(choice->pressed, 1) << "the shown panel got the press";
  choice->pressed = 0;
  // The control press: with all four blockers off, the same point reaches both the dialog
  // underneath and the HUD icon.
  Press();
  EXPECT_EQ(ActiveDialog, &under);
  EXPECT_TRUE(Shown(kBattleRequestDialogId));
  EXPECT_EQ(choice->pressed, 0) << "a hidden panel gets nothing";
  ActiveDialog = nullptr;
  stage_->WindowsData().AttachedPanel.reset();
}

// The guide toggles on each press: 0 to 1 with string 1011007, then back to 0 with 1011006.
// Switching on also clears the last shown tip id, which would otherwise keep that tip from
// appearing again.
TEST_F(HotSpotTest, TheHelperGuideSwitchesItsWindowOffAndOn) {
  StringTableFixture strings({1011006, 1011007});
  OnlyIcon(5);
  // Emptying the remaining icon as well leaves no HUD icon under the point, so the press can only
  // concern the guide.
  stage_->HudData().HudIcons[5].rect = {};
  MyStageWorldMap& guide = stage_->WorldMap();
  // The switch exists only while this object does; the end of the test removes it and the press
  // does nothing.
  guide.QuestMarker = std::make_unique<jObject>();
  guide.QuestTrackerToggleRect = {100, 100, 140, 140};
  guide.HelperWindowOpen = 0;
  GetStageState().LastHelperTipId = 7;
  // Set beforehand to show that the press itself clears the hover flag.
  stage_->MouseData().QuestTrackerHover = 1;
  Press();
  EXPECT_EQ(guide.HelperWindowOpen, 1);
  EXPECT_EQ(GetStageState().LastHelperTipId, -1) << "the tips show again";
  EXPECT_EQ(stage_->MouseData().QuestTrackerHover, 0u);
  Press();
  EXPECT_EQ(guide.HelperWindowOpen, 0);
  auto boxes = RecentSystemMessages();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, u"T1011007");
  EXPECT_EQ(boxes[1].text, u"T1011006");
  EXPECT_EQ(boxes[1].kind, kPlainNoticeKind);

  AutoHuntPortFake hunt;
  struct Case {
    const char* name;
    void (*set)(MyStage&, AutoHuntPortFake&);
  };
  for (const Case& c : {
           Case{"the arrival display runs",
                [](MyStage&s, AutoHuntPortFake&) { s.Arrival().ArrivalDisplaySwitch = 1; }},
           Case{"the key configuration is open",
                [](MyStage&s, AutoHuntPortFake&) { s.WindowsData().KeyConfigOpen = 1; }},
           Case{"a world map is open",
                [](MyStage&s, AutoHuntPortFake&) { s.WorldMap().WorldMapStateB = 2; }},
           Case{"an inventory is open",
                [](MyStage&, AutoHuntPortFake&) { FindDialog(kAuctionSellDialogId)->visible = 1; }},
           Case{"the auto-hunt runs", [](MyStage&, AutoHuntPortFake&h) { h.running = true; }},
           Case{"the press misses the box",
                [](MyStage&s, AutoHuntPortFake&) {
                  // The right and bottom edges are outside the area, so a press at (120, 120) just
                  // misses a box that ends at 120.
                  s.WorldMap().QuestTrackerToggleRect = {100, 100, 120, 120};
                }},
       }) {
    c.set(*stage_, hunt);
    Press();
    EXPECT_EQ(guide.HelperWindowOpen, 0) << c.name;
    // All blockers are undone after each case. The window state needs no reset, because a refused
    // press leaves it at 0.
    stage_->Arrival().ArrivalDisplaySwitch = 0;
    stage_->WindowsData().KeyConfigOpen = 0;
    stage_->WorldMap().WorldMapStateB = 0;
    FindDialog(kAuctionSellDialogId)->visible = 0;
    hunt.running = false;
    guide.QuestTrackerToggleRect = {100, 100, 140, 140};
  }
  guide.QuestMarker.reset();
  Press();
  EXPECT_EQ(guide.HelperWindowOpen, 0) << "no guide, no switch";
}

// The event window's page requests the marker asks, by tab.
class EventMarkerRecord final : public EventMarkerPort {
 public:
  // Installs itself as the process-wide port and takes itself out in the destructor, so requests
  // are recorded exactly while the object lives, and a second one alive at the same time would
  // replace it.
  EventMarkerRecord() { SetEventMarkerPort(this); }
  ~EventMarkerRecord() override { SetEventMarkerPort(nullptr); }
  void RequestEventPage(uint32_t tab) override { tabs.push_back(tab); }
  std::vector<uint32_t> tabs;
};

// The helper marker stands 18 px left of and 60 px above the helper figure, as large as its
// sprite's first frame; a press on it opens the event window and asks for the pages of the
// events at the first place, the donation stone's (73014) always among them.
TEST_F(HotSpotTest, TheHelperMarkerOpensTheEventWindowAndAsksForTheFirstPlacesPages) {
  OnlyIcon(5);
  stage_->HudData().HudIcons[5].rect = {};
  TblFileWriter builder;
  // The fields of each record must be written in this column order and width: two 32-bit values
  // with one byte between them.
  builder.Column(5, "nID").Column(1, "active").Column(5, "button");
  struct Row {
    uint32_t place;
    uint8_t active;
    uint32_t button;
  };
  // The rows separate the rules: place 1 is asked for, places 2 and 14 are active but elsewhere,
  // place 4 is inactive, and the donation row at place 3 must come through although it is not at
  // place 1.
  for (const Row& r :
       {Row{1, 1, kEventSpecialAttendanceTab}, Row{2, 1, kEventAttendanceTab},
        Row{3, 1, kEventDonationTab}, Row{4, 0, kEventComebackTab}, Row{14, 1, kEventBingoTab}})
    builder.Record().U32(r.place).U8(r.active).U32(r.button);
  builder.WriteChart("tb_IntergrationEventUiInfo.tbl");
  g_pInterGrationEventUIInfoTbl = std::make_unique<InterGrationEventUIInfoTbl>();
  ASSERT_TRUE(g_pInterGrationEventUIInfoTbl->Load());
  // An entry of the shared sprite table is filled in by hand with one 30 by 20 frame, which gives
  // the marker its size without loading any file.
  jSprite& marker = GlobalSpriteTable()[1100];
  std::vector<ImageDrawCall> calls;
  int releases = 0;
  marker.frameCount = 1;
  marker.frames = std::make_unique<jSpriteFrame[]>(1);
  auto image = std::make_unique<RecordingSpriteImage>(&calls, &releases);
  image->displayWidth = 30;
  image->displayHeight = 20;
  marker.frames[0].image = std::move(image);
  marker.imagesLoaded = 1;
  MyStageWorldMap& guide = stage_->WorldMap();
  guide.QuestMarker = std::make_unique<jObject>();
  // Position (318, 460) less 18 and 60 gives the marker's corner, (300, 400).
  guide.QuestMarker->SetPos(318.0, 460.0);  // the marker: (300, 400) to (330, 420)
  EventMarkerRecord requests;
  AutoHuntPortFake hunt;
  hunt.running = true;
  Press(310, 410);
  EXPECT_FALSE(Shown(kEventIntegrationDialogId)) << "the auto-hunt runs";
  hunt.running = false;
  // The marker spans 30 pixels from x 300, so 330 is the first column outside it. The press at
  // (300, 400) further down shows that the top left corner is inside.
  Press(330, 410);
  EXPECT_FALSE(Shown(kEventIntegrationDialogId)) << "right of the marker";
  EXPECT_TRUE(requests.tabs.empty());
  Press(300, 400);
  EXPECT_TRUE(Shown(kEventIntegrationDialogId));
  EXPECT_EQ(requests.tabs, (std::vector<uint32_t>{kEventSpecialAttendanceTab, kEventDonationTab}))
      << "the active events at place 1, and the donation stone's wherever it stands";
  requests.tabs.clear();
  // A second press on the marker must not send the requests again while the window is still shown.
  Press(300, 400);
  EXPECT_TRUE(requests.tabs.empty()) << "the window is open already";
  guide.QuestMarker.reset();
  // The image keeps the addresses of the local call list and release counter, so it is freed
  // before they go out of scope; this also empties the shared sprite entry.
  marker.frames.reset();
  marker.frameCount = 0;
  g_pInterGrationEventUIInfoTbl.reset();
}

// Two buttons, two effects: the shop button changes its face from hover to pressed, while the buff
// bar's cancel button only sets a flag that the later release acts on.
TEST_F(HotSpotTest, TheScreenButtonsShowOrArmTheirPress) {
  OnlyIcon(5);
  stage_->HudData().HudIcons[5].rect = {};
  ScreenButton shop;
  g_pProject->ShopButtonObject = &shop.object;
  const int32_t x = shop.CentreX(), y = shop.CentreY();
  // Starts on the normal face. The press must leave it there, since only motion 1 may turn into
  // motion 2.
  shop.object.SetAction(0);
  Press(x, y);
  EXPECT_EQ(shop.object.GetMotion(), 0) << "only the hover face turns pressed";
  shop.object.SetAction(1);
  Press(x + 100, y);
  EXPECT_EQ(shop.object.GetMotion(), 1) << "the press misses";
  stage_->WindowsData().CashShopOpen = 1;
  Press(x, y);
  EXPECT_EQ(shop.object.GetMotion(), 1) << "not while the cash shop is open";
  stage_->WindowsData().CashShopOpen = 0;
  Press(x, y);
  EXPECT_EQ(shop.object.GetMotion(), 2);
  g_pProject->ShopButtonObject = nullptr;

  // The buff bar's cancel button arms the release's cancel while the bar shows.
  ScreenButton cancel;
  stage_->BuffBarsData().BuffDeleteButton = std::make_unique<jObject>();
  jObject& button = *stage_->BuffBarsData().BuffDeleteButton;
  // The button borrows the sprite and motions that the local cancel object owns, so it is reset
  // before that object goes out of scope.
  button.sprite = cancel.object.sprite;
  button.motionSet = cancel.object.motionSet;
  button.visible = 1;
  button.SetPos(300.0, 200.0);
  auto bar = std::make_unique<CGUIDialog>();
  bar->id = kBuffBarDialogId;
  GUIManager.dialogList.Add(bar.get());
  // The point computed for the shop button fits here too, because both stand at (300, 200) with
  // the same sprite size.
  Press(x, y);
  EXPECT_EQ(stage_->MouseData().BuffDeletePressed, 0) << "the bar is hidden";
  bar->visible = 1;
  Press(x + 100, y);
  EXPECT_EQ(stage_->MouseData().BuffDeletePressed, 0) << "the press misses";
  Press(x, y);
  EXPECT_EQ(stage_->MouseData().BuffDeletePressed, 1);
  stage_->BuffBarsData().BuffDeleteButton.reset();
  // The GUI manager still lists the bar, so ownership moves to the fixture, which keeps it alive
  // until TearDown has emptied the list.
  dialogs_.push_back(std::move(bar));
}

// The faces are told whether the target was already pressed when the click arrived. The first hit
// therefore reports no pressed state and sets the flag, and the next press reports it for both
// faces.
TEST_F(HotSpotTest, AWeddingTargetHitArmsTheWhisperAndTheNextPressShowsItPressed) {
  OnlyIcon(5);
  stage_->HudData().HudIcons[5].rect = {};
  StageClickPortFake features;
  // Only the second target reports a hit, and that is enough to set the flag; the first is still
  // asked, as its recorded call shows.
  features.wedding_hits[1] = true;
  Press();
  EXPECT_EQ(stage_->MouseData().WeddingTargetPressed, 0) << "the targets are not shown";
  stage_->Notices().WeddingTargetsShown = 1;
  features.calls.clear();
  Press();
  EXPECT_EQ(stage_->MouseData().WeddingTargetPressed, 1);
  auto saw = [&](const char* call) {
    return std::find(features.calls.begin(), features.calls.end(), call) != features.calls.end();
  };
  EXPECT_TRUE(saw("wedding press 0"));
  EXPECT_TRUE(saw("wedding press 1")) << "the faces take the flag from before the press";
  features.calls.clear();
  Press();
  EXPECT_TRUE(saw("wedding press 0 pressed"));
  EXPECT_TRUE(saw("wedding press 1 pressed"));
  // Cleared by hand, so the last check can tell that a press with the cash shop open does not set
  // it again.
  stage_->MouseData().WeddingTargetPressed = 0;
  features.calls.clear();
  stage_->WindowsData().CashShopOpen = 1;
  Press();
  EXPECT_FALSE(saw("wedding press 0")) << "not while the cash shop is open";
  EXPECT_EQ(stage_->MouseData().WeddingTargetPressed, 0);
}

// The switch spans (x + 364, y + 28) to (x + 372, y + 38) of the chat tabs, right and bottom
// edges outside; each hit flips box 22108's shown state and saves it.
TEST_F(HotSpotTest, TheChatShowSwitchFlipsTheBoxAndSavesIt) {
  OnlyIcon(5);
  stage_->HudData().HudIcons[5].rect = {};
  ChatWindowPortFake chat;
  auto tabs = std::make_unique<CGUIDialog>();
  tabs->id = kChatFilterBarDialogId;
  tabs->x = 200;
  tabs->y = 500;
  CGUICheckBox* box = nullptr;
  ASSERT_TRUE(tabs->AddCheckBox(kChatAlwaysShownBox, 0, 0, nullptr, 0, 0, 0, &box));
  box->visible = 1;
  GUIManager.dialogList.Add(tabs.get());
  // With the tabs at (200, 500) the switch covers x 564 to 571 and y 528 to 537. Each of these
  // points is just outside one edge: left, right, bottom and top in turn.
  for (const auto& [x, y] : {std::pair{563, 528}, {572, 530}, {565, 538}, {570, 527}}) {
    Press(x, y);
    EXPECT_EQ(box->visible, 1) << x << "," << y;
  }
  EXPECT_TRUE(chat.savedSwitches.empty());
  // This press and the one at (571, 537) hit opposite corners of the switch, the outermost pixels
  // that still count.
  Press(564, 528);
  EXPECT_EQ(box->visible, 0);
  Press(571, 537);
  EXPECT_EQ(box->visible, 1);
  // The saved value is the state after the flip: the shown box is hidden and saved as false, then
  // shown and saved as true.
  EXPECT_EQ(chat.savedSwitches, (std::vector<bool>{false, true}));
  dialogs_.push_back(std::move(tabs));
}

// The routing the releases share: the message box, 33000, 15100 and then the attached panel,
// the first visible of them alone; else the GUI manager.
TEST_F(HotSpotTest, TheRoutingGivesTheAttachedPanelTheMessageBeforeTheGuiManager) {
  CGUIDialog under;
  under.id = 12345;
  under.visible = 1;
  SetRect(under.rect, 0, 0, 400, 400);
  GUIManager.dialogList.Add(&under);
  stage_->WindowsData().AttachedPanel = std::make_unique<FourChoiceDialog>();
  CGUIDialog& panel = stage_->WindowsData().AttachedPanel->dialog;
  panel.visible = 1;
  CGUIButton* choice = nullptr;
  ASSERT_TRUE(panel.AddButton(1, 0, 0, nullptr, 0, 0, &choice));
  SetRect(choice->rcScreen, 100, 100, 140, 140);
  choice->visible = 1;
  const auto at = static_cast<uint32_t>(MakeLParam(120, 120));
  ActiveDialog = nullptr;
  // Calls the routing directly, without the stage's press handler, so icons, boards and buttons
  // play no part in the result.
  RouteMouseToDialogs(*stage_, nullptr, WM_LBUTTONDOWN, 1, at, 120, 120);
  EXPECT_EQ(choice->pressed, 1);
  EXPECT_EQ(ActiveDialog, nullptr) << "the GUI manager does not get it";
  panel.visible = 0;
  // Nothing has released the button since the first message, so the flag is cleared by hand;
  // otherwise it would still read 1 whether or not the hidden panel got the second one.
  choice->pressed = 0;
  RouteMouseToDialogs(*stage_, nullptr, WM_LBUTTONDOWN, 1, at, 120, 120);
  EXPECT_EQ(choice->pressed, 0);
  EXPECT_EQ(ActiveDialog, &under);
  ActiveDialog = nullptr;
  stage_->WindowsData().AttachedPanel.reset();
}

}  // namespace
}  // namespace vaelmoor::test
