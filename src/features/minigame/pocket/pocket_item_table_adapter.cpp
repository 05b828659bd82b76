/*
 * Gives the GUI access to the shared pocket table and to the gift-pocket file. ShowPocketOf
 * chooses the pocket, and Find and ShownPocketItem then answer from the table's currentPocket. The
 * roulette's candidates do not use that table; they come from a GiftPocket built for each call.
 */
#include "features/minigame/pocket/pocket_item_table_adapter.h"

#include <algorithm>

#include "features/minigame/pocket/gift_pocket.h"
#include "features/minigame/pocket/pocket_item_table.h"

namespace vaelmoor {

std::optional<PocketTableEntry> PocketItemTableAdapter::Find(int32_t index) {
  const GPorketItemTable& table = GetPocketItemTable();
  // currentPocket is -1 until a pocket has been shown, so there is no entry before that.
  if (index < 0 || index >= GPorketItemTable::kSlots || table.currentPocket < 0)
    return std::nullopt;
  const PocketRecord* record = table.Find(static_cast<uint32_t>(table.currentPocket));
  if (record == nullptr) return std::nullopt;
  const PocketSlot& s = record->slots[static_cast<size_t>(index)];
  // The order differs from PocketSlot's: valueD comes third, ahead of the item id.
  return PocketTableEntry{s.flag, s.valueA, s.valueD, s.itemId, s.valueB, s.valueC};
}

bool PocketItemTableAdapter::ShowPocketOf(int32_t itemId) {
  GPorketItemTable& table = GetPocketItemTable();
  // Checking first leaves the window and currentPocket untouched for an item that is not a pocket.
  if (itemId <= 0 || table.Find(static_cast<uint32_t>(itemId)) == nullptr) return false;
  table.ShowPocket(static_cast<uint32_t>(itemId));
  return true;
}

int32_t PocketItemTableAdapter::ShownPocketItem() {
  // The table's -1 for no pocket becomes 0 here.
  return std::max(GetPocketItemTable().currentPocket, 0);
}

void PocketItemTableAdapter::CloseGiftPocketContent() {
  CGUIDialog& window = GetPocketItemTable().window;
  if (window.visible) window.SetVisible(0);
}

std::vector<GiftRouletteCandidate> PocketItemTableAdapter::ReadGiftPocketCandidates(
    int32_t pocketId, uint8_t flagA, uint8_t flagB) {
  GiftPocket pocket;
  // A missing file shows its box and leaves the roulette without candidates; it then spins
  // nothing.
  pocket.Load(static_cast<uint32_t>(pocketId), flagA, flagB);
  // Load has already shuffled the prizes, so the candidates follow that order.
  std::vector<GiftRouletteCandidate> candidates;
  candidates.reserve(pocket.prizes.size());
  for (const GiftPocketPrize& prize : pocket.prizes) {
    GiftRouletteCandidate c;
    c.Name = prize.name;
    c.Values = {static_cast<int32_t>(prize.count), static_cast<int32_t>(prize.valueA),
                static_cast<int32_t>(prize.valueB)};
    c.Icon = prize.icon;
    candidates.push_back(c);
  }
  return candidates;
}

}  // namespace vaelmoor
