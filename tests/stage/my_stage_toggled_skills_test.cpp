// Toggled skills against an in-process field server: the switch-off before actions, the soul
// form's switches, the toggle bar's clicks and the buff bar's delete button.
#include <gtest/gtest.h>

#include "field/own_state_stage_port.h"
#include "gamedata/gate_stage_port.h"
#include "gui/buff_cancel_port.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage_link_fixture.h"
#include "state/own_skills.h"
#include "state/skill_window_port.h"
#include "support/feature_window_port_fake.h"

namespace vaelmoor::test {
namespace {

// Puts skills straight into the player's tabs, calls the stage functions that switch them, and
// compares both the tabs and the 118 messages that reach the in-process server. A switch can be
// local only, so the tests check the sent messages apart from the on flags.
class ToggledSkillsTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    // The second number of a pair comes back as the fourth byte of a switch message, such as 3 for
    // 21104 and 4 for 22104. Ids used below but not listed here, such as 108, have no record from
    // this call.
    LoadSkills({{21104, 3}, {22104, 4}, {51101, 5}, {3, 9}, {1, 6}, {103, 7}, {21103, 2}});
  }
  // Overwrites one of a tab's ten records, so index must be 0 to 9. The level ends up in the third
  // message byte, and timerA starts at 50 so that a reset to 0 can be seen.
  static void Put(std::array<SkillData, 10>& tab, int32_t index, int32_t id, uint8_t on,
                  int8_t level = 2) {
    tab[static_cast<size_t>(index)].id = id;
    tab[static_cast<size_t>(index)].on = on;
    tab[static_cast<size_t>(index)].level = level;
    tab[static_cast<size_t>(index)].timerA = 50;
  }
  // Bytes 12..17 of each message 118 sent.
  std::vector<std::array<uint8_t, 6>> Switches() {
    // The six bytes read as tab, index, level, the number loaded for the skill, the new on state
    // and a last byte that is 0 throughout these tests. {2, 1, 2, 3, 0, 0} is tab 2, index 1,
    // level 2, number 3, switched off.
    std::vector<std::array<uint8_t, 6>> out;
    for (const auto& m : Sent()) {
      if (GetLe16(m.data() + 2) != 118) continue;
      std::array<uint8_t, 6> v{};
      std::copy(m.begin() + 12, m.begin() + 18, v.begin());
      out.push_back(v);
    }
    return out;
  }
  // An icon bar of `count` slots from `base`, showing `ids`.
  CGUIDialog& Bar(uint32_t id, uint32_t base, std::initializer_list<int32_t> ids) {
    CGUIDialog& bar = AddDialog(id, true);
    uint32_t n = 0;
    // Control ids count up from base in the order of the list. With the fold box, 18610, as base,
    // the second id lands on 18611, the first cell.
    for (int32_t skill : ids) {
      CGUISlot* slot = nullptr;
      bar.AddSlot(base + n++, 0, 0, 0, 24, 24, 0, &slot);
      slot->ContentId = skill;
    }
    return bar;
  }
};

TEST_F(ToggledSkillsTest, SwitchingOffForOneActionStopsAfterTheLowestIndex) {
  Put(info_->Skills().skillTab2, 1, 21104, 1);
  Put(info_->Skills().skillTab2, 4, 22104, 1);
  // The last argument chooses between stopping after one skill (0) and going through them all (1).
  SwitchOffActiveSkills(*stage_, 0);
  EXPECT_EQ(Switches(), (std::vector<std::array<uint8_t, 6>>{{2, 1, 2, 3, 0, 0}}));
  EXPECT_EQ(info_->Skills().skillTab2[1].on, 0);
  EXPECT_EQ(info_->Skills().skillTab2[1].timerA, 0);
  EXPECT_EQ(info_->Skills().skillTab2[4].on, 1) << "the higher index stays on";
}

TEST_F(ToggledSkillsTest, SwitchingOffEverythingSendsOneMessagePerSkill) {
  Put(info_->Skills().skillTab0, 2, 3, 1);
  Put(info_->Skills().skillTab2, 1, 21104, 1);
  Put(info_->Skills().skillTab2, 4, 22104, 1);
  Put(info_->Skills().skillTab2, 5, 21103, 1);  // not a listed area skill
  Put(info_->Skills().skillTab11, 0, 51101, 1);
  player_.m_airState = 3;  // a toggled skill's stance
  SwitchOffActiveSkills(*stage_, 1);
  // The messages go out by tab and then by index: 0, 2, 2, 11. Skill 3 is sent with 0 as its
  // fourth byte although it was loaded with 9.
  EXPECT_EQ(Switches(),
            (std::vector<std::array<uint8_t, 6>>{
                {0, 2, 2, 0, 0, 0}, {2, 1, 2, 3, 0, 0}, {2, 4, 2, 4, 0, 0}, {11, 0, 2, 5, 0, 0}}));
  EXPECT_EQ(info_->Skills().skillTab2[5].on, 1);
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_EQ(player_.GetSkillStep(), 0);
}

TEST_F(ToggledSkillsTest, InTheSoulFormOnlyKnownSoulSkillsAreSwitchedOff) {
  player_.m_soulForm = 1;
  Put(info_->Skills().skillTab6, 0, 108, 1);  // not in the skill table: stays on, nothing sent
  Put(info_->Skills().skillTab6, 3, 103, 1);
  Put(info_->Skills().skillTab2, 1, 21104, 1);
  // Everything is asked for, so 21104 stays on because of the form and not because of a limit of
  // one. The unknown 108 at index 0 is passed over and does not end the search before 103 at index
  // 3.
  SwitchOffActiveSkills(*stage_, 1);
  EXPECT_EQ(Switches(), (std::vector<std::array<uint8_t, 6>>{{6, 3, 2, 7, 0, 0}}));
  EXPECT_EQ(info_->Skills().skillTab6[0].on, 1);
  EXPECT_EQ(info_->Skills().skillTab2[1].on, 1) << "area skills are left in the soul form";
}

TEST_F(ToggledSkillsTest, TheSoulFormSwitchesTheNormalSkillsOffAndItsOwnOnAndBack) {
  Bar(kSkillIconStripDialogId, kSkillIconStripFoldBox, {});
  // One icon is hidden by hand so that the change of form has something to show again.
  Bar(kBuffBarDialogId, kBuffBarFirstCell, {5000, 5001}).GetControlById(18623)->visible = 0;
  const int32_t area[17] = {21103, 22103, 21203, 22203, 21303, 22303, 21403, 22403, 21503,
                            22503, 23203, 23303, 23503, 21603, 22603, 23103, 23403};
  // Ten records a tab: the area skills fill tab 2, the rest are checked by index.
  for (int32_t i = 0; i < 10; ++i) Put(info_->Skills().skillTab2, i, area[i], 1);
  Put(info_->Skills().skillTab4, 3, 40001, 1);
  Put(info_->Skills().skillTab0, 0, 1, 1);
  // The soul skill starts in the opposite state to the normal ones, so one call has to move the
  // two groups in opposite directions.
  Put(info_->Skills().skillTab6, 2, 114, 0);
  // ApplySoulFormSkills takes its direction from this flag, so the flag must be set before the
  // call: 1 enters the form, 0 leaves it.
  stage_->BuffBarsData().OwnSoulFormActive = 1;
  ApplySoulFormSkills(*stage_, 77);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(info_->Skills().skillTab2[i].on, 0) << i;
  EXPECT_EQ(info_->Skills().skillTab4[3].on, 0);
  EXPECT_EQ(info_->Skills().skillTab0[0].on, 0);
  EXPECT_EQ(stage_->BuffBarsData().OwnBasicSkillOn, 0);
  EXPECT_EQ(info_->Skills().skillTab6[2].on, 1);
  // With a record for 114 in the table, its icon must be on the strip; without one, the second
  // half of the condition holds.
  EXPECT_TRUE(IsSkillIconShown(*stage_, 114) || GetSkillTable().Find(114) == nullptr);
  EXPECT_EQ(FindDialog(kBuffBarDialogId)->GetControlById(18623)->visible, 1)
      << "every buff icon shown";
  EXPECT_TRUE(Switches().empty()) << "entering sends nothing";

  stage_->BuffBarsData().OwnSoulFormActive = 0;
  ApplySoulFormSkills(*stage_, 0);
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(info_->Skills().skillTab2[i].on, 1) << i;
  EXPECT_EQ(info_->Skills().skillTab4[3].on, 1);
  EXPECT_EQ(info_->Skills().skillTab6[2].on, 0);
  EXPECT_EQ(stage_->BuffBarsData().OwnBasicSkillOn, 1);
  // Skill 1 is reported as tab 0, index 0, level 2, number 6, now on. The area skills and 40001
  // come back on without a message.
  EXPECT_EQ(Switches(), (std::vector<std::array<uint8_t, 6>>{{0, 0, 2, 6, 1, 0}}))
      << "leaving tells only skill 1";
}

TEST_F(ToggledSkillsTest, ClickingAToggleBarIconFlipsItsAlpha) {
  Bar(kSkillIconStripDialogId, kSkillIconStripFoldBox, {900, 21103, 40001});
  Put(info_->Skills().skillTab2, 0, 21103, 0);
  // The alpha's index is the control id minus 18611, so this click changes entry 0. It drops from
  // 255 to 100 as the skill goes on and returns to 255 as it goes off.
  ToggleSkillFromBar(*stage_, kSkillIconStripFirstCell);
  EXPECT_EQ(stage_->BuffBarsData().OwnToggleBarAlpha[0], 100);
  EXPECT_EQ(info_->Skills().skillTab2[0].on, 1);
  ToggleSkillFromBar(*stage_, kSkillIconStripFirstCell);
  EXPECT_EQ(stage_->BuffBarsData().OwnToggleBarAlpha[0], 255);
  EXPECT_EQ(info_->Skills().skillTab2[0].on, 0);
  // Skill 40001 is in none of the tabs filled here, yet its icon's alpha still flips: two clicks
  // end at 255 and a third at 100.
  ToggleSkillFromBar(*stage_, 18612);
  ToggleSkillFromBar(*stage_, 18612);
  EXPECT_EQ(stage_->BuffBarsData().OwnToggleBarAlpha[1], 255);
  ToggleSkillFromBar(*stage_, 18612);
  EXPECT_EQ(stage_->BuffBarsData().OwnToggleBarAlpha[1], 100);
  ToggleSkillFromBar(*stage_, kSkillIconStripFoldBox);
  EXPECT_EQ(stage_->BuffBarsData().OwnToggleBarAlpha,
            (std::array<int32_t, 6>{255, 100, 255, 255, 255, 255}))
      << "control 18610 keeps its alpha";
}

TEST_F(ToggledSkillsTest, TheBasicSkillIsToldWithItsQuickSlotPlace) {
  Put(info_->Skills().skillTab0, 4, 1, 0);
  // The quick slot entry repeats the skill's id 1, tab 0 and index 4.
  slots_.banks[0][9] = {1, 0, 4};
  ToggleSkillById(*stage_, 1);
  EXPECT_EQ(info_->Skills().skillTab0[4].on, 1);
  EXPECT_EQ(Switches(), (std::vector<std::array<uint8_t, 6>>{{0, 4, 2, 6, 1, 0}}));
}

TEST_F(ToggledSkillsTest, ANonCancellableBuffShowsNoButtonButKeepsTheIcon) {
  Bar(kBuffBarDialogId, kBuffBarFirstCell, {5000});
  ShowBuffDeleteButton(*stage_, kBuffBarFirstCell, 300, 200);
  // The control is remembered even though the button is not armed.
  EXPECT_EQ(stage_->BuffBarsData().BuffDeleteControlId, kBuffBarFirstCell);
  EXPECT_EQ(stage_->BuffBarsData().BuffDeleteArmed, 0);
  EXPECT_EQ(stage_->BuffBarsData().BuffDeleteButton, nullptr);
  // A negative control id leaves the remembered control as it was.
  ShowBuffDeleteButton(*stage_, -4, 300, 200);
  EXPECT_EQ(stage_->BuffBarsData().BuffDeleteControlId, kBuffBarFirstCell);
}

TEST_F(ToggledSkillsTest, MissingButtonFilesStillArmTheButtonAndMakeNoObject) {
  Bar(kBuffBarDialogId, kBuffBarFirstCell, {10107});
  LoadSkills({{10107, 1}});
  ShowBuffDeleteButton(*stage_, kBuffBarFirstCell, 300, 200);
  // Armed and present are separate states: the flag is 1 while the button pointer stays null, so
  // code that uses the button has to test the pointer as well.
  EXPECT_EQ(stage_->BuffBarsData().BuffDeleteArmed, 1);
  EXPECT_EQ(stage_->BuffBarsData().BuffDeleteButton, nullptr);
}

TEST_F(ToggledSkillsTest, TheStageAnswersTheSkillListTheBuffBarAndTheItemGates) {
  InstallStage();  // the link fixture's gui reset took the buff bar's port back out
  // After the skill list (115) the toggle bar's icons go and the skills that are on come back.
  CGUIDialog& toggles = Bar(kSkillIconStripDialogId, kSkillIconStripFoldBox, {900, 901});
  Put(info_->Skills().skillTab2, 0, 21103, 1);
  GetOwnStateStagePort().AfterMapBuffs();
  // Both old icons are gone and the one skill that is on takes the first free place, which is the
  // fold box's id and not the first cell's.
  ASSERT_EQ(toggles.controls.GetSize(), 1);
  EXPECT_EQ(toggles.GetSlot(kSkillIconStripFoldBox)->ContentId, 21103);

  Bar(kBuffBarDialogId, kBuffBarFirstCell, {5000});
  GetBuffCancelPort().ShowBuffCancelButton(kBuffBarFirstCell, 10, 10);
  EXPECT_EQ(stage_->BuffBarsData().BuffDeleteControlId, kBuffBarFirstCell);

  Put(info_->Skills().skillTab2, 3, 21104, 1);
  // The port passes on the single-skill form, and 21104 at index 3 is the skill it finds.
  GetGateStagePort().SwitchOffActiveSkills(0);
  EXPECT_EQ(info_->Skills().skillTab2[3].on, 0);
  EXPECT_EQ(Switches(), (std::vector<std::array<uint8_t, 6>>{{2, 3, 2, 3, 0, 0}}));
}

// The item gates' Esc rule reads the timed quest's running byte through the feature windows.
TEST_F(ToggledSkillsTest, TheItemGatesSeeTheTimedQuestRunThroughTheFeatureWindows) {
  InstallStage();
  test::FeatureWindowPortFake windows;
  EXPECT_FALSE(GetGateStagePort().RuntimeQuestMode1());
  // The answer changes without another InstallStage, so the port asks the feature windows on each
  // call and keeps no copy.
  windows.runtimeQuest = true;
  EXPECT_TRUE(GetGateStagePort().RuntimeQuestMode1());
}

TEST_F(ToggledSkillsTest, TheLastSevenAreaSkillsFollowTheSoulFormTooAndTheSwitchOffListDoesNot) {
  Bar(kSkillIconStripDialogId, kSkillIconStripFoldBox, {});
  Bar(kBuffBarDialogId, kBuffBarFirstCell, {});
  // The ids the ten-record test above cannot reach, and a skill of the switch-off list.
  const int32_t area[7] = {23203, 23303, 23503, 21603, 22603, 23103, 23403};
  for (int32_t i = 0; i < 7; ++i) Put(info_->Skills().skillTab2, i, area[i], 1);
  Put(info_->Skills().skillTab2, 7, 21104, 1);
  stage_->BuffBarsData().OwnSoulFormActive = 1;
  ApplySoulFormSkills(*stage_, 0);
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(info_->Skills().skillTab2[i].on, 0) << area[i];
  EXPECT_EQ(info_->Skills().skillTab2[7].on, 1);
  // Leaving the form switches its listed skills on, so 21104 has to be off beforehand; only then
  // does a 0 afterwards show that it is not on that list.
  info_->Skills().skillTab2[7].on = 0;
  stage_->BuffBarsData().OwnSoulFormActive = 0;
  ApplySoulFormSkills(*stage_, 0);
  for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(info_->Skills().skillTab2[i].on, 1) << area[i];
  EXPECT_EQ(info_->Skills().skillTab2[7].on, 0);
}

TEST_F(ToggledSkillsTest, EachIconFrom18611To18616DimsOnTheFirstClickAndRestoresOnTheSecond) {
  // Seven slots cover 18610 to 18616. The first belongs to the fold box, which leaves six icons
  // for the six alpha entries.
  Bar(kSkillIconStripDialogId, kSkillIconStripFoldBox, {900, 901, 902, 903, 904, 905, 906});
  for (uint32_t id = kSkillIconStripFirstCell; id <= kSkillIconStripLastDrawnCell; ++id) {
    const size_t i = id - kSkillIconStripFirstCell;
    ToggleSkillFromBar(*stage_, static_cast<int32_t>(id));
    EXPECT_EQ(stage_->BuffBarsData().OwnToggleBarAlpha[i], 100) << id;
    ToggleSkillFromBar(*stage_, static_cast<int32_t>(id));
    EXPECT_EQ(stage_->BuffBarsData().OwnToggleBarAlpha[i], 255) << id;
  }
  ToggleSkillFromBar(*stage_, 18617);
  EXPECT_EQ(stage_->BuffBarsData().OwnToggleBarAlpha,
            (std::array<int32_t, 6>{255, 255, 255, 255, 255, 255}))
      << "controls past 18616 have no alpha";
}

// The skill list message switches the toggled skills off before it replaces the lists.
TEST_F(ToggledSkillsTest, TheSkillListMessageSwitchesTheToggledSkillsOff) {
  // The windows' side of the skill list hands its first step to the stage, as the game's
  // windows do.
  struct StageSide final : SkillWindowPort {
    void SwitchOffActiveSkills() override {
      // The qualified name is needed because the member function of the same name hides the free
      // one inside this struct.
      if (g_pMyStage != nullptr) vaelmoor::SwitchOffActiveSkills(*g_pMyStage, 0);
    }
    void ShowSelectedSkillHud(int32_t) override {}
    void ClearSkillWindows() override {}
    void AddTabButton(int32_t, uint32_t, int32_t, int32_t, bool) override {}
    void SendRadioChanged(uint32_t) override {}
    void UpdateSkillWindowRects() override {}
    void RefreshSkillSlots() override {}
  } windows;
  // The port is a local object, so it must be taken out again before the test returns; otherwise
  // the global would point to a dead object.
  SetSkillWindowPort(&windows);
  Put(info_->Skills().skillTab2, 1, 21104, 1);
  // The list is all zeros, so a replaced record can be recognised by its id of 0.
  const std::vector<uint8_t> message(708, 0);
  info_->OnSkillList(message.data(), message.size());
  // The message still carries the old record's index, level and number, which shows that the
  // switch-off ran before the list was overwritten. The on flag alone could not show this, since
  // the zero list clears it too.
  EXPECT_EQ(Switches(), (std::vector<std::array<uint8_t, 6>>{{2, 1, 2, 3, 0, 0}}));
  EXPECT_EQ(info_->Skills().skillTab2[1].on, 0);
  EXPECT_EQ(info_->Skills().skillTab2[1].id, 0) << "the message's list replaced the old one";
  SetSkillWindowPort(nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
