// The options dialog's switches that send at once, the resolution radios and the system menu's
// help, current-map and exit buttons, over the system dialogs the table builds.
#include "ui/events/options_switch_case.h"

#include <gtest/gtest.h>

#include "core/screen_size.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/system_message_ids.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "platform/system_info.h"
#include "support/auto_hunt_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/messenger_frames.h"
#include "support/stage_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/option_values.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class OptionsSwitchCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    saved_resolution_ = ResolutionIndex;
    saved_desktop_ = GetDesktopSize();
    ResolutionIndex = 0;
    GetOptionValues() = {};
    BuildDialogPass(DialogPass::kSystem);
  }
  void TearDown() override {
    GetMessengerServer().Disconnect();
    ResetNetState();
    GetOptionValues() = {};
    SetDesktopSize(saved_desktop_.width, saved_desktop_.height);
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
  static void Choose(uint32_t id) {
    CGUIRadioButton* radio = Options().GetRadioButton(id);
    ASSERT_NE(radio, nullptr) << id;
    radio->SetChecked(1, 1, 1);
    OnGUIEvent(kGuiEventRadioChanged, id, radio);
  }
  void ConnectMessenger() {
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  std::vector<std::vector<uint8_t>> MessengerSent(size_t at_least) {
    for (int tries = 0; tries < 100; ++tries) {
      auto frames = test::OpenMessengerFrames(messenger_.received());
      if (frames.size() >= at_least) return frames;
      SleepMs(10);
    }
    return test::OpenMessengerFrames(messenger_.received());
  }

  test::StringTableFixture strings_{{1044049, 1010002, 100031}};
  test::LoopbackServer messenger_;
  int32_t saved_resolution_ = 0;
  DesktopSize saved_desktop_;
};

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
      const auto sent = Sent();
      ASSERT_EQ(sent.size(), 1u) << row.id;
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

TEST_F(OptionsSwitchCaseTest, TheMessengerSwitchSends3608WithItsFlag) {
  test::StagePortFake stage;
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

TEST_F(OptionsSwitchCaseTest, TheSecondMessengerSwitchFillsOnlyTheFourthByte) {
  test::StagePortFake stage;
  stage.stage_loaded = true;
  SetStagePort(&stage);
  ASSERT_NO_FATAL_FAILURE(ConnectMessenger());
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
  GUIManager.dialogList.Add(&events);
  Choose(kOptionsResolutionRadio3);
  ASSERT_EQ(ScreenRect.right, 1600);
  EXPECT_EQ(events.x, 0) << "a hidden window keeps its place";
  EXPECT_EQ(events.y, 0);
  events.visible = 1;
  Choose(kOptionsResolutionRadio1);
  ASSERT_EQ(ScreenRect.right, 1280);
  EXPECT_EQ(events.x, 1280 / 2 - 200);
  EXPECT_EQ(events.y, ScreenRect.bottom / 2 - 150 - 50);
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&events));
}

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
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
}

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

}  // namespace
}  // namespace vaelmoor
