// The party option window's columns and rules and the member menu's leadership and kick buttons.
#include "ui/events/party_buttons_case.h"
#include "state/party_state.h"
#include "state/state_state.h"

#include <gtest/gtest.h>

#include <string>

#include "core/code_page_fonts.h"
#include "field/field_state.h"
#include "gamedata/shared_records.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "stage/stage_state.h"
#include "state/own_party.h"
#include "support/event_map_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the buttons of the party option window, the member menu and the party questions, and
// checks the notices, boxes, messages and window changes that follow. The party data sits in
// several shared states, so each test fills the member list with Members and, for the menu, picks
// a row with ChooseFirstRow before it presses. Whether the player leads is decided by comparing
// the first member record with the own character id. Questions are answered by clicking a loose
// button that carries the id of the yes-answer. Tests that look at messages connect first and read
// Sent at the end.
constexpr int32_t kButtonsOwnId = 500;
constexpr int32_t kButtonsRivalId = 41;

// Builds the three party dialogs anew for each test and puts the player, id 500, in an active
// party. Members must follow, since SetUp leaves open who leads.
class PartyButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetStateState();
    ResetStageState();
    BuildPartyOptionDialog();
    BuildPartyMenuDialog();
    BuildPartyMemberDialog();
    MyCharacterId = kButtonsOwnId;
    GetPartyState().PartyActive() = 1;
    saved_code_page_ = ClientCodePage;
    // Names go out as bytes in the client's code page. Fixing it at 949, the Korean one, keeps the
    // bytes independent of other tests, and the old value is put back in TearDown.
    ClientCodePage = 949;
  }
  void TearDown() override {
    // These dialogs are shared by all tests, so controls left behind would meet the ones the next
    // SetUp builds. The messenger dialog is in the list because some tests add a party list to it.
    for (CGUIDialog* d : {&P().PartyOptionDialog, &P().PartyMenuDialog, &P().PartyMemberDialog,
                          &GetMessengerDialogs().MessengerDialog}) {
      d->RemoveAllControls();
      d->SetVisible(0);
    }
    ClientCodePage = saved_code_page_;
    MyCharacterId = 0;
    ResetStageState();
    UiCaseTest::TearDown();
  }
  static PartyDialogs& P() { return GetPartyDialogs(); }
  static CGUIDialog& Options() { return P().PartyOptionDialog; }
  static bool Shown(uint32_t id) { return Options().GetButton(id)->visible != 0; }
  static void Press(uint32_t id) {
    // The id alone picks the dialog: from the menu's dialog id upwards it is a menu button, below
    // that an option button. An id from another window would end up in the wrong dialog.
    CGUIDialog& d = id >= kPartyMenuDialogId ? P().PartyMenuDialog : Options();
    Click(d.GetButton(id));
  }
  // The member list: `leader` first, then the other of the own character and the rival.
  static void Members(int32_t leader) {
    auto& list = GetPartyState().PartyMemberList;
    const int32_t other = leader == kButtonsOwnId ? kButtonsRivalId : kButtonsOwnId;
    // With leader 41 the list is Rival in record 0 and Walker in record 1, with leader 500 the
    // other way round. Records from 2 on are not touched, so a test that depends on them sets them
    // itself.
    for (auto [record, id, name] :
         {std::tuple{0, leader, leader == kButtonsOwnId ? u"Walker" : u"Rival"},
          std::tuple{1, other, other == kButtonsOwnId ? u"Walker" : u"Rival"}}) {
      PartyMemberRecord& r = list[static_cast<size_t>(record)];
      r.characterId = id;
      // The copy below writes no terminator, and the end of a longer name from before would
      // otherwise stay behind the new one.
      r.name.fill(u'\0');
      std::u16string_view n(name);
      std::copy(n.begin(), n.end(), r.name.begin());
    }
  }
  // The member menu opened on the panel's first row.
  static void ChooseFirstRow() {
    // Row 1 stands for member record 1, because record 0 is the leader. With the own character
    // leading that is the rival. A row of -1 means nobody is chosen.
    GetStaticContentState().PartyMenuRow = 1;
    P().PartyMenuDialog.SetVisible(1);
    // The menu's controls have consecutive ids from the picture to the leave button. All are
    // shown, so that a test can see them being hidden.
    for (uint32_t id = kPartyMenuPicture; id <= kPartyLeaveButton; ++id)
      P().PartyMenuDialog.GetControlById(id)->visible = 1;
  }

  // Most ids answer with T and their number. 1050002 has a real text, because its %s must be seen
  // to take the member's name.
  test::StringTableFixture strings_{{1050025, 1050061, 1050047, 1050026, 1050029, 1065232, 1050003,
                                     1050031, 1071016, 1030070, 1010038},
                                    {{1050002, "Make %s the leader?"}}};
  test::EventMapPortFake events_;
  uint32_t saved_code_page_ = 0;
};

TEST_F(PartyButtonsCaseTest, TheLeaderOpensAColumnTo114AndAChoiceSendsItAndClosesTo36) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // A serial other than zero, so that the zero serial in the messages below shows it was left out
  // on purpose and not just still at its start value.
  SendSerial = 7;
  Members(kButtonsOwnId);
  EXPECT_EQ(Options().height, 36);
  Press(kPartyExpMenuButton);
  EXPECT_EQ(Options().height, 114);
  EXPECT_TRUE(Shown(kPartyExpShareButton));
  EXPECT_TRUE(Shown(kPartyExpMoreButton));
  Press(kPartyExpShareButton);
  EXPECT_EQ(Options().height, 36);
  EXPECT_FALSE(Shown(kPartyExpShareButton));
  EXPECT_FALSE(Shown(kPartyExpMoreButton));
  // The choice closed the column, so it has to be opened again before the second experience button
  // can be pressed.
  Press(kPartyExpMenuButton);
  Press(kPartyExpMoreButton);
  Press(kPartyLootMenuButton);
  EXPECT_EQ(Options().height, 114);
  EXPECT_TRUE(Shown(kPartyLootBasicButton));
  EXPECT_TRUE(Shown(kPartyLootFreeButton));
  Press(kPartyLootFreeButton);
  EXPECT_EQ(Options().height, 36);
  EXPECT_FALSE(Shown(kPartyLootBasicButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  struct Rule {
    uint16_t type;
    uint32_t value;
  };
  // Six presses give three messages: opening a column sends nothing. Sharing sends 418 with 1, the
  // other experience choice 418 with 0, and free looting 924 with 1.
  const Rule rules[] = {{418, 1}, {418, 0}, {924, 1}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(sent[i].size(), 16u);
    EXPECT_EQ(Type(sent[i]), rules[i].type);
    EXPECT_EQ(GetLe32(sent[i].data() + 12), rules[i].value) << "bytes 13 to 15 are zero";
    EXPECT_EQ(GetLe32(sent[i].data() + 8), 0u) << "both rules go without a serial";
  }
}

TEST_F(PartyButtonsCaseTest, ASecondPressOfTheColumnClosesItsChoicesAndKeepsTheHeight) {
  Members(kButtonsOwnId);
  Press(kPartyLootMenuButton);
  Press(kPartyLootMenuButton);
  EXPECT_FALSE(Shown(kPartyLootBasicButton));
  EXPECT_FALSE(Shown(kPartyLootFreeButton));
  // The second press hides the choices but leaves the window at 114. Only making a choice brings
  // it back to 36.
  EXPECT_EQ(Options().height, 114);
}

TEST_F(PartyButtonsCaseTest, AMemberWhoDoesNotLeadIsToldAndOutsideAPartyNothingHappens) {
  Members(kButtonsRivalId);
  Press(kPartyExpMenuButton);
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1050025"), 255, 50, 50, 2000));
  Press(kPartyLootMenuButton);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1050061");
  EXPECT_FALSE(Shown(kPartyExpShareButton));
  EXPECT_FALSE(Shown(kPartyLootFreeButton));
  EXPECT_EQ(Options().height, 36);
  // Emptied because the refusals above left notices, and the count below has to show that nothing
  // new was said.
  MainNoticeLines = CNoticeLines{};
  // The own character leads again here, so the silence comes from being outside a party and not
  // from the lead check.
  GetPartyState().PartyActive() = 0;
  Members(kButtonsOwnId);
  Press(kPartyExpMenuButton);
  EXPECT_FALSE(Shown(kPartyExpShareButton));
  EXPECT_EQ(MainNoticeLines.count, 0);
}

TEST_F(PartyButtonsCaseTest, EntrustingAsksAboutTheChosenMemberAndClosesTheMenu) {
  Members(kButtonsOwnId);
  ChooseFirstRow();
  Press(kPartyLeaderEntrustButton);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].kind, 50413);
  // The name is that of record 1, found through the row set by ChooseFirstRow.
  EXPECT_EQ(RecentSystemMessages()[0].text, u"Make Rival the leader?");
  EXPECT_FALSE(P().PartyMenuDialog.visible);
  for (uint32_t id = kPartyMenuPicture; id <= kPartyLeaveButton; ++id)
    EXPECT_FALSE(P().PartyMenuDialog.GetControlById(id)->visible) << id;
}

// Each case breaks one condition and keeps the others good, so its notice can come from that
// condition only.
TEST_F(PartyButtonsCaseTest, EntrustAndKickRefusals) {
  struct Case {
    const char* name;
    int32_t leader;
    int32_t row;
    bool gt_map;
    uint32_t button;
    const char16_t* notice;  // none: nothing said
    // It comes last and has a default, so that only the first case has to name it.
    int32_t gt_state = 0;    // the running gt event's state word
  };
  // The two buttons differ on the gt event's map: entrusting explains itself with a notice, while
  // kicking is refused without a word.
  const Case cases[] = {
      {"entrust in the gt event's first state", kButtonsOwnId, 1, false, kPartyLeaderEntrustButton,
       u"T1065232", 1},
      {"entrust, not the leader", kButtonsRivalId, 1, false, kPartyLeaderEntrustButton,
       u"T1050047"},
      {"entrust, nobody chosen", kButtonsOwnId, -1, false, kPartyLeaderEntrustButton, u"T1050026"},
      {"entrust on the running gt event's map", kButtonsOwnId, 1, true, kPartyLeaderEntrustButton,
       u"T1065232"},
      {"kick, not the leader", kButtonsRivalId, 1, false, kPartyKickOutButton, u"T1050029"},
      {"kick, nobody chosen", kButtonsOwnId, -1, false, kPartyKickOutButton, u"T1050026"},
      {"kick on the gt event's map", kButtonsOwnId, 1, true, kPartyKickOutButton, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainNoticeLines = CNoticeLines{};
    ClearRecentSystemMessages();
    Members(c.leader);
    // The event counts as running when a case needs its map or its state. The first case has state
    // 1 and is not on the map, so the state alone must be enough to refuse.
    events_.gt_enabled = c.gt_map || c.gt_state != 0;
    events_.gt_event = c.gt_map;
    events_.gt_state = c.gt_state;
    ChooseFirstRow();
    // This has to come after ChooseFirstRow, which sets the row to 1 and would overwrite the
    // case's own value.
    GetStaticContentState().PartyMenuRow = c.row;
    Press(c.button);
    if (c.notice == nullptr) {
      EXPECT_EQ(MainNoticeLines.count, 0);
    } else {
      EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(c.notice), 255, 0, 0, 1600));
    }
    // A refused entrust must not also ask its question, and a refused kick must not open a box
    // either.
    EXPECT_TRUE(RecentSystemMessages().empty());
    EXPECT_FALSE(P().PartyMenuDialog.visible) << "the menu closes whatever the answer";
  }
}

TEST_F(PartyButtonsCaseTest, KickingSendsTheChosenMembersId) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Members(kButtonsOwnId);
  ChooseFirstRow();
  Press(kPartyKickOutButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 160);
  ASSERT_EQ(sent[0].size(), 16u);
  // The message carries the character id, 41, and not the row or the record index, which are both
  // 1 here.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), static_cast<uint32_t>(kButtonsRivalId));
}

TEST_F(PartyButtonsCaseTest, ThePaidRequestsCheckTheLeaderAndTheMoneyAndCloseTheirBox) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  // The button id selects the kind of request: 50002 is kind 1 and 50102 is kind 2. Each price is
  // tried one short and then exact, so 1999 fails and 2000 passes for the first, and 999 and 1000
  // do the same for the second.
  struct Case {
    const char* name;
    uint32_t button;
    bool in_party;
    int32_t leader;
    int64_t money;
    bool third_taken;
    const char16_t* box;  // none: the request goes out
  };
  const Case cases[] = {
      {"out of a party", 50002, false, kButtonsOwnId, 5000, false, u"T1050003"},
      {"not the leader", 50002, true, kButtonsRivalId, 5000, false, u"T1050031"},
      {"kind 1 short of 2,000", 50002, true, kButtonsOwnId, 1999, false, u"T1071016"},
      {"kind 1", 50002, true, kButtonsOwnId, 2000, false, nullptr},
      {"kind 2 short of 1,000", 50102, true, kButtonsOwnId, 999, false, u"T1071016"},
      {"kind 2 with a third member", 50102, true, kButtonsOwnId, 1000, true, u"T1030070"},
      {"kind 2", 50102, true, kButtonsOwnId, 1000, false, nullptr},
  };
  CGUIDialog box;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecentSystemMessages();
    GetPartyState().PartyActive() = c.in_party ? 1 : 0;
    Members(c.leader);
    // An id of -1 marks a free record. Members does not write record 2, so it is set for each
    // case, or the taken third place would carry over into the last one.
    GetPartyState().PartyMemberList[2].characterId = c.third_taken ? 77 : -1;
    state_->Pockets().money = c.money;
    box.SetVisible(1);
    // No real question is opened. The button only needs the right id to reach the handler and a
    // dialog pointer for the handler to close.
    CGUIButton yes(&box);
    yes.id = c.button;
    yes.dialog = &box;
    Click(&yes);
    EXPECT_FALSE(box.visible) << "the question closes first";
    if (c.box == nullptr) {
      EXPECT_TRUE(RecentSystemMessages().empty());
    } else {
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].text, c.box);
    }
  }
  const auto sent = Sent();
  // Seven presses, of which five are refused, leave one message of each kind in the order of the
  // cases.
  ASSERT_EQ(sent.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(sent[i].size(), 16u);
    EXPECT_EQ(Type(sent[i]), 319);
    EXPECT_EQ(GetLe32(sent[i].data() + 8), 0u) << "no send serial";
    EXPECT_EQ(GetLe32(sent[i].data() + 12), i + 1) << "the request kind";
  }
}

TEST_F(PartyButtonsCaseTest, TheLeadershipAnswerSendsTheRememberedOrTheSelectedName) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Members(kButtonsOwnId);
  CGUIListControl* rows = nullptr;
  ASSERT_TRUE(GetMessengerDialogs().MessengerDialog.AddListControl(kMessengerPartyList, 0, 0, 300,
                                                                   200, 4, nullptr, 0, 0, &rows));
  CGUIDialog box;
  CGUIButton yes(&box);
  yes.id = 50414;
  yes.dialog = &box;
  // Shows the question again and clicks yes, so that each call is a full answer and the closing
  // can be checked every time.
  auto answer = [&] {
    box.SetVisible(1);
    Click(&yes);
    EXPECT_FALSE(box.visible) << "the question closes after";
  };
  // With nothing to go by, the answer ends in the notice for nobody chosen and sends no message,
  // so only two messages are expected below.
  answer();  // no row selected, none remembered
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1050026");
  rows->AddRow(u"30", 0xFFFFFFFFu, 0, 0);
  // The answer takes the name from column 1. Column 0 holds other text and would give 30 as the
  // name.
  rows->SetCellText(0, 1, u"Messenger");
  rows->SelectRow(0);
  answer();
  // The row in the messenger list is still selected, so getting Walker and not Messenger shows
  // that the remembered record comes first.
  GetUiState().PendingPartyMemberIndex = 0;
  answer();  // the remembered record: the own character's first record here
  // The index is used once and then cleared. If it stayed, a later answer for a selected row would
  // still go to the remembered member.
  EXPECT_EQ(GetUiState().PendingPartyMemberIndex, -1);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& m : sent) {
    ASSERT_EQ(m.size(), 36u);
    EXPECT_EQ(Type(m), 513);
    EXPECT_EQ(GetLe16(m.data() + 4), 32) << "the header counts 32";
    EXPECT_EQ(GetLe32(m.data() + 8), 0u) << "serial 0";
    EXPECT_EQ(GetLe32(m.data() + 32), 0u) << "four zero bytes after the name";
  }
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Messenger");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[1].data() + 12)), "Walker");
}

TEST_F(PartyButtonsCaseTest, TheLeadershipAnswerEntrustsTheMemberTheMenuChose) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Members(kButtonsOwnId);
  // The messenger's party list shows another row selected: the answer must not take it.
  CGUIListControl* rows = nullptr;
  ASSERT_TRUE(GetMessengerDialogs().MessengerDialog.AddListControl(kMessengerPartyList, 0, 0, 300,
                                                                   200, 4, nullptr, 0, 0, &rows));
  rows->AddRow(u"30", 0xFFFFFFFFu, 0, 0);
  rows->SetCellText(0, 1, u"Messenger");
  rows->SelectRow(0);
  ChooseFirstRow();
  Press(kPartyLeaderEntrustButton);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  // Entrusting stores the record index when it asks, and the answer reads it later. This is the
  // only link between the two, so the question's text plays no part in who is chosen.
  EXPECT_EQ(GetUiState().PendingPartyMemberIndex, 1) << "the rival's record";
  CGUIDialog box;
  CGUIButton yes(&box);
  yes.id = 50414;
  yes.dialog = &box;
  box.SetVisible(1);
  Click(&yes);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 513);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Rival");
  EXPECT_EQ(GetUiState().PendingPartyMemberIndex, -1);
}

TEST_F(PartyButtonsCaseTest, ALongNameIsCutWithinItsTwentyBytes) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Members(kButtonsOwnId);
  PartyMemberRecord& own = GetPartyState().PartyMemberList[0];
  // Twenty letters would fill the whole field and leave no room for the terminator, so the last
  // one, T, has to go.
  const std::u16string_view long_name = u"ABCDEFGHIJKLMNOPQRST";
  std::copy(long_name.begin(), long_name.end(), own.name.begin());
  GetUiState().PendingPartyMemberIndex = 0;
  CGUIButton yes(&P().PartyOptionDialog);
  yes.id = 50414;
  Click(&yes);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The length is given, so this compares just the 19 letters and does not depend on a terminator.
  // The next check covers that.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12), 19),
            "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(sent[0][31], 0) << "the field ends on its terminator";
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The leave question's yes-answer empties the party at once, between its two messages.
TEST_F(PartyButtonsCaseTest, LeavingSends325EmptiesThePartyThenSends159) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  Members(kButtonsOwnId);
  // Membership is kept in three places: this list, the party table and the records Members filled.
  // Each needs an entry beforehand to show that leaving empties it.
  MemberList.members[1].id = kButtonsRivalId;
  GetPartyState().PartyMemberTable[1].id = kButtonsRivalId;
  GetPartyState().inParty = 1;
  Options().SetVisible(1);
  // The column is opened first, so the window stands at 114 and its closing to 36 on leaving is a
  // real change.
  Press(kPartyExpMenuButton);
  ASSERT_TRUE(Shown(kPartyExpShareButton));
  CGUIListControl* rows = nullptr;
  ASSERT_TRUE(GetMessengerDialogs().MessengerDialog.AddListControl(kMessengerPartyList, 0, 0, 300,
                                                                   200, 4, nullptr, 0, 0, &rows));
  rows->AddRow(u"30", 0xFFFFFFFFu, 0, 0);
  ChooseFirstRow();
  // Mini-game values that differ from the empty ones, -1 and a zero character, so that the reset
  // can be seen.
  GetUiState().Minigame.scoreSlots[3] = 12;
  GetUiState().Minigame.names[0][0] = u'W';
  CGUIDialog box;
  box.SetVisible(1);
  CGUIButton yes(&box);
  yes.id = 50004;
  yes.dialog = &box;
  Click(&yes);
  EXPECT_FALSE(box.visible) << "the question closes first";
  EXPECT_FALSE(Options().visible);
  EXPECT_FALSE(Shown(kPartyExpShareButton));
  EXPECT_FALSE(Shown(kPartyExpMoreButton));
  EXPECT_EQ(Options().height, 36);
  EXPECT_FALSE(P().PartyMenuDialog.visible) << "the recruit controls go";
  EXPECT_EQ(rows->GetRowCount(), 0);
  EXPECT_EQ(GetPartyState().PartyActive(), 0);
  EXPECT_EQ(GetPartyState().inParty, 0);
  EXPECT_EQ(+MemberList.members[1].id, -1);
  EXPECT_EQ(GetPartyState().PartyMemberList[0].characterId, -1);
  EXPECT_EQ(GetPartyState().PartyMemberTable[1].id, -1) << "the party table empties too";
  EXPECT_EQ(GetUiState().Minigame.scoreSlots[3], -1) << "the mini-game HUD is reset";
  EXPECT_EQ(GetUiState().Minigame.names[0][0], u'\0');
  // Both messages are a bare 12-byte header, so they carry no party or member id.
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Type(sent[0]), 325);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "no send serial";
  EXPECT_EQ(Type(sent[1]), 159);
  EXPECT_EQ(sent[1].size(), 12u);
}

TEST_F(PartyButtonsCaseTest, LeavingIsRefusedOnlyWhileThePartysMatchIsUnderWay) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  struct Case {
    int32_t first;
    int32_t second;
    bool refused;
  };
  // Leaving is refused only when both values say so: the first is not -1 and the second is not 0.
  // The other two cases each spoil one of them, and the player gets out.
  const Case cases[] = {{4, 1, true}, {-1, 1, false}, {4, 0, false}};
  for (const Case& c : cases) {
    // Gives each case its own number in a failure: 41, -9 and 40.
    SCOPED_TRACE(c.first * 10 + c.second);
    ClearRecentSystemMessages();
    // Set again for every case, because a case that is allowed to leave ends with the player
    // outside the party.
    GetPartyState().PartyActive() = 1;
    GetUiState().Minigame.partyMatch = {c.first, c.second};
    CGUIDialog box;
    box.SetVisible(1);
    CGUIButton yes(&box);
    yes.id = 50004;
    yes.dialog = &box;
    Click(&yes);
    // The question closes whether or not the player may leave, and a refusal then shows a box of
    // its own.
    EXPECT_FALSE(box.visible);
    if (c.refused) {
      ASSERT_EQ(RecentSystemMessages().size(), 1u);
      EXPECT_EQ(RecentSystemMessages()[0].text, u"T1010038");
      EXPECT_EQ(GetPartyState().PartyActive(), 1) << "the player stays in the party";
    } else {
      EXPECT_TRUE(RecentSystemMessages().empty());
      EXPECT_EQ(GetPartyState().PartyActive(), 0);
    }
  }
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 4u) << "two leaves, two messages each";
}

}  // namespace
}  // namespace vaelmoor
