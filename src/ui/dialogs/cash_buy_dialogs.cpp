/*
 * Builds three purchase windows from one shared layout, and a panel with three recommended items.
 * The purchase windows differ in their object and, for the recommended one, in the background;
 * their dialog id and control ids are the same, so code must reach them through GetCashBuyDialogs
 * and not by id. The panel takes its place from the item service window, which therefore has to be
 * built and placed before it.
 */
#include "ui/dialogs/cash_buy_dialogs.h"

#include "core/message_pump.h"
#include "core/process_owned.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_static.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

// A static without a sprite, not fixed, of 120 x 16.
void AddFigure(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  d.AddStatic(id, x, y, nullptr, 0, 0, nullptr);
  ResizeControl(d, id, kGuiStatic, 120, 16);
}

// The purchase layout, centred on an 800-pixel wide area whatever the screen.
void BuildPurchaseLayout(CGUIDialog& d, const char16_t* background) {
  BeginDialog(d, kCashBuyDialogId, GuiSprite(background));
  d.captionHeight = 20;
  // x depends on the background's width, which BeginDialog must have set by now. Halving drops the
  // remainder: a width of 291 gives 400 - 145 = 255.
  PlaceDialog(d, 400 - d.width / 2, 100);
  AddCloseButton(d);
  AddFigure(d, kCashBuyBalanceB, 110, 303);
  AddFigure(d, kCashBuyBalanceA, 110, 324);
  AddFigure(d, kCashBuyPriceB, 110, 352);
  AddFigure(d, kCashBuyPriceA, 110, 377);
  AddFigure(d, kCashBuyPeriodCaption, 110, 50);
  d.AddStatic(kCashBuyNote, 18, 253, nullptr, 0, 0, nullptr);
  d.AddButton(kCashBuyOkButton, 76, 417, GuiSprite(u"btn_buy_ok.spr"), 0, 0, nullptr);
  d.AddButton(kCashBuyCancelButton, 142, 417, GuiSprite(u"btn_buy_cancel.spr"), 0, 0, nullptr);
  CGUIListBoxSCol* about = nullptr;
  // The list's metrics are set only when the control was really created; on failure the build goes
  // on without it.
  if (d.AddListBoxSCol(kCashBuyItemList, 22, 43, 247, 81, 1, &about) && about != nullptr) {
    about->scrollBarWidth = 16;
    about->border = 1;
    about->margin = 3;
    about->inset = 0;
  }
  CGUIListControl* list = nullptr;
  if (d.AddListControl(kCashBuyChoiceList, 41, 148, 213, 80, 2, nullptr, 0, 0, &list) &&
      list != nullptr) {
    list->scrollBarWidth = 16;
    list->margin = 9;
    list->rowHeight = 20;
    list->textOffsetY = 4;
  }
  d.AddCheckBox(kCashBuyCheck, 21, 247, GuiSprite(u"check_1.spr"), 0, 1, 0, nullptr);
  // The check box starts hidden, so a window that wants it must show it.
  HideControl(d, kCashBuyCheck, kGuiCheckBox);
  FinishDialog(d);
}

}  // namespace

CashBuyDialogs& GetCashBuyDialogs() {
  return ProcessOwned<CashBuyDialogs>();
}

void BuildAuctionChargeBuyDialog() {
  BuildPurchaseLayout(GetCashBuyDialogs().AuctionChargeBuyDialog, u"dialog_cash_buy.spr");
  PumpOneMessage();
}

void BuildItemOperationCashBuyDialog() {
  BuildPurchaseLayout(GetCashBuyDialogs().ItemOperationCashBuyDialog, u"dialog_cash_buy.spr");
}

void BuildRecommendCashDialog() {
  CGUIDialog& d = GetCashBuyDialogs().RecommendCashDialog;
  BeginDialog(d, kRecommendCashDialogId, GuiSprite(u"Recommend_Cash_Window.spr"));
  d.captionHeight = 0;
  const CGUIDialog& service = CaptionsDialog();
  // The panel's left edge meets the service window's right edge: a service window at x 250 and 300
  // wide puts it at 550. The place is read once, so this code does not make the panel follow later
  // moves.
  PlaceDialog(d, service.x + service.width, service.y);
  // The y positions of one recommended item. They are listed per entry because the spacing is
  // uneven: the names are 107 pixels apart both times, but the prices 102 and then 105.
  struct Entry {
    int32_t nameY;
    int32_t priceY;
    int32_t slotY;
    int32_t buttonY;
  };
  static constexpr Entry kEntries[] = {
      {53, 80, 87, 122}, {160, 182, 193, 229}, {267, 287, 301, 336}};
  for (uint32_t k = 0; k < 3; ++k) {
    // Both calls below reuse s; the width is set only after a successful add, so a failed price
    // can't resize the name. Name and price ids each advance by two per entry, at offsets 0, 2 and
    // 4.
    CGUIStatic* s = nullptr;
    if (d.AddStatic(kRecommendCashFirstName + 2 * k, 25, kEntries[k].nameY, nullptr, 0, 1, &s) &&
        s != nullptr)
      s->width = 240;
    if (d.AddStatic(kRecommendCashFirstPrice + 2 * k, 88, kEntries[k].priceY, nullptr, 0, 1, &s) &&
        s != nullptr)
      s->width = 60;
  }
  for (uint32_t k = 0; k < 3; ++k)
    d.AddSlot(kRecommendCashFirstCell + k, 22, kEntries[k].slotY, 0, 34, 34, 1, nullptr);
  for (uint32_t k = 0; k < 3; ++k)
    d.AddButton(kRecommendCashFirstBuyButton + k, 37, kEntries[k].buttonY,
                &GlobalSpriteTable()[static_cast<size_t>(kRecommendBuyFirstSlot) + k], 0, 1,
                nullptr);
  FinishDialog(d);
}

void BuildRecommendCashBuyDialog() {
  BuildPurchaseLayout(GetCashBuyDialogs().RecommendCashBuyDialog,
                      u"dialog_Recommend_Cash_Item_BUY.spr");
}

}  // namespace vaelmoor
