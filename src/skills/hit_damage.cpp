/*
 * Rolls the damage of a hit and tells which way a victim stands to an effect. PetDamage chains the
 * rolls: evasion, then Base, then Spread, with negative results passed through as "no damage"
 * codes. The draws share one random sequence, so adding or reordering a draw changes later ones.
 */
#include "skills/hit_damage.h"

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_event_capture.h"
#include "objects/pet_object.h"
#include "platform/crt_random.h"

namespace vaelmoor {

int32_t HitDamage::Roll100() {
  return CrtRand() % 100 + 1;
}

// With defence 30, level 10 and status level 5, power 50 beats 45 and gives 20; power 45 does not
// and gives the floor of 15, or perhaps -1.
int32_t HitDamage::Base(int32_t power, int32_t defence, int32_t level, int32_t statusLevel,
                        bool mayMiss) {
  if (power > defence + level + statusLevel) return power - defence;
  if (!mayMiss) return level + statusLevel;
  return CrtRand() % 2 != 0 ? level + statusLevel : -1;
}

// A base of 100 gives 90 plus 0 to 20.
int32_t HitDamage::Spread(int32_t base) {
  if (base < 0) return base;
  const auto s = static_cast<int32_t>(base * 0.2 + 1.0);
  const int32_t extra = s != 0 ? CrtRand() % s : 0;
  return base - static_cast<int32_t>(base * 0.1) + extra;
}

int32_t HitDamage::PetDamage(int32_t power, int32_t statusLevel, const jObject_PET& pet) {
  // Rolls run 1 to 100, so evasion 100 always evades.
  if (pet.GetEvasion() >= Roll100()) return kPetEvaded;
  const int32_t base = Base(power, pet.defence, pet.level, statusLevel, true);
  return base >= 0 ? Spread(base) : base;
}

void HitDamage::TurnTowards(jObject& victim, const jObject_Effect& effect) {
  victim.SetDirection(victim.GetX() >= effect.GetX() ? -1 : 1);
}

bool HitDamage::FacesEffect(const jObject& victim, const jObject_Effect& effect) {
  const int8_t facing = victim.GetDirection();
  return (facing == -1 && victim.GetX() >= effect.GetX()) ||
         (facing == 1 && victim.GetX() < effect.GetX());
}

void HitDamage::MiniGameStrike(jObject_MyPlayer& own) {
  own.SetLockState(-1);
  own.SetTimer(1);
  FieldMsg322 warp;
  if (CaptureOwnPetForEvent(false, &warp))
    GetFieldServer().SendPacket(warp.data(), static_cast<int32_t>(FieldMsg322::kBytes));
}

}  // namespace vaelmoor
