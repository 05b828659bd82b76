// The pet's per-frame update and the decoration pet's reduced one.

#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/pet_flying.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/pet_own_state_port.h"
#include "objects/pet_walking.h"
#include "objects/round_tenth.h"

namespace vaelmoor {

namespace {

// Runs a pet's frame: timers first, then the own pet's chatter, movement by moveKind, animation,
// fade and last the map borders. The order matters, since sayTime must fall before the chatter
// tests it, and the borders must correct the position that movement has just written. The reduced
// step shares animation and fade but leaves the release of the pet and the equipment colour alone.
constexpr float kFadeStep = 12.75f;
constexpr int32_t kStaminaFrames = 40;

// The owner's death value is 1 and its lock value for the resting motions of class 2.
bool OwnerIsDead(const jObject& owner, const jObject_MyPlayer* local) {
  // A null local never equals the address of owner, so the port answers in that case.
  if (&owner == local) return local->GetStatusValue() == 1;
  return GetPetModeRulesPort().IsDead(owner);
}

int32_t OwnerLock(const jObject& owner, const jObject_MyPlayer* local) {
  if (&owner == local) return local->GetLockState();
  return GetPetModeRulesPort().LockValue(owner);
}

}  // namespace

bool jObject_PET::IsOwnPet() const {
  return owner != nullptr && owner->serverId == MyCharacterId;
}

void jObject_PET::StepFade(bool release) {
  if (fadeState == 1) {
    alpha += kFadeStep;
    // From 0, twenty steps reach exactly 255; the twenty-first passes it and ends the fade.
    if (alpha > 255.0f) {
      alpha = 255.0f;
      fadeState = 0;
    }
  } else if (fadeState == 2) {
    // A dead pet keeps its alpha until the last frame is reached and its delay has run out, so the
    // motion finishes before the fade.
    const bool dying = dead == 1 && (!IsLastFrame() || GetDelay() > 0);
    if (!dying) alpha -= kFadeStep;
    if (alpha < 0.0f) {
      alpha = 0.0f;
      fadeState = 0;
      if (release && owner != nullptr) {
        GetPetModeRulesPort().ReleasePetOfOwner(owner->serverId, petClass == 3);
      }
    }
  } else {
    color = -1;
    if (release) equipSprite.colour = 0xFFFFFFFFu;
    alpha = 255.0f;
    return;
  }
  // The fraction of alpha is cut off: 12.75 becomes 12 and the colour 0x0CFFFFFF.
  const uint32_t c = (static_cast<uint32_t>(static_cast<int32_t>(alpha)) << 24) | 0xFFFFFFu;
  color = static_cast<int32_t>(c);
  if (release) equipSprite.colour = c;
}

bool jObject_PET::UpdateAI(const Rect& /*view*/) {
  if (owner == nullptr) {
    Reset();
    return false;
  }
  for (int32_t& counter : motionCounters) counter = counter > 0 ? counter - 1 : 0;
  const bool own = IsOwnPet();
  PetOwnStatePort& state = GetPetOwnStatePort();
  if (own && petClass != 2 && mode != 1 && mode != 0) {
    int32_t tick = state.StaminaTick() + 1;
    // The tick is kept in the port, so frames in modes 0 and 1 pause the count of 40 instead of
    // restarting it.
    if (tick >= kStaminaFrames) {
      tick = 0;
      stamina = stamina > 0 ? stamina - 1 : 0;
      if (state.SummonedPetId() >= 1) state.SetSummonedStamina(stamina);
    }
    state.SetStaminaTick(tick);
  }
  pickupCooldown = pickupCooldown > 0 ? pickupCooldown - 1 : 0;
  attackCooldown = attackCooldown > 0 ? attackCooldown - 1 : 0;
  if (petClass == 2 && moveSpeed == 0.0f) {
    const jObject_MyPlayer* local = GetObjectPoolPort().GetMyPlayer();
    // Death or an unused owner goes before the lock, so motion 12 wins when both apply.
    if (OwnerIsDead(*owner, local) || owner->inUse == 0) {
      if (GetMotion() != 12) SetAction(12);
    } else if (OwnerLock(*owner, local) != 0) {
      if (GetMotion() != 11) SetAction(11);
    }
  }
  if (own && modeDelay > 0) StepModeDelay();
  petTimer = petTimer > 0 ? petTimer - 1 : 0;
  if (warpCountdown > 0) {
    --warpCountdown;
    // For the own pet phase 2 begins at 5 and is cleared in the frame that reaches 0.
    if (own && warpCountdown == 5) warpPhase = 2;
  }
  if (warpCountdown <= 0) warpPhase = 0;
  // The cap of 200 equals the display time that Say sets.
  sayTime = sayTime - 1 < 0 ? 0 : (sayTime - 1 > 200 ? 200 : sayTime - 1);
  if (own && ridden == 0) {
    if (petClass == 1) ChatterClass1();
    if (petClass == 2) ChatterClass2();
  }
  if (moveKind == 1) PetB_Update(this);
  if (moveKind == 2) PetA_Update(this);
  StepFrame();
  StepFade(true);
  if (delayCounter > 0) --delayCounter;

  ObjectMapPort& map = GetObjectMapPort();
  if (map.HasMapView()) {
    const Rect world = map.GetWorldRect();
    const double w = world.Width();
    const double h = world.Height();
    if (GetX() < 25.0) SetPos(25.0, GetY());
    if (GetX() > w - 25.0) SetPos(w - 25.0, GetY());
    if (GetY() < 100.0) {
      SetPos(GetX(), 100.0);
      SetSpeed(0.0f);
    }
    if (moveKind == 2 && GetY() > h - 100.0) SetPos(GetX(), h - 100.0);
  }
  return true;
}

bool jObject_PET::StepDisplay() {
  if (inUse == 0) return false;
  StepFrame();
  StepFade(false);
  return true;
}

}  // namespace vaelmoor
