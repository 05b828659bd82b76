/*
 * Follows a typed chat line from the Enter key to where it ends up: field chat, a command
 * processor, a window, an emoticon or a messenger whisper. Most tests call ProcessChatLine and
 * then look at what a loopback server received or a fake port recorded. Its result tells the
 * caller what to do with the chat box: true keeps it open, false lets it close. Ban, account
 * level, tab, theme and the flood counter all steer the path, so each test sets the ones it
 * depends on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../field/field_test_support.h"
#include "../tables/record_file_writer.h"
#include "core/app_globals.h"
#include "core/launch_forms.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/word_filter.h"
#include "gui/chat_ids.h"
#include "gui/edit_box_key_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/ime_input_state.h"
#include "gui/notice_lines.h"
#include "gui/tutorial_window_ids.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/wide_text.h"
#include "stage/chat_line.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/quest_journal_line_port.h"
#include "stage/slash_command_port.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "stage_test_fixture.h"
#include "state/emoticon_cheat_table.h"
#include "support/kb_quiz_port_fake.h"
#include "support/loopback_server.h"
#include "support/message_handler_recorder.h"
#include "support/messenger_frames.h"
#include "support/scratch_dir.h"
#include "support/slash_command_port_fake.h"
#include "support/string_table_fixture.h"
#include "support/tutorial_guide_port_fake.h"
#include "tables/table_catalogue.h"
#include "tables/table_classes.h"
#include "tables/typed_lookups.h"

namespace vaelmoor::test {
namespace {

// The chat box's Enter step against an in-process field server on 127.0.0.1.
class ChatLineTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // This must come after the base SetUp, which would otherwise put the stage's own port back
    // over the fake.
    SetSlashCommandPort(&commands_);  // over the stage's own command port
    ASSERT_TRUE(server_.ok());
    ASSERT_EQ(GetFieldServer().Connect(0, 100, "127.0.0.1", server_.port()), 1u);
    // Waits until the server has really taken the connection, so that a line sent right away is
    // not lost to a race.
    ASSERT_TRUE(server_.WaitAccepted(1));
    GetFieldServer().SetInField(true);
    SendSerial = 300;
    MyCharacterId = 9;
    GetStageState().CurrentTheme = 1;
    SetTestClock(100000, LocalTime{});
  }
  void TearDown() override {
    ClearTestClock();
    // Account level and stage settings are global and would otherwise carry over into the next
    // test.
    AccountLevel = 0;
    SetStageSettings(StageSettings{});
    StageTest::TearDown();
  }
  // The argument is the number of bytes to expect, 240 for each chat line. Tests that expect no
  // traffic pass 0.
  std::vector<std::vector<uint8_t>> Sent(size_t bytes) { return ClientMessages(server_, bytes); }

  LoopbackServer server_;
  SlashCommandPortFake commands_;
};

TEST_F(ChatLineTest, EnterInTheChatBoxSendsTheLineAsFieldChat) {
  stage_->Chat().ChatInputActive = 1;
  jObject_MyPlayer player;
  // The player lives on this test's stack, so the stage's pointer is cleared again before the
  // function ends.
  stage_->LocalPlayer = &player;
  CGUIIMEEditBox box(nullptr);
  box.id = kChatInputLine;
  box.buffer.ownerId = kChatInputLine;
  box.buffer.SetText(u"hello there", 11);
  // Marks the box as the one being typed in, so the check below can see that Enter releases it.
  ActiveEditBuffer = &box.buffer;
  GetEditBoxKeyPort().OnKeyDown(box, 0x0100, 13, 0);
  EXPECT_EQ(box.buffer.GetLength(), 0);
  EXPECT_EQ(ActiveEditBuffer, nullptr) << "the box lets go of the typing";
  EXPECT_EQ(stage_->Chat().ChatInputActive, 0) << "the box closes";
  EXPECT_EQ(stage_->Chat().ChatEnterArmed, 0) << "the same Enter does not open it again";
  stage_->LocalPlayer = nullptr;
  const auto sent = Sent(240);
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<uint8_t>& m = sent[0];
  ASSERT_EQ(m.size(), 240u);
  // Layout of the chat message: type 23 at offset 2, the sender's character id at 12, the kind at
  // 16 and the zero-ended text from 40 on.
  EXPECT_EQ(GetLe16(m.data() + 2), 23);
  EXPECT_EQ(GetLe32(m.data() + 12), 9u);
  EXPECT_EQ(GetLe32(m.data() + 16), 0u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 40)), "hello there");
}

TEST_F(ChatLineTest, TheShoutTabNamesItsKind) {
  stage_->Chat().ChatTab = 2;
  ProcessChatLine(*stage_, u"all hear");
  const auto sent = Sent(240);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 2u);
}

TEST_F(ChatLineTest, EmptyBlankAndRestrictedLinesSendNothing) {
  stage_->Chat().ChatInputActive = 1;
  EXPECT_FALSE(ProcessChatLine(*stage_, u""));
  EXPECT_FALSE(ProcessChatLine(*stage_, u"   "));
  stage_->Chat().ChatBanState = 2;
  // The blank lines above may have closed the box, so it is opened again to see that the
  // restricted line leaves it alone.
  stage_->Chat().ChatInputActive = 1;
  EXPECT_TRUE(ProcessChatLine(*stage_, u"quiet")) << "a restricted line keeps the box open";
  EXPECT_EQ(stage_->Chat().ChatBanNotified, 1);
  EXPECT_EQ(stage_->Chat().ChatInputActive, 1);
  stage_->Chat().ChatBanState = -1;
  // With the ban lifted, the theme alone now stops the line. Unlike the ban it returns false, so
  // the box closes.
  GetStageState().CurrentTheme = 106;
  EXPECT_FALSE(ProcessChatLine(*stage_, u"no chat here"));
  EXPECT_TRUE(Sent(0).empty());
}

TEST_F(ChatLineTest, CommandLinesGoToTheirProcessorsByAccountLevel) {
  AccountLevel = 3;
  // Level 3 sends a double-slash line to the ordinary command processor, while level 1 sends it to
  // the GM one. A single slash goes to the ordinary processor at level 1 too.
  ProcessChatLine(*stage_, u"//warp 1 2");
  AccountLevel = 1;
  ProcessChatLine(*stage_, u"//warp 3 4");
  ProcessChatLine(*stage_, u"/sit");
  ASSERT_EQ(commands_.slash.size(), 2u);
  EXPECT_EQ(commands_.slash[0], u"//warp 1 2");
  EXPECT_EQ(commands_.slash[1], u"/sit");
  ASSERT_EQ(commands_.gm.size(), 1u);
  EXPECT_EQ(commands_.gm[0], u"//warp 3 4");
  EXPECT_TRUE(Sent(0).empty());
}

// The quiz's question window opens from the developer line, for any staff level and after the
// line went to its processor; a player's line or another text opens nothing.
TEST_F(ChatLineTest, TheQuizQuestionLineOpensTheWindowForStaffOnly) {
  test::KbQuizPortFake quiz;
  struct Case {
    int32_t level;
    const char16_t* line;
    int opened;
  } cases[] = {{0, u"//keybattlequestion", 0},
               {1, u"//keybattlequestion", 1},
               {3, u"//keybattlequestion", 1},
               {1, u"//keybattlequestion2", 0},
               {2, u"//KEYBATTLEQUESTION", 0}};
  for (const Case& c : cases) {
    quiz.opened = 0;
    AccountLevel = c.level;
    EXPECT_FALSE(ProcessChatLine(*stage_, c.line)) << c.level << " the box closes";
    EXPECT_EQ(quiz.opened, c.opened) << c.level << " " << std::u16string(c.line).size();
  }
  // Every line, whether or not it opened the window, also reached exactly one of the two
  // processors, so the two lists add up to the five cases.
  EXPECT_EQ(commands_.gm.size() + commands_.slash.size(), std::size(cases));
}

// "//nq" flips the information window unless the journal's own button linked them, flips the
// journal, and closes the chat box; exactly that line, for staff only; a running preview of the
// special stage refuses it with a notice and keeps the box open.
TEST_F(ChatLineTest, TheQuestJournalLineFlipsTheWindowsUnlessAPreviewRuns) {
  struct JournalFake final : QuestJournalLinePort {
    void ToggleInformationWindow() override { ++info; }
    void ToggleQuestJournal() override { ++journal; }
    int info = 0;
    int journal = 0;
  } windows;
  SetQuestJournalLinePort(&windows);
  TutorialGuidePortFake guide;
  struct Case {
    int32_t level;
    const char16_t* line;
    uint8_t linked;
    int info;
    int journal;
  } cases[] = {{1, u"//nq", 0, 1, 1}, {3, u"//nq", 0, 1, 1}, {1, u"//nq", 1, 0, 1},
               {0, u"//nq", 0, 0, 0}, {1, u"//NQ", 0, 0, 0}, {1, u"//nq2", 0, 0, 0}};
  for (const Case& c : cases) {
    // Resets the counters in place. The port keeps pointing at the same object, so it need not be
    // set again.
    windows = {};
    AccountLevel = c.level;
    // With the link set, the information window is left alone and only the journal flips. The flip
    // also clears the link, as checked below, so the next "//nq" would flip both.
    stage_->WindowsData().QuestJournalInfoLinked = c.linked;
    EXPECT_FALSE(ProcessChatLine(*stage_, c.line)) << c.level << " the box closes";
    EXPECT_EQ(windows.info, c.info) << c.level << " " << int{c.linked};
    EXPECT_EQ(windows.journal, c.journal) << c.level;
    if (c.journal > 0) {
      EXPECT_EQ(stage_->WindowsData().QuestJournalInfoLinked, 0);
    }
  }
  // The preview: the guide exists and the inventory window is open on a special stage.
  AccountLevel = 1;
  CGUIDialog inventory;
  inventory.id = kTutorialInventoryDialogId;
  inventory.visible = 1;
  GUIManager.dialogList.Add(&inventory);
  // Three things together make the preview: stage 91, a running guide and the visible inventory
  // window.
  GetStageState().CurrentStage = 91;
  guide.runs = true;
  windows = {};
  MainNoticeLines = CNoticeLines{};
  EXPECT_TRUE(ProcessChatLine(*stage_, u"//nq")) << "the box stays open";
  EXPECT_EQ(windows.info + windows.journal, 0);
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_NE(std::u16string(MainNoticeLines.GetLine(0)).find(u"Preview도중 Dialog를 열 수"),
            std::u16string::npos);
  EXPECT_EQ(MainNoticeLines.red[0], 255);
  EXPECT_EQ(MainNoticeLines.green[0], 0);
  // Another stage is no preview: the windows flip.
  GetStageState().CurrentStage = 90;
  // The guide still runs and the inventory is still open, so the stage number alone makes the
  // difference here.
  EXPECT_FALSE(ProcessChatLine(*stage_, u"//nq"));
  EXPECT_EQ(windows.journal, 1);
  // The inventory dialog is a local object and must leave the global list before it is destroyed.
  GUIManager.dialogList.RemoveAll();
  MainNoticeLines = CNoticeLines{};
  SetQuestJournalLinePort(nullptr);
}

TEST_F(ChatLineTest, ThePassTextIsOffByDefaultAndFlipsTheCardAutoUse) {
  ProcessChatLine(*stage_, u"**pass");
  EXPECT_EQ(stage_->Chat().SeanceCardAutoUse, 0) << "without a setting the line is chat";
  StageSettings settings;
  settings.seance_pass_text = u"**pass";
  SetStageSettings(settings);
  SetTestClock(101000, LocalTime{});
  ProcessChatLine(*stage_, u"**pass");
  EXPECT_EQ(stage_->Chat().SeanceCardAutoUse, 1);
  ProcessChatLine(*stage_, u"**pass");
  EXPECT_EQ(stage_->Chat().SeanceCardAutoUse, 0) << "it flips back";
  // Once the setting matches, the line is used up by the switch. The second and third calls
  // therefore send nothing, and one message remains.
  EXPECT_EQ(Sent(0).size(), 1u) << "only the first went out as chat";
}

// A field chat line that is a chat-buff text of the table names its id; other lines name 0.
TEST_F(ChatLineTest, AChatBuffLineNamesItsIdInTheFieldChat) {
  ScratchDir scratch;
  TB_CHATBUFF buff{};
  buff.nID = 40;
  buff.enabled = 1;
  RecordFileWriter<TB_CHATBUFF> writer(ChatBuffTbl::TextCells::kPositions);
  writer.Add(buff, {{5, "cheer up"}});
  {
    // The probe exists only to tell the file name the table reads. The file has to be in place
    // before the real table is built below, because that one is expected to hold the row.
    ChatBuffTbl probe;
    writer.Write(Utf16ToUtf8(probe.FileName()));
  }
  g_pChatBuffTbl = std::make_unique<ChatBuffTbl>();
  ProcessChatLine(*stage_, u"cheer up");
  SetTestClock(101000, LocalTime{});
  // The text must match as a whole. A longer line that merely starts with it is plain chat with id
  // 0.
  ProcessChatLine(*stage_, u"cheer up now");
  g_pChatBuffTbl.reset();
  const auto sent = Sent(240);
  ASSERT_EQ(sent.size(), 2u);
  // The buff id travels in the same field at offset 16 that carries the tab's kind in the shout
  // test.
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 40u);
  EXPECT_EQ(GetLe32(sent[1].data() + 16), 0u);
}

TEST_F(ChatLineTest, TheFifthFastLineMutesForAMinute) {
  // One line, then five fast ones: four go out, the fifth mutes.
  for (int i = 0; i < 6; ++i) ProcessChatLine(*stage_, u"spam");
  EXPECT_EQ(stage_->Chat().ChatFlood.Muted, 1);
  // All six lines share one clock value. The first has nothing before it to be fast against, so
  // the other five count as fast and the fifth of them is held back: 6 - 1 = 5 messages go out.
  EXPECT_EQ(stage_->Chat().ChatFlood.FastCount, 5);
  AdvanceTestClock(60000);
  ProcessChatLine(*stage_, u"still muted");
  EXPECT_EQ(Sent(240 * 5).size(), 5u);
  // The mute still holds at exactly 60000 ms and ends one millisecond later. The next line then
  // resets the counter and is sent as the sixth message.
  AdvanceTestClock(1);
  ProcessChatLine(*stage_, u"free again");
  EXPECT_EQ(stage_->Chat().ChatFlood.Muted, 0);
  EXPECT_EQ(stage_->Chat().ChatFlood.FastCount, 0);
  EXPECT_EQ(Sent(240 * 6).size(), 6u);
}

TEST_F(ChatLineTest, TheWhisperCutsNameAndLineOnWholeCharacters) {
  ClientCodePage = 949;
  const std::u16string name(12, u'\xAC00');   // two bytes each in the Korean code page
  const std::u16string line(100, u'\xAC00');  // three bytes each in UTF-8
  const std::array<uint8_t, 222> m = WhisperMessage(name, line);
  // The message has the type in bytes 0 and 1, the name from 2 to 21 and the text from 22 to 221,
  // each with room for its closing zero.
  EXPECT_EQ(GetLe16(m.data()), 3632);
  const std::string narrowName(reinterpret_cast<const char*>(m.data() + 2));
  // Twelve characters would need 24 bytes. Nine take 18, and a tenth would need 20, so it is left
  // out whole instead of being cut in half.
  EXPECT_EQ(narrowName.size(), 18u) << "nine whole characters fit in 19 bytes";
  const std::string utf8(reinterpret_cast<const char*>(m.data() + 22));
  // The 300 bytes of text must fit in 199: 66 characters of three bytes make 198, and the byte
  // after them is the closing zero.
  EXPECT_EQ(utf8.size(), 198u);
  EXPECT_EQ(m[22 + 198], 0);
  // The third character needs three bytes and only two are left of the four, so the result stops
  // at "ab".
  EXPECT_EQ(NarrowWithin(65001, u"ab\xAC00", 4), "ab");
}

// Under a ban of state 1 in the areas that tell it, "/" commands still work, but the two whisper
// words count as chat: they get the notice and go nowhere.
TEST_F(ChatLineTest, UnderABanWithNoticeCommandsWorkButTheWhisperWordsAreRefused) {
  // The whisper words come from the string table, not from the code. "/W" is refused below
  // although the table says "/w", so letter case does not matter.
  StringTableFixture texts({1044028}, {{1015912, "/w"}, {1015913, "/whisper"}});
  stage_->Chat().ChatBanState = 1;
  stage_->Chat().ChatTab = 1;
  for (int area : {0, 3, 4, 5}) {
    ServiceArea = area;
    commands_.slash.clear();
    stage_->Chat().ChatBanNotified = 0;
    stage_->Chat().ChatInputActive = 1;
    EXPECT_FALSE(ProcessChatLine(*stage_, u"/party"));
    ASSERT_EQ(commands_.slash.size(), 1u) << area;
    EXPECT_EQ(commands_.slash[0], u"/party");
    EXPECT_EQ(stage_->Chat().ChatInputActive, 0) << "the box closes";
    EXPECT_TRUE(ProcessChatLine(*stage_, u"/W friend hello")) << "the box stays open";
    EXPECT_TRUE(ProcessChatLine(*stage_, u"/whisper friend hello"));
    EXPECT_TRUE(ProcessChatLine(*stage_, u"plain chat"));
    EXPECT_EQ(commands_.slash.size(), 1u) << area;
    EXPECT_EQ(stage_->Chat().ChatBanNotified, 1);
  }
  // In this area the commands are not let through as above, so the refusal on tab 0 comes from the
  // ban check and still sets the notice flag.
  ServiceArea = 2;
  stage_->Chat().ChatTab = 0;
  stage_->Chat().ChatBanNotified = 0;
  EXPECT_TRUE(ProcessChatLine(*stage_, u"/W friend hello")) << "tab 0 is refused by the ban itself";
  EXPECT_EQ(stage_->Chat().ChatBanNotified, 1);
  ServiceArea = 0;
  EXPECT_TRUE(Sent(0).empty());
}

// A line that names an emoticon (a shortcut that is the whole line here) is broadcast as that
// emoticon and sent as chat; a second one within 120 updates goes out as chat only.
TEST_F(ChatLineTest, ASecondEmoticonWithinTheWaitIsSentAsChatOnly) {
  MessageHandlerRecorder relay;
  EmoticonCheatTable& shortcuts = GetEmoticonCheatTable();
  shortcuts = EmoticonCheatTable{};
  shortcuts.Add(0, EmoticonCheat(61, u"hi all"));
  // The shortcut was stored in small letters, so this also shows that the match ignores case.
  ProcessChatLine(*stage_, u"HI ALL");
  ASSERT_EQ(relay.relay_ids, std::vector<uint32_t>{204});
  // The relayed record names the character at offset 12 and the emoticon at 16.
  EXPECT_EQ(GetLe32(relay.relay_records[0].data() + 12), 9u);
  EXPECT_EQ(GetLe32(relay.relay_records[0].data() + 16), 61u);
  EXPECT_EQ(stage_->WindowsData().EmoticonCooldown, 120);
  // Moving the clock does not shorten the wait, which is counted in updates, and none run here.
  // The line therefore still goes out, but as chat only.
  AdvanceTestClock(1000);
  ProcessChatLine(*stage_, u"hi all");
  EXPECT_EQ(relay.relay_ids.size(), 1u) << "still waiting";
  // The wait is cleared by hand, so that the next line can fail to be an emoticon only because of
  // its extra words.
  stage_->WindowsData().EmoticonCooldown = 0;
  AdvanceTestClock(1000);
  ProcessChatLine(*stage_, u"hi all, friends");
  EXPECT_EQ(relay.relay_ids.size(), 1u) << "a shortcut must be the whole line";
  EXPECT_EQ(Sent(240 * 3).size(), 3u) << "every line went out as chat";
  shortcuts = EmoticonCheatTable{};
}

// A line typed as "name message goes to the messenger as a whisper and keeps the box open; a
// missing name or message is said in red in the chat list; nothing reaches the field chat.
TEST_F(ChatLineTest, AQuotedLineIsAWhisperThroughTheMessenger) {
  StringTableFixture strings{{1044055, 1044056}};
  TestDialogs dialogs;
  CGUIDialog& chat = dialogs.Add(kChatWindowDialogId);
  CGUIListBox* lines = nullptr;
  ASSERT_TRUE(chat.AddListBox(kChatList, 0, 0, 300, 100, nullptr, 0, 0, &lines));
  LoopbackServer messenger;
  ASSERT_TRUE(messenger.ok());
  // The link ciphers are set up before connecting, since the whisper has to cross the messenger
  // link and be read back from it.
  SetUpLinkCiphers();
  ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger.port_text()), 1);
  ASSERT_TRUE(messenger.WaitAccepted(1));
  GetMessengerServer().SetSendAllowed(true);

  EXPECT_TRUE(ProcessChatLine(*stage_, u"\"Rival meet me at the mill"));
  // A space straight after the quote leaves the name empty, which gives the first notice. The next
  // line has a name but no message and gives the second.
  EXPECT_TRUE(ProcessChatLine(*stage_, u"\" hello"));
  EXPECT_TRUE(ProcessChatLine(*stage_, u"\"Rival"));
  // The quote has to be the first character. Quotes further along do not make a whisper, so the
  // function declines the line.
  EXPECT_FALSE(SendQuotedWhisper(u"Rival \"hi\""));
  ASSERT_EQ(lines->GetItemCount(), 2);
  // The string fixture answers each id with "T" and its number, so the text shows which notice was
  // chosen.
  EXPECT_EQ(std::u16string(lines->GetItem(0)->text), u"T1044055");
  EXPECT_EQ(std::u16string(lines->GetItem(1)->text), u"T1044056");
  EXPECT_EQ(lines->GetItem(1)->colour, 0xFFFF0000u);
  const std::vector<std::vector<uint8_t>> frames = test::WaitMessengerFrames(messenger, 1);
  GetMessengerServer().Disconnect();
  // Four lines were tried and a single frame arrived, so the incomplete ones were stopped before
  // the messenger link.
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_GE(frames[0].size(), 222u);
  EXPECT_EQ(GetLe16(frames[0].data()), 3632);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(frames[0].data() + 2)), "Rival");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(frames[0].data() + 22)),
            "meet me at the mill");
  EXPECT_TRUE(Sent(0).empty()) << "no field chat";
}

}  // namespace
}  // namespace vaelmoor::test
