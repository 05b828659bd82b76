/*
 * Opens a shop whose goods come from a Lua function chosen by the pressed NPC dialog button. The
 * script returns the goods and the NPC id; these fill the list, the title and the buy button of a
 * shop dialog, the NPC dialog closes, and the shop is shown beside the inventory. The exchange
 * button uses the NPC shop dialog, the category buttons the PvP point shop dialog. Nothing is
 * changed on screen when the script yields no usable goods.
 */
#include "ui/shop/npc_shop_tab_case.h"

#include <map>
#include <string>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/script_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Text shown when the NPC shop is already open.
constexpr int32_t kShopOpenRefusal = 1010196;
constexpr size_t kTitleUnits = 255;  // a 256-character buffer with its terminator

struct Category {
  uint32_t button;
  const char* function;
  int32_t shopTitle;     // NPC 4200001, mode 0
  int32_t specialTitle;  // NPCs 4240006 and 4240007, mode 1; 0: none
};
// For example, button 49159 runs getweapon, and its title is 1110010 at NPC 4200001 but 1112089 at
// NPC 4240006.
constexpr Category kCategories[] = {{49159, "getweapon", 1110010, 1112089},
                                    {49160, "getdress", 1110011, 1112090},
                                    {49161, "getspend", 1110012, 1112091},
                                    {49162, "getpet", 1110013, 0},
                                    {49168, "getother", 1110014, 0}};

// The goods (the script's last result, popped first) and the NPC id; false when the shop
// cannot open (no script state, no NPC object, no goods).
bool ReadGoods(const char* function, std::map<int32_t, int32_t>& goods, int32_t& npc) {
  if (ScriptState == nullptr) return false;
  {
    // The inner block ends the dispatcher's life before the NPC is looked up.
    LuaDispatcher call(ScriptState, function, 2);
    call.PopIntMap(goods);
    call.PopInt(npc);
  }
  const auto it = NpcIndex.find(npc);
  if (it == NpcIndex.end() || it->second == nullptr) return false;
  return !goods.empty();
}

// Old items go first, so reopening does not pile up goods. The map hands the goods over in
// ascending key order, and a key appears once.
void FillGoods(CGUIDialog& shop, const std::map<int32_t, int32_t>& goods) {
  CGUIListBoxMCol* list = shop.GetListBoxMCol(kShopGoodsList);
  if (list == nullptr) return;
  list->RemoveAllItems();
  for (const auto& [key, value] : goods) list->AddItemValue(key, value);
  list->UpdateRects();
}

// Text id 0 gives an empty title, which clears the one left from an earlier opening. A 300-unit
// text is cut to 255.
void SetTitle(CGUIDialog& shop, int32_t textId) {
  std::u16string title = textId != 0 ? std::u16string(StringText(textId)) : std::u16string();
  if (title.size() > kTitleUnits) title.resize(kTitleUnits);
  if (CGUIStatic* line = shop.GetStatic(kShopTitle)) line->SetTextNoResize(title.c_str());
}

// The NPC dialog closes: its focus, the button's mouse-over flag and the dialog itself.
void CloseNpcDialog(CGUIControl* button) {
  CGUIDialog::ClearFocus();
  if (button == nullptr) return;
  button->mouseOver = 0;
  if (button->dialog != nullptr) button->dialog->SetVisible(0);
}

// The buy button carries the NPC id; the store's buy handler reads it from there and buys nothing
// when it is 0 or less.
void SetShopNpc(CGUIDialog& shop, int32_t npc) {
  if (CGUIButton* buy = shop.GetButton(kShopBuyButton)) buy->userValue1 = npc;
}

}  // namespace

void OpenShopBesideInventory(CGUIDialog& shop) {
  shop.SetVisible(1);
  shop.SetLocation(300, 150);
  shop.Refresh();
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.SetVisible(1);
  // Puts the inventory's right edge at x = 316, 16 pixels over the shop's left edge at 300: a
  // 200-pixel-wide inventory starts at 116.
  inventory.SetLocation(316 - inventory.width, 150);
  inventory.Refresh();
  // The dialog on top gives up its focus before the shop takes it.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  shop.focus = 1;
}

bool NpcShopTabCase::OnGuiEvent(GuiEvent& event) {
  NpcShopDialogs& shops = GetNpcShopDialogs();
  // Checked before the script runs, so an open shop keeps its goods, title and NPC.
  if (shops.NpcShopDialog.visible) {
    ShowTextBox(kShopOpenRefusal);
    return false;
  }
  std::map<int32_t, int32_t> goods;
  int32_t npc = 0;
  if (event.id == 49179) {
    if (!ReadGoods("getExchange", goods, npc)) return true;
    CGUIDialog& shop = shops.NpcShopDialog;
    FillGoods(shop, goods);
    SetTitle(shop, 1064133);
    CloseNpcDialog(event.control);
    SetShopNpc(shop, npc);
    // An exchange has no buy-back list and its own buy picture. The NPC store uses the same dialog
    // and sets both controls back when it opens.
    if (CGUIButton* change = shop.GetButton(kShopRepurchaseButton)) change->visible = 0;
    if (CGUIButton* buy = shop.GetButton(kShopBuyButton))
      buy->sprite = GuiSprite(u"btn_BloodSeed_Exchange.spr");
    ShopDialogMode(shop) = 2;
    OpenShopBesideInventory(shop);
    return true;
  }
  const Category* category = nullptr;
  for (const Category& c : kCategories)
    if (c.button == event.id) category = &c;
  if (category == nullptr || !ReadGoods(category->function, goods, npc)) return true;
  CGUIDialog& catalogue = shops.PvpPointShopDialog;
  FillGoods(catalogue, goods);
  // Stays 0, an empty title, for other NPCs and for the pet and other categories at the two
  // special NPCs.
  int32_t title = 0;
  if (npc == 4200001) {
    title = category->shopTitle;
    ShopDialogMode(catalogue) = 0;
  } else if ((npc == 4240006 || npc == 4240007) && category->specialTitle != 0) {
    title = category->specialTitle;
    ShopDialogMode(catalogue) = 1;
  }
  SetTitle(catalogue, title);
  CloseNpcDialog(event.control);
  SetShopNpc(catalogue, npc);
  SetShopNpc(shops.NpcShopDialog, npc);
  OpenShopBesideInventory(catalogue);
  return true;
}

}  // namespace vaelmoor
