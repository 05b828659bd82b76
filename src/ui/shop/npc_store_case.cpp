/*
 * Runs the NPC store: opening it from the NPC dialog, switching its tabs, buying, and swapping to
 * the buy-back list and back. ShopTradeMode tells the buy handler which view is in use, 1 for the
 * goods and 0 for the buy-back list. Opening sets CurrentStoreId, the store list id and the NPC id
 * on the buy buttons, and purchases depend on all three. Goods come from the store-item table,
 * filtered by the current store. BuybackRequestAllowed is set on entering the buy-back view and
 * cleared by a request for an item or on leaving.
 */
#include "ui/shop/npc_store_case.h"
#include "field/field_msg_builders.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "device/sound_front_ends.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_state_port.h"
#include "platform/format.h"
#include "scripting/scripting_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/state_state.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/number_entry_case.h"
#include "ui/events/shop_purchase_count.h"
#include "ui/inventory/inventory_page_reset.h"
#include "ui/shop/npc_shop_dialogs.h"
#include "ui/shop/npc_shop_tab_case.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kNoCell = 0xFF;
// This NPC's store opens only while the side flag is 1 or 2.
constexpr int32_t kSideRestrictedNpc = 4214008;
constexpr int32_t kNoBuybackMap = 1951;

// A goods row of the store-item table as the file lays it out.
struct GoodsRow {
  int32_t id = 0;
  uint32_t store = 0;
  // 0 takes the row out of the store altogether: it is neither listed nor matched on purchase.
  uint8_t enabled = 0;
  uint8_t tab = 0;
  int32_t item = 0;
  uint32_t price = 0;
  // How the row is paid: 0 with money, 1 with PvP points, 2 with the item named in cost.
  uint8_t kind = 0;
  // -1 means that no item is asked as payment.
  int32_t cost = -1;
  uint8_t display = 0;
};

GoodsRow ReadGoods(int32_t key, const TB_NPCSTOREITEM& record) {
  GoodsRow r;
  r.id = key;
  r.store = record.value;
  r.enabled = record.enabled;
  r.tab = record.tab;
  r.item = record.itemId;
  r.price = record.price;
  r.kind = record.kind;
  r.cost = record.costItemId;
  r.display = record.display;
  return r;
}

// The visitor returns true to go on to the next record and false to stop the walk.
template <typename Visit>
void ForEachGoods(Visit visit) {
  for (const auto& [key, record] : CreateAndLoad(g_pNpcStoreItemTbl).Records())
    if (!visit(ReadGoods(key, *record))) return;
}

bool OfCurrentStore(const GoodsRow& r) {
  return r.enabled != 0 && r.store == static_cast<uint32_t>(CurrentStoreId);
}

// A cost of -1 goes into the list as 4294967295, and Selected casts it back to -1.
void FillTab(CGUIListBoxMCol& list, uint8_t tab) {
  list.RemoveAllItems();
  ForEachGoods([&](const GoodsRow& r) {
    if (OfCurrentStore(r) && r.tab == tab)
      list.AddItem(r.item, static_cast<int32_t>(r.price), r.display, static_cast<uint32_t>(r.cost));
    return true;
  });
}

MyInfoState* Own() {
  return g_pMyInfoState;
}

// Without the own state this is 0, so a purchase with a positive price is refused as unaffordable.
int64_t Money() {
  return Own() != nullptr ? Own()->Pockets().money : 0;
}

int64_t Points() {
  return Own() != nullptr ? Own()->Character().pvpPoint : 0;
}

// The count of an item over the usable cells of its pocket.
int64_t HeldInItsPocket(int32_t itemId) {
  // Pockets count from 1 while the array counts from 0, so an item without a valid pocket must
  // leave before the index is formed.
  const int32_t pocket = GetItemPocket(itemId, -1);
  if (Own() == nullptr || pocket < 1 || pocket > kInventoryPockets) return 0;
  const auto& cells = Own()->Pockets().pockets[static_cast<size_t>(pocket - 1)];
  // A negative slot count becomes 0 and a count above the array's size is capped, so the loop
  // stays inside the pocket.
  const size_t n =
      std::min(static_cast<size_t>(std::max(GetPocketSlotCount(pocket), 0)), cells.size());
  int64_t held = 0;
  for (size_t i = 0; i < n; ++i)
    if (cells[i].itemId == itemId) held += ItemStackCount(cells[i]);
  return held;
}

void RedNotice(int32_t textId) {
  AddTextNotice(textId, 255, 50, 50, 1600);
}

// Names the store by the list id that TakeStoreList recorded, so a store must have been opened
// first.
void SendPurchase(int32_t rowId, int32_t count) {
  const FieldMsg965 m = BuildFieldMsg965(static_cast<int32_t>(GetShopState().NpcStoreListId),
                                         static_cast<uint32_t>(rowId), count);
  GetFieldServer().SendMsg965(m.data());
}

// Clearing the flag holds back further buy-back requests from the buy handler until the flag is
// set again.
void SendBuyback(int32_t index, int32_t itemId) {
  SendNpcStoreBuyback(index, itemId);
  GetShopState().BuybackRequestAllowed = 0;
}

// The selected entry of a shop list: item id, price, cost item and the buy-back index.
struct Selection {
  // False when nothing usable is selected; the other fields then keep their defaults.
  bool ok = false;
  int32_t item = 0;
  int64_t price = 0;
  int32_t cost = -1;
  int32_t index = -1;
};

Selection Selected(CGUIDialog& dialog, uint32_t listId) {
  Selection s;
  const CGUIListBoxMCol* list = dialog.GetListBoxMCol(listId);
  // A row holds two cells, so a cell number of 2 or more means no selection and must not index the
  // row's arrays.
  if (list == nullptr || list->selectedCell >= 2) return s;
  const MColItemPairRow* row = list->GetItem(list->selected);
  if (row == nullptr) return s;
  s.ok = true;
  s.item = row->itemId[list->selectedCell];
  s.price = row->amount[list->selectedCell];
  s.cost = static_cast<int32_t>(row->extraValue[list->selectedCell]);
  // Numbers the cells across the rows: row 3, second cell gives 3 * 2 + 1 = 7.
  s.index = list->selected * 2 + list->selectedCell;
  return s;
}

// The count box for this purchase; its OK buys the count entered.
void OpenCountBox(const ShopPurchaseRecord& purchase) {
  OpenNumberEntry({1110006, 4, 32, u"1", false}, std::make_unique<ShopPurchaseCount>(purchase));
}

// Tabs count from 1, so tab k is the radio button kShopFirstTab - 1 + k. The list is emptied first
// and stays empty if the tab buttons do not exist.
bool OnNpcStoreTab(uint8_t tab) {
  CGUIDialog& shop = GetNpcShopDialogs().NpcShopDialog;
  CGUIListBoxMCol* list = shop.GetListBoxMCol(kShopGoodsList);
  if (list != nullptr) list->RemoveAllItems();
  if (shop.GetRadioButton(kShopFirstTab) == nullptr) return true;
  for (uint8_t k = 1; k <= 5; ++k)
    if (CGUIRadioButton* radio = shop.GetRadioButton(kShopFirstTab - 1 + k))
      radio->SetChecked(k == tab ? 1 : 0, 1, 0);
  if (list != nullptr) FillTab(*list, tab);
  return true;
}

// The store list record of the NPC's store on this map: false leaves the store closed.
bool TakeStoreList(int32_t npc) {
  ShopState& st = GetShopState();
  CGUIDialog& shop = GetNpcShopDialogs().NpcShopDialog;
  // Set when the store has a record for another map or stage; it closes the store only if no
  // record fits.
  bool mismatch = false;
  bool taken = false;
  NpcStorelTbl& lists = CreateAndLoad(g_pNpcStorelTbl);
  for (const auto& [key, record] : lists.Records()) {
    const auto* b = reinterpret_cast<const uint8_t*>(record);
    uint32_t store = 0;
    int32_t owner = 0;
    uint16_t theme = 0;
    // The record is read by byte offset: store at 4, owner at 8, theme at 12, stage at 14, enabled
    // flag at 15 and tab values from 16. memcpy reads the wider fields without relying on
    // alignment.
    std::memcpy(&store, b + 4, 4);
    std::memcpy(&owner, b + 8, 4);
    std::memcpy(&theme, b + 12, 2);
    if (owner != npc || store != static_cast<uint32_t>(CurrentStoreId)) continue;
    // A disabled record of the store keeps it closed.
    if (b[15] == 0) return false;
    // The search goes on after a mismatch, because a later record of the same store may be for
    // this map and stage.
    if (theme != CurrentTheme() || b[14] != static_cast<uint8_t>(CurrentStage())) {
      mismatch = true;
      continue;
    }
    for (size_t t = 0; t < st.NpcStoreTabValues.size(); ++t) st.NpcStoreTabValues[t] = b[16 + t];
    // Keeps the low 16 bits of the key: 65541 becomes 5.
    st.NpcStoreListId = static_cast<int16_t>(key & 0xFFFF);
    // All tabs are hidden first, so those of the store shown before do not remain when this one
    // has fewer.
    for (uint32_t k = 0; k < 5; ++k)
      if (CGUIRadioButton* radio = shop.GetRadioButton(kShopFirstTab + k)) radio->visible = 0;
    for (uint32_t k = 0; k < 5; ++k) {
      CGUIRadioButton* radio = shop.GetRadioButton(kShopFirstTab + k);
      if (radio == nullptr || b[16 + k] == 0) continue;
      radio->visible = 1;
      radio->value = b[16 + k];
      // Checks the first tab and unchecks the others, matching the tab 1 goods that
      // OnNpcStoreButton lists.
      radio->SetChecked(k == 0 ? 1 : 0, k == 0 ? 1 : 0, 0);
    }
    if (CGUIStatic* title = shop.GetStatic(kShopTitle))
      title->SetTextNoResize(lists.TextOf(record->szText));
    taken = true;
    break;
  }
  const auto it = NpcIndex.find(npc);
  if (it == NpcIndex.end() || it->second == nullptr) return false;
  // One record for another map and none for this one gives false; the same record followed by a
  // fitting one gives true.
  return !(mismatch && !taken);
}

// Also called by OnBuybackListBack to reopen the store. Steps that can refuse come before the NPC
// dialog is hidden, so a refusal leaves that dialog as it was.
bool OnNpcStoreButton(GuiEvent& event) {
  NpcShopDialogs& shops = GetNpcShopDialogs();
  if (shops.NpcShopDialog.visible) {
    ShowTextBox(1010196);
    return false;
  }
  ShopTradeMode = 1;
  // Marks the store as opened through its NPC, which decides how OnBuybackListBack reopens it.
  g_StateState.fixedStore.PortableStoreOpen = 0;
  CGUIDialog& npcDialog = GetNpcQuestDialogs().NpcSayDialog;
  const CGUIButton* button = npcDialog.GetButton(49008);
  // Taken from the NPC dialog's own button and not from event.control, which is a different button
  // when the buy-back list leads here.
  const int32_t npc = button != nullptr ? button->userValue1 : 0;
  // The store shown is the one the script's shop button offers.
  CurrentStoreId = GetScriptingState().NewShopKind;
  if (!TakeStoreList(npc)) return true;
  if (npc == kSideRestrictedNpc) {
    const int32_t side = GetShopStatePort().GameStateSideFlag();
    if (side != 1 && side != 2) {
      AddTextNotice(1041043, 255, 255, 255, 1000);
      return true;
    }
  }
  CGUIDialog& shop = shops.NpcShopDialog;
  if (CGUIListBoxMCol* list = shop.GetListBoxMCol(kShopGoodsList)) {
    FillTab(*list, 1);
    list->UpdateRects();
  }
  CGUIDialog::ClearFocus();
  if (event.control != nullptr) event.control->mouseOver = 0;
  npcDialog.SetVisible(0);
  if (CGUIButton* buy = shop.GetButton(kShopBuyButton)) {
    buy->userValue1 = npc;
    // The exchange shop shares this dialog and changes the buy picture and hides the buy-back
    // button, so both are set again on opening.
    buy->sprite = GuiSprite(u"btn_buy.spr");
  }
  ShopDialogMode(shop) = 0;
  if (CGUIButton* change = shop.GetButton(kShopRepurchaseButton)) change->visible = 1;
  // The buy-back dialog has its own buy button, and the buy handler reads the NPC id from
  // whichever button was pressed.
  if (CGUIButton* buy = shops.ShopRepurchaseDialog.GetButton(kShopBuyButton)) buy->userValue1 = npc;
  shops.ShopRepurchaseDialog.SetVisible(0);
  // The bag beside the store shows its item page: the second page's controls go with it.
  UpdateInventoryControls();
  if (CGUIRadioButton* first =
          GetInventoryDialogs().InventoryDialog.GetRadioButton(kInventoryBasicSlotsTab))
    first->SetChecked(1, 1, 0);
  OpenShopBesideInventory(shop);
  return true;
}

// Takes the selection of the current view, checks the NPC and a free bag slot, then follows one of
// two ways: single items are checked against the payment and requested at once, while the others
// may go through the count box.
bool OnNpcStoreBuy(GuiEvent& event) {
  auto* button = dynamic_cast<CGUIButton*>(event.control);
  if (button == nullptr) return true;
  NpcShopDialogs& shops = GetNpcShopDialogs();
  ShopState& st = GetShopState();
  const bool goodsView = ShopTradeMode != 0;
  Selection s;
  if (!goodsView) {
    s = Selected(shops.ShopRepurchaseDialog, kShopRepurchaseList);
    if (!s.ok) return true;
  } else if (shops.NpcShopDialog.visible) {
    s = Selected(shops.NpcShopDialog, kShopGoodsList);
    if (!s.ok) return true;
    // Kept in the shop state because the row checks further down compare it with each row's cost
    // item.
    st.NpcStoreSelectedCost = s.cost;
    const float d = StoreDiscountApplies() ? 0.1f : 0.0f;
    // The product is cut to a whole number, and 0.1f is slightly more than a tenth: 1000 becomes
    // 899.99… and then 899, before the level discount is applied.
    const auto reduced =
        static_cast<int32_t>(static_cast<double>(s.price) * (1.0 - static_cast<double>(d)));
    s.price = GetShopStatePort().ApplyLevelDiscount(reduced, s.item);
  } else if (shops.PvpPointShopDialog.visible) {
    s = Selected(shops.PvpPointShopDialog, kShopGoodsList);
    if (!s.ok) return true;
  } else {
    s = Selection{};
  }
  const int32_t npc = button->userValue1;
  if (npc <= 0) return true;

  const int32_t pocket = GetItemPocket(s.item, -1);
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  if (pocket >= 1 && pocket <= 5 && inventory.visible) {
    // Brings the bag to the page the item will land on: pocket 2 is radio button 11002. A page
    // already checked is left alone.
    CGUIRadioButton* tab = inventory.GetRadioButton(11000u + static_cast<uint32_t>(pocket));
    if (tab != nullptr && !tab->checked) {
      inventory.SendEvent(0x0101, 1, tab);
      PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
    }
  }
  // Comes before the payment checks, so a full pocket is reported even when the price could not be
  // paid.
  if (FindFreeSlotInPocket(pocket) < 0) {
    ShowReadyTextBox(FormatW(StringText(110020), std::u16string_view(StringText(110899 + pocket))),
                     11051);
    return true;
  }

  if (IsSingleStoreItem(s.item)) {
    // Separates a refusal from finding no matching row; the buy-back request after the loop is
    // sent only in the second case.
    bool refused = false;
    ForEachGoods([&](const GoodsRow& r) {
      if (!OfCurrentStore(r) || r.item != s.item) return true;
      bool buy = false;
      if (r.kind == 0 && st.NpcStoreSelectedCost == -1) {
        if (s.price > Money()) {
          RedNotice(1071016);
          refused = true;
          return false;
        }
        buy = true;
      } else if (r.kind == 1) {
        if (s.price > Points()) {
          RedNotice(1074364);
          refused = true;
          return false;
        }
        buy = true;
      } else if (r.kind == 2 && r.cost == st.NpcStoreSelectedCost) {
        if (s.price > HeldInItsPocket(r.cost)) {
          RedNotice(1140414);
          refused = true;
          return false;
        }
        // Rows paid with an item are bought here in the goods view alone; in the buy-back view the
        // request after the loop covers them.
        buy = goodsView;
      }
      if (!buy) return true;
      if (goodsView) {
        SendPurchase(r.id & 0xFFFF, 1);
        return true;
      }
      // An earlier pass of this loop may have sent the buy-back and cleared the flag, so a second
      // matching row stops here without sending again.
      if (st.BuybackRequestAllowed == 0) {
        refused = true;
        return false;
      }
      SendBuyback(s.index, s.item);
      return true;
    });
    // Covers bought-back items that the loop found no row for. If the loop already sent the
    // request, the flag is 0 and nothing more goes out.
    if (!refused && !goodsView && st.BuybackRequestAllowed != 0) SendBuyback(s.index, s.item);
    return true;
  }

  // Remembers the first row of this item with kind 0 to 2; its id and kind steer the rest of the
  // purchase.
  ForEachGoods([&](const GoodsRow& r) {
    if (!OfCurrentStore(r) || r.item != s.item || r.kind > 2) return true;
    st.NpcStoreBuyRowId = static_cast<int16_t>(r.id & 0xFFFF);
    st.NpcStoreBuyKind = r.kind;
    return false;
  });
  // This item lies in a range IsSingleStoreItem counts as stacking, so it gets here; it is still
  // bought one at a time, without the count box.
  if (s.item == 8860121) {
    if (s.price > Money()) {
      RedNotice(1071016);
      return true;
    }
    SendPurchase(st.NpcStoreBuyRowId, 1);
    return true;
  }
  const CGUIDialog& view = goodsView ? shops.NpcShopDialog : shops.ShopRepurchaseDialog;
  if (view.visible) {
    // The button gives up hover, focus and its pressed state before a count box can open over the
    // view.
    if (GUIHoverControl != nullptr) GUIHoverControl->OnMouseLeave();
    CGUIDialog::ClearFocus();
    button->pressed = 0;
  }
  const ShopPurchaseRecord purchase{npc, s.item, static_cast<int32_t>(s.price)};
  const int32_t stack = GetItemDatabase().GetItemValueC(s.item);
  // A stack value of 1 gives 1; a stack value of 100 with kind 0 gives 0.
  ShopPurchaseSingle = stack < 2 || st.NpcStoreBuyKind < 0 ? 1 : 0;
  // Goods with a stack value of 100 open the count box, and goods with 1 are requested singly. A
  // buy-back with a stack value of 100 and kind 0 reaches the last branch.
  if (goodsView && stack > 1 && st.NpcStoreBuyKind >= 0) {
    OpenCountBox(purchase);
  } else if (st.NpcStoreBuyKind == 1 || st.NpcStoreBuyKind == 2 || stack == 1) {
    SendPurchase(st.NpcStoreBuyRowId, 1);
  } else if (st.BuybackRequestAllowed != 0) {
    const Selection back = Selected(shops.ShopRepurchaseDialog, kShopRepurchaseList);
    if (back.ok) SendBuyback(back.index, s.item);
  }
  return true;
}

// The buy-back list replaces the store at its place; the list is asked for. Map 1951 has no
// buy-back: the tab does nothing there.
bool OnShopSellTab(GuiEvent& event) {
  if (CurrentTheme() == kNoBuybackMap) return true;
  NpcShopDialogs& shops = GetNpcShopDialogs();
  CGUIDialog& back = shops.ShopRepurchaseDialog;
  back.SetVisible(1);
  // Drops any item held for sale, so it does not carry over into the buy-back view.
  SaleItem = ItemDragRef{0, 0, 0};
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  // An open number entry belongs to the view being left. The hover pointer is cleared first, as it
  // may point at a control of that dialog.
  if (entry.visible) {
    GUIHoverControl = nullptr;
    CGUIDialog::ClearFocus();
    entry.SetVisible(0);
  }
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->mouseOver = 0;
    event.control->dialog->SetVisible(0);
  }
  // The buy-back list is now the store's view, and one buy-back may be asked for.
  ShopTradeMode = 0;
  GetShopState().BuybackRequestAllowed = 1;
  // Index -1 with item 0 asks for the list itself. It bypasses SendBuyback, which would clear the
  // flag set just above.
  SendNpcStoreBuyback(-1, 0);
  // The hidden store dialog still holds its position, so the list appears exactly where the store
  // stood.
  back.SetLocation(shops.NpcShopDialog.x, shops.NpcShopDialog.y);
  back.Refresh();
  return true;
}

bool OnBuybackListBack(GuiEvent& event) {
  NpcShopDialogs& shops = GetNpcShopDialogs();
  CGUIDialog& back = shops.ShopRepurchaseDialog;
  // Saved now because reopening through the NPC button puts the store at (300, 150); the position
  // is applied again once it is open.
  const int32_t x = back.x;
  const int32_t y = back.y;
  back.SetVisible(0);
  back.OnFocusOut();
  if (CGUIListBoxMCol* list = back.GetListBoxMCol(kShopRepurchaseList)) list->RemoveAllItems();
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  if (entry.visible) {
    GUIHoverControl = nullptr;
    CGUIDialog::ClearFocus();
    entry.SetVisible(0);
  }
  CGUIDialog::ClearFocus();
  if (event.control != nullptr) {
    event.control->mouseOver = 0;
    // Hides the dialog the button belongs to before reopening, since OnNpcStoreButton refuses
    // while the store dialog is visible.
    if (event.control->dialog != nullptr) event.control->dialog->SetVisible(0);
  }
  ShopTradeMode = 1;
  GetShopState().BuybackRequestAllowed = 0;
  // The store opens again as it was opened: without its NPC, or as its NPC's button opens it.
  if (g_StateState.fixedStore.PortableStoreOpen != 0 && Own() != nullptr)
    Own()->FillListDialog();
  else
    OnNpcStoreButton(event);
  shops.NpcShopDialog.SetLocation(x, y);
  shops.NpcShopDialog.Refresh();
  event.control = nullptr;
  return true;
}

}  // namespace

// The index is the one Selected computes, row * 2 + cell; -1 with item 0 requests the whole list.
void SendNpcStoreBuyback(int32_t buybackIndex, int32_t itemId) {
  FieldMsg755 m;
  m.Init().SetBuybackIndex(buybackIndex).SetItemId(static_cast<uint32_t>(itemId));
  GetFieldServer().SendPacket(m.data(), FieldMsg755::kSize);
}

// Items outside these ranges and ids are sold one at a time. Both ends are included: 8800001
// stacks, 8800000 does not.
bool IsSingleStoreItem(int32_t itemId) {
  const bool stacks =
      (itemId >= 8800001 && itemId <= 8909998) || (itemId >= 7810001 && itemId <= 7909998) ||
      (itemId >= 1100001 && itemId <= 1199998) || (itemId >= 1200001 && itemId <= 1299998) ||
      itemId == 8990111 || itemId == 8991003 || itemId == 8991004 || itemId == 8991005;
  return !stacks;
}

bool NpcStoreCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 49008:
      return OnNpcStoreButton(event);
    case kShopBuyButton:
      return OnNpcStoreBuy(event);
    case kShopRepurchaseButton:
      return OnShopSellTab(event);
    case kShopRepurchaseBackButton:
      return OnBuybackListBack(event);
    default:
      // Turns the button id into a tab counted from 1: kShopFirstTab + 2 gives tab 3. This relies
      // on no ids other than the tabs' reaching the default branch.
      return OnNpcStoreTab(static_cast<uint8_t>(event.id - kShopFirstTab + 1));
  }
}

}  // namespace vaelmoor
