// The messenger's chat lines, the chat-room entry and the letter notice.
#include <cstring>
#include <string>
#include <vector>

#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "messenger_link_fixture.h"
#include "support/chat_room_port_fake.h"
#include "support/text_check_port_fake.h"

namespace vaelmoor {
namespace {

using test::Line;
using test::Msg;
using ChatLine = test::MessengerStagePortFake::ChatLine;

// Chat messages of the three channels; the chat dialog 20000 with its list box 20002.
class MessengerChatTest : public test::MessengerLinkFixture {
 protected:
  // The base fixture is set up first. The chat dialog is then made visible and registered with the
  // manager, because chat is shown only while a dialog with its list can be found there.
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    SetTextCheckPort(&filter_);
    chat_.id = kChatWindowDialogId;
    chat_.visible = 1;
    ASSERT_TRUE(chat_.AddListBox(kChatList, 0, 0, 300, 100, nullptr, 0, 0, &list_));
    GUIManager.dialogList.Add(&chat_);
  }
  // Undoes SetUp in reverse. The manager was given the address of chat_, a member of this fixture,
  // and the port the address of filter_, so both are taken back before the fixture goes away.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    SetTextCheckPort(nullptr);
    MessengerLinkFixture::TearDown();
  }
  // Builds one chat message. Id 3932 has its name at byte 6 and text at 26, 226 bytes in all; the
  // other two channels start two bytes later and take 228. The copies stop at 20 and 200 bytes, so
  // a full field carries no terminator.
  std::vector<uint8_t> Chat(uint16_t id, const std::string& name, const std::string& text) {
    const bool master = id == 3932;
    auto m = Msg(id, master ? 226 : 228);
    std::memcpy(m.data() + (master ? 6 : 8), name.data(), std::min<size_t>(name.size(), 20));
    std::memcpy(m.data() + (master ? 26 : 28), text.data(), std::min<size_t>(text.size(), 200));
    return m;
  }

  test::TextCheckPortFake filter_;
  CGUIDialog chat_;
  CGUIListBox* list_ = nullptr;
};

// Ids 3634, 3636 and 3932 map to line kinds 3, 4 and 5. With an empty text the first shows
// nothing, while the other two still show "Ann : ".
TEST_F(MessengerChatTest, EachChannelShowsNameAndTextInItsKindAndOnlyGuildChatDropsEmptyText) {
  const struct {
    uint16_t id;
    std::string text;
    std::vector<ChatLine> lines;
  } cases[] = {{3634, "hello", {{3, u"Ann : hello"}}},
               {3634, "", {}},
               {3636, "hi", {{4, u"Ann : hi"}}},
               {3636, "", {{4, u"Ann : "}}},
               {3932, "", {{5, u"Ann : "}}}};
  for (const auto& c : cases) {
    stage_.chatLines.clear();
    On(Chat(c.id, "Ann", c.text));
    EXPECT_EQ(stage_.chatLines, c.lines) << c.id << " '" << c.text << "'";
  }
}

// The name is 2 + 30 = 32 bytes and is cut to 20: the two-byte letter plus 18 b's. No zero ends
// it, so a read not bounded by the field would run on into the text's bytes.
TEST_F(MessengerChatTest, NamesAndTextsAreUtf8AndANameWithoutTerminatorStaysInItsField) {
  On(Chat(3636, "\xC3\xA9" + std::string(30, 'b'), "\xE2\x82\xAC"));
  ASSERT_EQ(stage_.chatLines.size(), 1u);
  EXPECT_EQ(stage_.chatLines[0].text, u"\u00e9" + std::u16string(18, u'b') + u" : \u20ac");
}

TEST_F(MessengerChatTest, FilteredWordsAreReplacedNotDropped) {
  filter_.filteredWord = u"bad";
  On(Chat(3634, "Ann", "bad"));
  ASSERT_EQ(stage_.chatLines.size(), 1u);
  EXPECT_EQ(stage_.chatLines[0].text, u"Ann : ***");
}

// The stage fake records the chat lines, so the list's count changes here only through AddItem and
// the removal of a leading empty item.
TEST_F(MessengerChatTest, AFirstEmptyLineGoesOnlyWhenMoreFollowAndTheListScrollsToItsEnd) {
  ASSERT_EQ(list_->AddItem(u"", 0, 0), S_OK);
  On(Chat(3634, "Ann", "x"));
  EXPECT_EQ(list_->GetItemCount(), 1);  // a single empty item stays
  ASSERT_EQ(list_->AddItem(u"kept", 0, 0), S_OK);
  On(Chat(3634, "Ann", "y"));
  // Two items, the empty one first, became one: the empty item went and "kept" moved up to index
  // 0.
  ASSERT_EQ(list_->GetItemCount(), 1);
  EXPECT_EQ(std::u16string(list_->GetItem(0)->text), u"kept");
  // One row per page against six items leaves room to scroll, so a list that stayed at 0 can be
  // told from one moved to its end.
  list_->scrollBar.pageSize = 1;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(list_->AddItem(u"more", 0, 0), S_OK);
  list_->scrollBar.SetPosition(0);
  On(Chat(3932, "Ann", "master"));  // master chat does not scroll
  EXPECT_EQ(list_->scrollBar.position, 0);
  On(Chat(3636, "Ann", "alliance"));
  EXPECT_EQ(list_->scrollBar.position, list_->scrollBar.end - list_->scrollBar.pageSize);
}

// A missing list stops the line before it reaches the stage, not just the scrolling.
TEST_F(MessengerChatTest, WithoutTheChatListNothingIsShown) {
  GUIManager.dialogList.RemoveAll();
  On(Chat(3636, "Ann", "hi"));
  EXPECT_TRUE(stage_.chatLines.empty());
}

// Zero is a valid room number, here taken from a zero-filled message. The answer is the 28-byte
// message 3200: the channel index plus one at byte 2 (2 gives 3), the name at 3 and the four job
// bytes at 23 to 26.
TEST_F(MessengerChatTest, ARoomNumberOfZeroOpensTheRoomAndSendsTheOwnInformation) {
  CGUIDialog room;
  room.id = kChatRoomDialogId;
  room.visible = 1;
  GUIManager.dialogList.Add(&room);
  own_.name = u"Ann";
  own_.channelIndex = 2;
  own_.job[0] = 3;
  own_.job[3] = 9;
  stage_.singleInvitation = 1;
  test::ChatRoomPortFake rooms;
  On(Msg(3205, 8));
  EXPECT_EQ(rooms.opened, 1);
  EXPECT_EQ(link_.chatRoomNumber, 0u);
  EXPECT_EQ(stage_.pendingInvites, 1);
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 28u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3200);
  EXPECT_EQ(sent[0][2], 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 3)), "Ann");
  EXPECT_EQ(sent[0][23], 3);
  EXPECT_EQ(sent[0][26], 9);
  room.visible = 0;  // the room window hidden: no own information
  EXPECT_FALSE(link_.SendMyInfo());
  // The local dialog dies when the test body ends, before TearDown runs, so it must leave the
  // manager here.
  GUIManager.dialogList.RemoveAll();
}

// The word at byte 4, the room number on success, is a signed error code when negative.
TEST_F(MessengerChatTest, RoomErrorsEmptyTheRoomListAndShowTheirText) {
  test::ChatRoomPortFake opened;
  CGUIDialog room;
  room.id = kChatRoomDialogId;
  CGUIListBox* rooms = nullptr;
  ASSERT_TRUE(room.AddListBox(kChatRoomLines, 0, 0, 100, 100, nullptr, 0, 0, &rooms));
  GUIManager.dialogList.Add(&room);
  const struct {
    int32_t code;
    const char16_t* text;
  } cases[] = {{-1, u"T1010079"}, {-2, u"T1043026"}, {-3, u"T1044052"},
               {-4, u"T1043016"}, {-5, u"T1043039"}, {-9, u"T1043017"}};
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    // A fresh row for each code, so that a count of 0 proves this message emptied the list.
    ASSERT_EQ(rooms->AddItem(u"room", 0, 0), S_OK);
    auto m = Msg(3205, 8);
    PutLe32(m.data() + 4, static_cast<uint32_t>(c.code));
    On(m);
    EXPECT_EQ(rooms->GetItemCount(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, c.text);
  }
  EXPECT_EQ(opened.opened, 0);
  GUIManager.dialogList.RemoveAll();
}

// The checks have an order. A battle match drops the invitation with a notice and no answer;
// disallowed invitations are declined with message 3207, holding 1 at byte 4 and the inviter's
// name at 8; otherwise the user is asked.
TEST_F(MessengerChatTest, InvitationsAreDroppedDeclinedOrAsked) {
  auto invite = Msg(3206, 22);
  std::memcpy(invite.data() + 2, "Bob", 3);
  stage_.battleMatch = true;
  On(invite);
  EXPECT_EQ(Line(MainNoticeLines), u"T1050040");
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Sent().empty());

  stage_.battleMatch = false;
  stage_.invitationsAllowed = false;
  On(invite);
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3207);
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 1u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 8)), "Bob");
  EXPECT_TRUE(Messages().empty());

  stage_.invitationsAllowed = true;
  stage_.theme77 = true;  // the question cannot be shown: the inviter is kept
  On(invite);
  EXPECT_EQ(link_.pendingInviterName, u"Bob");
  EXPECT_TRUE(Messages().empty());
  stage_.theme77 = false;
  On(invite);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"Join Bob?");
  EXPECT_EQ(Messages()[0].kind, 37505);
}

// One reserved sender is replaced by a text inside the usual sentence, the other by a whole line
// of its own. The bell starts once per letter, whoever sent it.
TEST_F(MessengerChatTest, LetterNoticesNameTheSenderOrTheReservedSenders) {
  const struct {
    std::string sender;
    const char16_t* line;
  } cases[] = {{"", u"T1044019"},
               {"Bob", u"Letter from Bob"},
               {"!@Vael@!", u"Letter from T100010"},
               {"!@GuildLetter@!", u"T1051172"}};
  int bells = 0;
  for (const auto& c : cases) {
    auto m = Msg(3904, 22);
    std::memcpy(m.data() + 2, c.sender.data(), c.sender.size());
    On(m);
    EXPECT_EQ(Line(MainNoticeLines), c.line) << c.sender;
    EXPECT_EQ(stage_.bellStarts, ++bells);
  }
}

}  // namespace
}  // namespace vaelmoor
