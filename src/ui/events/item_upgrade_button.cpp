/*
 * Checks whether the item in the upgrade window can be upgraded and, if so, starts the service
 * animation. The checks run in a fixed order of slot, record, money, materials and free cell, and
 * the first failure shows its own box. No message is sent from here.
 */
#include "ui/events/item_upgrade_button.h"

#include <cstdint>

#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "state/inventory_pocket_queries.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// Searches the records one by one for the item id and takes the first match; a missing table gives
// null like a missing record.
const TB_UPGRADEITEM* UpgradeRecordFor(int32_t itemId) {
  if (!g_pEquipGrowupTbl) return nullptr;
  for (const auto& entry : g_pEquipGrowupTbl->Records())
    if (entry.second != nullptr && entry.second->itemId == itemId) return entry.second;
  return nullptr;
}

bool HoldsUpgradeMaterials(const TB_UPGRADEITEM& record) {
  for (const TB_UPGRADEITEM::Material& m : record.materials) {
    // Item id 0 marks an unused material entry.
    if (m.itemId == 0) continue;
    if (static_cast<int16_t>(CountItemInPockets(m.itemId)) < m.count) return false;
  }
  return true;
}

}  // namespace

void OnItemUpgradeButton() {
  if (g_pMyInfoState == nullptr) return;
  ServiceAnimation& upgrade = g_pMyInfoState->Display().service.request732B;
  const CGUISlot* slot = GetItemWorkDialogs().UpgradeItemDialog.GetSlot(kUpgradeItemCell);
  if (slot == nullptr || slot->SourceIndex == -1 || slot->ContentId <= 0) {
    // Only the empty slot case also clears the start mark; the later refusals leave it as it was.
    upgrade.start = 0;
    return ShowTextBox(1080113);
  }
  const TB_UPGRADEITEM* record = UpgradeRecordFor(slot->ContentId);
  if (record == nullptr) return ShowTextBox(1074145);
  // The cost is widened to 64 bits for the comparison. Money equal to the cost is enough.
  const int64_t cost = record->cost;
  if (cost > g_pMyInfoState->Pockets().money) return ShowTextBox(1071016);
  if (!HoldsUpgradeMaterials(*record)) return ShowTextBox(1080101);
  if (FindFreeSlotInPocket(2) == -1) return ShowTextBox(1016034);
  // Reached only when every check has passed; the frame goes back to 0 so the animation runs from
  // its beginning.
  upgrade.start = 1;
  upgrade.frame = 0;
}

}  // namespace vaelmoor
