/*
 * Runs the quest functions as Lua source through the NPC dialog fixture and checks what they leave
 * behind. Run hands back the error text, so a comparison with the empty string means the script
 * ended without an error. The effects are then read on the C++ side, such as the marks recorded by
 * the port fake or the shared scripting state. The delivery report is built directly, without a
 * script.
 */
#include "scripting/quest_state_functions.h"

#include <gtest/gtest.h>

#include "gui/npc_dialog_ids.h"
#include "npc_dialog_fixture.h"
#include "scripting/scripting_state.h"
#include "state/own_quests.h"
#include "support/quest_mark_port_fake.h"

namespace vaelmoor {
namespace {

class QuestStateFunctionsTest : public test::NpcDialogTest {
 protected:
  // The kind of the last mark attached to the NPC, -1 when it shows none.
  int32_t Mark() const { return npc_.questMark ? marks_.kinds.back() : -1; }
  std::string Qstate(int32_t npc, int32_t kind) {
    return Run("QSTATE(" + std::to_string(npc) + ", " + std::to_string(kind) + ")");
  }
  test::QuestMarkPortFake marks_;
};

// The ranking is 2, then 0, then 1, not the numeric order: after 1, 0, 1 the mark is 0, and once 2
// has come a later 0 no longer replaces it.
TEST_F(QuestStateFunctionsTest, TheHighestRankingKindShowsForOneNpc) {
  ASSERT_EQ(Qstate(kNpcId, 1), "");
  ASSERT_EQ(Qstate(kNpcId, 0), "");
  ASSERT_EQ(Qstate(kNpcId, 1), "");
  EXPECT_EQ(Mark(), 0);
  ASSERT_EQ(Qstate(kNpcId, 2), "");
  ASSERT_EQ(Qstate(kNpcId, 0), "");
  EXPECT_EQ(Mark(), 2);
}

// Kind 1 ranks below 2, so it can show here only because the call for the other NPC ended the
// first choice.
TEST_F(QuestStateFunctionsTest, AnotherNpcStartsTheChoiceAfresh) {
  ASSERT_EQ(Qstate(kNpcId, 2), "");
  ASSERT_EQ(Qstate(4000002, 1), "");  // not in the index: only the cursor moves
  ASSERT_EQ(Qstate(kNpcId, 1), "");
  EXPECT_EQ(Mark(), 1);
  // An unknown kind removes the mark and shows the chosen one again.
  ASSERT_EQ(Qstate(kNpcId, 5), "");
  EXPECT_EQ(Mark(), 1);
  // The three attachments are 2, 1 and the 1 shown again after kind 5; the call for 4000002
  // attached none.
  EXPECT_EQ(marks_.kinds.size(), 3u);
}

TEST_F(QuestStateFunctionsTest, SetInfoChangesOnlyAQuestAlreadyListed) {
  auto& quests = state_->Quests().m_QuestData;
  quests[5].info = 1;
  ASSERT_EQ(Run("SET_INFO(5, 9)\nSET_INFO(6, 9)\nSET_INFO(0, 9)\nSET_INFO(4000, 9)"), "");
  EXPECT_EQ(quests[5].info, 9);
  EXPECT_EQ(quests.count(6), 0u);
  EXPECT_EQ(quests.count(0), 0u);
  EXPECT_EQ(quests.count(4000), 0u);
}

// The rewards come from the script's own functions, asked for item k counted from 1 and stored in
// entry k - 1: k = 2 puts id 102 and count 2 in entry 1. Six kinds are offered, so the limit of
// four is really met.
TEST_F(QuestStateFunctionsTest, QuestStateFillsTheRewardsAndShowsTheQuestButton) {
  CGUIButton* quest_button = nullptr;
  dialog_.AddButton(kNpcSayCompleteButton, 0, 0, nullptr, 0, 1, &quest_button);
  quest_button->visible = 0;
  ASSERT_EQ(Run("function getRewardSkill(q) return 0 end\n"
                "function getRewardItemKind(q) return 6 end\n"
                "function getRewardItem(q, k) if k == 1 then return 0 end return 100 + k end\n"
                "function getRewardItemCount(q, k) return k end\n"
                "SET_QUEST_STATE(7, 1)"),
            "");
  const ScriptingState& s = GetScriptingState();
  EXPECT_EQ(s.RewardQuestId, 7);
  EXPECT_EQ(quest_button->visible, 1);
  EXPECT_EQ(s.QuestDialogPending, 1);
  // Entry 0 stays cleared for the item id 0; the list holds four entries, no more.
  EXPECT_EQ(s.QuestRewardSlots[0].rewardId, -1);
  EXPECT_EQ(s.QuestRewardSlots[1].rewardId, 102);
  EXPECT_EQ(s.QuestRewardSlots[1].count, 2);
  EXPECT_EQ(s.QuestRewardSlots[3].rewardId, 104);
  EXPECT_EQ(s.QuestRewardSlots[3].unused, -1);
}

// Two items are offered as well, yet the skill takes the place of the item list: 31 goes to entry
// 0, and entry 1 keeps -1 instead of getting 100.
TEST_F(QuestStateFunctionsTest, ASkillRewardFillsOnlyTheFirstEntry) {
  ASSERT_EQ(Run("function getRewardSkill(q) return 31 end\n"
                "function getRewardItemKind(q) return 2 end\n"
                "function getRewardItem(q, k) return 100 end\n"
                "function getRewardItemCount(q, k) return 1 end\n"
                "SET_QUEST_STATE(8, 0)"),
            "");
  const ScriptingState& s = GetScriptingState();
  EXPECT_EQ(s.QuestRewardSlots[0].rewardId, 31);
  EXPECT_EQ(s.QuestRewardSlots[0].count, -1);
  EXPECT_EQ(s.QuestRewardSlots[1].rewardId, -1);
}

// A reward of 0 produces no line, so only the 500 exp is appended to the text already shown.
TEST_F(QuestStateFunctionsTest, DeliveryShowsTheRewardLinesCutToTheirBuffer) {
  test::StringTableFixture texts{{1032011}, {{100060, "money %d"}, {100061, "%d exp"}}};
  ASSERT_EQ(Run("function getRewardMoney(q) return 0 end\n"
                "function getRewardExp(q) return 500 end\n"
                "function getRewardFame(q) return 0 end\n"
                "function getRewardItemKind(q) return 0 end\n"
                "function getRewardSkill(q) return 0 end"),
            "");
  text_->SetTextNoResize(u"Done. ");
  ASSERT_EQ(Run("SET_DELIVERY(7, " + std::to_string(kNpcId) + ", 1)"), "");
  EXPECT_EQ(Shown(), u"Done. 500 exp");
  EXPECT_EQ(npc_.lastSpokenText, u"Done. 500 exp");
  // A longer format is cut at 63 characters.
  test::StringTableFixture wide{{1032011}, {{100061, std::string(80, 'x') + "%d"}}};
  text_->SetTextNoResize(u"");
  ASSERT_EQ(Run("SET_DELIVERY(7, " + std::to_string(kNpcId) + ", 1)"), "");
  EXPECT_EQ(Shown(), std::u16string(63, u'x'));
}

// The arguments come as quest, NPC, value, but the report stores NPC, value, quest, at offsets 12,
// 16 and 20.
TEST_F(QuestStateFunctionsTest, TheDeliveryReportHoldsNpcValueAndQuest) {
  uint8_t m[24] = {};
  BuildDeliveryReport(m, 7, 4314011, 3);
  EXPECT_EQ(GetLe16(m + 2), 126);
  EXPECT_EQ(GetLe16(m + 4), 24);
  EXPECT_EQ(GetLe16(m + 6), 411);
  EXPECT_EQ(GetLe32(m + 12), 4314011u);
  EXPECT_EQ(GetLe32(m + 16), 3u);
  EXPECT_EQ(GetLe32(m + 20), 7u);
}

}  // namespace
}  // namespace vaelmoor
