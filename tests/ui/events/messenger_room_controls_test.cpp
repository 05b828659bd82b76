// The messenger window's chat-room, invitation, block, follower, fee and letter buttons, and
// the recruitment board's place guard.
#include "ui/events/messenger_room_controls.h"
#include "field/field_state.h"
#include "gui/chat_room_ids.h"
#include "state/party_state.h"
#include "state/state_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/create_chat_room_ids.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/system_message.h"
#include "messenger_case_fixture.h"
#include "net/messenger_server.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/my_stage_events.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_messenger.h"
#include "state/own_trade.h"
#include "support/cash_shop_port_fake.h"
#include "support/couple_window_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {
namespace {

// Clicks one button at a time and compares the dialogs shown, the boxes and notices raised and the
// messages sent. SetUp builds three dialogs that the buttons or their follow-up clicks use, and
// names the own character Walker for the self-invitation checks. Party packets are read through
// Sent(), with their fields from byte 12; the other messages are read through Requests() and start
// with their type. Refusals arrive either as a box, read by LastBox(), or as a notice, read by
// NewestNotice(). Cases that need a player lend player_ to the stage and take it back at their
// end.
class MessengerRoomControlsTest : public test::MessengerCaseTest {
 protected:
  void SetUp() override {
    MessengerCaseTest::SetUp();
    ResetStateState();
    BuildInviteNameDialog();
    BuildFollowerInviteDialog();
    BuildSecondSmallInputDialog();
    // Mixed case here, while the cases type WALKER and walker: being refused with those proves
    // that the own name is compared without regard to case.
    std::u16string own = u"Walker";
    std::copy(own.begin(), own.end(), g_pMyInfoState->Character().characterName);
  }
  void TearDown() override {
    ResetStageState();
    MessengerCaseTest::TearDown();
  }
  static CGUIDialog& Form() { return GetChatRoomDialogs().CreateChatRoomDialog; }
  static CGUIDialog& Room() { return GetChatRoomDialogs().ChatRoomDialog; }
  static CGUIDialog& NameBox() { return GetChatRoomDialogs().InviteNameDialog; }
  static OwnMessenger& Own() { return g_pMyInfoState->Messenger(); }
  // A missing static gives a text that no check expects, so the comparison fails readably instead
  // of crashing on null.
  static std::u16string StaticText(CGUIDialog& d, uint32_t id) {
    const CGUIStatic* s = d.GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"(none)";
  }
  // 255 stands for a missing control. It is neither 0 nor 1, so a check for hidden fails too when
  // the control is not there.
  static uint8_t Shown(CGUIDialog& d, uint32_t id) {
    const CGUIControl* c = d.GetControlById(id);
    return c != nullptr ? c->visible : 255;
  }
  static void Type(CGUIDialog& d, uint32_t id, const std::u16string& text) {
    CGUIIMEEditBox* edit = d.GetIMEEditBox(id);
    // A fatal assertion leaves only this helper, which is why it returns void. The calling case
    // goes on with the failure recorded and the text not typed.
    ASSERT_NE(edit, nullptr) << id;
    edit->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  using MessengerCaseTest::Type;
  static std::string NameAt(const std::vector<uint8_t>& m, size_t offset) {
    return std::string(reinterpret_cast<const char*>(m.data() + offset));
  }
  // Gives 0 when no box is recorded, so a check for a particular kind fails rather than reading an
  // empty list.
  static int32_t LastBoxKind() {
    const auto all = RecentSystemMessages();
    return all.empty() ? 0 : all.back().kind;
  }

  test::StringTableFixture strings_{
      {1044030, 1044020, 1044023, 1043018, 1044041, 1043022, 1050039, 1044029, 1050048, 1050044,
       1050047, 1090128, 1044057, 1050979, 1050953, 1050955, 1010148, 1065207, 1050965, 1050906,
       1074359, 1050907, 1050908, 1100166, 1050909, 1050910, 1065197, 1074285, 1050911, 1050912,
       1040007, 1042022, 1065053, 1061015, 1061032, 1022017, 1060039},
      {{1043005, "%s is in a room"}}};
  // The stage gets a bare pointer to this member. It is destroyed before the base fixture's own
  // members, so the cases set LocalPlayer back to null.
  jObject_MyPlayer player_;
};

TEST_F(MessengerRoomControlsTest, TheRoomFormOpensForANewRoomOnlyWhileNoFormOrRoomIsOpen) {
  Room().visible = 1;
  ClickIn(Window(), kMessengerRoomCreateButton);
  EXPECT_EQ(Form().visible, 0);
  Room().visible = 0;
  // A leftover password typed before the form opens; finding the box empty afterwards proves that
  // opening clears it.
  Type(Form(), kCreateChatRoomPasswordBox, u"12");
  ClickIn(Window(), kMessengerRoomCreateButton);
  EXPECT_EQ(Form().visible, 1);
  EXPECT_EQ(Shown(Form(), kCreateChatRoomKindCombo), 0);
  EXPECT_EQ(Shown(Form(), kCreateChatRoomTitleBox), 1);
  EXPECT_EQ(StaticText(Form(), kCreateChatRoomMemberCount), u"10");
  EXPECT_TRUE(Form().GetIMEEditBox(kCreateChatRoomPasswordBox)->buffer.text.empty());
  EXPECT_EQ(GetMessengerWindowState().ChatRoomFormMode, 1);
  EXPECT_EQ(GetMessengerWindowState().ChatRoomInviteFlag, 0);
  // Marks the open form. A second click that set it up again would put the count back to 10, so
  // the 4 staying shows that the click was ignored.
  Form().GetStatic(kCreateChatRoomMemberCount)->SetTextNoResize(u"4");
  ClickIn(Window(), kMessengerRoomCreateButton);  // the form is open already
  EXPECT_EQ(StaticText(Form(), kCreateChatRoomMemberCount), u"4");
}

TEST_F(MessengerRoomControlsTest, CallingFriendsNeedsAChosenFriendAndInvitesThemWithTheRoom) {
  CGUIListControl& friends = *Window().GetListControl(kMessengerFriendList);
  ClickIn(Window(), kMessengerRoomCallButton);
  EXPECT_EQ(LastBox(), u"T1044030");
  EXPECT_EQ(Form().visible, 0);
  friends.AddRow(u"1", 0xFFFFFFFFu, 0, 0);
  // The friend is chosen through the row's own flag; the list's selected index is not touched.
  friends.GetRow(0)->selectedFlag = 1;
  ClickIn(Window(), kMessengerRoomCallButton);
  EXPECT_EQ(Form().visible, 1);
  // This flag is what sets the call apart from a plain new room, which opens the same form with 0.
  EXPECT_EQ(GetMessengerWindowState().ChatRoomInviteFlag, 1);
}

TEST_F(MessengerRoomControlsTest, JoiningAsksForAnOpenRoomAndTheWordForALockedOne) {
  CGUIListControl& rooms = *Window().GetListControl(kMessengerRoomList);
  Room().visible = 1;
  // The list is empty as well at this point, yet the open room is reported. Its test therefore
  // comes before the one for a chosen row, which the next click reaches.
  ClickIn(Window(), kMessengerRoomJoinButton);
  EXPECT_EQ(LastBox(), u"T1044020");
  Room().visible = 0;
  ClickIn(Window(), kMessengerRoomJoinButton);
  EXPECT_EQ(LastBox(), u"T1044023");
  rooms.AddRow(u"1", 0xFFFFFFFFu, 0, 0);
  rooms.AddRow(u"2", 0xFFFFFFFFu, 0, 0);
  rooms.selected = 0;
  ClickIn(Window(), kMessengerRoomJoinButton);
  EXPECT_EQ(LastBox(), u"T1043018");
  EXPECT_EQ(LastBoxKind(), 71537);
  // Both rows carry the value 0, so the lock is found by the row's number: row 1 reads
  // chatRoomLocked[1].
  Own().chatRoomLocked[1] = 1;
  rooms.selected = 1;
  // Without clearing, the question for the open room would still be the last box and the emptiness
  // check below would mean nothing.
  ClearRecentSystemMessages();
  ClickIn(Window(), kMessengerRoomJoinButton);
  EXPECT_TRUE(LastBox().empty());
  CGUIDialog& password = GetSystemDialogs().SecondSmallInputDialog;
  EXPECT_EQ(password.visible, 1);
  EXPECT_EQ(StaticText(password, kCountBoxPrompt), u"T1044041");
  ASSERT_NE(password.GetIMEEditBox(kCountBoxEntry), nullptr);
  EXPECT_EQ(password.GetIMEEditBox(kCountBoxEntry)->maxBytes, 32);
  EXPECT_EQ(password.GetIMEEditBox(kCountBoxEntry)->maxWidth, 4);
}

TEST_F(MessengerRoomControlsTest, OnlyTheRoomsOwnerOpensItsOptionsWithTheTitle) {
  Room().visible = 1;
  ClickIn(Room(), kChatRoomOptionButton);
  EXPECT_EQ(LastBox(), u"T1043022");
  EXPECT_EQ(Form().visible, 0);
  Own().chatRoomOwner = 1;
  Own().chatRoomTitle = "Moor talk";
  ClickIn(Room(), kChatRoomOptionButton);
  EXPECT_EQ(Form().visible, 1);
  EXPECT_EQ(Form().GetIMEEditBox(kCreateChatRoomTitleBox)->buffer.text, u"Moor talk");
  // The title is filled in but hidden when options are edited, while a new room shows it.
  // ChatRoomFormMode tells the two uses apart: 0 here, 1 for a new room.
  EXPECT_EQ(Shown(Form(), kCreateChatRoomTitleBox), 0);
  EXPECT_EQ(GetMessengerWindowState().ChatRoomFormMode, 0);
  // The next refusal has the same text as the first one, so the old box has to go before the check
  // can prove anything.
  ClearRecentSystemMessages();
  ClickIn(Room(), kChatRoomOptionButton);  // the form is shown already
  EXPECT_EQ(LastBox(), u"T1043022");
}

TEST_F(MessengerRoomControlsTest, TheInviteBoxOpensUntilTheRoomIsFullAndItsNameLeavesAnyway) {
  // Three filled names make the room full. What counts is a free slot and not the length of the
  // list: clearing the middle name leaves three entries and opens the box.
  Own().chatRoomMembers = {u"Ada", u"Bo", u"Cy"};
  ClickIn(Room(), kChatRoomInviteButton);
  EXPECT_EQ(LastBox(), u"T1050039");
  EXPECT_EQ(NameBox().visible, 0);
  Own().chatRoomMembers[1].clear();
  ClickIn(Room(), kChatRoomInviteButton);
  EXPECT_EQ(NameBox().visible, 1);
  EXPECT_EQ(StaticText(NameBox(), kInviteNamePrompt), u"T1044029");
  // Room and party invitations share one dialog and differ in which OK button is shown, so opening
  // it for one has to hide the button of the other.
  EXPECT_EQ(Shown(NameBox(), kInviteNameRoomOkButton), 1);
  EXPECT_EQ(Shown(NameBox(), kInviteNamePartyOkButton), 0);
  Type(NameBox(), kInviteNameEdit, u"Dee");
  ClickIn(NameBox(), kInviteNameRoomOkButton);
  EXPECT_EQ(NameBox().visible, 0);
  EXPECT_TRUE(NameBox().GetIMEEditBox(kInviteNameEdit)->buffer.text.empty());
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3206);
  // Two bytes of type and twenty for the name.
  ASSERT_EQ(sent[0].size(), 22u);
  EXPECT_EQ(NameAt(sent[0], 2), "Dee");
}

TEST_F(MessengerRoomControlsTest, ThePartyInvitationByNameRefusesTheOwnNameAndSendsOthers) {
  GetPartyState().PartyActive() = 0;
  ClickIn(Window(), kMessengerPartyAddButton);
  EXPECT_EQ(NameBox().visible, 1);
  EXPECT_EQ(StaticText(NameBox(), kInviteNamePrompt), u"T1050048");
  EXPECT_EQ(Shown(NameBox(), kInviteNamePartyOkButton), 1);
  EXPECT_EQ(Shown(NameBox(), kInviteNameRoomOkButton), 0);
  // The own name in capitals is refused with a box and no packet leaves; the next name goes
  // through the same dialog.
  Type(NameBox(), kInviteNameEdit, u"WALKER");
  ClickIn(NameBox(), kInviteNamePartyOkButton);
  EXPECT_EQ(LastBox(), u"T1050044");
  EXPECT_TRUE(Sent().empty());
  Type(NameBox(), kInviteNameEdit, u"Ada");
  ClickIn(NameBox(), kInviteNamePartyOkButton);
  EXPECT_EQ(NameBox().visible, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 155);
  ASSERT_EQ(sent[0].size(), 36u);
  // The id field is -1, all bits set, since this invitation goes by the name at byte 16.
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 0xFFFFFFFFu);
  EXPECT_EQ(NameAt(sent[0], 16), "Ada");
}

// The gt event in its first state keeps the party invitation's name box shut.
TEST_F(MessengerRoomControlsTest, TheGtEventsFirstStateKeepsThePartyInvitationShut) {
  test::EventMapPortFake events;
  GetPartyState().PartyActive() = 0;
  events.gt_state = 1;
  ClickIn(Window(), kMessengerPartyAddButton);
  EXPECT_EQ(NameBox().visible, 0);
  // Only the state differs from the refused click, so the refusal belongs to state 1 and not to
  // the event as such.
  events.gt_state = 4;
  ClickIn(Window(), kMessengerPartyAddButton);
  EXPECT_EQ(NameBox().visible, 1);
}

TEST_F(MessengerRoomControlsTest, TheBlockBoxRefusesTwoFullListsAndOtherwiseToggles) {
  // Ten rows fill a list. The refusal needs both lists full: taking one row from the second is
  // enough to open the box, although the first still holds ten.
  for (uint32_t id : {kMessengerBlockList, kMessengerBlockSecondList})
    for (int k = 0; k < 10; ++k) Window().GetListControl(id)->AddRow(u"n", 0xFFFFFFFFu, 0, 0);
  ClickIn(Window(), kMessengerBlockAddButton);
  EXPECT_EQ(LastBox(), u"T1090128");
  Window().GetListControl(kMessengerBlockSecondList)->RemoveRow(0);
  CGUIDialog& box = GetMessengerDialogs().BlockNameDialog;
  ClickIn(Window(), kMessengerBlockAddButton);
  EXPECT_EQ(box.visible, 1);
  EXPECT_EQ(StaticText(box, kBlockNamePrompt), u"T1044057");
  // The same button closes the box when it is shown.
  ClickIn(Window(), kMessengerBlockAddButton);
  EXPECT_EQ(box.visible, 0);
}

TEST_F(MessengerRoomControlsTest, TheFollowerInvitationRefusesAtFiveAndWithoutAllowance) {
  CGUIListControl& followers = *Window().GetListControl(kMessengerFollowerList);
  for (int k = 0; k < 5; ++k) followers.AddRow(u"f", 0xFFFFFFFFu, 0, 0);
  ClickIn(Window(), kMessengerFollowerInviteButton);
  EXPECT_EQ(LastBox(), u"T1050979");
  // Four followers pass the limit of five, and the click then reaches the next test, the
  // allowance, which is still not set.
  followers.RemoveRow(0);
  ClickIn(Window(), kMessengerFollowerInviteButton);
  EXPECT_EQ(LastBox(), u"T1050953");
  Own().mentorInviteAllowance = 1;
  CGUIDialog& box = GetMessengerDialogs().FollowerInviteDialog;
  ClickIn(Window(), kMessengerFollowerInviteButton);
  EXPECT_EQ(box.visible, 1);
  EXPECT_EQ(StaticText(box, kFollowerInvitePrompt), u"T1050955");
  EXPECT_EQ(Shown(box, kFollowerInviteOkButton), 1);
  // The own name is refused after OK and the box closes, so the button has to be clicked again
  // before the next name.
  Type(box, kFollowerInviteNameEdit, u"walker");
  Click(box.GetControlById(kFollowerInviteOkButton));
  EXPECT_EQ(LastBox(), u"T1010148");
  EXPECT_EQ(box.visible, 0);
  EXPECT_TRUE(Requests().empty());
  ClickIn(Window(), kMessengerFollowerInviteButton);
  Type(box, kFollowerInviteNameEdit, u"Ada");
  GetStageState().CurrentTheme = 101;
  Click(box.GetControlById(kFollowerInviteOkButton));
  EXPECT_EQ(box.visible, 1);  // nothing at all on theme 101
  // Unlike theme 101, which gives no answer, this theme is refused with a box.
  GetStageState().CurrentTheme = 302;
  Click(box.GetControlById(kFollowerInviteOkButton));
  EXPECT_EQ(LastBox(), u"T1065207");
  // The name is not typed again. Ada arriving in the request shows that the two refused clicks
  // left the edit box alone.
  GetStageState().CurrentTheme = 1;
  Click(box.GetControlById(kFollowerInviteOkButton));
  EXPECT_EQ(box.visible, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3919);
  EXPECT_EQ(NameAt(sent[0], 2), "Ada");
  EXPECT_EQ(GetMessengerServer().lastMasterRequestName, u"Ada") << "the master result names her";
  // The server object is shared between cases, so the remembered name must not stay behind.
  GetMessengerServer().lastMasterRequestName.clear();
}

TEST_F(MessengerRoomControlsTest, TheFeeButtonBuildsTheRatioDialogOnceAndToggles) {
  CGUIDialog& ratio = GetMessengerDialogs().ChangeFeeRatioDialog;
  ClickIn(Window(), kMessengerChangeFeeButton);
  EXPECT_EQ(ratio.visible, 1);
  auto* fee = dynamic_cast<CGUIComboBox*>(ratio.GetControlById(kChangeFeeRatioCombo));
  ASSERT_NE(fee, nullptr);
  ASSERT_EQ(fee->GetItemCount(), 6);
  // Item 5 reads 5%, so at this end of the list the index equals the percentage.
  EXPECT_EQ(std::u16string(fee->GetItem(5)->text), u"5%");
  EXPECT_EQ(StaticText(ratio, kChangeFeeRatioText), u"T1050965");
  EXPECT_NE(ratio.GetControlById(kChangeFeeRatioConfirmButton), nullptr);
  ClickIn(Window(), kMessengerChangeFeeButton);
  EXPECT_EQ(ratio.visible, 0);
  // Opened a second time, the combo must still hold six items. Filling it again on each opening
  // would give twelve.
  ClickIn(Window(), kMessengerChangeFeeButton);
  EXPECT_EQ(dynamic_cast<CGUIComboBox*>(ratio.GetControlById(kChangeFeeRatioCombo))->GetItemCount(),
            6);
}

TEST_F(MessengerRoomControlsTest, TheLetterToAFriendOpensTheComposePageAddressedToTheFriend) {
  CGUIListControl& friends = *Window().GetListControl(kMessengerFriendList);
  friends.AddRow(u"1", 0xFFFFFFFFu, 0, 0);
  friends.SetCellText(0, 1, u"Ada");
  // The flag marks the row and the index below names it; the letter case sets both, where calling
  // friends sets the flag alone.
  friends.GetRow(0)->selectedFlag = 1;
  friends.selected = 0;
  // A stray character in the letter body, so that the zero found later proves the compose page
  // starts empty.
  GetMessengerWindowState().LetterBody[0] = 'x';
  GetMessengerDialogs().FriendMenuDialog.visible = 1;
  ClickIn(GetMessengerDialogs().FriendMenuDialog, kFriendMenuLetterButton);
  EXPECT_EQ(GetMessengerDialogs().FriendMenuDialog.visible, 0);
  ASSERT_EQ(pages_.calls.size(), 1u);
  EXPECT_EQ(pages_.calls[0].dialog, kMessengerDialogId);
  EXPECT_EQ(pages_.calls[0].page, 2);
  EXPECT_EQ(pages_.calls[0].name, u"Ada");
  EXPECT_EQ(GetMessengerWindowState().LetterBody[0], 0);
  EXPECT_EQ(stage_->Events().LetterReplyName, u"Ada") << "the stage keeps the recipient";
  EXPECT_EQ(stage_->Events().LetterRowIndex, 0);
}

TEST_F(MessengerRoomControlsTest, TheBoardGuardNamesTheFirstReasonInWhite) {
  // Each row gives the place, the party flag, the player's mode and the war state, then the notice
  // expected. Theme alone does not decide: 103/12 is refused and 103/5 allowed, and 10/41 and
  // 10/38 give different notices. 10/38 gives the same notice as war state 2.
  const struct {
    int32_t theme, stage, party, mode, war;
    int32_t notice;  // 0: allowed
  } cases[] = {
      {1, 1, 0, 0, 0, 0},         {1, 1, 1, 0, 0, 1050906},    {1500, 1, 0, 0, 0, 1074359},
      {35, 3, 0, 0, 0, 1050907},  {23, 16, 0, 0, 0, 1050908},  {102, 1, 0, 0, 0, 1100166},
      {1, 1, 0, 2, 0, 1050909},   {15, 21, 0, 0, 0, 1050910},  {10, 41, 0, 0, 0, 1065197},
      {301, 0, 0, 0, 0, 1065207}, {2005, 1, 0, 0, 0, 1074285}, {1, 1, 0, 0, 2, 1050911},
      {10, 38, 0, 0, 0, 1050911}, {103, 12, 0, 0, 0, 1050912}, {103, 5, 0, 0, 0, 0},
  };
  test::MapLocationPortFake map;  // the event map tests read the map through it
  stage_->LocalPlayer = &player_;
  for (const auto& c : cases) {
    // The rows share one player and one set of globals, so each starts from a reset; otherwise a
    // reason from an earlier row could answer first.
    ResetStageState();
    GuildWarState = 0;
    map.theme = c.theme;
    map.stage = c.stage;
    // Emptied for each row, so the newest notice can only come from this call.
    MainNoticeLines = CNoticeLines{};
    StageState& s = GetStageState();
    // The place is held twice, in the map fake and in the stage state, and both must agree for the
    // row to mean one place.
    s.CurrentTheme = c.theme;
    s.CurrentStage = c.stage;
    GetPartyState().PartyActive() = static_cast<uint8_t>(c.party);
    player_.m_nModeCode = static_cast<uint8_t>(c.mode);
    GuildWarState = c.war;
    const bool allowed = IsPartyBoardAllowedHere();
    EXPECT_EQ(allowed, c.notice == 0) << c.theme << "/" << c.stage;
    if (c.notice != 0) {
      EXPECT_EQ(NewestNotice(), std::make_tuple(FormatW(u"T%d", c.notice), 255, 255, 255, 1000))
          << c.theme << "/" << c.stage;
    }
  }
  stage_->LocalPlayer = &player_;
  player_.ActionBlockFlag = 1;
  ResetStageState();
  GuildWarState = 0;
  // The party alone would raise 1050906. With the player blocked as well no notice appears, so the
  // block is tested before the party.
  GetPartyState().PartyActive() = 1;
  MainNoticeLines = CNoticeLines{};
  EXPECT_FALSE(IsPartyBoardAllowedHere());
  EXPECT_EQ(MainNoticeLines.count, 0);  // the blocked player is told nothing
  stage_->LocalPlayer = nullptr;
}

// The cash shop fake the couple button's cases reach.
test::CashShopPortFake*& OpenCashShop() {
  // The table in the next case holds plain function pointers, so its lambdas cannot capture the
  // local fake and reach it through this pointer. Returning a reference lets the case set it and
  // clear it again.
  static test::CashShopPortFake* shop = nullptr;
  return shop;
}

TEST_F(MessengerRoomControlsTest, TheCoupleButtonOpensTheCoupleWindowUnlessThePlayerIsBusy) {
  test::CoupleWindowPortFake couple;
  test::CashShopPortFake cash;
  OpenCashShop() = &cash;
  stage_->LocalPlayer = &player_;
  const struct {
    const char* what;
    void (*make)(jObject_MyPlayer&);
    // The whole notice is compared, since the first three reasons use other colours and another
    // last value than the remaining four.
    std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t> notice;
  } cases[] = {
      {"cash shop open",
       [](jObject_MyPlayer&) { OpenCashShop()->shop_state_byte = 2; },
       {u"T1040007", 50, 255, 50, 1600}},
      {"trading",
       [](jObject_MyPlayer&) { g_pMyInfoState->Trade().tradeByte = 1; },
       {u"T1042022", 50, 255, 50, 1600}},
      {"blocked",
       [](jObject_MyPlayer& p) { p.ActionBlockFlag = 1; },
       {u"T1065053", 50, 255, 50, 1600}},
      {"mode 1", [](jObject_MyPlayer& p) { p.m_nModeCode = 1; }, {u"T1061015", 255, 0, 0, 1000}},
      {"mode 2", [](jObject_MyPlayer& p) { p.m_nModeCode = 2; }, {u"T1061032", 255, 0, 0, 1000}},
      {"acting",
       [](jObject_MyPlayer& p) { p.ActionBlockCount = 1; },
       {u"T1022017", 255, 0, 0, 1000}},
      {"at war", [](jObject_MyPlayer&) { GuildWarState = 2; }, {u"T1060039", 255, 0, 0, 1000}},
  };
  // Everything a row can change is put back first, so exactly one reason holds at each click and
  // the notice can be tied to it.
  for (const auto& c : cases) {
    ResetStageState();
    GuildWarState = 0;
    cash.shop_state_byte = 0;
    g_pMyInfoState->Trade().tradeByte = 0;
    player_.ActionBlockFlag = 0;
    player_.ActionBlockCount = 0;
    player_.m_nModeCode = 0;
    c.make(player_);
    ClickIn(Window(), kMessengerCoupleButton);
    EXPECT_EQ(NewestNotice(), c.notice) << c.what;
  }
  // Checked once after the loop, as the counter would have kept an opening from any of the refused
  // clicks.
  EXPECT_EQ(couple.opened, 0);
  // The last row set only the war state, so the shop byte, the block flag and the mode are still 0
  // from its own resets.
  ResetStageState();
  GuildWarState = 0;
  g_pMyInfoState->Trade().tradeByte = 0;
  player_.ActionBlockCount = 0;
  ClickIn(Window(), kMessengerCoupleButton);
  EXPECT_EQ(couple.opened, 1);
  stage_->LocalPlayer = nullptr;
  // The fake is local to this case, and the static pointer would outlive it.
  OpenCashShop() = nullptr;
}

}  // namespace
}  // namespace vaelmoor
