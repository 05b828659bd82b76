#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;
class jObject_MyPlayer;
class jObject_Player;

// The soul form's weapon part, whose layer takes the soul part value ("the soul layer").
inline constexpr int32_t kSoulWeaponPartKind = 66;

// The aura item, mount and vehicle a character record names.
struct RideEffects {
  uint32_t auraItemId = 0;
  int16_t mountKind = 0;
  uint16_t mountValue = 0;
  uint32_t vehicleItemId = 0;
};

// The changed forms and ride effects the character messages give another character or the own
// one (the character's own attach operations and layers in each case).
//
// The monster form of `kind` (ride mode 3): the form slot's pair becomes the body and the form
// layer; kind 6 only sets the visibility to 2; a pair that does not load, or a kind without one,
// leaves the body.
void ApplyMonsterForm(jObject_Player& c, uint8_t kind);
void ApplyMonsterForm(jObject_MyPlayer& c, uint8_t kind);
// The soul body (kept when not loaded), then the soul dress `dressId` over it when it is not 0 or
// 8699001 and its part loads.
void TakeSoulBody(jObject_Player& c, uint32_t dressId);
void TakeSoulBody(jObject_MyPlayer& c, uint32_t dressId);
// The body forms of ride mode 6: 1 and 2 the soul body at growth level 200 or 65, 3 and 4 a fixed
// costume set; other kinds nothing.
void ApplyBodyForm(MyStage& stage, jObject_Player& c, uint8_t kind);
void ApplyBodyForm(MyStage& stage, jObject_MyPlayer& c, uint8_t kind);
// The aura item's effect (kind 0 for an unlisted item), the mount's byte, value and effect, and
// the vehicle's effect with its mount byte and value.
void AttachRideEffects(jObject_Player& c, const RideEffects& ride);
void AttachRideEffects(jObject_MyPlayer& c, const RideEffects& ride);
// The soul form's growth look of either kind of character.
void ApplyGrowthLook(MyStage& stage, jObject_Player& p);
void ApplyGrowthLook(MyStage& stage, jObject_MyPlayer& p);
// The ride-mode value of either kind of character.
uint8_t RideMode(const jObject_Player& p);
uint8_t RideMode(const jObject_MyPlayer& p);
// Another character's pending action (the twelve values an action in progress keeps); the own
// object keeps its action in its motion alone.
void ClearPendingAction(jObject_Player& player);
void ClearPendingAction(jObject_MyPlayer& player);

}  // namespace vaelmoor
