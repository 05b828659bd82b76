/*
 * Hands hand-built messages to the server-text handlers and checks both the string each one yields
 * and where it ends up. ServerText builds the message, Send passes it to OnServerText, and the
 * fixture's string table supplies the format and, in its last list, a style number for the id, so
 * message and table row together decide the outcome. The smaller handlers for codes, event texts
 * and diagnostics are called directly and judged by what they leave in ServerTexts, in the boxes
 * and in the fakes' call lists. Much of that state is global, so the fixture and some tests put it
 * back by hand.
 */
#include "field/server_text_messages.h"

#include "core/code_page_fonts.h"
#include "field_test_support.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/shop_window_ids.h"
#include "gui/system_message_ids.h"
#include "platform/clock.h"
#include "support/notice_lines_record.h"
#include "support/own_state_stage_port_fake.h"
#include "support/server_text_port_fake.h"

namespace vaelmoor::test {
namespace {

// Message 2000 carries the text id at 12, the kind at 16, the parameter at 20 and raw text from
// 24. The copy has no bound of its own: 280 - 24 leaves 256 bytes, so a text may have at most 255
// if a zero is to follow it.
std::vector<uint8_t> ServerText(int32_t text_id, int32_t kind, int32_t parameter,
                                std::string_view text = {}) {
  std::vector<uint8_t> m(280, 0);
  WriteFieldMsgHeader(m.data(), 2000, 280, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(text_id));
  PutLe32(m.data() + 16, static_cast<uint32_t>(kind));
  PutLe32(m.data() + 20, static_cast<uint32_t>(parameter));
  std::copy(text.begin(), text.end(), m.begin() + 24);
  return m;
}

class ServerTextMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // The top lines are a global object, and the tests compare exact line counts, so lines from an
    // earlier test would break them.
    TopNoticeLines = CNoticeLines{};
    ClientCodePage = 949;
  }
  void TearDown() override {
    ClientCodePage = 0;
    // Run after every test although only the guard test sets the clock, so the clock is restored
    // even when an ASSERT ends that test early.
    ClearTestClock();
    FieldTest::TearDown();
  }
  static void Send(const std::vector<uint8_t>& m) { OnServerText(m.data(), m.size()); }

  // 500..503 are boxes, 600 a server line, 1051143/1051144 guarded server lines, 700 a notice.
  StringTableFixture texts_{
      {},
      {{1150001, "One"},       {1150002, "Error %d"},  {500, "Got %d"},
       {501, "Item %s"},       {502, "Met %s"},        {503, "Said %s"},
       {504, "Named %s"},      {505, "Typed %d"},      {600, "Line %d"},
       {700, "Note %d"},       {1051143, "Guarded"},   {1051144, "Other guarded"},
       {1010138, "Busy"},      {1150065, "Gone"},      {100032, "Lost"},
       {1140384, "A%d"},       {1140385, "B%d"},       {1140386, "C%d"},
       {1140387, "D%d"},       {1065130, "Match off"}, {1010206, "Panel on"},
       {1052013, "Quest kept"}},
      "T",
      {{500, 2},
       {501, 2},
       {502, 2},
       {503, 2},
       {504, 2},
       {505, 2},
       {600, 3},
       {1051143, 3},
       {1051144, 3},
       {1150001, 2}}};
  ServerTextPortFake stage_;
  OwnStateStagePortFake own_stage_;
};

// The kind chooses what fills the format. Kind 1 prints the parameter as a number, so id 500 with
// 9 gives "Got 9"; kind 5 inserts the text that came with the message; kinds 3, 4 and 7 turn the
// parameter into a name.
TEST_F(ServerTextMessagesTest, ResultsByKind) {
  // Record 42 is the one name set here, so the later lookups of 43 and -1 fail. A failed lookup
  // empties the whole result instead of leaving "Named " with a gap.
  stage_.named[42] = u"Quest";
  EXPECT_EQ(ServerTextResult(500, 1, 9, u""), u"Got 9");
  EXPECT_EQ(ServerTextResult(502, 3, 7, u""), u"Met Beetle");
  EXPECT_EQ(ServerTextResult(504, 4, 3, u""), u"Named Moor");
  EXPECT_EQ(ServerTextResult(503, 5, 0, u"hello"), u"Said hello");
  EXPECT_EQ(ServerTextResult(504, 7, 42, u""), u"Named Quest");
  EXPECT_EQ(ServerTextResult(504, 7, 43, u""), u"") << "no such record";
  EXPECT_EQ(ServerTextResult(504, 7, -1, u""), u"");
  // For this id kind 9 ignores the parameter 5 and uses the "Error %d" format of text 1150002 with
  // 1001. The next check shows that kind 9 on an ordinary id prints the parameter, as kind 1 does.
  EXPECT_EQ(ServerTextResult(1150001, 9, 5, u""), u"Error 1001");
  EXPECT_EQ(ServerTextResult(500, 9, 5, u""), u"Got 5");
  // The server picks the format: an argument of the wrong type leaves the conversion as is.
  EXPECT_EQ(ServerTextResult(505, 5, 0, u"text"), u"Typed %d");
  EXPECT_EQ(ServerTextResult(501, 1, 3, u""), u"Item %s");
  EXPECT_EQ(ServerTextResult(99999, 1, 3, u""), u"NonData")
      << "a missing text shows the table's mark";
}

// Style 2 opens a box and style 3 adds a top line, while 700, which has no style entry, goes to
// the main notice lines.
TEST_F(ServerTextMessagesTest, StylesDecideWhereTheTextGoes) {
  // The lookup of -1 gives an empty result, and all three outlets are checked because an empty
  // result must not open a blank box or add a blank line.
  Send(ServerText(504, 7, -1));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(NoticeRecords().empty());
  EXPECT_TRUE(NoticeRecords(TopNoticeLines).empty());

  Send(ServerText(1150001, 9, 0));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Error 1001");
  EXPECT_EQ(Boxes()[0].kind, kPlainNoticeKind);

  Send(ServerText(500, 6, 4));
  EXPECT_EQ(Boxes().size(), 1u) << "kind 6 only fills the buffer";
  EXPECT_EQ(ServerTexts.serverTextBuffer, u"Got 4");

  Send(ServerText(500, 8, 4));
  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].kind, kServerQuestionKind);
  // While the stage reports something pending, a style 2 text also sets a wait counter of 200. The
  // whole list is compared, so the boxes sent before the flag was raised must have added nothing
  // to it.
  stage_.pending = true;
  Send(ServerText(500, 1, 4));
  EXPECT_EQ(stage_.wait_counters, std::vector<int32_t>{200});

  Send(ServerText(600, 1, 2));
  const auto server_lines = NoticeRecords(TopNoticeLines);
  ASSERT_EQ(server_lines.size(), 1u);
  EXPECT_EQ(server_lines[0].text, u"Line 2");
  EXPECT_EQ(server_lines[0].life, 1800);
  Send(ServerText(700, 1, 3));
  const auto lines = NoticeRecords();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, u"Note 3");
  EXPECT_EQ(lines[0].life, 1000);
}

// The guard remembers the last guarded id and its time. Sending 1051143 twice gives one top line;
// 1051144 passes as a different id and replaces the remembered one, so 1051143 passes again and
// the count is three.
TEST_F(ServerTextMessagesTest, GuardedTextsRepeatAfterHalfAnHour) {
  SetTestClock(1000, LocalTime{});
  Send(ServerText(1051143, 1, 0));
  Send(ServerText(1051143, 1, 0));
  EXPECT_EQ(NoticeRecords(TopNoticeLines).size(), 1u);
  // A guarded text is written to both lists: once to the top lines and once, in red, to the main
  // lines.
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].r, 255);
  EXPECT_EQ(NoticeRecords()[0].g, 0);
  Send(ServerText(1051144, 1, 0));
  Send(ServerText(1051143, 1, 0));
  EXPECT_EQ(NoticeRecords(TopNoticeLines).size(), 3u) << "another id resets the guard";
  // 30 x 60 x 1000 ms is the full guard time, so the same id must pass at the limit itself and not
  // only after it. The id sent last was also 1051143, which means only the elapsed time can let it
  // through.
  AdvanceTestClock(1800000);
  Send(ServerText(1051143, 1, 0));
  EXPECT_EQ(NoticeRecords(TopNoticeLines).size(), 4u);
}

TEST_F(ServerTextMessagesTest, ServerCodes) {
  struct Case {
    int32_t code;
    std::u16string text;
    uint8_t flag;
  };
  const Case cases[] = {{7, u"Lost[code:7]", 0},          {-4, u"Busy[code:-4]", 0},
                        {-1, u"Gone[code:-1]", 0},        {-5, u"Error -1005[code:-5]", 1},
                        {-3, u"Error -1004[code:-3]", 1}, {-2, u"Error -1003[code:-2]", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Each round expects exactly one box, so the box of the round before has to go first.
    ClearRecentSystemMessages();
    ServerTexts.serverCodeFlag = 0;
    const auto m = WordMessage(2100, 16, {static_cast<uint32_t>(c.code)});
    OnServerCode(m.data(), m.size());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, c.text);
    EXPECT_EQ(Boxes()[0].kind, kQuitNoticeKind);
    EXPECT_EQ(ServerTexts.serverCodeFlag, c.flag);
    // The code is compared only for the rows that raise the flag; for the others the test says
    // nothing about the stored value.
    if (c.flag != 0) {
      EXPECT_EQ(ServerTexts.serverCode, c.code);
    }
  }
}

// The first word of message 923 is the switch and the next four fill the four formats, so the
// fourth text with 40 becomes "D40". Switching off changes the switch alone.
TEST_F(ServerTextMessagesTest, EventTextsPeriodAndFixedResults) {
  const auto on = WordMessage(923, 32, {1, 10, 20, 30, 40});
  OnEventTexts(on.data(), on.size());
  EXPECT_EQ(ServerTexts.eventTextsOn, 1);
  EXPECT_EQ(ServerTexts.eventTexts[3], u"D40");
  const auto off = WordMessage(923, 32, {0, 1, 2, 3, 4});
  OnEventTexts(off.data(), off.size());
  EXPECT_EQ(ServerTexts.eventTextsOn, 0);
  EXPECT_EQ(ServerTexts.eventTexts[0], u"A10") << "the texts stay";

  const auto period = WordMessage(939, 36, {1, 2, 3, 4, 5, 6});
  OnFieldMsg939(period.data(), period.size());
  EXPECT_EQ(ServerTexts.eventPeriod, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));

  // A 2030 message acts only on value 0; with 1 the call list must still be empty.
  const auto ended = WordMessage(2030, 16, {1});
  OnFieldMsg2030(ended.data(), ended.size());
  EXPECT_TRUE(stage_.calls.empty());
  const auto timer = WordMessage(2030, 16, {0});
  OnFieldMsg2030(timer.data(), timer.size());
  const auto match = WordMessage(2020, 12, {});
  OnFieldMsg2020(match.data(), match.size());
  const auto community = WordMessage(984, 16, {1});
  OnFieldMsg984(community.data(), community.size());
  EXPECT_EQ(stage_.calls,
            (std::vector<std::string>{"ResetEventTimer", "ClearMatchId", "ResetCommunityPanel"}));
  const auto quest = WordMessage(2040, 16, {0});
  OnFieldMsg2040(quest.data(), quest.size());
  EXPECT_EQ(own_stage_.calls, std::vector<std::string>{"UpdateQuestTracker"});
  std::vector<std::u16string> boxes;
  for (const auto& b : Boxes()) boxes.push_back(b.text);
  // Compared as one list, so an extra box from any message in this test, or a changed order, fails
  // here.
  EXPECT_EQ(boxes, (std::vector<std::u16string>{u"Match off", u"Panel on", u"Quest kept"}));
}

TEST_F(ServerTextMessagesTest, DiagnosticsAreKeptAndOpenOnlyForDebugLevels) {
  CGUIDialog window;
  window.id = kStorageDialogId;
  GUIManager.dialogList.Add(&window);
  const auto block = PlainMessage(974, 29460);
  AccountLevel = 3;
  // At level 3 the block is stored but the dialog stays closed; storing does not depend on the
  // level that opens the window.
  OnGmDiagnostics(block.data(), block.size());
  EXPECT_EQ(ServerTexts.gmDiagnostics, block);
  EXPECT_EQ(window.visible, 0);
  AccountLevel = 1;
  OnGmDiagnostics(block.data(), block.size());
  EXPECT_EQ(window.visible, 1);
  EXPECT_EQ(window.y, 100);
  // The dialog was created without controls, so finding these shows that opening it built them.
  EXPECT_NE(window.GetControl(kStorageFirstTab, kGuiRadioButton), nullptr);
  EXPECT_NE(window.GetControl(24004, kGuiRadioButton), nullptr);
  EXPECT_NE(window.GetControl(kStorageMoney, kGuiStatic), nullptr);
  EXPECT_EQ(ServerTexts.gmDiagnosticsOpen, 1);
  AccountLevel = 0;
  // The list holds the address of a local dialog, so it must be emptied before the function
  // returns.
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor::test
