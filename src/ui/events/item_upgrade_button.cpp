#include "ui/events/item_upgrade_button.h"

#include <cstdint>
#include <cstring>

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

constexpr int32_t kUpgradeMaterials = 4;

// The record's 32-bit field at a position counted from 1 (the key is field 1).
int32_t UpgradeField(const TB_UPGRADEITEM& record, int32_t position) {
  int32_t value = 0;
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + 4 * (position - 1), 4);
  return value;
}

const TB_UPGRADEITEM* UpgradeRecordFor(int32_t itemId) {
  if (!g_pEquipGrowupTbl) return nullptr;
  for (const auto& entry : g_pEquipGrowupTbl->Records())
    if (entry.second != nullptr && UpgradeField(*entry.second, 2) == itemId) return entry.second;
  return nullptr;
}

bool HoldsUpgradeMaterials(const TB_UPGRADEITEM& record) {
  for (int32_t k = 0; k < kUpgradeMaterials; ++k) {
    const int32_t material = UpgradeField(record, 7 + 2 * k);
    const int32_t needed = UpgradeField(record, 8 + 2 * k);
    if (material == 0) continue;
    if (static_cast<int16_t>(CountItemInPockets(material)) < needed) return false;
  }
  return true;
}

}  // namespace

void OnItemUpgradeButton() {
  if (g_pMyInfoState == nullptr) return;
  ServiceAnimation& upgrade = g_pMyInfoState->Display().service.request732B;
  const CGUISlot* slot = GetItemWorkDialogs().UpgradeItemDialog.GetSlot(75042);
  if (slot == nullptr || slot->SourceIndex == -1 || slot->ContentId <= 0) {
    upgrade.start = 0;
    return ShowTextBox(1080113);
  }
  const TB_UPGRADEITEM* record = UpgradeRecordFor(slot->ContentId);
  if (record == nullptr) return ShowTextBox(1074145);
  const int64_t cost = UpgradeField(*record, 4);
  if (cost > g_pMyInfoState->Pockets().money) return ShowTextBox(1071016);
  if (!HoldsUpgradeMaterials(*record)) return ShowTextBox(1080101);
  if (FindFreeSlotInPocket(2) == -1) return ShowTextBox(1016034);
  upgrade.start = 1;
  upgrade.frame = 0;
}

}  // namespace vaelmoor
