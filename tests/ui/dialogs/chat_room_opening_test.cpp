// A confirmed chat room: the window opens wide with the focus in its input line, the opening
// line stays only where no equal line stands among the first four, and the chosen friends are
// invited with their names cut on a whole character.
#include "ui/dialogs/chat_room_opening.h"
#include "gui/chat_room_ids.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "dialog_build_fixture.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/messenger_window_ids.h"
#include "net/chat_room_port.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/stage_name_messages.h"
#include "support/loopback_server.h"
#include "support/messenger_frames.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/chat_room_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// Calls OnChatRoomOpened on a stage with built dialogs and checks the room window, its lines, the
// messenger's friend list and the messages sent. SetUp creates the stage, builds the dialogs and
// sets the code page that names are encoded in; TearDown undoes this in an order that keeps the
// globals valid. Room, Lines and Texts read the window, and Friends fills the list the invitations
// are taken from. Tests about invitations call ConnectMessenger first, which links the messenger
// client to a loopback server, and read what arrived through Sent.
class ChatRoomOpeningTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    stage_ = std::make_unique<MyStage>();
    // The global only borrows the stage; stage_ owns it.
    g_pMyStage = stage_.get();
    Build();
    saved_code_page_ = ClientCodePage;
    // Code page 949 encodes a Hangul syllable in two bytes, which the test of cut names depends
    // on. The setting is global, so the old value is kept and put back in TearDown.
    ClientCodePage = 949;
  }
  void TearDown() override {
    GetMessengerServer().Disconnect();
    ResetNetState();
    ClientCodePage = saved_code_page_;
    // Cleared before stage_ is reset, so the global does not point to a destroyed stage.
    g_pMyStage = nullptr;
    stage_.reset();
    GameDialogBuildTest::TearDown();
  }
  void ConnectMessenger() {
    // The ciphers are set up before the connection is made, and sending is allowed once the server
    // has accepted it. A failed ASSERT leaves only this helper; the calling test goes on.
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", server_.port_text()), 1);
    ASSERT_TRUE(server_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  std::vector<std::vector<uint8_t>> Sent(size_t at_least) {
    return test::WaitMessengerFrames(server_, at_least);
  }
  static CGUIDialog& Room() { return GetChatRoomDialogs().ChatRoomDialog; }
  static CGUIListBox& Lines() {
    auto* lines = dynamic_cast<CGUIListBox*>(Room().GetControl(kChatRoomLines, kGuiListBox));
    EXPECT_NE(lines, nullptr);
    return *lines;
  }
  static std::vector<std::u16string> Texts() {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < Lines().GetItemCount(); ++i)
      texts.emplace_back(Lines().GetItem(i)->text);
    return texts;
  }
  // Friend rows as the messenger fills them: the number first, the name in cell 1.
  static CGUIListControl& Friends(const std::vector<std::u16string>& names) {
    CGUIListControl* list =
        GetMessengerDialogs().MessengerDialog.GetListControl(kMessengerFriendList);
    EXPECT_NE(list, nullptr);
    for (size_t k = 0; k < names.size(); ++k) {
      // The number is "1" and one digit, such as "12" for the third name, so this works for up to
      // ten names.
      list->AddRow(std::u16string(u"1") + static_cast<char16_t>(u'0' + k), 0xFFFFFFFF, 0, 1);
      // Row k is the row just added only if the list was empty before the call.
      list->SetCellText(static_cast<int32_t>(k), 1, names[k]);
    }
    return *list;
  }

  // Supplies the opening line: string 1043042 reads T1043042 in the tests.
  test::StringTableFixture strings_{{1043042, 1074365}};
  std::unique_ptr<MyStage> stage_;
  test::LoopbackServer server_;
  uint32_t saved_code_page_ = 0;
};

TEST_F(ChatRoomOpeningTest, TheFirstConfirmationOpensTheRoomWideWithItsOpeningLine) {
  // Both flags start at 1 so that their reset to 0 can be seen.
  stage_->Chat().ChatRoomFlags = {1, 1};
  const int32_t W = GuiFileWidth(u"Dialog_ChatRoom.spr");
  ASSERT_EQ(Room().width, W + 24);
  OnChatRoomOpened(*stage_);
  EXPECT_TRUE(Room().visible);
  EXPECT_TRUE(Room().focus);
  // The build left the window at W + 24, so opening it adds 298 pixels for the member panel.
  EXPECT_EQ(Room().width, W + 322);
  // The rectangle is stored apart from the width and has to be updated with it.
  EXPECT_EQ(Room().rect.right, Room().x + W + 322);
  EXPECT_TRUE(Room().GetControl(kChatRoomMemberPanel, kGuiStatic)->visible);
  EXPECT_TRUE(Room().GetControl(kChatRoomMemberList, kGuiListControl)->visible);
  EXPECT_EQ(Room().GetControl(kChatRoomTitle, kGuiStatic)->x, 332);
  EXPECT_EQ(Room().GetControl(kChatRoomInfoButton, kGuiButton)->x, 643);
  EXPECT_TRUE(Room().GetControl(kChatRoomInputEdit, kGuiIMEEditBox)->focus);
  EXPECT_EQ(stage_->Chat().ChatRoomFlag, 1);
  EXPECT_EQ(stage_->Chat().ChatRoomFlags, (std::array<uint8_t, 2>{0, 0}));
  EXPECT_EQ(Texts(), (std::vector<std::u16string>{u"T1043042"}));
  EXPECT_EQ(Lines().GetItem(0)->colour, 0xFF32FF32u);
}

TEST_F(ChatRoomOpeningTest, TheOpeningLineLeavesAgainWhenTheFirstFourLinesHoldItsText) {
  // The new line is appended first and compared afterwards. After three lines it is the fourth,
  // matches itself and is removed; after four it is the fifth and out of reach. An empty list is
  // the exception, where the line stays although it is the first.
  const struct {
    std::vector<std::u16string> before;
    bool stays;
  } cases[] = {
      {{}, true},
      {{u"a"}, false},  // the new line is among the first four: equal to itself
      {{u"a", u"b", u"c"}, false},
      {{u"a", u"b", u"c", u"d"}, true},
      {{u"a", u"b", u"c", u"d", u"e"}, true},
      {{u"a", u"T1043042", u"c", u"d", u"e"}, false},
      {{u"a", u"b", u"c", u"d", u"T1043042"}, true},  // the fifth line is not compared
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before.size());
    Lines().RemoveAllItems();
    for (const std::u16string& t : c.before) Lines().AddItem(t.c_str(), 0, 0);
    // The call switches a visible room off and a hidden one on, so each case starts from a hidden
    // room.
    Room().SetVisible(0);
    OnChatRoomOpened(*stage_);
    std::vector<std::u16string> expected = c.before;
    if (c.stays) expected.push_back(u"T1043042");
    EXPECT_EQ(Texts(), expected);
  }
}

TEST_F(ChatRoomOpeningTest, ASecondConfirmationHidesTheRoomAndStillWritesTheLine) {
  OnChatRoomOpened(*stage_);
  ASSERT_TRUE(Room().visible);
  Lines().AddItem(u"hello", 0, 0);
  Lines().AddItem(u"there", 0, 0);
  Lines().AddItem(u"you", 0, 0);
  Lines().AddItem(u"all", 0, 0);
  // The list holds the opening line and four others. A sixth line is added, the first one has the
  // same text, and the new line is removed, which leaves five.
  OnChatRoomOpened(*stage_);
  EXPECT_FALSE(Room().visible);
  // The first line is the earlier opening line: the new one goes again.
  EXPECT_EQ(Lines().GetItemCount(), 5);
  // With the earlier opening line gone, four lines remain and the new one becomes the fifth, which
  // is not compared. The count is five as before, so the text at index 4 is what proves that the
  // line stayed.
  Lines().RemoveItem(0);
  OnChatRoomOpened(*stage_);
  EXPECT_TRUE(Room().visible);
  EXPECT_EQ(Lines().GetItemCount(), 5);
  EXPECT_EQ(std::u16string(Lines().GetItem(4)->text), u"T1043042");
}

TEST_F(ChatRoomOpeningTest, WithoutAPendingInvitationNothingIsSentAndTheMessengerStays) {
  // The link is really up and a friend is selected below, so only the unset ChatRoomInvitePending
  // keeps an invitation from being sent.
  ConnectMessenger();
  CGUIDialog& messenger = GetMessengerDialogs().MessengerDialog;
  messenger.SetVisible(1);
  CGUIListControl& friends = Friends({u"Ann", u"Bob"});
  friends.GetRow(0)->selectedFlag = 1;
  OnChatRoomOpened(*stage_);
  EXPECT_TRUE(messenger.visible);
  EXPECT_EQ(friends.GetRow(0)->selectedFlag, 1);
  // A marker: it is the first thing the server gets.
  const auto marker = MemberNameMessage(u"Zed");
  ASSERT_TRUE(GetMessengerServer().SendMsg<3206>(marker.data()));
  const auto sent = Sent(1);
  ASSERT_FALSE(sent.empty());
  // The text starts at offset 2, behind the two-byte message number.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), "Zed");
}

TEST_F(ChatRoomOpeningTest, APendingInvitationInvitesEachChosenFriendByNameAndHidesTheMessenger) {
  ConnectMessenger();
  CGUIDialog& messenger = GetMessengerDialogs().MessengerDialog;
  messenger.SetVisible(1);
  // A 20-byte name goes as its first 19; ten two-byte characters as their first nine.
  const std::u16string long_name(20, u'x');
  // Ten of these characters take 20 bytes, but the name field leaves room for 19 and a terminator.
  // Cutting at 19 would split the tenth character, so nine are sent, which is 18 bytes.
  const std::u16string wide_name(10, u'\uAC00');
  CGUIListControl& friends = Friends({u"Ann", u"Bob", long_name, wide_name});
  // Row 1 stays unselected, so Bob must not be among the names received.
  for (int32_t r : {0, 2, 3}) friends.GetRow(r)->selectedFlag = 1;
  GetUiState().ChatRoomInvitePending = 1;
  OnChatRoomOpened(*stage_);
  EXPECT_FALSE(messenger.visible);
  // The request is used up by the call, so a later confirmation does not invite the same friends
  // again.
  EXPECT_EQ(GetUiState().ChatRoomInvitePending, 0);
  for (int32_t r = 0; r < 4; ++r) EXPECT_EQ(friends.GetRow(r)->selectedFlag, 0) << r;
  const auto sent = Sent(3);
  ASSERT_EQ(sent.size(), 3u);
  std::vector<std::string> names;
  for (const auto& m : sent) {
    // Two bytes of message number and a name field of 20, which makes index 21 the last byte of
    // the field.
    ASSERT_EQ(m.size(), 22u);
    EXPECT_EQ(GetLe16(m.data()), 3206);
    EXPECT_EQ(m[21], 0) << "the field ends in a terminator";
    names.emplace_back(reinterpret_cast<const char*>(m.data() + 2));
  }
  // 0xB0 0xA1 is U+AC00 in code page 949.
  std::string hangul;
  for (int i = 0; i < 9; ++i) hangul += "\xB0\xA1";
  EXPECT_EQ(names, (std::vector<std::string>{"Ann", std::string(19, 'x'), hangul}));
}

TEST_F(ChatRoomOpeningTest, TheInstalledPortOpensTheRoomOfTheStage) {
  InstallUi();
  GetChatRoomPort().OnChatRoomOpened();
  EXPECT_TRUE(Room().visible);
  // Cleared after the port was installed, which shows that the port looks the stage up at each
  // call and does not keep the one it first saw.
  g_pMyStage = nullptr;
  // The room must be hidden before the second call: a call that still acted would then show it and
  // fail the check.
  Room().SetVisible(0);
  GetChatRoomPort().OnChatRoomOpened();
  EXPECT_FALSE(Room().visible) << "nothing without a stage";
}

}  // namespace
}  // namespace vaelmoor
