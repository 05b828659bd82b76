// The messenger window's list buttons and the replies of their questions: the mentor, room,
// member, friend and block lists, and the answers to the messenger connection's question.
#include "ui/events/messenger_list_controls.h"
#include "gui/chat_room_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "charselect/my_char_select.h"
#include "gui/chat_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/system_message.h"
#include "messenger_case_fixture.h"
#include "net/messenger_server.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/slash_command_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// Clicks the list buttons of the messenger window, the chat room menus and the message box, then
// checks the request bytes, the newest box and the row marks. The handlers take their target from
// the list rows, so each test fills the list first and then picks a row. Mentor and room actions
// use the one selected row, while members, friends and blocked names go by the selectedFlag of
// each row. Where a question comes first, the button only raises it and the request is sent by a
// second click on the reply button.
class MessengerListControlsTest : public test::MessengerCaseTest {
 protected:
  static CGUIListControl& List(uint32_t id) {
    CGUIListControl* list = Window().GetListControl(id);
    EXPECT_NE(list, nullptr) << id;
    return *list;
  }
  static CGUIListControl& Members() {
    return *GetChatRoomDialogs().ChatRoomDialog.GetListControl(kChatRoomMemberList);
  }
  // A row of two cells (a number or name, then a name), marked when asked.
  static void AddNamedRow(CGUIListControl& list, const std::u16string& first,
                          const std::u16string& second, bool marked = false) {
    list.AddRow(first, 0xFFFFFFFFu, 0, 0);
    // AddRow fills only cell 0, so the second cell is set afterwards on the row just appended, the
    // last one.
    const int32_t row = list.GetRowCount() - 1;
    list.SetCellText(row, 1, second);
    list.GetRow(row)->selectedFlag = marked ? 1 : 0;
  }
  // A reply button on the message box, shown, then clicked.
  static void ClickReply(uint32_t id) {
    SystemMessageDialog.visible = 1;
    ClickIn(SystemMessageDialog, id);
  }
  static std::string NameAt(const std::vector<uint8_t>& m, size_t offset) {
    // Reads up to the first zero byte, so the name in the request must end with one inside its
    // field.
    return std::string(reinterpret_cast<const char*>(m.data() + offset));
  }
  static int32_t LastBoxKind() {
    const auto all = RecentSystemMessages();
    // Gives 0 when no box was raised, otherwise the kind of the newest one.
    return all.empty() ? 0 : all.back().kind;
  }

  // Plain ids read back as "T" and their number. The paired ones carry a format, where the name
  // replaces %s: "kick %s?" gives "kick Ada?".
  test::StringTableFixture strings_{
      {1110073, 1044034, 1044033, 1043033, 1043032, 1044014, 1090128, 1022088, 1022087},
      {{1050962, "kick %s?"}, {1043003, "out %s?"}}};
};

TEST_F(MessengerListControlsTest, AMentorRowButtonSendsItsRowsNameOnlyWhenTheFieldHoldsItWhole) {
  CGUIListControl& mentors = List(kMessengerFollowerList);
  AddNamedRow(mentors, u"1", u"Ada");
  AddNamedRow(mentors, u"2", u"");
  // The name field is 20 bytes, the 22-byte request less its 2-byte number, so it holds 19
  // characters and a closing zero. These 20 do not fit.
  AddNamedRow(mentors, u"3", std::u16string(20, u'x'));
  // The button's distance from the first id is the row index: the first id is Ada's row, the next
  // one the row with the empty name.
  ClickIn(Window(), kMessengerFeeReceiveFirst);
  EXPECT_TRUE(LastBox().empty());
  ClickIn(Window(), kMessengerFeeReceiveFirst + 1);  // an empty name
  EXPECT_EQ(LastBox(), u"T1110073");
  ClearRecentSystemMessages();
  // A name that is too long is dropped silently, unlike the empty name, which raises a box.
  ClickIn(Window(), kMessengerFeeReceiveFirst + 2);  // 20 bytes: not sent cut
  ClickIn(Window(), kMessengerFeeReceiveLast);       // no such row
  EXPECT_TRUE(LastBox().empty());
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3928);
  EXPECT_EQ(sent[0].size(), 22u);
  EXPECT_EQ(NameAt(sent[0], 2), "Ada");
}

TEST_F(MessengerListControlsTest, TheMentorKickAsksWithTheNameAndItsReplySendsAndClosesTheBox) {
  CGUIListControl& mentors = List(kMessengerFollowerList);
  AddNamedRow(mentors, u"1", u"Ada");
  // Without a selected row the button gives the refusal text and no question.
  ClickIn(Window(), kMessengerFollowerConfirmButton);  // nothing selected
  EXPECT_EQ(LastBox(), u"T1110073");
  mentors.SelectRow(0);
  ClickIn(Window(), kMessengerFollowerConfirmButton);
  EXPECT_EQ(LastBox(), u"kick Ada?");
  EXPECT_EQ(LastBoxKind(), kMessengerFollowerConfirmQuestion);

  ClickReply(kMessengerFollowerConfirmYes);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3930);
  ASSERT_EQ(sent[0].size(), 26u);
  EXPECT_EQ(NameAt(sent[0], 2), "Ada");
  // After the number at 0 and the 20-byte name at 2, a 32-bit value of 1 follows at 22, which
  // makes 26 bytes.
  EXPECT_EQ(GetLe32(sent[0].data() + 22), 1u);
}

TEST_F(MessengerListControlsTest, TheRoomJoinReplyClosesTheBoxAndAsksForTheSelectedRoom) {
  CGUIListControl& rooms = List(kMessengerRoomList);
  AddNamedRow(rooms, u"12", u"Tea room");
  // The reply looks at the selection itself, so a click on it without a selected room adds no
  // request; the count of one below depends on that.
  ClickReply(71538);  // nothing selected: nothing sent
  rooms.SelectRow(0);
  ClickReply(71538);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 80u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3204);
  // Cell 0 shows room 12 and the request carries 11, one less than the number in the list.
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 11u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 4u);
  EXPECT_EQ(NameAt(sent[0], 16), "Tea room");
}

TEST_F(MessengerListControlsTest, TheMemberKickLeavesThePlayerAloneWhateverTheLetterCase) {
  // Eight bytes are three 16-bit characters and the closing zero.
  std::memcpy(g_pMyInfoState->Character().characterName, u"Ada", 8);
  CGUIListControl& members = Members();
  members.style |= 1;  // rows marked one by one
  // Both members are marked, so the button takes the first marked row. That is aDA, which equals
  // the player's name Ada once letter case is ignored.
  AddNamedRow(members, u"1", u"aDA", true);
  AddNamedRow(members, u"2", u"Bo", true);
  GetChatRoomDialogs().ChatRoomDialog.visible = 1;
  ClickIn(GetChatRoomDialogs().ChatRoomMemberMenuDialog,
          kChatRoomMemberRemoveButton);  // the player: nothing
  // With the player as the target the reply sends nothing either, which keeps the total at two
  // requests.
  ClickReply(71523);
  EXPECT_TRUE(LastBox().empty());

  // The search goes on after the kept index: with 0 kept, row 0 is passed over and row 1, Bo, is
  // next.
  GetMessengerWindowState().ChatRoomMemberIndex = 0;  // the next selected after the player
  GetChatRoomDialogs().ChatRoomDialog.visible = 0;
  ClickIn(GetChatRoomDialogs().ChatRoomMemberMenuDialog,
          kChatRoomMemberRemoveButton);  // the room hidden: nothing
  EXPECT_TRUE(LastBox().empty());
  GetChatRoomDialogs().ChatRoomDialog.visible = 1;
  ClickIn(GetChatRoomDialogs().ChatRoomMemberMenuDialog, kChatRoomMemberRemoveButton);
  EXPECT_EQ(LastBox(), u"out Bo?");
  EXPECT_EQ(LastBoxKind(), 71522);
  ClickReply(71523);
  // The slot question's reply takes the member at the slot it kept.
  GetMessengerWindowState().ChatRoomSlotIndex = 0;
  // This reply takes the member by the kept slot and not by the marks, so slot 0 gives aDA.
  ClickReply(71517);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  const auto sent = Requests();
  // Of the three reply clicks only the last two send, each with its own message number: 3218 for
  // the marked member, 3220 for the slot.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3218);
  EXPECT_EQ(NameAt(sent[0], 2), "Bo");
  EXPECT_EQ(GetLe16(sent[1].data()), 3220);
  EXPECT_EQ(NameAt(sent[1], 2), "aDA");
}

TEST_F(MessengerListControlsTest, TheFriendButtonsRefuseNoneOrSeveralWithTheirOwnTexts) {
  struct Case {
    uint32_t id;
    int marked;
    const char16_t* box;
  };
  // Each button has one text for no mark and another for two marks, so the four cases raise four
  // different boxes.
  const Case cases[] = {{kMessengerFriendDeleteButton, 0, u"T1044034"},
                        {kMessengerWhisperButton, 0, u"T1043033"},
                        {kMessengerFriendDeleteButton, 2, u"T1044033"},
                        {kMessengerWhisperButton, 2, u"T1043032"}};
  for (const Case& c : cases) {
    CGUIListControl& friends = List(kMessengerFriendList);
    // The list lives on between cases, so the rows of the case before are dropped first.
    friends.RemoveAllRows();
    AddNamedRow(friends, u"1", u"Ada", c.marked > 0);
    AddNamedRow(friends, u"2", u"Bo", c.marked > 1);
    AddNamedRow(friends, u"3", u"Cy");
    // A value of 7 on each row shows whether the refusal resets it to 0.
    for (int32_t k = 0; k < 3; ++k) friends.GetRow(k)->value = 7;
    ClearRecentSystemMessages();
    ClickIn(Window(), c.id);
    EXPECT_EQ(LastBox(), c.box) << c.id << " " << c.marked;
    if (c.marked == 2) {
      // Delete keeps the marks and drops the rows' values; whisper drops the marks.
      EXPECT_EQ(friends.GetRow(0)->selectedFlag, c.id == kMessengerFriendDeleteButton ? 1 : 0)
          << c.id;
      EXPECT_EQ(friends.GetRow(1)->selectedFlag, c.id == kMessengerFriendDeleteButton ? 1 : 0)
          << c.id;
      EXPECT_EQ(friends.GetRow(0)->value, c.id == kMessengerFriendDeleteButton ? 0u : 7u) << c.id;
    }
  }
  // None of the four refusals may reach the server.
  EXPECT_TRUE(Requests().empty());
}

TEST_F(MessengerListControlsTest, OneMarkedFriendIsDeletedOrWhisperedTo) {
  CGUIListControl& friends = List(kMessengerFriendList);
  friends.style |= 1;  // the friend list marks several rows
  AddNamedRow(friends, u"1", u"Ada");
  // Only the second row is marked, so Bo, and not simply the first friend, must be the target.
  AddNamedRow(friends, u"2", u"Bo", true);
  ClickIn(Window(), kMessengerFriendDeleteButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3606);
  EXPECT_EQ(NameAt(sent[0], 2), "Bo");

  // Bo is not marked again here: the delete leaves the mark in place, and the whisper button finds
  // him by it.
  ClickIn(Window(), kMessengerWhisperButton);
  EXPECT_EQ(stage_->Chat().WhisperTarget, u"Bo");
  // Starting a whisper also switches the chat to tab 3.
  EXPECT_EQ(stage_->Chat().ChatTab, 3);
}

TEST_F(MessengerListControlsTest, TheFriendWhisperGoesToTheWholeNameWithTheWhisperFilterOn) {
  // The chat dialogs are built first because this whisper is checked through the chat window as
  // well as the stage.
  GetChatDialogs().BuildChatDialogs();
  const std::u16string name = u"Wwwwwwwwwwwwwwwwwww";
  CGUIListControl& friends = List(kMessengerFriendList);
  friends.style |= 1;  // the friend list marks several rows
  AddNamedRow(friends, u"1", name, true);
  // The preset entry starts at 0, so the click itself has to switch it on.
  stage_->Chat().ChatTabFilterPresets[3][3] = 0;
  ClickIn(Window(), kMessengerWhisperButton);
  ExpectWhisperStartedTo(name);
}

TEST_F(MessengerListControlsTest, TheBlockRemovalSendsEveryMarkedNameOfTheFirstListFirst) {
  CGUIListControl& first = List(kMessengerBlockList);
  CGUIListControl& second = List(kMessengerBlockSecondList);
  // Block rows hold the name in cell 0, unlike friend rows, where it is in cell 1.
  first.AddRow(u"Ada", 0xFFFFFFFFu, 0, 0);
  first.AddRow(u"Bo", 0xFFFFFFFFu, 0, 0);
  first.AddRow(u"Cy", 0xFFFFFFFFu, 0, 0);
  second.AddRow(u"Di", 0xFFFFFFFFu, 0, 0);
  first.GetRow(0)->selectedFlag = 1;
  // Rows 0 and 2 are marked and Bo between them is not, so the removal must skip over him and go
  // on.
  first.GetRow(2)->selectedFlag = 1;
  second.GetRow(0)->selectedFlag = 1;
  ClickIn(Window(), kMessengerBlockRemoveButton);
  const auto sent = Requests();
  // One request goes out for each marked name: the first list in row order, then the second.
  ASSERT_EQ(sent.size(), 3u);
  const char* names[] = {"Ada", "Cy", "Di"};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(GetLe16(sent[k].data()), 3054);
    EXPECT_EQ(NameAt(sent[k], 2), names[k]);
  }
}

TEST_F(MessengerListControlsTest, TheBlockAddReplyRefusesFullListsNoFriendsAndNoneMarked) {
  CGUIListControl& friends = List(kMessengerFriendList);
  // The friend list is still empty here, which has its own text, separate from a filled list
  // without marks.
  ClickReply(kMessengerBlockFriendYes);
  EXPECT_EQ(LastBox(), u"T1022088");
  AddNamedRow(friends, u"1", u"Ada");
  AddNamedRow(friends, u"2", u"Bo");
  ClickReply(kMessengerBlockFriendYes);
  EXPECT_EQ(LastBox(), u"T1022087");
  // With Bo marked and room in the block lists the reply sends its request and closes the box.
  friends.GetRow(1)->selectedFlag = 1;
  ClickReply(kMessengerBlockFriendYes);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  // Ten names in each list, 20 in all, fill both. Bo is still marked, so only the full lists can
  // stop the next reply.
  for (uint32_t id : {kMessengerBlockList, kMessengerBlockSecondList})
    for (int k = 0; k < 10; ++k) List(id).AddRow(u"n", 0xFFFFFFFFu, 0, 0);
  ClickReply(kMessengerBlockFriendYes);
  EXPECT_EQ(LastBox(), u"T1090128");
  const auto sent = Requests();
  // Four replies were clicked and only the third passed every check.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3052);
  EXPECT_EQ(NameAt(sent[0], 2), "Bo");
}

TEST_F(MessengerListControlsTest, TheMessengerQuestionsRepliesAnswerZeroAndOneAndDropTheName) {
  for (uint32_t id : {37965u, 37966u}) {
    // The name is set on each pass because the reply before has emptied it.
    GetMessengerServer().masterRequesterName = u"Ada";
    ClickReply(id);
    EXPECT_EQ(SystemMessageDialog.visible, 0) << id;
    EXPECT_TRUE(GetMessengerServer().masterRequesterName.empty()) << id;
    // Requests() has to empty its store when read, since each pass expects exactly one.
    const auto sent = Requests();
    ASSERT_EQ(sent.size(), 1u) << id;
    ASSERT_EQ(sent[0].size(), 26u);
    EXPECT_EQ(GetLe16(sent[0].data()), 3921);
    // The answer follows the button: 37965 gives 0 and 37966 gives 1.
    EXPECT_EQ(GetLe32(sent[0].data() + 2), id == 37965 ? 0u : 1u);
    // The name still reaches the request although the server's copy is empty afterwards, so it is
    // written before the field is cleared. It starts at 6, after the 2-byte number and the 4-byte
    // answer.
    EXPECT_EQ(NameAt(sent[0], 6), "Ada");
  }
}

// The friend list's row menu 71322, opened on a row of list kMessengerFriendList.
class MessengerRowMenuTest : public MessengerListControlsTest {
 protected:
  void SetUp() override {
    MessengerListControlsTest::SetUp();
    AddNamedRow(List(kMessengerFriendList), u"12", u"Ada");
    // Bo's row has an empty number, which tests how the menu reads a cell without digits.
    AddNamedRow(List(kMessengerFriendList), u"", u"Bo");
    GetMessengerDialogs().FriendMenuDialog.visible = 1;
  }
  // The friend menu finds its row in entry 3 of the popup rows, so this must be set before a menu
  // click.
  static void OpenOn(int32_t row) { GetUiState().ListPopupRows[3] = row; }
  static void ClickMenu(uint32_t id) {
    // A handled click hides the menu, so it is shown again before each one; a menu still visible
    // afterwards means the click did nothing.
    GetMessengerDialogs().FriendMenuDialog.visible = 1;
    ClickIn(GetMessengerDialogs().FriendMenuDialog, id);
  }
  test::StringTableFixture menu_strings_{{1044018, 1150094, 1051069}, {{1015905, "/invite"}}};
};

TEST_F(MessengerRowMenuTest, TheFirstButtonSendsTheRowsNameOnlyForARowWithAChannel) {
  MessengerWindowState& state = GetMessengerWindowState();
  OpenOn(0);
  ClickMenu(kFriendMenuEquipInfoButton);  // no channel was given for the row
  EXPECT_EQ(LastBox(), u"T1044018");
  EXPECT_EQ(GetMessengerDialogs().FriendMenuDialog.visible, 0);
  state.MessengerRowChannel[0] = 2;
  // Channel 0 counts as a given channel: Bo's row sends its request below.
  state.MessengerRowChannel[1] = 0;
  GetUserInfoDialogs().UserInfoDialog.visible = 1;
  // The user information window's request was awaited; closed by the menu, it no longer is.
  MyStage stage;
  g_pMyStage = &stage;
  stage.WindowsData().UserInfoPending = 1;
  ClearRecentSystemMessages();
  ClickMenu(kFriendMenuEquipInfoButton);
  // The kept number is the text of cell 0, "12", read as an integer.
  EXPECT_EQ(state.MessengerPendingNumber, 12);
  EXPECT_EQ(GetUserInfoDialogs().UserInfoDialog.visible, 0);
  EXPECT_EQ(stage.WindowsData().UserInfoPending, 0);
  // The pointer must not outlive the local stage, so it is cleared here, and the remaining clicks
  // run without a stage.
  g_pMyStage = nullptr;
  OpenOn(1);
  ClickMenu(kFriendMenuEquipInfoButton);  // an empty number reads as 0
  EXPECT_EQ(state.MessengerPendingNumber, 0);
  OpenOn(40);  // a row past the list
  // Row 40 does have a channel, so only the check against the two listed rows can stop it.
  state.MessengerRowChannel[40] = 1;
  ClickMenu(kFriendMenuEquipInfoButton);
  OpenOn(-1);
  ClickMenu(kFriendMenuEquipInfoButton);
  EXPECT_EQ(LastBox(), u"T1044018");
  const auto sent = Requests();
  // Five clicks give two requests: the row without a channel, row 40 and row -1 send nothing.
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& m : sent) {
    EXPECT_EQ(GetLe16(m.data()), 3010);
    EXPECT_EQ(m.size(), 22u);
  }
  EXPECT_EQ(NameAt(sent[0], 2), "Ada");
  EXPECT_EQ(NameAt(sent[1], 2), "Bo");
}

TEST_F(MessengerRowMenuTest, TheSlashButtonRunsTheCommandOnTheNameUnlessTheRowIsOnAnotherChannel) {
  test::SlashCommandPortFake commands;
  MessengerWindowState& state = GetMessengerWindowState();
  // The player is on channel 3, which the row channels below are compared with.
  GetMyCharSelect().SetChannelIndex(3);
  OpenOn(0);
  const struct {
    int32_t channel;
    // -1 and 0 do not block the command, and 3 matches the player's channel. 4 and 1 are other
    // channels and are refused.
    bool runs;
  } cases[] = {{-1, true}, {0, true}, {3, true}, {4, false}, {1, false}};
  for (const auto& c : cases) {
    commands.slash.clear();
    ClearRecentSystemMessages();
    state.MessengerRowChannel[0] = c.channel;
    ClickMenu(kFriendMenuPartyButton);
    // The menu closes whether the command runs or is refused.
    EXPECT_EQ(GetMessengerDialogs().FriendMenuDialog.visible, 0) << c.channel;
    if (c.runs) {
      // The command is the text of string 1015905, a space and the row's name.
      EXPECT_EQ(commands.slash, std::vector<std::u16string>{u"/invite Ada"}) << c.channel;
      EXPECT_TRUE(LastBox().empty()) << c.channel;
    } else {
      EXPECT_TRUE(commands.slash.empty()) << c.channel;
      EXPECT_EQ(LastBox(), u"T1150094") << c.channel;
    }
  }
  // The channel index sits in a shared object, so it is put back for the tests that follow.
  GetMyCharSelect().SetChannelIndex(0);
}

TEST_F(MessengerRowMenuTest, TheThirdButtonAsksForTheRowsGuildOnlyWithItsValueAndNeverOnTheme101) {
  MessengerWindowState& state = GetMessengerWindowState();
  OpenOn(1);
  ClickMenu(kFriendMenuGuildInfoButton);
  EXPECT_EQ(LastBox(), u"T1051069");
  // 0 is a valid value here; only a row that was given none is refused.
  state.MessengerRowValueB[1] = 0;
  GetStageState().CurrentTheme = 101;
  ClearRecentSystemMessages();
  ClickMenu(kFriendMenuGuildInfoButton);  // nothing at all there: the menu stays
  EXPECT_EQ(GetMessengerDialogs().FriendMenuDialog.visible, 1);
  GetStageState().CurrentTheme = 1;
  ClickMenu(kFriendMenuGuildInfoButton);
  EXPECT_EQ(GetMessengerDialogs().FriendMenuDialog.visible, 0);
  EXPECT_EQ(GetMessengerServer().characterInfoPending, 1);
  // The pending flag belongs to the shared server object and would otherwise carry over into later
  // tests.
  GetMessengerServer().characterInfoPending = 0;
  const auto sent = Requests();
  // The refused click and the one on theme 101 add nothing, so only the last click shows up.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3114);
  EXPECT_EQ(NameAt(sent[0], 2), "Bo");
}

}  // namespace
}  // namespace vaelmoor
