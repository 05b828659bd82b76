/*
 * Lets scripts speak for an NPC and checks the text in the dialog, the answer and quest buttons
 * under it, the meet report and the handler that runs an NPC's script file. A spoken text goes
 * both to the dialog's static and to the NPC's lastSpokenText, which a merge extends. Quest pages
 * come from the Lua function getNpcSay, and quest offers ask getNeedLevel, so the tests define
 * these globals before the call that uses them. Player level and quest records are set directly in
 * the shared state.
 */
#include "scripting/npc_talk.h"

#include <gtest/gtest.h>

#include "npc_dialog_fixture.h"
#include "scripting/quest_progress.h"
#include "scripting/quest_table.h"
#include "scripting/scripting_state.h"
#include "state/own_character.h"
#include "state/own_quests.h"

namespace vaelmoor {
namespace {

class NpcTalkTest : public test::NpcDialogTest {
 protected:
  // The text is placed between single quotes in Lua source, so it must not contain a quote, a
  // backslash or a line break.
  std::string Say(const std::string& function, const std::string& text) {
    return Run(function + "(" + std::to_string(kNpcId) + ", 0, '" + text + "')");
  }
  // A quest talk for quest 7 whose lines are given, then page `page` of it.
  std::string QuestPage(const std::string& lines, int page) {
    // NPC_QSAY gets its lines by calling this global, so each call here replaces the lines of the
    // one before. A faulty definition is returned at once and fails the caller's check.
    const std::string defined = Run("function getNpcSay(q) return {" + lines + "} end");
    if (!defined.empty()) return defined;
    return Run("NPC_QSAY(" + std::to_string(kNpcId) + ", 0, 7, " + std::to_string(page) + ")");
  }
  std::vector<int32_t> Values() {
    std::vector<int32_t> values;
    for (CGUIButton* b : Buttons()) values.push_back(b->userValue1);
    return values;
  }
};

TEST_F(NpcTalkTest, SayShowsAndKeepsTheTextAndMergeJoinsIt) {
  ASSERT_EQ(Say("NPC_SAY", "A"), "");
  ASSERT_EQ(Say("NPC_SAY_MERGE", "B"), "");
  EXPECT_EQ(Shown(), u"AB");
  EXPECT_EQ(npc_.lastSpokenText, u"AB");
}

TEST_F(NpcTalkTest, OnlyTheFirstPlayerNameIsReplaced) {
  const std::u16string name = u"Mira";
  std::copy(name.begin(), name.end(), state_->Character().characterName);
  ASSERT_EQ(Say("NPC_SAY", "Hi PLAYERNAME, PLAYERNAME"), "");
  EXPECT_EQ(Shown(), u"Hi Mira, PLAYERNAME");
}

TEST_F(NpcTalkTest, AnUnknownNpcChangesNothing) {
  // The fixture's index holds only kNpcId, so NPC 1 is not found; that is silent, while a table in
  // place of the id raises an error.
  ASSERT_EQ(Run("NPC_SAY(1, 0, 'x')\nNPC_SAY_MERGE(1, 0, 'y')"), "");
  EXPECT_EQ(Shown(), u"");
  EXPECT_NE(Run("NPC_SAY({}, 0, 'x')").find("number expected"), std::string::npos);
}

TEST_F(NpcTalkTest, ALongTextIsCutToTheStaticOnACharacterBoundary) {
  ASSERT_EQ(Say("NPC_SAY", std::string(1100, 'a')), "");
  EXPECT_EQ(Shown().size(), 1023u);
  EXPECT_EQ(npc_.lastSpokenText.size(), 1023u);
  // 1022 letters and a surrogate pair: the pair does not fit the 1023 units whole.
  ShowNpcText(std::u16string(1022, u'a') + u"\U0001F600");
  // The text has 1022 + 2 = 1024 units. A plain cut at 1023 would leave half of the pair, so the
  // whole pair is dropped.
  EXPECT_EQ(Shown().size(), 1022u);
}

TEST_F(NpcTalkTest, AQuestPageShowsItsTextAndTheAnswerButtons) {
  // Answer lines right after the shown line become buttons, but only if a further line follows:
  // 'two' in the first row gives 49004 and 49007, and without it there are none. ANSWER_END gives
  // 49005 and 49006. A next line without answers gives 49004 alone. Pages 0 and past the end show
  // nothing.
  struct Case {
    std::string lines;
    int page;
    std::u16string shown;
    std::vector<int32_t> values;
  } cases[] = {
      {"'one', 'ANSWER_YES:Sure', 'ANSWER_NO:Never', 'two'", 1, u"one", {49004, 49007}},
      {"'one', 'ANSWER_YES:Sure', 'ANSWER_NO:Never'", 1, u"one", {}},
      {"'one', 'two', 'ANSWER_END:Bye', 'three'", 2, u"two", {49005, 49006}},
      {"'one', 'two'", 1, u"one", {49004}},
      {"'one'", 2, u"", {}},
      {"'one'", 0, u"", {}},
  };
  for (const Case& c : cases) {
    dialog_.RemoveNonFixedControls();
    // The last two rows expect an empty text, which would fail on what the row before had left in
    // the static.
    text_->SetTextNoResize(u"");
    ASSERT_EQ(QuestPage(c.lines, c.page), "") << c.lines;
    EXPECT_EQ(Shown(), c.shown) << c.lines;
    EXPECT_EQ(Values(), c.values) << c.lines;
    for (CGUIButton* b : Buttons()) EXPECT_EQ(b->id, 40007u);
  }
  const auto buttons = Buttons();
  (void)buttons;
}

TEST_F(NpcTalkTest, AnswerCaptionsDropTheirMarker) {
  ASSERT_EQ(QuestPage("'one', 'ANSWER_YES:Sure', 'ANSWER_NO:Never', 'two'", 1), "");
  const auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(std::u16string(buttons[0]->text), u"Sure");
  EXPECT_EQ(std::u16string(buttons[1]->text), u"Never");
  // Answer buttons are 20 apart, where the other dialog buttons use steps of 15.
  EXPECT_EQ(buttons[1]->y - buttons[0]->y, 20);
}

TEST_F(NpcTalkTest, APageOfAnswerLinesOnlyStopsAtTheEndOfTheList) {
  ASSERT_EQ(QuestPage("'ANSWER_YES:a', 'ANSWER_NO:b'", 1), "");
  // Page 1 is simply the first line, so an answer line there is shown as text with its marker. The
  // search for a next page then runs past the other answer line to the end of the list and adds no
  // button.
  EXPECT_EQ(Shown(), u"ANSWER_YES:a");
  EXPECT_TRUE(Buttons().empty());
  EXPECT_EQ(npc_.currentPage, 0);
}

TEST_F(NpcTalkTest, QuestAnswersTakeLuaTruth) {
  ASSERT_EQ(Run("ADD_QUEST_ANSWER(7, 'a', 0)\nADD_QUEST_ANSWER(7, 'b', nil)\n"
                "ADD_QUEST_ANSWER(7, 'c', false)"),
            "");
  // In Lua 0 counts as true, so it gives 49015 like a yes; only nil and false give 49016.
  EXPECT_EQ(Values(), (std::vector<int32_t>{49015, 49016, 49016}));
  EXPECT_EQ(Buttons()[0]->id, 40007u);
}

TEST_F(NpcTalkTest, QuestOffersFollowRangesLevelsAndTheFormattedCaption) {
  test::StringTableFixture texts{{}, {{1022002, "%s (Lv %d) %s %n"}}};
  ASSERT_EQ(Run("function getNeedLevel(q) return 20 end"), "");
  state_->Character().level = 10;
  // Both numbers lie outside the range of quests that can be offered, so no button appears and no
  // error is raised.
  ASSERT_EQ(Run("ADD_QUEST_BTN(4000, 'x')\nADD_QUEST_BTN(0, 'x')"), "");
  EXPECT_TRUE(Buttons().empty());
  ASSERT_EQ(Run("ADD_QUEST_BTN(70, 'Far')"), "");
  EXPECT_TRUE(Buttons().empty());  // below its need level
  // Quest 30 has the same need level of 20 against the player's 10 as quest 70, yet it is offered:
  // the level does not hold back this number.
  ASSERT_EQ(Run("ADD_QUEST_BTN(30, 'Near')"), "");
  ASSERT_EQ(Buttons().size(), 1u);
  // The id is 40000 plus the quest number, in line with 40007 for quest 7 in the tests above.
  EXPECT_EQ(Buttons()[0]->id, 40030u);
  // The string table's format goes through the checked formatter: the conversions without an
  // argument stay text.
  EXPECT_EQ(std::u16string(Buttons()[0]->text), u"Near (Lv 20) %s %n");
}

TEST_F(NpcTalkTest, ATableRecordAboveThePlayersLevelOrDisabledKeepsTheOfferBack) {
  // A need level of 1 rules out that check, so only the record's maxLevel decides: 40 is below the
  // player's 50 and blocks, 60 lets the offer through.
  ASSERT_EQ(Run("function getNeedLevel(q) return 1 end"), "");
  state_->Character().level = 50;
  QuestTableBlock& table = GetQuestTable();
  table.count = 1;
  table.records[0].questNumber = 90;
  table.records[0].maxLevel = 40;
  table.records[0].listed = 1;
  ASSERT_EQ(Run("ADD_QUEST_BTN(90, 'Old')"), "");
  EXPECT_TRUE(Buttons().empty());
  table.records[0].maxLevel = 60;
  ASSERT_EQ(Run("ADD_QUEST_BTN(90, 'Old')"), "");
  EXPECT_EQ(Buttons().size(), 1u);
  // The quest table is global, so the record must not stay for later tests that offer quests.
  ClearQuestTable();
}

TEST_F(NpcTalkTest, TheMeetReportCarriesTheGoalAndTheQuestsInfoByte) {
  GetQuestProgress(*state_, 12).info = 0x1234;
  ASSERT_EQ(Run("SET_MEETNPC(12, 3, 99)"), "");
  GetScriptingState().meetReportSerial = 77;
  uint8_t m[20] = {};
  BuildMeetNpcReport(m);
  // The arguments 12, 3 and 99 land at bytes 16, 18 and 12, and the serial 77 at byte 8. The last
  // byte is 0x34, the low byte of the info value 0x1234.
  const uint8_t expected[20] = {0x05, 0x01, 125, 0, 20, 0, 0x96, 0x01, 77, 0,
                                0,    0,    99,  0, 0,  0, 12,   0,    3,  0x34};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(m[i], expected[i]) << i;
}

TEST_F(NpcTalkTest, TheHandlerRunsTheScriptAndRefusesPathsOutsideTheFolder) {
  WriteScript("npc_314011.luc", "function npcsay(id) NPC_SAY(id, 0, 'hello ' .. id) end");
  // False means the script ran; a refused path, a missing file and a null NPC all give true.
  EXPECT_FALSE(NpcSayHandler(ScriptState, &npc_));
  EXPECT_EQ(npc_.lastSpokenText, u"hello 4314011");
  // Each path breaks the rule of one plain file name in the script folder in its own way: two
  // dots, a subfolder, a backslash, a drive colon and no path at all.
  for (const char* bad : {"./zKorea/Script/npc_../x.luc", "./zKorea/Script/a/b.luc",
                          "./zKorea/Script/a\\b.luc", "./zKorea/Script/c:x.luc", ""}) {
    npc_.scriptPath = bad;
    EXPECT_TRUE(NpcSayHandler(ScriptState, &npc_)) << bad;
  }
  npc_.scriptPath = "./zKorea/Script/missing.luc";
  EXPECT_TRUE(NpcSayHandler(ScriptState, &npc_));
  EXPECT_TRUE(NpcSayHandler(ScriptState, nullptr));
}

}  // namespace
}  // namespace vaelmoor
