/*
 * Asks the NPC script for a map of item to price and an NPC number, then fills and shows the
 * exchange shop from them with the bag beside it. The NPC number is stored on the buttons as a
 * user value, which is how a later click can tell whose shop it is.
 */
#include "ui/events/exchange_shop_open.h"

#include <cstdint>
#include <map>

#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/script_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The title of a trade NPC's shop; 0 for an NPC that keeps none.
int32_t TradeShopTitle(int32_t npc) {
  if (npc == 4300129) return 1149250;
  if (npc == 4314003) return 1140440;
  return 0;
}

}  // namespace

void OpenExchangeShopDialog(CGUIControl* control) {
  if (ScriptState == nullptr) return;
  std::map<int32_t, int32_t> rewards;
  int32_t npc = 0;
  {
    // The block ends the call object's life before the windows are touched.
    LuaDispatcher call(ScriptState, "getExchange", 2);
    call.PopIntMap(rewards);
    call.PopInt(npc);
  }
  const auto present = NpcIndex.find(npc);
  if (present == NpcIndex.end() || present->second == nullptr) return;
  if (CGUIDialog* shop = FindDialog(kNpcShopDialogId))
    if (CGUIButton* buy = shop->GetButton(kShopBuyButton))
      buy->userValue1 = static_cast<uint32_t>(npc);
  const int32_t title = TradeShopTitle(npc);
  // An empty reward map or an NPC without a title skips the shop, but the closing step at the end
  // still runs.
  if (!rewards.empty() && title != 0) {
    CGUIDialog& shop = GetExchangeShopDialogs().ExchangeShopDialog;
    if (auto* list = shop.GetListBoxMCol(kExchangeShopList)) {
      list->RemoveAllItems();
      // The map is ordered by key, so the rows come out by ascending item id.
      for (const auto& [item, price] : rewards) list->AddItemValue(item, price);
      list->UpdateRects();
    }
    if (CGUIStatic* heading = shop.GetStatic(kExchangeShopHeading))
      heading->SetTextNoResize(StringText(title));
    if (CGUIButton* trade = shop.GetButton(kExchangeShopTradeButton))
      trade->userValue1 = static_cast<uint32_t>(npc);
    shop.SetVisible(1);
    shop.SetLocation(300, 150);
    shop.UpdateRect();
    shop.Refresh();
    CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
    bag.SetVisible(1);
    // Puts the bag's right edge at x 316, 16 past the shop's left edge: a bag 250 wide starts at
    // 66.
    bag.SetLocation(316 - bag.width, 150);
    bag.UpdateRect();
    bag.Refresh();
    // The old top dialog gives up the focus before the shop takes it; a shop already on top is
    // left alone.
    if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &shop) top->OnFocusOut();
    shop.OnFocusIn();
  }
  if (control != nullptr && control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    control->mouseOver = 0;
    control->dialog->SetVisible(0);
  }
}

}  // namespace vaelmoor
