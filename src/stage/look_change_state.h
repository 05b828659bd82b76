#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vaelmoor {

// The look dialogs' preview between their opening and the apply, the four look lists they step
// through (filled from the game data), and the name edit's pending value. Main thread.
struct LookChangeState {
  int16_t LookSlot = 0;
  uint8_t lookItemPocket = 0;
  uint8_t lookItemSlot = 0;
  // The gender change: eyes, hair and costume, each an index and the value it picks.
  int16_t LookFaceIndex = 0;
  int16_t LookHairIndex = 0;
  int16_t LookBodyIndex = 0;
  int32_t LookFaceItem = 0;
  int32_t LookHairItem = 0;
  int32_t LookBodyItem = 0;
  // The hair and eye change share one preview: only one of the two is open at a time.
  int16_t LookPreviewIndex = 0;
  int32_t LookPreviewItem = 0;
  int32_t NameEditPending = -1;
  // The coupon in use: the equipment place it changes (7 hair, 8 eyes) and that place's default
  // item for the character's kind.
  uint16_t LookCouponPlace = 0;
  uint32_t LookCouponBaseItem = 0;
  // The eight lock words of the own look; any not 0 refuses the sex change.
  std::array<uint32_t, 8> AppearanceLocks{};
};

// The look ids per gender (index 0 gender 1, index 1 gender 2).
struct LookTables {
  std::vector<int32_t> eyes[2];
  std::vector<int32_t> hair[2];
};

LookChangeState& GetLookChangeState();
LookTables& GetLookTables();

// The gender change's preview back to the default hair, eyes and costume of the character's
// kind (any other kind keeps them), every index 0. The stage's creation and the gender change's
// opening run it.
void SetDefaultLook();

}  // namespace vaelmoor
