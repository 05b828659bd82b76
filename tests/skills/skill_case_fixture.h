#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "skills/skill_case.h"
#include "skills/skills_state.h"
#include "skills_test_fixture.h"
#include "stage/stage_state.h"
#include "state/own_character.h"
#include "state/own_stats.h"
#include "support/notice_lines_record.h"
#include "support/target_test_port_fake.h"

namespace vaelmoor::test {

// One learned skill of job 2 at level 5, its record (three targets, no values yet), a loaded
// own state with HP 100, rolls A 100 and B 50, and a recording target-test port; the map is
// theme 1, where players may not be fought.
class SkillCaseTest : public SkillsTest {
 protected:
  static constexpr int32_t kTab = 3;
  static constexpr int32_t kIndex = 5;
  static constexpr int8_t kLevel = 5;

  void SetUp() override {
    SkillsTest::SetUp();
    // The recording fake answers the target tests in place of the installed ones.
    SetTargetTestPort(&tests_);
    ResetGuiState();
    ResetSkillsState();
    ResetGameDataState();
    MainNoticeLines = CNoticeLines{};
    info_ = &InstallOwnInfo();
    info_->Character().job1 = 2;
    info_->Character().profileByte3 = 0;  // the job grade
    info_->Stats().hp = info_->Stats().maxHp = 100;
    record_.value1 = 2;
    record_.value8 = 3;
    skill_.level = kLevel;
    GetStageState().CurrentTheme = 1;
    GetStageState().CurrentStage = 1;
  }
  void TearDown() override {
    AccountLevel = 0;
    MainNoticeLines = CNoticeLines{};
    ResetGameDataState();
    ResetSkillsState();
    ResetGuiState();
    SkillsTest::TearDown();
  }

  // Value `row` at the skill's level (or at `level`).
  void SetValue(int32_t row, float value, int32_t level = kLevel) {
    if (record_.rows.size() <= static_cast<size_t>(row)) record_.rows.resize(row + 1);
    record_.rows[static_cast<size_t>(row)].values[level - 1] = value;
  }

  // The use of skill `id` with the fixture's rolls and weapon flags.
  SkillCase Case(int32_t id) {
    skill_.id = id;
    record_.skillId = id;
    return SkillCase{.stage = *stage_,
                     .player = *own_,
                     .info = *info_,
                     .skill = skill_,
                     .record = record_,
                     .damage = damage_,
                     .tab = kTab,
                     .index = kIndex,
                     .rollA = rollA_,
                     .rollB = rollB_,
                     .mainWeaponFits = mainFits_,
                     .subWeaponFits = subFits_};
  }

  // Where players may be fought (theme 103, stage 11).
  static void AllowPlayerFights() {
    GetStageState().CurrentTheme = 103;
    GetStageState().CurrentStage = 11;
  }

  static std::vector<std::string> TestNames(const TargetTestPortFake& fake) {
    std::vector<std::string> names;
    for (const auto& call : fake.calls) names.push_back(call.test);
    return names;
  }

  static std::vector<std::u16string> NoticeTexts() {
    std::vector<std::u16string> out;
    for (const NoticeRecord& r : NoticeRecords()) out.push_back(r.text);
    return out;
  }

  MyInfoState* info_ = nullptr;
  SkillEntry record_;
  SkillData skill_;
  int32_t damage_ = -7;  // what an earlier use left
  int32_t rollA_ = 100;
  int32_t rollB_ = 50;
  bool mainFits_ = true;
  bool subFits_ = false;
  TargetTestPortFake tests_;
};

}  // namespace vaelmoor::test
