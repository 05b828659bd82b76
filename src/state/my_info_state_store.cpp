// The fixed NPC store, opened without walking to its NPC, and the store prices: characters
// with 150 fame or more pay less for items marked as discountable.

#include <cstdint>
#include <cstring>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/state_state.h"
#include "tables/map_location_port.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

constexpr size_t kStoreAt = 4;
constexpr size_t kEnabledAt = 8;
constexpr size_t kItemAt = 10;
constexpr size_t kDiscountAt = 24;
constexpr int32_t kFixedStore = 10045;
constexpr uint32_t kFixedStoreNpc = 4210002;
constexpr uint32_t kStoreDialog = kNpcShopDialogId;

// Copies the bytes instead of casting the pointer, since offsets such as 10 and 19 are not aligned
// for a 32-bit read.
uint32_t Word(const uint8_t* bytes, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, bytes + at, 4);
  return v;
}

// Whether an enabled store-item record of the current store marks the item as discountable.
bool IsDiscounted(int32_t itemId) {
  // The answer depends on CurrentStoreId, so the same item may be discountable in one store and
  // not in another.
  for (const auto& [key, row] : CreateAndLoad(g_pNpcStoreItemTbl).Records()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(row);
    int32_t store = 0;
    int32_t item = 0;
    std::memcpy(&store, bytes + kStoreAt, 4);
    std::memcpy(&item, bytes + kItemAt, 4);
    if (bytes[kEnabledAt] != 0 && store == CurrentStoreId && item == itemId &&
        bytes[kDiscountAt] != 0)
      return true;
  }
  return false;
}

// Tiers are tested from the top, so the first match is the highest reached: fame 1500 gives 5.
// Fame under 300 gives 1, so the caller has to apply the minimum of 150 itself.
int64_t FamePercent(int32_t fame) {
  if (fame >= 6000) return 10;
  if (fame >= 4000) return 8;
  if (fame >= 2500) return 7;
  if (fame >= 1800) return 6;
  if (fame >= 1200) return 5;
  if (fame >= 800) return 4;
  if (fame >= 500) return 3;
  if (fame >= 300) return 2;
  return 1;
}

}  // namespace

void MyInfoState::FillListDialog() {
  FixedStoreState& globals = g_StateState.fixedStore;
  globals.secondByte = 0;
  ShopTradeMode = 1;
  // Set before the early returns below, so it stays set even when the window does not open.
  // IsDiscounted reads it later for the prices.
  CurrentStoreId = kFixedStore;
  CGUIDialog* store = FindDialog(kStoreDialog);
  NpcStorelTbl& lists = CreateAndLoad(g_pNpcStorelTbl);
  const TB_NPCSTOREL* config = nullptr;
  MapLocationPort& map = GetMapLocationPort();
  for (const auto& [key, row] : lists.Records()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(row);
    if (Word(bytes, 8) != kFixedStoreNpc || Word(bytes, 4) != kFixedStore) continue;
    // A zero in byte 15 of the store's row ends the call before the window is touched.
    if (bytes[15] == 0) return;
    uint16_t theme = 0;
    std::memcpy(&theme, bytes + 12, 2);
    const uint8_t stage = bytes[14];
    // A row with theme 0 and stage 0 is not tied to a map, and only such a row supplies the tabs
    // and title.
    if (theme == 0 && stage == 0) {
      if (store == nullptr || store->GetControlById(kShopFirstTab) == nullptr) continue;
      config = row;
      break;
    }
    // A row tied to another map stops the opening. One for the current map lets the loop go on; if
    // no untied row follows, the window opens with its tabs and title unchanged.
    if (theme != map.CurrentTheme() || stage != map.CurrentStage()) return;
  }
  if (store == nullptr) return;
  if (config != nullptr) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(config);
    std::memcpy(&globals.tabs[0], bytes, 2);
    for (uint32_t k = 0; k < 5; ++k) {
      globals.tabs[k + 1] = bytes[16 + k];
      // All five tabs are hidden first, so those without a value stay hidden after the next loop.
      if (CGUIControl* tab = store->GetControlById(kShopFirstTab + k)) tab->visible = 0;
    }
    for (uint32_t k = 0; k < 5; ++k) {
      const uint8_t value = bytes[16 + k];
      auto* tab = dynamic_cast<CGUIRadioButton*>(store->GetControlById(kShopFirstTab + k));
      if (value == 0 || tab == nullptr) continue;
      tab->visible = 1;
      tab->value = value;
      tab->SetChecked(k == 0 ? 1 : 0, 1, 0);
    }
    if (CGUIStatic* title = store->GetStatic(kShopTitle)) {
      const char16_t* text = lists.TextOf(config->szText);
      title->SetTextNoResize(FormatW(text != nullptr ? text : u"").c_str());
    }
  }
  if (CGUIListBoxMCol* goods = store->GetListBoxMCol(kShopGoodsList)) {
    // Without this, opening the store again would add its goods a second time.
    goods->RemoveAllItems();
    for (const auto& [key, row] : CreateAndLoad(g_pNpcStoreItemTbl).Records()) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(row);
      if (bytes[kEnabledAt] == 0 || static_cast<int32_t>(Word(bytes, kStoreAt)) != kFixedStore ||
          bytes[9] != 1)
        continue;
      goods->AddItem(static_cast<int32_t>(Word(bytes, kItemAt)),
                     static_cast<int32_t>(Word(bytes, 14)), bytes[23], Word(bytes, 19));
    }
    goods->UpdateRects();
  }
  // The window's shared button sprite stays the one the dialog was built with.
  if (CGUIButton* buy = store->GetButton(kShopBuyButton)) buy->userValue1 = kFixedStoreNpc;
  globals.PortableStoreOpen = 1;
  store->SetVisible(1);
  store->SetLocation(300, 150);
  store->Refresh();
  if (CGUIDialog* inventory = FindDialog(kInventoryDialogId)) {
    inventory->SetVisible(1);
    // Puts the inventory's right edge at x 316, 16 over the store's left edge at 300: a width of
    // 200 gives x 116.
    inventory->SetLocation(316 - inventory->width, 150);
    inventory->Refresh();
  }
  // The old top dialog loses focus first, so the store keeps it even when it was the top dialog
  // itself.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  store->focus = 1;
}

int64_t MyInfoState::GetStorePrice(int64_t price, int32_t itemId) const {
  const int32_t fame = Character().fame;
  if (fame < 150 || !IsDiscounted(itemId)) return price;
  // The discount is rounded down: a price of 199 at fame 500 gives 199 * 3 / 100 = 5, so 194 is
  // charged.
  return price - price * FamePercent(fame) / 100;
}

}  // namespace vaelmoor
