/*
 * Answers whether a pet is audible, held or barred from effects, and applies small changes to its
 * slide and loop state. Player position, theme, stage and field mode are read from the ports on
 * each call, so nothing is cached here. Without a local player position, a pet counts as unheard
 * and its sound is dropped.
 */
#include "objects/pet_motion_support.h"

#include <cmath>

#include "device/sound_front_ends.h"
#include "objects/object_stage_port.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/pet_object.h"
#include "objects/round_tenth.h"
#include "platform/numeric.h"
#include "resources/motion_set.h"

namespace vaelmoor {

bool PetHeard(const jObject_PET& pet, int32_t dyLimit) {
  double lx = 0.0, ly = 0.0;
  if (!GetObjectStagePort().LocalPlayerPosition(&lx, &ly)) return false;
  const int32_t dx = FloatToInt(RoundTenth(lx) - pet.GetX());
  const int32_t dy = FloatToInt(RoundTenth(ly) - pet.GetY());
  return dx >= -499 && dx <= 499 && dy >= -dyLimit && dy <= dyLimit;
}

void PlayPetSound(const jObject_PET& pet, int32_t id, std::string_view path) {
  double lx = 0.0, ly = 0.0;
  if (!GetObjectStagePort().LocalPlayerPosition(&lx, &ly)) return;
  PlaySound3D(id, path, static_cast<float>(lx), static_cast<float>(ly),
              static_cast<float>(pet.GetX()), static_cast<float>(pet.GetY()), 0);
}

bool PetMotionsHeld() {
  PetModeRulesPort& rules = GetPetModeRulesPort();
  return rules.FieldMode() == 1 && rules.FieldModeOverride() == 0;
}

bool PetFieldModeOne() {
  return GetPetModeRulesPort().FieldMode() == 1;
}

bool PetEffectsBarred() {
  ObjectStagePort& stage = GetObjectStagePort();
  const int32_t theme = stage.CurrentTheme();
  if (theme == 101) return true;
  const int32_t s = stage.CurrentStage();
  return theme == 102 && s >= 1 && s <= 32;
}

void PetSlideDecay(jObject_PET& pet) {
  // Rounding keeps float residue from repeated subtraction from prolonging the slide: accel 0.9
  // goes to 0.6, 0.3, then 0. Clearing workFlagE at the end lets the report steps send moves
  // again.
  float v = pet.accel - 0.3f;
  if (v <= 0.0f) v = 0.0f;
  pet.moveSpeed = v;
  pet.accel = RoundTenth(v);
  if (pet.accel <= 0.0f) {
    pet.accel = 0.0f;
    pet.workFlagE = 0;
  }
}

void PetLoop(jObject_PET& pet, bool on) {
  // Compares truth values, so a non-zero loop flag other than 1 is left as it is.
  if ((pet.IsLoop() != 0) != on) pet.SetLoop(on ? 1 : 0);
}

int32_t PetFrameDelay(const jObject_PET& pet) {
  const MotionFrame* rec = pet.GetCurrentFrameRec();
  return rec != nullptr ? rec->delay : -1;
}

}  // namespace vaelmoor
