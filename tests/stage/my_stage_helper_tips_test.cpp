// Which help-say entries the helper window shows for the own character's level, job, map, skills
// and items.
#include "stage/my_stage_helper_tips.h"
#include "gui/event_notice_ids.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_data.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_hud_data.h"
#include "stage/stage_own_state.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_skills.h"

namespace vaelmoor {
namespace {

// Columns A..P of one help-say row.
using Row = std::array<int32_t, 16>;

class HelperTipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetStageState();
    ResetGameDataState();
    state_ = std::make_unique<MyInfoState>();
    g_pMyInfoState = state_.get();
    stage_ = std::make_unique<MyStage>();
    helper_.id = kHelperDialogId;
    GUIManager.dialogList.Add(&helper_);
    OwnCharacter& c = state_->Character();
    c.level = 20;
    c.job1 = 1;
    c.job2 = 2;
  }
  void TearDown() override {
    g_pMyInfoState = nullptr;
    g_pMyStage = nullptr;
    stage_.reset();
    state_.reset();
    ResetGuiState();
    ResetStageState();
    ResetGameDataState();
  }
  void Entry(size_t index, const Row& row) {
    for (size_t c = 0; c < row.size(); ++c) HelpSayTable[index].values[c] = row[c];
  }
  bool Shown() const { return helper_.visible == 1; }
  int32_t ShownIndex() const { return stage_->HudData().HelperSayIndex; }
  void Check() { CheckHelperTips(*stage_); }

  std::unique_ptr<MyInfoState> state_;
  std::unique_ptr<MyStage> stage_;
  CGUIDialog helper_;
};

//                       A   B  C   D   E  F   G   H   I   J   K  L   M  N   O  P
constexpr Row kAnyJob = {7, 0, 20, -1, 2, -1, -1, -1, -1, -1, -1, 0, -1, 0, -1, 0};

TEST_F(HelperTipsTest, AMatchingTipShowsForTwelveHundredUpdatesAndOnlyOnceUnderItsId) {
  Entry(3, kAnyJob);
  Check();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(ShownIndex(), 3);
  EXPECT_EQ(stage_->HudData().HelperBalloonCountdown, 1200);
  EXPECT_EQ(GetStageState().LastHelperTipId, 7);
  helper_.SetVisible(0);
  Check();
  EXPECT_FALSE(Shown()) << "the same tip id is not shown again";
  Row other = kAnyJob;
  other[0] = 8;
  Entry(4, other);
  Check();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(ShownIndex(), 4);
}

TEST_F(HelperTipsTest, NothingRunsWhileDisabledOrWithoutMatchingLevelJobOrStep) {
  Entry(0, kAnyJob);
  GetStageState().HelperTipsEnabled = 0;
  Check();
  EXPECT_FALSE(Shown());
  GetStageState().HelperTipsEnabled = 1;
  struct Case {
    size_t column;
    int32_t value;
  };
  for (const Case& c : {Case{2, 21}, Case{3, 2}, Case{4, 3}, Case{9, 0}, Case{5, 1}}) {
    Row row = kAnyJob;
    row[c.column] = c.value;
    Entry(0, row);
    Check();
    EXPECT_FALSE(Shown()) << "column " << c.column << " = " << c.value;
  }
  // Trigger 1 takes the level as an upper bound: level 20 passes 25 with the map of the rule.
  GetStageState().CurrentTheme = 4;
  GetStageState().CurrentStage = 9;
  Row range = kAnyJob;
  range[1] = 1;
  range[2] = 25;
  range[7] = 4;
  range[8] = 9;
  Entry(0, range);
  Check();
  EXPECT_TRUE(Shown());
}

TEST_F(HelperTipsTest, BelowLevelFortyOneTheSkillScanReadsTabOneAndFromFortyOneTabTwo) {
  //               A  B  C   D  E  F   G   H   I   J  K  L    M  N    O   P
  const Row row = {9, 0, 40, 1, 1, -1, -1, -1, -1, 0, 9, 111, 9, 222, -1, 0};
  OwnSkills& skills = state_->Skills();
  state_->Character().job2 = 1;
  // Level 40: tab 1 starts with skill 111, so the tip is hidden.
  Entry(0, row);
  skills.skillTab1[0].id = 111;
  skills.skillTab2[0].id = 111;
  skills.skillTab2[1].id = 222;
  helper_.SetVisible(1);
  state_->Character().level = 40;
  Check();
  EXPECT_FALSE(Shown());
  // Level 40 with neither skill in tab 1: shown.
  skills.skillTab1[0].id = 0;
  Check();
  EXPECT_TRUE(Shown());
  // Level 41: tab 2 holds both skills, so the tip shows; with only the first, it does not.
  ResetStageState();
  helper_.SetVisible(0);
  Row high = row;
  high[2] = 41;
  Entry(0, high);
  state_->Character().level = 41;
  skills.skillTab2[1].id = 0;
  Check();
  EXPECT_FALSE(Shown());
  skills.skillTab2[1].id = 222;
  Check();
  EXPECT_TRUE(Shown());
}

TEST_F(HelperTipsTest, AnItemTipNeedsAllThreeItemsInPocketFourAtOnce) {
  //               A  B  C   D   E  F   G   H   I   J  K  L   M  N   O  P
  const Row row = {5, 1, 30, -1, 2, -1, -1, -1, -1, 0, 4, 71, 4, 72, 4, 73};
  Entry(0, row);
  state_->ItemAt(4, 0)->itemId = 71;
  state_->ItemAt(4, 40)->itemId = 73;
  Check();
  EXPECT_FALSE(Shown());
  state_->ItemAt(1, 5)->itemId = 72;
  Check();
  EXPECT_FALSE(Shown()) << "pocket 1 does not count";
  state_->ItemAt(4, 71)->itemId = 72;
  Check();
  EXPECT_TRUE(Shown());
}

TEST_F(HelperTipsTest, TheOwnStateTrackerCallRunsTheScanOfTheStage) {
  Entry(0, kAnyJob);
  StageOwnState own;
  own.UpdateQuestTracker();
  EXPECT_FALSE(Shown()) << "no stage, nothing";
  g_pMyStage = stage_.get();
  own.UpdateQuestTracker();
  EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace vaelmoor
