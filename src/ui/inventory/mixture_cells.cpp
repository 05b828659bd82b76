#include "ui/inventory/mixture_cells.h"

#include <array>

#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

constexpr int32_t kSpecialIngredient = 8849013;
constexpr int32_t kAdditiveS2 = 8844016;
constexpr int32_t kAdditiveS8 = 8844110;
constexpr int32_t kAdditiveS5 = 8844117;

struct MixBand {
  int32_t first = 0;
  int32_t last = 0;
};

constexpr std::array<MixBand, 22> kNeverTaken = {{
    {9511071, 9511072}, {9518001, 9518002}, {8619301, 8619302}, {9519301, 9519302},
    {9511101, 9511102}, {9512471, 9512472}, {8610851, 8610851}, {8610821, 8610821},
    {8619011, 8619014}, {8619021, 8619023}, {8619031, 8619031}, {8619041, 8619042},
    {8619051, 8619056}, {8610391, 8610392}, {8689001, 8689002}, {8610725, 8610730},
    {8610781, 8610781}, {8610792, 8610792}, {8619001, 8619001}, {9518000, 9518999},
    {8650001, 8650999}, {8612171, 8612172},
}};

bool IsS2(int32_t id) {
  return id >= 9510001 && id <= 9609998;
}
bool IsS8(int32_t id) {
  return id >= 8610001 && id <= 8689998;
}
bool IsS5(int32_t id) {
  return id >= 8410001 && id <= 8509998;
}

void MixNotice(int32_t text) {
  Notice(text, 255, 50, 50, 1600);
}

int32_t CellItem(const CGUIDialog* d, uint32_t id) {
  const CGUISlot* cell = d != nullptr ? d->GetSlot(id) : nullptr;
  return cell != nullptr ? cell->ContentId : -1;
}

// The cell takes the held item, which is zeroed; a stale result goes with it.
void Accept(CGUISlot& cell) {
  cell.SetContent(HeldItemRef.itemId, HeldItemRef.container, HeldItemRef.cell);
  HeldItemRef.Set(0, 0, 0);
  if (cell.dialog != nullptr)
    if (CGUISlot* result = cell.dialog->GetSlot(70396)) result->SetContent(-1, -1, -1);
}

// Steps 1 to 5 of both ingredient cells; true when the click ends there.
bool IngredientRefused(int32_t other, bool first) {
  const int32_t held = HeldItemRef.itemId;
  if ((other > 9510000 && other < 9609999) || (first && other == kSpecialIngredient)) {
    if (IsS8(held) || IsS5(held)) return MixNotice(1074398), true;
  } else if (other > 8610000 && other < 8689999) {
    if (IsS2(held) || IsS5(held)) return MixNotice(1074399), true;
  } else if (other > 8410000 && other < 8509999) {
    if (IsS2(held) || IsS8(held)) return MixNotice(1074399), true;
  }
  if (first && held == kSpecialIngredient) return MixNotice(1080127), true;
  if (MixtureNeverTakes(held)) {
    MixNotice(1080130);
    HeldItemRef.Clear();
    return true;
  }
  return false;
}

bool HoldsSection(const CGUIDialog* d, int section) {
  const ItemDatabase& items = GetItemDatabase();
  for (uint32_t id : {70393u, 70395u}) {
    const int32_t item = CellItem(d, id);
    if ((section == 8 && items.FindSection8(item) != nullptr) ||
        (section == 2 && items.FindSection2(item) != nullptr) ||
        (section == 5 && items.FindSection5(item) != nullptr))
      return true;
  }
  return false;
}

}  // namespace

bool MixtureNeverTakes(int32_t id) {
  for (const MixBand& b : kNeverTaken)
    if (id >= b.first && id <= b.last) return true;
  return false;
}

// The ingredient paths that take an item need the part kind and grade of its section-2, -5 or
// -8 record, which the item file's layout does not place yet: past the refusals nothing is
// taken.
void MixtureFirstCellLeftClick(CGUISlot& slot) {
  if (HeldItemRef.itemId <= 0) return;
  IngredientRefused(CellItem(slot.dialog, 70395), true);
}

void MixtureSecondCellLeftClick(CGUISlot& slot) {
  if (HeldItemRef.itemId <= 0 || IngredientRefused(CellItem(slot.dialog, 70393), false)) return;
  // The special ingredient goes in without the ingredient rules.
  if (HeldItemRef.itemId == kSpecialIngredient && HasInventoryRoomForItem(6)) Accept(slot);
}

void MixtureAdditiveCellLeftClick(CGUISlot& slot) {
  const int32_t held = HeldItemRef.itemId;
  if (held <= 0) return;
  const bool pocket3 = GetItemPocket(held, HeldItemRef.container) == 3;
  if (HeldItemRef.itemId <= 0) return;  // an equipped or stored item was let go
  const bool s8 = HoldsSection(slot.dialog, 8);
  const bool s2 = HoldsSection(slot.dialog, 2);
  const bool s5 = HoldsSection(slot.dialog, 5);
  if ((s5 && held == kAdditiveS5 && pocket3) || (s8 && held == kAdditiveS8 && pocket3) ||
      (s2 && held == kAdditiveS2 && pocket3))
    return Accept(slot);
  if (!s8 && !s2 && !s5 &&
      ((held == kAdditiveS2 && pocket3) || held == kAdditiveS8 || held == kAdditiveS5))
    Accept(slot);
}

}  // namespace vaelmoor
