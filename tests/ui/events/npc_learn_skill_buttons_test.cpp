// The skill teachers' NPC buttons: the learning window lists its group and toggles in place of
// the NPC dialog, or box 1090054 when the group has nothing to learn.
#include "ui/events/npc_learn_skill_buttons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "platform/wide_text.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/string_table_fixture.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/npc_service_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Presses the skill teachers' buttons and checks the learning mode they store, the rows they list
// and which dialog ends up open. SetUp writes a small skill table and shapes the own character so
// that its skills qualify. A press stores the mode in the stage's window data and fills the list
// for it; the window then toggles, or a box appears if the list would be empty.
class NpcLearnSkillButtonsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
    Npc().id = kNpcDialogId;
    Npc().visible = 1;
    GUIManager.dialogList.Add(&Npc());
    Learning().id = kLearnSkillDialogId;
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(
        Learning().AddListControl(kLearnSkillList, 14, 34, 216, 150, 1, nullptr, 0, 0, &list));
    GUIManager.dialogList.Add(&Learning());
    // These values and the table rows below belong together. Level, job and masks must fit for a
    // skill to be listed, so changing one side alone can empty the lists.
    OwnCharacter& c = state_->Character();
    c.level = 50;
    c.job1 = 1;
    c.job2 = 0;  // sub-job 0: sub-job mask bit 1
    c.profileByte3 = 1;
    // One skill of group 2 (kind 120) and one of group 3 (kind 96), none of group 4.
    test::RecordFileWriter<TB_LEARNSKILL> writer(LearnSkillTbl::TextCells::kPositions);
    // The kind byte decides the group: 9001 with 120 belongs to mode 2, 9002 with 96 to mode 3.
    for (auto [id, kind] : {std::pair<int32_t, uint8_t>{9001, 120}, {9002, 96}}) {
      TB_LEARNSKILL r{};
      r.nID = id;
      r.cells04[0] = 10;
      r.cells04[1] = kind;
      r.cells04[2] = 1u << 1;
      r.cells04[4] = 1u << 1;
      writer.Add(r, {{13, "skill"}});
    }
    // The table object comes first because its FileName() says where the rows must be written.
    g_pLearnSkillTbl = std::make_unique<LearnSkillTbl>();
    writer.Write(Utf16ToUtf8(g_pLearnSkillTbl->FileName()));
  }
  void TearDown() override {
    for (CGUIDialog* d : {&Npc(), &Learning()}) {
      d->RemoveAllControls();
      d->visible = 0;
    }
    g_pLearnSkillTbl.reset();
    // The global pointer is cleared before the stage it points to is destroyed.
    g_pMyStage = nullptr;
    stage_.reset();
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Npc() { return GetNpcQuestDialogs().NpcSayDialog; }
  static CGUIDialog& Learning() { return GetNpcServiceDialogs().LearnSkillDialog; }
  // Shows the NPC dialog before each click, so finding it hidden afterwards is the work of that
  // press.
  void Press(uint32_t id) {
    CGUIButton* b = Npc().GetButton(id);
    if (b == nullptr) Npc().AddButton(id, 140, 200, nullptr, 0, 0, &b);
    Npc().visible = 1;
    Click(b);
  }
  CGUIListControl& List() { return *Learning().GetListControl(kLearnSkillList); }

  std::unique_ptr<MyStage> stage_;
  test::StringTableFixture strings_{{1090054, 1015556}};
};

TEST_F(NpcLearnSkillButtonsTest, EachButtonListsItsGroupAndOpensTheWindowWithTheFirstRow) {
  struct Case {
    uint32_t button;
    int32_t mode;
    int32_t skill;
  };
  for (const Case& c : {Case{49232, 2, 9001}, Case{49314, 3, 9002}}) {
    SCOPED_TRACE(c.button);
    // A press toggles the window. Left open from the first case, it would be closed by the second
    // one.
    Learning().visible = 0;
    Press(c.button);
    EXPECT_EQ(stage_->WindowsData().LearnSkillMode, c.mode);
    EXPECT_EQ(Learning().visible, 1);
    EXPECT_EQ(Learning().focus, 1);
    EXPECT_EQ(Npc().visible, 0) << "the window takes the NPC dialog's place";
    // The table holds two skills, so a single row shows that the other group was left out.
    ASSERT_EQ(List().GetRowCount(), 1);
    // Starting from -1 searches from the first row, so 0 means that row is already selected.
    EXPECT_EQ(List().GetNextSelectedIndex(-1), 0);
    EXPECT_TRUE(BoxTexts().empty());
  }
}

TEST_F(NpcLearnSkillButtonsTest, APressWhileTheWindowIsOpenClosesIt) {
  Press(49232);
  ASSERT_EQ(Learning().visible, 1);
  Press(49232);
  EXPECT_EQ(Learning().visible, 0);
  // The refill replaces the old row; appending would give 2.
  EXPECT_EQ(List().GetRowCount(), 1) << "the list was filled again";
}

TEST_F(NpcLearnSkillButtonsTest, AGroupWithNothingToLearnShowsTheBoxAndLeavesTheDialogs) {
  Press(49355);
  // The mode is stored even though nothing can be listed for it.
  EXPECT_EQ(stage_->WindowsData().LearnSkillMode, 4);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1090054"});
  EXPECT_EQ(Learning().visible, 0);
  EXPECT_EQ(Npc().visible, 1);
}

}  // namespace
}  // namespace vaelmoor
