// The emoticon shortcut list beside the emoticon window.
#include "ui/dialogs/emoticon_list_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "ui/dialogs/event_title_dialogs.h"

namespace vaelmoor {
namespace {

// Builds the game dialogs headless and checks the emoticon shortcut list against the pixel
// positions and starting states it should have. Each test calls Build() first and then reads the
// window through GetEmoticonListDialogs(). The list takes its x from the width of the emoticon
// window, so one build has to fill both.
class EmoticonListDialogsTest : public test::GameDialogBuildTest {};

TEST_F(EmoticonListDialogsTest, TheListStandsBesideTheEmoticonWindowAndItsCloseButtonIsFoundFirst) {
  Build();
  const CGUIDialog& list = GetEmoticonListDialogs().EmoticonListDialog;
  EXPECT_EQ(list.x, GetEventTitleDialogs().EmoticonDialog.width + 280);
  EXPECT_EQ(list.y, 120);
  EXPECT_EQ(list.captionHeight, 20);
  // The picture's width must be positive before it is compared, since two widths of 0 would match
  // and prove nothing.
  const int32_t width = GuiFileWidth(u"Dialog_EmoticonList.spr");
  ASSERT_GT(width, 0);
  EXPECT_EQ(list.width, width);
  // Two buttons carry 14503; the lookup yields the close button, which stands at the corner.
  int32_t shared = 0;
  for (int32_t i = 0; i < list.controls.GetSize(); ++i)
    if (const CGUIControl* c = list.controls.GetAt(i);
        c != nullptr && c->id == kEmoticonListOkButton)
      ++shared;
  EXPECT_EQ(shared, 2);
  const CGUIControl* close = list.GetControl(kEmoticonListOkButton, kGuiButton);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->x, width - 30);
  EXPECT_EQ(close->y, 7);
  const CGUIListBoxMCol* cells = list.GetListBoxMCol(kEmoticonListRows);
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->width, 320);
  EXPECT_EQ(cells->scrollBarWidth, 16);
  EXPECT_TRUE(list.GetRadioButton(kEmoticonListFirstTab)->checked);
  // The first tab starts checked, so the loop begins one id later and runs through the last tab.
  for (uint32_t id = kEmoticonListFirstTab + 1; id <= kEmoticonListLastTab; ++id)
    EXPECT_FALSE(list.GetRadioButton(id)->checked);
}

TEST_F(EmoticonListDialogsTest, EachShortcutTextSitsBesideItsCell) {
  Build();
  const CGUIDialog& list = GetEmoticonListDialogs().EmoticonListDialog;
  for (int32_t row = 1; row <= 7; ++row) {
    for (int32_t column = 1; column <= 2; ++column) {
      // The id is the editor's id plus a two-digit row and column: row 3, column 2 is the base +
      // 32. The base itself belongs to the editor, so counting rows and columns from 1 keeps the
      // texts clear of it.
      const auto id = static_cast<uint32_t>(kEmoticonListShortcutEdit + 10 * row + column);
      const CGUIStatic* text = list.GetStatic(id);
      ASSERT_NE(text, nullptr) << id;
      EXPECT_EQ(text->x, column == 1 ? 54 : 206) << id;
      // Rows are 42 pixels apart: row 1 stands at 70 and row 7 at 70 + 252 = 322.
      EXPECT_EQ(text->y, 70 + 42 * (row - 1)) << id;
      EXPECT_EQ(text->width, 100);
      EXPECT_EQ(text->height, 16);
    }
  }
}

TEST_F(EmoticonListDialogsTest, TheShortcutEditorIsHidden) {
  Build();
  EXPECT_FALSE(GetEmoticonListDialogs()
                   .EmoticonListDialog.GetIMEEditBox(kEmoticonListShortcutEdit)
                   ->visible);
}

}  // namespace
}  // namespace vaelmoor
