// The guild messenger's handlers as the window's clicks reach them: the leave flow, the
// notice editor, the member rank rules, the alliance answers, the castle owner and the guild
// mark registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "charselect/my_char_select.h"
#include "field/field_state.h"
#include "gui/alliance_battle_ids.h"
#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "messenger_case_fixture.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/dialog_file_open.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "support/string_table_fixture.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/alliance_battle_dialogs.h"
#include "ui/dialogs/guild_dialog_state.h"
#include "ui/dialogs/guild_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/guild_messenger_common.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

class GuildMessengerHandlersTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::MessengerCaseTest::SetUp());
    CGUIDialog& w = Window14714();
    w.id = kGuildMessengerDialogId;
    w.visible = 1;
    for (uint32_t id :
         {kGuildMessengerMemberList, kGuildMessengerRelationList, kGuildMessengerRequestList,
          kGuildMessengerSecondRelationList, kGuildMessengerAllianceList})
      w.AddListControl(id, 0, 0, 100, 100, 4, nullptr, 0, 0, nullptr);
    CGUIDialog& editor = GetGuildDialogs().GuildNoticeSendDialog;
    editor.id = kGuildNoticeSendDialogId;
    editor.AddIMEEditBox(kGuildNoticeSendEdit, nullptr, 2200, 2200, 0, 0, 100, 100, 0, nullptr);
  }
  void TearDown() override {
    GuildWarState = 0;
    for (CGUIDialog* d :
         {&Window14714(), &GetGuildDialogs().GuildNoticeSendDialog,
          &GetGuildDialogs().GuildRankDialog, &GetAllianceBattleDialogs().AllianceCreateDialog}) {
      d->RemoveAllControls();
      d->visible = 0;
    }
    GetStageState() = {};
    GetMyCharSelect().SetChannelIndex(-1);
    g_pProject = nullptr;
    project_.reset();
    // The link object lives for the run: the records these tests wrote go back.
    GetMessengerServer().Records() = MessengerRecords{};
    test::MessengerCaseTest::TearDown();
  }
  static CGUIDialog& Window14714() { return GetGuildDialogs().GuildMessengerDialog; }
  void WithPlayerObject() {
    project_ = std::make_unique<jProject>();
    project_->CreateMyPlayer(&body_, &motions_, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
    g_pProject = project_.get();
  }
  static void Guild(int32_t id, int32_t rank, int32_t alliance = -1, int32_t leader = 0) {
    MyGuildInfo.guildId = id;
    MyGuildInfo.grade = rank;
    MyGuildInfo.allianceId = alliance;
    MyGuildInfo.allianceFlag = leader;
  }
  // A row of the member list: rank name, number, name.
  static void MemberRow(const std::u16string& rank, const std::u16string& name) {
    CGUIListControl* list = Window14714().GetListControl(kGuildMessengerMemberList);
    list->AddRow(rank, 0xFFFFFFFFu, 0, 1);
    list->SetCellText(list->GetRowCount() - 1, 1, u"1");
    list->SetCellText(list->GetRowCount() - 1, 2, name);
    list->selected = list->GetRowCount() - 1;
  }
  static void SetEditor(const std::u16string& text) {
    GetGuildDialogs().GuildNoticeSendDialog.GetIMEEditBox(kGuildNoticeSendEdit)->buffer.text = text;
  }
  static std::string NameAt(const std::vector<uint8_t>& m, size_t offset) {
    return std::string(reinterpret_cast<const char*>(m.data() + offset));
  }
  // The other guild's card (3115) as the messenger delivers it: its faction after the leading
  // word.
  static void ViewGuild(int32_t faction) {
    std::array<uint8_t, 108> card{};
    PutLe16(card.data(), 3115);
    PutLe32(card.data() + 4, static_cast<uint32_t>(faction));
    GetMessengerServer().OnOtherGuildInfo(card.data(), static_cast<int32_t>(card.size()));
  }
  // A join answer (3131) arrives: result 20, a notice only.
  static void JoinAnswerArrives() {
    std::array<uint8_t, 28> answer{};
    PutLe16(answer.data(), 3131);
    PutLe32(answer.data() + 4, 20);
    GetMessengerServer().OnGuildResult3131(answer.data(), static_cast<int32_t>(answer.size()));
  }

  jSprite body_;
  jMotionSet motions_;
  std::unique_ptr<jProject> project_;
  test::StringTableFixture strings_{
      {1052014, 1051011, 1060041, 1051055, 1051054, 1051075, 1010045, 1051033, 1051015,
       1061024, 1051088, 1051093, 1051094, 1051028, 1051042, 1051043, 1051061, 1010046,
       1051167, 1051087, 1060042, 1060047, 1060048, 1051091, 1051064, 1051099, 1010047,
       1051165, 1043031, 1065128, 1060043, 1060001, 1051047, 1051048, 1051049, 1022052,
       1044050, 1051006, 1060024, 1060026, 1051068, 1022022, 1061031, 1100077, 1020034,
       1051069, 1010204, 1051014, 1050933, 1060020, 1060045},
      {{1051032, "Master"},
       {1051077, "Officer"},
       {1112026, "Elder"},
       {1060065, "Castle of %s"},
       {1051005, "Ally %s with %s?"}}};
};

TEST_F(GuildMessengerHandlersTest, TheMarkPickNeedsTheMasterAndWaitsForAnOpenSelection) {
  for (const auto& [guild, grade] : {std::pair{7, 9}, std::pair{-1, 10}, std::pair{-1, 9}}) {
    Guild(guild, grade);
    ClickIn(Window14714(), kGuildMessengerMarkBrowseButton);
    EXPECT_EQ(LastBox(), u"NonData") << guild << " " << grade;  // 1051037
    ASSERT_FALSE(RecentSystemMessages().empty());
    EXPECT_EQ(RecentSystemMessages().back().kind, kPlainNoticeKind);
    EXPECT_FALSE(g_pMyStage->FileOpenThread().OwnsThread()) << guild << " " << grade;
    ClearRecentSystemMessages();
  }
  Guild(7, 10);
  ClickIn(Window14714(), kGuildMessengerMarkBrowseButton);
  EXPECT_TRUE(BoxTexts().empty());
  // The selection runs on the stage's worker; this platform's answers cancelled at once.
  EXPECT_TRUE(g_pMyStage->FileOpenThread().OwnsThread());
  g_pMyStage->FileOpenThread().Stop();
  EXPECT_FALSE(FileDialogOpen.load());
  // While the file selection is open a second press does nothing, refused or not.
  FileDialogOpen.store(true);
  Guild(-1, -1);
  ClickIn(Window14714(), kGuildMessengerMarkBrowseButton);
  FileDialogOpen.store(false);
  EXPECT_TRUE(BoxTexts().empty());
}

// The information page redraws both related-guild lists from the kept 3324: guilds the
// directory names with both names, in their slot order.
TEST_F(GuildMessengerHandlersTest, TheInformationPageListsTheKeptRelatedGuilds) {
  GUIManager.dialogList.Add(&Window14714());
  MessengerRecords& records = GetMessengerServer().Records();
  const auto entry = [&](size_t index, uint32_t id, const char* name, const char* second) {
    uint8_t* r = records.guildDirectory.data() + index * MessengerRecords::kDirectoryEntrySize;
    PutLe32(r, id);
    std::memcpy(r + 4, name, std::strlen(name));
    std::memcpy(r + 24, second, std::strlen(second));
  };
  entry(0, 11, "Owls", "Night");
  entry(1, 12, "Bees", "");  // no second name: not listed
  entry(2, 13, "Foxes", "Den");
  std::fill(records.relatedListsA.begin(), records.relatedListsA.end(), uint8_t{0xFF});
  PutLe32(records.relatedListsA.data() + 4 + 4 * 3, 13);
  PutLe32(records.relatedListsA.data() + 4 + 4 * 7, 11);
  PutLe32(records.relatedListsA.data() + 4 + 4 * 8, 12);
  PutLe32(records.relatedListsA.data() + 84 + 4 * 19, 11);
  Window14714().GetListControl(kGuildMessengerRelationList)->AddRow(u"stale", 0xFFFFFFFFu, 0, 1);
  Window14714().GetListControl(kGuildMessengerRelationList)->visible = 0;  // another page is shown
  ClickIn(Window14714(), kGuildMessengerRelationsTab);
  GUIManager.dialogList.RemoveAll();
  const CGUIListControl* a = Window14714().GetListControl(kGuildMessengerRelationList);
  const CGUIListControl* b = Window14714().GetListControl(kGuildMessengerSecondRelationList);
  ASSERT_EQ(a->GetRowCount(), 2);
  EXPECT_EQ(a->GetRow(0)->GetColumn(0), u"Foxes");
  EXPECT_EQ(a->GetRow(0)->GetColumn(1), u"Den");
  EXPECT_EQ(a->GetRow(1)->GetColumn(0), u"Owls");
  ASSERT_EQ(b->GetRowCount(), 1);
  EXPECT_EQ(b->GetRow(0)->GetColumn(1), u"Night");
  EXPECT_EQ(GuildMessengerPage(), 3);
}

TEST_F(GuildMessengerHandlersTest, TheLeaveButtonAsksAndItsAnswerRefusesInOrderOrSends3138) {
  ClickIn(Window14714(), kGuildMessengerLeaveButton);
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1051075");
  EXPECT_EQ(RecentSystemMessages().back().kind, kGuildMessengerLeaveQuestion);

  struct Case {
    int32_t mode, war, guild, rank, members;
    const char16_t* box;  // null: the request goes out
  };
  const Case cases[] = {{1, 2, -1, 10, 1, u"T1051011"}, {0, 2, -1, 10, 1, u"T1060041"},
                        {0, 0, -1, 10, 1, u"T1051055"}, {0, 0, 7, 10, 1, u"T1051054"},
                        {0, 0, 7, 10, 2, nullptr},      {0, 0, 7, 9, 1, nullptr}};
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    GetStageState().PlayerMode = c.mode;
    GuildWarState = c.war;
    Guild(c.guild, c.rank);
    auto& slots = GetMessengerServer().Records().memberSlots;
    slots.fill(0);
    for (int32_t k = 0; k < c.members; ++k) slots[static_cast<size_t>(k) * 32 + 8] = 'A';
    SystemMessageDialog.visible = 1;
    ClickIn(SystemMessageDialog, kGuildMessengerLeaveYes);
    const auto sent = Requests();
    if (c.box == nullptr) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x42, 0x0C}));  // 3138
      continue;
    }
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
    // The lone master is asked beside the messenger window, not in the middle.
    if (c.members == 1 && c.guild == 7) {
      EXPECT_EQ(RecentSystemMessages().back().kind, 37550);
      EXPECT_EQ(RecentSystemMessages().back().centre, 0);
    }
  }
}

TEST_F(GuildMessengerHandlersTest, TheNoticeEditorSendsHyphensRefusesByRankAndKeepsAnEmptyText) {
  CGUIDialog& editor = GetGuildDialogs().GuildNoticeSendDialog;
  Guild(7, 9);
  editor.visible = 1;
  SetEditor(u"''\"\\");
  ClickIn(editor, kGuildNoticeSendButton);
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3118);
  ASSERT_EQ(sent[0].size(), 258u);
  EXPECT_EQ(NameAt(sent[0], 2), "----");
  EXPECT_EQ(editor.visible, 0);
  EXPECT_TRUE(editor.GetIMEEditBox(kGuildNoticeSendEdit)->buffer.text.empty());

  // Rank 8 may not: the box, and the editor is emptied and closed all the same.
  Guild(7, 8);
  editor.visible = 1;
  SetEditor(u"hello");
  ClickIn(editor, kGuildNoticeSendButton);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(LastBox(), u"T1051033");
  EXPECT_EQ(editor.visible, 0);

  // An empty text is refused and nothing else changes.
  editor.visible = 1;
  SetEditor(u"");
  ClickIn(editor, kGuildNoticeSendButton);
  EXPECT_EQ(LastBox(), u"T1010045");
  EXPECT_EQ(editor.visible, 1);
}

TEST_F(GuildMessengerHandlersTest, ANoticeDeletedOnceIsNotDeletedAgain) {
  Guild(7, 10);
  auto& board = GetMessengerServer().Records().board;
  board[2 + 256 * 2] = 'N';
  ClickIn(Window14714(), 14473);  // shows notice 2
  EXPECT_EQ(GetGuildDialogState().SelectedGuildNotice, 2);
  ClickIn(Window14714(), kGuildMessengerNoticeDeleteButton);
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3120);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 2u);
  EXPECT_EQ(GetGuildDialogState().SelectedGuildNotice, -1);
  ClickIn(Window14714(), kGuildMessengerNoticeDeleteButton);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(GuildMessengerHandlersTest, AMemberIsRemovedOnlyByAHigherRankAndNeverDuringAWar) {
  struct Case {
    int32_t own;
    const char16_t* member_rank;
    bool sent;
  };
  const Case cases[] = {{9, u"Elder", true},   {9, u"Officer", false}, {9, u"Master", false},
                        {8, u"Recruit", true}, {8, u"Elder", false},   {10, u"Officer", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.own << " removes " << std::string(c.member_rank, c.member_rank + 1));
    ClearRecentSystemMessages();
    Window14714().GetListControl(kGuildMessengerMemberList)->RemoveAllRows();
    MemberRow(c.member_rank, u"Bram");
    Guild(7, c.own);
    ClickIn(Window14714(), kGuildMessengerRemoveButton);
    const auto sent = Requests();
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(GetLe16(sent[0].data()), 3124);
      EXPECT_EQ(NameAt(sent[0], 2), "Bram");
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(LastBox(), u"T1051015");
    }
  }
  // During a guild war even the master gets only the white notice.
  GuildWarState = 1;
  Guild(7, 10);
  ClickIn(Window14714(), kGuildMessengerRemoveButton);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1061024");
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(std::get<2>(NewestNotice()), 255);
}

TEST_F(GuildMessengerHandlersTest, TheMasterQuestionAboutOneselfIsRefusedWithoutSending) {
  Guild(7, 10);
  std::u16string own = u"walker";
  std::copy(own.begin(), own.end(), g_pMyInfoState->Character().characterName);
  MemberRow(u"Master", u"Walker");
  ClickIn(Window14714(), kGuildMessengerMasterChangeButton);
  EXPECT_EQ(LastBox(), u"T1051088");
  EXPECT_TRUE(Requests().empty());
}

TEST_F(GuildMessengerHandlersTest, TheAllianceAnswersCheckTheRuleAgainAndSendTheirRequest) {
  CGUIDialog& w = Window14714();
  CGUIStatic* name = nullptr;
  w.AddStatic(kGuildMessengerAllianceGuild2Name, 0, 0, nullptr, 0, 0, &name);
  name->SetTextNoResize(u"Ravens");
  w.AddCheckBox(kGuildMessengerAllianceGuild2Box, 0, 0, nullptr, 0, 0, 1, nullptr);
  struct Case {
    uint32_t reply;
    int32_t rank, alliance, leader;
    uint16_t request;  // 0: the refusal box
    const char16_t* box;
  };
  const Case cases[] = {{37657, 10, 3, 1, 3314, nullptr},
                        {37657, 10, 3, 0, 0, u"T1051094"},
                        {37659, 10, 3, 0, 3316, nullptr},
                        {37659, 10, 3, 1, 0, u"T1051093"},
                        {37659, 9, 3, 0, 0, u"T1051093"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    ClearRecentSystemMessages();
    Guild(7, c.rank, c.alliance, c.leader);
    SystemMessageDialog.visible = 1;
    ClickIn(SystemMessageDialog, c.reply);
    EXPECT_EQ(SystemMessageDialog.visible, 0);
    const auto sent = Requests();
    if (c.request == 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(LastBox(), c.box);
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetLe16(sent[0].data()), c.request);
    if (c.request == 3314) {
      EXPECT_EQ(NameAt(sent[0], 2), "Ravens");
    }
  }
}

TEST_F(GuildMessengerHandlersTest, TheAllianceCreationAsksWithBothNamesInTheCheckedFormat) {
  CGUIDialog& create = GetAllianceBattleDialogs().AllianceCreateDialog;
  create.id = kAllianceCreateDialogId;
  create.visible = 1;
  CGUIIMEEditBox* first = nullptr;
  CGUIIMEEditBox* second = nullptr;
  create.AddIMEEditBox(kAllianceCreateFirstNameEdit, nullptr, 20, 108, 0, 0, 10, 10, 0, &first);
  create.AddIMEEditBox(kAllianceCreateSecondNameEdit, nullptr, 20, 108, 0, 0, 10, 10, 0, &second);
  first->buffer.text = u"North";
  ClickIn(create, kAllianceCreateOkButton);
  EXPECT_EQ(LastBox(), u"T1051061");
  second->buffer.text = u"%s%n";  // a typed format is only text
  ClickIn(create, kAllianceCreateOkButton);
  EXPECT_EQ(LastBox(), u"Ally North with %s%n?");
  EXPECT_EQ(RecentSystemMessages().back().kind, 37650);
}

TEST_F(GuildMessengerHandlersTest, TheCastleOwnerIsShownOnlyOnItsTwoThemes) {
  auto& directory = GetMessengerServer().Records().guildDirectory;
  PutLe32(directory.data(), 12);
  std::memcpy(directory.data() + 4, "Ravens", 6);
  GetGuildDialogState().CastleOwnerGuildIds = {12, 12};
  GetStageState().CurrentTheme = 12;
  ClickIn(Window14714(), 14925);
  EXPECT_TRUE(BoxTexts().empty());
  GetStageState().CurrentTheme = 10;
  ClickIn(Window14714(), 14925);
  EXPECT_EQ(LastBox(), u"Castle of Ravens");
}

TEST_F(GuildMessengerHandlersTest, TheGuildMarkTakesTheFirstStackAndItsAnswerSendsThePicture) {
  ClickIn(Window14714(), kGuildMessengerMarkRegisterButton);
  EXPECT_EQ(LastBox(), u"T1051028");
  GuildDialogState& guild = GetGuildDialogState();
  guild.GuildMarkLoaded = 1;
  ClickIn(Window14714(), kGuildMessengerMarkRegisterButton);
  EXPECT_EQ(LastBox(), u"T1051042");
  // A reply while no item was found sends nothing.
  SystemMessageDialog.visible = 1;
  ClickIn(SystemMessageDialog, 37059);
  EXPECT_TRUE(Requests().empty());

  auto& pocket3 = g_pMyInfoState->Pockets().pockets[2];
  for (size_t cell : {1u, 2u, 4u}) {
    pocket3[cell].itemId = 8890039;
    pocket3[cell].Count = cell == 1 ? 0 : 2;  // an empty stack is passed over
  }
  ClickIn(Window14714(), kGuildMessengerMarkRegisterButton);
  EXPECT_EQ(RecentSystemMessages().back().kind, 37551);
  EXPECT_EQ(guild.GuildMarkItemCell, 2);
  guild.GuildMarkBlock[0] = 0x5A;
  guild.GuildMarkBlock[511] = 0xA5;
  SystemMessageDialog.visible = 1;
  ClickIn(SystemMessageDialog, 37059);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 514u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3108);
  EXPECT_EQ(sent[0][2], 0x5A);
  EXPECT_EQ(sent[0][513], 0xA5);
  EXPECT_EQ(guild.GuildMarkLoaded, 0);
}

TEST_F(GuildMessengerHandlersTest, ARankEightMemberMayWriteTheMailButNotTheNotice) {
  CGUIDialog& mail = GetGuildDialogs().GuildMailDialog;
  CGUIDialog& notice = GetGuildDialogs().GuildNoticeSendDialog;
  Guild(7, 8);
  ClickIn(Window14714(), kGuildMessengerNoticeAddButton);
  EXPECT_EQ(LastBox(), u"T1051033");
  EXPECT_EQ(notice.visible, 0);
  ClickIn(Window14714(), kGuildMessengerMailButton);
  EXPECT_EQ(mail.visible, 1);
  ASSERT_NE(mail.GetIMEEditBox(kGuildMailEdit), nullptr);
  EXPECT_EQ(mail.GetIMEEditBox(kGuildMailEdit)->multiLine, 1);
  EXPECT_NE(mail.GetButton(kGuildMailSendButton), nullptr);
  // The second click closes it; a refusal while the notice editor is shown keeps it shown.
  ClickIn(Window14714(), kGuildMessengerMailButton);
  EXPECT_EQ(mail.visible, 0);
  mail.RemoveAllControls();
  notice.visible = 1;
  ClickIn(Window14714(), kGuildMessengerNoticeAddButton);
  EXPECT_EQ(notice.visible, 1);
}

TEST_F(GuildMessengerHandlersTest, AJoinRequestFromAGuildMemberIsRefusedBeforeTheOtherTests) {
  Guild(7, 1);
  ViewGuild(2);
  JoinAnswerArrives();
  GetMyCharSelect().SetChannelIndex(5);
  ClickIn(Window14714(), kOtherGuildJoinButton);
  EXPECT_EQ(LastBox(), u"T1065128");
  GetMyCharSelect().SetChannelIndex(-1);
  ClickIn(Window14714(), kOtherGuildJoinButton);
  EXPECT_EQ(LastBox(), u"T1051087");
  EXPECT_TRUE(Requests().empty());
  Guild(-1, -1);
  GetGuildDialogState().GuildJoinReady = 1;
  GetGuildDialogState().ViewedGuildMaster = u"Ada";
  g_pMyInfoState->Character().faction = 255;
  ClickIn(Window14714(), kOtherGuildJoinButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3130);
  EXPECT_EQ(NameAt(sent[0], 2), "Ada");
  EXPECT_EQ(GetMessengerServer().guildJoinResultArrived, 0);
  // The allowance is used up: a second click sends nothing until the next answer arrives.
  ClickIn(Window14714(), kOtherGuildJoinButton);
  EXPECT_TRUE(Requests().empty());
  JoinAnswerArrives();
  ClickIn(Window14714(), kOtherGuildJoinButton);
  EXPECT_EQ(Requests().size(), 1u);
  // No guild viewed (its card's faction -1): the request is refused.
  JoinAnswerArrives();
  ViewGuild(-1);
  ClickIn(Window14714(), kOtherGuildJoinButton);
  EXPECT_EQ(LastBox(), u"T1052014");
  EXPECT_TRUE(Requests().empty());
}

// With another player last shown, the request names that player, not the viewed guild's master;
// a player of another side falls through to the side refusal.
TEST_F(GuildMessengerHandlersTest, AJoinRequestWithAShownPlayerAsksThatPlayer) {
  struct Case {
    const char* what;
    int32_t peer_guild;
    const char16_t* peer_name;
    int32_t own_faction;
    uint8_t allowed;
    const char16_t* box;  // nullptr: no box
    const char* sent;     // nullptr: nothing sent
  };
  const Case cases[] = {
      {"the shown player is in no guild", -1, u"Rival", 255, 1, u"T1051069", nullptr},
      {"the request is not allowed yet", 7, u"Rival", 255, 0, nullptr, nullptr},
      {"the shown player has no name", 7, u"", 2, 1, u"T1010204", nullptr},
      {"the shown player is asked", 7, u"Rival", 2, 1, nullptr, "Rival"},
      {"another side is refused", 7, u"Rival", 3, 1, u"T1051014", nullptr},
  };
  project_ = std::make_unique<jProject>();
  g_pProject = project_.get();
  jObject_Player& peer = *project_->GetPlayer(3);
  peer.inUse = peer.active = 1;
  stage_->MouseData().ContextPlayer = &peer;
  Guild(-1, -1);
  GuildDialogState& guild = GetGuildDialogState();
  guild.GuildJoinReady = 1;
  ViewGuild(2);
  guild.ViewedGuildMaster = u"Ada";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    peer.m_guildId = c.peer_guild;
    peer.name.Assign(c.peer_name);
    g_pMyInfoState->Character().faction = c.own_faction;
    GetMessengerServer().guildJoinResultArrived = 0;
    if (c.allowed != 0) JoinAnswerArrives();
    const size_t boxes = BoxTexts().size();
    ClickIn(Window14714(), kOtherGuildJoinButton);
    if (c.box != nullptr) {
      EXPECT_EQ(LastBox(), c.box);
    } else {
      EXPECT_EQ(BoxTexts().size(), boxes);
    }
    const auto sent = Requests();
    if (c.sent == nullptr) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetLe16(sent[0].data()), 3130);
    EXPECT_EQ(NameAt(sent[0], 2), c.sent);
    EXPECT_EQ(GetMessengerServer().guildJoinResultArrived, 0);
  }
  stage_->MouseData().ContextPlayer = nullptr;
}

TEST_F(GuildMessengerHandlersTest, TheCastleWarListFindsTheOwnNameInEitherTable) {
  auto& entrants = GetMessengerServer().Records().castleWarJoinList;
  const std::u16string own = u"Walker";
  std::copy(own.begin(), own.end(), g_pMyInfoState->Character().characterName);
  ClickIn(Window14714(), kCwJoinCancelButton);
  EXPECT_EQ(LastBox(), u"T1060042");
  std::memcpy(entrants.data() + 2 + 3 * 20, "WALKER", 6);  // first table, entry 3
  ClickIn(Window14714(), kCwJoinCancelButton);
  EXPECT_EQ(LastBox(), u"T1060048");
  std::memcpy(entrants.data() + 2 + 600, "walker", 6);  // the leading entrant
  ClickIn(Window14714(), kCwJoinCancelButton);
  EXPECT_EQ(LastBox(), u"T1060047");
  EXPECT_EQ(RecentSystemMessages().back().kind, 37666);
}

// While the party recruitment board waits (the messenger's registration or answer flag), the
// castle war's application and join are refused before their own checks.
TEST_F(GuildMessengerHandlersTest, TheCastleWarRequestsWaitForTheRecruitmentBoard) {
  CMessengerServer& board = GetMessengerServer();
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    board.windowRequestDone = which == 0 ? 1 : 0;
    board.windowSecondFlag = which == 1 ? 1 : 0;
    ClickIn(Window14714(), kCwProcOkButton);
    EXPECT_EQ(LastBox(), u"T1050933");
    ClickIn(Window14714(), kCwJoinButton);
    EXPECT_EQ(LastBox(), u"T1050933");
  }
  board.windowRequestDone = 0;
  board.windowSecondFlag = 0;
  ClickIn(Window14714(), kCwProcOkButton);
  EXPECT_EQ(LastBox(), u"T1060020") << "without the board the item is asked for";
  ClickIn(Window14714(), kCwJoinButton);
  EXPECT_EQ(LastBox(), u"T1060045");
}

TEST_F(GuildMessengerHandlersTest,
       TheAllianceNoticeDeleteWithNothingChosenDoesNothingForTheLeader) {
  Guild(7, 10, 3, 1);
  ClickIn(Window14714(), kGuildMessengerAllianceNoticeDeleteButton);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(Requests().empty());
  Guild(7, 10, 3, 0);
  ClickIn(Window14714(), kGuildMessengerAllianceNoticeDeleteButton);
  EXPECT_EQ(LastBox(), u"T1051091");
}

TEST_F(GuildMessengerHandlersTest, TheRelationRequestFindsTheNameWithoutRegardToCase) {
  CGUIDialog& relation = GetGuildDialogs().GuildAddRelationDialog;
  relation.visible = 1;
  CGUIIMEEditBox* edit = nullptr;
  relation.AddIMEEditBox(kGuildRelationNameEdit, nullptr, 20, 108, 0, 0, 10, 10, 0, &edit);
  relation.AddCheckBox(kGuildRelationFirstKindBox, 0, 0, nullptr, 0, 0, 0, nullptr);
  relation.AddCheckBox(kGuildRelationSecondKindBox, 0, 0, nullptr, 0, 0, 0, nullptr);
  auto& directory = GetMessengerServer().Records().guildDirectory;
  PutLe32(directory.data(), 40);
  std::memcpy(directory.data() + 4, "Ravens", 6);

  ClickIn(relation, kGuildRelationOkButton);
  EXPECT_EQ(LastBox(), u"T1051064");
  edit->buffer.text = u"Crows";
  ClickIn(relation, kGuildRelationOkButton);
  EXPECT_EQ(LastBox(), u"T1051099");
  edit->buffer.text = u"rAVENS";
  ClickIn(relation, kGuildRelationOkButton);
  EXPECT_EQ(LastBox(), u"T1010047");
  EXPECT_TRUE(Requests().empty());
  // The boxes exclude each other; the second one's kind is 1.
  ClickIn(relation, kGuildRelationFirstKindBox);
  ClickIn(relation, kGuildRelationSecondKindBox);
  EXPECT_EQ(relation.GetCheckBox(kGuildRelationFirstKindBox)->checked, 0);
  ClickIn(relation, kGuildRelationOkButton);
  relation.RemoveAllControls();
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3158);
  EXPECT_EQ(NameAt(sent[0], 2), "rAVENS");
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 1u);
}

TEST_F(GuildMessengerHandlersTest, TheDonationNeedsAPointAndSendsTheHeaderOnly949) {
  // The points are a signed count: none, or a negative one, refuses.
  for (int32_t refused : {0, -1}) {
    ClearRecentSystemMessages();
    GetStageState().GuildBenefitValue = refused;
    ClickIn(Window14714(), kGuildBenefitsFameDonateButton);
    EXPECT_EQ(LastBox(), u"T1051165") << refused;
  }
  GetStageState().GuildBenefitValue = 1;
  ClickIn(Window14714(), kGuildBenefitsFameDonateButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(GetLe16(sent[0].data() + 2), 949);
}

TEST_F(GuildMessengerHandlersTest, TheAllianceListWhisperWithoutARowShowsItsBox) {
  ClickIn(Window14714(), kGuildMessengerAllianceWhisperButton);
  EXPECT_EQ(LastBox(), u"T1043031");
  ClickIn(Window14714(), kGuildMessengerWhisperButton);  // the member list's: nothing
  EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(GuildMessengerHandlersTest, TheGuildWarListPageAddsItsQuestionBelowTheWordsAndStaysShown) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.id = kNpcDialogId;
  npc.AddTextButton(14924, 20, 0, u"war", 1, nullptr);
  CGUIStatic* say = nullptr;
  npc.AddStatic(kNpcTextStaticId, 10, 30, nullptr, 0, 1, &say);
  say->width = 200;
  GuildWarState = 2;
  ClickIn(npc, 14924);
  EXPECT_EQ(LastBox(), u"T1060043");
  EXPECT_EQ(npc.GetButton(14923), nullptr);
  GuildWarState = 0;
  ClickIn(npc, 14924);
  EXPECT_EQ(npc.visible, 1);
  EXPECT_EQ(std::u16string(say->text), u"T1060001");
  const CGUIButton* ask = npc.GetButton(14923);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->x, 20);
  // One line of words (15 high), then 15 below them.
  EXPECT_EQ(ask->y, 30 + 15 + 15);
  npc.RemoveAllControls();
  npc.visible = 0;
}

TEST_F(GuildMessengerHandlersTest, TheRankDialogAsksAboutTheMemberAndItsOkSendsTheChosenRank) {
  MemberRow(u"Elder", u"Bram");
  Guild(7, 9);
  ClickIn(Window14714(), kGuildMessengerRankButton);
  EXPECT_EQ(LastBox(), u"NonData");  // 1051045: only the master
  Guild(7, 10);
  ClickIn(Window14714(), kGuildMessengerRankButton);
  CGUIDialog& rank = GetGuildDialogs().GuildRankDialog;
  EXPECT_EQ(rank.visible, 1);
  for (uint32_t id : {kGuildRank0Radio, kGuildRank8Radio, kGuildRank9Radio, kGuildRankOkButton,
                      kGuildRankCancelButton})
    EXPECT_NE(rank.GetControlById(id), nullptr) << id;
  ClickIn(rank, kGuildRank8Radio);
  ClickIn(rank, kGuildRankOkButton);
  EXPECT_EQ(rank.visible, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3122);
  EXPECT_EQ(NameAt(sent[0], 2), "Bram");
  EXPECT_EQ(GetLe32(sent[0].data() + 24), 8u);
}

TEST_F(GuildMessengerHandlersTest, ThePageListAnswersCarryTheSelectedNameAndTheAnswerByte) {
  CGUIListControl* list = Window14714().GetListControl(kGuildMessengerRequestList);
  list->AddRow(u"Crows", 0xFFFFFFFFu, 0, 1);
  list->selected = 0;
  Guild(7, 8);
  ClickIn(Window14714(), kGuildMessengerJoinAcceptButton);
  ClickIn(Window14714(), kGuildMessengerJoinRejectButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(GetLe16(sent[k].data()), 3134);
    EXPECT_EQ(NameAt(sent[k], 2), "Crows");
  }
  EXPECT_EQ(sent[0][22], 1);
  EXPECT_EQ(sent[1][22], 0);
}

TEST_F(GuildMessengerHandlersTest, TheAllianceNoticeGoesOutWithHyphensOnlyFromTheLeadingMaster) {
  CGUIDialog& editor = GetGuildDialogs().GuildNoticeSendDialog;
  Guild(7, 10, 3, 1);
  editor.visible = 1;
  SetEditor(u"a\\b");
  ClickIn(editor, 14919);
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3308);
  EXPECT_EQ(NameAt(sent[0], 2), "a-b");
  EXPECT_EQ(editor.visible, 0);
  Guild(7, 10, 3, 0);
  SetEditor(u"text");
  ClickIn(editor, 14919);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(LastBox(), u"NonData");  // 1051092
  EXPECT_EQ(editor.visible, 1);      // the editor toggles
}

TEST_F(GuildMessengerHandlersTest, TheAllianceGuildBoxesStayCheckedOnlyBesideAGuildName) {
  CGUIDialog& w = Window14714();
  for (uint32_t id : {kGuildMessengerAllianceGuild1Box, kGuildMessengerAllianceGuild2Box,
                      kGuildMessengerAllianceGuild3Box})
    w.AddCheckBox(id, 0, 0, nullptr, 0, 0, 1, nullptr);
  CGUIStatic* name = nullptr;
  w.AddStatic(kGuildMessengerAllianceGuild2Name, 0, 0, nullptr, 0, 0, &name);
  Guild(7, 10, 3, 1);
  ClickIn(w, kGuildMessengerAllianceGuild2Box);
  EXPECT_EQ(w.GetCheckBox(kGuildMessengerAllianceGuild2Box)->checked, 0)
      << "no guild name beside it";
  name->SetTextNoResize(u"Ravens");
  w.GetCheckBox(kGuildMessengerAllianceGuild2Box)->SetCheck(1);
  ClickIn(w, kGuildMessengerAllianceGuild2Box);
  EXPECT_EQ(w.GetCheckBox(kGuildMessengerAllianceGuild2Box)->checked, 1);
  EXPECT_EQ(w.GetCheckBox(kGuildMessengerAllianceGuild1Box)->checked, 0);
  EXPECT_EQ(w.GetCheckBox(kGuildMessengerAllianceGuild3Box)->checked, 0);
}

TEST_F(GuildMessengerHandlersTest, TheFoundingNameIsCheckedInOrderAndKeptForTheQuestion) {
  CGUIDialog& found = GetGuildDialogs().GuildCreateDialog;
  found.id = kGuildCreateDialogId;
  found.visible = 1;
  CGUIIMEEditBox* edit = nullptr;
  found.AddIMEEditBox(kGuildCreateNameEdit, nullptr, 12, 108, 0, 0, 10, 10, 0, &edit);
  auto& directory = GetMessengerServer().Records().guildDirectory;
  PutLe32(directory.data(), 40);
  std::memcpy(directory.data() + 4, "Ravens", 6);
  Guild(-1, -1);
  struct Case {
    int64_t money;
    uint8_t level;
    uint8_t pending;
    const char16_t* name;
    const char16_t* box;  // null: the question
  };
  const Case cases[] = {
      {4999999, 60, 0, u"Larks", u"T1051047"},  {5000000, 39, 0, u"Larks", u"T1051048"},
      {5000000, 40, 1, u"Larks", u"T1051049"},  {5000000, 40, 0, u"", u"T1022052"},
      {5000000, 40, 0, u"Ravens", u"T1044050"}, {5000000, 40, 0, u"ravens", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box != nullptr ? "refused" : "asked"));
    ClearRecentSystemMessages();
    g_pMyInfoState->Pockets().money = c.money;
    g_pMyInfoState->Character().level = c.level;
    g_NetState.messengerQuestions.guildNamePending = c.pending;
    g_NetState.messengerQuestions.guildName.clear();
    edit->buffer.text = c.name;
    ClickIn(found, kGuildCreateButton);
    if (c.box != nullptr) {
      EXPECT_EQ(LastBox(), c.box);
      EXPECT_TRUE(g_NetState.messengerQuestions.guildName.empty());
      continue;
    }
    ASSERT_FALSE(RecentSystemMessages().empty());
    EXPECT_EQ(RecentSystemMessages().back().kind, 37543);
    EXPECT_EQ(g_NetState.messengerQuestions.guildName, u"ravens");
  }
  // A member of a guild gets nothing at all.
  ClearRecentSystemMessages();
  Guild(7, 1);
  ClickIn(found, kGuildCreateButton);
  EXPECT_TRUE(BoxTexts().empty());
  found.RemoveAllControls();
  found.visible = 0;
}

TEST_F(GuildMessengerHandlersTest, TheGuildMailGoesOutAsALetterOfKindThreeFromTheOwnName) {
  CGUIDialog& mail = GetGuildDialogs().GuildMailDialog;
  mail.id = kGuildMailDialogId;
  mail.visible = 1;
  CGUIIMEEditBox* edit = nullptr;
  mail.AddIMEEditBox(kGuildMailEdit, nullptr, 2200, 2200, 0, 0, 10, 10, 0, &edit);
  const std::u16string own = u"Walker";
  std::copy(own.begin(), own.end(), g_pMyInfoState->Character().characterName);
  edit->buffer.text = u"meet at \"dawn\"";
  Guild(7, 7);
  ClickIn(mail, kGuildMailSendButton);
  EXPECT_EQ(LastBox(), u"T1051033");
  EXPECT_TRUE(Requests().empty());
  mail.visible = 1;
  edit = mail.GetIMEEditBox(kGuildMailEdit);
  edit->buffer.text = u"meet at \"dawn\"";
  Guild(7, 8);
  ClickIn(mail, kGuildMailSendButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 536u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3902);
  EXPECT_EQ(sent[0][2], 3);
  EXPECT_EQ(NameAt(sent[0], 3), "Walker");
  EXPECT_EQ(NameAt(sent[0], 23), "meet at -dawn-");
  EXPECT_EQ(mail.visible, 0);
  mail.RemoveAllControls();
}

TEST_F(GuildMessengerHandlersTest, TheWarEntryRefusesInItsOrderElseSends3512) {
  WithPlayerObject();
  jObject_MyPlayer& player = *g_pProject->GetMyPlayer();
  struct Case {
    int32_t war_state, channel, guild_war, mode;
    uint8_t partner, block;
    const char16_t* box;  // null: the request goes out
  };
  const Case cases[] = {{4, 2, 0, 2, 1, 3, u"T1060024"}, {4, 5, 1, 2, 1, 3, u"T1060026"},
                        {4, 5, 2, 2, 1, 3, u"T1061031"}, {0, 2, 0, 0, 1, 3, u"T1100077"},
                        {0, 2, 0, 0, 0, 3, u"T1020034"}, {0, 2, 0, 0, 0, 2, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.war_state << c.mode << int(c.partner) << int(c.block));
    ClearRecentSystemMessages();
    MessengerWarState.state = c.war_state;
    GetMyCharSelect().SetChannelIndex(c.channel);
    GuildWarState = c.guild_war;
    GetStageState().PlayerMode = c.mode;
    player.PartnerStateByte = c.partner;
    player.ActionBlockState = c.block;
    ClickIn(Window14714(), 14903);
    const auto sent = Requests();
    if (c.box != nullptr) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(LastBox(), c.box);
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 28u);
    EXPECT_EQ(GetLe16(sent[0].data()), 3512);
    EXPECT_EQ(GetLe32(sent[0].data() + 24), 0xFFFFFFFFu);
  }
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(GuildMessengerHandlersTest, TheGuildTabOpensTheMessengerOnlyForAMember) {
  CGUIDialog& w = Window14714();
  CGUIRadioButton* tab = nullptr;
  w.AddRadioButton(kGuildMessengerGuildRadio, 1, 0, 0, nullptr, 0, 0, 1, &tab);
  ASSERT_NE(tab, nullptr);
  Guild(-1, 0);
  ClickIn(w, kGuildMessengerGuildRadio);
  EXPECT_EQ(LastBox(), u"T1051068");
  EXPECT_EQ(tab->checked, 0);
  EXPECT_TRUE(pages_.guild_calls.empty());

  Guild(7, 1);
  ClickIn(w, kGuildMessengerGuildRadio);
  ASSERT_EQ(pages_.guild_calls.size(), 1u);
  EXPECT_EQ(pages_.guild_calls[0].dialog, static_cast<uint32_t>(kGuildMessengerDialogId));
  EXPECT_EQ(pages_.guild_calls[0].page, 0);
}

TEST_F(GuildMessengerHandlersTest, TheDataTabBuildsItsPageOnlyOnceTheGuildDataCame) {
  CGUIDialog& w = Window14714();
  WithPlayerObject();
  Guild(7, 9);
  auto& info = GetMessengerServer().guildInfo;
  std::memcpy(info.data() + 28, "Ravens", 6);  // the guild data's name
  w.GetListControl(kGuildMessengerMemberList)->visible = 1;
  ClickIn(w, kGuildMessengerDataTab);
  EXPECT_TRUE(Requests().empty()) << "the data is there: nothing asked";
  EXPECT_EQ(GuildMessengerPage(), 0);
  EXPECT_EQ(w.GetListControl(kGuildMessengerMemberList)->visible, 0);
  const CGUIControl* text = w.GetControlById(kGuildMessengerDataText);
  const CGUIControl* mark = w.GetControlById(kGuildMessengerMark);
  const CGUIControl* leave = w.GetControlById(kGuildMessengerLeaveButton);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ(mark->x, 251);
  EXPECT_EQ(mark->y, 114);
  EXPECT_EQ(leave->x, 200);
  EXPECT_EQ(leave->y, 346);

  // Without the data it is asked for (3112, then 3102) and no page is built.
  w.RemoveNonFixedControls();
  DefaultGuildInfoRecord(info);
  GuildMessengerPage() = 3;
  ClickIn(w, kGuildMessengerDataTab);
  // The handler's own 3102 closes the list the way the marker would.
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3112);
  EXPECT_EQ(w.GetControlById(kGuildMessengerDataText), nullptr);
  EXPECT_EQ(GuildMessengerPage(), 3);
}

TEST_F(GuildMessengerHandlersTest, TheRenameSendsAValidNameWithItsKeptByteElseTheNameBox) {
  CGUIDialog& rename = GetGuildDialogs().MinpaChangeDialog;
  rename.id = kMinpaChangeDialogId;
  rename.visible = 1;
  rename.gameValues[0] = 5;
  CGUIIMEEditBox* edit = nullptr;
  rename.AddIMEEditBox(kMinpaChangeNameEdit, nullptr, 2200, 2200, 0, 0, 10, 10, 0, &edit);
  ASSERT_NE(edit, nullptr);
  edit->buffer.text = u"Ab";  // under four bytes
  ClickIn(rename, kMinpaChangeOkButton);
  EXPECT_EQ(LastBox(), u"T1022022");
  edit->buffer.text = std::u16string(20, u'x');  // does not fit the buffer: read as empty
  ClickIn(rename, kMinpaChangeOkButton);
  EXPECT_EQ(LastBox(), u"T1022052");
  EXPECT_TRUE(Requests().empty());
  edit->buffer.text = u"Larks";
  ClickIn(rename, kMinpaChangeOkButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3140);
  EXPECT_EQ(NameAt(sent[0], 2), "Larks");
  EXPECT_EQ(sent[0][22], 5);
  rename.RemoveAllControls();
  rename.visible = 0;
  rename.gameValues[0] = 0;
}

TEST_F(GuildMessengerHandlersTest, TheMemberListAnswerIsWhatTheLeaveCountsTheMasterAloneBy) {
  // The member list as the messenger sends it (3103): rank, number, name, online, channel.
  auto member_list = [](std::initializer_list<const char*> names) {
    std::vector<uint8_t> m(8 + 32 * names.size());
    PutLe16(m.data(), 3103);
    PutLe32(m.data() + 4, static_cast<uint32_t>(names.size()));
    size_t k = 0;
    for (const char* name : names) {
      uint8_t* e = m.data() + 8 + 32 * k++;
      PutLe32(e, 10);
      std::memcpy(e + 8, name, std::strlen(name));
      e[29] = 0xFF;
    }
    GetMessengerServer().OnMessage(3103, m.data(), static_cast<int32_t>(m.size()));
  };
  Guild(7, 10);
  member_list({"Ada"});
  SystemMessageDialog.visible = 1;
  ClickIn(SystemMessageDialog, kGuildMessengerLeaveYes);
  EXPECT_TRUE(Requests().empty());
  ASSERT_FALSE(RecentSystemMessages().empty());
  EXPECT_EQ(RecentSystemMessages().back().kind, 37550) << "the master alone is asked first";

  member_list({"Ada", "Bo"});
  SystemMessageDialog.visible = 1;
  ClickIn(SystemMessageDialog, kGuildMessengerLeaveYes);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3138);
}

TEST_F(GuildMessengerHandlersTest, TheJoinRequestNamesTheAllianceTheChosenRowShows) {
  CGUIDialog& window = GetAllianceBattleDialogs().AllianceListDialog;
  window.id = kAllianceListDialogId;
  CGUIListControl* list = nullptr;
  window.AddListControl(kAllianceList, 0, 0, 100, 100, 4, nullptr, 0, 0, &list);
  ASSERT_NE(list, nullptr);
  GUIManager.dialogList.Add(&window);
  // The directory (3305): a record without an alliance between two alliances is not listed.
  std::vector<uint8_t> m(8 + 48 * 3);
  PutLe16(m.data(), 3305);
  PutLe32(m.data() + 4, 3);
  const uint32_t ids[] = {0xFFFFFFFFu, 7, 9};
  const char* names[] = {"", "Dawn", "Dusk"};
  for (size_t k = 0; k < 3; ++k) {
    PutLe32(m.data() + 8 + 48 * k, ids[k]);
    std::memcpy(m.data() + 12 + 48 * k, names[k], std::strlen(names[k]));
    PutLe32(m.data() + 8 + 48 * k + 44, 0xFFFFFFFFu);
  }
  GetMessengerServer().OnMessage(3305, m.data(), static_cast<int32_t>(m.size()));
  ASSERT_EQ(list->GetRowCount(), 2);
  ASSERT_EQ(list->GetRow(1)->cells[0], u"Dusk");
  list->selected = 1;
  ClickIn(window, kAllianceListViewButton);
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3306);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 9u) << "the row's own alliance";
  window.RemoveAllControls();
  window.visible = 0;
}

TEST_F(GuildMessengerHandlersTest, TheMemberWhisperGoesToTheWholeNameWithTheWhisperFilterOn) {
  GetChatDialogs().BuildChatDialogs();
  const std::u16string name = u"Wwwwwwwwwwwwwwwwwww";
  MemberRow(u"Master", name);
  stage_->Chat().ChatTabFilterPresets[3][3] = 0;
  ClickIn(Window14714(), kGuildMessengerWhisperButton);
  ExpectWhisperStartedTo(name);
}

}  // namespace
}  // namespace vaelmoor
