#pragma once

#include <cstdint>

namespace vaelmoor {

// One entry of the inventory window's side panel as message 743 fills it. The panel reads the
// key, the present byte, the state index and the picture value and copies whole records; the
// other fields belong to the message's handler and the hover tooltip.
#pragma pack(push, 1)
struct InvenPanelEntry {
  uint32_t ValueA = 0;
  uint32_t Key = 0;  // 0: empty
  uint8_t Present = 0;
  int8_t SlotNumber = -1;
  int8_t StateIndex = 0;  // into MyStage::InvenPanelStates
  int8_t PictureValue = 0;
  uint32_t Amount = 0;
  uint32_t ValueB = 0;
  uint32_t ValueC = 0;

  bool IsUsed() const { return Key > 0 && Present != 0; }
};
#pragma pack(pop)
static_assert(sizeof(InvenPanelEntry) == 24);

}  // namespace vaelmoor
