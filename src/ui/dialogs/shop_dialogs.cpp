/*
 * Builds the beauty shop, the cash shop's message popup and its shout window inside one
 * process-owned struct. Each builder runs in the same order: Begin takes the size from the
 * background, PlaceAt or CenterOnScreen uses that size, the controls are added, and Finish
 * refreshes the dialog and puts it in the manager's list. The list holds the address of the dialog
 * itself, so the struct has to outlive it.
 */
#include "ui/dialogs/shop_dialogs.h"

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/system_message.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/dialog_callback.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// Both the size and any later centring come from frame 0 of the background. The caption height of
// 20 is a default that a builder may replace afterwards.
void Begin(CGUIDialog& d, uint32_t id, jSprite* background) {
  d.callback = &OnGUIEvent;
  d.id = id;
  d.sprite = background;
  d.width = GuiFrameWidth(background, 0);
  d.height = GuiFrameHeight(background, 0);
  d.captionHeight = 20;
}

void PlaceAt(CGUIDialog& d, int32_t x, int32_t y) {
  d.x = x;
  d.y = y;
  d.UpdateRect();
}

void Finish(CGUIDialog& d) {
  d.Refresh();
  GUIManager.dialogList.Add(&d);
}

void AddClose(CGUIDialog& d, int32_t x) {
  d.AddButton(1, x, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1, nullptr);
}

}  // namespace

ShopDialogs& GetShopDialogs() {
  return ProcessOwned<ShopDialogs>();
}

// Hands out a reference into the dialog's own values, so callers both read and set the mode
// through it.
int32_t& ShopDialogMode(CGUIDialog& shopDialog) {
  return shopDialog.gameValues[kShopDialogModeValue];
}

void BuildBeautyShopDialog() {
  CGUIDialog& d = GetShopDialogs().BeautyShopDialog;
  Begin(d, kBeautyShopDialogId, GuiSprite(u"dialog_BeautyShop.spr"));
  // The window sits 50 pixels above the middle: a 400 by 400 background on a 1024 by 768 screen
  // would land at x 512 - 200 = 312 and y 384 - 200 - 50 = 134.
  PlaceAt(d, GetScreenWidth() / 2 - d.width / 2, GetScreenHeight() / 2 - d.height / 2 - 50);
  AddClose(d, GuiFrameWidth(d.sprite, 0) - 27);
  d.AddStatic(kBeautyShopGuideText, 8, 32, nullptr, 0, 1, nullptr);
  d.AddStatic(kBeautyShopLookName, 280, 295, nullptr, 0, 1, nullptr);
  d.AddStatic(kBeautyShopLookPrice, 330, 318, nullptr, 0, 1, nullptr);
  // The three tabs share group 3 and only the eyes tab is made checked, so the window starts with
  // exactly one choice.
  d.AddRadioButton(kBeautyShopEyesTab, 3, 195, 28, GuiSprite(u"radio_Eye.spr"), 0, 1, 1, nullptr);
  d.AddRadioButton(kBeautyShopHairTab, 3, 256, 28, GuiSprite(u"radio_Hair.spr"), 0, 1, 0, nullptr);
  d.AddRadioButton(kBeautyShopSkinTab, 3, 317, 28, GuiSprite(u"radio_skin.spr"), 0, 1, 0, nullptr);
  d.AddButton(kBeautyShopWholePreviewButton, 113, 352, GuiSprite(u"btn_Reset.spr"), 0, 1, nullptr);
  d.AddButton(kBeautyShopPartPreviewButton, 172, 352, GuiSprite(u"btn_Equip_Clear.spr"), 0, 1,
              nullptr);
  d.AddButton(kBeautyShopChangeButton, 229, 352, GuiSprite(u"btn_ChangeOk.spr"), 0, 1, nullptr);
  CGUIInvenListBox* styles = nullptr;
  if (d.AddInvenListBox(kBeautyShopLooksList, 198, 56, 38, 38, 4, 6, &styles) &&
      styles != nullptr) {
    styles->scrollBarWidth = 16;
    styles->width = 158;
  }
  Finish(d);
}

void BuildCashShopMessageDialog() {
  CGUIDialog& d = GetShopDialogs().CashShopMessageDialog;
  Begin(d, kCashShopMessageDialogId, GuiSprite(u"Dialog_Message.spr"));
  // Replaces the 20 that Begin has just set, so this has to stay after it.
  d.captionHeight = 0;
  d.CenterOnScreen(0, 0);
  d.AddStatic(kCashShopMessageText, 40, 18, nullptr, 0, 1, nullptr);
  if (CGUIControl* c = d.GetControl(kCashShopMessageText, kGuiStatic)) c->width = 138;
  Finish(d);
}

void BuildCashShoutDialog() {
  CGUIDialog& d = GetShopDialogs().CashShoutDialog;
  Begin(d, kCashShoutDialogId, GuiSprite(u"Dialog_Cash_Shout.spr"));
  // Centred by the message box's size at this moment, not by its own.
  PlaceAt(d, GetScreenWidth() / 2 - SystemMessageDialog.width / 2,
          GetScreenHeight() / 2 - SystemMessageDialog.height / 2);
  Finish(d);
}

}  // namespace vaelmoor
