// The skill learning window's list: which table skills the own character may learn in each
// skill group, their order and the rows' texts and records.
#include "stage/learnable_skill_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "field/result_messages.h"
#include "field/result_messages_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/learn_skill_ids.h"
#include "platform/wide_text.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "stage/stage_wiring.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

// One table row in short form. The jobs and subJobs are bit masks, and kind ties the skill to a
// group: in these tests 120 is listed in mode 2, 96 in mode 3 and 64 in mode 4.
struct Skill {
  int32_t id;
  uint8_t level;
  uint8_t kind;
  uint16_t jobs;
  uint8_t subJobs;
  std::string name;
};

class LearnableSkillListTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetStageState();
    state_ = std::make_unique<MyInfoState>();
    g_pMyInfoState = state_.get();
    stage_ = std::make_unique<MyStage>();
    learning_.id = kLearnSkillDialogId;
    ASSERT_TRUE(
        learning_.AddListControl(kLearnSkillList, 14, 34, 216, 150, 1, nullptr, 0, 0, &list_));
    GUIManager.dialogList.Add(&learning_);
    // A knight (job 3) with sub-job 2 and every advancement, level 30.
    OwnCharacter& c = state_->Character();
    // Level 30 is the highest a listed skill may need: 30 passes and 31 does not.
    c.level = 30;
    c.job1 = 3;
    c.job2 = 2;
    c.profileByte2 = c.profileByte3 = c.profileByte4 = 1;
  }
  // The global pointer is cleared before the state it points to is freed.
  void TearDown() override {
    g_pLearnSkillTbl.reset();
    g_pMyInfoState = nullptr;
    stage_.reset();
    state_.reset();
    ResetGuiState();
    ResetStageState();
  }
  void Table(const std::vector<Skill>& skills) {
    test::RecordFileWriter<TB_LEARNSKILL> writer(LearnSkillTbl::TextCells::kPositions);
    for (const Skill& s : skills) {
      TB_LEARNSKILL r{};
      r.nID = s.id;
      r.cells04[0] = s.level;
      r.cells04[1] = s.kind;
      // The job mask is stored low byte first over two cells: job 3 gives 0x0008, so this cell
      // holds 8 and the next 0.
      r.cells04[2] = static_cast<uint8_t>(s.jobs & 0xFF);
      r.cells04[3] = static_cast<uint8_t>(s.jobs >> 8);
      r.cells04[4] = s.subJobs;
      writer.Add(r, {{13, s.name}});
    }
    g_pLearnSkillTbl = std::make_unique<LearnSkillTbl>();
    // The table object is made first because it names the file to write. No Load is called here,
    // and the fill still finds the rows.
    writer.Write(Utf16ToUtf8(g_pLearnSkillTbl->FileName()));
  }
  // Returns the number of rows now listed. The mode must be set first, as the fill reads it from
  // the stage's window data.
  int32_t Fill(int32_t mode) {
    stage_->WindowsData().LearnSkillMode = mode;
    return FillLearnableSkillList(*stage_);
  }
  std::vector<std::u16string> Rows() const {
    std::vector<std::u16string> rows;
    for (const auto& row : list_->rows) rows.push_back(row->cells.at(0));
    return rows;
  }
  // The skill ids the rows' records carry.
  std::vector<int32_t> RowSkills() const {
    std::vector<int32_t> ids;
    for (const auto& row : list_->rows) {
      // A row whose data is not exactly one record long yields id 0, so a wrong size shows up as a
      // failed comparison instead of a read past the end.
      TB_LEARNSKILL r{};
      if (row->userData.size() == sizeof r) std::memcpy(&r, row->userData.data(), sizeof r);
      ids.push_back(r.nID);
    }
    return ids;
  }

  // Job 3 is bit 8 of the job mask; sub-job 2 is bit 8 of the sub-job mask.
  static constexpr uint16_t kJob = 1u << 3;
  // The sub-job's bit is one above its number, so sub-job 2 uses bit 3 (value 8), while job 3 uses
  // bit 3 itself.
  static constexpr uint8_t kSub = 1u << 3;
  test::StringTableFixture strings_{{}, {{1015556, "Lv"}}};
  std::unique_ptr<MyInfoState> state_;
  std::unique_ptr<MyStage> stage_;
  CGUIDialog learning_;
  CGUIListControl* list_ = nullptr;
};

TEST_F(LearnableSkillListTest, ListsTheModesKindUpToTheOwnLevelLowestLevelFirst) {
  // The table order is Cleave (30), then Guard (12), so the expected rows show the sort by level.
  // Level 31 and kind 96 each drop one row in mode 2.
  Table({{5001, 30, 120, kJob, kSub, "Cleave"},
         {5002, 12, 120, kJob, kSub, "Guard"},
         {5003, 31, 120, kJob, kSub, "Too high"},
         {5004, 5, 96, kJob, kSub, "Other kind"}});
  EXPECT_EQ(Fill(2), 2);
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"[Lv 12  Guard]", u"[Lv 30  Cleave]"}));
  EXPECT_EQ(RowSkills(), (std::vector<int32_t>{5002, 5001})) << "each row keeps its record";
  EXPECT_EQ(Fill(3), 1);
  EXPECT_EQ(RowSkills(), std::vector<int32_t>{5004}) << "the earlier rows are gone";
  EXPECT_EQ(Fill(4), 0);
  EXPECT_EQ(Fill(5), 0) << "no other group lists anything";
  EXPECT_TRUE(list_->rows.empty());
}

TEST_F(LearnableSkillListTest, ASkillLearningResultRefreshesTheListThroughTheInstalledStage) {
  Table({{5001, 30, 120, kJob, kSub, "Cleave"}, {5002, 12, 120, kJob, kSub, "Guard"}});
  InstallStage();
  EXPECT_EQ(GetResultMessagesPort().RefreshLearnableSkills(), 0) << "no stage yet";
  g_pMyStage = stage_.get();
  stage_->WindowsData().LearnSkillMode = 2;
  // A refused learning (-1) still refreshes the window's list once.
  uint8_t message[20] = {};
  message[4] = sizeof message;  // the header's length
  const int32_t refused = -1;
  std::memcpy(message + 12, &refused, sizeof refused);
  OnSkillLearnResult(message, sizeof message);
  EXPECT_EQ(RowSkills(), (std::vector<int32_t>{5002, 5001}));
  EXPECT_EQ(GetResultMessagesPort().RefreshLearnableSkills(), 2);
  // The global pointer must not outlive stage_, which TearDown frees.
  g_pMyStage = nullptr;
  SetResultMessagesPort(nullptr);
}

TEST_F(LearnableSkillListTest, TheJobSubJobAndAdvancementMasksMustMatch) {
  // Rows 6002 and 6003 each miss in one mask only, so each shows that this mask alone shuts a
  // skill out.
  Table({{6001, 1, 64, kJob, kSub, "ok"},
         {6002, 1, 64, 1u << 4, kSub, "other job"},
         {6003, 1, 64, kJob, 1u << 1, "other sub-job"}});
  EXPECT_EQ(Fill(4), 1);
  EXPECT_EQ(RowSkills(), std::vector<int32_t>{6001});
  state_->Character().profileByte4 = 0;  // without the fourth advancement, group 4 is closed
  EXPECT_EQ(Fill(4), 0);
}

TEST_F(LearnableSkillListTest, ASkillHeldInTheModesTabIsLeftOutButNotOneHeldInAnotherTab) {
  Table({{7001, 1, 120, kJob, kSub, "held"}, {7002, 1, 96, kJob, kSub, "held elsewhere"}});
  // Each group looks in its own tab of held skills: tab 3 for mode 2, tab 11 for mode 3. The slots
  // 4 and 9 show that a skill need not sit first in the tab.
  state_->Skills().skillTab3[4].id = 7001;
  state_->Skills().skillTab12[0].id = 7002;
  EXPECT_EQ(Fill(2), 0);
  EXPECT_EQ(Fill(3), 1) << "tab 12 belongs to group 4";
  state_->Skills().skillTab11[9].id = 7002;
  EXPECT_EQ(Fill(3), 0);
}

TEST_F(LearnableSkillListTest, NothingIsListedWithoutTheWindowOrTheTable) {
  EXPECT_EQ(Fill(2), 0) << "no table";
  Table({{8001, 1, 120, kJob, kSub, "x"}});
  // Skill 8001 fits the character's level and both masks, so the 0 below can come only from the
  // window being gone.
  GUIManager.dialogList.RemoveAll();
  EXPECT_EQ(Fill(2), 0);
}

}  // namespace
}  // namespace vaelmoor
