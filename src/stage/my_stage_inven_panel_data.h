#pragma once

#include <array>
#include <cstdint>

#include "stage/inven_panel_entry.h"

namespace vaelmoor {

class MyStage;

// The inventory window's side panel.
struct MyStageInvenPanelData {
  uint8_t InvenPanelSliding = 0;
  uint8_t InvenPanelOpen = 0;
  int32_t InvenPanelPage = 0;
  int32_t InvenPanelPageCount = 1;
  std::array<InvenPanelEntry, 20> InvenPanelEntries{};
  std::array<InvenPanelEntry, 4> InvenPanelShown{};
  std::array<int8_t, 20> InvenPanelStates{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // Update steps left of the inventory button's wait (the button sets 120).
  int32_t InventoryButtonCooldown = 0;
};

void SlideInvenSidePanel(MyStage& stage);
// The inventory window's side panel (dialog 11000, controls 11058..11065): sliding, open
// state, page and page count, the 20 entries of message 743 with their state bytes (-1 unlit)
// and the copies the four pictures of the page show. The layout runs when a slide ends.
void LayoutInvenSidePanel(MyStage& stage);
// The record the hover tooltip shows for picture 11062..11065; null for another control.
const InvenPanelEntry* InvenPanelShownFor(const MyStage& stage, uint32_t controlId);

}  // namespace vaelmoor
