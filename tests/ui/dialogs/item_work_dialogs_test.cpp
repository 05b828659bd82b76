// The last item windows of the game dialogs' build, headless at 1024 x 768.
#include "ui/dialogs/item_work_dialogs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {
namespace {

class ItemWorkDialogsTest : public GameDialogBuildTest {
 protected:
  static ItemWorkDialogs& W() { return GetItemWorkDialogs(); }
  // Returns the base type or null. A caller that needs a subclass's fields uses dynamic_cast, so
  // one null check covers both a missing control and one of the wrong class.
  static const CGUIControl* C(const CGUIDialog& d, uint32_t id, uint32_t type) {
    return d.GetControl(id, type);
  }
  static bool Registered(const CGUIDialog& d) {
    for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i)
      if (GUIManager.dialogList.GetAt(i) == &d) return true;
    return false;
  }
  // Built with the fixture, thus before the test body calls Build, which needs the string for the
  // upgrade window's intro.
  StringTableFixture strings_{{1083046}};
};

TEST_F(ItemWorkDialogsTest, WindowsStandAtTheirPlaces) {
  Build();
  const CGUIDialog& select = W().SelectBoxDialog;
  EXPECT_EQ(select.id, kSelectBoxDialogId);
  EXPECT_EQ(select.x, 0);
  EXPECT_EQ(select.y, 0);
  EXPECT_EQ(select.visible, 0);
  const CGUIDialog& recycle = W().RecycleDialog;
  // Centred on 400, not on the screen's middle at 512: a width of 300 would give x = 250.
  EXPECT_EQ(recycle.x, 400 - recycle.width / 2);
  EXPECT_EQ(recycle.y, 100);
  // The bar hangs below the item service window as it stood at the build.
  const CGUIDialog& bar = W().UnificationBarDialog;
  EXPECT_EQ(bar.x, CaptionsDialog().x);
  EXPECT_EQ(bar.y, CaptionsDialog().y + 373);
  EXPECT_EQ(bar.captionHeight, 0);
  EXPECT_EQ(bar.visible, 0);
  EXPECT_EQ(W().LookChangeDialog.x, 300);
  EXPECT_EQ(W().LookChangeDialog.y, 150);
  for (const CGUIDialog* d : {&W().EquipRefineDialog, &W().UpgradeItemDialog}) {
    SCOPED_TRACE(d->id);
    EXPECT_EQ(d->x, 512 - d->width / 2);
    EXPECT_EQ(d->y, 384 - d->height / 2);
    EXPECT_EQ(d->captionHeight, 20);
  }
  // The list type is spelled out because the local references give pointers to const while the
  // others come from the non-const W(), and a braced list of mixed pointer types cannot be
  // deduced.
  for (const CGUIDialog* d :
       std::initializer_list<const CGUIDialog*>{&select, &recycle, &bar, &W().LookChangeDialog,
                                                &W().EquipRefineDialog, &W().UpgradeItemDialog}) {
    SCOPED_TRACE(d->id);
    EXPECT_TRUE(Registered(*d));
    EXPECT_TRUE(Named(d->sprite));
    // A width of 0 would satisfy the centring sums above, as 512 - 0, so the size is checked
    // apart.
    EXPECT_GT(d->width, 0);
  }
}

TEST_F(ItemWorkDialogsTest, ControlsTakeTheirPlacesAndSizes) {
  Build();
  const CGUIDialog& select = W().SelectBoxDialog;
  EXPECT_EQ(C(select, 1, kGuiButton)->x, select.width - 15);
  const auto* grid =
      dynamic_cast<const CGUIInvenListBox*>(C(select, kSelectBoxGrid, kGuiInvenListBox));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->width, 123);
  EXPECT_EQ(grid->columns, 3);
  // The recycling statics share one place derived from the background's width.
  const CGUIDialog& recycle = W().RecycleDialog;
  for (uint32_t id : {kRecycleHelp, kRecycleItemName}) {
    const CGUIControl* s = C(recycle, id, kGuiStatic);
    ASSERT_NE(s, nullptr);
    // These are the same values the window itself has in the test above, so a background of
    // another width moves both together.
    EXPECT_EQ(s->x, 400 - recycle.width / 2);
    EXPECT_EQ(s->y, 100);
    EXPECT_EQ(s->width, 150);
    EXPECT_EQ(s->height, 16);
  }
  // Cells are numbered row by row, three to a row: first + 3 * row + column. Row 1, column 2 is
  // offset 5, and row 2, column 0 is offset 6.
  EXPECT_EQ(C(recycle, kRecycleFirstCell + 3 * 1 + 2, kGuiSlot)->x, 148);
  EXPECT_EQ(C(recycle, kRecycleFirstCell + 3 * 2 + 0, kGuiSlot)->y, 230);
  EXPECT_NE(C(recycle, kRecycleCategoryCombo, kGuiComboBox), nullptr);
  // The recipe list's three extra pixels go to the rows' height, not to a side margin.
  const auto* recipes =
      dynamic_cast<const CGUIListBox*>(C(recycle, kRecycleRecipeList, kGuiListBox));
  ASSERT_NE(recipes, nullptr);
  EXPECT_EQ(recipes->margin, 0);
  EXPECT_EQ(recipes->textOffsetY, 3);
  // 253 / 14 gives 18 rows; without the three extra pixels 250 / 14 would give 17, so this shows
  // where they went.
  EXPECT_EQ(recipes->scrollBar.pageSize, (250 + 3) / 14);
  // Five buttons with consecutive ids stand 46 pixels apart: 12, 58, 104, 150, 196. The cast keeps
  // the sum signed like x.
  for (uint32_t k = 0; k < 5; ++k)
    EXPECT_EQ(C(W().UnificationBarDialog, kUnificationBarEnchantButton + k, kGuiButton)->x,
              12 + 46 * int32_t(k));
  // The look-change grid is narrower than its four columns.
  const auto* looks = dynamic_cast<const CGUIInvenListBox*>(
      C(W().LookChangeDialog, kLookChangeList, kGuiInvenListBox));
  ASSERT_NE(looks, nullptr);
  EXPECT_EQ(looks->width, 152);
  // Four columns of 39 need 156 pixels, and the grid has 152.
  EXPECT_LT(looks->width, 4 * 39);
  EXPECT_EQ(C(W().LookChangeDialog, kLookChangeApplyButton, kGuiButton)->y,
            W().LookChangeDialog.height - 34);
  EXPECT_EQ(C(W().EquipRefineDialog, kEquipRefineResultCell, kGuiSlot)->y, 282);
  EXPECT_EQ(C(W().UpgradeItemDialog, kUpgradeItemLastMaterial, kGuiSlot)->x, 50 + 39 * 3);
  const auto* intro =
      dynamic_cast<const CGUIStatic*>(C(W().UpgradeItemDialog, kUpgradeItemIntro, kGuiStatic));
  ASSERT_NE(intro, nullptr);
  // Compared with the table's own lookup, so the test holds whatever text the fixture gives the
  // string.
  EXPECT_EQ(std::u16string(intro->text), StringText(1083046));
  // The refining and the upgrade window share their buttons' pictures.
  EXPECT_EQ(C(W().EquipRefineDialog, kEquipRefineStartButton, kGuiButton)->sprite,
            C(W().UpgradeItemDialog, kUpgradeItemStartButton, kGuiButton)->sprite);
}

}  // namespace
}  // namespace vaelmoor::test
