/*
 * Looks up the own pet and the event's player object first and changes state only when both exist,
 * then joins them, fills the message and halts the pet.
 */
#include "objects/pet_event_capture.h"

#include "field/field_msg_builders.h"
#include "field/field_state.h"
#include "objects/object_pool_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"

namespace vaelmoor {

bool CaptureOwnPetForEvent(bool activeKeeper, FieldMsg322* message) {
  ObjectPoolPort& pools = GetObjectPoolPort();
  jObject_PET* pet = pools.FindPetByOwnerId(MyCharacterId);
  if (pet == nullptr) return false;
  jObject_Player* keeper = nullptr;
  for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots && keeper == nullptr; ++i) {
    jObject_Player* other = pools.GetPlayer(i);
    if (other != nullptr && other->inUse != 0 && (!activeKeeper || other->active != 0) &&
        other->serverId == kEventHolderServerId) {
      keeper = other;
    }
  }
  if (keeper == nullptr) return false;
  keeper->SetPos(pet->GetX(), pet->GetY());
  pet->owner = keeper;
  *message = BuildFieldMsg322(MyCharacterId, static_cast<int32_t>(pet->GetX()),
                              static_cast<int32_t>(pet->GetY()));
  // Speed, target speed and mode are cleared together, because a flying pet's FollowSpeed would
  // raise the speed again from the target while the mode is 1 or 2.
  pet->moveSpeed = 0.0f;
  pet->targetSpeed = 0.0f;
  pet->moveMode = 0;
  pet->SetAction(0);
  pet->inUse = 1;
  return true;
}

}  // namespace vaelmoor
