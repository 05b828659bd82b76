// The item-reset dialogs, the faction list with its toggle and the chestnut dialog, built
// headless with the game dialogs at 1024 x 768.
#include "ui/dialogs/item_reset_dialogs.h"

#include <gtest/gtest.h>

#include "dialog_build_fixture.h"
#include "dialog_rows_check.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "gui/item_reset_ids.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor::test {
namespace {

// Each test calls Build itself, because those that check texts need their string table in place
// before the controls are made.
class ItemResetDialogsTest : public GameDialogBuildTest {
 protected:
  static ItemResetDialogs& R() { return GetItemResetDialogs(); }
  // Counts by id alone, whatever the control type, to catch shared ids and leftover duplicates
  // that GetControl would hide behind its first match.
  static int32_t Count(const CGUIDialog& d, uint32_t id) {
    int32_t n = 0;
    for (int32_t i = 0; i < d.controls.GetSize(); ++i) n += d.controls.GetAt(i)->id == id ? 1 : 0;
    return n;
  }
};

TEST_F(ItemResetDialogsTest, TheResetDialogsShareALayoutWithTheCloseButtonFoundFirst) {
  // This test gives its text to 1074295 and the chestnut test to 1074146, so a dialog that took
  // the other one's string would fail. The fixture object has to live through the build.
  StringTableFixture strings({1074146}, {{1074295, "Reset"}});
  Build();
  struct Reset {
    const CGUIDialog* d;
    uint32_t text, ok, cancel, slot;
    const char16_t* background;
  };
  // The first two dialogs share picture and positions but have ids of their own, which is why the
  // ids sit in the row and the coordinates are written once below.
  for (const Reset& r :
       {Reset{&R().EnchantInitDialog, kEnchantInitExplanation, kEnchantInitOkButton,
              kEnchantInitCancelButton, kEnchantInitSlot, u"Dialog_Enchant_Init.spr"},
        Reset{&R().EnchantInitDialog2, kEnchantInit2Explanation, kEnchantInit2OkButton,
              kEnchantInit2CancelButton, kEnchantInit2Slot, u"Dialog_Enchant_Init.spr"},
        Reset{&R().SoulInitDialog, kSoulInitExplanation, kSoulInitOkButton, kSoulInitCancelButton,
              kSoulInitSlot, u"Dialog_Soul_Init.spr"}}) {
    const CGUIDialog& d = *r.d;
    SCOPED_TRACE(d.id);
    EXPECT_EQ(d.sprite, GuiSprite(r.background));
    EXPECT_EQ(d.x, 250);
    EXPECT_EQ(d.y, 150);
    EXPECT_EQ(d.captionHeight, 20);
    EXPECT_EQ(d.visible, 0);
    ExpectControls(d, {{r.text, kGuiStatic, 18, 47, nullptr},
                       {r.ok, kGuiButton, 44, 346, u"btn_Enchant_Init_Ok.spr"},
                       {r.slot, kGuiSlot, 86, 202, nullptr}});
    // Looked up by the cancel id, yet the position 30 pixels from the right edge and the picture
    // are those of the close button, so close was added before cancel.
    const CGUIControl* close = d.GetControl(r.cancel, kGuiButton);
    EXPECT_EQ(close->x, GuiFileWidth(r.background) - 30);
    EXPECT_EQ(close->sprite, GuiSprite(u"btn_CloseDialog.spr"));
    EXPECT_EQ(Count(d, r.cancel), 2) << "close and cancel share the id";
    const auto* text = static_cast<const CGUIStatic*>(d.GetControl(r.text, kGuiStatic));
    EXPECT_EQ(text->width, 168);
    EXPECT_EQ(std::u16string(text->text), u"Reset");
  }
}

TEST_F(ItemResetDialogsTest, TheChestnutDialogHasTwoSlotsAndItsOwnText) {
  StringTableFixture strings({1074295}, {{1074146, "Chestnut"}});
  Build();
  const CGUIDialog& d = R().ChestnutDialog;
  EXPECT_EQ(d.x, 250);
  ExpectControls(d, {{kChestnutExplanation, kGuiStatic, 18, 45, nullptr},
                     {kChestnutStartButton, kGuiButton, 47, 346, u"btn_Chestnut_Start.spr"},
                     {kChestnutFirstSlot, kGuiSlot, 86, 169, nullptr},
                     {kChestnutSecondSlot, kGuiSlot, 86, 267, nullptr}});
  EXPECT_EQ(d.GetControl(kChestnutCancelButton, kGuiButton)->sprite,
            GuiSprite(u"btn_CloseDialog.spr"));
  // Here too close and cancel share one id, and the picture above shows that the lookup reaches
  // close.
  EXPECT_EQ(Count(d, kChestnutCancelButton), 2);
  EXPECT_EQ(
      std::u16string(
          static_cast<const CGUIStatic*>(d.GetControl(kChestnutExplanation, kGuiStatic))->text),
      u"Chestnut");
}

TEST_F(ItemResetDialogsTest, TheFactionButtonsMoveOnceTheListIsShown) {
  Build();
  CGUIDialog& d = R().FactionListDialog;
  ExpectControls(
      d, {{1, kGuiButton, GuiFileWidth(u"Dialog_Faction_List.spr") - 30, 7, u"btn_CloseDialog.spr"},
          {kFactionListClock, kGuiStatic, 20, 20, nullptr},
          {kFactionListList, kGuiListControl, 41, 93, nullptr, 1, 0},
          {kFactionListAddButton, kGuiButton, 36, 346, u"btn_Faction_Add.spr", 0},
          {kFactionListCancelButton, kGuiButton, 122, 346, u"btn_Faction_Cancel.spr", 0}});
  const auto* list =
      static_cast<const CGUIListControl*>(d.GetControl(kFactionListList, kGuiListControl));
  EXPECT_EQ(list->columnCount, 2);
  // The count is asserted before the two entries are read.
  ASSERT_EQ(list->columnWidths.size(), 2u);
  EXPECT_EQ(list->columnWidths[0], 85);
  EXPECT_EQ(list->columnWidths[1], 127);
  EXPECT_EQ(list->rowHeight, 23);
  EXPECT_EQ(list->margin, 10);

  // The first showing shifts both buttons 8 to the left and 5 up: 36, 346 becomes 28, 341, and
  // 122, 346 becomes 114, 341. The list keeps its place.
  ToggleFactionListDialog();
  EXPECT_EQ(d.visible, 1);
  ExpectControls(d,
                 {{kFactionListList, kGuiListControl, 41, 93, nullptr},
                  {kFactionListAddButton, kGuiButton, 28, 341, u"btn_Faction_Add.spr", 0},
                  {kFactionListCancelButton, kGuiButton, 114, 341, u"btn_Faction_Cancel.spr", 0}});
  EXPECT_EQ(Count(d, kFactionListAddButton), 1);
  // Taken after the first showing, since that may itself change the number of controls; later
  // showings must come back to it.
  const int32_t shown = d.controls.GetSize();
  ToggleFactionListDialog();
  EXPECT_EQ(d.visible, 0);
  // The window is hidden at this point, so three more calls show, hide and show it again, and it
  // ends visible.
  ToggleFactionListDialog();
  ToggleFactionListDialog();
  ToggleFactionListDialog();
  EXPECT_EQ(d.visible, 1);
  EXPECT_EQ(d.controls.GetSize(), shown) << "showing again does not pile up controls";
  // A second clock is tolerated, but the number must not grow with further showings.
  EXPECT_LE(Count(d, kFactionListClock), 2);
}

}  // namespace
}  // namespace vaelmoor::test
