#pragma once

#include "gui/captions_window_ids.h"

#include <cstdint>

namespace vaelmoor {

class CGUISlot;
struct ItemServiceState;

// The item-service window and the helpers its animations share. Main thread.
inline constexpr uint32_t kServiceWindow = kCaptionsDialogId;

// A slot of the window (null without the window or the slot) and what it holds: the item id,
// its pocket (0 equipment, 1 to 5) and its index in that pocket; -1 each without a slot.
CGUISlot* ServiceSlot(uint32_t controlId);
int32_t ServiceSlotId(const CGUISlot* slot);
int32_t ServiceSlotPocket(const CGUISlot* slot);
int32_t ServiceSlotIndex(const CGUISlot* slot);
// The usual slot test: the slot exists, and its item's pocket by id range is `pocket` or its
// index is not negative.
bool ServiceSlotHolds(const CGUISlot* slot, int32_t pocket);
// The slot's content becomes (-1, -1, -1).
void ClearServiceSlot(CGUISlot* slot);
// The window's service list shows the entry.
bool IsServiceEntryActive(uint32_t entryId);
// The slots' breathing brightness, `step` per frame between 50 and 255.
void StepServiceGlow(ItemServiceState& service, int32_t step);
// "sound/Cha_Effect/Cha_dssuction.wav".
void PlaySuctionSound();
// A member's `slot`: the slot exists and holds an index inside `pocket`'s usable slot count.
bool ServiceSlotIndexInside(const CGUISlot* slot, int32_t pocket);
// The window's start and close buttons (and the cancel button with `withCancel`) come back
// after a member's work: the start hid them.
void GiveServiceButtonsBack(bool withCancel);
// The same while the service entry `entryId` is shown.
void GiveServiceButtonsBack(uint32_t entryId, bool withCancel);

// A stream or sparkle member: what it spawns, from where to where, and when it ends.
struct ServiceStream {
  int32_t kind = 2;
  float fromX = 33.0f;
  float fromY = 206.0f;
  float toX = 173.0f;
  float toY = 206.0f;
  // Sparkles (false) stay where they appear.
  bool moves = true;
  float scale = 0.5f;
  float speed = 2.0f;
  // Only the first nine frames of the frame list; 987's list leaves out frame 94.
  bool shortList = false;
  bool skip94 = false;
  // 0: the end comes past frame 40 once no object of the kind is left.
  int32_t endFrame = 0;
  int32_t glowStep = 5;
  // Where every object goes at the end.
  float outX = 103.0f;
  float outY = 295.0f;
  float outZ = 0.0f;
};

}  // namespace vaelmoor
