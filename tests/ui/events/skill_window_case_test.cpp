// The skill window's tabs: the list of the tab's skills and the row buttons each tab offers.
#include "ui/events/skill_window_case.h"

#include <gtest/gtest.h>

#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "core/app_globals.h"
#include "field/character_messages.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_radio_button.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/dialog_close_cleanups.h"
#include "ui/static/static_content_state.h"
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
    SkillTeachMode = 0;
    AccountLevel = 0;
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

// An inspection opens the skill window on the inspected character's skills: each tab lists the
// positive ids of its part of the message (16-bit in tabs 0-2, 32-bit from tab 3 on), until
// the window closes and the own records come back.
TEST_F(SkillWindowCaseTest, AnInspectionListsTheInspectedSkillsUntilTheWindowCloses) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  AccountLevel = 1;
  std::vector<uint8_t> inspection(ViewedPlayerRecord::kSize);
  PutLe16(inspection.data() + 178, 7);
  PutLe16(inspection.data() + 180, 0xFFFF);  // -1: not listed
  PutLe16(inspection.data() + 196, 1001);    // the tenth entry of tab 0
  PutLe16(inspection.data() + 238, 22105);   // shared by tab 1's last entries and tab 2
  PutLe32(inspection.data() + 268, 31101);
  PutLe32(inspection.data() + 344, 31301);  // the twentieth entry of tab 3
  PutLe32(inspection.data() + 348, 41101);  // past tab 3: tab 4's part starts at 368
  WriteFieldMsgHeader(inspection.data(), 256, static_cast<uint16_t>(inspection.size()), 0);
  GetFieldServer().OnPacket(256, inspection.data(), inspection.size());
  ASSERT_EQ(SkillTeachMode, 1);
  // The inspection windows keep the record as the message brought it.
  GetStaticContentState().ViewedPlayerInfo.Store(inspection.data(), inspection.size());
  Press(kSkillTab0Radio);
  EXPECT_EQ(Listed(), (std::vector<uint32_t>{7, 1001}));
  Press(kSkillTab1Radio);
  EXPECT_EQ(Listed(), (std::vector<uint32_t>{22105}));
  Press(kSkillTab2Radio);
  EXPECT_EQ(Listed(), (std::vector<uint32_t>{22105}));
  Press(kSkillTab3Radio);
  EXPECT_EQ(Listed(), (std::vector<uint32_t>{31101, 31301}));
  RunDialogCloseCleanups(Window(), nullptr, 0);
  EXPECT_EQ(SkillTeachMode, 0);
  Press(kSkillTab0Radio);
  EXPECT_EQ(Listed(), (std::vector<uint32_t>{1, 3})) << "the own records again";
}

}  // namespace
}  // namespace vaelmoor
