// The messenger window's cases: the page tabs, the friend list's view and sort tabs, the letter,
// chat-room, recruitment, block and mentor controls, the party leave and the replies.
#include "ui/events/messenger_window_case.h"
#include "gui/chat_room_ids.h"
#include "state/party_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../gui/gui_test_support.h"
#include "core/code_page_fonts.h"
#include "field/field_state.h"
#include "field/parcel_dialog_port.h"
#include "field/shop_parcel_messages.h"
#include "field/shout_record.h"
#include "gamedata/item_database.h"
#include "gui/create_chat_room_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "gui/parcel_search_ids.h"
#include "messenger_case_fixture.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "net/stage_port.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_messenger.h"
#include "state/own_party.h"
#include "state/own_pockets.h"
#include "support/global_sprite_slots.h"
#include "support/messenger_frames.h"
#include "support/messenger_windows_port_fake.h"
#include "support/sized_sprite.h"
#include "support/stage_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_window_controls.h"
#include "ui/gui_handlers_adapter.h"
#include "ui/static/parcel_page_layout.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Drives the messenger window by clicking its controls and then reading what the click left
// behind: window state, message boxes, page layouts and outgoing bytes. Requests() holds what went
// to the messenger server, with the type in its first two bytes; Sent() holds field messages,
// whose data follows a 12-byte header. Both hand over what gathered since their last call, so a
// test that reads them twice sees just the newer messages. Dialogs, server records and stage state
// are shared objects reached through getters, so several tests put back what they changed before
// they end.
class MessengerWindowCaseTest : public test::MessengerCaseTest {
 protected:
  static CGUIDialog& Form() { return GetChatRoomDialogs().CreateChatRoomDialog; }
  // Adds the edit box when the dialog has none, so a test can type into a page that was never laid
  // out. A box already there keeps its place and just gets new text. The ASSERT inside returns
  // from this helper alone; the calling test carries on after a failure.
  static void SetEdit(CGUIDialog& d, uint32_t id, const std::u16string& text) {
    CGUIIMEEditBox* edit = d.GetIMEEditBox(id);
    if (edit == nullptr) {
      d.AddIMEEditBox(id, nullptr, 200, 2000, 0, 0, 10, 10, 0, &edit);
    }
    ASSERT_NE(edit, nullptr);
    edit->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  // A missing control reads as "(none)", so the comparison fails with a readable text instead of
  // following a null pointer.
  static std::u16string StaticText(CGUIDialog& d, uint32_t id) {
    const CGUIStatic* s = d.GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : std::u16string(u"(none)");
  }

  // The fixture answers each listed id with "T" and the number, so 1010087 reads "T1010087". An id
  // that a test expects in a box, notice or cell has to be in this list.
  test::StringTableFixture strings_{{1010087, 1010057, 1050042, 1010141, 160201,  1044010,
                                     110023,  110024,  1050963, 1044024, 1043020, 100011,
                                     1021101, 1021102, 1021103, 10178,   1150097, 1030041,
                                     1030043, 810001,  1043030, 1022052}};
};

TEST_F(MessengerWindowCaseTest, EachPageTabLaysOutItsPageAndTheLetterTabDropsTheDraft) {
  struct Case {
    uint32_t id;
    int32_t page;
  };
  // The page numbers do not follow the order of the tabs, so each pair is spelled out: the couple
  // tab opens 12, the block tab 15, the recruit tab 16 and the followers tab 19.
  const Case cases[] = {{kMessengerFriendsTab, 0}, {kMessengerPartyTab, 1},
                        {kMessengerLettersTab, 2}, {kMessengerCoupleTab, 12},
                        {kMessengerBlockTab, 15},  {kMessengerFollowersTab, 19},
                        {kMessengerRecruitTab, 16}};
  for (const Case& c : cases) {
    // The draft is marked again before every click. Six tabs must leave the 7 in place and the
    // letters tab must turn it into 0; without the fresh mark, the tabs after the letters tab
    // would find the 0 it left.
    GetMessengerWindowState().LetterBody[0] = 7;
    // Cleared per tab so the count below belongs to this click alone.
    pages_.calls.clear();
    ClickIn(Window(), c.id);
    ASSERT_EQ(pages_.calls.size(), 1u) << c.id;
    EXPECT_EQ(pages_.calls[0].dialog, kMessengerDialogId);
    EXPECT_EQ(pages_.calls[0].page, c.page) << c.id;
    EXPECT_EQ(pages_.calls[0].toggle, 0);
    EXPECT_EQ(GetMessengerWindowState().LetterBody[0], c.id == kMessengerLettersTab ? 0 : 7)
        << c.id;
  }
  // Without a dialog nothing is laid out.
  pages_.calls.clear();
  OnGUIEvent(kGuiEventClicked, kMessengerFriendsTab, nullptr);
  EXPECT_TRUE(pages_.calls.empty());
}

TEST_F(MessengerWindowCaseTest, TheFriendListViewButtonTwiceReturnsToItsViewWithTheRowsOfEach) {
  // Three friend records: present, empty, away (state -1, number 0, a guild id of -1).
  std::vector<uint8_t> list(8 + 50 * 36, 0);
  PutLe16(list.data(), 3601);
  // The count covers the empty record in the middle. Two rows are expected from three records, so
  // an empty one is skipped without ending the walk and Bo, record 2, becomes row 1.
  PutLe32(list.data() + 4, 3);
  // Fills one record: name at 0, number at 20, a 32-bit -1 at 24, state at 28 and kind at 33. The
  // name gets no terminator of its own; the zeroed buffer supplies it.
  auto put = [&list](int k, const char* name, uint32_t number, int8_t state, int8_t kind) {
    uint8_t* r = list.data() + 8 + 36 * k;
    std::memcpy(r, name, std::strlen(name));
    PutLe32(r + 20, number);
    PutLe32(r + 24, 0xFFFFFFFFu);
    r[28] = static_cast<uint8_t>(state);
    r[33] = static_cast<uint8_t>(kind);
  };
  put(0, "Ada", 12, 0, 1);
  put(2, "Bo", 0, -1, 7);
  GetMessengerServer().Records().friendList = list;
  // The same list control is read after both clicks, so a view change has to refill this control
  // rather than replace it with a new one.
  CGUIListControl* rows = Window().GetListControl(kMessengerFriendList);
  ASSERT_NE(rows, nullptr);

  ClickIn(Window(), kMessengerFriendViewButton);
  EXPECT_EQ(GetMessengerWindowState().FriendListView, 2);
  ASSERT_EQ(rows->GetRowCount(), 2);
  EXPECT_EQ(rows->GetRow(0)->cells[0], u"12");
  EXPECT_EQ(rows->GetRow(0)->cells[1], u"Ada");
  // The fourth cell depends on the view. Here Ada's reads T1021102 and Bo's T10178 with a grey
  // row; after the second click the same cells read "1" and T1150097.
  EXPECT_EQ(rows->GetRow(0)->cells[3], u"T1021102");
  EXPECT_EQ(rows->GetRow(0)->colour, 0xFFFFFFFFu);
  EXPECT_EQ(rows->GetRow(1)->cells[3], u"T10178");
  EXPECT_EQ(rows->GetRow(1)->colour, 0xFF969696u);
  EXPECT_NE(Window().GetRadioButton(kMessengerSortRadio4), nullptr);

  ClickIn(Window(), kMessengerFriendViewButton);
  EXPECT_EQ(GetMessengerWindowState().FriendListView, 1);
  ASSERT_EQ(rows->GetRowCount(), 2);
  EXPECT_EQ(rows->GetRow(0)->cells[3], u"1");
  EXPECT_EQ(rows->GetRow(1)->cells[0], u"");  // number 0 shows nothing
  EXPECT_EQ(rows->GetRow(1)->cells[3], u"T1150097");
}

// The sort tabs check themselves under the mouse and let go when it moves on, except the tab
// last chosen: a clicked tab stays checked, the first tab is the chosen one until then.
TEST_F(MessengerWindowCaseTest, AChosenSortTabStaysCheckedWhenTheMouseMovesOn) {
  // The mouse goes through GUIManager.DispatchMouse here rather than ClickIn, because hovering
  // depends on the manager finding the control under the pointer and noticing when the pointer
  // leaves it.
  CGUIDialog& w = Window();
  // On top, where the mouse's moves reach the tabs.
  if (const int32_t at = GUIManager.dialogList.IndexOf(&w); at >= 0)
    GUIManager.dialogList.Remove(at);
  // Taken out first if present, then added at the end, so the window stands in the list once and
  // last.
  GUIManager.dialogList.Add(&w);
  w.SetVisible(1);
  CGUIRadioButton* level = w.GetRadioButton(kMessengerSortRadio0);
  CGUIRadioButton* name = w.GetRadioButton(kMessengerSortRadio1);
  ASSERT_NE(level, nullptr);
  ASSERT_NE(name, nullptr);
  // The sizes the art would give.
  w.x = 100;
  w.y = 100;
  w.width = 430;
  w.height = 380;
  for (CGUIRadioButton* tab : {level, name}) {
    tab->width = 40;
    tab->height = 16;
  }
  // The screen rectangles that over() reads must be brought up to date after the position and
  // sizes were set by hand, or the pointer would be aimed at stale places.
  w.Refresh();
  ASSERT_TRUE(level->checked);
  // Two pixels inside the control's top left corner, well within the 40 by 16 given above. It
  // reads the rectangle at each call.
  auto over = [](const CGUIControl* c) {
    return test::Pt(c->rcScreen.left + 2, c->rcScreen.top + 2);
  };
  // A point inside the window but off both tabs: (100 + 215, 100 + 380 - 4), which is (315, 476).
  const int64_t away = test::Pt(w.x + w.width / 2, w.y + w.height - 4);
  // Only passing over the first tab leaves it checked.
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, over(level));
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, away);
  EXPECT_TRUE(level->checked);
  // Passing over another tab checks it only while the mouse is there.
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, over(name));
  EXPECT_TRUE(name->checked);
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, away);
  EXPECT_FALSE(name->checked);
  // Clicked, it is the chosen tab: it stays, and the first lets go once passed over.
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, over(name));
  // Press and release at the same spot make the click; the hover before it is what a real mouse
  // would send first.
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, over(name));
  GUIManager.DispatchMouse(nullptr, WM_LBUTTONUP, 0, over(name));
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, away);
  EXPECT_EQ(GetMessengerWindowState().FriendListSortIndex, 1);
  EXPECT_TRUE(name->checked);
  EXPECT_FALSE(level->checked);
  // The first tab was chosen at the start and kept its check when passed over. Now that it is no
  // longer the chosen one, the same movement must leave it unchecked.
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, over(level));
  GUIManager.DispatchMouse(nullptr, WM_MOUSEMOVE, 0, away);
  EXPECT_FALSE(level->checked);
  EXPECT_TRUE(name->checked);
}

TEST_F(MessengerWindowCaseTest, TheSameSortTabTwiceAsksTwiceAndTogglesItsRepeatFlag) {
  ClickIn(Window(), kMessengerSortRadio2);
  EXPECT_EQ(GetMessengerWindowState().FriendListSortIndex, 2);
  EXPECT_EQ(MessengerSelectedMenuId, static_cast<int32_t>(kMessengerSortRadio2));
  // A click on a tab other than the current one starts with the flag at 0. The next two clicks on
  // the same tab take it to 1 and back to 0.
  EXPECT_EQ(GetMessengerWindowState().FriendListSortRepeat, 0);
  ClickIn(Window(), kMessengerSortRadio2);
  EXPECT_EQ(GetMessengerWindowState().FriendListSortRepeat, 1);
  ClickIn(Window(), kMessengerSortRadio2);
  EXPECT_EQ(GetMessengerWindowState().FriendListSortRepeat, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 3u);
  // 0x0E10 is 3600, low byte first. The request is these two bytes alone, so neither the chosen
  // sort nor the repeat flag travels with it.
  for (const auto& m : sent) EXPECT_EQ(m, (std::vector<uint8_t>{0x10, 0x0E}));
}

TEST_F(MessengerWindowCaseTest, TheRoomSizeStaysWithinTwoAndTen) {
  // The form's buttons act only while it is shown, so it is made visible before the first click.
  Form().visible = 1;
  // An untouched form sends a count of 4, as the next test shows. From 4, eight clicks would reach
  // 12, so the text stopping at 10 shows the upper limit.
  for (int k = 0; k < 8; ++k) ClickIn(Form(), kCreateChatRoomCountPlusButton);
  EXPECT_EQ(StaticText(Form(), kCreateChatRoomMemberCount), u"10");
  // From 10, twelve clicks would reach -2; the count has to stop at 2.
  for (int k = 0; k < 12; ++k) ClickIn(Form(), kCreateChatRoomCountMinusButton);
  EXPECT_EQ(StaticText(Form(), kCreateChatRoomMemberCount), u"2");
  // Hidden, the form changes nothing.
  Form().visible = 0;
  ClickIn(Form(), kCreateChatRoomCountPlusButton);
  EXPECT_EQ(StaticText(Form(), kCreateChatRoomMemberCount), u"2");
}

TEST_F(MessengerWindowCaseTest,
       TheRoomFormRefusesADigitTextWithALetterAndSendsTheRequestOfItsMode) {
  Form().visible = 1;
  // One letter among the digits is enough for a refusal. The box is emptied, a message appears,
  // nothing is sent and the form stays open, so the next click on OK starts from an empty digit
  // text.
  SetEdit(Form(), kCreateChatRoomPasswordBox, u"12a");
  ClickIn(Form(), kCreateChatRoomOkButton);
  EXPECT_EQ(Form().GetIMEEditBox(kCreateChatRoomPasswordBox)->buffer.text, u"");
  EXPECT_EQ(LastBox(), u"T1010087");
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Form().visible, 1);

  // A new room (flag clear): 3216 with the count, the empty digit text and the title.
  SetEdit(Form(), kCreateChatRoomTitleBox, u"Tea");
  ClickIn(Form(), kCreateChatRoomOkButton);
  auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // The 76 bytes hold the type at 0, the count at 4, the digit text at 8 and the title at 12, with
  // 64 bytes left for the title.
  ASSERT_EQ(sent[0].size(), 76u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3216);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 4u);
  EXPECT_EQ(sent[0][8], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Tea");
  EXPECT_EQ(Form().visible, 0);

  // The room given (flag set): 3204 numbered -1, refused for an empty title.
  GetMessengerWindowState().ChatRoomRequestFlag = 1;
  Form().visible = 1;
  SetEdit(Form(), kCreateChatRoomPasswordBox, u"42");
  SetEdit(Form(), kCreateChatRoomTitleBox, u"");
  ClickIn(Form(), kCreateChatRoomOkButton);
  EXPECT_EQ(LastBox(), u"T1030043");
  EXPECT_TRUE(Requests().empty());
  // Just the title is typed again. The "42" expected in the request below shows that the refusal
  // for an empty title leaves the digit text in its box.
  SetEdit(Form(), kCreateChatRoomTitleBox, u"Room");
  ClickIn(Form(), kCreateChatRoomOkButton);
  sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // The room number adds four bytes to the 76 of the other request and moves everything after it:
  // count at 8, digit text at 12, title at 16.
  ASSERT_EQ(sent[0].size(), 80u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3204);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "42");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 16)), "Room");
}

TEST_F(MessengerWindowCaseTest, TheRoomListAsksOnlyOutsideItsCooldown) {
  ClickIn(Window(), kMessengerRoomSearchButton);  // no search box
  EXPECT_EQ(LastBox(), u"T1044010");
  SetEdit(Window(), kMessengerRoomSearchEdit, u"cats");
  // One counter holds back both buttons: while it is 1, neither the search nor the refresh sends
  // anything.
  GetStageState().ChatRoomListCooldown = 1;
  ClickIn(Window(), kMessengerRoomSearchButton);
  ClickIn(Window(), kMessengerRoomRefreshButton);
  EXPECT_TRUE(Requests().empty());
  GetStageState().ChatRoomListCooldown = 0;
  ClickIn(Window(), kMessengerRoomSearchButton);
  EXPECT_EQ(GetStageState().ChatRoomListCooldown, 120);
  // The search has just set the counter to 120, which would block the refresh, so it is cleared by
  // hand.
  GetStageState().ChatRoomListCooldown = 0;
  ClickIn(Window(), kMessengerRoomRefreshButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  // The value at offset 4 tells the two requests apart: 1 for a search with its text from offset
  // 8, 0 for the plain refresh with an empty text there.
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 8)), "cats");
  EXPECT_EQ(GetLe32(sent[1].data() + 4), 0u);
  EXPECT_EQ(sent[1][8], 0);
}

TEST_F(MessengerWindowCaseTest, ALetterWithoutTextIsRefusedBeforeItsAddresseeIsAsked) {
  ClickIn(Window(), kMessengerLetterWriteTab);
  SetEdit(Window(), kMessengerLetterToEdit, u"Adele");
  // The addressee is filled in and the text is not, so the refusal must come from the text. Sent()
  // staying empty shows that no name check goes out before the text is accepted.
  ClickIn(Window(), kMessengerLetterSendButton);
  EXPECT_EQ(LastBox(), u"T1010057");
  EXPECT_TRUE(Sent().empty());
  SetEdit(Window(), kMessengerLetterTextEdit, u"hello");
  // Set to a value other than 0 so that a 0 in the message can be told from the current serial. It
  // is a global, so it goes back to 0 right after the click.
  SendSerial = 55;
  ClickIn(Window(), kMessengerLetterSendButton);
  SendSerial = 0;
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Twelve bytes of header, with the serial at 8, and twenty for the name. The letter's text is
  // not part of this message, since the name is checked first.
  ASSERT_EQ(sent[0].size(), 32u);
  EXPECT_EQ(Type(sent[0]), 631);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 0u) << "the name check goes with serial 0";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Adele");
}

TEST_F(MessengerWindowCaseTest, PartyLeaveOnTheEventMapsOnlyShowsTheWhiteLine) {
  GetStageState().CurrentTheme = 1011;
  ClickIn(Window(), kMessengerPartyLeaveButton);
  // The tuple holds the text, then the three colour parts at 255 each, which make the line white.
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1050042"), 255, 255, 255, 1000));
  EXPECT_TRUE(Sent().empty());

  GetStageState().CurrentTheme = 1;
  // A local dialog carrying the party window's id stands in for the real one. The manager's list
  // keeps its address, so it must leave that list before the test returns.
  CGUIDialog party;
  party.id = kPartyOptionDialogId;
  party.visible = 1;
  party.height = 200;
  party.AddButton(kPartyLeaveButton, 0, 0, nullptr, 0, 1, nullptr);
  GUIManager.dialogList.Add(&party);
  GetPartyState().inParty = 1;
  GetPartyState().PartyActive() = 1;
  // The party's two members, as the member list (157) left them in the table and the rows.
  GetPartyState().PartyMemberTable[0].id = 7;
  GetPartyState().PartyMemberTable[1].id = 8;
  GetPartyState().PartyMemberTable[1].name = u"Bo";
  GetPartyState().PartyMemberList[1].characterId = 8;
  Window().GetListControl(kMessengerPartyList)->AddRow(u"Bo", 0xFFFFFFFFu, 0, 0);
  Click(party.GetButton(kPartyLeaveButton));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 159);
  // The header is the whole message; a leave names no party or member.
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(party.visible, 0);
  // The party window is folded from 200 to 36 as well as hidden.
  EXPECT_EQ(party.height, 36);
  EXPECT_EQ(GetPartyState().inParty, 0);
  EXPECT_EQ(GetPartyState().PartyActive(), 0);
  EXPECT_EQ(Window().GetListControl(kMessengerPartyList)->GetRowCount(), 0);
  // No member stays behind for the member list to show.
  for (const PartyTableMember& member : GetPartyState().PartyMemberTable) {
    // An id of -1 marks a free place in both tables. Resetting the ids to 0 would not count as
    // empty here.
    EXPECT_EQ(member.id, -1);
    EXPECT_TRUE(member.name.empty());
  }
  for (const PartyMemberRecord& record : GetPartyState().PartyMemberList)
    EXPECT_EQ(record.characterId, -1);

  // The messenger's own leave button also folds the recruit menu away.
  CGUIDialog& recruit = GetPartyDialogs().PartyMenuDialog;
  recruit.AddButton(kPartyLeaveButton, 0, 0, nullptr, 0, 1, nullptr);
  recruit.visible = 1;
  recruit.focus = 1;
  // The first leave already set inParty to 0, and this click still sends its message, so the
  // button does not depend on that field.
  ClickIn(Window(), kMessengerPartyLeaveButton);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(recruit.visible, 0);
  EXPECT_EQ(recruit.focus, 0);
  EXPECT_EQ(recruit.GetControlById(kPartyLeaveButton)->visible, 0);
  recruit.RemoveAllControls();
  // Takes the local party dialog out of the manager before it is destroyed; otherwise the list
  // would keep a dangling pointer.
  GUIManager.dialogList.RemoveAll();
}

TEST_F(MessengerWindowCaseTest, TheCoupleMoveButtonAsksWithItsHeaderExceptOnTheme101) {
  GetStageState().CurrentTheme = 101;
  ClickIn(Window(), kMessengerCoupleMoveButton);
  EXPECT_TRUE(Sent().empty());
  // A theme one below the refused one is enough to let the request through, so the refusal is for
  // 101 itself and not for a range around it.
  GetStageState().CurrentTheme = 100;
  ClickIn(Window(), kMessengerCoupleMoveButton);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 664);
  EXPECT_EQ(sent[0].size(), 12u);
}

// Asking and answering are separate steps. The buttons put up a system message whose kind names
// the question, and the name is read from its edit box when the yes button is clicked.
TEST_F(MessengerWindowCaseTest, TheBlockQuestionsAskAndTheirReplySendsTheTypedName) {
  ClickIn(GetMessengerDialogs().BlockNameDialog, kBlockNameOkButton);
  ClickIn(Window(), kMessengerBlockFriendButton);
  // Earlier boxes may still be in the record, so the two questions are looked up from its end.
  const auto boxes = RecentSystemMessages();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[boxes.size() - 2].kind, kMessengerBlockNameQuestion);
  EXPECT_EQ(boxes.back().kind, kMessengerBlockFriendQuestion);
  EXPECT_EQ(boxes.back().text, u"T160201");

  SetEdit(GetMessengerDialogs().BlockNameDialog, kBlockNameEdit, u"Rude");
  SystemMessageDialog.visible = 1;
  // The yes button is added by hand under the id the handler looks for, so the reply can be
  // clicked without building the whole question box.
  SystemMessageDialog.AddButton(kMessengerBlockNameYes, 0, 0, nullptr, 0, 0, nullptr);
  Click(SystemMessageDialog.GetButton(kMessengerBlockNameYes));
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 631);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12)), "Rude");
}

// The add-friend dialog's name check is the friend one: the server's yes (632) then asks the
// messenger for the friend (3052); a letter's check is neither, so its yes sends the letter.
TEST_F(MessengerWindowCaseTest, TheAddFriendCheckIsMarkedSoItsAnswerAsksForTheFriend) {
  ParcelPageState& checks = GetParcelPageState();
  checks.ParcelNameCheckPending = 1;  // left by an earlier parcel send
  SetEdit(GetMessengerDialogs().BlockNameDialog, kBlockNameEdit, u"Mira");
  SystemMessageDialog.visible = 1;
  SystemMessageDialog.AddButton(kMessengerBlockNameYes, 0, 0, nullptr, 0, 0, nullptr);
  Click(SystemMessageDialog.GetButton(kMessengerBlockNameYes));
  // Three senders share message 631, and these two flags decide what its answer leads to. Each
  // sender must therefore set both: the friend check clears the parcel mark left from before and
  // sets its own.
  EXPECT_FALSE(GetParcelDialogPort().ParcelNameCheckPending());
  EXPECT_TRUE(GetParcelDialogPort().FriendNameCheckPending());
  const auto asked = Sent();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(Type(asked[0]), 631);

  // A reply of 16 bytes: the 12-byte header, then the result at offset 12, where 1 is the yes. It
  // carries no name, so the "Mira" expected below has to come from the client's side.
  std::vector<uint8_t> yes(16, 0);
  WriteFieldMsgHeader(yes.data(), 632, 16, 0);
  yes[12] = 1;
  OnNameCheckReply(yes.data(), yes.size());
  const auto requests = Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(GetLe16(requests[0].data()), 3052);
  // In this request the name follows the two type bytes directly, with no padding between them.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(requests[0].data() + 2)), "Mira");

  ClickIn(Window(), kMessengerLetterWriteTab);
  SetEdit(Window(), kMessengerLetterToEdit, u"Adele");
  SetEdit(Window(), kMessengerLetterTextEdit, u"hello");
  // Marked once more so the letter's own clearing of it can be seen; the friend check above had
  // already set it to false.
  checks.ParcelNameCheckPending = 1;
  ClickIn(Window(), kMessengerLetterSendButton);
  EXPECT_FALSE(GetParcelDialogPort().ParcelNameCheckPending());
  EXPECT_FALSE(GetParcelDialogPort().FriendNameCheckPending());
}

TEST_F(MessengerWindowCaseTest, TheRecruitSearchSendsEveryRegionWithoutAChosenPlace) {
  Window().visible = 1;
  CGUIComboBox* area = nullptr;
  // The combo box exists but is hidden, so there is no chosen place to read and the search falls
  // back to -1.
  Window().AddComboBox(kMessengerRecruitSearchAreaCombo, 0, 0, 50, 10, nullptr, 0, 0, &area);
  ASSERT_NE(area, nullptr);
  area->visible = 0;
  ClickIn(Window(), kMessengerRecruitSearchButton);
  // Cancelling without an own advertisement sends nothing.
  ClickIn(Window(), kMessengerRecruitCancelButton);
  // This is what the cancel button looks at: the click before it sends nothing and the click after
  // it sends one request. Three clicks therefore make two messages.
  GetMessengerServer().windowRequestDone = 1;
  ClickIn(Window(), kMessengerRecruitCancelButton);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  // Types 0x0EDA and 0x0EDE are 3802 and 3806. In both, two zero bytes fill the gap up to a 32-bit
  // value at offset 4: -1 for every region in the search, 1 in the cancel.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xDA, 0x0E, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(sent[1], (std::vector<uint8_t>{0xDE, 0x0E, 0, 0, 1, 0, 0, 0}));
}

// The search empties the found advertisements to the state a new table starts in: names empty,
// marks 255, values and places -1, the two other arrays 0.
TEST_F(MessengerWindowCaseTest, TheRecruitSearchEmptiesTheResultsAsTheyStart) {
  Window().visible = 1;
  OwnMessenger& own = g_pMyInfoState->Messenger();
  // Entry 3 is given a different value in each field, so any field that the search leaves alone
  // shows up in the comparison.
  own.records36[3].zero[0] = 'A';
  own.records36[3].marks[0] = 1;
  own.records36[3].first = 5;
  own.messengerIds[3] = 30040;
  own.messengerValuesA[3] = 7;
  own.messengerValuesB[3] = 8;
  ClickIn(Window(), kMessengerRecruitSearchButton);
  // A newly built object serves as the yardstick, so the test follows the type's own starting
  // values instead of repeating them all.
  const OwnMessenger fresh;
  for (size_t k : {size_t{0}, size_t{3}, size_t{99}}) {
    // Pins the yardstick itself. If a new table started at 0 and the search also wrote 0, the
    // comparisons alone would still agree.
    EXPECT_EQ(fresh.messengerIds[k], -1) << k;
    EXPECT_EQ(own.messengerIds[k], fresh.messengerIds[k]) << k;
    EXPECT_EQ(own.messengerValuesA[k], fresh.messengerValuesA[k]) << k;
    EXPECT_EQ(own.messengerValuesB[k], fresh.messengerValuesB[k]) << k;
    EXPECT_EQ(own.records36[k].zero, fresh.records36[k].zero) << k;
    EXPECT_EQ(own.records36[k].marks, fresh.records36[k].marks) << k;
    EXPECT_EQ(own.records36[k].first, -1) << k;
    EXPECT_EQ(own.records36[k].second, -1) << k;
  }
}

TEST_F(MessengerWindowCaseTest, TheThirdRecruitTabSetsPage18AndEmptiesTheFoundList) {
  CGUIListControl* found = nullptr;
  Window().AddListControl(kMessengerRecruitFoundList, 0, 0, 50, 50, 2, nullptr, 0, 0, &found);
  found->AddRow(u"ad", 0xFFFFFFFFu, 0, 0);
  // A selected row is needed to see the reset: emptying the rows must also take the selection back
  // to -1, or it would point at a row that is gone.
  found->selected = 0;
  Window().AddButton(kMessengerRecruitSearchButton, 0, 0, nullptr, 0, 0, nullptr);
  ClickIn(Window(), kMessengerRecruitThirdTab);
  EXPECT_EQ(MessengerPage(Window()), 18);
  EXPECT_EQ(found->GetRowCount(), 0);
  EXPECT_EQ(found->selected, -1);
  EXPECT_EQ(found->visible, 0);
  EXPECT_EQ(Window().GetControlById(kMessengerRecruitSearchButton)->visible, 0);
}

TEST_F(MessengerWindowCaseTest, ALetterItemIsReceivedOnlyIntoAPocketWithRoom) {
  // A pocket-5 item whose one free cell is the reserved pet cell: refused with 5's text.
  GetMessengerWindowState().ShownReceivedLetter = 3;
  auto& entries = GetMessengerServer().Records().receivedLetterEntries;
  // Entries are 188 bytes each with the item id in the first four, so entry 3 starts at byte 564.
  // Four entries are the fewest that contain the shown letter 3.
  entries.assign(4 * 188, 0);
  PutLe32(entries.data() + 3 * 188, 9210000);
  // The rest of the test rests on this: pockets are numbered from 1 and stored from 0, so pocket 5
  // is pockets[4].
  ASSERT_EQ(GetItemPocket(9210000, -1), 5);
  g_pMyInfoState->loaded = 1;
  auto& cells = g_pMyInfoState->Pockets().pockets[4];
  for (auto& cell : cells) cell.itemId = 1;
  cells[4].itemId = 0;
  // The one free cell is also the reserved one, so it must not count as room. With the reservation
  // lifted further down, the same cell is enough and nothing else has to change.
  g_pMyInfoState->Pockets().ReservedPetCell = 4;
  CGUIDialog letter;
  letter.id = kShoutItemSlotSecondDialogId;
  // Shows the dialog again before each click, since a click closes it whether or not the item is
  // received.
  auto click = [&letter] {
    letter.visible = 1;
    letter.AddButton(71358, 0, 0, nullptr, 0, 0, nullptr);
    Click(letter.GetButton(71358));
  };
  click();
  EXPECT_EQ(letter.visible, 0);  // closed without a refresh either way
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(LastBox(), u"T110023");
  EXPECT_TRUE(Requests().empty());

  g_pMyInfoState->Pockets().ReservedPetCell = -1;
  click();
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // 0x0F46 is 3910, and the letter's index 3 follows at offset 4.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x46, 0x0F, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(MessengerWindowCaseTest, ALetterRowButtonOpensTheItemOfItsRowWithTheListScrolled) {
  BuildShoutItemSlotDialog2();
  CGUIDialog& item = GetParcelSearchDialogs().ShoutItemSlotDialog2;
  CGUIListControl* received = Window().GetListControl(kMessengerReceivedLetterList);
  ASSERT_NE(received, nullptr);
  received->scrollBar.position = 5;
  auto& entries = GetMessengerServer().Records().receivedLetterEntries;
  entries.assign(8 * 188, 0);
  PutLe32(entries.data() + 7 * 188, 9210000);
  // The button stands for the third row on screen. With the list scrolled by 5 the letter is 5 + 2
  // = 7, which is why the table above has eight entries and the item sits in the last.
  ClickIn(Window(), 71380);
  EXPECT_EQ(GetMessengerWindowState().ShownReceivedLetter, 7);
  EXPECT_EQ(item.visible, 1);
  const auto* slot = dynamic_cast<CGUISlot*>(item.GetControl(kShoutItemSlotReceivedCell, kGuiSlot));
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->ContentId, 9210000);
  EXPECT_NE(item.GetControlById(71358), nullptr);

  // The sent list's button rebuilds the dialog; a row past its table shows an empty slot.
  ClickIn(Window(), kMessengerSentItemRowFirst);
  EXPECT_EQ(GetMessengerWindowState().ShownSentLetter, 0);
  // Both lists share one dialog, so the controls of the received letter, its cell and its receive
  // button, have to be gone before the sent one is shown.
  EXPECT_EQ(item.GetControlById(kShoutItemSlotReceivedCell), nullptr);
  EXPECT_EQ(item.GetControlById(71358), nullptr);
  const auto* sent_slot =
      dynamic_cast<CGUISlot*>(item.GetControl(kShoutItemSlotSentCell, kGuiSlot));
  ASSERT_NE(sent_slot, nullptr);
  EXPECT_EQ(sent_slot->ContentId, -1);
  EXPECT_NE(item.GetControlById(37036), nullptr);
  // The dialog object lives for the run: back to how its build leaves it.
  item.RemoveAllControls();
  item.SetVisible(0);
  item.x = item.y = 0;
  item.rect = {};
}

TEST_F(MessengerWindowCaseTest, TheShoutItemWindowOpensOnItsOwnCopyOfTheShout) {
  BuildShoutItemSlotDialog();
  CGUIDialog& window = GetParcelSearchDialogs().ShoutItemSlotDialog;
  ShoutRecord& shout = g_ShoutRecord;
  shout.Reset();
  shout.itemId = 8110002;
  shout.itemValue344 = 1;
  shout.senderName = u"Brenna";
  struct Case {
    int32_t alternative;
    int32_t shown;
  };
  GuiHandlersAdapter stage_side;  // what the stage's right release calls
  // With the alternative at 0 the slot shows the shout's own item; any other id there takes its
  // place. The second pass also opens the window while it is still open from the first.
  for (const Case& c : {Case{0, 8110002}, Case{8110077, 8110077}}) {
    shout.itemValues384[5] = c.alternative;
    stage_side.OpenShoutItemWindow();
    EXPECT_EQ(window.visible, 1);
    EXPECT_EQ(window.x, GetScreenWidth() / 2);
    EXPECT_EQ(window.y, 200);
    const auto* slot = dynamic_cast<CGUISlot*>(window.GetControl(71538, kGuiSlot));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ContentId, c.shown);
    EXPECT_NE(window.GetControlById(37036), nullptr);
    const CGUIStatic* name = window.GetStatic(71539);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(name->text), u"- Brenna -");
  }
  // The second pass showed 8110077 in the slot, yet the copy keeps 8110002 here: the alternative
  // changes what is drawn, not the item id in the record.
  EXPECT_EQ(g_ShoutWindowRecord.itemId, 8110002);
  EXPECT_EQ(g_ShoutWindowRecord.itemValue344, 1);
  // A later shout leaves the open window's record alone.
  shout.Reset();
  EXPECT_EQ(g_ShoutWindowRecord.itemId, 8110002);
  g_ShoutWindowRecord.Reset();
  window.RemoveAllControls();
  window.SetVisible(0);
  window.x = window.y = 0;
  window.rect = {};
}

TEST_F(MessengerWindowCaseTest, TheChatRoomLeaveEmptiesTheRoomsLinesAndFlags) {
  CGUIListBox* lines = dynamic_cast<CGUIListBox*>(
      GetChatRoomDialogs().ChatRoomDialog.GetControl(kChatRoomLines, kGuiListBox));
  ASSERT_NE(lines, nullptr);
  lines->AddItem(u"hi", 0xFFFFFFFFu, 0);
  // Filled with 9 so a value the leave does not touch stands out; one element is then read as a
  // sample.
  g_pMyInfoState->Messenger().messengerValues.fill(9);
  stage_->Chat().ChatRoomFlags = {1, 1};
  SystemMessageDialog.visible = 1;
  SystemMessageDialog.AddButton(71541, 0, 0, nullptr, 0, 0, nullptr);
  Click(SystemMessageDialog.GetButton(71541));
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  EXPECT_EQ(lines->GetItemCount(), 0);
  EXPECT_EQ(g_pMyInfoState->Messenger().messengerValues[9], 0u);
  EXPECT_EQ(g_pMyInfoState->Messenger().listMarker, -1);
  EXPECT_EQ(stage_->Chat().ChatRoomFlags[0], 0);
}

// The chat room's own buttons: the leave and slot questions with their texts (the slot
// remembered), the information panel shown and hidden again, the member menu's plain message,
// and the minimise that hides the room and shows the minimap's restore button.
TEST_F(MessengerWindowCaseTest, TheChatRoomsButtonsAskToggleAndMinimise) {
  CGUIDialog& room = GetChatRoomDialogs().ChatRoomDialog;
  ClickIn(room, kChatRoomCloseButton);
  // The slot buttons have consecutive ids, so the first id plus 3 is the slot with index 3, which
  // is expected in ChatRoomSlotIndex below.
  ClickIn(room, kChatRoomSlotFirst + 3);
  ClickIn(GetChatRoomDialogs().ChatRoomDialog, kChatRoomMemberInfoButton);
  const auto boxes = RecentSystemMessages();
  ASSERT_GE(boxes.size(), 3u);
  const size_t n = boxes.size();
  EXPECT_EQ(boxes[n - 3].kind, 70364);
  EXPECT_EQ(boxes[n - 3].text, u"T1043020");
  EXPECT_EQ(boxes[n - 2].kind, 71516);
  EXPECT_EQ(boxes[n - 2].text, u"T1044024");
  EXPECT_EQ(boxes[n - 1].kind, 31102);
  EXPECT_EQ(boxes[n - 1].text, u"T100011");
  EXPECT_EQ(GetMessengerWindowState().ChatRoomSlotIndex, 3);

  // Two clicks on the same button: the panel starts hidden, the first shows it and the second
  // hides it. The panel, the member list and the stored flag have to change together.
  for (uint8_t shown : {uint8_t{1}, uint8_t{0}}) {
    ClickIn(room, kChatRoomInfoButton);
    EXPECT_EQ(GetMessengerWindowState().ChatRoomInfoShown, shown);
    EXPECT_EQ(room.GetControlById(kChatRoomMemberPanel)->visible, shown);
    EXPECT_EQ(room.GetControlById(kChatRoomMemberList)->visible, shown);
  }

  CGUIDialog& minimap = GetMinimapDialogs().MinimapDialog;
  CGUIButton* restore = nullptr;
  // The minimap here has no restore button of its own for the test to rely on, so one is added and
  // hidden; the minimise finds it by its id.
  ASSERT_TRUE(minimap.AddButton(kMinimapChatRoomButton, 0, 0, nullptr, 0, 0, &restore));
  restore->visible = 0;
  room.visible = 0;
  ClickIn(room, kChatRoomMinimiseButton);  // a hidden room changes nothing
  EXPECT_EQ(restore->visible, 0);
  room.visible = 1;
  ClickIn(room, kChatRoomMinimiseButton);
  EXPECT_EQ(room.visible, 0);
  EXPECT_EQ(restore->visible, 1);
  // Minimising sets the first flag to 1, while the leave in the test before this one takes it back
  // to 0.
  EXPECT_EQ(stage_->Chat().ChatRoomFlags[0], 1);
  minimap.RemoveAllControls();
}

// The graduate tab asks for its list (3923 with 2) and shows the kept one in place of the
// followers'; the fee ratio's confirm sends the chosen index and closes its dialog.
TEST_F(MessengerWindowCaseTest, TheGraduateTabAndTheRatioConfirmAskTheMessenger) {
  CGUIListControl* followers = Window().GetListControl(kMessengerFollowerList);
  CGUIListControl* graduates = Window().GetListControl(kMessengerGraduateList);
  ASSERT_NE(followers, nullptr);
  ASSERT_NE(graduates, nullptr);
  // A row is needed to see that the tab empties the followers' list as well as hiding it.
  followers->AddRow(u"Pupil", 0xFFFFFFFFu, 0, 0);
  followers->visible = 1;
  graduates->visible = 0;
  ClickIn(Window(), kMessengerGraduateTab);
  EXPECT_EQ(followers->visible, 0);
  EXPECT_EQ(followers->GetRowCount(), 0);
  EXPECT_EQ(graduates->visible, 1);

  CGUIDialog& ratio = GetMessengerDialogs().ChangeFeeRatioDialog;
  CGUIComboBox* choice = nullptr;
  ASSERT_TRUE(ratio.AddComboBox(kChangeFeeRatioCombo, 0, 0, 50, 10, nullptr, 0, 0, &choice));
  choice->selected = 2;
  ratio.visible = 1;
  ClickIn(ratio, kChangeFeeRatioConfirmButton);
  EXPECT_EQ(ratio.visible, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 2u);
  // 0x0F53 is 3923 and its 2 is fixed by the tab. The 2 in the next message, 0x0F55 or 3925, is
  // the index chosen in the combo box; the two agree by chance.
  EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x53, 0x0F, 2, 0, 0, 0}));
  EXPECT_EQ(sent[1], (std::vector<uint8_t>{0x55, 0x0F, 2, 0, 0, 0}));
  ratio.RemoveAllControls();
}

// The chat-room tab opens the room page with its four buttons drawn from their sprites, so the
// search and the list refresh can be clicked.
TEST_F(MessengerWindowCaseTest, TheChatRoomTabOpensThePageWithItsButtonsPictured) {
  // Each sprite gets a width of its own, 61 to 64, so a button drawn from another's sprite fails
  // on its width too.
  const struct {
    uint32_t id;
    const char16_t* file;
    int width;
  } buttons[] = {{kMessengerRoomSearchButton, u"btn_Search.spr", 61},
                 {kMessengerRoomRefreshButton, u"btn_RefreshList.spr", 62},
                 {kMessengerRoomCreateButton, u"btn_CreateRoom.spr", 63},
                 {kMessengerRoomJoinButton, u"btn_JoinRoom.spr", 64}};
  // The shared slots go back to empty whatever the test's end.
  struct EmptySlotsAfter {
    // A destructor does this because a failed ASSERT returns from the middle of the test and would
    // skip a plain call at the end.
    ~EmptySlotsAfter() { test::ClearGlobalSprites(); }
  } empty_slots_after;
  for (const auto& b : buttons) {
    jSprite* loaded = GuiSprite(b.file);
    ASSERT_NE(loaded, nullptr) << b.id;
    auto made = test::FramesOfSize({{b.width, 20}});
    // The frames are moved into the shared sprite rather than assigned to its slot, so the pointer
    // GuiSprite returns stays the same and can be compared with the button's below.
    loaded->frames = std::move(made->frames);
    loaded->frameCount = made->frameCount;
    loaded->imagesLoaded = 1;
  }
  // Hidden first, so that finding it visible afterwards is the tab's doing.
  Window().visible = 0;
  ClickIn(Window(), kMessengerChatRoomsTab);
  ASSERT_EQ(Window().visible, 1);
  EXPECT_EQ(MessengerPage(Window()), 14);
  for (const auto& b : buttons) {
    const CGUIButton* button = Window().GetButton(b.id);
    ASSERT_NE(button, nullptr) << b.id;
    EXPECT_EQ(button->sprite, GuiSprite(b.file)) << b.id;
    EXPECT_EQ(button->width, b.width) << b.id;
  }
  // The search text is typed left of its button, below the page's tabs, not over the title.
  const CGUIIMEEditBox* text = Window().GetIMEEditBox(kMessengerRoomSearchEdit);
  ASSERT_NE(text, nullptr);
  const CGUIButton* search = Window().GetButton(kMessengerRoomSearchButton);
  EXPECT_LE(text->x + text->width, search->x);
  EXPECT_GE(text->y, 300);
}

// The rejoin question's yes asks for the room the last room information described: its number,
// limit, four-digit password and title go back as the server gave them.
TEST_F(MessengerWindowCaseTest, TheRejoinYesAsksForTheRoomTheRoomInformationDescribed) {
  // The record is built at its wire offsets: room number at 272, title from 273, password from 337
  // and member limit at 342. Number and limit are single bytes here and 32-bit values in the
  // request that goes back.
  auto info = NewMessengerRecord<3201, 344>();
  std::memcpy(info.data() + 2 + 1, "Ann", 3);
  std::memcpy(info.data() + 252, "Bob", 3);
  info[272] = 7;
  std::memcpy(info.data() + 273, "Tavern talk", 11);
  std::memcpy(info.data() + 337, "4321", 4);
  info[342] = 6;
  // Handed in through the server's message entry, so the room is remembered the way a received
  // record would be, and the yes button finds it there.
  GetMessengerServer().OnMessage(3201, info.data(), static_cast<int32_t>(info.size()));

  SystemMessageDialog.visible = 1;
  SystemMessageDialog.AddButton(71540, 0, 0, nullptr, 0, 0, nullptr);
  Click(SystemMessageDialog.GetButton(71540));
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 80u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3204);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 7u);
  EXPECT_EQ(GetLe32(sent[0].data() + 8), 6u);
  // The length is given because four digits fill the field from 12 to 15 with no terminator; a
  // read up to the next zero would run on into the title at 16.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 12), 4), "4321");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 16)), "Tavern talk");
  EXPECT_EQ(sent[0][16 + 11], 0);
}

TEST_F(MessengerWindowCaseTest, TheLetterRowChecksMarkTheRowsFromTheFirstShown) {
  CGUIListControl* rows = Window().GetListControl(kMessengerCheckedList);
  ASSERT_NE(rows, nullptr);
  for (int k = 0; k < 5; ++k) rows->AddRow(u"r", 0xFFFFFFFFu, 0, 0);
  // The check boxes belong to places on screen, not to rows. Box 71404 is the second place, so
  // with the list scrolled by 2 it stands for row 2 + 1 = 3.
  rows->scrollBar.position = 2;
  CGUICheckBox* box = nullptr;
  Window().AddCheckBox(71404, 0, 0, nullptr, 0, 0, 1, &box);
  ASSERT_NE(box, nullptr);
  box->visible = 1;
  box->checked = 1;
  Click(box);
  // Compared with the box's state after the click, since the click itself may change it; the row
  // has to follow whatever the box shows.
  EXPECT_EQ(rows->GetRow(3)->selectedFlag, box->checked);
  // Row 1 is what the second box would mark if the scroll position were left out.
  EXPECT_EQ(rows->GetRow(1)->selectedFlag, 0);
}

}  // namespace
}  // namespace vaelmoor
