/*
 * Builds five item windows as fields of one shared ItemProcessingDialogs object. A builder starts
 * its dialog with BeginDialog, sets caption and position, adds the controls and ends with
 * FinishDialog. The number entry stops there without controls, and the cash storage has a wrapper
 * that runs a second build step after it. Fixed captions are looked up in the string table by
 * number while the window is built.
 */
#include "ui/dialogs/item_processing_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

ItemProcessingDialogs& D() {
  return GetItemProcessingDialogs();
}

// Text number 0 means no caption, as for the two enchant-repair statics, which are created empty.
// The width is set before the text, and the text goes in through the call that does not resize, so
// the given width stays.
void AddWideStatic(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t width, int32_t text) {
  CGUIStatic* s = nullptr;
  d.AddStatic(id, x, y, nullptr, 0, 1, &s);
  if (s == nullptr) return;
  s->width = width;
  if (text != 0) s->SetTextNoResize(StringText(text));
}

}  // namespace

ItemProcessingDialogs& GetItemProcessingDialogs() {
  return ProcessOwned<ItemProcessingDialogs>();
}

void BuildEnchantRepairDialog() {
  CGUIDialog& d = D().EnchantRepairDialog;
  BeginDialog(d, kEnchantRepairDialogId, GuiSprite(u"dialog_repair_enchant.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 250, 150);
  AddCloseButton(d);
  AddWideStatic(d, kEnchantRepairHelp, 18, 47, 168, 0);
  d.AddButton(kEnchantRepairOkButton, 44, 346, GuiSprite(u"btn_repair_enchant_ok.spr"), 0, 1,
              nullptr);
  d.AddButton(kEnchantRepairNoButton, 110, 346, GuiSprite(u"btn_repair_enchant_no.spr"), 0, 1,
              nullptr);
  AddWideStatic(d, kEnchantRepairNote, 15, 303, 168, 0);
  d.AddSlot(kEnchantRepairCell, 84, 223, 0, 34, 34, 1, nullptr);
  FinishDialog(d);
}

void BuildNpcNumberEntryDialog() {
  CGUIDialog& d = D().NumberEntryDialog;
  BeginDialog(d, kNpcNumberEntryDialogId, GuiSprite(u"Dialog_Captions.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 250, 150);
  FinishDialog(d);
}

void BuildTorvaMixtureDialog() {
  CGUIDialog& d = D().TorvaMixtureDialog;
  BeginDialog(d, kTorvaMixtureDialogId, GuiSprite(u"Dialog_torva_mixture.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 270, 150);
  // The close button carries the out button's id: both clicks reach the same case.
  AddCloseButton(d, kTorvaMixtureOutButton);
  AddWideStatic(d, kTorvaMixtureText, 18, 45, 215, 300090);
  AddWideStatic(d, kTorvaMixtureHint, 18, 278, 198, 300091);
  d.AddButton(kTorvaMixtureStartButton, 42, 346, GuiSprite(u"btn_torva_mixture.spr"), 0, 1,
              nullptr);
  d.AddButton(kTorvaMixtureCancelButton, 101, 346, GuiSprite(u"btn_cancel2.spr"), 0, 1, nullptr);
  d.AddButton(kTorvaMixtureOutButton, 160, 346, GuiSprite(u"btn_out.spr"), 0, 1, nullptr);
  // Mode 0 starts checked and mode 1 unchecked, so the window opens with one mode chosen.
  d.AddCheckBox(kTorvaMixtureMode0Check, 54, 312, GuiSprite(u"check_1.spr"), 0, 1, 1, nullptr);
  d.AddCheckBox(kTorvaMixtureMode1Check, 143, 312, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  struct Cell {
    uint32_t id;
    int32_t x, y;
  };
  // Cell is spelled out in each entry because a range-for over a bare braced list needs typed
  // elements to deduce its type.
  for (const Cell& c :
       {Cell{kTorvaMixtureFirstCell, 30, 134}, Cell{kTorvaMixtureAdditiveCell, 123, 171},
        Cell{kTorvaMixtureSecondCell, 30, 200}, Cell{kTorvaMixtureResultCell, 199, 172}})
    d.AddSlot(c.id, c.x, c.y, 0, 34, 34, 1, nullptr);
  FinishDialog(d);
}

void BuildCashStorageDialog() {
  CGUIDialog& d = D().CashStorageDialog;
  BeginDialog(d, kCashStorageDialogId, GuiSprite(u"Dialog_CashStorage.spr"));
  PlaceDialog(d, 0, 0);
  d.captionHeight = 25;
  // Measured from the right edge, so it relies on d.width being set by now.
  d.AddButton(1, d.width - 33, 9, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
  d.AddRadioButton(kCashStorageTab, 1, 10, 7, GuiSprite(u"tab_CashStorage.spr"), 0, 1, 1, nullptr);
  d.AddRadioButton(kCashStorageGiftTab, 1, 85, 7, GuiSprite(u"tab_GiftBox.spr"), 0, 0, 0, nullptr);
  d.AddButton(kCashStorageRefreshButton, 215, 10, GuiSprite(u"btn_Refrash.spr"), 0, 1, nullptr);
  // Both grids share one place; the first tab click leaves one of them shown.
  CGUIInvenListBox* storage = nullptr;
  if (d.AddInvenListBox(kCashStorageList, 26, 34, 38, 38, 5, 6, &storage) && storage != nullptr) {
    // The width is five 38-pixel columns plus the 16-pixel scroll bar: 190 + 16 = 206. If the cell
    // size, the column count or the bar changes, this number has to follow.
    storage->scrollBarWidth = 16;
    storage->width = 206;
  }
  d.AddInvenListBox(kCashStorageGiftList, 26, 34, 40, 40, 5, 6, nullptr);
  FinishDialog(d);
}

// One entry point for two steps, run in this order: the storage window first, then the captions
// step.
void BuildCashStorageWindow() {
  BuildCashStorageDialog();
  BuildCaptionsModesSecondRun();
}

void BuildHighMixResultDialog() {
  CGUIDialog& d = D().HighMixResultDialog;
  BeginDialog(d, kHighMixResultDialogId, GuiSprite(u"Dialog_HightMixAck.spr"));
  d.CenterOnScreen(0, 0);
  d.captionHeight = 20;
  d.SetVisible(0);
  d.AddButton(1, 75, 141, GuiSprite(u"BTN_FB_ResultOk.spr"), 0, 1, nullptr);
  struct Cell {
    uint32_t id;
    int32_t x, y;
  };
  // Four rows of a left and a right cell, at x 97 and 157 and 22 pixels apart in y. The ids are
  // listed one by one, so nothing here relies on their being consecutive.
  const Cell cells[] = {{kHighMixResultRow0Left, 97, 42},  {kHighMixResultRow0Right, 157, 42},
                        {kHighMixResultRow1Left, 97, 64},  {kHighMixResultRow1Right, 157, 64},
                        {kHighMixResultRow2Left, 97, 86},  {kHighMixResultRow2Right, 157, 86},
                        {kHighMixResultRow3Left, 97, 108}, {kHighMixResultRow3Right, 157, 108}};
  for (const Cell& c : cells) {
    // AddStatic takes no size, so the cell is found again by id and given one.
    d.AddStatic(c.id, c.x, c.y, nullptr, 0, 0, nullptr);
    ResizeControl(d, c.id, kGuiStatic, 37, 37);
  }
  FinishDialog(d);
  // Comes after FinishDialog, when the last control is already in place.
  PumpOneMessage();
}

}  // namespace vaelmoor
