/*
 * Fills the equipment growth window from the held item. The click puts the item into the source
 * cell, then looks up its growth record by the id now in that cell and writes the cost and four
 * material cells. The material cells carry their brightness in SourceList, which the cell drawing
 * reads back.
 */
#include "ui/inventory/growth_source_cell.h"

#include <cstdint>
#include <string>

#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/dialogs/item_work_dialogs.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGrowthNameStatic = kUpgradeItemName;
constexpr uint32_t kGrowthCostStatic = kUpgradeItemCost;
// Grey levels for the material cells, stored in SourceList: full brightness when the bag holds
// enough, darkened when it does not.
constexpr int32_t kMaterialHeld = 255;
constexpr int32_t kMaterialShort = 90;

void SetGrowthText(CGUIDialog& window, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = window.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

// The first growth of the item that asks for a first material.
const TB_UPGRADEITEM* GrowthRecordFor(int32_t itemId) {
  if (!g_pEquipGrowupTbl) return nullptr;
  for (const auto& entry : g_pEquipGrowupTbl->Records()) {
    const TB_UPGRADEITEM* r = entry.second;
    // The count is compared as unsigned, so the test passes for any count other than 0.
    if (r != nullptr && r->itemId == itemId && static_cast<uint32_t>(r->materials[0].count) > 0)
      return r;
  }
  return nullptr;
}

void ShowGrowthMaterials(CGUIDialog& window, const TB_UPGRADEITEM& record) {
  SetGrowthText(window, kGrowthCostStatic, FormatW(u"%d", record.cost));
  for (uint32_t j = 1; j <= 4; ++j) {
    // The material slots have the four ids after the name static, so offset j belongs to
    // materials[j - 1]. A slot that is missing is skipped and the others are still filled.
    CGUISlot* cell = window.GetSlot(kGrowthNameStatic + j);
    if (cell == nullptr) continue;
    const TB_UPGRADEITEM::Material& m = record.materials[j - 1];
    cell->ContentId = m.itemId;
    cell->Amount = m.count;
    // A material that asks for 0 counts as held and stays bright.
    const bool held = static_cast<int16_t>(CountItemInPockets(m.itemId)) >= m.count;
    cell->SourceList = held ? kMaterialHeld : kMaterialShort;
  }
}

}  // namespace

void GrowthSourceCellLeftClick(CGUISlot& slot) {
  // An occupied cell ignores the click and the item stays held.
  if (HeldItemRef.itemId < 1 || slot.ContentId > 0) return;
  // Must come before HeldItemRef.Clear(), and before the lookups below, which read the id back
  // from the slot.
  slot.SetContent(HeldItemRef.itemId, HeldItemRef.container, HeldItemRef.cell);
  if (CGUIDialog* window = slot.dialog) {
    const char16_t* name = GetItemDatabase().GetItemName(slot.ContentId);
    SetGrowthText(*window, kGrowthNameStatic, name != nullptr ? name : u"");
    if (const TB_UPGRADEITEM* record = GrowthRecordFor(slot.ContentId))
      ShowGrowthMaterials(*window, *record);
  }
  HeldItemRef.Clear();
}

}  // namespace vaelmoor
