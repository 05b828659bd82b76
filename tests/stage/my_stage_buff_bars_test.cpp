/*
 * Drives the stage's three icon bars, for buffs, skill buffs and area buffs, and checks the
 * control lists and side effects they leave behind. The fixture registers three bare dialogs under
 * the bar ids, so the add and remove functions work on objects the tests can inspect. Each icon is
 * a control in its dialog, while its duration or alpha sits in stage arrays counted from 1, and
 * the two must stay in step as icons move. Later tests go the other way and check that the skill
 * icon query, the pet ride check and the item gate see what the bars show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/own_state_stage_port.h"
#include "gamedata/item_gates.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_skill_file.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage_test_fixture.h"
#include "state/buff_bar_port.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "support/gate_item_port_fake.h"
#include "support/inventory_port_fake.h"
#include "support/ride_player_port_fake.h"

namespace vaelmoor::test {
namespace {

// An icon as the bars show it: its control id, slot value and place.
struct Icon {
  uint32_t control;
  uint32_t value;
  int32_t x, y;
  // Memberwise equality lets a test compare a whole bar in one expectation, so a wrong order fails
  // just as a wrong id or place does.
  bool operator==(const Icon&) const = default;
};

// The dialogs, player and own state are members, while the GUI manager, the stage and
// g_pMyInfoState refer to them by pointer. Those pointers must not outlive a test.
class BuffBarTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    buffs_.id = kBuffBarDialogId;
    skills_.id = kSkillBuffBarDialogId;
    area_.id = kSkillIconStripDialogId;
    auto* box = new CGUICheckBox(&area_);
    area_.AddControl(box);
    // The fold box is the strip's first control before any icon is added, so expectations on this
    // bar start with it.
    box->id = kSkillIconStripFoldBox;
    for (CGUIDialog* d : {&buffs_, &skills_, &area_}) GUIManager.dialogList.Add(d);
  }
  // The manager's list holds the addresses of fixture members, so it is emptied before they are
  // destroyed. The own state pointer and the skill table are global too, and would otherwise carry
  // over into the next test.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    g_pMyInfoState = nullptr;
    GetSkillTable().Clear();
    StageTest::TearDown();
  }
  // Walks the dialog in control order, which is the order the expectations rely on. Returns
  // copies, so a result taken before a change to the bar does not follow it.
  static std::vector<Icon> Icons(const CGUIDialog& bar) {
    std::vector<Icon> icons;
    for (int32_t p = 0; p < bar.controls.GetSize(); ++p) {
      const CGUIControl* c = bar.controls.GetAt(p);
      // Only a slot has a ContentId, so the type is tested before the cast; another control, such
      // as the fold box, reports 0.
      const uint32_t value = c->type == kGuiSlot
                                 ? static_cast<uint32_t>(static_cast<const CGUISlot*>(c)->ContentId)
                                 : 0;
      icons.push_back({c->id, value, c->x, c->y});
    }
    return icons;
  }
  // Opt-in, because some side effects of the bars depend on a local player and one test checks the
  // behavior without it.
  void MakeLocalPlayer() { stage_->LocalPlayer = &player_; }
  // An own state that owns the skill at the level.
  void OwnSkill(int32_t id, int8_t level) {
    // Writes entry 0 of the first skill tab each time, so a second call replaces the owned skill
    // instead of adding one.
    info_->loaded = 1;
    info_->Skills().skillTab0[0].id = id;
    info_->Skills().skillTab0[0].level = level;
    g_pMyInfoState = info_.get();
  }

  CGUIDialog buffs_, skills_, area_;
  jObject_MyPlayer player_;
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
};

TEST_F(BuffBarTest, ABuffAddedTwiceKeepsOneIconAtTheEndWithTheSecondDuration) {
  AddBuffIcon(*stage_, 100, 50);
  AddBuffIcon(*stage_, 200, 60);
  // The repeat takes 100 out of the first cell and appends it: 200 slides down to entry 1 with its
  // 60, and 100 lands in entry 2 with the new 70.
  GetOwnStateStagePort().AddBuffIcons(100, 70);  // the own state's buff messages
  EXPECT_EQ(Icons(buffs_),
            (std::vector<Icon>{{kBuffBarFirstCell, 200, 4, 32}, {18623, 100, -28, 32}}));
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[1], 60);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[2], 70);
  EXPECT_EQ(buffs_.width, 48);
}

// The own state's buff bar port reaches the stage's bar: its icons, their ids in bar order, and
// the deletion of every control of one id that leaves the times where they are.
TEST_F(BuffBarTest, TheOwnStatesBuffBarPortReadsAndChangesTheStagesBar) {
  BuffBarPort& port = GetBuffBarPort();
  port.AddBuffIcon(300, 40);
  port.AddBuffIcon(400, 50);
  port.AddBuffIcon(300, 60);
  ASSERT_EQ(port.IconCount(), 2);
  EXPECT_EQ(port.IconAt(0), 400u);
  EXPECT_EQ(port.IconAt(1), 300u);
  // Positions past either end read as id 0 instead of failing.
  EXPECT_EQ(port.IconAt(2), 0u);
  EXPECT_EQ(port.IconAt(-1), 0u);
  EXPECT_TRUE(BuffBarShows(300));
  // Unlike RemoveBuffIcon, this drops the controls without shifting the durations, so entry 2
  // still holds the 60 of the deleted icon.
  DeleteBuffIconControls(300);
  EXPECT_FALSE(BuffBarShows(300));
  EXPECT_EQ(port.IconCount(), 1);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[2], 60);  // the times stay
  port.RemoveBuffIcon(400);
  EXPECT_EQ(port.IconCount(), 0);
}

TEST_F(BuffBarTest, RemovingTheFirstOfThreeKeepsTheOthersTimes) {
  AddBuffIcon(*stage_, 1, 10);
  AddBuffIcon(*stage_, 2, 20);
  AddBuffIcon(*stage_, 3, 30);
  GetOwnStateStagePort().RemoveBuffIcons(1);
  // Both remaining icons move down one cell and take new control ids and places; their durations
  // must shift with them, 20 to entry 1 and 30 to entry 2.
  EXPECT_EQ(Icons(buffs_), (std::vector<Icon>{{kBuffBarFirstCell, 2, 4, 32}, {18623, 3, -28, 32}}));
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[1], 20);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[2], 30);
  EXPECT_EQ(buffs_.width, 48);
  // An id that is not shown only re-places the icons.
  RemoveBuffIcon(*stage_, 9);
  EXPECT_EQ(Icons(buffs_).size(), 2u);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[2], 30);
}

TEST_F(BuffBarTest, TheRowsFillFromTheBottomAndTheTwentyEighthBuffIsRefused) {
  // Each duration is 1000 plus the id, so a time entry shows which buff it belongs to after a
  // shift.
  for (int32_t id = 1; id <= 27; ++id) AddBuffIcon(*stage_, id, 1000 + id);
  const std::vector<Icon> icons = Icons(buffs_);
  ASSERT_EQ(icons.size(), 27u);
  // Twelve icons make a row. For a zero-based index i, x is 4 - 32 * (i % 12) and y is 32 - 32 *
  // (i / 12): index 26 is column 2 of row 2, giving -60 and -32.
  EXPECT_EQ(icons[11], (Icon{18633, 12, 4 - 32 * 11, 32}));
  EXPECT_EQ(icons[12], (Icon{18634, 13, 4, 0})) << "the 13th opens the second row";
  EXPECT_EQ(icons[24], (Icon{18646, 25, 4, -32})) << "the 25th opens the third";
  EXPECT_EQ(icons[26], (Icon{kBuffBarLastCell, 27, 4 - 64, -32}));
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[27], 1027);
  // A further distinct id has no room; a shown one still moves to the end.
  AddBuffIcon(*stage_, 28, 5);
  EXPECT_EQ(Icons(buffs_).size(), 27u);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[27], 1027);
  // A full bar still accepts an id it shows, since the old icon gives up its place first. The
  // other 26 durations slide down one entry, so id 2's 1002 is now in entry 1 and id 27's 1027 in
  // entry 26.
  AddBuffIcon(*stage_, 1, 7);
  EXPECT_EQ(Icons(buffs_).back().value, 1u);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[1], 1002);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[26], 1027);
  EXPECT_EQ(stage_->BuffBarsData().BuffTimes[27], 7);
}

TEST_F(BuffBarTest, TheSpecialBuffsSwitchTheOverlayAndTheBuffActiveByte) {
  // Without a local player only the 10508/11508 reset applies.
  AddBuffIcon(*stage_, 13504, 10);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayFlag, 0);
  // Set by hand, because the add above left it at 0; only a nonzero flag can show that removing
  // 13504 without a player leaves it alone.
  stage_->BuffBarsData().MonsterOverlayFlag = 1;
  RemoveBuffIcon(*stage_, 13504);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayFlag, 1);
  // 11508 was never added, so the reset depends on the id passed in and not on an icon being
  // found.
  RemoveBuffIcon(*stage_, 11508);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayFlag, 0);

  MakeLocalPlayer();
  AddBuffIcon(*stage_, 14505, 10);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayFlag, 1);
  stage_->BuffBarsData().MonsterOverlayExtraFlag = 1;
  RemoveBuffIcon(*stage_, 14505);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayFlag, 0);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayExtraFlag, 0);

  struct Case {
    int32_t duration;
    uint8_t active;
  };
  for (const Case& c : {Case{5, 1}, Case{0, 0}, Case{-3, 0}}) {
    // 7 is neither expected result, so the check proves that the add wrote the byte, also for
    // durations of zero or less.
    player_.m_buffActive = 7;
    AddBuffIcon(*stage_, 13310, c.duration);
    EXPECT_EQ(player_.m_buffActive, c.active) << c.duration;
  }
  player_.m_buffActive = 1;
  RemoveBuffIcon(*stage_, 13310);
  EXPECT_EQ(player_.m_buffActive, 0);
}

// The first two adds go to x 0 and 32. After 500 is removed, 501 takes the first cell's id and
// time entry but stands at x 32, not at 0 where a first add goes. The owned skill's levelCopy
// follows its icon: 3 while shown, 0 once removed.
TEST_F(BuffBarTest, TheSkillBarPlacesAddsAndRemovalsOneSlotApart) {
  OwnSkill(501, 3);
  AddSkillBuffIcon(*stage_, 500, 40);
  AddSkillBuffIcon(*stage_, 501, 50);
  EXPECT_EQ(Icons(skills_), (std::vector<Icon>{{32101, 500, 0, 0}, {32102, 501, 32, 0}}));
  EXPECT_EQ(stage_->BuffBarsData().SkillBuffTimes[2], 50);
  EXPECT_EQ(skills_.width, 48);
  EXPECT_EQ(info_->Skills().skillTab0[0].levelCopy, 3) << "the active level is the owned level";
  RemoveSkillBuffIcon(*stage_, 500);
  EXPECT_EQ(Icons(skills_), (std::vector<Icon>{{32101, 501, 32, 0}}));
  EXPECT_EQ(stage_->BuffBarsData().SkillBuffTimes[1], 50);
  RemoveSkillBuffIcon(*stage_, 501);
  EXPECT_EQ(info_->Skills().skillTab0[0].levelCopy, 0);
  EXPECT_TRUE(Icons(skills_).empty());
}

TEST_F(BuffBarTest, TheSkillBarRefusesAnEleventhAndAnEmptyBarIgnoresRemovals) {
  for (int32_t id = 1; id <= 10; ++id) AddSkillBuffIcon(*stage_, id, 100 + id);
  // The refused add must not touch the last entry, which keeps the tenth icon's 110.
  AddSkillBuffIcon(*stage_, 11, 5);
  EXPECT_EQ(Icons(skills_).size(), 10u);
  EXPECT_EQ(stage_->BuffBarsData().SkillBuffTimes[10], 110);
  while (!Icons(skills_).empty()) RemoveSkillBuffIcon(*stage_, Icons(skills_)[0].value);

  MakeLocalPlayer();
  stage_->BuffBarsData().MonsterOverlayFlag = 1;
  // The buff bar clears the overlay even for an id it does not show; here the empty bar returns
  // before that step, although a local player exists.
  RemoveSkillBuffIcon(*stage_, 13504);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayFlag, 1) << "an empty bar does nothing at all";
}

TEST_F(BuffBarTest, TheOverlayExtraFollowsTheOwnSkillLevelOnTheSkillBar) {
  MakeLocalPlayer();
  struct Case {
    int8_t level;
    uint8_t extra;
  };
  // Level 20 is the threshold for the extra part, while the overlay itself comes on at both
  // levels. The level 20 case runs last because the removal check below needs the extra flag still
  // at 1.
  for (const Case& c : {Case{19, 0}, Case{20, 1}}) {
    stage_->BuffBarsData().MonsterOverlayExtraFlag = 0;
    OwnSkill(13505, c.level);
    AddSkillBuffIcon(*stage_, 13505, 10);
    EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayFlag, 1);
    EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayExtraFlag, c.extra) << static_cast<int>(c.level);
  }
  // The skill bar's removal leaves the extra part alone.
  RemoveSkillBuffIcon(*stage_, 13505);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayFlag, 0);
  EXPECT_EQ(stage_->BuffBarsData().MonsterOverlayExtraFlag, 1);
}

TEST_F(BuffBarTest, TheAreaBarKeepsItsBoxFirstAndDimsTheSwitchedOffSelection) {
  // The skill is owned, switched off and selected; this is the combination that gives its icon
  // alpha 100 instead of 255.
  OwnSkill(601, 2);
  info_->Skills().skillTab0[0].on = 0;
  info_->selectedSkillId() = 601;
  MakeLocalPlayer();
  AddAreaBuffIcon(*stage_, 600);
  AddAreaBuffIcon(*stage_, 601);
  // Icons run leftward from -27 in steps of 32, and the width is 32 for the box plus 32 for each
  // icon: 96 with two, 64 with one. The alpha entries line up with the control positions, since
  // the box takes position 0.
  EXPECT_EQ(Icons(area_), (std::vector<Icon>{{kSkillIconStripFoldBox, 0, 2, 0},
                                             {kSkillIconStripFirstCell, 600, -27, 0},
                                             {18612, 601, -59, 0}}));
  EXPECT_EQ(static_cast<CGUICheckBox*>(area_.controls.GetAt(0))->checked, 1);
  EXPECT_EQ(stage_->BuffBarsData().AreaBarActive, 1);
  EXPECT_EQ(area_.width, 96);
  EXPECT_EQ(stage_->BuffBarsData().AreaBuffAlpha[1], 255);
  EXPECT_EQ(stage_->BuffBarsData().AreaBuffAlpha[2], 100);
  RemoveAreaBuffIcon(*stage_, 600);
  EXPECT_EQ(Icons(area_), (std::vector<Icon>{{kSkillIconStripFoldBox, 0, 2, 0},
                                             {kSkillIconStripFirstCell, 601, -27, 0}}));
  EXPECT_EQ(area_.width, 64);
}

TEST_F(BuffBarTest, ASkillIconCountsOnlyForAKnownSkill) {
  LoadSkill(701, 1);
  AddBuffIcon(*stage_, 701, 10);
  // Both ids get an icon on the buff bar, so the different answers come from the skill table
  // alone. The last check shows that an icon on the area bar counts as well.
  AddBuffIcon(*stage_, 777, 10);
  EXPECT_TRUE(IsSkillIconShown(*stage_, 701));
  EXPECT_FALSE(IsSkillIconShown(*stage_, 777)) << "not in the skill table";
  RemoveBuffIcon(*stage_, 701);
  EXPECT_FALSE(IsSkillIconShown(*stage_, 701));
  AddAreaBuffIcon(*stage_, 701);
  EXPECT_TRUE(IsSkillIconShown(*stage_, 701));
}

// The pet ride check reads the shown skill icons and the map tests through the stage.
TEST_F(BuffBarTest, ThePetRideCheckSeesTheShownSkillIconsAndTheMap) {
  RidePlayerPortFake player;
  info_->loaded = 1;
  g_pMyInfoState = info_.get();
  GetStageState().CurrentTheme = 1;
  GetStageState().CurrentStage = 2;
  EXPECT_TRUE(info_->CanRidePet());
  LoadSkill(10408, 1);
  AddBuffIcon(*stage_, 10408, 10);
  EXPECT_FALSE(info_->CanRidePet()) << "a skill that keeps the player off the pet";
  RemoveBuffIcon(*stage_, 10408);
  EXPECT_TRUE(info_->CanRidePet());
  // The blocking icon is already gone, so this refusal can only come from the map.
  GetStageState().CurrentTheme = 2004;
  EXPECT_FALSE(info_->CanRidePet()) << "an infinity dungeon";
}

// A buff item is refused while the bar shows an icon of the same kind and at least its grade.
TEST_F(BuffBarTest, TheItemGatesReadTheBuffBarsIcons) {
  InventoryPortFake inventory;
  GateItemPortFake items;
  StringTableFixture texts({1074093});
  ItemData potion{};
  potion.itemId = 8800101;
  inventory.items[{3, 0}] = potion;
  // The pairs are kind and grade. The potion is kind 47, grade 2, so a shown 8800103 of kind 47,
  // grade 3 blocks it, while 4000 has no entry here and blocks nothing.
  items.buff_items[8800101] = {47, 2};
  items.buff_items[8800103] = {47, 3};
  EXPECT_TRUE(CanApplyBuffItem(0));
  AddBuffIcon(*stage_, 8800103, 30);
  EXPECT_FALSE(CanApplyBuffItem(0)) << "a stronger buff of the kind is on";
  RemoveBuffIcon(*stage_, 8800103);
  AddBuffIcon(*stage_, 4000, 30);
  EXPECT_TRUE(CanApplyBuffItem(0));
}

}  // namespace
}  // namespace vaelmoor::test
