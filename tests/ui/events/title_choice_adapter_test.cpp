#include "ui/events/title_choice_adapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../gui/gui_test_support.h"
#include "../ui_case_fixture.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/title_nickname_ids.h"
#include "stage/stage_state.h"
#include "stage/title_rows.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"
#include "ui/dialogs/event_title_dialogs.h"

namespace vaelmoor {
namespace {

// One title record: key, shown byte, the maximum progress, the bonus bytes by record offset and
// the two texts.
struct Title {
  uint32_t key;
  uint8_t shown;
  int32_t max_progress;
  std::vector<std::pair<size_t, int32_t>> bonus;
  std::string about, more;
};

// The title window as the game builds it, its list filled from the title table and shown as the
// title message shows it; a click on a row goes through the list's own mouse handling.
class TitleChoiceTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    LoadTitles({{0, 1, 10, {{33, 3}, {23, -12}, {37, 5}}, "Walk the moor.", "Seen at dusk."},
                {1, 1, 3, {}, "Befriend the heather.", ""},
                {2, 0, 1, {}, "Hidden", ""}});
    BuildTitleNickNameDialog();
    window_ = &GetEventTitleDialogs().TitleNickNameDialog;
    list_ = window_->GetListControl(kTitleNickNameList);
    ASSERT_NE(list_, nullptr);
    list_->visible = 1;
    window_->SetVisible(1);
    window_->Refresh();
    TitleRow held;
    held.key = 0;
    held.status = '1';
    held.progress = 4;
    TitleRow not_held;
    not_held.key = 1;
    not_held.status = '0';
    not_held.progress = -1;
    GetStageState().TitleRows = {held, not_held};
  }
  void TearDown() override {
    GetStageState() = {};
    g_pTitleNicknameTbl.reset();
    UiCaseTest::TearDown();
  }
  static void LoadTitles(const std::vector<Title>& titles) {
    test::ScratchDir scratch;
    test::TblFileBuilder builder;
    builder.Column(5, "nID").Column(7, "szName");
    for (int i = 0; i < 31; ++i) builder.Column(1, "b" + std::to_string(i));
    builder.Column(7, "t39").Column(7, "t43");
    for (const Title& t : titles) {
      // Record bytes 8 to 38, the shown byte first, then the grade and the maximum progress.
      std::vector<uint8_t> cells(31, 0);
      cells[0] = t.shown;
      for (int i = 0; i < 4; ++i)
        cells[static_cast<size_t>(2 + i)] = static_cast<uint8_t>(t.max_progress >> (8 * i));
      for (const auto& [offset, value] : t.bonus) {
        cells[offset - 8] = static_cast<uint8_t>(value & 0xFF);
        if (offset < 33) cells[offset - 7] = static_cast<uint8_t>((value >> 8) & 0xFF);
      }
      builder.Record().U32(t.key).Text("Title " + std::to_string(t.key));
      for (uint8_t c : cells) builder.U8(c);
      builder.Text(t.about).Text(t.more);
    }
    builder.WriteChart("tb_TitleNickName.tbl");
    g_pTitleNicknameTbl = std::make_unique<TitleNicknameTbl>();
    ASSERT_TRUE(g_pTitleNicknameTbl->Load());
  }
  void ClickRow(int32_t row) {
    const int32_t x = list_->textRect.left + 20;
    const int32_t y = list_->textRect.top + list_->rowHeight * row + list_->rowHeight / 2;
    list_->HandleMouse(WM_LBUTTONDOWN, x, y, 0, test::Pt(x, y));
    list_->HandleMouse(WM_LBUTTONUP, x, y, 0, test::Pt(x, y));
  }
  std::u16string Text(uint32_t id) const {
    const CGUIStatic* s = window_->GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"?";
  }
  bool Shown(uint32_t id) const {
    const CGUIButton* b = window_->GetButton(id);
    return b != nullptr && b->visible != 0;
  }

  CGUIDialog* window_ = nullptr;
  CGUIListControl* list_ = nullptr;
  test::StringTableFixture strings_{{1130152, 1022206, 1022210}, {{1010135, "done"}}};
};

// The chosen held title fills the window: its bonus parts in the fixed order (the stats before
// the attack rows, a share with its sign), its two texts and its progress, and offers to wear
// it; worn, it offers to take it off.
TEST_F(TitleChoiceTest, ClickingAHeldTitleShowsItsBonusTextsAndProgress) {
  ClickRow(0);
  EXPECT_EQ(Text(kTitleNickNameBonusText), u"T1130152+3/T1022206-12/T1022210+5%");
  EXPECT_EQ(Text(kTitleNickNameFirstItemText), u"Walk the moor.");
  EXPECT_EQ(Text(kTitleNickNameSecondItemText), u"Seen at dusk.");
  EXPECT_EQ(Text(kTitleNickNameProgress), u"4 / 10");
  EXPECT_TRUE(Shown(kTitleNickNameEquipButton));
  EXPECT_FALSE(Shown(kTitleNickNameClearButton));
  list_->markedRow = 0;
  ClickRow(0);
  EXPECT_FALSE(Shown(kTitleNickNameEquipButton));
  EXPECT_TRUE(Shown(kTitleNickNameClearButton));
}

// A title not held shows its texts and its finished progress, with neither button; a click
// below the rows changes nothing.
TEST_F(TitleChoiceTest, ATitleNotHeldOffersNoButtonAndAnEmptyPlaceChangesNothing) {
  ClickRow(1);
  EXPECT_EQ(Text(kTitleNickNameBonusText), u"");
  EXPECT_EQ(Text(kTitleNickNameFirstItemText), u"Befriend the heather.");
  EXPECT_EQ(Text(kTitleNickNameProgress), u"done");
  EXPECT_FALSE(Shown(kTitleNickNameEquipButton));
  EXPECT_FALSE(Shown(kTitleNickNameClearButton));
  ClickRow(3);
  EXPECT_EQ(Text(kTitleNickNameFirstItemText), u"Befriend the heather.");
}

}  // namespace
}  // namespace vaelmoor
