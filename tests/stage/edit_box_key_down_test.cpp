// The in-game edit boxes' key-down step (trim, scrolling, arrow keys) and the Enter actions of
// the boxes that send what was typed, against an in-process field server on 127.0.0.1.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../field/field_test_support.h"
#include "../resources/text_test_support.h"
#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/peer_slots.h"
#include "field/trade_port.h"
#include "gamedata/word_filter.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/edit_box_key_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/ime_input_state.h"
#include "gui/kb_quiz_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/qwkeeper_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/text_renderer.h"
#include "stage/chat_line.h"
#include "stage/my_stage_chat.h"
#include "stage/slash_command_port.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "support/cash_shop_port_fake.h"
#include "support/kb_quiz_port_fake.h"
#include "support/loopback_server.h"
#include "support/notice_lines_record.h"
#include "support/trade_port_fake.h"

namespace vaelmoor::test {
namespace {

// Constructing it registers it as the slash command port and destroying it puts null back,
// whichever port is registered by then. Only room lines are kept, in the order they arrive. The
// other two kinds are dropped, so a line handed to the wrong method shows up as a missing entry in
// room.
class RoomCommandsFake final : public SlashCommandPort {
 public:
  RoomCommandsFake() { SetSlashCommandPort(this); }
  ~RoomCommandsFake() override { SetSlashCommandPort(nullptr); }
  void ProcessSlashCommand(const std::u16string&) override {}
  void ProcessGmCommand(const std::u16string&) override {}
  void ProcessRoomSlashCommand(const std::u16string& line) override { room.push_back(line); }
  std::vector<std::u16string> room;
};

// The dialog callback is a free function with no fixture to write to, so its log is a global that
// SetUp empties before each test.
std::vector<uint32_t> g_events;
uint32_t RecordEvent(uint32_t event, uint32_t control, CGUIControl*) {
  // The event goes into the upper 16 bits and the control id into the lower ones: event 0x0101
  // from control 5 is logged as 0x01010005. An id above 0xFFFF would run into the event bits.
  g_events.push_back(event << 16 | control);
  return 0;
}

class EditBoxKeyDownTest : public StageTest {
 protected:
  // The order matters. commands_ registered itself when the fixture was constructed, but the stage
  // setup has put its own port there since, so it is registered once more. A failed ASSERT here
  // skips the test body, while TearDown still runs.
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    InstallStage();                   // the toolkit reset has put the null key step back
    SetSlashCommandPort(&commands_);  // over the stage's own command port
    renderer_ = UseTestTextRenderer(text_device_);
    ASSERT_NE(renderer_, nullptr);
    ASSERT_TRUE(server_.ok());
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server_.port()), 1u);
    ASSERT_TRUE(server_.WaitAccepted(1));
    // The session counts as in the field only after the server has accepted the connection; the
    // tests that read sent messages rely on both.
    GetFieldServer().SetInField(true);
    SendSerial = 300;
    // The own character id doubles as the index of the peer slot that holds the own name. Sent
    // chat lines are checked for both, 9 and "Wren".
    MyCharacterId = 9;
    PeerSlots()[9].name = u"Wren";
    // The clock stands still unless a test advances it, so the chat flood timing does not depend
    // on how fast the test runs.
    SetTestClock(100000, LocalTime{});
    g_events.clear();
  }
  // What is undone here is global and would carry over into the next test, because a new fixture
  // object resets only its own members.
  void TearDown() override {
    ClearTestClock();
    AccountLevel = 0;
    // The trade tests register fakes that live on the test body's stack and are gone by now.
    SetTradePort(nullptr);
    ResetPeerSlot(9);
    BuildChatFilterListFrom({});
    // The manager's list and the renderer pointer are cleared while dialogs_ and renderer_ still
    // exist, since fixture members are destroyed only after TearDown.
    GUIManager.dialogList.RemoveAll();
    GetGuiServices().textRenderer = nullptr;
    ResetGuiState();
    StageTest::TearDown();
  }

  // A shown, managed dialog holding one edit box with the focus.
  CGUIIMEEditBox& Box(uint32_t dialog_id, uint32_t box_id, int32_t max_chars, int32_t max_width,
                      int32_t width = 200) {
    CGUIDialog& d = dialogs_.Add(dialog_id, true, 400, 100);
    d.callback = &RecordEvent;
    CGUIIMEEditBox* box = nullptr;
    EXPECT_TRUE(d.AddIMEEditBox(box_id, nullptr, max_chars, max_width, 0, 0, width, 20, 1, &box));
    // Keys reach the box through its dialog, so without the focus a KeyDown would not arrive at
    // it.
    d.RequestFocus(box);
    return *box;
  }
  CGUIListBox& List(CGUIDialog& d, uint32_t id) {
    CGUIListBox* list = nullptr;
    EXPECT_TRUE(d.AddListBox(id, 0, 30, 300, 60, nullptr, 0, 0, &list));
    return *list;
  }
  // Writes the buffer directly instead of typing, so no limit applies. That is how six characters
  // get into a box that allows five, ready for the next key-down to trim.
  static void Set(CGUIIMEEditBox& box, std::u16string_view text) {
    box.buffer.SetText(text.data(), static_cast<int32_t>(text.size()));
  }
  // Sends the key through the dialog's message procedure, the path a real key message takes, so
  // the box's own handling runs as well as the key port's step.
  static void KeyDown(CGUIIMEEditBox& box, uint32_t key) {
    box.dialog->MsgProc(nullptr, WM_KEYDOWN, key, 1);
  }
  // The argument is the total number of bytes over all expected messages, not the size of one: two
  // messages of 240 bytes are asked for as 480.
  std::vector<std::vector<uint8_t>> Sent(size_t bytes) { return ClientMessages(server_, bytes); }

  RecordingTextDevice text_device_;
  std::unique_ptr<CTextRenderer> renderer_;
  TestDialogs dialogs_;
  LoopbackServer server_;
  RoomCommandsFake commands_;
};

TEST_F(EditBoxKeyDownTest, TextOverItsLimitLosesTheCharacterBeforeTheCaret) {
  // Every test glyph is 8 pixels wide: "abcdef" is 48.
  struct Case {
    // The id decides which rule applies. Box 24304 counts characters only: with a width limit of
    // 8, the 48 pixels of "abcdef" still stay when six characters are allowed. The price box trims
    // on a character key but leaves the text alone on Left and Backspace, while the messenger box
    // trims even on Left.
    uint32_t id;
    int32_t max_chars, max_width;
    uint32_t key;
    const char16_t* left;
  } cases[] = {
      {kChatInputLine, 100, 40, 'A', u"abcde"},
      {kChatInputLine, 100, 48, 'A', u"abcdef"},
      {5001, 100, 40, 'A', u"abcde"},
      {24304, 5, 8, 'A', u"abcde"},
      {24304, 6, 8, 'A', u"abcdef"},
      {kMessengerRecruitTextEdit, 5, 400, VK_LEFT, u"abcde"},
      {kPersonalShopPricePriceEdit, 100, 40, 'A', u"abcde"},
      {kPersonalShopPricePriceEdit, 100, 40, VK_LEFT, u"abcdef"},
      {kPersonalShopPricePriceEdit, 100, 40, VK_BACK, u"abcdef"},
  };
  for (const Case& c : cases) {
    CGUIIMEEditBox& box = Box(5000 + c.id, c.id, c.max_chars, c.max_width);
    Set(box, u"abcdef");
    // A composition in progress lets the check below tell whether the trim drops it too.
    IMEInputState.composition = u"x";
    // The port is called directly, without the dialog, so the text left over shows the trim alone
    // and not what the box itself does with Left or Backspace.
    GetEditBoxKeyPort().OnKeyDown(box, WM_KEYDOWN, c.key, 1);
    EXPECT_EQ(box.buffer.text, c.left) << c.id << " key " << c.key;
    // Both sides must agree: the composition is dropped exactly when a character was removed, and
    // it survives a key-down that trims nothing.
    EXPECT_EQ(IMEInputState.composition.empty(), box.buffer.text != u"abcdef") << c.id;
    // The shared limit takes the box's pixel width on every key-down, also for the boxes that trim
    // by character count.
    EXPECT_EQ(EditSharedLimit, c.max_width);
  }
}

TEST_F(EditBoxKeyDownTest, TypingPastTheRightEdgeMovesTheViewBySixOnlyWhereTheBoxScrolls) {
  // The last argument makes the box 100 pixels wide. The limits of 100 characters and 400 pixels
  // are far off, so the trim cannot interfere with the scrolling.
  CGUIIMEEditBox& box = Box(5000, 5001, 100, 400, 100);
  Set(box, u"abcdefghi");  // 72 pixels, past 100 - 40
  KeyDown(box, 'A');
  EXPECT_EQ(box.firstVisible, 6) << "once per key-down";
  KeyDown(box, VK_LEFT);
  EXPECT_LE(box.firstVisible, 6) << "the caret keys do not push the view";
  // Set again because Left may have changed the view; Backspace then has a known start, from 6 to
  // 5.
  box.firstVisible = 6;
  KeyDown(box, VK_BACK);
  EXPECT_EQ(box.firstVisible, 5) << "Backspace steps the view back by one";
  KeyDown(box, VK_END);
  EXPECT_EQ(box.firstVisible, 5) << "End leaves the view";
  // Moves the caret away from the start, so that Home has something to change in both the view and
  // the caret.
  box.buffer.caret = 4;
  KeyDown(box, VK_HOME);
  EXPECT_EQ(box.firstVisible, 0) << "Home shows the start";
  EXPECT_EQ(box.buffer.caret, 0);

  CGUIIMEEditBox& search =
      Box(kPersonalShopPriceDialogId, kPersonalShopPricePriceEdit, 100, 400, 100);
  Set(search, u"abcdefghi");
  CGUIIMEEditBox& shout = Box(kCashShoutDialogId, 24304, 100, 400, 100);
  Set(shout, u"abcdefghi");
  shout.multiLine = 1;  // the shout boxes never scroll sideways
  // One key was enough to move the view of the scrolling box by six, so three keys that leave it
  // at 0 show that these boxes do not take part.
  for (int i = 0; i < 3; ++i) {
    KeyDown(search, 'A');
    KeyDown(shout, 'A');
  }
  EXPECT_EQ(search.firstVisible, 0);
  EXPECT_EQ(shout.firstVisible, 0);
}

TEST_F(EditBoxKeyDownTest, ArrowsInAnEmptyBoxCloseTheChatInputAndUpOrDownTakeTheChatFocus) {
  CGUIIMEEditBox& chat = Box(kChatWindowDialogId, kChatInputLine, 100, 360);
  // Both flags start at the opposite of what is expected, so the checks pass only if the key-down
  // really changes them.
  stage_->Chat().ChatInputActive = 1;
  stage_->Chat().ChatEnterArmed = 0;
  KeyDown(chat, VK_LEFT);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0);
  EXPECT_EQ(stage_->Chat().ChatEnterArmed, 1) << "the next Enter opens the box at once";
  // Closing the input also gives up the edit focus: no buffer is active any more and the focus
  // flag is down.
  EXPECT_EQ(ActiveEditBuffer, nullptr);
  EXPECT_EQ(EditBoxFocused, 0);

  // Up in a non-empty box of another window takes the focus from the chat dialog too; the
  // text stays.
  CGUIIMEEditBox& trade = Box(kTradeDialogId, kTradeChatInput, 40, 360);
  Set(trade, u"deal");
  stage_->Chat().ChatInputActive = 1;
  stage_->Chat().ChatEnterArmed = 0;
  KeyDown(trade, VK_UP);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0);
  EXPECT_EQ(stage_->Chat().ChatEnterArmed, 1);
  EXPECT_EQ(trade.buffer.text, u"deal");

  // A non-empty chat box keeps the input on Left; a game master's Up recalls the history.
  chat.dialog->RequestFocus(&chat);
  Set(chat, u"hi");
  stage_->Chat().ChatInputActive = 1;
  KeyDown(chat, VK_LEFT);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
  // An account level of 1 makes the player a game master, for whom Up in the chat box keeps the
  // input open instead of closing it. TearDown sets the level back to 0.
  AccountLevel = 1;
  KeyDown(chat, VK_UP);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
  EXPECT_EQ(ActiveEditBuffer, &chat.buffer);
}

TEST_F(EditBoxKeyDownTest, TradeAndKeeperChatSendTheirKindsWithTheOwnName) {
  CGUIIMEEditBox& trade = Box(kTradeDialogId, kTradeChatInput, 40, 360);
  Set(trade, u"deal?");
  IMEInputState.composition = u"x";
  TradePortFake no_trade;
  // A partner of -1 stands for no running trade. Enter must then leave the box as it was, text and
  // composition alike.
  no_trade.partner = -1;
  SetTradePort(&no_trade);
  KeyDown(trade, VK_RETURN);
  EXPECT_EQ(trade.buffer.text, u"deal?");
  EXPECT_EQ(IMEInputState.composition, u"x") << "no trade: not even the composition goes";

  TradePortFake running;
  running.partner = 4;
  SetTradePort(&running);
  KeyDown(trade, VK_RETURN);
  EXPECT_TRUE(trade.buffer.text.empty());
  CGUIIMEEditBox& keeper = Box(29280, kKeeperChatLine, 40, 360);
  Set(keeper, u"gg");
  KeyDown(keeper, VK_RETURN);
  // Both lines are read in one go, in the order they were sent: the trade line first, then the
  // keeper line.
  const auto sent = Sent(480);
  ASSERT_EQ(sent.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const std::vector<uint8_t>& m = sent[i];
    ASSERT_EQ(m.size(), 240u);
    // Both boxes send the same record: the type at offset 2, the own id at 12, the kind at 16, the
    // name at 20 and the text at 40, the last two zero-terminated. Only the kind and the text
    // differ, with 4 for the trade box and 5 for the keeper box.
    EXPECT_EQ(GetLe16(m.data() + 2), 23);
    EXPECT_EQ(GetLe32(m.data() + 12), 9u);
    EXPECT_EQ(GetLe32(m.data() + 16), i == 0 ? 4u : 5u);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 20), "Wren");
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 40), i == 0 ? "deal?" : "gg");
  }
}

TEST_F(EditBoxKeyDownTest, RoomChatKeepsMutedAndStayingLinesInTheBox) {
  StringTableFixture strings{{1043010, 1043041, 1015918, 1015919, 100310}};
  CGUIIMEEditBox& room = Box(kChatRoomDialogId, kChatRoomInputEdit, 36, 324);
  CGUIListBox& list = List(*room.dialog, kChatRoomLines);
  Set(room, u"/\uBE60\uC5FC");
  // A view that is already scrolled shows that Enter moves it back to the start even when the line
  // stays in the box.
  room.firstVisible = 3;
  KeyDown(room, VK_RETURN);
  ASSERT_EQ(commands_.room.size(), 1u);
  EXPECT_EQ(commands_.room[0], u"/\uBE60\uC5FC");
  EXPECT_EQ(room.buffer.text, u"/\uBE60\uC5FC") << "that line stays in the box";
  EXPECT_EQ(room.firstVisible, 0);
  Set(room, u"/who");
  AdvanceTestClock(1000);
  KeyDown(room, VK_RETURN);
  EXPECT_TRUE(room.buffer.text.empty());
  ASSERT_EQ(commands_.room.size(), 2u);

  // Five fast lines mute the room chat; a muted line stays in the box.
  ChatFloodGuard& flood = GetStageState().RoomChatFlood;
  // Four fast lines are already counted, and the clock does not move before the next Enter, so
  // that line is the fifth and mutes the chat.
  flood.FastCount = 4;
  Set(room, u"/again");
  KeyDown(room, VK_RETURN);
  EXPECT_EQ(flood.Muted, 1);
  EXPECT_EQ(room.buffer.text, u"/again");
  AdvanceTestClock(30000);
  KeyDown(room, VK_RETURN);
  EXPECT_EQ(room.buffer.text, u"/again") << "still muted";
  EXPECT_EQ(commands_.room.size(), 2u);
  EXPECT_EQ(list.GetItemCount(), 3) << "the warning, then two mute lines";
  // Together with the 30000 before, 61000 have passed since the mute began. The mute therefore
  // ends somewhere after 30000 and no later than 61000.
  AdvanceTestClock(31000);
  KeyDown(room, VK_RETURN);
  EXPECT_EQ(flood.Muted, 0);
  // The line that was held back is still in the box, so this Enter sends it without any retyping
  // and becomes the third command.
  EXPECT_EQ(commands_.room.size(), 3u);
}

TEST_F(EditBoxKeyDownTest, TheRoomLineCarriesTheNameAndTheTextWithoutTerminator) {
  const std::vector<uint8_t> m = RoomChatMessage(u"Wren", u"hi \uAC00");
  // A header of 28 bytes and 6 bytes of text: three for "hi " and three for the one Hangul
  // character in UTF-8.
  ASSERT_EQ(m.size(), 28u + 6u);
  EXPECT_EQ(GetLe16(m.data()), 3212);
  EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 2), "Wren");
  // The two bytes in front of the length field at 24 must be zero and not whatever the memory
  // held.
  EXPECT_EQ(m[22], 0);
  EXPECT_EQ(m[23], 0);
  EXPECT_EQ(GetLe32(m.data() + 24), 6u);
  // The text runs to the end of the message with no zero after it, so it is compared as a byte
  // range and not as a C string.
  EXPECT_EQ(std::string(m.begin() + 28, m.end()), "hi \xEA\xB0\x80");

  // A line longer than the record's 200 text bytes is cut on a whole character: 66 three-byte
  // characters fit, the 67th does not.
  const std::vector<uint8_t> cut = RoomChatMessage(u"Wren", std::u16string(100, u'\uAC00'));
  EXPECT_EQ(GetLe32(cut.data() + 24), 198u);
  EXPECT_EQ(cut.size(), 28u + 198u);
}

TEST_F(EditBoxKeyDownTest, OmokLinesAreFilteredShownInPiecesAndSentWhole) {
  BuildChatFilterListFrom({"bad"});
  GetStageState().OmokOpponentId = 12;
  jObject_MyPlayer player;
  player.name.Assign(u"Wren");
  // The stage only points to this local object, so the pointer is cleared at the end of the test,
  // before TearDown could meet a player that no longer exists.
  stage_->LocalPlayer = &player;
  CGUIIMEEditBox& omok = Box(kOmokDialogId, kOmokChatInput, 26, 234);
  CGUIListBox& list = List(*omok.dialog, kOmokChatLines);
  Set(omok, u"so bad");
  KeyDown(omok, VK_RETURN);
  EXPECT_EQ(omok.buffer.text, u"so bad") << "a filtered line stays and is neither shown nor sent";
  EXPECT_EQ(list.GetItemCount(), 0);

  // At 8 pixels a glyph, 264 pixels are 33 glyphs. A row of 180 pixels holds at most 22 of them,
  // so the line needs a second row.
  const std::u16string line = u"abcdefghijklmnopqrstuvwxyz";  // with the name 264 pixels
  Set(omok, line);
  KeyDown(omok, VK_RETURN);
  EXPECT_TRUE(omok.buffer.text.empty());
  ASSERT_EQ(list.GetItemCount(), 2) << "pieces of at most 180 pixels";
  for (int i = 0; i < list.GetItemCount(); ++i)
    EXPECT_LE(renderer_->GetTextWidth(list.GetItem(i)->text), 180);
  const auto sent = Sent(256);
  // The two rows are only for display; the opponent gets one message with the unbroken line.
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& m = sent[0];
  ASSERT_EQ(m.size(), 256u);
  EXPECT_EQ(GetLe16(m.data() + 2), 396);
  EXPECT_EQ(GetLe32(m.data() + 12), 9u);
  // The opponent's id follows the own id, so the record names both players.
  EXPECT_EQ(GetLe32(m.data() + 16), 12u);
  EXPECT_EQ(GetLe32(m.data() + 20), 6u);
  EXPECT_EQ(GetLe32(m.data() + 24), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe32(m.data() + 32), 0xFFFFFFFFu);
  EXPECT_EQ(m[36], 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 56), "abcdefghijklmnopqrstuvwxyz");
  stage_->LocalPlayer = nullptr;
}

// Enter in the quiz's answer box hands the answer to the quiz once, which checks and sends it;
// the stage sends nothing of its own.
TEST_F(EditBoxKeyDownTest, EnterInTheQuizAnswerBoxHandsTheAnswerToTheQuiz) {
  test::KbQuizPortFake quiz;
  CGUIIMEEditBox& answer = Box(71110, kKbQuizAnswerEdit, 200, 1800);
  Set(answer, u"moor");
  KeyDown(answer, VK_RETURN);
  EXPECT_EQ(quiz.answers, 1);
  EXPECT_TRUE(Sent(0).empty());
  // With the null port registered and the count back at zero, a further Enter must not reach the
  // fake, although the object still exists.
  SetKbQuizPort(nullptr);
  quiz.answers = 0;
  KeyDown(answer, VK_RETURN);
  EXPECT_EQ(quiz.answers, 0) << "the null port again";
}

TEST_F(EditBoxKeyDownTest, EnterInThePopupsInputClicksItsButton) {
  CGUIIMEEditBox& input = Box(kSystemMessageDialogId, kSystemMessageWhisperNameBox, 12, 108);
  CGUIButton* button = nullptr;
  ASSERT_TRUE(
      input.dialog->AddButton(kSystemMessageWhisperNameOkButton, 0, 40, nullptr, 0, 0, &button));
  KeyDown(input, VK_RETURN);
  // The log holds a single entry, so Enter raises the button's click event and no event of its own
  // for the input box.
  EXPECT_EQ(g_events, (std::vector<uint32_t>{0x0101u << 16 | kSystemMessageWhisperNameOkButton}));
}

// Enter in the cash shop's search box runs the shop's item search; in another box it runs
// nothing, and it sends nothing either way.
TEST_F(EditBoxKeyDownTest, EnterInTheItemSearchBoxRunsTheShopsSearch) {
  CashShopPortFake shop;
  CGUIIMEEditBox& search = Box(70000, kCashShopSearchEdit, 19, 200);
  Set(search, u"moor");
  KeyDown(search, VK_RETURN);
  EXPECT_EQ(shop.calls, (std::vector<std::string>{"SearchItemsByName"}));
  shop.calls.clear();
  // The same key and text in a box with another id show that the search depends on the id of the
  // box and not on Enter alone.
  CGUIIMEEditBox& other = Box(70001, 24304, 19, 200);
  Set(other, u"moor");
  KeyDown(other, VK_RETURN);
  EXPECT_TRUE(shop.calls.empty());
  EXPECT_TRUE(Sent(0).empty());
}

}  // namespace
}  // namespace vaelmoor::test
