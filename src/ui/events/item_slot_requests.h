#pragma once

#include <cstdint>

namespace vaelmoor {

// The values the inventory stores for the item slot windows (70200, 70210, the soul reset, the
// chestnut window) when it places an item for them, and the flags of the windows whose requests
// may go. Part of the dialog layer's
// reset. Main thread.
struct ItemSlotRequestState {
  uint8_t CaptionSlotFlagA = 0;
  uint8_t CaptionSlotFlagB = 0;
  uint32_t InventoryTargetA = 0;
  uint32_t InventoryTargetB = 0;
  // The soul reset's and the chestnut window's: the flag and target of the soul reset's reply,
  // the cell and pocket the chestnut exchange carries, and the block of the second soul reply.
  uint8_t CaptionSlotFlagC = 0;
  uint32_t InventoryTargetC = 0;
  uint8_t InventoryTargetCell = 0;
  uint32_t PendingItemPocket = 0;
  uint8_t CaptionSlotBlock = 0;
};

ItemSlotRequestState& GetItemSlotRequestState();

// 70213: the item in slot 70216 of window 70210, from pocket 1, is asked about (question 70218,
// text 1080068) when its value at byte 136 is above 100; an empty slot or a lower value gets the
// red notice 1073101; another pocket nothing.
void OnSlotItemCheckButton();
// 70205 and 70215: while the window's flag is set, message 329 or 734 with the service slot
// 800001's pocket and cell words and the window's inventory target; otherwise box 1010188.
void OnCaptionSlotReplyA();
void OnCaptionSlotReplyB();

}  // namespace vaelmoor
