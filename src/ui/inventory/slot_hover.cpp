#include "ui/inventory/slot_hover.h"

#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "scripting/item_quest_window.h"
#include "scripting/scripting_state.h"
#include "state/own_limits.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/quick_slot_bar_cells.h"
#include "ui/quick_slot_banks.h"

namespace vaelmoor {

void SharedSlotHover(CGUISlot& slot) {
  const auto id = static_cast<int32_t>(slot.id);
  if (id >= kQuickSlotFirstCell && id <= kQuickSlotLastCell) {
    const int32_t n = id - kQuickSlotFirstCell;
    const QuickSlotEntry e = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, n);
    // The record is read at the entry's own index, checked against the pocket.
    if (e.itemId >= 8800000 && e.itemId <= 8909999 && e.pocket == 3 &&
        BagRecord(3, e.slot).itemId == e.itemId) {
      HoverItemPos.kind = 3;
      HoverItemPos.index = static_cast<int16_t>(e.slot);
      HoverContent.id = -1;
    } else {
      HoverContent.id = e.itemId;
      HoverContent.second = static_cast<uint16_t>(n % QuickSlotsPort::kColumns);
    }
  } else if (id == kPetBarQuickSlot) {
    const QuickSlotEntry e = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 20);
    const ItemData pet = BagRecord(5, e.slot);
    int32_t found = -1;
    if (e.itemId == pet.itemId && pet.itemId > 0)
      for (int32_t i = 0; i < kPocketSlots && found < 0; ++i) {
        const ItemData r = BagRecord(5, i);
        if (r.itemId == pet.itemId && r.ValueA == pet.ValueA) found = i;
      }
    HoverItemPos.kind = 5;
    HoverItemPos.index = static_cast<int16_t>(found);
    HoverContent.id = -1;
  } else {
    // Cells without a quick-slot entry name no skill.
    HoverContent.id = -1;
  }
  if (slot.SourceList >= 0 && slot.SourceIndex >= 0) {
    HoverItemPos.kind = static_cast<int16_t>(slot.SourceList);
    HoverItemPos.index = static_cast<int16_t>(slot.SourceIndex);
    HoverItemPos.owner = slot.dialog != nullptr ? static_cast<int32_t>(slot.dialog->id) : -1;
  }
}

void RewardChoiceHover(CGUISlot& slot) {
  const auto id = static_cast<int32_t>(slot.id);
  // The first choice's skill for the tooltip comes from the reward lists, which the quest
  // scripts keep.
  const bool quest = id >= 432 && id <= 435;
  HoverItemPos.kind = quest ? 27 : 28;
  HoverItemPos.index = static_cast<int16_t>(id - (quest ? 432 : kItemQuestFirstRewardCell));
  // Kind 27 reads its item from the third word; a word left by another cell would name that
  // cell's item, so the quest cells clear it and the tooltip takes their reward entry.
  if (quest) HoverItemPos.owner = -1;
  if (id != 432 && id != kItemQuestFirstRewardCell) return;
  const ScriptingState& scripts = GetScriptingState();
  const int32_t first =
      quest ? scripts.QuestRewardSlots[0].rewardId : scripts.UseItemQuestReward[0].rewardId;
  if (first >= 0 && first <= 90000) HoverContent.id = first;
}

void CellItemHover(CGUISlot& slot) {
  HoverItemPos.kind = static_cast<int16_t>(slot.SourceList);
  HoverItemPos.index = static_cast<int16_t>(slot.SourceIndex);
  HoverItemPos.owner = slot.ContentId;
  if (slot.id == kOrbSlotCell) slot.mouseOver = 1;
}

void FilledCellHover(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  CellItemHover(slot);
  slot.mouseOver = 1;
}

void SkillIconHover(CGUISlot& slot) {
  HoverContent.id = slot.ContentId;
}

void ListedItemHover(CGUISlot& slot) {
  slot.mouseOver = 1;
  HoverItemPos.kind = 1000;
}

}  // namespace vaelmoor
