#pragma once

#include <cstdint>

#include "ui/dialogs/shop_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC store: the NPC dialog's store button 49008 opens dialog 27000 from the store list
// table, its tab radios 27011 to 27015 list a tab's goods, the buy button 27001 of the three
// shop dialogs buys the selected entry (or opens the count box for goods that stack), 27005
// switches to the buy-back list and its back button 27009 returns. Main thread.
class NpcStoreCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      49008,         kShopBuyButton,    kShopRepurchaseButton, kShopRepurchaseBackButton,
      kShopFirstTab, kShopFirstTab + 1, kShopFirstTab + 2,     kShopFirstTab + 3,
      kShopLastTab};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Whether the store sells the item one at a time (it does not stack).
bool IsSingleStoreItem(int32_t itemId);
// The one builder of the buy-back request 755: the entry at `buybackIndex` (-1: none, which
// asks for the buy-back list) holding `itemId`, sent to the field server.
void SendNpcStoreBuyback(int32_t buybackIndex, int32_t itemId);

}  // namespace vaelmoor
