/*
 * Decides what a left click on the mixture's two ingredient cells and its additive cell does with
 * the item in HeldItemRef. An ingredient first passes IngredientRefused, then PathOf picks its
 * section, ComparisonEnds checks it against the other ingredient and FinalChecks either accepts it
 * or empties the clicked cell. Accept is the one step that moves the held item into a cell, and it
 * also empties the result cell. Some refusals show a notice and others end silently; the item
 * stays in hand unless HeldItemRef.Clear is called.
 */
#include "ui/inventory/mixture_cells.h"

#include <array>

#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/item_receiving_dialogs.h"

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

// Both ends of a band are included, so a single id is written twice, as with 8610851. Bands may
// overlap, since the first match settles it.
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
  // The cell must be filled before the held item is zeroed, because its values are read from
  // there. An id of 0 then makes the click handlers treat the hand as empty.
  cell.SetContent(HeldItemRef.itemId, HeldItemRef.container, HeldItemRef.cell);
  HeldItemRef.Set(0, 0, 0);
  if (cell.dialog != nullptr)
    if (CGUISlot* result = cell.dialog->GetSlot(kTorvaMixtureResultCell))
      result->SetContent(-1, -1, -1);
}

// Steps 1 to 5 of both ingredient cells; true when the click ends there.
bool IngredientRefused(int32_t other, bool first) {
  const int32_t held = HeldItemRef.itemId;
  // These open bounds cover the same ids as IsS2, IsS8 and IsS5: above 9510000 and below 9609999
  // is 9510001 to 9609998. For the first cell, the special ingredient in the second cell counts
  // like a section 2 item.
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
    // Unlike the refusals above, this one also lets go of the held item.
    HeldItemRef.Clear();
    return true;
  }
  return false;
}

// Asks the item database whether either ingredient cell holds a record of the section, where
// SectionOfItem goes by id band alone.
bool HoldsSection(const CGUIDialog* d, int section) {
  const ItemDatabase& items = GetItemDatabase();
  for (uint32_t id : {kTorvaMixtureFirstCell, kTorvaMixtureSecondCell}) {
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

namespace {

// One ingredient path: the section, the bag pocket, the additive that goes with it and the
// room code the result needs.
struct MixPath {
  int32_t section = 0;
  int32_t pocket = 0;
  int32_t additive = 0;
  int32_t room = 0;
};

// The path the held item takes, with the additive cell empty or holding the path's additive;
// section 0 for none.
MixPath PathOf(const CGUIDialog* d, int32_t held) {
  const int32_t pocket = GetItemPocket(held, HeldItemRef.container);
  MixPath path;
  // The id bands don't overlap, so at most one path is set. Item 8610005 in pocket 2 gives section
  // 8 and room code 7, but with kAdditiveS2 already in the additive cell the result is section 0.
  if (pocket == 1 && IsS2(held)) path = {2, 1, kAdditiveS2, 6};
  if (pocket == 2 && IsS8(held)) path = {8, 2, kAdditiveS8, 7};
  if (pocket == 2 && IsS5(held)) path = {5, 2, kAdditiveS5, 7};
  const int32_t additive = CellItem(d, kTorvaMixtureAdditiveCell);
  if (path.section != 0 && additive > 0 && additive != path.additive) return MixPath{};
  return path;
}

int32_t SectionOfItem(int32_t id) {
  return IsS2(id) ? 2 : IsS8(id) ? 8 : IsS5(id) ? 5 : 0;
}

void ClearCell(CGUISlot& cell) {
  cell.SetContent(-1, -1, -1);
}

// The comparison with the other ingredient cell; true when it ended the click.
bool ComparisonEnds(CGUISlot& cell, const CGUISlot* other, const MixPath& path, int32_t kind) {
  if (other == nullptr || other->ContentId <= -1) return false;
  const int32_t held = HeldItemRef.itemId;
  const int32_t heldIndex = HeldItemRef.cell == 0xFF ? -1 : HeldItemRef.cell;
  const int32_t o = other->ContentId;
  // Beside the path's additive or, for section 2, the special ingredient, kinds aren't compared;
  // only an equal source index ends the click.
  if (o == path.additive || (path.section == 2 && o == kSpecialIngredient))
    return heldIndex == other->SourceIndex;
  if (SectionOfItem(o) != path.section) return false;
  // Within one section an equal index means the same bag place, which can't fill both ingredient
  // cells.
  if (heldIndex == other->SourceIndex) return true;
  const int32_t otherKind = CombinationMaterialGrade(o);
  if (otherKind != kind) {
    if (path.section == 2 && kind == 2)
      MixNotice(otherKind == 1 ? 1131016 : 1130034);
    else
      MixNotice(otherKind == 2 ? 1130034 : 1131016);
    // The clicked cell loses what it held before, while the refused item stays in hand.
    ClearCell(cell);
    return true;
  }
  // Both values here come from CombinationMaterialGender, not from the grade compared above.
  // Section 2 needs them equal, so 0 against 1 is refused; in the other sections 0 goes with
  // anything and only two different nonzero values, such as 1 and 2, are refused.
  const int32_t grade = CombinationMaterialGender(held);
  const int32_t otherGrade = CombinationMaterialGender(o);
  const bool differs = path.section == 2 ? grade != otherGrade
                                         : grade != 0 && otherGrade != 0 && grade != otherGrade;
  if (differs) {
    MixNotice(1074097);
    ClearCell(cell);
    return true;
  }
  return false;
}

void FinalChecks(CGUISlot& cell) {
  const ItemDatabase& items = GetItemDatabase();
  const int32_t held = HeldItemRef.itemId;
  int32_t text = 0;
  // The first check that matches chooses the notice, and a refusal empties the clicked cell.
  if (items.CheckItemUse2(held))
    text = 11080101;
  else if (items.IsItemKind6(held))
    text = 1073060;
  else if (items.IsItemKind7(held))
    text = 1074400;
  if (text == 0) return Accept(cell);
  MixNotice(text);
  ClearCell(cell);
}

// Steps 6 to 8 of an ingredient cell; false when no path took the held item in hand.
bool IngredientPath(CGUISlot& cell, const CGUISlot* other, bool first) {
  const MixPath path = PathOf(cell.dialog, HeldItemRef.itemId);
  // False means that no path claimed the item. Every later exit returns true, even a refusal, so
  // the second cell's handler doesn't go on to its special ingredient step.
  if (path.section == 0) return false;
  // The part kind is the material's grade word, which says which kinds of a section mix.
  const int32_t kind = CombinationMaterialGrade(HeldItemRef.itemId);
  if (kind < 0 || !HasInventoryRoomForItem(path.room)) return true;
  // Section 2 refuses kind 0 and takes 1 or 2; sections 8 and 5 refuse kind 2 and take only 1. Any
  // other kind, such as 3, ends the click without a notice.
  const int32_t refused = path.section == 2 ? 0 : 2;
  if (kind == refused) {
    // In the second cell a section 2 item of kind 0 is ignored silently and stays in hand.
    if (path.section == 2 && !first) return true;
    MixNotice(1080130);
    HeldItemRef.Clear();
    return true;
  }
  const bool takes = path.section == 2 ? kind == 1 || kind == 2 : kind == 1;
  if (!takes) return true;
  if (!ComparisonEnds(cell, other, path, kind)) FinalChecks(cell);
  return true;
}

const CGUISlot* OtherCell(const CGUISlot& slot, uint32_t id) {
  return slot.dialog != nullptr ? slot.dialog->GetSlot(id) : nullptr;
}

}  // namespace

void MixtureFirstCellLeftClick(CGUISlot& slot) {
  if (HeldItemRef.itemId <= 0 ||
      IngredientRefused(CellItem(slot.dialog, kTorvaMixtureSecondCell), true))
    return;
  IngredientPath(slot, OtherCell(slot, kTorvaMixtureSecondCell), true);
}

void MixtureSecondCellLeftClick(CGUISlot& slot) {
  if (HeldItemRef.itemId <= 0 ||
      IngredientRefused(CellItem(slot.dialog, kTorvaMixtureFirstCell), false))
    return;
  if (IngredientPath(slot, OtherCell(slot, kTorvaMixtureFirstCell), false)) return;
  // The special ingredient goes in without the ingredient rules.
  if (HeldItemRef.itemId == kSpecialIngredient && HasInventoryRoomForItem(6)) Accept(slot);
}

void MixtureAdditiveCellLeftClick(CGUISlot& slot) {
  const int32_t held = HeldItemRef.itemId;
  if (held <= 0) return;
  const bool pocket3 = GetItemPocket(held, HeldItemRef.container) == 3;
  // The global is read again because held is a copy made before the pocket lookup.
  if (HeldItemRef.itemId <= 0) return;  // an equipped or stored item was let go
  const bool s8 = HoldsSection(slot.dialog, 8);
  const bool s2 = HoldsSection(slot.dialog, 2);
  const bool s5 = HoldsSection(slot.dialog, 5);
  // Once an ingredient's section is known, only that section's additive goes in, and only from
  // pocket 3.
  if ((s5 && held == kAdditiveS5 && pocket3) || (s8 && held == kAdditiveS8 && pocket3) ||
      (s2 && held == kAdditiveS2 && pocket3))
    return Accept(slot);
  // With no section found in the ingredient cells, an additive may go in first; PathOf then admits
  // only ingredients of that additive's path.
  if (!s8 && !s2 && !s5 &&
      ((held == kAdditiveS2 && pocket3) || held == kAdditiveS8 || held == kAdditiveS5))
    Accept(slot);
}

}  // namespace vaelmoor
