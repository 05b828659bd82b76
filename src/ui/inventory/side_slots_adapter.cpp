/*
 * Passes side slot data between the SideSlotsPort interface and the game's own state: the twenty
 * entries come from ConvenientFunctionSlots, the rest lives in the UI state.
 */
#include "ui/inventory/side_slots_adapter.h"

#include <algorithm>

#include "ui/ui_state.h"

namespace vaelmoor {

std::array<SideSlotRecord, 20> SideSlotsAdapter::SideSlotRecords() {
  std::array<SideSlotRecord, 20> records{};
  for (size_t i = 0; i < records.size(); ++i) records[i].bytes = ConvenientFunctionSlots[i].bytes;
  return records;
}

int32_t SideSlotsAdapter::SideSlotPage() {
  return GetUiState().ConvenientFunctionPageIndex;
}

void SideSlotsAdapter::SetSideSlotPositionMap(const std::array<int8_t, 20>& map) {
  GetUiState().ConvenientFunctionPositionMap = map;
}

std::array<int8_t, 20> SideSlotsAdapter::SideSlotPositionMap() {
  return GetUiState().ConvenientFunctionPositionMap;
}

void SideSlotsAdapter::SetShownSideSlots(const std::vector<SideSlotRecord>& shown,
                                         const std::vector<uint8_t>& active) {
  UiState& ui = GetUiState();
  // The shortest length wins, so no index runs past either input or the page: three shown entries
  // with two flags write only two places.
  const size_t n = std::min({shown.size(), active.size(), ui.ConvenientFunctionPage.size()});
  for (size_t i = 0; i < n; ++i) {
    ui.ConvenientFunctionPage[i].bytes = shown[i].bytes;
    ui.ConvenientFunctionEnabled[i] = active[i];
  }
}

}  // namespace vaelmoor
