// The chat room's members and state, its conversation and system lines, the open rooms' list,
// a declined invitation and the room's end.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gui/chat_room_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "messenger_link_fixture.h"
#include "net/chat_room_state.h"
#include "support/scratch_dir.h"
#include "support/test_text_renderer.h"

namespace vaelmoor {
namespace {

using test::Msg;

// One entry of the room's member table, 25 bytes on the wire: a signed level, a 20-byte name and
// four job bytes.
struct Member {
  int8_t level;
  std::string name;
  uint8_t job[4] = {0, 0, 0, 0};
};

// Builds the 344-byte room state. Ten member entries fill bytes 2 to 251, followed by the owner at
// 252, the number at 272, the title at 273, the password at 337 and the limit at 342. An eleventh
// member would be overwritten by the owner's name, so callers pass ten at most.
std::vector<uint8_t> RoomInfo(const std::vector<Member>& members, const std::string& owner) {
  auto m = Msg(3201, 344);
  for (size_t i = 0; i < members.size(); ++i) {
    uint8_t* e = m.data() + 2 + 25 * i;
    e[0] = static_cast<uint8_t>(members[i].level);
    std::memcpy(e + 1, members[i].name.data(), std::min<size_t>(members[i].name.size(), 20));
    std::memcpy(e + 21, members[i].job, 4);
  }
  std::memcpy(m.data() + 252, owner.data(), std::min<size_t>(owner.size(), 20));
  m[272] = 7;
  std::memcpy(m.data() + 273, "Tavern talk", 11);
  std::memcpy(m.data() + 337, "4321", 4);
  m[342] = 6;
  return m;
}

// The length word is given apart from the text, so a test can claim more or fewer bytes than the
// message carries. The name field is 22 bytes wide here, from 2 to 23.
std::vector<uint8_t> RoomMessage(const std::string& name, const std::string& text,
                                 uint32_t length) {
  auto m = Msg(3212, 28 + text.size());
  std::memcpy(m.data() + 2, name.data(), std::min<size_t>(name.size(), 22));
  PutLe32(m.data() + 24, length);
  std::memcpy(m.data() + 28, text.data(), text.size());
  return m;
}

// The pair first and second is shown as "first/second" in the list, as in 2/4.
struct Room {
  int16_t number;
  std::string owner;
  std::string title;
  int8_t first;
  int8_t second;
  uint8_t locked;
};

// Entries are 90 bytes from byte 8: the number, the two counts, the owner at 4, the title at 24
// and the lock flag at 88. The count is a separate argument, so it can disagree with the entries
// present.
std::vector<uint8_t> RoomList(const std::vector<Room>& rooms, uint32_t count) {
  auto m = Msg(3215, 8 + 90 * rooms.size());
  PutLe32(m.data() + 4, count);
  for (size_t i = 0; i < rooms.size(); ++i) {
    uint8_t* e = m.data() + 8 + 90 * i;
    PutLe16(e, static_cast<uint16_t>(rooms[i].number));
    // The second value of the shown pair precedes the first on the wire.
    e[2] = static_cast<uint8_t>(rooms[i].second);
    e[3] = static_cast<uint8_t>(rooms[i].first);
    std::memcpy(e + 4, rooms[i].owner.data(), std::min<size_t>(rooms[i].owner.size(), 20));
    std::memcpy(e + 24, rooms[i].title.data(), std::min<size_t>(rooms[i].title.size(), 64));
    e[88] = rooms[i].locked;
  }
  return m;
}

// The room dialog (its member list, the ten slot buttons and the conversation) and the
// messenger window 71300 (room list 71483, lock buttons 71524-71534).
class MessengerChatRoomsTest : public test::MessengerLinkFixture {
 protected:
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    room_.id = kChatRoomDialogId;
    room_.visible = 1;
    ASSERT_TRUE(
        room_.AddListControl(kChatRoomMemberList, 0, 0, 200, 100, 3, nullptr, 0, 0, &members_));
    for (uint32_t id = kChatRoomSlotFirst; id <= kChatRoomSlotLast; ++id)
      ASSERT_TRUE(room_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr));
    ASSERT_TRUE(room_.AddListBox(kChatRoomLines, 0, 0, 300, 100, nullptr, 0, 0, &talk_));
    window_.id = kMessengerDialogId;
    window_.visible = 1;
    ASSERT_TRUE(
        window_.AddListControl(kMessengerRoomList, 0, 0, 400, 240, 4, nullptr, 0, 0, &rooms_));
    for (uint32_t id = kMessengerRoomLockFirst; id <= kMessengerRoomLockLast; ++id)
      ASSERT_TRUE(window_.AddButton(id, 0, 0, nullptr, 0, 0, nullptr));
    GUIManager.dialogList.Add(&room_);
    GUIManager.dialogList.Add(&window_);
    // Owner checks and line colours compare names with this one.
    own_.name = u"Ann";
  }
  void TearDown() override {
    // Both dialogs are members of the fixture, so the global list must let go of them before they
    // are destroyed.
    GUIManager.dialogList.RemoveAll();
    // A renderer made by a test dies with that test's body, so no pointer to it may remain in the
    // shared services.
    GetGuiServices().textRenderer = nullptr;
    MessengerLinkFixture::TearDown();
  }
  static std::u16string Cell(CGUIListControl* list, int32_t row, size_t column) {
    const ListControlRow* r = list->GetRow(row);
    return r != nullptr && column < r->cells.size() ? r->cells[column] : u"<none>";
  }
  // Returns offsets from the first id, so the results read directly as member slots or list rows.
  std::vector<uint32_t> ShownButtons(CGUIDialog& dialog, uint32_t first, uint32_t last) {
    std::vector<uint32_t> shown;
    for (uint32_t id = first; id <= last; ++id)
      if (dialog.GetControlById(id)->visible != 0) shown.push_back(id - first);
    return shown;
  }
  std::vector<std::u16string> Talk() const {
    std::vector<std::u16string> lines;
    for (int32_t i = 0; i < talk_->GetItemCount(); ++i) lines.push_back(talk_->GetItem(i)->text);
    return lines;
  }

  // The first group of ids reads as T and the id. The second group has real formats, so a test can
  // see which value was put into the text.
  test::StringTableFixture strings_{{1043054, 1043019},
                                    {{1044053, "Lv"},
                                     {1043049, "%s joined"},
                                     {1043050, "%s left"},
                                     {1043051, "%s was sent out"},
                                     {1043052, "Limit %d"},
                                     {1043053, "Password %s"},
                                     {1043055, "Title %s"},
                                     {1043056, "%s owns it"},
                                     {1043009, "%s declined"}}};
  CGUIDialog room_;
  CGUIDialog window_;
  CGUIListControl* members_ = nullptr;
  CGUIListControl* rooms_ = nullptr;
  CGUIListBox* talk_ = nullptr;
};

TEST_F(MessengerChatRoomsTest, RoomInfoListsMembersUpToTheFirstEmptyNameAndKeepsTheRoomState) {
  // The third entry has a level but no name, which ends the list, so Cid in the fourth entry is
  // never shown.
  On(RoomInfo({{12, "Ann"}, {-3, "Bob"}, {40, ""}, {9, "Cid"}}, "Bob"));
  ASSERT_EQ(members_->GetRowCount(), 2);
  EXPECT_EQ(Cell(members_, 0, 0), u"Lv 12");
  EXPECT_EQ(Cell(members_, 0, 1), u"Ann");
  EXPECT_EQ(Cell(members_, 1, 0), u"Lv -3");  // the level is signed
  EXPECT_EQ(Cell(members_, 1, 1), u"Bob");
  EXPECT_NE(members_->visible, 0);

  const ChatRoomBlock& r = g_ChatRoomState.room;
  EXPECT_EQ(r.roomNumber, 7);
  EXPECT_EQ(r.roomLimit, 6);
  EXPECT_EQ(std::string(r.title.data()), "Tavern talk");
  EXPECT_EQ(std::string(r.password.data()), "4321");
  // The field has five bytes, so a four-character password still ends in a zero.
  EXPECT_EQ(r.password[4], 0);
  EXPECT_EQ(std::string(r.ownerName.data()), "Bob");
  EXPECT_EQ(own_.roomTitle, "Tavern talk");  // the own state's copy the room buttons read
}

// Button i belongs to member i. With the own name in slot 1 the owner gets buttons 0 and 2, since
// there is none for oneself. An empty owner name matches nobody.
TEST_F(MessengerChatRoomsTest, OnlyTheOwnerSeesAButtonForEveryOtherMember) {
  const std::vector<Member> members = {{1, "Bob"}, {2, "ann"}, {3, "Cid"}};
  const struct {
    std::u16string own;
    std::string owner;
    std::vector<uint32_t> buttons;
    uint8_t amOwner;
  } cases[] = {
      {u"Ann", "ann", {0, 2}, 1},  // the own name matches ignoring case
      {u"Ann", "Bob", {}, 0},
      {u"Ann", "", {}, 0},
  };
  for (const auto& c : cases) {
    // A button left from an earlier room is hidden again.
    for (uint32_t id = kChatRoomSlotFirst; id <= kChatRoomSlotLast; ++id)
      room_.GetControlById(id)->visible = 1;
    own_.name = c.own;
    On(RoomInfo(members, c.owner));
    EXPECT_EQ(ShownButtons(room_, kChatRoomSlotFirst, kChatRoomSlotLast), c.buttons) << c.owner;
    EXPECT_EQ(g_ChatRoomState.room.amOwner, c.amOwner) << c.owner;
    EXPECT_EQ(own_.roomOwner, c.amOwner) << c.owner;
  }
}

// The member list is required: without it the whole message is dropped. Number 3 would otherwise
// become 7, and Ann, the own name, would become owner.
TEST_F(MessengerChatRoomsTest, RoomInfoWithoutTheMemberListChangesNothing) {
  room_.RemoveAllControls();
  g_ChatRoomState.room.roomNumber = 3;
  On(RoomInfo({{1, "Bob"}}, "Ann"));
  EXPECT_EQ(g_ChatRoomState.room.roomNumber, 3);
  EXPECT_EQ(g_ChatRoomState.room.amOwner, 0);
}

TEST_F(MessengerChatRoomsTest, RoomMessagesAreColouredByTheirSenderAndFollowTheRoomFlag) {
  const struct {
    std::string name;
    uint32_t colour;
  } cases[] = {{"Ann", 0xFFFFDCAAu}, {"ANN", 0xFFFFDCAAu}, {"Bob", 0xFFFFFFFFu}};
  // The new-message flag takes the value of inRoom at the time of each message, so it goes to 1
  // here and back to 0 below.
  stage_.inRoom = 1;
  for (const auto& c : cases) {
    talk_->RemoveAllItems();
    On(RoomMessage(c.name, "hello", 5));
    ASSERT_EQ(talk_->GetItemCount(), 1) << c.name;
    EXPECT_EQ(talk_->GetItem(0)->text, std::u16string(c.name.begin(), c.name.end()) + u" : hello");
    EXPECT_EQ(talk_->GetItem(0)->colour, c.colour) << c.name;
  }
  EXPECT_EQ(stage_.newMessage, 1);
  stage_.inRoom = 0;
  On(RoomMessage("", "unseen", 6));  // no sender: no line, but the flag still follows
  EXPECT_EQ(stage_.newMessage, 0);
  // The one item is left from the last pass of the loop, so the message without a sender added
  // none.
  EXPECT_EQ(talk_->GetItemCount(), 1);
}

// The shown text is the smallest of the length word, the bytes present and 200. For 260 bytes with
// length 260 that gives 200.
TEST_F(MessengerChatRoomsTest, RoomMessageTextIsBoundedByItsLengthTheMessageAndTwoHundredBytes) {
  const struct {
    std::string text;
    uint32_t length;
    size_t shown;
  } cases[] = {
      {"hello world", 5, 5},              // the length word cuts it
      {"short", 4000000000u, 5},          // a length beyond the message reads only its bytes
      {std::string(260, 'x'), 260, 200},  // at most 200 bytes are used
  };
  for (const auto& c : cases) {
    talk_->RemoveAllItems();
    On(RoomMessage("Bob", c.text, c.length));
    ASSERT_EQ(talk_->GetItemCount(), 1) << c.length;
    // This test creates no renderer, and the longest line, 6 + 200 = 206 characters, stays a
    // single item.
    EXPECT_EQ(talk_->GetItem(0)->text,
              u"Bob : " + std::u16string(c.text.begin(), c.text.begin() + c.shown));
  }
}

TEST_F(MessengerChatRoomsTest, ALongLineWrapsAtItsWidthAndOnlyTheFirstPieceCarriesTheName) {
  test::ScratchDir scratch;
  test::RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  // 8 pixels a glyph: 37 fit in 301 pixels.
  const std::string text(60, 'w');
  On(RoomMessage("Bob", text, 60));
  const std::vector<std::u16string> lines = Talk();
  // The name part and the text make 66 glyphs, or 528 pixels, so one line cannot hold them.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind(u"Bob : ", 0), 0u);
  std::u16string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 37u) << i;
    if (i > 0) {
      EXPECT_EQ(lines[i].find(u"Bob"), std::u16string::npos) << i;
    }
    joined += lines[i];
  }
  // The pieces together have the 6 characters of "Bob : " and all 60 of the text, so wrapping
  // neither drops nor adds a character.
  EXPECT_EQ(joined.size(), 6u + 60u);
}

// Every case sends the same bytes and changes the kind alone, so the line shows which field that
// kind reads: the name at 8, the limit at 28, the password at 29 or the title at 34.
TEST_F(MessengerChatRoomsTest, SystemLinesTakeTheirTextByKind) {
  const struct {
    uint32_t kind;
    std::u16string line;
  } cases[] = {{0, u"Cid joined"},  {1, u"Cid left"},      {2, u"Cid was sent out"},
               {3, u"Limit -2"},    {4, u"Password abcd"}, {5, u"Title Long title"},
               {6, u"Cid owns it"}, {7, u"T1043054"},      {9, u""}};
  for (const auto& c : cases) {
    talk_->RemoveAllItems();
    auto m = Msg(3210, 100);
    PutLe32(m.data() + 4, c.kind);
    std::memcpy(m.data() + 8, "Cid", 3);
    // The limit is a signed byte, so 0xFE is shown as -2.
    m[28] = 0xFE;
    std::memcpy(m.data() + 29, "abcdefgh", 8);  // its five bytes end before the long text
    // The eight letters reach from 29 to 36. This zero cuts the password to abcd, and the title
    // written next replaces what spilled over from 34 on.
    m[33] = 0;
    std::memcpy(m.data() + 34, "Long title", 10);
    On(m);
    // Kind 9 has no text of its own but still adds one item, an empty line.
    ASSERT_EQ(talk_->GetItemCount(), 1) << c.kind;
    EXPECT_EQ(talk_->GetItem(0)->text, c.line) << c.kind;
    EXPECT_EQ(talk_->GetItem(0)->colour, 0xFFFFFFFFu);
  }
}

// A room number of -1 ends the rows, so Hidden after it is not listed. Numbers count from 0 on the
// wire and from 1 on screen, so 41 is shown as 42.
TEST_F(MessengerChatRoomsTest, RoomListStopsAtTheEndMarkerAndShowsEachRoom) {
  On(RoomList({{0, "Ann", "First", 2, 4, 0},
               {41, "Bob", "Second", 1, 10, 1},
               {-1, "", "", 0, 0, 1},
               {5, "Cid", "Hidden", 0, 0, 0}},
              4));
  ASSERT_EQ(rooms_->GetRowCount(), 2);
  EXPECT_EQ(Cell(rooms_, 0, 0), u"1");
  EXPECT_EQ(Cell(rooms_, 0, 1), u"First");
  EXPECT_EQ(Cell(rooms_, 0, 2), u"Ann");
  EXPECT_EQ(Cell(rooms_, 0, 3), u"2/4");
  EXPECT_EQ(Cell(rooms_, 1, 0), u"42");
  EXPECT_EQ(Cell(rooms_, 1, 3), u"1/10");
  // The lock table follows the count, past the end marker too.
  EXPECT_EQ(g_ChatRoomState.lockTable[1], 1);
  // This flag comes from the end marker's own entry, which gets no row but does get a lock button,
  // as the next check shows.
  EXPECT_EQ(g_ChatRoomState.lockTable[2], 1);
  EXPECT_EQ(ShownButtons(window_, kMessengerRoomLockFirst, kMessengerRoomLockLast),
            (std::vector<uint32_t>{1, 2}));
  // The own state receives the full table of 500 flags, with zeros past the entries sent.
  ASSERT_EQ(own_.roomLocks.size(), 500u);
  EXPECT_EQ(std::vector<uint8_t>(own_.roomLocks.begin(), own_.roomLocks.begin() + 5),
            (std::vector<uint8_t>{0, 1, 1, 0, 0}));
}

TEST_F(MessengerChatRoomsTest, ACountBeyondTheListIsBoundedByItsEntries) {
  std::vector<Room> rooms;
  // Every third room is locked, so the flag expected at an index follows from its remainder by 3.
  for (int16_t i = 0; i < 500; ++i)
    rooms.push_back({i, "Own", "Room", 1, 4, static_cast<uint8_t>(i % 3 == 0 ? 1 : 0)});
  // Starting from all ones makes a flag that was never written visible, because 497 and 499 must
  // come out as 0.
  g_ChatRoomState.lockTable.fill(1);
  On(RoomList(rooms, 9999));  // the count promises more than the list holds
  EXPECT_EQ(rooms_->GetRowCount(), 500);
  EXPECT_EQ(Cell(rooms_, 499, 0), u"500");
  EXPECT_EQ(g_ChatRoomState.lockTable[497], 0);
  // 498 divides by 3, so it is locked, while its neighbours are not.
  EXPECT_EQ(g_ChatRoomState.lockTable[498], 1);
  EXPECT_EQ(g_ChatRoomState.lockTable[499], 0);
  // The list starts at its first row: the lock buttons show rows 0 to 10.
  EXPECT_EQ(ShownButtons(window_, kMessengerRoomLockFirst, kMessengerRoomLockLast),
            (std::vector<uint32_t>{0, 3, 6, 9}));

  // A shorter list clears the flags of the rows it no longer has.
  On(RoomList({{0, "Ann", "Only", 1, 4, 0}}, 1));
  // Room 3 was locked in the long list, so a zero here proves that the flags past the new count
  // were cleared.
  EXPECT_EQ(g_ChatRoomState.lockTable[3], 0);
  EXPECT_TRUE(ShownButtons(window_, kMessengerRoomLockFirst, kMessengerRoomLockLast).empty());
}

TEST_F(MessengerChatRoomsTest, ALongTitleIsFittedWithAnEllipsis) {
  test::ScratchDir scratch;
  test::RecordingTextDevice device;
  std::unique_ptr<CTextRenderer> renderer = test::UseTestTextRenderer(device);
  ASSERT_NE(renderer, nullptr);
  On(RoomList({{0, "Ann", "Chat", 1, 4, 0}, {1, "Bob", "A very long room title", 1, 4, 0}}, 2));
  // A title that fits is left as it is, without dots.
  EXPECT_EQ(Cell(rooms_, 0, 1), u"Chat");
  const std::u16string cut = Cell(rooms_, 1, 1);
  ASSERT_GE(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), u"...");
  // What stands before the dots must be the beginning of the full title, so the cut drops
  // characters from its end alone.
  EXPECT_EQ(std::u16string(u"A very long room title").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
}

TEST_F(MessengerChatRoomsTest, DeclinedInvitationAndTheRoomsEnd) {
  auto declined = Msg(3207, 28);
  std::memcpy(declined.data() + 8, "Bob", 3);
  On(declined);
  // Reading the last message of an empty list would be undefined, so the test stops here if no
  // notice came.
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown().back(), u"Bob declined");

  // The room is filled with members, a line and the in-room flag first, so that the end message
  // has something to clear.
  On(RoomInfo({{1, "Ann"}, {2, "Bob"}}, "Ann"));
  talk_->AddItem(u"line", 0, 0);
  stage_.inRoom = 1;
  // The message is nothing but its id. It empties both lists, hides the dialog, leaves the room
  // and posts a notice.
  On(Msg(3222, 2));
  EXPECT_EQ(members_->GetRowCount(), 0);
  EXPECT_EQ(talk_->GetItemCount(), 0);
  EXPECT_EQ(room_.visible, 0);
  EXPECT_EQ(stage_.inRoom, 0);
  EXPECT_EQ(Shown().back(), u"T1043019");
}

}  // namespace
}  // namespace vaelmoor
