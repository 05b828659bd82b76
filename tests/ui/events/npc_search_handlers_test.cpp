// The NPC search window: the search by a part of a name through the world map's two NPC lists,
// its refusals, and the guide to the chosen row.
#include "ui/events/npc_search_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_message.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "support/string_table_fixture.h"
#include "support/world_map_port_fake.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Types part of a name into the NPC search window, clicks its button and reads the result list,
// the message boxes and the stage's route target. Two map records serve as the data: a search
// fills the list from them, a row keeps the index of its record, and the guide answer turns the
// selected row into a target. The window, the dialog list, the stage pointer and the code page are
// shared by the whole process, so SetUp and TearDown have to mirror each other.
class NpcSearchHandlersTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    saved_code_page_ = ClientCodePage;
    ClientCodePage = 949;
    BuildNpcSearchDialog();
    Window().visible = 1;
    GUIManager.dialogList.Add(&Window());
    Window().AddButton(kNpcSearchOkButton, 10, 10, nullptr, 0, 0, nullptr);
    g_pMyStage = &stage_;
    // Moor Field has NPCs in both of its lists and Vale in the first alone. The numbers are theme
    // and stage, so a guide to Moor Field must end at 3 and 4.
    records_.records = {
        test::MapRecord(u"Moor Field", 3, 4, {u"Marta", u"Bob"}, {u"Mattis"}),
        test::MapRecord(u"Vale", 5, 1, {u"Emma"}),
    };
  }
  void TearDown() override {
    // Cleared here because stage_ is destroyed with the fixture, after TearDown, and the global
    // would keep pointing at it.
    g_pMyStage = nullptr;
    ClientCodePage = saved_code_page_;
    GUIManager.dialogList.RemoveAll();
    Window().RemoveAllControls();
    Window().visible = 0;
    test::UiCaseTest::TearDown();
  }
  static CGUIDialog& Window() { return GetParcelSearchDialogs().NpcSearchDialog; }
  // Needs a window already built by BuildNpcSearchDialog, since the control found is dereferenced
  // directly.
  static CGUIListControl& List() {
    return *dynamic_cast<CGUIListControl*>(
        Window().GetControl(kNpcSearchResultList, kGuiListControl));
  }
  static void Search(const std::u16string& text) {
    // Fills the edit buffer directly, with no key input, so the click that follows is the one
    // event under test.
    Window()
        .GetIMEEditBox(kNpcSearchNameEdit)
        ->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
    Click(Window().GetButton(kNpcSearchOkButton));
  }
  std::vector<std::u16string> Rows() {
    std::vector<std::u16string> rows;
    // Joins the two columns as name@map, so one expectation covers both, as in Marta@Moor Field.
    for (int32_t i = 0; i < List().GetRowCount(); ++i)
      rows.push_back(List().GetRow(i)->cells[0] + u"@" + List().GetRow(i)->cells[1]);
    return rows;
  }

  MyStage stage_;
  test::WorldMapPortFake records_;
  uint32_t saved_code_page_ = 0;
  test::StringTableFixture strings_{{1010033, 160101}};
};

TEST_F(NpcSearchHandlersTest, ASearchListsEveryNpcOfBothListsThatHoldsTheText) {
  Search(u"Ma");
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"Marta@Moor Field", u"Mattis@Moor Field"}))
      << "the search is case-sensitive: Emma stays out";
  // The value is the index of the map record and not of the row: row 1 holds 0 because Mattis is
  // also in Moor Field.
  EXPECT_EQ(List().GetRow(1)->value, 0u);
  EXPECT_TRUE(BoxTexts().empty());
  // Matches in the middle of a name, and the new result replaces the two rows found before.
  Search(u"mm");
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"Emma@Vale"}));
  EXPECT_EQ(List().GetRow(0)->value, 1u);
}

TEST_F(NpcSearchHandlersTest, ATooShortTextIsRefusedAndNoMatchSaysSo) {
  Search(u"Ma");
  // One letter is refused before the list is touched, so the rows of "Ma" survive. "Zed" is long
  // enough to run, and its empty result does clear them.
  Search(u"M");
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts().back(), StringText(1010033));
  EXPECT_EQ(List().GetRowCount(), 2) << "the last result stays";
  CloseSystemMessage();
  Search(u"Zed");
  // BoxTexts keeps the text of the closed box too, so the second message makes two.
  ASSERT_EQ(BoxTexts().size(), 2u);
  EXPECT_EQ(BoxTexts().back(), StringText(160101));
  EXPECT_EQ(List().GetRowCount(), 0);
}

TEST_F(NpcSearchHandlersTest, TheGuideAnswerRoutesToTheChosenRowsMapAndNpc) {
  Search(u"Mattis");
  // The answer acts on the selected row. Its value 0 leads to the first record, and that gives
  // theme 3 and stage 4.
  List().SelectRow(0);
  CGUIButton* yes = nullptr;
  SystemMessageDialog.AddButton(24344, 10, 10, nullptr, 0, 0, &yes);
  SystemMessageDialog.SetVisible(1);
  Click(yes);
  EXPECT_FALSE(SystemMessageDialog.visible);
  EXPECT_EQ(stage_.RoutesData().NpcTargetTheme, 3);
  EXPECT_EQ(stage_.RoutesData().NpcTargetStage, 4);
  EXPECT_EQ(stage_.RoutesData().NpcTargetName, u"Mattis");
  EXPECT_EQ(stage_.RoutesData().NpcTargetActive, 1);
  EXPECT_FALSE(Window().visible);
}

TEST_F(NpcSearchHandlersTest, TheNpcSearchStopEmptiesTheSearchAndForgetsTheTarget) {
  BuildNpcSearchDialog();
  CGUIDialog& search = GetParcelSearchDialogs().NpcSearchDialog;
  search.SetVisible(1);
  GUIManager.dialogList.Add(&search);
  CGUIIMEEditBox* name = search.GetIMEEditBox(kNpcSearchNameEdit);
  CGUIListControl* found = search.GetListControl(kNpcSearchResultList);
  ASSERT_NE(name, nullptr);
  ASSERT_NE(found, nullptr);
  name->buffer.SetText(u"Mara", 4);
  found->AddRow(u"Mara", 0, 0, 0);
  // The list grew since its rectangles were last laid out.
  const int32_t right = found->textRect.right;
  // Widens the control without moving textRect, so the right edge can grow by 40 only if the stop
  // handler lays the list out again.
  found->width += 40;
  MyStage stage;
  // This test uses a stage of its own in place of the fixture's. The pointer is reset at the end,
  // before the local stage goes out of scope.
  g_pMyStage = &stage;
  auto& routes = stage.RoutesData();
  // A full target set beforehand, so that the -1 values and the empty name can only come from the
  // stop.
  routes.NpcTargetTheme = 3;
  routes.NpcTargetStage = 7;
  routes.NpcTargetActive = 1;
  routes.NpcTargetSlot = 2;
  routes.NpcTargetName = u"Mara";
  Click(search.GetButton(kNpcSearchStopButton));
  EXPECT_EQ(name->buffer.GetLength(), 0);
  EXPECT_EQ(GUIFocusControl, name);
  EXPECT_EQ(found->GetRowCount(), 0);
  EXPECT_EQ(found->textRect.right, right + 40) << "the rectangles laid out again";
  EXPECT_EQ(routes.NpcTargetActive, 0);
  EXPECT_EQ(routes.NpcTargetTheme, -1);
  EXPECT_EQ(routes.NpcTargetSlot, -1);
  EXPECT_TRUE(routes.NpcTargetName.empty());
  g_pMyStage = nullptr;
  GUIManager.dialogList.RemoveAll();
}

TEST_F(NpcSearchHandlersTest, TheNpcSearchAnswersLetTheTargetGo) {
  // A row as if a question were pending. The answer has to set it back to -1, the value for no
  // row, and close the box.
  ListControlQuestionRow = 4;
  Click(BoxReply(24345));
  EXPECT_EQ(ListControlQuestionRow, -1);
  EXPECT_FALSE(SystemMessageDialog.visible);
}

}  // namespace
}  // namespace vaelmoor
