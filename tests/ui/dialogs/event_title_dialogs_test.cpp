// The event, wish-event, title and emoticon windows, and the title list that the build fills
// from the title table.
#include "ui/dialogs/event_title_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/title_nickname_ids.h"
#include "support/scratch_dir.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

// Builds the event, title and emoticon windows and checks their layout, together with the title
// list that is filled during the build. LoadTitles writes a small table file and loads it into the
// global title table, so a test that wants titles must call it before Build(). TitleRows then
// reads the names back from the finished window. TearDown drops the global table, so each test
// starts without one.
class EventTitleDialogsTest : public test::GameDialogBuildTest {
 protected:
  void TearDown() override {
    g_pTitleNicknameTbl.reset();
    GameDialogBuildTest::TearDown();
  }
  // A title table of (key, shown byte, name) records.
  static void LoadTitles(const std::vector<std::tuple<uint32_t, uint8_t, std::string>>& rows) {
    // The scratch directory has to stay in scope until Load() has read the file written into it.
    test::ScratchDir scratch;
    test::TblFileBuilder builder;
    builder.Column(5, "nID").Column(7, "szName");
    // The columns and the values of each record must match in number and order: key, name, 31
    // bytes and two texts, 35 in all.
    for (int i = 0; i < 31; ++i) builder.Column(1, "b" + std::to_string(i));
    builder.Column(7, "t39").Column(7, "t43");
    for (const auto& [key, shown, name] : rows) {
      builder.Record().U32(key).Text(name).U8(shown);
      // The shown byte has already filled b0, so this loop starts at 1 and adds the other 30.
      for (int i = 1; i < 31; ++i) builder.U8(0);
      builder.Text("").Text("");
    }
    builder.WriteChart("tb_TitleNickName.tbl");
    g_pTitleNicknameTbl = std::make_unique<TitleNicknameTbl>();
    // A failed assertion leaves just this helper and not the calling test, which would go on to
    // build.
    ASSERT_TRUE(g_pTitleNicknameTbl->Load());
  }
  static std::vector<std::u16string> TitleRows() {
    std::vector<std::u16string> names;
    const CGUIListControl* list =
        GetEventTitleDialogs().TitleNickNameDialog.GetListControl(kTitleNickNameList);
    // ASSERT_NE cannot be used in a function that returns a value, so a missing list is reported
    // here and an empty result returned.
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return names;
    for (const auto& row : list->rows) {
      names.push_back(row->cells.at(0));
      EXPECT_EQ(row->colour, 0xFF7F7F7Fu);
    }
    return names;
  }
};

TEST_F(EventTitleDialogsTest, OnlyShownTitlesOfKeysBelowTheRecordCountAreListedInKeyOrder) {
  // Four records: key 5 is at or above the count and is never looked up; key 1 is not shown.
  LoadTitles({{2, 1, "Second"}, {0, 1, "First"}, {1, 0, "Hidden"}, {5, 1, "Far"}});
  Build();
  // With four records the keys 0 to 3 are tried. Key 3 has no record and adds no row, and the
  // file's order of 2 before 0 does not carry over into the list.
  EXPECT_EQ(TitleRows(), (std::vector<std::u16string>{u"First", u"Second"}));
  EXPECT_FALSE(
      GetEventTitleDialogs().TitleNickNameDialog.GetListControl(kTitleNickNameList)->visible);
}

TEST_F(EventTitleDialogsTest, WithoutATitleTableTheListStaysEmpty) {
  Build();
  EXPECT_TRUE(TitleRows().empty());
}

TEST_F(EventTitleDialogsTest, TheTitleWindowsTextsAndHiddenButtons) {
  Build();
  const CGUIDialog& d = GetEventTitleDialogs().TitleNickNameDialog;
  EXPECT_EQ(std::u16string(d.GetStatic(kTitleNickNamePoints)->text), u"0");
  // The loop relies on the text ids being consecutive from the bonus text to the second item text.
  for (uint32_t id = kTitleNickNameBonusText; id <= kTitleNickNameSecondItemText; ++id)
    EXPECT_EQ(std::u16string(d.GetStatic(id)->text), u"-") << id;
  EXPECT_EQ(d.GetStatic(kTitleNickNameProgress)->x, d.width / 2 + 80);
  EXPECT_EQ(d.GetStatic(kTitleNickNameItemNumber)->x, d.width / 2 - 50);
  for (uint32_t id : {kTitleNickNameEquipButton, kTitleNickNameClearButton}) {
    EXPECT_FALSE(d.GetButton(id)->visible) << id;
    EXPECT_EQ(d.GetButton(id)->y, d.height - 33);
  }
  EXPECT_EQ(std::pair(d.x, d.y), std::pair(512 - d.width / 2, 384 - d.height / 2));
}

TEST_F(EventTitleDialogsTest, TheEventWindowsPlaceholdersGoWithItsFirstOpening) {
  Build();
  CGUIDialog& d = GetEventTitleDialogs().EventDialog;
  EXPECT_EQ(std::pair(d.x, d.y), std::pair(224, 100));
  ASSERT_NE(d.GetButton(kEventOkButton), nullptr);
  // This call stands in for the first opening: the OK and cancel buttons go, while button 1 and
  // the list are fixed and stay.
  d.RemoveNonFixedControls();
  EXPECT_EQ(d.GetButton(kEventOkButton), nullptr);
  EXPECT_EQ(d.GetButton(kEventCancelButton), nullptr);
  EXPECT_NE(d.GetButton(1), nullptr);
  const CGUIListControl* list = d.GetListControl(kEventList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::pair(list->columnCount, list->rowHeight), std::pair(1, 26));
  EXPECT_EQ(GetEventTitleDialogs().WishEventDialog.controls.GetSize(), 1);
}

TEST_F(EventTitleDialogsTest, TheSevenEmoticonCellsAreSlotsThatAreNotFixed) {
  Build();
  const CGUIDialog& d = GetEventTitleDialogs().EmoticonDialog;
  for (uint32_t k = 0; k < 7; ++k) {
    const CGUIControl* cell = d.GetControl(kEmoticonFirstCell + k, kGuiSlot);
    ASSERT_NE(cell, nullptr) << k;
    // Cells follow each other every 42 pixels, from y 52 for k = 0 to 52 + 252 = 304 for k = 6.
    EXPECT_EQ(std::pair(cell->x, cell->y), std::pair(45, 52 + 42 * static_cast<int32_t>(k)));
    EXPECT_EQ(std::pair(cell->width, cell->height), std::pair(34, 34));
    EXPECT_FALSE(cell->fixed);
  }
}

}  // namespace
}  // namespace vaelmoor
