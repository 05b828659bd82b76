#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// Riding the summoned pet.
struct MyStageRidingData {
  // Riding: the byte that blocks portal use and the grab object's presence.
  uint8_t PortalUseBlocked = 0;
  uint8_t GrabObjectHeld = 0;
};

// Riding the summoned pet (the key pass calls the step in place of the action keys).
bool IsRidingPet(const MyStage& stage);
bool IsPetActionLocked(const MyStage& stage);
void RidingStep(MyStage& my_stage);
void RideWalkStep(MyStage& stage);
void RideFlyStep(MyStage& stage);

}  // namespace vaelmoor
