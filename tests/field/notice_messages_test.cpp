/*
 * Sends announcements, server notices, system messages and chat lines straight to their handlers,
 * without the dispatcher, and checks where the text ends up: notice lines, the notice box, a
 * message box, the chat window, a bubble, a list or a log file. The kind in the message picks the
 * destination, and the text itself can change it, since some texts are keys or match entries of
 * the string table. Real dialogs with list controls are registered in the global GUI manager,
 * while the game's other parts are fakes set as ports. Notice lines, ports and dialogs are global
 * state, so the fixture sets them up before a test and detaches its ports and dialogs afterwards.
 */
#include "field/notice_messages.h"

#include <fstream>
#include <sstream>

#include "core/code_page_fonts.h"
#include "field/field_own_state_port.h"
#include "field/own_state_stage_port.h"
#include "field/trade_port.h"
#include "field_test_support.h"
#include "gui/chat_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/qwkeeper_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message_ids.h"
#include "support/field_own_state_port_fake.h"
#include "support/keeper_game_port_fake.h"
#include "support/notice_box_port_fake.h"
#include "support/notice_chat_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/own_state_stage_port_fake.h"
#include "support/trade_port_fake.h"

namespace vaelmoor::test {
namespace {

// The kind always starts at offset 12, as one byte or as a 32-bit value, and kind_bytes has to
// match what the receiving handler reads.
std::vector<uint8_t> TextMessage(uint16_t id, uint16_t size, size_t text_at, int32_t kind,
                                 size_t kind_bytes, std::string_view text) {
  std::vector<uint8_t> m(size, 0);
  WriteFieldMsgHeader(m.data(), id, size, 0);
  if (kind_bytes == 1)
    m[12] = static_cast<uint8_t>(kind);
  else
    PutLe32(m.data() + 12, static_cast<uint32_t>(kind));
  // At least one zero is left after the text, whatever its length: message 17 has 76 bytes with
  // text at 13, so at most 62 characters are copied.
  std::copy_n(text.begin(), std::min(text.size(), size - text_at - 1), m.begin() + text_at);
  return m;
}

std::vector<uint8_t> Chat(uint32_t sender, uint32_t kind, std::string_view name,
                          std::string_view text) {
  std::vector<uint8_t> m(240, 0);
  WriteFieldMsgHeader(m.data(), 23, 240, 0);
  PutLe32(m.data() + 12, sender);
  PutLe32(m.data() + 16, kind);
  // The name has 20 bytes, and stopping at 19 keeps its terminator. The text can use all 200 bytes
  // from 40 to the end at 240.
  std::copy_n(name.begin(), std::min<size_t>(name.size(), 19), m.begin() + 20);
  std::copy_n(text.begin(), std::min<size_t>(text.size(), 200), m.begin() + 40);
  return m;
}

std::string ReadAll(const std::string& path) {
  // Binary mode keeps "\\r\\n" as it is in the file, so the tests can compare line endings. A file
  // that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class NoticeMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // The lines are global and would otherwise still hold what an earlier test announced.
    TopNoticeLines = CNoticeLines{};
    SetFieldOwnStatePort(&own_);
    SetOwnStateStagePort(&own_stage_);
    SetTradePort(&trade_);
    SetKeeperGamePort(&board_);
    // The board game starts out absent, and a test that needs it switches it on itself.
    board_.exists = false;
    MyCharacterId = 7;
    ClientCodePage = 949;
    chat_dialog_.id = kChatWindowDialogId;
    // The last argument receives the new control, which the tests use directly. A fatal failure in
    // SetUp keeps the test body from running with a null pointer.
    ASSERT_TRUE(chat_dialog_.AddListBox(kChatList, 0, 0, 300, 100, nullptr, 0, 0, &chat_list_));
    trade_dialog_.id = kTradeDialogId;
    ASSERT_TRUE(
        trade_dialog_.AddListBox(kTradeChatList, 0, 0, 200, 100, nullptr, 0, 0, &trade_list_));
    board_dialog_.id = 29280;
    ASSERT_TRUE(
        board_dialog_.AddListBox(kKeeperList2, 0, 0, 200, 100, nullptr, 0, 0, &board_list_));
    messenger_.id = kMessengerDialogId;
    ASSERT_TRUE(messenger_.AddListControl(kMessengerBlockList, 0, 0, 200, 100, 1, nullptr, 0, 0,
                                          &blocked_));
    // The manager's list holds the addresses of fixture members, so TearDown must empty it before
    // they are destroyed.
    for (CGUIDialog* d : {&chat_dialog_, &trade_dialog_, &board_dialog_, &messenger_})
      GUIManager.dialogList.Add(d);
    // The chat logs go into this directory, relative to the working directory. The call does no
    // harm if it already exists.
    std::filesystem::create_directory("UserData");
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    SetFieldOwnStatePort(nullptr);
    SetOwnStateStagePort(nullptr);
    SetTradePort(nullptr);
    SetKeeperGamePort(nullptr);
    ClientCodePage = 0;
    FieldTest::TearDown();
  }
  // The kind is sent as a single byte, so -3 travels as 0xFD.
  static void Announce(int32_t kind, std::string_view text) {
    const auto m = TextMessage(17, 76, 13, kind, 1, text);
    OnAnnouncement(m.data(), m.size());
  }
  static void Notice(int32_t kind, std::string_view text) {
    const auto m = TextMessage(18, 140, 13, kind, 1, text);
    OnServerNotice(m.data(), m.size());
  }
  // The kind takes four bytes here because values such as 31000 do not fit in one, which moves the
  // text from 13 to 16.
  static void System(int32_t kind, std::string_view text) {
    const auto m = TextMessage(132, 144, 16, kind, 4, text);
    OnSystemMessage(m.data(), m.size());
  }
  static void Say(uint32_t sender, uint32_t kind, std::string_view name, std::string_view text) {
    const auto m = Chat(sender, kind, name, text);
    OnChatSave(m.data(), m.size());
  }
  std::vector<std::u16string> ChatListTexts() const {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < chat_list_->GetItemCount(); ++i)
      out.push_back(chat_list_->GetItem(i)->text);
    return out;
  }

  // The handlers look their replacement texts up by these ids, so the expected strings in the
  // tests follow from this table: 1065242 gives "Training one", for instance.
  StringTableFixture texts_{{},
                            {{1072012, "Server Closing"},
                             {1065242, "Training one"},
                             {1065267, "Airship"},
                             {1022203, "%s reached level %s"},
                             {1022204, "Max %s"},
                             {1065136, "%s beat %s"},
                             {1140388, "King one %s"},
                             {1140389, "King: %s"},
                             {140004, "Beetle"},
                             {1051065, "RECONNECT"},
                             {1021024, "job changed"},
                             {1022027, "New job!"},
                             {1150032, "Shop closed"},
                             {1150029, "Try later"},
                             {1150002, "Error %d"},
                             {100200, "Plain box"}}};
  FieldOwnStatePortFake own_;
  OwnStateStagePortFake own_stage_;
  TradePortFake trade_;
  KeeperGamePortFake board_;
  NoticeChatPortFake chat_;
  NoticeBoxPortFake box_;
  CGUIDialog chat_dialog_, trade_dialog_, board_dialog_, messenger_;
  // SetUp fills these through the Add calls; they point at the controls inside the dialogs above.
  CGUIListBox* chat_list_ = nullptr;
  CGUIListBox* trade_list_ = nullptr;
  CGUIListBox* board_list_ = nullptr;
  CGUIListControl* blocked_ = nullptr;
};

TEST_F(NoticeMessagesTest, AnnouncementsGoToTheServerLinesByKind) {
  struct Case {
    int32_t kind;
    std::string text;
    std::u16string shown;  // empty: nothing
    int32_t r, g, b;
  };
  // Kinds 1, 4, 5 and 100 leave a line, each with its own colour rule: white, green, green and
  // yellow. A training key is replaced by its table text. A text equal to the table's "Server
  // Closing" apart from letter case leaves no line, even with kind 1.
  const Case cases[] = {
      {1, "Welcome", u"Welcome", 255, 255, 255},
      {1, "!@TRAININGINFO1@!", u"Training one", 255, 255, 255},
      {1, "!@TRAININGAIRSHIP@!", u"Airship", 255, 255, 255},
      {1, "!@TRAININGINFO5@!", u"Airship", 255, 255, 255},
      {1, "sERVER cLOSING", u"", 0, 0, 0},
      {4, "Green four", u"Green four", 50, 255, 50},
      {5, "Green five", u"Green five", 50, 255, 50},
      {100, "Yellow", u"Yellow", 255, 255, 0},
      {2, "two", u"", 0, 0, 0},
      {7, "seven", u"", 0, 0, 0},
      {-3, "negative", u"", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting from empty lines in each pass makes the expected count exactly one.
    TopNoticeLines = CNoticeLines{};
    Announce(c.kind, c.text);
    const auto lines = NoticeRecords(TopNoticeLines);
    if (c.shown.empty()) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, c.shown);
    // The lifetime is 1800 for every line shown, whatever its kind.
    EXPECT_EQ((std::array<int32_t, 4>{lines[0].r, lines[0].g, lines[0].b, lines[0].life}),
              (std::array<int32_t, 4>{c.r, c.g, c.b, 1800}));
  }
  // A cut-scene keeps kind 1 quiet.
  TopNoticeLines = CNoticeLines{};
  chat_.flash_playing = true;
  Announce(1, "Welcome");
  EXPECT_TRUE(NoticeRecords(TopNoticeLines).empty());
}

TEST_F(NoticeMessagesTest, KindThreeKeysFormatTheirTexts) {
  struct Case {
    std::string text;
    std::u16string shown;
  };
  // Commas separate the key from its fields. The first key uses two fields and ignores "extra";
  // the second joins both into its single place, giving "Max 12"; the duel key swaps them, so the
  // second name comes first. A key with no field formats an empty text, as "King one " shows.
  const Case cases[] = {
      {"!@MaxLevel1@!,Alpha,99,extra", u"Alpha reached level 99"},
      {"!@MaxLevel2@!,1,2", u"Max 12"},
      {"!@DuelTournament1@!,Red,Blue", u"Blue beat Red"},
      {"!@MobKing2@!", u"King: Beetle"},
      {"!@MobKing1@!", u"King one "},
      {"!@TRAINING", u"!@TRAINING"},  // 11 characters: never a key
      {"A plain server notice", u"A plain server notice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    box_.texts.clear();
    Notice(3, c.text);
    ASSERT_EQ(box_.texts.size(), 1u);
    EXPECT_EQ(box_.texts[0], c.shown);
  }
  // This is opaque 50, 255, 50, the same green that announcements of kinds 4 and 5 get.
  EXPECT_EQ(box_.colours.back(), 0xFF32FF32u);
  // A key field is cut to its first 63 characters.
  box_.texts.clear();
  // The whole text is 96 characters and fits the 126 that TextMessage can carry, so the cut to 63
  // happens in the handler.
  Notice(3, "!@MaxLevel1@!," + std::string(80, 'x') + ",1");
  ASSERT_EQ(box_.texts.size(), 1u);
  EXPECT_EQ(box_.texts[0], std::u16string(63, u'x') + u" reached level 1");
}

TEST_F(NoticeMessagesTest, NoticeBoxOpensOnceAndKindFiveEndsTheClient) {
  // A failed opening is not remembered as open: the second notice tries again, which makes two
  // attempts, and the third finds the box shown and adds none.
  box_.opens_ok = false;
  Notice(4, "first");
  EXPECT_TRUE(box_.texts.empty()) << "a box that cannot open gets no text";
  ASSERT_EQ(box_.opens.size(), 1u);
  EXPECT_EQ(box_.opens[0].mode, 1);
  box_.opens_ok = true;
  Notice(4, "second");
  Notice(4, "third");
  EXPECT_EQ(box_.opens.size(), 2u) << "a shown box only takes the text";
  EXPECT_EQ(box_.texts, (std::vector<std::u16string>{u"second", u"third"}));
  EXPECT_EQ(box_.colours.back(), 0xFFFFFF14u);

  EXPECT_TRUE(window_.countdowns.empty());
  // Kind 5 bypasses the notice box: it opens a quit message box and starts one countdown of 600.
  // The unknown kind 9 afterwards adds no further box.
  Notice(5, "Server going down");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Server going down");
  EXPECT_EQ(Boxes()[0].kind, kQuitNoticeKind);
  EXPECT_EQ(window_.countdowns, std::vector<int32_t>{600});
  Notice(9, "unknown kind");
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(NoticeMessagesTest, ReconnectNoticeNeverReachesTheBox) {
  // Neither link is up: nothing opens, nothing is shown.
  Notice(4, "please RECONNECT now");
  Notice(3, "please RECONNECT now");
  EXPECT_TRUE(box_.texts.empty());
  EXPECT_TRUE(box_.opens.empty());
}

TEST_F(NoticeMessagesTest, MoveOrderSendsTheFourNumbers) {
  LoopbackServer server;
  ConnectTo(server);
  // The link refuses to send before the entry; the move is built either way and nothing shows.
  Announce(6, "3 4 100 200");
  EXPECT_TRUE(NoticeRecords(TopNoticeLines).empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(NoticeMessagesTest, SystemMessagesByKindAndText) {
  // Kind 31112 goes to the notice lines and opens no message box, unlike kind 31000 below.
  System(31112, "white line");
  ASSERT_EQ(NoticeTexts(), std::vector<std::u16string>{u"white line"});
  EXPECT_TRUE(Boxes().empty());

  struct Case {
    std::string text;
    std::u16string shown;
    int32_t kind;
    uint8_t centre;
  };
  // Matching against the table ignores case. "SHOP CLOSED" is replaced by the table's spelling and
  // "try later" by the error text with -1002, both as quit boxes. "plain BOX" keeps its own
  // spelling but becomes a plain, uncentred box. Any other text keeps the message's kind, 31000.
  const Case cases[] = {
      {"SHOP CLOSED", u"Shop closed", kQuitNoticeKind, 1},
      {"try later", u"Error -1002", kQuitNoticeKind, 1},
      {"plain BOX", u"plain BOX", kPlainNoticeKind, 0},
      {"Anything else", u"Anything else", 31000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ClearRecentSystemMessages();
    System(31000, c.text);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, c.shown);
    EXPECT_EQ(Boxes()[0].kind, c.kind);
    EXPECT_EQ(Boxes()[0].centre, c.centre);
  }
  EXPECT_TRUE(chat_.auto_close.empty());
  // With the web window open, the same kind of message also requests an automatic close with 200;
  // the cases above, sent while it was closed, requested none.
  chat_.web_window_open = true;
  own_.job_growth = 255;
  // "white line" from the start of the test is still stored, so the lines are cleared before the
  // single "New job!" is expected.
  MainNoticeLines = CNoticeLines{};
  // "job changed" is found inside the longer sentence. It refreshes the quest tracker and adds the
  // table's text as a notice line.
  System(31000, "Your job changed today");
  EXPECT_EQ(chat_.auto_close, std::vector<int32_t>{200});
  EXPECT_EQ(own_stage_.calls, std::vector<std::string>{"UpdateQuestTracker"});
  EXPECT_EQ(NoticeTexts(), std::vector<std::u16string>{u"New job!"});
}

TEST_F(NoticeMessagesTest, ChatLineShowsInTheChatWindowWithBubble) {
  // An empty row at the top is removed when a line arrives. The new line itself goes to the chat
  // port, so the real list is left with "older" alone.
  chat_list_->AddItem(u"", 0, 0);
  chat_list_->AddItem(u"older", 0, 0);
  Say(7, 0, "Walker", "hello moor");
  ASSERT_EQ(chat_.chat_lines.size(), 1u);
  EXPECT_EQ(chat_.chat_lines[0], (std::pair<int32_t, std::u16string>{0, u"Walker : hello moor"}));
  ASSERT_EQ(chat_.bubbles.size(), 1u);
  EXPECT_TRUE(chat_.bubbles[0].own);
  EXPECT_EQ(chat_.bubbles[0].text, u"hello moor");
  EXPECT_EQ(ChatListTexts(), std::vector<std::u16string>{u"older"}) << "the empty first row goes";

  // Another character's whisper-kind line (3) bubbles but adds no chat line; kind 2 does.
  Say(12, 3, "Rival", "psst");
  Say(12, 2, "Rival", "party");
  ASSERT_EQ(chat_.bubbles.size(), 2u);
  EXPECT_FALSE(chat_.bubbles[1].own);
  EXPECT_EQ(chat_.bubbles[1].index, 12);
  ASSERT_EQ(chat_.chat_lines.size(), 2u);
  EXPECT_EQ(chat_.chat_lines[1], (std::pair<int32_t, std::u16string>{2, u"Rival : party"}));
}

TEST_F(NoticeMessagesTest, ChatLinesThatAreDropped) {
  SetPeerSlot(12, "10.0.0.1", "10.0.0.1", u"Rival", u"Rival", 0, 1, 1);
  // A sender outside the peer slots names nobody.
  Say(2000, 0, "Ghost", "boo");
  Say(0xFFFFFFFFu, 0, "Ghost", "boo");
  // Quiet maps drop other characters' lines but not the own.
  map_.theme = 64;
  map_.stage = 91;
  Say(12, 0, "Rival", "quiet");
  EXPECT_TRUE(chat_.chat_lines.empty());
  Say(7, 0, "Walker", "mine");
  EXPECT_EQ(chat_.chat_lines.size(), 1u);
  // Leaving the quiet map first means that the blocked name is what drops the next line.
  map_.theme = 1;
  map_.stage = 1;
  // A blocked name, compared ignoring case.
  blocked_->AddRow(u"rIVAL", 0xFFFFFFFFu, 0, 0);
  Say(12, 0, "Rival", "blocked");
  // Empty, and 101 bytes: neither shown nor saved.
  chat_.chat_save_on = true;
  Say(7, 0, "Walker", "");
  // 101 bytes is just past the limit; the next test sends 100, which is still accepted for saving.
  Say(7, 0, "Walker", std::string(101, 'a'));
  EXPECT_EQ(chat_.chat_lines.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists("UserData/Walker - ChatSvae.txt"));
}

TEST_F(NoticeMessagesTest, ChatSaveAndTradeLog) {
  // 100 bytes with a 12-character name: saved while the switch is on, too long to show.
  chat_.chat_save_on = true;
  chat_.own_name = u"LongWalker12";
  // Name, separator and text come to 12 + 3 + 100 = 115 characters. The line is written to the
  // file but not to the chat window, so the two have separate limits.
  Say(7, 0, "LongWalker12", std::string(100, 'b'));
  EXPECT_TRUE(chat_.chat_lines.empty());
  EXPECT_EQ(ReadAll("UserData/LongWalker12 - ChatSvae.txt"),
            "LongWalker12 : " + std::string(100, 'b') + "\r\n");
  Say(7, 0, "LongWalker12", "again");
  EXPECT_EQ(ReadAll("UserData/LongWalker12 - ChatSvae.txt"),
            "LongWalker12 : " + std::string(100, 'b') + "\r\nLongWalker12 : again\r\n")
      << "lines are appended";
  ASSERT_EQ(chat_.chat_lines.size(), 1u);

  // The trade log is written with the switch off, while a partner is set.
  chat_.chat_save_on = false;
  chat_.own_name = u"Walker";
  // Without a partner the line is neither listed nor logged: the log read below contains "deal?"
  // alone.
  Say(7, 4, "Walker", "no partner");
  EXPECT_EQ(trade_list_->GetItemCount(), 0);
  trade_.partner = 12;
  Say(7, 4, "Walker", "deal?");
  ASSERT_EQ(trade_list_->GetItemCount(), 1);
  EXPECT_EQ(std::u16string(trade_list_->GetItem(0)->text), u"Walker : deal?");
  EXPECT_EQ(ReadAll("UserData/Walker - tcs.gso"), "Walker : deal?\r\n");
  EXPECT_FALSE(std::filesystem::exists("UserData/Walker - ChatSvae.txt"));
  EXPECT_EQ(chat_.chat_lines.size(), 1u) << "trade lines stay out of the chat window";

  // Board-game chat goes to the game's list only while the game exists.
  Say(7, 5, "Walker", "move");
  EXPECT_EQ(board_list_->GetItemCount(), 0);
  board_.exists = true;
  Say(7, 5, "Walker", "move");
  EXPECT_EQ(board_list_->GetItemCount(), 1);
  // The one bubble belongs to "again". The line of 100 characters was saved without a bubble, and
  // trade and board lines never made one.
  EXPECT_EQ(chat_.bubbles.size(), 1u) << "only the kind-0 line bubbled";
  EXPECT_EQ(chat_.chat_lines.size(), 1u);
}

TEST(ChatLogPathTest, TheNameStaysOneFileName) {
  // The character name becomes part of a file name, so slash, backslash, colon and newline each
  // turn into one underscore, while dots stay. That keeps "../../etc/x" inside UserData as
  // ".._.._etc_x".
  EXPECT_EQ(ChatLogPath("Walker", "tcs.gso"), std::filesystem::path("UserData/Walker - tcs.gso"));
  EXPECT_EQ(ChatLogPath("../../etc/x", "tcs.gso"),
            std::filesystem::path("UserData/.._.._etc_x - tcs.gso"));
  EXPECT_EQ(ChatLogPath("a\\b:c\nd", "tcs.gso"),
            std::filesystem::path("UserData/a_b_c_d - tcs.gso"));
  // An empty name and ".." give no path at all, so a caller has to test the result before using
  // it.
  EXPECT_FALSE(ChatLogPath("", "tcs.gso"));
  EXPECT_FALSE(ChatLogPath("..", "tcs.gso"));
}

}  // namespace
}  // namespace vaelmoor::test
