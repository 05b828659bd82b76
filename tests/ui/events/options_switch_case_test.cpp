// The options dialog's switches that send at once, the resolution radios and the system menu's
// help, current-map and exit buttons, over the system dialogs the table builds.
#include "ui/events/options_switch_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "field/field_state.h"
#include "field/shout_record.h"
#include "gui/character_hud_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/hud_bar_ids.h"
#include "gui/minimap_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "platform/system_info.h"
#include "stage/stage_state.h"
#include "support/auto_hunt_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/messenger_frames.h"
#include "support/relayout_feature_port_fake.h"
#include "support/sized_sprite.h"
#include "support/stage_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// The tests act on the dialog as the toolkit does, through `Tick`, `Choose` and `Click`, and then
// look at what reached the field or messenger server, the option values or the screen size.
// Resolution, desktop and option values are shared globals, so the fixture saves or clears them
// around each test. A test that expects network messages has to connect the matching server first.
class OptionsSwitchCaseTest : public test::UiCaseTest {
 protected:
  // The current resolution and desktop are saved before anything is changed. Clearing the option
  // values puts the settings back to -1, which the tests for untouched switches rely on.
  void SetUp() override {
    saved_resolution_ = ResolutionIndex;
    saved_desktop_ = GetDesktopSize();
    ResolutionIndex = 0;
    GetOptionValues() = {};
    BuildDialogPass(DialogPass::kSystem);
  }
  void TearDown() override {
    // The messenger link is closed before the network state it uses is reset.
    GetMessengerServer().Disconnect();
    ResetNetState();
    GetOptionValues() = {};
    SetDesktopSize(saved_desktop_.width, saved_desktop_.height);
    SetDesktopPosition(saved_desktop_.x, saved_desktop_.y);
    ResolutionIndex = saved_resolution_;
    UiCaseTest::TearDown();
  }
  static CGUIDialog& Options() { return GetSystemDialogs().OptionsDialog; }
  static CGUIDialog& Menu() { return GetSystemDialogs().SystemMenuDialog; }
  // The toolkit flips the box, then reports the change.
  static void Tick(uint32_t id, bool checked) {
    CGUICheckBox* box = Options().GetCheckBox(id);
    ASSERT_NE(box, nullptr) << id;
    box->checked = checked ? 1 : 0;
    OnGUIEvent(kGuiEventCheckChanged, id, box);
  }
  // The radio is checked before its event is raised. A refused choice may move the check back to
  // another radio, so tests look at the radios again afterwards.
  static void Choose(uint32_t id) {
    CGUIRadioButton* radio = Options().GetRadioButton(id);
    ASSERT_NE(radio, nullptr) << id;
    radio->SetChecked(1, 1, 1);
    OnGUIEvent(kGuiEventRadioChanged, id, radio);
  }
  // The ciphers are set up before the connection is made. The assertions here only leave this
  // method, so callers wrap it in `ASSERT_NO_FATAL_FAILURE` to stop as well.
  void ConnectMessenger() {
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  // Messages reach the loopback server with a delay, so this waits for the expected number of
  // frames.
  std::vector<std::vector<uint8_t>> MessengerSent(size_t at_least) {
    return test::WaitMessengerFrames(messenger_, at_least);
  }

  // These ids get the text "T" followed by the number, such as "T1044049", so the box checks do
  // not depend on the real string table.
  test::StringTableFixture strings_{{1044049, 1010002, 100031}};
  test::LoopbackServer messenger_;
  int32_t saved_resolution_ = 0;
  DesktopSize saved_desktop_;
};

// Each switch is turned on and off, and each change must send one message with the switch's index
// and its new state.
TEST_F(OptionsSwitchCaseTest, ServerSwitchesSend417WithTheirIndexAndTheCheckState) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Row {
    uint32_t id;
    uint16_t index;
  };
  for (const Row& row : {Row{kOptionsServerSwitch0Check, 0}, Row{kOptionsServerSwitch3Check, 3},
                         Row{kOptionsServerSwitch6Check, 6}, Row{kOptionsServerSwitch9Check, 9},
                         Row{kOptionsServerSwitch7Check, 7}, Row{kOptionsServerSwitch8Check, 8}}) {
    for (bool on : {true, false}) {
      Tick(row.id, on);
      // `Sent` hands over what came since its last call, so each change is counted by itself.
      const auto sent = Sent();
      ASSERT_EQ(sent.size(), 1u) << row.id;
      // Twelve bytes of header are followed by two 16-bit values, the index at 12 and the state at
      // 14.
      ASSERT_EQ(sent[0].size(), 16u);
      EXPECT_EQ(Type(sent[0]), 417);
      EXPECT_EQ(GetLe16(sent[0].data() + 12), row.index) << row.id;
      EXPECT_EQ(GetLe16(sent[0].data() + 14), on ? 1 : 0) << row.id;
    }
  }
  Tick(kOptionsServerSwitch3Check, true);
  Tick(kOptionsServerSwitch7Check, true);
  EXPECT_EQ(GetOptionValues().OptionSetting[20], 1) << "switch 3 is line 20";
  EXPECT_EQ(GetOptionValues().Switch7Flag, 1);
  EXPECT_EQ(GetOptionValues().OptionSetting[21], -1) << "an untouched switch stays unchanged";
  EXPECT_EQ(GetOptionValues().OptionSetting[24], -1) << "switch 7 keeps a flag, not a line";
}

// The message and the file line disagree on purpose: a checked box sends 0 but stores 1.
TEST_F(OptionsSwitchCaseTest, FieldSwitchesSend218WithTheInvertedFlag) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Row {
    uint32_t id;
    uint16_t code;
    size_t line;
  };
  for (const Row& row : {Row{kOptionsFieldOption1Check, 1, 4}, Row{kOptionsFieldOption2Check, 2, 5},
                         Row{kOptionsFieldOption3Check, 3, 6}, Row{kOptionsFieldOption5Check, 5, 2},
                         Row{kOptionsFieldOption6Check, 6, 1}}) {
    for (bool on : {true, false}) {
      Tick(row.id, on);
      const auto sent = Sent();
      ASSERT_EQ(sent.size(), 1u) << row.id;
      EXPECT_EQ(Type(sent[0]), 218);
      EXPECT_EQ(GetLe16(sent[0].data() + 12), row.code);
      EXPECT_EQ(GetLe16(sent[0].data() + 14), on ? 0 : 1) << "0 while checked";
      EXPECT_EQ(GetOptionValues().OptionSetting[row.line], on ? 1 : 0);
    }
  }
}

// The type 3608 is 0x0E18, sent low byte first as 18 0E. The third byte is 0 while the box is
// checked and 1 while it is not; the fourth stays 0.
TEST_F(OptionsSwitchCaseTest, TheMessengerSwitchSends3608WithItsFlag) {
  test::StagePortFake stage;
  // The port is a local object, so it is unset again at the end of the test.
  stage.stage_loaded = true;
  SetStagePort(&stage);
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
  Tick(kOptionsMessengerCheck, true);
  Tick(kOptionsMessengerCheck, false);
  const auto frames = MessengerSent(2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], (std::vector<uint8_t>{0x18, 0x0E, 0x00, 0x00}));
  EXPECT_EQ(frames[1], (std::vector<uint8_t>{0x18, 0x0E, 0x01, 0x00}));
  EXPECT_EQ(GetOptionValues().OptionSetting[7], 0);
  SetStagePort(nullptr);
}

// This switch shares the message of the first one but uses the fourth byte, again with 1 for an
// unchecked box. The third byte stays 0, so the first switch is not touched.
TEST_F(OptionsSwitchCaseTest, TheSecondMessengerSwitchFillsOnlyTheFourthByte) {
  test::StagePortFake stage;
  stage.stage_loaded = true;
  SetStagePort(&stage);
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
  // The box is added by hand so that there is a control to raise the event from.
  Options().AddCheckBox(kOptionsMessenger2Check, 0, 0, nullptr, 0, 1, 0, nullptr);
  Tick(kOptionsMessenger2Check, false);
  Tick(kOptionsMessenger2Check, true);
  const auto frames = MessengerSent(2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0], (std::vector<uint8_t>{0x18, 0x0E, 0x00, 0x01}));
  EXPECT_EQ(frames[1], (std::vector<uint8_t>{0x18, 0x0E, 0x00, 0x00}));
  EXPECT_EQ(GetOptionValues().OptionSetting[7], -1) << "no file line keeps it";
  SetStagePort(nullptr);
}

// The field is connected so that an empty list of messages means nothing was sent, and not that
// there was no link.
TEST_F(OptionsSwitchCaseTest, ClientSideSwitchesSendNothingAndKeepTheirFlags) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Tick(kOptionsScreenEffectCheck, true);
  Options().AddCheckBox(kOptionsFlagCheck, 0, 0, nullptr, 0, 1, 0, nullptr);
  Tick(kOptionsFlagCheck, true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GetOptionValues().ScreenEffectFlag, 1);
  EXPECT_EQ(GetOptionValues().OptionSetting[24], 1);
  EXPECT_EQ(GetOptionValues().Flag17001, 1);
  Tick(kOptionsScreenEffectCheck, false);
  EXPECT_EQ(GetOptionValues().ScreenEffectFlag, 0);
}

// A size equal to the desktop still fits: 1600 x 900 is accepted on a 1600 x 900 desktop. The
// larger choice is refused with a box, and index, option line and radio all stay at 3.
TEST_F(OptionsSwitchCaseTest, AResolutionTooLargeForTheDesktopIsRefusedAndThePreviousComesBack) {
  SetDesktopSize(1600, 900);
  Choose(kOptionsResolutionRadio3);
  EXPECT_EQ(ResolutionIndex, 3) << "1600 x 900 fits";
  EXPECT_TRUE(RecentSystemMessages().empty());
  Choose(kOptionsLastResolutionRadio);
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1044049"});
  EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
  EXPECT_EQ(ResolutionIndex, 3);
  EXPECT_EQ(GetOptionValues().OptionSetting[11], 3);
  EXPECT_EQ(GetOptionValues().PreviousResolutionIndex, 3);
  EXPECT_TRUE(Options().GetRadioButton(kOptionsResolutionRadio3)->checked);
  EXPECT_FALSE(Options().GetRadioButton(kOptionsLastResolutionRadio)->checked);
}

// A display placed right of and below the desktop's origin takes a size as large as its far edge.
TEST_F(OptionsSwitchCaseTest, TheDisplaysPositionCountsTowardsTheFit) {
  const ResolutionEntry& last = ResolutionTable[4];
  // With the position added, the width comes out exact: width - 100 + 100. The height is one short
  // at first, height - 50 + 49, and exact once the position is 50.
  SetDesktopSize(last.width - 100, last.height - 50);
  SetDesktopPosition(100, 49);
  Choose(kOptionsLastResolutionRadio);
  EXPECT_EQ(ResolutionIndex, 0) << "one pixel short below";
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1044049"});
  SetDesktopPosition(100, 50);
  Choose(kOptionsLastResolutionRadio);
  EXPECT_EQ(ResolutionIndex, 4);
}

// Choosing the resolution already in use is not skipped: the screen rectangle is set to its width
// of 1280 again.
TEST_F(OptionsSwitchCaseTest, TheResolutionInUseIsAppliedAgain) {
  SetDesktopSize(1920, 1080);
  ResolutionIndex = 1;
  Choose(kOptionsResolutionRadio1);
  EXPECT_EQ(ResolutionIndex, 1);
  EXPECT_EQ(GetOptionValues().PreviousResolutionIndex, 1);
  EXPECT_EQ(ScreenRect.right, 1280);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

// A new resolution centres the event window, a little above the middle, only while it is open.
TEST_F(OptionsSwitchCaseTest, ANewResolutionCentresTheOpenEventWindow) {
  SetDesktopSize(1920, 1080);
  CGUIDialog events;
  events.id = kEventIntegrationDialogId;
  events.width = 400;
  events.height = 300;
  // The list holds a pointer to a local dialog, so it has to be removed before the test returns.
  GUIManager.dialogList.Add(&events);
  Choose(kOptionsResolutionRadio3);
  ASSERT_EQ(ScreenRect.right, 1600);
  EXPECT_EQ(events.x, 0) << "a hidden window keeps its place";
  EXPECT_EQ(events.y, 0);
  // Only the flag is set here, so any move seen below comes from the resolution change.
  events.visible = 1;
  Choose(kOptionsResolutionRadio1);
  ASSERT_EQ(ScreenRect.right, 1280);
  // At 1280 wide and with a 400 wide window, x is 640 - 200 = 440. The y value is the centred
  // position less 50.
  EXPECT_EQ(events.x, 1280 / 2 - 200);
  EXPECT_EQ(events.y, ScreenRect.bottom / 2 - 150 - 50);
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&events));
}

// The same click is made twice. With the auction sell dialog listed and visible, the second one
// shows nothing.
TEST_F(OptionsSwitchCaseTest, TheHelpButtonShowsItsBoxUnlessAnAuctionDialogIsOpen) {
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuHelpButton));
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1010002"});
  ClearRecentSystemMessages();
  CGUIDialog auction;
  auction.id = kAuctionSellDialogId;
  auction.visible = 1;
  GUIManager.dialogList.Add(&auction);
  Click(Menu().GetButton(kSystemMenuHelpButton));
  EXPECT_TRUE(RecentSystemMessages().empty());
  // The auction dialog was the last one added, so it is the last entry.
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
}

// While the assistant runs, the help button does nothing, but the exit button must still work: it
// hides the menu and asks with a question of kind 17024.
TEST_F(OptionsSwitchCaseTest, TheExitButtonHidesTheMenuAndAsksEvenWhileAutoHuntRuns) {
  test::AutoHuntPortFake hunt;
  hunt.running = true;
  Menu().SetVisible(1);
  Click(Menu().GetButton(kSystemMenuHelpButton));
  EXPECT_TRUE(RecentSystemMessages().empty()) << "the help button waits for the assistant";
  Click(Menu().GetButton(kSystemMenuGameEndButton));
  EXPECT_FALSE(Menu().visible);
  ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{u"T100031"});
  EXPECT_EQ(RecentSystemMessages()[0].kind, 17024);
}

// In the second menu, this button id is the current-map request. The message has 12 bytes of
// header, then the theme and the stage as 32-bit values, 20 bytes in all.
TEST_F(OptionsSwitchCaseTest, TheCurrentMapButtonSends748WithThemeAndStage) {
  test::MapLocationPortFake map;
  map.theme = 1203;
  map.stage = 7;
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Click(GetSystemDialogs().SystemMenuDialogB.GetButton(kSystemMenuExitButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(Type(sent[0]), 748);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 1203u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 7u);
}

// The switches' messages and the current-map request go without a send serial.
TEST_F(OptionsSwitchCaseTest, TheSwitchesAndTheMapRequestGoWithoutASerial) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  const uint32_t saved = SendSerial.load();
  // A serial other than 0 is needed here: with 0, a message that did carry the serial would look
  // the same as one that did not.
  SendSerial = 77;
  Tick(kOptionsServerSwitch3Check, true);
  Tick(kOptionsFieldOption2Check, true);
  Click(GetSystemDialogs().SystemMenuDialogB.GetButton(kSystemMenuExitButton));
  // The old serial is put back before the first assertion, so a failing check cannot leave 77
  // behind for other tests.
  SendSerial = saved;
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& m : sent) EXPECT_EQ(GetLe32(m.data() + 8), 0u) << Type(m);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// After the device and the general re-layout, the resolution change puts the shout panel, the
// icon anchor, the quest call windows, the options window and the bars at the bottom in place
// for the new size, and asks the faction-war board to move.
class ResolutionRelayoutTest : public OptionsSwitchCaseTest {
 protected:
  // The desktop is made 1920 x 1080 so that each resolution the tests choose is accepted. The
  // dialogs are listed as the game would list them, so the re-layout finds them by id.
  void SetUp() override {
    OptionsSwitchCaseTest::SetUp();
    SetDesktopSize(1920, 1080);
    saved_shout_ = g_ShoutRecord;
    saved_anchor_x_ = GetStageState().HudIconAnchorX;
    saved_anchor_y_ = GetStageState().HudIconAnchorY;
    Add(minimap_, kMinimapDialogId, 0, 0);
    // The minimap dialog itself has no size, so a result that contains 260 or 190 can only come
    // from the sprite's second frame.
    minimap_sprite_ = test::FramesOfSize({{200, 150}, {260, 190}});
    minimap_.sprite = minimap_sprite_.get();
    minimap_.frameIndex = 1;
    Add(slots_, kQuickSlotDialogId, 400, 40);
    Add(exp_, kExpBarDialogId, 600, 12);
    // The frame is 17 high while the dialog is 12. The positions expected below use 17, which
    // shows that the frame is what is measured.
    exp_sprite_ = test::FramesOfSize({{600, 17}});
    exp_.sprite = exp_sprite_.get();
    Add(call_open_, kQuestCallDialogId, 120, 60);
    Add(call_closed_, kQuestCallClosedDialogId, 90, 30);
  }
  // The dialogs are members of the fixture, so they leave the manager's list while they still
  // exist. The shout record and the anchor are globals and get their old values back.
  void TearDown() override {
    for (CGUIDialog* d : added_) GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(d));
    g_ShoutRecord = saved_shout_;
    GetStageState().HudIconAnchorX = saved_anchor_x_;
    GetStageState().HudIconAnchorY = saved_anchor_y_;
    OptionsSwitchCaseTest::TearDown();
  }
  // Each dialog is also remembered in `added_`, so that the teardown can find and remove it.
  void Add(CGUIDialog& d, uint32_t id, int32_t width, int32_t height) {
    d.id = id;
    d.width = width;
    d.height = height;
    GUIManager.dialogList.Add(&d);
    added_.push_back(&d);
  }

  test::RelayoutFeaturePortFake features_;
  CGUIDialog minimap_, slots_, exp_, call_open_, call_closed_;
  // The dialogs only point to these sprites, which are owned here.
  std::unique_ptr<jSprite> minimap_sprite_, exp_sprite_;
  std::vector<CGUIDialog*> added_;
  ShoutRecord saved_shout_;
  uint16_t saved_anchor_x_ = 0;
  uint16_t saved_anchor_y_ = 30;
};

// The panel, 560 wide, is centred: (1600 - 560) / 2 = 520. The anchor keeps 20 pixels from the
// right edge and leaves room for the minimap: 1600 - 20 - 260 = 1320.
TEST_F(ResolutionRelayoutTest, TheShownShoutPanelAndTheIconAnchorFollowTheNewWidth) {
  g_ShoutRecord.shown = 1;
  g_ShoutRecord.x = 5;
  // The 7 shows that the vertical anchor is set back to 30 by the change and not merely left
  // alone.
  GetStageState().HudIconAnchorY = 7;
  Choose(kOptionsResolutionRadio3);
  ASSERT_EQ(ScreenRect.right, 1600);
  EXPECT_EQ(g_ShoutRecord.x, (1600 - 560) / 2);
  EXPECT_EQ(GetStageState().HudIconAnchorX, 1600 - 20 - 260) << "the minimap's current frame";
  EXPECT_EQ(GetStageState().HudIconAnchorY, 30);
  EXPECT_EQ(std::count(features_.calls.begin(), features_.calls.end(), "fatewarboard"), 1);
  g_ShoutRecord.shown = 0;
  Choose(kOptionsResolutionRadio1);
  EXPECT_EQ(g_ShoutRecord.x, (1600 - 560) / 2) << "a hidden panel keeps its place";
  // The sprite has two frames, so index 5 does not exist and the anchor becomes 1280 - 20 = 1260.
  // Choosing the same radio again is enough to repeat the layout.
  minimap_.frameIndex = 5;
  Choose(kOptionsResolutionRadio1);
  EXPECT_EQ(GetStageState().HudIconAnchorX, 1280 - 20) << "a frame the sprite lacks measures 0";
}

// The open window ends up against the right edge, at 1600 - 120 = 1480, and at y 190, the height
// of the minimap's frame. In the second half the closed window is the visible one and goes to 1280
// - 90 = 1190.
TEST_F(ResolutionRelayoutTest, OnlyTheVisibleQuestCallWindowMovesUnderTheMinimap) {
  call_open_.visible = 1;
  call_closed_.x = call_closed_.y = 3;
  Choose(kOptionsResolutionRadio3);
  EXPECT_EQ(call_open_.x, 1600 - 120);
  EXPECT_EQ(call_open_.y, 190);
  call_open_.visible = 0;
  call_closed_.visible = 1;
  Choose(kOptionsResolutionRadio1);
  EXPECT_EQ(call_closed_.x, 1280 - 90);
  EXPECT_EQ(call_closed_.y, 190);
  EXPECT_EQ(call_open_.x, 1600 - 120) << "the hidden one keeps its place";
}

// At 1024 x 768 the slots go to x 512 - 200 + 72 = 384 and y 768 + 3 - 17 - 40 = 714, and the
// experience bar to x 284 and y 753. At 1366 there is no shift, so the slots are at 683 - 200 =
// 483.
TEST_F(ResolutionRelayoutTest, TheBarsSitOnTheExperienceBarsFrameAndShiftRightOnlyAt1024) {
  struct Row {
    uint32_t radio;
    int32_t width, height, shift;
  };
  for (const Row& row : {Row{kOptionsFirstResolutionRadio, 1024, 768, 72},
                         Row{kOptionsResolutionRadio2, 1366, 768, 0},
                         Row{kOptionsLastResolutionRadio, 1920, 1080, 0}}) {
    Choose(row.radio);
    ASSERT_EQ(ScreenRect.right, row.width);
    EXPECT_EQ(slots_.x, row.width / 2 - 200 + row.shift) << row.width;
    EXPECT_EQ(slots_.y, row.height + 3 - 17 - 40) << row.width;
    EXPECT_EQ(exp_.x, row.width / 2 - 300 + row.shift) << row.width;
    EXPECT_EQ(exp_.y, row.height + 2 - 17) << row.width;
  }
  // The options window is moved to the corner first, so that its new place must come from this
  // change. At 1600 x 900 it is centred and then raised by 50.
  Options().x = Options().y = 0;
  Choose(kOptionsResolutionRadio3);
  EXPECT_EQ(Options().x, 800 - Options().width / 2);
  EXPECT_EQ(Options().y, 450 - Options().height / 2 - 50);
}

// A first change is accepted so that there is a layout to keep. The panel and the slots are then
// put at places that the layout would not choose.
TEST_F(ResolutionRelayoutTest, ARefusedResolutionMovesNothing) {
  Choose(kOptionsResolutionRadio1);
  g_ShoutRecord.shown = 1;
  g_ShoutRecord.x = 5;
  slots_.x = 9;
  // The accepted change above has already recorded calls, so they are cleared before the refused
  // one.
  features_.calls.clear();
  // The desktop becomes too small for 1920 x 1080, so the choice is refused before the re-layout
  // begins.
  SetDesktopSize(1280, 720);
  Choose(kOptionsLastResolutionRadio);
  EXPECT_EQ(ResolutionIndex, 1);
  EXPECT_EQ(g_ShoutRecord.x, 5);
  EXPECT_EQ(slots_.x, 9);
  EXPECT_TRUE(features_.calls.empty());
}

}  // namespace
}  // namespace vaelmoor
