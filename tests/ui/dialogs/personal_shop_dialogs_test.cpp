// The emoticon shortcut list and the three windows of the personal shop.
#include "ui/dialogs/personal_shop_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialog_build_fixture.h"
#include "gui/emoticon_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/personal_shop_ids.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/event_title_dialogs.h"

namespace vaelmoor {
namespace {

// Checks the emoticon shortcut list and the personal shop's three windows, which D() returns from
// one shared object. Each test calls Build() and then reads the dialogs or the manager's list.
// Replacement frames for the buy window's background go into the global sprite table before the
// build, which takes the window's size from them. The expected texts come from the string table
// that the fixture holds for the length of a test.
class PersonalShopDialogsTest : public test::GameDialogBuildTest {
 protected:
  static PersonalShopDialogs& D() { return GetPersonalShopDialogs(); }
  // A member, so the strings are in place before a test body calls Build(). The checks expect a
  // text made of T and the number, such as T1040028.
  test::StringTableFixture strings_{{1040028, 1074308, 1040002, 1110006}};
};

TEST_F(PersonalShopDialogsTest, TheListStandsBesideTheEmoticonWindowAndItsCloseButtonIsFoundFirst) {
  Build();
  const CGUIDialog& list = D().EmoticonListDialog;
  // Read from the built emoticon window, so the list moves along if that window's width changes.
  EXPECT_EQ(list.x, GetEventTitleDialogs().EmoticonDialog.width + 280);
  EXPECT_EQ(list.y, 120);
  EXPECT_EQ(list.captionHeight, 20);
  const int32_t width = GuiFileWidth(u"Dialog_EmoticonList.spr");
  ASSERT_GT(width, 0);
  EXPECT_EQ(list.width, width);
  // Two buttons carry 14503; the lookup yields the close button, which stands at the corner.
  int32_t shared = 0;
  // Counts through the list itself, since a lookup by id stops at one control; null entries are
  // skipped.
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
  for (uint32_t id = kEmoticonListFirstTab + 1; id <= kEmoticonListLastTab; ++id)
    EXPECT_FALSE(list.GetRadioButton(id)->checked);
}

TEST_F(PersonalShopDialogsTest, EachShortcutTextSitsBesideItsCell) {
  Build();
  const CGUIDialog& list = D().EmoticonListDialog;
  for (int32_t row = 1; row <= 7; ++row) {
    for (int32_t column = 1; column <= 2; ++column) {
      // Row and column are packed into the id as decimal digits above the shortcut editor's own
      // id: row 3, column 2 is the editor's id + 32, and its text stands at x 206, y 70 + 84 =
      // 154.
      const auto id = static_cast<uint32_t>(kEmoticonListShortcutEdit + 10 * row + column);
      const CGUIStatic* text = list.GetStatic(id);
      ASSERT_NE(text, nullptr) << id;
      EXPECT_EQ(text->x, column == 1 ? 54 : 206) << id;
      EXPECT_EQ(text->y, 70 + 42 * (row - 1)) << id;
      EXPECT_EQ(text->width, 100);
      EXPECT_EQ(text->height, 16);
    }
  }
}

TEST_F(PersonalShopDialogsTest, TheEditorsOfTheListAndTheTitleAreHiddenAndTheEntriesShown) {
  Build();
  EXPECT_FALSE(D().EmoticonListDialog.GetIMEEditBox(kEmoticonListShortcutEdit)->visible);
  const CGUIIMEEditBox* title = D().PersonalShopDialog.GetIMEEditBox(kPersonalShopTitleEdit);
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->visible);
  // The hidden title editor is already filled with its text.
  EXPECT_EQ(title->buffer.text, u"T1040028");
  EXPECT_TRUE(D().PersonalShopPriceDialog.GetIMEEditBox(kPersonalShopPriceCountEdit)->visible);
  EXPECT_TRUE(D().PersonalShopPriceDialog.GetIMEEditBox(kPersonalShopPricePriceEdit)->visible);
  EXPECT_TRUE(D().PersonalShopBuyDialog.GetIMEEditBox(kPersonalShopBuyCountEdit)->visible);
  // Wrapping the text in a u16string compares the characters, not an address.
  EXPECT_EQ(
      std::u16string(D().PersonalShopPriceDialog.GetStatic(kPersonalShopPriceCountLabel)->text),
      u"T1074308");
  EXPECT_EQ(std::u16string(D().PersonalShopBuyDialog.GetStatic(kPersonalShopBuyText)->text),
            u"T1110006");
  EXPECT_EQ(D().PersonalShopDialog.x, 300);
  EXPECT_EQ(D().PersonalShopPriceDialog.x, 320);
  EXPECT_EQ(D().PersonalShopBuyDialog.y, 300);
}

TEST_F(PersonalShopDialogsTest, TheBuyWindowTakesItsSizeFromTheSecondFrame) {
  const int32_t slot = GuiSpriteSlot(u"Dialog_Message.spr");
  // Frame 0 of one size and frame 1 of another.
  auto made = test::FramesOfSize({{90, 33}, {212, 97}});
  // Has to happen before Build(). The two frames differ in both directions, so 212 by 97 can only
  // come from frame 1.
  jSprite& s = GlobalSpriteTable()[static_cast<size_t>(slot)];
  s.frames = std::move(made->frames);
  s.frameCount = made->frameCount;
  Build();
  EXPECT_EQ(D().PersonalShopBuyDialog.width, 212);
  EXPECT_EQ(D().PersonalShopBuyDialog.height, 97);
  EXPECT_EQ(D().PersonalShopBuyDialog.captionHeight, 0);
}

TEST_F(PersonalShopDialogsTest, ABackgroundWithOneFrameLeavesTheBuyWindowWithoutSize) {
  // With a single frame there is no frame 1, and the size must stay 0 by 0 instead of falling back
  // to the 90 by 33 of frame 0.
  Give(GuiSpriteSlot(u"Dialog_Message.spr"), {90, 33}, 1);
  Build();
  EXPECT_EQ(D().PersonalShopBuyDialog.width, 0);
  EXPECT_EQ(D().PersonalShopBuyDialog.height, 0);
}

TEST_F(PersonalShopDialogsTest, TheFourFollowTheEmoticonWindowAndPrecedeTheMinimap) {
  Build();
  std::vector<uint32_t> order;
  // Keeps just the six ids of interest, so other dialogs between them do no harm: the test fixes
  // their relative order, not that they are neighbours. An id registered twice would still fail
  // the comparison.
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i) {
    const uint32_t id = GUIManager.dialogList.GetAt(i)->id;
    if (id == kEmoticonDialogId || id == kEmoticonListDialogId || id == kPersonalShopDialogId ||
        id == kPersonalShopPriceDialogId || id == kPersonalShopBuyDialogId ||
        id == kMinimapDialogId)
      order.push_back(id);
  }
  EXPECT_EQ(order, (std::vector<uint32_t>{kEmoticonDialogId, kEmoticonListDialogId,
                                          kPersonalShopDialogId, kPersonalShopPriceDialogId,
                                          kPersonalShopBuyDialogId, kMinimapDialogId}));
}

}  // namespace
}  // namespace vaelmoor
