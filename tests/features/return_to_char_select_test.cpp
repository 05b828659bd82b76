// The leave reply: the granted return's two countdowns, the remembered name, the closed links
// and the saved quests; a refusal changes nothing but its box.
#include "features/field_handlers/return_to_char_select.h"

#include <gtest/gtest.h>

#include "state/my_info_state.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "../stage/stage_link_fixture.h"
#include "charselect/my_char_select.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "features/guild_war/guild_war_ui.h"
#include "features/minigame/fatewar/fate_war_status.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/stage_messages.h"
#include "field/stage_messages_port.h"
#include "gui/chat_room_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "scripting/quest_messages.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_frame_overlays.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/return_to_select_port.h"
#include "state/own_character.h"
#include "state/own_quests.h"
#include "state/own_skills.h"
#include "support/sized_sprite.h"
#include "support/test_text_renderer.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/stage_leave_case.h"

namespace vaelmoor::test {
namespace {

// Checks how the stage reacts to the leave reply, both by calling the handler directly and through
// the ports and the field registry. LeaveStageFlag decides the outcome of a granted reply: when
// set, the stage goes to BusyCounter 1 with 400 frames and the flag is used up; when clear, the
// client quits with BusyCounter 2 and 120 frames. A refusal touches neither the counters nor the
// flag. The later tests follow the countdown with UpdateLeave, through its screen and up to the
// return. The flow state, the feature state and this click list are shared, so the fixture clears
// them before each test.
std::vector<uint32_t> g_clicks;

// A dialog callback is a plain function with no test object at hand, which is why the clicks go to
// a list outside the fixture. Events other than a click are answered with 1 but not recorded.
uint32_t RecordClick(uint32_t event, uint32_t id, CGUIControl*) {
  if (event == kGuiEventClicked) g_clicks.push_back(id);
  return 1;
}

// Each test starts with no leave asked for, a named character, one viewed quest and five nonzero
// selection values, so that whatever a granted return saves or clears can be seen.
class ReturnToCharSelectTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetFeaturesState();
    GetLeaveFlowState() = {};
    ClearRecentSystemMessages();
    g_clicks.clear();
    const std::u16string name = u"Wren";
    std::copy(name.begin(), name.end(), info_->Character().characterName);
    info_->Quests().viewedQuests[7] = 1;
    info_->Skills().selectionValues = {1, 2, 3, 4, 5};
  }
  void TearDown() override {
    // InstallFeatures sets these ports in some of the tests; they are taken out here so that no
    // later test reaches a handler whose stage is gone.
    SetReturnToSelectPort(nullptr);
    SetLeaveStagePort(nullptr);
    GetLeaveFlowState() = {};
    ResetFeaturesState();
    StageLinkTest::TearDown();
  }
  // The result sits at 12: 1 grants the return and 0 refuses it.
  static FieldMsg201 Reply(uint32_t result) {
    FieldMsg201 m;
    m.Init();
    m.SetU32(12, result);
    return m;
  }
  // The channel dialog, the minimap with its channel button, the system menu with its close
  // button and the charge window with its marks.
  void AddWindows(bool channel_shown, bool button_shown) {
    AddDialog(kChatRoomDialogId, channel_shown);
    CGUIDialog& minimap = AddDialog(kMinimapDialogId, true);
    CGUIButton* button = nullptr;
    // A failed ASSERT leaves only this helper, so the tests call it inside ASSERT_NO_FATAL_FAILURE
    // to stop before they use a window that was not built.
    ASSERT_TRUE(minimap.AddButton(kMinimapChatRoomButton, 0, 0, nullptr, 0, 0, &button));
    button->visible = button_shown ? 1 : 0;
    CGUIDialog& menu = AddDialog(kStorageDialogId, true);
    // Sends the menu's events to RecordClick, so a click made by the code itself on button 1 shows
    // up in g_clicks.
    menu.callback = &RecordClick;
    CGUIButton* close = nullptr;
    ASSERT_TRUE(menu.AddButton(1, 0, 0, nullptr, 0, 0, &close));
    CGUIDialog& charges = AddDialog(kEnergyBlastDialogId, true);
    for (uint32_t id = kEnergyBlastFirstChargeMark; id <= kEnergyBlastLastChargeMark; ++id) {
      CGUIStatic* mark = nullptr;
      ASSERT_TRUE(charges.AddStatic(id, 0, 0, nullptr, 0, 0, &mark));
      // Shown from the start, so that finding the marks hidden later proves the return put them
      // out.
      mark->visible = 1;
    }
  }
  std::u16string Remembered() const {
    const auto& name = GetFeaturesState().RememberedCharacterName;
    // Stops at the first zero or at the end of the array, so a name that fills the whole array is
    // still read within bounds.
    return std::u16string(name.data(), std::find(name.begin(), name.end(), u'\0'));
  }
  // The file depends on the server index and the current character name, so it must be asked for
  // while the name is still the one the quests were saved under.
  std::filesystem::path QuestFile() const {
    return ViewedQuestFileName(GetMyCharSelect().GetServerIndex(),
                               info_->Character().characterName);
  }
  // The fixture answers text number 1150015 with "T1150015", which lets a test recognise the
  // message without the real string table.
  StringTableFixture refusal_{{1150015}};
};

TEST_F(ReturnToCharSelectTest, AnAskedReturnWaitsFourHundredAndTakesTheStageApart) {
  ASSERT_NO_FATAL_FAILURE(AddWindows(true, true));
  // Stands for a return the player asked for; without it the same reply would quit the client.
  GetLeaveFlowState().LeaveStageFlag = 1;
  // A stray byte in the outgoing 758 message: it is gone only if the whole buffer is built anew,
  // with its type back at offset 2.
  Window758.message.data()[20] = 9;
  GetGuildWarUI().SetShown(1);
  GetGuildWarUI().QueueKind3(u"Gold");
  OnReturnToCharSelectReply(*stage_, Reply(1));

  EXPECT_EQ(GetLeaveFlowState().LeaveStageFlag, 0) << "the request is used up";
  EXPECT_EQ(stage_->BusyCounter, 1);
  EXPECT_EQ(stage_->LeaveCountdown, 400);
  EXPECT_EQ(Remembered(), u"Wren");
  EXPECT_FALSE(IsDialogVisible(kChatRoomDialogId));
  EXPECT_EQ(FindDialog(kMinimapDialogId)->GetControlById(kMinimapChatRoomButton)->visible, 0);
  EXPECT_EQ(g_clicks, std::vector<uint32_t>{1}) << "the system menu's close button clicks";
  EXPECT_EQ(info_->Skills().selectionValues[2], 0);
  EXPECT_EQ(info_->Skills().selectionValues[3], 0);
  EXPECT_EQ(info_->Skills().selectionValues[4], 0);
  EXPECT_FALSE(IsDialogVisible(kEnergyBlastDialogId));
  for (uint32_t id = kEnergyBlastFirstChargeMark; id <= kEnergyBlastLastChargeMark; ++id)
    EXPECT_EQ(FindDialog(kEnergyBlastDialogId)->GetControlById(id)->visible, 0) << id;
  EXPECT_FALSE(GetFieldServer().IsActive());
  EXPECT_EQ(SendSerial.load(), 1u);
  EXPECT_EQ(Window758.message.data()[20], 0) << "the 758 buffer is built again";
  EXPECT_EQ(GetLe16(Window758.message.data() + 2), 758);
  EXPECT_TRUE(std::filesystem::exists(QuestFile())) << QuestFile();
  EXPECT_TRUE(RecentSystemMessages().empty());
  EXPECT_EQ(GetGuildWarUI().Shown, 0) << "the guild war board is put back";
  EXPECT_TRUE(GetGuildWarUI().Queue.empty());
}

TEST_F(ReturnToCharSelectTest, ASecondGrantedReturnFindsNoRequestAndQuitsAfterOneTwenty) {
  ASSERT_NO_FATAL_FAILURE(AddWindows(true, false));
  GetLeaveFlowState().LeaveStageFlag = 1;
  OnReturnToCharSelectReply(*stage_, Reply(1));
  // The very same reply as before. The first one cleared the flag, so this one counts as a quit
  // and replaces the 400 frames with 120.
  OnReturnToCharSelectReply(*stage_, Reply(1));
  EXPECT_EQ(stage_->BusyCounter, 2);
  EXPECT_EQ(stage_->LeaveCountdown, 120);
  EXPECT_EQ(Remembered(), u"Wren") << "kept until the next asked return";
}

TEST_F(ReturnToCharSelectTest, TheNameIsRememberedOnlyThroughTheChannelChoice) {
  // Either the visible channel dialog or the visible minimap button is enough for the name to be
  // kept; with neither, the remembered name is emptied.
  struct Case {
    bool dialog, button;
    const char16_t* name;
  } cases[] = {{true, false, u"Wren"}, {false, true, u"Wren"}, {false, false, u""}};
  for (const Case& c : cases) {
    // AddWindows adds dialogs with the same ids each time, so the previous case's windows have to
    // go first.
    owned_.Clear();
    ASSERT_NO_FATAL_FAILURE(AddWindows(c.dialog, c.button));
    // Filled with a letter so that leftovers show: the empty case must zero every element, not
    // just put a zero at the front.
    GetFeaturesState().RememberedCharacterName.fill(u'x');
    GetLeaveFlowState().LeaveStageFlag = 1;
    OnReturnToCharSelectReply(*stage_, Reply(1));
    EXPECT_EQ(Remembered(), c.name) << c.dialog << c.button;
    if (c.name[0] == 0) {
      for (char16_t ch : GetFeaturesState().RememberedCharacterName) EXPECT_EQ(ch, 0);
    }
  }
}

TEST_F(ReturnToCharSelectTest, ATwentyCharacterNameIsCopiedWithoutRunningOver) {
  ASSERT_NO_FATAL_FAILURE(AddWindows(true, false));
  // All 20 characters are letters, so the copy has to stop by length and cannot count on meeting a
  // zero early.
  std::fill_n(info_->Character().characterName, 20, u'n');
  GetLeaveFlowState().LeaveStageFlag = 1;
  OnReturnToCharSelectReply(*stage_, Reply(1));
  EXPECT_EQ(Remembered(), std::u16string(20, u'n'));
}

TEST_F(ReturnToCharSelectTest, ARefusalOnlyShowsItsBoxAndKeepsTheRequest) {
  ASSERT_NO_FATAL_FAILURE(AddWindows(true, true));
  GetLeaveFlowState().LeaveStageFlag = 1;
  OnReturnToCharSelectReply(*stage_, Reply(0));
  const auto shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"T1150015");
  EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
  // The request survives a refusal, so a reply that grants it later still leads to the select
  // screen and not to a quit.
  EXPECT_EQ(GetLeaveFlowState().LeaveStageFlag, 1);
  EXPECT_EQ(stage_->BusyCounter, 0);
  EXPECT_EQ(stage_->LeaveCountdown, 0);
  EXPECT_TRUE(GetFieldServer().IsActive());
  EXPECT_TRUE(IsDialogVisible(kChatRoomDialogId));
  EXPECT_TRUE(g_clicks.empty());
  EXPECT_FALSE(std::filesystem::exists(QuestFile()));
}

TEST_F(ReturnToCharSelectTest, TheServerAndBothLocalPathsReachTheHandler) {
  InstallFeatures();
  const FieldMsg201 granted = Reply(1);
  // The server's reply through the field registry; of a message cut after its header nothing
  // beyond the arrived bytes is read, so the result is the default 0, a refusal.
  FeatureMessage(201, granted.data(), 12);
  EXPECT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(stage_->BusyCounter, 0);

  // The cut message was a refusal and started nothing, so the counters still stand at 0 when the
  // granted local reply comes in.
  GetLeaveFlowState().LeaveStageFlag = 1;
  GetLeaveStagePort().OnReturnToCharSelectReply(LocalLeaveReply());
  EXPECT_EQ(stage_->BusyCounter, 1);
  EXPECT_EQ(stage_->LeaveCountdown, 400);

  // The menu's exit hands its reply without asking for the list: the client quits.
  GetLeaveStagePort().OnReturnToCharSelectReply(LocalLeaveReply());
  EXPECT_EQ(stage_->BusyCounter, 2);
  EXPECT_EQ(stage_->LeaveCountdown, 120);

  // The stage's 790 is the server's order to return to the list: never a quit.
  GetReturnToSelectPort().OnReturnToCharSelectReply(granted.data(), FieldMsg201::kBytes);
  // The flag was already used up before this call, and a plain granted reply would therefore have
  // quit as it did just above. The order brings its own request with it, which takes the stage
  // from the quit back to the return.
  EXPECT_EQ(stage_->BusyCounter, 1);
  EXPECT_EQ(stage_->LeaveCountdown, 400);
  EXPECT_EQ(GetLeaveFlowState().LeaveStageFlag, 0);
}

// The server's 790 through the installed features: the timed quest's count refuses; a return
// that goes on ends the fate war and takes its board's display down.
TEST_F(ReturnToCharSelectTest, TheServerOrderReadsAndEndsTheFeatureStates) {
  InstallFeatures();
  StringTableFixture texts({1032016});
  // The order is a bare 12-byte header, so whether it is carried out depends only on the client's
  // own state.
  std::vector<uint8_t> order(12, 0);
  WriteFieldMsgHeader(order.data(), 790, 12, 0);
  g_pMyInfoState->SetLevelPair(30);  // a timed quest's clock runs
  GetStageMessagesPort().OnStageMessage(790, order.data(), order.size());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1032016");
  EXPECT_EQ(RecentSystemMessages()[0].kind, 16020);
  EXPECT_EQ(stage_->BusyCounter, 0) << "a refused order does not start the leave";

  // Ends the timed quest's count that made the first order fail, so the same bytes are now carried
  // out.
  g_pMyInfoState->ClearTargetMarks();
  FateWarStatus& war = GetFateWarStatus();
  // All three values are moved off their resting state (0, 0 and -1) so that the reset is visible.
  war.SetState(2);
  war.entryNoticeArmed = 1;
  war.bannerKind = 4;
  GetStageMessagesPort().OnStageMessage(790, order.data(), order.size());
  EXPECT_EQ(war.GetState(), 0);
  EXPECT_EQ(war.entryNoticeArmed, 0);
  EXPECT_EQ(war.bannerKind, -1);
  EXPECT_EQ(stage_->BusyCounter, 1);
  EXPECT_EQ(stage_->LeaveCountdown, 400);
  // The quest window's state is shared, so it is put back before the next test.
  GetQuestWindowState() = {};
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

// The granted leave from the stage's menu shows the count-down screen: black, its text and the
// seconds left, which count down with the leave's own updates.
TEST_F(ReturnToCharSelectTest, TheGrantedLeaveShowsTheCountDownScreenUntilItEnds) {
  InstallFeatures();
  StringTableFixture texts({1150004, 1010173});
  RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  std::vector<ImageDrawCall> calls;
  auto white = FramesOfSize({{4, 4}}, &calls);
  // The services keep plain pointers to objects that live only in this test, so both are set to
  // null at its end, before the sprite and the renderer go.
  GetGuiServices().fillSprite = white.get();
  // The digits of the green seconds one screen draws (8 pixels a glyph), 0 when none.
  const auto screen = [&] {
    calls.clear();
    device.quads.clear();
    DrawReturnToSelectScreen(*stage_);
    // The text is gathered by the renderer and reaches the device only with the flush; without it
    // the loop would find no quads.
    renderer->Flush();
    for (const QuadCall& q : device.quads) {
      // The width between the first two corners, rounded and divided by 8, is the number of
      // digits: 16 pixels give 2. Only the length of the number is measured, not its value.
      if (q.colour == 0xFF64FF64u) return static_cast<int>(q.v[1].x - q.v[0].x + 0.5f) / 8;
    }
    return 0;
  };
  EXPECT_EQ(screen(), 0);
  EXPECT_TRUE(calls.empty()) << "no screen while the stage runs";

  GetLeaveFlowState().LeaveStageFlag = 1;
  GetLeaveStagePort().OnReturnToCharSelectReply(LocalLeaveReply());
  // The seconds shown are the whole seconds at 40 frames each, plus one: 400 / 40 + 1 = 11, two
  // digits, while 40 frames give 2 and 120 give 4, one digit each.
  EXPECT_EQ(screen(), 2) << "400 frames: 11";
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].colour, 0xFF000000u);
  // Each update takes one frame off the countdown, so 360 of them leave 40.
  for (int i = 0; i < 360; ++i) UpdateLeave(*stage_);
  EXPECT_EQ(screen(), 1) << "40 frames left: 2";
  EXPECT_EQ(calls.size(), 1u);

  // The quit the menu's exit asks for counts down the same way.
  stage_->BusyCounter = 0;
  // The earlier reply used up the flag, so this one starts the quit with its 120 frames.
  GetLeaveStagePort().OnReturnToCharSelectReply(LocalLeaveReply());
  ASSERT_EQ(stage_->BusyCounter, 2);
  EXPECT_EQ(screen(), 1) << "120 frames: 4";
  GetGuiServices().fillSprite = nullptr;
  GetGuiServices().textRenderer = nullptr;
}

// At the count-down's end the stage goes back to the select screen, and the screen's picture
// gives up its textures: only the loading screen draws from it again, and it makes what it draws.
TEST_F(ReturnToCharSelectTest, TheCountDownsPictureGivesUpItsTexturesWhenTheReturnEnds) {
  InstallFeatures();
  std::vector<ImageDrawCall> calls;
  auto opening = FramesOfSize({{256, 150}, {16, 16}}, &calls);
  stage_->OverlaysData().OpeningSprite = opening.get();
  // Reads how often a frame's image gave up its textures. The cast holds only because FramesOfSize
  // makes its frames with recording images.
  const auto asides = [&](int frame) {
    return static_cast<const RecordingSpriteImage&>(*opening->frames[frame].image).asides();
  };
  GetLeaveFlowState().LeaveStageFlag = 1;
  GetLeaveStagePort().OnReturnToCharSelectReply(LocalLeaveReply());
  ASSERT_EQ(stage_->BusyCounter, 1);
  // One update short of the 400, so the countdown still runs and the picture must keep its
  // textures; the next update ends it, and both frames give theirs up exactly once.
  for (int i = 0; i < 399; ++i) UpdateLeave(*stage_);
  EXPECT_EQ(asides(0), 0) << "kept while the count-down shows it";
  UpdateLeave(*stage_);
  EXPECT_EQ(stage_->BusyCounter, 0);
  EXPECT_EQ(asides(0), 1);
  EXPECT_EQ(asides(1), 1);
  // The stage holds a plain pointer to a sprite owned by this test, so it is cleared before the
  // sprite goes.
  stage_->OverlaysData().OpeningSprite = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
