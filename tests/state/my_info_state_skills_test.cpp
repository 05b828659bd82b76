/*
 * Checks how MyInfoState finds skills in its tab lists: by tab and index, by id, by the selected
 * id and through the global lookup functions. The tests write records into the lists and compare
 * returned pointers with the addresses of those records, so a hit must be the stored record itself
 * and not an equal copy. The layout flag altSkillLayout decides which tabs GetSlot serves, while
 * searches by id and GetSlotLevel do not depend on it. When an id occurs in more than one list,
 * the search order decides which record wins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "state/my_info_state.h"
#include "state/own_skills.h"

namespace vaelmoor {
namespace {

class SkillListsTest : public ::testing::Test {
 protected:
  SkillListsTest() { state_->OnStageEnter(); }
  // One test points the global at state_; clearing it here, before the fixture's members are
  // destroyed, keeps it from dangling.
  void TearDown() override { g_pMyInfoState = nullptr; }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(SkillListsTest, GetSlotServesTheTabsOfTheChosenLayout) {
  MyInfoState& s = *state_;
  struct Case {
    uint8_t alt;
    int32_t tab;
    int32_t index;
    SkillData* expected;
  };
  // Layout 1 refuses tabs 1 and 10, layout 0 refuses tabs 5 and 9. The indexes probe the list
  // ends: tabs 1 and 3 end at 19, tabs 7 and 10 at 7, the others used here at 9.
  const Case cases[] = {
      {1, 1, 0, nullptr},
      {1, 5, 9, &s.Skills().skillTab5[9]},
      {1, 0, 9, &s.Skills().skillTab0[9]},
      {1, 7, 7, &s.Skills().skillTab7[7]},
      {1, 7, 8, nullptr},
      {1, 8, 9, &s.Skills().skillTab8[9]},
      {1, 10, 0, nullptr},
      {0, 5, 0, nullptr},
      {0, 7, 8, nullptr},
      {0, 10, 7, &s.Skills().skillTab10[7]},
      {0, 10, 8, nullptr},
      {0, 1, 19, &s.Skills().skillTab1[19]},
      {0, 1, 20, nullptr},
      {0, 3, 19, &s.Skills().skillTab3[19]},
      {0, 12, 9, &s.Skills().skillTab12[9]},
      {0, 9, 0, nullptr},
      {0, 0, -1, nullptr},
      {0, -1, 0, nullptr},
      {0, 13, 0, nullptr},
      {0, 4, 10, nullptr},
  };
  for (const Case& c : cases) {
    s.Skills().altSkillLayout = c.alt;
    EXPECT_EQ(s.GetSlot(c.tab, c.index), c.expected)
        << int(c.alt) << " tab " << c.tab << " index " << c.index;
  }
}

TEST_F(SkillListsTest, SearchesByIdFollowTheMemoryOrderOfTheLists) {
  MyInfoState& s = *state_;
  // Id 500 sits in two lists. Tab 1 comes before tab 5 in the search, so its level -2 wins over 3.
  s.Skills().skillTab5[2] = {.id = 500, .level = 3};
  s.Skills().skillTab1[4] = {.id = 500, .level = -2};
  s.Skills().skillTab8[0] = {.id = 800, .level = 7};
  EXPECT_EQ(s.FindSkill(500), &s.Skills().skillTab1[4]);
  EXPECT_EQ(s.GetSkillLevel(500), -2);  // sign-extended
  EXPECT_EQ(s.FindSkill(800), &s.Skills().skillTab8[0]);
  EXPECT_EQ(s.GetSkillLevel(800), 7);
  EXPECT_FALSE(s.HasSkill(800));  // tab 8 is outside HasSkill's lists
  EXPECT_TRUE(s.HasSkillInLists(800));
  EXPECT_TRUE(s.HasSkill(500));
  // Empty records hold id 0, so a search for 0 has to be refused or it would return an unused
  // record.
  EXPECT_EQ(s.FindSkill(0), nullptr);
  EXPECT_EQ(s.FindSkill(-5), nullptr);
  EXPECT_EQ(s.GetSkillLevel(999), 0);
  s.Skills().skillTab3[19].id = 300;
  s.Skills().skillTab11[0].id = 1100;
  s.Skills().skillTab12[9].id = 1200;
  EXPECT_EQ(s.FindSkillInTab3(300), &s.Skills().skillTab3[19]);
  EXPECT_EQ(s.FindSkillInTab3(1100), nullptr);
  EXPECT_EQ(s.FindSkillInTab11(1100), &s.Skills().skillTab11[0]);
  EXPECT_EQ(s.FindSkillInTab12(1200), &s.Skills().skillTab12[9]);
  // The answer is the number of the tab that holds the id, or -1 when the searched tabs lack it;
  // tab 8 is not among them.
  EXPECT_EQ(s.FindSkillTab13(500), 1);
  EXPECT_EQ(s.FindSkillTab13(300), 3);
  EXPECT_EQ(s.FindSkillTab13(800), -1);
}

TEST_F(SkillListsTest, GetSlotLevelIgnoresTheLayoutAndAnswersZeroForTabsNineAndTen) {
  MyInfoState& s = *state_;
  s.Skills().skillTab10[0] = {.id = 1, .level = 5};
  s.Skills().skillTab7[7] = {.id = 2, .level = 4};
  s.Skills().skillTab1[19] = {.id = 3, .level = -1};
  // In this layout GetSlot refuses tab 1, yet its level is still answered below.
  s.Skills().altSkillLayout = 1;
  // The record does hold level 5, but tab 10 is not served here.
  EXPECT_EQ(s.GetSlotLevel(10, 0), 0);
  EXPECT_EQ(s.GetSlotLevel(9, 0), 0);
  EXPECT_EQ(s.GetSlotLevel(7, 7), 4);
  EXPECT_EQ(s.GetSlotLevel(7, 8), 0);
  EXPECT_EQ(s.GetSlotLevel(1, 19), -1);
  EXPECT_EQ(s.GetSlotLevel(1, 20), 0);
  EXPECT_EQ(s.GetSlotLevel(13, 0), 0);
}

TEST_F(SkillListsTest, SkillFieldAndValueUseTheFirstRecordFound) {
  MyInfoState& s = *state_;
  s.Skills().skillTab0[1] = {.id = 70, .level = 9};
  s.Skills().skillTab6[0] = {.id = 70, .level = 4, .levelCopy = 12};
  // The tab-0 match holds 0, so the search goes on to tab 6.
  EXPECT_EQ(s.GetSkillField(70), 12);
  // A value of 0 copies the level, 9, into levelCopy of the first record found; the second record
  // with this id keeps its 12.
  s.SetSkillValue(70, 0);
  EXPECT_EQ(s.Skills().skillTab0[1].levelCopy, 9);
  EXPECT_EQ(s.Skills().skillTab6[0].levelCopy, 12);
  EXPECT_EQ(s.GetSkillField(70), 9);
  // A value of 1 puts levelCopy back to 0.
  s.SetSkillValue(70, 1);
  EXPECT_EQ(s.Skills().skillTab0[1].levelCopy, 0);
  EXPECT_EQ(s.GetSkillField(71), 0);
}

TEST_F(SkillListsTest, SelectedAndAreaSkillsAndTheGlobalLookups) {
  MyInfoState& s = *state_;
  s.selectedSkillId() = 42;
  s.Skills().skillTab0[3].id = 42;
  s.Skills().skillTab6[8].id = 42;
  EXPECT_EQ(s.GetSelectedSkillSlot(0), &s.Skills().skillTab0[3]);
  EXPECT_EQ(s.GetSelectedSkillSlot(1), nullptr);  // tab 6 is served with the other layout
  s.Skills().altSkillLayout = 1;
  EXPECT_EQ(s.GetSelectedSkillSlot(1), &s.Skills().skillTab6[8]);
  EXPECT_EQ(s.GetActiveAreaSkill(), nullptr);
  // Tab 2 comes before tab 4, but the search goes by its list of ids and not by tab, so the record
  // in tab 4 wins.
  s.Skills().skillTab2[0].id = 23403;
  s.Skills().skillTab4[0].id = 22503;
  EXPECT_EQ(s.GetActiveAreaSkill(), &s.Skills().skillTab4[0]);  // 22503 comes first in the list
  // The global lookup answers null as long as no state is installed.
  EXPECT_EQ(FindOwnSkill(42), nullptr);
  g_pMyInfoState = &s;
  s.Skills().skillTab8[5].id = 40001;
  EXPECT_EQ(FindSkill40001(), &s.Skills().skillTab8[5]);
  EXPECT_EQ(FindOwnSkill(42), &s.Skills().skillTab0[3]);
  EXPECT_TRUE(IsSkillIdBand90000(90000));
  EXPECT_TRUE(IsSkillIdBand90000(99999));
  EXPECT_FALSE(IsSkillIdBand90000(100000));
  EXPECT_FALSE(IsSkillIdBand90000(89999));
}

TEST_F(SkillListsTest, StageEntryClearsEverySkillRecord) {
  MyInfoState& s = *state_;
  // The last record of its list with several fields set, so a reset that stopped early or cleared
  // just the id would show.
  s.Skills().skillTab10[7] = {.id = 9, .level = 1, .level2 = 1, .on = 1, .timerA = 5, .timerB2 = 6};
  s.Skills().skillTab7[0].id = 8;
  s.OnStageEnter();
  EXPECT_EQ(s.Skills().skillTab10[7].id, 0);
  EXPECT_EQ(s.Skills().skillTab10[7].timerB2, 0);
  EXPECT_EQ(s.Skills().skillTab7[0].id, 0);
  EXPECT_EQ(s.FindSkill(9), nullptr);
}

}  // namespace
}  // namespace vaelmoor
