// The guild dialog's boards and name table, the relation question and results, the guild
// question's ten-second decline and the guild requests' result notices.
#include <cstring>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "messenger_link_fixture.h"
#include "net/net_state.h"

namespace vaelmoor {
namespace {

using test::Msg;

// Builds a 28-byte answer with a signed 32-bit result at the given byte. The cast keeps the bits,
// so -1 goes out as 0xFFFFFFFF. Most answers have the result at 4, while 3109 has it at 8.
std::vector<uint8_t> GuildResultMsg(uint16_t id, int32_t result, int32_t offset = 4) {
  auto m = Msg(id, 28);
  PutLe32(m.data() + offset, static_cast<uint32_t>(result));
  return m;
}

// The guild dialog 14714 with its tab radios (group 1) and the board and name statics.
class MessengerGuildBoardsTest : public test::MessengerLinkFixture {
 protected:
  // The boards and the name table are written to controls of the guild dialog and depend on which
  // of its tabs is checked, so the controls are made before the dialog is registered. A failed
  // assert returns from here before that.
  void SetUp() override {
    MessengerLinkFixture::SetUp();
    guild_.id = kGuildMessengerDialogId;
    guild_.visible = 1;
    for (uint32_t id : {kGuildMessengerNoticeTab, kGuildMessengerAllianceNoticeTab,
                        kGuildMessengerAllianceGuildsTab})
      ASSERT_TRUE(guild_.AddRadioButton(id, 1, 0, 0, nullptr, 0, 0, 0, nullptr));
    // These radios sit in group 2, apart from the tabs in group 1, so checking one when its board
    // is shown leaves the selected tab alone.
    for (uint32_t id : {kGuildMessengerNoticeRadioFirst, kGuildMessengerAllianceNoticeRadioFirst})
      ASSERT_TRUE(guild_.AddRadioButton(id, 2, 0, 0, nullptr, 0, 0, 0, nullptr));
    for (uint32_t id : {kGuildMessengerNoticeText, kGuildMessengerAllianceNoticeText,
                        kGuildMessengerAllianceGuild1Name, kGuildMessengerAllianceGuild1Line,
                        kGuildMessengerAllianceGuild2Name, kGuildMessengerAllianceGuild2Line,
                        kGuildMessengerAllianceGuild3Name, kGuildMessengerAllianceGuild3Line})
      ASSERT_TRUE(guild_.AddStatic(id, 0, 0, nullptr, 0, 0, nullptr));
    GUIManager.dialogList.Add(&guild_);
    relation_.id = kGuildRelationDialogId;
    // Starts out visible, so that a result that hides the dialog can be told from one that
    // doesn't.
    relation_.visible = 1;
    GUIManager.dialogList.Add(&relation_);
  }
  // The manager holds pointers to both dialogs, which are members of this fixture, so it is
  // emptied before they are destroyed.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    MessengerLinkFixture::TearDown();
  }
  // No tab is selected after SetUp, which lets a test first see what a message does without its
  // tab.
  void SelectTab(uint32_t id) { guild_.GetRadioButton(id)->SetChecked(1, 1, 0); }
  std::u16string Text(uint32_t id) { return guild_.GetStatic(id)->text; }
  // A board is the id and 1280 bytes of text, 1282 in all. The text is copied without a bound, so
  // callers must pass no more than 1280 bytes; exactly 1280 leaves no terminator.
  std::vector<uint8_t> Board(uint16_t id, const std::string& text) {
    auto m = Msg(id, 1282);
    std::memcpy(m.data() + 2, text.data(), text.size());
    return m;
  }

  // An id from the first list reads back as "T" and its number, so a case can name the string it
  // expects. The four in the second list carry a format, to show the name inside the sentence.
  test::StringTableFixture strings_{
      {1010046, 1061096, 1061075, 1061097, 1061076, 1051112, 1051116, 1051118, 1051084, 1051106,
       1051103, 1051109, 1051108, 1044051, 1051016, 1051020, 1051038, 1051079, 1010062, 1051013,
       1051019, 1052015, 1051085, 1051012, 1051078, 1051074, 1051072, 1051076},
      {{1061071, "Ally with %s?"},
       {1061073, "Rival %s?"},
       {1051003, "Join %s?"},
       {1051102, "%s joined"}}};
  CGUIDialog guild_;
  CGUIDialog relation_;
};

TEST_F(MessengerGuildBoardsTest, ABoardIsShownAndKeptOnlyWhileItsTabIsSelected) {
  // Values other than zero, so that a board that clears its own value can be told from one that
  // leaves it.
  link_.boardValues = {7, 9};
  On(Board(3117, "Muster at dawn"));
  EXPECT_EQ(Text(kGuildMessengerNoticeText), u"") << "tab not selected: dropped";
  // Byte 2 is the first byte of the text; 0 there means that the dropped board wasn't kept either.
  EXPECT_EQ(link_.Records().board[2], 0);
  EXPECT_EQ(link_.boardValues[0], 7u);

  SelectTab(kGuildMessengerNoticeTab);
  On(Board(3117, "Muster at dawn"));
  EXPECT_EQ(Text(kGuildMessengerNoticeText), u"Muster at dawn");
  EXPECT_EQ(guild_.GetStatic(kGuildMessengerNoticeText)->width, 210);
  EXPECT_EQ(guild_.GetRadioButton(kGuildMessengerNoticeRadioFirst)->checked, 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(link_.Records().board.data() + 2)),
            "Muster at dawn");
  // Showing the first board clears its value from 7 to 0, which the dropped board above did not
  // do.
  EXPECT_EQ(link_.boardValues[0], 0u);

  // An empty board shows string 1010046 in place of the text.
  On(Board(3117, ""));
  EXPECT_EQ(Text(kGuildMessengerNoticeText), u"T1010046");

  // The second board: its own tab, static and radio; its value stays.
  On(Board(3311, "Allies"));
  // The first board's tab is the one selected at this point, and it doesn't let the second board
  // through.
  EXPECT_EQ(Text(kGuildMessengerAllianceNoticeText), u"");
  SelectTab(kGuildMessengerAllianceNoticeTab);
  On(Board(3311, std::string(1280, 'a')));  // no terminator: cut to 256 characters
  EXPECT_EQ(Text(kGuildMessengerAllianceNoticeText), std::u16string(256, u'a'));
  EXPECT_EQ(guild_.GetRadioButton(kGuildMessengerAllianceNoticeRadioFirst)->checked, 1);
  // The cut to 256 characters applies to what is shown; the kept record still has the text's last
  // byte, at 1281.
  EXPECT_EQ(link_.Records().board2[1281], 'a');
  EXPECT_EQ(link_.boardValues[1], 9u);
}

TEST_F(MessengerGuildBoardsTest, TheNameTableFillsItsSixStaticsInTheirOrder) {
  // Six names of 20 bytes follow the id: 2 + 6 * 20 = 122.
  auto m = Msg(3313, 122);
  const char* names[] = {"Ana", "Ben", "Cal", "Dee", "Eve", "Fay"};
  for (int i = 0; i < 6; ++i) std::memcpy(m.data() + 2 + 20 * i, names[i], 3);
  On(m);
  EXPECT_EQ(Text(kGuildMessengerAllianceGuild1Name), u"") << "tab not selected";
  SelectTab(kGuildMessengerAllianceGuildsTab);
  On(m);
  // The message gives the three guild names first and then the three lines, not guild by guild:
  // the fourth name, at byte 62, goes to the first guild's line.
  const std::pair<uint32_t, const char16_t*> shown[] = {
      {kGuildMessengerAllianceGuild1Name, u"Ana"}, {kGuildMessengerAllianceGuild2Name, u"Ben"},
      {kGuildMessengerAllianceGuild3Name, u"Cal"}, {kGuildMessengerAllianceGuild1Line, u"Dee"},
      {kGuildMessengerAllianceGuild2Line, u"Eve"}, {kGuildMessengerAllianceGuild3Line, u"Fay"}};
  for (const auto& [id, text] : shown) EXPECT_EQ(Text(id), text) << id;
}

TEST_F(MessengerGuildBoardsTest, TheValuesAndTheRelationRequestAreKeptWhole) {
  auto v = Msg(3320, 12);
  PutLe32(v.data() + 4, 11);
  PutLe32(v.data() + 8, 22);
  On(v);
  EXPECT_EQ(GetLe32(link_.Records().guildValues.data() + 4), 11u);
  EXPECT_EQ(GetLe32(link_.Records().guildValues.data() + 8), 22u);

  // The kind picks the question: 0 asks about an alliance, 1 about a rivalry. It sits at byte 24,
  // behind the name field at 2.
  const struct {
    uint32_t kind;
    const char16_t* text;
  } cases[] = {{0, u"Ally with Wolves?"}, {1, u"Rival Wolves?"}};
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    auto m = Msg(3158, 28);
    std::memcpy(m.data() + 2, "Wolves", 6);
    PutLe32(m.data() + 24, c.kind);
    On(m);
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_EQ(shown[0].kind, 37597);
    // The request is kept byte for byte, and the second case replaces the first. The name and the
    // kind are also kept apart from it, in messengerQuestions.
    EXPECT_EQ(std::memcmp(link_.Records().relationRequest.data(), m.data(), 28), 0);
    EXPECT_EQ(g_NetState.messengerQuestions.requestName, u"Wolves");
    EXPECT_EQ(g_NetState.messengerQuestions.requestValue, c.kind);
  }
}

// The hiding belongs to 3159: it takes the dialog away even for result 3, which has no notice.
// 3161 shows its notices but leaves the dialog up for each result tried here.
TEST_F(MessengerGuildBoardsTest, RelationResultsNoticeAndAlwaysHideTheRelationDialog) {
  const struct {
    uint16_t id;
    int32_t result;
    const char16_t* text;
    bool hides;
  } cases[] = {{3159, 0, u"T1061096", true},  {3159, 1, u"T1061075", true},
               {3159, 3, nullptr, true},      {3161, 0, u"T1061097", false},
               {3161, 1, u"T1061076", false}, {3161, 2, nullptr, false}};
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    // An earlier case may have hidden the dialog, so it is shown again before each one.
    relation_.visible = 1;
    On(GuildResultMsg(c.id, c.result));
    EXPECT_EQ(Shown(), c.text ? std::vector<std::u16string>{c.text} : std::vector<std::u16string>{})
        << c.id << " " << c.result;
    EXPECT_EQ(relation_.visible, c.hides ? 0 : 1) << c.id << " " << c.result;
  }
}

TEST_F(MessengerGuildBoardsTest, AGuildQuestionLeftOpenIsDeclinedAfterTenSeconds) {
  // The test sets the clock itself, so the ten seconds pass without waiting.
  SetTestClock(50000, LocalTime{});
  auto q = Msg(3301, 22);
  On(q);
  EXPECT_TRUE(Messages().empty()) << "no name, no question";
  // The same buffer now has a name at byte 2, which is what makes the question appear.
  std::memcpy(q.data() + 2, "Wolves", 6);
  On(q);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"Join Wolves?");
  EXPECT_EQ(Messages()[0].kind, 37653);

  // 9999 stops one short of the ten seconds; the step of 1 that follows reaches 10000.
  AdvanceTestClock(9999);
  link_.DeclineStaleGuildQuestion();
  AdvanceTestClock(1);
  link_.DeclineStaleGuildQuestion();
  link_.DeclineStaleGuildQuestion();  // once only
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(GetLe16(sent[0].data()), 3302);
  // The answer is a 32-bit value at byte 4: 1 declines, and the 0 further down is the one the
  // user's answer passes on.
  EXPECT_EQ(GetLe32(sent[0].data() + 4), 1u);
  EXPECT_EQ(link_.guildQuestionOpen, 0);

  // Answered in time: the user's answer and nothing later.
  On(q);
  AdvanceTestClock(2000);
  link_.AnswerGuildQuestion(0);
  AdvanceTestClock(20000);
  link_.DeclineStaleGuildQuestion();
  // The frames count from the start of the test, so the earlier decline is frame 0 and the user's
  // answer is frame 1.
  const auto after = Sent(2);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(GetLe32(after[1].data() + 4), 0u);
}

// Each id has its own meaning for the same number: a result of 1 gives four different notices for
// 3131, 3133, 3136 and 3315, and none for 3302, whose notices go with 0 and negative results. The
// gaps matter as much as the hits: -3 lies between results that have a notice and shows nothing.
TEST_F(MessengerGuildBoardsTest, GuildRequestResultsShowTheirNoticeAndOthersNothing) {
  const struct {
    uint16_t id;
    int32_t result;
    const char16_t* text;
  } cases[] = {
      {3131, 1, u"T1051116"},  {3131, 2, u"T1051116"},   {3131, 3, u"T1051116"},
      {3131, 10, u"T1051116"}, {3131, 11, u"T1051116"},  {3131, 4, u"T1051118"},
      {3131, 20, u"T1051076"}, {3131, 7, nullptr},       {3133, 0, u"T1051106"},
      {3133, 1, u"T1051103"},  {3133, 2, nullptr},       {3136, 0, u"T1051109"},
      {3136, 1, u"T1051108"},  {3136, 2, u"T1044051"},   {3136, 3, nullptr},
      {3302, 0, u"T1051016"},  {3302, -1, u"T1051020"},  {3302, -2, u"T1051038"},
      {3302, -3, nullptr},     {3302, -4, u"T1051079"},  {3302, -5, u"T1010062"},
      {3302, -6, u"T1051013"}, {3302, -7, u"T1051019"},  {3302, -8, u"T1052015"},
      {3302, -9, u"T1051085"}, {3302, -10, u"T1051012"}, {3302, -11, u"T1051078"},
      {3302, 1, nullptr},      {3315, 0, u"T1051074"},   {3315, 1, u"T1051072"},
      {3315, 2, nullptr},
  };
  for (const auto& c : cases) {
    ClearRecentSystemMessages();
    // Cleared for each case, so a 1 afterwards comes from this message and not from the one
    // before.
    link_.guildJoinResultArrived = 0;
    On(GuildResultMsg(c.id, c.result));
    EXPECT_EQ(Shown(), c.text ? std::vector<std::u16string>{c.text} : std::vector<std::u16string>{})
        << c.id << " " << c.result;
    // The arrival is noted even for result 7, which shows nothing, so the flag doesn't depend on a
    // notice.
    if (c.id == 3131) {
      EXPECT_EQ(link_.guildJoinResultArrived, 1) << c.result;
    }
  }
  // 3109 reads its result at 8; 3131's 0 names the guild, its 5 asks.
  ClearRecentSystemMessages();
  On(GuildResultMsg(3109, 0, 8));
  // The two 3109 results add one line between them, which is why three messages are expected below
  // after four arrivals.
  On(GuildResultMsg(3109, 1, 8));
  auto joined = GuildResultMsg(3131, 0);
  // In this answer the guild's name starts at byte 8, right behind the result at 4.
  std::memcpy(joined.data() + 8, "Wolves", 6);
  On(joined);
  On(GuildResultMsg(3131, 5));
  const auto shown = Messages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, u"T1051112");
  EXPECT_EQ(shown[1].text, u"Wolves joined");
  EXPECT_EQ(shown[2].text, u"T1051084");
  // Result 5 puts a question, so its message has a kind of its own, other than the 37653 of a
  // guild question from 3301.
  EXPECT_EQ(shown[2].kind, 37637);
}

}  // namespace
}  // namespace vaelmoor
