/*
 * Lays out the trade dialog and offers the row that describes it to the dialog system. That row
 * ties the dialog id to BuildTradeDialog and to the accessor Trade, and both reach the same
 * TradeDialog through GetTradeDialogs. The builder starts with BeginDialog, adds the controls by
 * id and ends with FinishDialog.
 */
#include "ui/trade/trade_dialogs.h"

#include <cstdint>

#include "core/process_owned.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/user_info_ids.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {
namespace {

CGUIDialog* Trade() {
  return &GetTradeDialogs().TradeDialog;
}

constexpr FeatureDialogRow kTradeRows[] = {
    {kTradeDialogId, kMessengerUserInfoDialogId, &BuildTradeDialog, &Trade, DialogPass::kGame},
};

}  // namespace

TradeDialogs& GetTradeDialogs() {
  return ProcessOwned<TradeDialogs>();
}

std::span<const FeatureDialogRow> TradeDialogRows() {
  return kTradeRows;
}

void BuildTradeDialog() {
  CGUIDialog& d = GetTradeDialogs().TradeDialog;
  BeginDialog(d, kTradeDialogId, GuiSprite(u"Dialog_Trade.spr"));
  d.captionHeight = 20;
  PlaceDialog(d, 300, 100);
  // The other side's controls repeat the own ones 150 further right: names at 86 and 236, money at
  // 41 and 191, grids at 33 and 183. A change to one half needs the same change in the other to
  // keep them aligned.
  d.AddStatic(kTradeOwnName, 86, 41, nullptr, 0, 1, nullptr);
  d.AddStatic(kTradeOwnMoney, 41, 59, nullptr, 0, 1, nullptr);
  // The control is named by its id, so it has to be added before it can be resized.
  ResizeControl(d, kTradeOwnMoney, kGuiStatic, 92, 13);
  d.AddStatic(kTradeOtherName, 236, 41, nullptr, 0, 1, nullptr);
  d.AddStatic(kTradeOtherMoney, 191, 59, nullptr, 0, 1, nullptr);
  ResizeControl(d, kTradeOtherMoney, kGuiStatic, 92, 13);
  AddCloseButton(d);
  d.AddInvenListBox(kTradeOwnGrid, 33, 87, 37, 37, 3, 4, nullptr);
  d.AddInvenListBox(kTradeOtherGrid, 183, 87, 37, 37, 3, 4, nullptr);
  d.AddButton(kTradeCancelButton, 197, 249, GuiSprite(u"btn_TradeCancel.spr"), 0, 1, nullptr);
  CGUIListBox* chat = nullptr;
  // The new list box comes back through chat, and its measures are set only if the call succeeds
  // and gives a pointer.
  if (d.AddListBox(kTradeChatList, 25, 280, 278, 60, nullptr, 0, 0, &chat) && chat != nullptr) {
    chat->scrollBarWidth = 16;
    chat->rowHeight = 14;
    chat->textOffsetX = 10;
    chat->textOffsetY = 2;
    // Has to follow the four assignments, so that the rectangles are updated with the new
    // measures.
    chat->UpdateRects();
  }
  d.AddIMEEditBox(kTradeChatInput, nullptr, 40, 360, 27, 344, 257, 20, 1, nullptr);
  d.AddButton(kTradeReadyButton, 77, 249, GuiSprite(u"btn_TradeReady.spr"), 0, 0, nullptr);
  d.AddButton(kTradeOkButton, 137, 249, GuiSprite(u"btn_TradeOk.spr"), 0, 0, nullptr);
  FinishDialog(d);
}

}  // namespace vaelmoor
