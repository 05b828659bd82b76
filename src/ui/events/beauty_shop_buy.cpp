/*
 * Sends the purchase of the look picked in the beauty shop's list. The pressed cell is an index
 * into the item block the list was filled from, where an offer's count is its price, and that
 * price is compared with the currency held. A text box replaces the message when no look is
 * picked, the cell is out of range, no currency is held or the look has no kind.
 */
#include "ui/events/beauty_shop_buy.h"

#include <cstddef>
#include <cstdint>

#include "field/field_server.h"
#include "gamedata/item_database.h"
#include "gui/beauty_shop_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "net/wire_bytes.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kBeautyCurrency = 8990168;
constexpr int32_t kBeautyCurrencyPocket = 4;

// 1 for a section-10 item, 2 for section 9, 3 for section 24; the later section wins.
uint8_t LookKind(int32_t itemId) {
  const ItemDatabase& items = GetItemDatabase();
  // Zero remains when none of the three sections knows the item, and the buyer refuses that.
  uint8_t kind = 0;
  if (items.FindSectionBytes(10, itemId) != nullptr) kind = 1;
  if (items.FindSectionBytes(9, itemId) != nullptr) kind = 2;
  if (items.FindSectionBytes(24, itemId) != nullptr) kind = 3;
  return kind;
}

}  // namespace

void OnBeautyShopBuy() {
  CGUIDialog* shop = FindDialog(kBeautyShopDialogId);
  const auto* list = shop != nullptr ? static_cast<const CGUIInvenListBox*>(
                                           shop->GetControl(kBeautyShopLooksList, kGuiInvenListBox))
                                     : nullptr;
  const int32_t row = list != nullptr ? list->pressedCell : -1;
  if (row < 0 || g_pMyInfoState == nullptr) return ShowTextBox(1074608);
  const auto& offers = g_pMyInfoState->Pockets().itemAreaB;
  // A cell past the looks' block holds nothing.
  if (static_cast<size_t>(row) >= offers.size()) return ShowTextBox(1074617);
  const ItemData& offer = offers[static_cast<size_t>(row)];
  const int32_t held = CountItemStacksInPocket(kBeautyCurrencyPocket, kBeautyCurrency).total;
  // Too few currency items still send the kind, with item 0.
  const int32_t item = ItemStackCount(offer) <= held ? offer.itemId : 0;
  // The kind comes from the offer's own id, not from the item being sent, so it stays right when
  // that item is 0.
  const uint8_t kind = LookKind(offer.itemId);
  if (held < 1 || kind < 1) return ShowTextBox(1074617);
  auto m = NewUnnumberedFieldMessage<24>(950);
  PutLe32(m.data() + 16, static_cast<uint32_t>(item));
  m[20] = kind;
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace vaelmoor
