/*
 * Answers item questions by scanning a pocket's cells upward from 0, changing nothing. Each scan
 * takes its bound from UsableCells, which clamps the raw GetPocketSlotCount, and reads cells
 * through Record, which gives null without the own state. Counting and matching skip null records,
 * while the free-cell search takes one as free.
 */
#include "state/inventory_pocket_queries.h"

#include <algorithm>
#include <utility>

#include "state/my_info_state.h"
#include "state/own_limits.h"
#include "state/own_pockets.h"
#include "state/pocket_extension_port.h"

namespace vaelmoor {
namespace {

// The usable cells of a pocket, 0..72 whatever the extension count says.
int32_t UsableCells(int32_t pocket) {
  // The raw count can leave the range: extension 10 gives 84, cut to 72, and -5 gives -6, raised
  // to 0.
  return std::clamp(GetPocketSlotCount(pocket), 0, kPocketSlots);
}

const ItemData* Record(int32_t pocket, int32_t cell) {
  const MyInfoState* state = g_pMyInfoState;
  return state != nullptr ? state->ItemAt(pocket, cell) : nullptr;
}

constexpr std::pair<int32_t, int32_t> kRateItems[] = {
    {8999011, 70}, {8980157, 70}, {8980120, 75}, {8980137, 75}, {8980141, 75}, {8980154, 75},
    {8999010, 80}, {8980156, 80}, {8980121, 85}, {8980138, 85}, {8980142, 85}, {8980155, 85},
    {8999009, 90}, {8980122, 95}, {8980139, 95}, {8980143, 95}};

}  // namespace

int32_t GetPocketSlotCount(int32_t pocket) {
  if (pocket < 1 || pocket > 9) return 18;
  // The low byte is read as signed, so 255 becomes -1 and yields 18 cells, while 2 yields 36.
  const auto extension =
      static_cast<int8_t>(GetPocketExtensionPort().ExtensionCount(pocket) & 0xFF);
  return (extension * 3 + 12) * 2;
}

int32_t CountItemInPockets(int32_t itemId) {
  int32_t total = 0;
  for (int32_t pocket = 1; pocket <= kInventoryPockets; ++pocket) {
    const int32_t cells = UsableCells(pocket);
    for (int32_t cell = 0; cell < cells; ++cell)
      if (const ItemData* item = Record(pocket, cell); item != nullptr && item->itemId == itemId)
        total += item->Count;
  }
  return total;
}

PocketStacks CountItemStacksInPocket(int32_t pocket, int32_t itemId) {
  PocketStacks stacks;
  if (itemId == 0 || pocket < 1 || pocket > kInventoryPockets) return stacks;
  const int32_t cells = UsableCells(pocket);
  for (int32_t cell = 0; cell < cells; ++cell) {
    const ItemData* item = Record(pocket, cell);
    if (item == nullptr || item->itemId != itemId) continue;
    stacks.total += item->Count;
    // Set once, at the first match, while lastCell moves on with each later one: stacks in cells 3
    // and 7 give 3 and 7.
    if (stacks.firstCell < 0) stacks.firstCell = cell;
    stacks.lastCell = cell;
  }
  return stacks;
}

bool HasItemInPocket(int32_t pocket, int32_t itemId) {
  if (pocket < 1 || pocket > kInventoryPockets) return false;
  const int32_t cells = UsableCells(pocket);
  for (int32_t cell = 0; cell < cells; ++cell)
    if (const ItemData* item = Record(pocket, cell); item != nullptr && item->itemId == itemId)
      return true;
  return false;
}

int32_t FindFreeSlotInPocket(int32_t pocket) {
  if (pocket == 99) return 1;
  if (pocket < 1 || pocket > kInventoryPockets) return -1;
  const MyInfoState* state = g_pMyInfoState;
  // A negative value turns the reservation off, as for the pockets other than 5.
  const int32_t reserved = state != nullptr && pocket == 5 ? state->Pockets().ReservedPetCell : -1;
  const int32_t cells = UsableCells(pocket);
  for (int32_t cell = 0; cell < cells; ++cell) {
    if (reserved >= 0 && cell == reserved) continue;
    const ItemData* item = Record(pocket, cell);
    // An absent record counts as free, so without the own state the answer is cell 0 if the pocket
    // has usable cells.
    if (item == nullptr || item->itemId == 0) return cell;
  }
  return -1;
}

int32_t GetPriceRatePercent() {
  int32_t rate = 100;
  const int32_t cells = UsableCells(4);
  for (int32_t cell = 0; cell < cells; ++cell) {
    const ItemData* item = Record(4, cell);
    if (item == nullptr) continue;
    // Rates do not combine, the lowest wins: 8980122 (95) together with 8999011 (70) gives 70.
    for (const auto& [id, percent] : kRateItems)
      if (item->itemId == id) rate = std::min(rate, percent);
  }
  return rate;
}

}  // namespace vaelmoor
