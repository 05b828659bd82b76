// The skill window's tabs: the list of the tab's skills and the row buttons each tab offers.
#include "ui/events/skill_window_case.h"

#include <gtest/gtest.h>

#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_radio_button.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

class SkillWindowCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    BuildSkillDialog();
    Window().SetVisible(1);
    state_->loaded = 1;
    state_->Skills().skillTab0[0].id = 1;
    state_->Skills().skillTab0[2].id = 3;
    state_->Skills().skillTab1[1].id = 21101;
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Window() { return GetInventoryDialogs().SkillDialog; }
  static std::vector<uint32_t> Listed() {
    std::vector<uint32_t> out;
    auto* list = dynamic_cast<CGUIListBoxSCol*>(Window().GetControlById(kSkillWindowList));
    for (int32_t i = 0; list != nullptr && i < list->GetItemCount(); ++i)
      out.push_back(list->items.GetAt(i)->data);
    return out;
  }
  // A tab radio of the window (the window gets its tabs when it is laid out), pressed.
  static void Press(uint32_t id) {
    CGUIControl* tab = Window().GetRadioButton(id);
    if (tab == nullptr) {
      CGUIRadioButton* radio = nullptr;
      Window().AddRadioButton(id, 3, 10, 10, nullptr, 0, 1, 0, &radio);
      tab = radio;
    }
    Click(tab);
  }
  static bool Shown(uint32_t first) {
    for (uint32_t k = 0; k < 7; ++k) {
      const CGUIButton* b = Window().GetButton(first + k);
      if (b == nullptr || !b->visible) return false;
    }
    return true;
  }
};

TEST_F(SkillWindowCaseTest, ATabListsItsSkillsOnly) {
  Press(kSkillTab0Radio);
  EXPECT_EQ(Listed(), (std::vector<uint32_t>{1, 3}));
  EXPECT_FALSE(Shown(kSkillFirstRowButton));
  Press(kSkillTab1Radio);
  EXPECT_EQ(Listed(), (std::vector<uint32_t>{21101}));
  EXPECT_TRUE(Shown(kSkillFirstLevelUpButton));
  EXPECT_TRUE(Shown(kSkillFirstResetButton));
}

TEST_F(SkillWindowCaseTest, TheSecondTabsThirdButtonsFollowTheLastSectionSixItemOfPocketThree) {
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(6, 8841016, u"Tome"), 6)
      .Add(test::ItemRecordWriter(6, 8800101, u"Draught"), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  state_->Pockets().pockets[2][1].itemId = 8841016;
  Press(kSkillTab1Radio);
  EXPECT_TRUE(Shown(kSkillFirstRowButton));
  state_->Pockets().pockets[2][5].itemId = 8800101;
  Press(kSkillTab1Radio);
  EXPECT_FALSE(Shown(kSkillFirstRowButton)) << "the later slot decides";
  Press(kSkillTab2Radio);
  EXPECT_FALSE(Shown(kSkillFirstRowButton));
}

}  // namespace
}  // namespace vaelmoor
