#include "ui/inventory/feature_window_cells.h"

#include <cstdint>
#include <vector>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/events/service_reply_state.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

constexpr int32_t kWhisperToken = 8980118;
constexpr int32_t kLookListPerRow = 4;
constexpr int64_t kLookWalkLevelCap = 185;

void TakeHeldItem(CGUISlot& cell) {
  cell.SetContent(HeldItemRef.itemId, HeldItemRef.container, HeldItemRef.cell);
  HeldItemRef.Clear();
}

// The looks that may stand for a section-0 weapon or a section-1 armour piece.
bool LookWeaponBand(int32_t id) {
  return InAnyBand(id, {{8010000, 8099999},
                        {9300000, 9399999},
                        {7930000, 7949999},
                        {8000001, 8009999},
                        {8100000, 8109999},
                        {18010000, 18089999},
                        {17930000, 17949999},
                        {7910000, 7929999},
                        {17950000, 17959999}});
}

bool LookArmourBand(int32_t id) {
  return InAnyBand(id, {{8110000, 8209999}, {18110000, 18209999}});
}

// The section's records of look group `group` other than `worn`, in table order, up to the
// first of a level above the cap (which is left out).
template <int S>
void CollectLookCandidates(int32_t group, int32_t worn, std::vector<int32_t>& out) {
  const auto& records = GetItemDatabase().Section<S>();
  for (uint32_t i = 0; i < records.count(); ++i) {
    const uint8_t* bytes = records[i].bytes;
    if (ReadItemField(S, bytes, 18) != group) continue;
    const auto id = static_cast<int32_t>(ReadItemField(S, bytes, 1));
    if (id == worn) continue;
    if (ReadItemField(S, bytes, 5) > kLookWalkLevelCap) break;
    out.push_back(id);
  }
}

bool LookItemRestricted(int32_t id) {
  const ItemData record = BagRecord(HeldItemRef.container, HeldItemRef.cell);
  ItemData stored{};
  if (g_pMyInfoState != nullptr) g_pMyInfoState->GetStoredItem(stored, id);
  return GetItemPocket(id, HeldItemRef.container) != 1 || GetItemDatabase().CheckItemUse(id) > 0 ||
         record.Restriction > 0 || stored.Restriction > 0;
}

}  // namespace

void WhisperTokenCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  if (id == kWhisperToken && GetItemPocket(id, HeldItemRef.container) == 4)
    return TakeHeldItem(slot);
  if (id <= 0) return;
  Notice(1074251, 255, 0, 0, 1600);
  HeldItemRef.Clear();
}

void LookChangeSourceCellLeftClick(CGUISlot& slot) {
  const int32_t id = HeldItemRef.itemId;
  if (id <= 0 || HeldItemRef.container == 0xFF || HeldItemRef.cell == 0xFF) return;
  if (LookItemRestricted(id)) {
    HeldItemRef.Clear();
    return;
  }
  const int32_t group = GetItemField18(id);
  if (group == 0) {
    Box(1074331);
    HeldItemRef.Clear();
    return;
  }
  const ItemData worn = BagRecord(HeldItemRef.container, HeldItemRef.cell);
  TakeHeldItem(slot);
  CGUIDialog* window = slot.dialog;
  if (window != nullptr)
    if (CGUIStatic* text = window->GetStatic(70934)) text->SetTextNoResize(StringText(1074608));
  std::vector<int32_t>& candidates = GetServiceReplyState().LookChangeCandidates;
  candidates.clear();
  if (LookWeaponBand(slot.ContentId))
    CollectLookCandidates<0>(group, worn.LookItemId, candidates);
  else if (LookArmourBand(slot.ContentId))
    CollectLookCandidates<1>(group, worn.LookItemId, candidates);
  if (candidates.empty() || window == nullptr) return;
  auto* list = static_cast<CGUIInvenListBox*>(window->GetControl(70931, kGuiInvenListBox));
  if (list == nullptr) return;
  const auto rows =
      static_cast<int32_t>((candidates.size() + kLookListPerRow - 1) / kLookListPerRow);
  list->scrollBar.SetTrackRange(0, rows);
  list->scrollBar.SetPosition(0);
}

}  // namespace vaelmoor
