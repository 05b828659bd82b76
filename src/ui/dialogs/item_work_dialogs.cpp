/*
 * Builds six item windows, all held in one process-owned ItemWorkDialogs, by adding controls at
 * fixed offsets between BeginDialog and FinishDialog. Short helpers fill in the arguments the
 * windows have in common, and runs of cells or buttons get consecutive ids counted from a named
 * first one. The builders mostly stand alone, but BuildUnificationBarDialog reads the position of
 * the dialog CaptionsDialog returns, so that one has to be placed beforehand.
 */
#include "ui/dialogs/item_work_dialogs.h"

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

ItemWorkDialogs& D() {
  return GetItemWorkDialogs();
}

void Button(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, const char16_t* file) {
  d.AddButton(id, x, y, GuiSprite(file), 0, 1, nullptr);
}

void Slot(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t size) {
  d.AddSlot(id, x, y, 0, size, size, 1, nullptr);
}

// With the default of 1 the text belongs to the window for good; passing 0 makes it a run-time
// control, which RemoveNonFixedControls takes away.
void Text(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, uint8_t fixed = 1) {
  d.AddStatic(id, x, y, nullptr, 0, fixed, nullptr);
}

// An item grid without inset or gaps, of the given width.
void Grid(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t cell, int32_t n,
          int32_t width) {
  // The same cell and n serve both directions, so the grid is square: cell 37 and n 3 give nine
  // cells of 37 by 37. The fields are changed after the control exists, so UpdateRects comes last
  // to lay it out again with them.
  CGUIInvenListBox* grid = nullptr;
  if (!d.AddInvenListBox(id, x, y, cell, cell, n, n, &grid) || grid == nullptr) return;
  grid->scrollBarWidth = 16;
  grid->border = 0;
  grid->cellSpacing = 0;
  grid->width = width;
  grid->UpdateRects();
}

// The start, cancel and close buttons of the refining and upgrade windows.
void WorkButtons(CGUIDialog& d, uint32_t first, int32_t x0, int32_t x1, int32_t x2, int32_t y) {
  // The three ids must be consecutive, in the order start, cancel, close, because callers name
  // only the start button.
  Button(d, first, x0, y, u"btn_dialog_start.spr");
  Button(d, first + 1, x1, y, u"btn_Dialog_Cancel.spr");
  Button(d, first + 2, x2, y, u"btn_dialog_close.spr");
}

}  // namespace

ItemWorkDialogs& GetItemWorkDialogs() {
  return ProcessOwned<ItemWorkDialogs>();
}

void BuildSelectBoxDialog() {
  CGUIDialog& d = D().SelectBoxDialog;
  BeginDialog(d, kSelectBoxDialogId, GuiSprite(u"Dialog_SelectBox.spr"));
  // Placed by whoever shows it.
  d.SetVisible(0);
  d.captionHeight = 20;
  // Measured from the right edge, so it follows the background's width; this works only once
  // BeginDialog has run.
  Button(d, 1, d.width - 15, 5, u"btn_SeleteBoxclose.spr");
  Button(d, kSelectBoxSendButton, 46, 170, u"btn_SeleteBoxItemSend.spr");
  Text(d, kSelectBoxCaption, 77, 7);
  Grid(d, kSelectBoxGrid, 9, 28, 37, 3, 123);
  FinishDialog(d);
}

void BuildRecycleDialog() {
  CGUIDialog& d = D().RecycleDialog;
  BeginDialog(d, kRecycleDialogId, GuiSprite(u"dialog_recycle_main.spr"));
  // Puts the middle of the window at x 400 whatever the sprite's width: a width of 440 would give
  // x 180 and a span from 180 to 620. The screen size plays no part.
  const int32_t x = 400 - d.width / 2;
  PlaceDialog(d, x, 100);
  d.captionHeight = 20;
  AddCloseButton(d);
  for (uint32_t id : {kRecycleHelp, kRecycleItemName}) {
    Text(d, id, x, 100);
    // Both statics are made without text, so they are given a size of 150 by 16 explicitly.
    ResizeControl(d, id, kGuiStatic, 150, 16);
  }
  d.AddComboBox(kRecycleCategoryCombo, 252, 48, 165, 18, nullptr, 0, 0, nullptr);
  Button(d, kRecycleOkButton, 67, 319, u"btn_recycle_main_Ok.spr");
  Button(d, kRecycleOffButton, 130, 319, u"btn_recycle_main_Off.spr");
  CGUIListBox* recipes = nullptr;
  // The row and offset settings apply only if the list was made; UpdateRects then has to follow
  // them so that the layout uses the new values.
  if (d.AddListBox(kRecycleRecipeList, 265, 80, 150, 250, nullptr, 0, 0, &recipes) &&
      recipes != nullptr) {
    recipes->scrollBarWidth = 16;
    recipes->rowHeight = 14;
    recipes->textOffsetX = 10;
    recipes->textOffsetY = 3;
    recipes->UpdateRects();
  }
  constexpr int32_t kColumns[] = {69, 109, 148};
  constexpr int32_t kRows[] = {152, 192, 230};
  // Cell ids run row by row: row 1, column 2 is kRecycleFirstCell + 5 and stands at (148, 192).
  // Code that finds a cell by its id relies on this order.
  for (uint32_t row = 0; row < 3; ++row)
    for (uint32_t column = 0; column < 3; ++column)
      Slot(d, kRecycleFirstCell + 3 * row + column, kColumns[column], kRows[row], 32);
  FinishDialog(d);
}

void BuildUnificationBarDialog() {
  CGUIDialog& d = D().UnificationBarDialog;
  BeginDialog(d, kUnificationBarDialogId, GuiSprite(u"dialog_UnificationBar_Enchant.spr"));
  const CGUIDialog& window = CaptionsDialog();
  // The position is copied once: a window at (300, 100) puts the bar at (300, 473). Moving that
  // window later does not move the bar by itself.
  PlaceDialog(d, window.x, window.y + 373);
  const char16_t* buttons[] = {u"btn_UniBar_VaelEnchant.spr", u"btn_UniBar_MaterialEquip.spr",
                               u"btn_UniBar_MaterialEchant.spr", u"btn_UniBar_EquipUpgrade.spr",
                               u"btn_UniBar_AccessoryUpgrade.spr"};
  // The order of the file names has to match the order of the ids from
  // kUnificationBarEnchantButton on. The buttons are 46 pixels apart, so the fifth (k = 4) stands
  // at x 196.
  for (uint32_t k = 0; k < 5; ++k)
    Button(d, kUnificationBarEnchantButton + k, 12 + 46 * static_cast<int32_t>(k), 9, buttons[k]);
  d.SetVisible(0);
  FinishDialog(d);
}

void BuildLookChangeDialog() {
  CGUIDialog& d = D().LookChangeDialog;
  BeginDialog(d, kLookChangeDialogId, GuiSprite(u"dialog_lookchange.spr"));
  PlaceDialog(d, 300, 150);
  d.captionHeight = 20;
  AddCloseButton(d);
  // Both buttons hang 34 pixels above the bottom edge, so a taller background carries them down
  // with it.
  Button(d, kLookChangeApplyButton, 139, d.height - 34, u"btn_apply_lookchange.spr");
  Button(d, kLookChangeCloseButton, 201, d.height - 34, u"btn_close_lookchange.spr");
  // Narrower than its four columns: the scroll bar covers the last one.
  Grid(d, kLookChangeList, 200, 150, 39, 4, 152);
  // The avatar and the name below are run-time texts (fixed 0), while the grid's neighbour, the
  // cell, is a fixed control.
  Text(d, kLookChangeAvatar, 30, 120, 0);
  Slot(d, kLookChangeCell, 271, 79, 32);
  Text(d, kLookChangeName, 204, 314, 0);
  FinishDialog(d);
}

void BuildEquipRefineDialog() {
  CGUIDialog& d = D().EquipRefineDialog;
  BeginDialog(d, kEquipRefineDialogId, GuiSprite(u"Dialog_Equip_Refine.spr"));
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
  Text(d, kEquipRefineHelp, 18, 43);
  // Each cell carries its own id here, so unlike the loops over consecutive ids this table may be
  // reordered or extended freely.
  const struct {
    uint32_t id;
    int32_t x, y;
  } slots[] = {{kEquipRefineEquipmentCell, 66, 157},
               {kEquipRefineSecondEquipmentCell, 148, 157},
               {kEquipRefineMaterialCell, 106, 216},
               {kEquipRefineCatalystCell, 185, 216},
               {kEquipRefineResultCell, 106, 282}};
  for (const auto& s : slots) Slot(d, s.id, s.x, s.y, 34);
  WorkButtons(d, kEquipRefineStartButton, 39, 99, 159, 345);
  FinishDialog(d);
}

void BuildUpgradeItemDialog() {
  CGUIDialog& d = D().UpgradeItemDialog;
  BeginDialog(d, kUpgradeItemDialogId, GuiSprite(u"Dialog_Upgrade_Item.spr"));
  d.captionHeight = 20;
  Slot(d, kUpgradeItemCell, 110, 146, 34);
  CGUIStatic* intro = nullptr;
  d.AddStatic(kUpgradeItemIntro, 20, 45, nullptr, 0, 1, &intro);
  // The intro keeps the size it was made with; its text comes from the string table at build time
  // and is not read again here.
  if (intro != nullptr) intro->SetTextNoResize(StringText(1083046));
  Text(d, kUpgradeItemName, 126, 198);
  // Four material cells with consecutive ids, 39 pixels apart: the last one (k = 3) is at x 167.
  for (uint32_t k = 0; k < 4; ++k)
    Slot(d, kUpgradeItemFirstMaterial + k, 50 + 39 * static_cast<int32_t>(k), 238, 34);
  Text(d, kUpgradeItemCost, 126, 288);
  WorkButtons(d, kUpgradeItemStartButton, 43, 103, 162, 319);
  d.CenterOnScreen(0, 0);
  FinishDialog(d);
}

}  // namespace vaelmoor
