// The panic, join and resurrection windows' buttons and the unification bar, whose buttons
// switch the item service window's upgrade modes by raising a click on each mode's opener.
#include "ui/events/panic_join_case.h"
#include "gui/personal_shop_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captions_case_fixture.h"
#include "charselect/my_char_select.h"
#include "core/chapter_machine.h"
#include "field/field_state.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/system_message.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/item_service_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "support/leave_stage_port_fake.h"
#include "support/realm_war_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/stage_leave_case.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Clicks real buttons on the unification bar, the faction war join window and the resurrection
// window, then checks the active mode, the boxes shown and the messages sent. A bar click works
// indirectly: it raises a second click on the button that opens the mode, so those openers must
// exist on the remote service window. FateWarJoinTest adds a running war, a stage and a local
// player for the join button. Many inputs are globals, so tests reset them by hand before or after
// use.
class PanicJoinCaseTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    test::CaptionsCaseTest::SetUp();
    // A move an earlier test of the binary asked for is not this test's.
    ServerMoveRequested = 0;
    remote_ = &Other(kRemoteNpcServiceDialogId, true);
    // The bar's first three modes are opened by raising clicks on these buttons, so they have to
    // be in place before a bar button is pressed.
    for (uint32_t id : {kRemoteNpcServiceMixSpiritButton, kRemoteNpcServiceEquipSpiritButton,
                        kRemoteNpcServiceEnchantSpiritButton})
      remote_->AddButton(id, 10, 10, nullptr, 0, 1, nullptr);
    bar_ = &Other(kUnificationBarDialogId, true);
  }
  // Adds the button only when the window lacks it, so rows that press the same id again reuse one
  // button. AddButton fills b through its last argument.
  CGUIButton* Button(CGUIDialog& d, uint32_t id) {
    CGUIButton* b = d.GetButton(id);
    if (b == nullptr) d.AddButton(id, 0, 0, nullptr, 0, 1, &b);
    return b;
  }
  void PressBar(uint32_t id) { Click(Button(*bar_, id)); }
  // Marks the entry with this id active and clears every other one, so at most one mode is open if
  // the ids are distinct.
  static void Activate(uint32_t mode) {
    for (CaptionEntry& e : CaptionEntryList) e.active = e.id == mode ? 1 : 0;
  }
  static void SetItemWork(bool on) { g_pMyInfoState->Display().service.serviceBusy = on ? 1 : 0; }
  // Walks the whole control list because duplicates matter: a lookup by id could not show that a
  // second button with the same id was added.
  int32_t NpcButtons(uint32_t id) const {
    int32_t n = 0;
    for (int32_t i = 0; i < Npc().controls.GetSize(); ++i) {
      const CGUIControl* c = Npc().controls.GetAt(i);
      if (c != nullptr && c->id == id) ++n;
    }
    return n;
  }

  CGUIDialog* remote_ = nullptr;
  CGUIDialog* bar_ = nullptr;
  test::StringTableFixture strings_{{1012128, 1012129, 1050933, 1063014, 1063015, 1064024}};
};

TEST_F(PanicJoinCaseTest, TheBarsButtonsOpenTheirModesThroughTheRemoteServiceButtons) {
  struct Row {
    uint32_t button;
    uint32_t mode;
  };
  for (const Row& row :
       {Row{kUnificationBarEnchantButton, 500009}, Row{kUnificationBarMaterialEquipButton, 500013},
        Row{kUnificationBarMaterialEnchantButton, 500012}}) {
    SCOPED_TRACE(row.button);
    // Each round starts from a mode that is none of the expected ones, so a mode left open by the
    // row before cannot pass the check.
    Activate(500040);
    remote_->visible = 1;
    PressBar(row.button);
    EXPECT_EQ(GetActiveListEntryId(), row.mode);
  }
}

TEST_F(PanicJoinCaseTest, AnActiveModeOrARunningWorkRaisesNoClickButTheFirstIgnoresTheWork) {
  // The mode already open: nothing is raised, the remote window stays.
  Activate(500013);
  PressBar(kUnificationBarMaterialEquipButton);
  EXPECT_TRUE(remote_->visible);
  EXPECT_EQ(GetActiveListEntryId(), 500013u);

  // From here a work is running and another mode is open, so the work alone holds these four
  // buttons back.
  SetItemWork(true);
  Activate(500040);
  for (uint32_t button :
       {kUnificationBarMaterialEquipButton, kUnificationBarMaterialEnchantButton,
        kUnificationBarEquipUpgradeButton, kUnificationBarAccessoryUpgradeButton}) {
    PressBar(button);
    EXPECT_EQ(GetActiveListEntryId(), 500040u) << button;
    EXPECT_TRUE(remote_->visible) << button;
  }
  // The two upgrade buttons add their opener before raising its click, so a count of zero shows
  // they stopped before even that step.
  EXPECT_EQ(NpcButtons(49038) + NpcButtons(49042), 0);
  // 70892 tests only the active mode.
  PressBar(kUnificationBarEnchantButton);
  // The work is still marked as running, so the hidden remote window proves that this button's
  // click went through.
  EXPECT_FALSE(remote_->visible);
}

TEST_F(PanicJoinCaseTest, TheNpcModesAddTheirTextButtonOnEveryClickBeforeRaisingIt) {
  struct Row {
    uint32_t button, opener, mode;
  };
  for (const Row& row : {Row{kUnificationBarEquipUpgradeButton, 49038, 500010},
                         Row{kUnificationBarAccessoryUpgradeButton, 49042, 500011}}) {
    SCOPED_TRACE(row.button);
    Activate(500040);
    // Compared with the count after the press, since a click adds a further opener without looking
    // for an existing one.
    const int32_t before = NpcButtons(row.opener);
    PressBar(row.button);
    EXPECT_EQ(NpcButtons(row.opener), before + 1);
    EXPECT_EQ(GetActiveListEntryId(), row.mode);
  }
}

TEST_F(PanicJoinCaseTest, TheChannelButtonLeavesForTheReloginIntoChannelSix) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  test::LeaveStagePortFake leave;
  CGUIDialog& minimap = Other(kMinimapDialogId, false);
  CGUIListControl* channels = nullptr;
  ASSERT_TRUE(
      minimap.AddListControl(kMinimapChannelList, 0, 0, 58, 114, 1, nullptr, 0, 0, &channels));
  // Eight rows, so that index 5, the zero-based place of channel 6, exists and can be selected.
  for (int k = 0; k < 8; ++k) channels->AddRow(u"ch", 0xFFFFFFFF, 0, 0);
  CGUIDialog& chat = Other(kChatWindowDialogId, true);
  CGUIListBox* lines = nullptr;
  ASSERT_TRUE(chat.AddListBox(kChatList, 0, 0, 100, 100, nullptr, 0, 0, &lines));
  lines->AddItem(u"hello", 0xFFFFFFFF, 0);
  CGUIDialog& shop = Other(kPersonalShopDialogId, true);
  CGUIDialog& join = Other(kFactionWarJoinDialogId, true);
  // This value, the open trade, the chat line and the theme are set so that clearing them on
  // leaving can be seen.
  GuildWarState = 3;
  leave.trade_open = true;
  GetStageState().CurrentTheme = 1;
  jProject project;
  // The global points at a local object. It is cleared right after the click, so a failing ASSERT
  // further down cannot leave it dangling.
  g_pProject = &project;
  jObject bell;
  bell.active = 1;
  bell.SetVisible(1);
  project.BellLetter = &bell;
  Click(Button(join, kFactionWarJoinChannelButton));
  g_pProject = nullptr;
  EXPECT_EQ(bell.active, 0) << "a waiting letter bell stops running";
  EXPECT_EQ(bell.IsVisible(), 1) << "only its running byte is cleared";
  EXPECT_FALSE(join.visible);
  EXPECT_EQ(GetStageState().TargetChannelNumber, 6);
  EXPECT_EQ(channels->selected, 5);
  EXPECT_EQ(GuildWarState, 0);
  EXPECT_EQ(ServerMoveRequested.load(), 1) << "the re-login";
  // The vector comparison fixes the order of the leave steps as well as their presence.
  EXPECT_EQ(leave.calls, (std::vector<std::string>{"faction", "trade", "reply", "bossraid"}));
  // The trade cancel is the only message; nothing asks the server for the channel.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 150);
  EXPECT_EQ(lines->GetItemCount(), 0);
  EXPECT_FALSE(shop.visible);
  EXPECT_EQ(GetStageState().StageLoadingCountdown, 400);
  EXPECT_EQ(GetStageState().StageLoadingPending, 1u);
  EXPECT_EQ(GetStageState().CurrentTheme, 0);
  EXPECT_EQ(GetLeaveFlowState().LeaveStageFlag, 1);
  EXPECT_EQ(GetLeaveFlowState().StageEnding, 1);
  EXPECT_EQ(GetLeaveFlowState().ReturnToCharSelect, 0);
  // Both are globals that outlive the test. SetUp clears the move request too, which covers an
  // ASSERT that returns before this line.
  ServerMoveRequested = 0;
  ResetStageState();
}

TEST_F(PanicJoinCaseTest, TheChannelButtonRefusesOnInstanceMapsAndWhileTheBoardWaits) {
  test::LeaveStagePortFake leave;
  CGUIDialog& join = Other(kFactionWarJoinDialogId, true);
  struct Row {
    int32_t theme;
    bool applied;
    int32_t box;
  };
  // Theme 1000 and above is refused as an instance map, and 999 is the last one below. The 2000
  // row also has the board waiting and still gets the map's text, so the map is tested before the
  // board.
  for (const Row& row :
       {Row{1000, false, 1064024}, Row{2000, true, 1064024}, Row{999, true, 1050933}}) {
    SCOPED_TRACE(row.theme);
    ClearRecentSystemMessages();
    GetStageState().CurrentTheme = row.theme;
    // A marker: a successful press would overwrite it with 6.
    GetStageState().TargetChannelNumber = 2;
    GetMessengerServer().windowSecondFlag = row.applied ? 1 : 0;
    join.visible = 1;
    Click(Button(join, kFactionWarJoinChannelButton));
    EXPECT_FALSE(join.visible) << "the window goes first";
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(row.box)});
    EXPECT_EQ(GetStageState().TargetChannelNumber, 2);
    EXPECT_TRUE(leave.calls.empty());
    EXPECT_EQ(ServerMoveRequested.load(), 0);
  }
  GetMessengerServer().windowSecondFlag = 0;
  ResetStageState();
}

// Sets up every condition under which a join is sent: fate state 1, channel index 5, an ordinary
// map and a local player. A test then changes one of them or varies level and side. The base
// windows and helpers are reused, and the join window is opened again for each press.
class FateWarJoinTest : public PanicJoinCaseTest {
 protected:
  void SetUp() override {
    PanicJoinCaseTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    join_ = &Other(kFactionWarJoinDialogId, true);
    stage_.LocalPlayer = &player_;
    g_pMyStage = &stage_;
    war_.fate_state = 1;
    // The channel index belongs to a global object, so the old value is read before it is
    // overwritten and put back in TearDown.
    saved_channel_ = GetMyCharSelect().GetChannelIndex();
    GetMyCharSelect().SetChannelIndex(5);
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
  }
  void TearDown() override {
    // stage_ and player_ are members of the fixture, so the global pointer must be dropped before
    // they are destroyed.
    g_pMyStage = nullptr;
    GetMyCharSelect().SetChannelIndex(saved_channel_);
    GetGuildDialogState() = {};
    ResetStageState();
    PanicJoinCaseTest::TearDown();
  }
  // Shows the window again first, because each press closes it whether or not a request is sent.
  void Join() {
    join_->visible = 1;
    Click(Button(*join_, kFactionWarJoinButton));
  }
  // Keeps only messages of type 1008, so other traffic does not disturb the counts.
  std::vector<std::vector<uint8_t>> Joins() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (Type(m) == 1008) out.push_back(m);
    return out;
  }

  CGUIDialog* join_ = nullptr;
  int32_t saved_channel_ = 0;
  MyStage stage_;
  jObject_MyPlayer player_;
  test::RealmWarPortFake war_;
};

TEST_F(FateWarJoinTest, TheSideAndTheLevelsBracketChooseTheField) {
  struct Row {
    int32_t level;
    uint8_t faction;
    int8_t side;
    uint32_t theme, stage;
  };
  // Levels 40 to 109 give theme 10 and 110 to 194 give theme 15. Within them, 40 to 80 and 110 to
  // 150 use stages 21 and 22, the rest 25 and 26. Faction 0 or 1 picks the first or second stage;
  // with another value the player's side byte decides, so level 109, faction 7, side 1 gives
  // 10/26. A level outside 40 to 194, or no valid side, is still sent, as 0/0.
  for (const Row& row : {Row{40, 0, -1, 10, 21}, Row{80, 1, -1, 10, 22}, Row{81, 7, 0, 10, 25},
                         Row{109, 7, 1, 10, 26}, Row{110, 0, 1, 15, 21}, Row{150, 1, 1, 15, 22},
                         Row{151, 0, 0, 15, 25}, Row{194, 1, 7, 15, 26}, Row{39, 0, 0, 0, 0},
                         Row{195, 1, 1, 0, 0}, Row{100, 7, 7, 0, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << row.level << " " << int{row.faction} << " " << int{row.side});
    g_pMyInfoState->Character().level = static_cast<uint8_t>(row.level);
    war_.phase_byte = row.faction;
    player_.m_sideByte = row.side;
    const size_t before = Joins().size();
    Join();
    EXPECT_FALSE(join_->visible);
    const auto sent = Joins();
    ASSERT_EQ(sent.size(), before + 1);
    ASSERT_EQ(sent.back().size(), 20u);
    EXPECT_EQ(GetLe32(sent.back().data() + 8), 0u);
    EXPECT_EQ(GetLe32(sent.back().data() + 12), row.theme);
    EXPECT_EQ(GetLe32(sent.back().data() + 16), row.stage);
  }
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(FateWarJoinTest, OutsideTheRunningWarOnChannelSixTheBoxNamesTheShownValue) {
  war_.display_value = 42;
  // The expected text carries 42, the war port's display value, so a box with the bare format
  // string would not match.
  const std::u16string refusal = FormatW(StringText(1063014), 42);
  struct Row {
    int32_t state;
    int32_t channel;
    int32_t theme, stage;
    uint8_t faction;
    bool notice;
  };
  // Every row breaks one condition: the war state, the channel, the map or the faction. States 0,
  // 3 and 13 add a notice line to the box, while state 2 and the other refusals show the box
  // alone.
  for (const Row& row :
       {Row{0, 5, 1, 1, 0, true}, Row{3, 5, 1, 1, 0, true}, Row{13, 5, 1, 1, 0, true},
        Row{2, 5, 1, 1, 0, false}, Row{1, 4, 1, 1, 0, false}, Row{1, 5, 23, 16, 0, false},
        Row{1, 5, 23, 17, 0, false}, Row{1, 5, 1, 1, 255, false}}) {
    SCOPED_TRACE(testing::Message() << row.state << " ch" << row.channel << " " << row.theme << "/"
                                    << row.stage << " " << int{row.faction});
    ClearRecentSystemMessages();
    // Emptied for each row, as a line left by an earlier row would otherwise be the newest one
    // where none is expected.
    MainNoticeLines = CNoticeLines{};
    war_.fate_state = row.state;
    war_.phase_byte = row.faction;
    GetMyCharSelect().SetChannelIndex(row.channel);
    GetStageState().CurrentTheme = row.theme;
    GetStageState().CurrentStage = row.stage;
    Join();
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{refusal});
    EXPECT_EQ(std::get<0>(NewestNotice()), row.notice ? StringText(1063015) : u"");
    if (row.notice) {
      EXPECT_EQ(std::get<4>(NewestNotice()), 1000);
    }
  }
  EXPECT_TRUE(Joins().empty());
}

TEST_F(FateWarJoinTest, TheRecruitmentBoardsWaitAndItsOwnQuestionHoldTheJoinBack) {
  // One flag at a time, to show that either is enough to hold the join back while everything else
  // allows it.
  for (int k = 0; k < 2; ++k) {
    ClearRecentSystemMessages();
    GetMessengerServer().windowSecondFlag = k == 0 ? 1 : 0;
    GetMessengerServer().windowRequestDone = k == 1 ? 1 : 0;
    Join();
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{StringText(1050933)});
  }
  GetMessengerServer().windowSecondFlag = 0;
  GetMessengerServer().windowRequestDone = 0;
  ClearRecentSystemMessages();
  // State 0 would normally bring both the refusal box and the notice. With the 70606 question
  // already up, neither appears, though the window still closes.
  war_.fate_state = 0;
  ShowSystemMessage(u"?", 70606, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFF);
  Join();
  EXPECT_EQ(RecentSystemMessages().size(), 1u) << "only the question itself";
  EXPECT_EQ(std::get<0>(NewestNotice()), u"");
  EXPECT_TRUE(Joins().empty());
  EXPECT_FALSE(join_->visible);
}

TEST_F(PanicJoinCaseTest, TheLevelBandReplySendsTheBandOfTheLevelAndTheKindOfTheFlags) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  MyStage stage;
  jObject_MyPlayer player;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  struct Row {
    uint8_t level, own, playerFlag;
    uint32_t band, kind;
  };
  // Levels 40 to 100 give band 10 and 101 to 194 give 15, so the split lies lower than for the
  // join button. Both flags 0 give kind 21, and a 1 in either gives 22: level 120 with flags 1 and
  // 0 sends 15/22. A level out of range, or flags of 2, send zeros for both.
  for (const Row& row : {Row{40, 0, 0, 10, 21}, Row{100, 0, 0, 10, 21}, Row{101, 0, 0, 15, 21},
                         Row{194, 1, 1, 15, 22}, Row{100, 0, 1, 10, 22}, Row{120, 1, 0, 15, 22},
                         Row{39, 0, 0, 0, 0}, Row{195, 1, 1, 0, 0}, Row{150, 2, 2, 0, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << int{row.level} << " " << int{row.own} << " " << int{row.playerFlag});
    g_pMyInfoState->Character().level = row.level;
    g_pMyInfoState->Character().MyInfoFlagB = row.own;
    player.PlayerFlagD = row.playerFlag;
    CGUIDialog& box = Other(kSystemMessageDialogId, true);
    Click(Button(box, 70607));
    EXPECT_FALSE(box.visible);
    const auto sent = Sent();
    // One message per round, so Sent() must not hand out those of earlier rounds again.
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(Type(sent[0]), 1008);
    EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u);
    EXPECT_EQ(GetLe32(sent[0].data() + 12), row.band);
    EXPECT_EQ(GetLe32(sent[0].data() + 16), row.kind);
  }
  // stage and player are locals of this test, so the global may not keep pointing at them.
  g_pMyStage = nullptr;
}

TEST_F(PanicJoinCaseTest, TheResurrectionButtonSendsTheBareRequest) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog& d = Other(kYangyakResurrectionDialogId, true);
  Click(Button(d, kYangyakResurrectionButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 925);
  // Twelve bytes end the message just where a join request would start its theme, so no further
  // field is carried.
  EXPECT_EQ(sent[0].size(), 12u);
}

}  // namespace
}  // namespace vaelmoor
