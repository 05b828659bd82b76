// The flying pet's idle motions 0, 1 and 2: their passes, the HT pets' hit effects and the idle
// sounds.

#include <array>

#include "objects/pet_context.h"
#include "objects/pet_families.h"
#include "objects/pet_flying_motions.h"
#include "objects/pet_motion_support.h"
#include "objects/pet_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"

namespace vaelmoor {

namespace {

// One family's sound for an idle motion: the large file plays from level 6 up, the small one below
// that. The cooldown goes into the motion's counter when the row is used.
struct IdleSound {
  PetFamily family;
  int32_t cooldown;
  int32_t largeId;
  const char* large;
  int32_t smallId;  // 0: no small file
  const char* small;
};

// Only family J has a row for motion 0. Its small id is 0, so a J pet below level 6 makes no sound
// here.
constexpr std::array<IdleSound, 1> kIdle0Sounds{{
    {PetFamily::kJ, 200, 81, "sound/PET_Effect/LJ_KRR01.wav", 0, nullptr},
}};

// The M row names the same id and file twice, because the level test in IdleSoundOf would
// otherwise leave one size silent.
constexpr std::array<IdleSound, 8> kIdle1Sounds{{
    {PetFamily::kE, 400, 40, "sound/PET_Effect/LE_KRR01.wav", 35, "sound/PET_Effect/SE_KRR01.wav"},
    {PetFamily::kJ, 200, 82, "sound/PET_Effect/LJ_Howling01.wav", 76,
     "sound/PET_Effect/SJ_KRR01.wav"},
    {PetFamily::kB, 200, 807, "sound/PET_Effect/LB_KRR01.wav", 802,
     "sound/PET_Effect/SB_KRR01.wav"},
    {PetFamily::kD, 200, 828, "sound/PET_Effect/LD_howling02.wav", 823,
     "sound/PET_Effect/SD_howling02.wav"},
    {PetFamily::kHT, 120, 838, "sound/PET_Effect/LHT_KRR01.wav", 833,
     "sound/PET_Effect/SHT_KRR01.wav"},
    {PetFamily::kGRF, 200, 858, "sound/PET_Effect/LGRF_KRR01.wav", 853,
     "sound/PET_Effect/SGRF_KRR01.wav"},
    {PetFamily::kFEL, 120, 868, "sound/PET_Effect/LFEL_Stay2.wav", 863,
     "sound/PET_Effect/SFEL_Stay2.wav"},
    {PetFamily::kM, 400, 43, "sound/PET_Effect/LM0101.wav", 43, "sound/PET_Effect/LM0101.wav"},
}};

// Family B plays its motion-2 sound only for the items 9210071..9210074; HT's cool-down depends
// on the level (below).
constexpr std::array<IdleSound, 8> kIdle2Sounds{{
    {PetFamily::kE, 400, 41, "sound/PET_Effect/LE_Howling01.wav", 36,
     "sound/PET_Effect/SE_Howling01.wav"},
    {PetFamily::kJ, 200, 83, "sound/PET_Effect/LJ_Howling02.wav", 77,
     "sound/PET_Effect/SJ_Howling01.wav"},
    {PetFamily::kB, 200, 808, "sound/PET_Effect/LB_Howling01.wav", 803,
     "sound/PET_Effect/SB_Howling01.wav"},
    {PetFamily::kD, 320, 829, "sound/PET_Effect/LD_howling03.wav", 824,
     "sound/PET_Effect/SD_howling03.wav"},
    {PetFamily::kHT, 80, 839, "sound/PET_Effect/LHT_Howling01.wav", 834,
     "sound/PET_Effect/SHT_Howling01.wav"},
    {PetFamily::kGRF, 200, 859, "sound/PET_Effect/LGRF_Howling01.wav", 854,
     "sound/PET_Effect/SGRF_Howling01.wav"},
    {PetFamily::kFEL, 120, 869, "sound/PET_Effect/LFEL_Stay3.wav", 864,
     "sound/PET_Effect/SFEL_Stay3.wav"},
    {PetFamily::kM, 400, 44, "sound/PET_Effect/LM0102.wav", 44, "sound/PET_Effect/LM0102.wav"},
}};

bool Even() {
  return CrtRand() % 2 == 0;
}

// The pet's height is converted to a whole number before yOffset is added, so the offset itself is
// not rounded.
void SpawnHit(const jObject_PET& pet, int32_t kind, int32_t yOffset) {
  GetSkillEffectSpawnPort().SpawnHitEffect(pet.serverId, kind, FloatToInt(pet.GetX()),
                                           FloatToInt(pet.GetY()) + yOffset, 1, 1, 0, 1);
}

// Step 2: false when the map bars the effects on this tick and the routine ends.
bool HitEffects(jObject_PET& pet, int32_t motion) {
  // True lets the routine go on, also when nothing was spawned. The map is asked only on the tick
  // with delay 1 of the chosen frame, so on other ticks a barred map does not stop the pass
  // counting or the sounds.
  if (pet.GetDelay() != 1 || PetFieldModeOne()) return true;
  // Motion 2 spawns its hit on the last frame, motions 0 and 1 on the first.
  const bool at_frame = motion == 2 ? pet.IsLastFrame() : pet.IsFirstFrame();
  if (!at_frame) return true;
  if (PetEffectsBarred()) return false;
  if (FlyingPetFamily(pet.GetTypeId()) != PetFamily::kHT) return true;
  const bool big = pet.level >= 6;
  // Up to level 5 there is one hit, 30 below the pet's y value plus nothing else in motion 2 and
  // 20 in the others. From level 6 the offset is 45, and motion 1 adds a second hit at 30.
  if (!big) {
    SpawnHit(pet, 2520, motion == 2 ? 30 : 20);
  } else {
    SpawnHit(pet, 2558, 45);
    if (motion == 1) SpawnHit(pet, 2557, 30);
  }
  return true;
}

// Counts a finished pass and may pick the next motion. The argument c is the count before this
// pass.
void EndOfPass(jObject_PET& pet, int32_t motion, int32_t c) {
  if (!pet.IsLastFrame() || pet.GetDelay() > 1) return;
  // The count must be stored before any SetAction below: SetAction clears it for motions 0 to 2,
  // and storing c + 1 afterwards would start the new motion with the old count.
  pet.SetPlayCount(c + 1);
  if (motion != 0) {
    // With c = 5 the sixth pass is ending; from then on each pass has an even chance to return to
    // motion 0.
    if (c >= 5 && Even()) pet.SetAction(0);
    return;
  }
  bool variant = false;
  // Classes 3 and 2 leave motion 0 without a coin toss, once c reaches 3 or 10. The others need c
  // of at least 40, a pet neither held nor ridden, and a won toss.
  if (pet.petClass == 3)
    variant = c >= 3;
  else if (pet.petClass == 2)
    variant = c >= 10;
  else
    variant = pet.holdStill == 0 && pet.ridden == 0 && c >= 40 && Even();
  if (variant) pet.SetAction(1 + CrtRand() % 2);
  // This second choice can replace the variant picked just above, since the later SetAction
  // decides. Without an owner GetOwnerMotion gives 0, so the branch is skipped.
  if (pet.GetOwnerMotion() != 19 || c < 40) return;
  switch (FlyingPetFamily(pet.GetTypeId())) {
    case PetFamily::kJ:
      if (Even()) pet.SetAction(2);
      break;
    case PetFamily::kB:
    case PetFamily::kGRF:
    case PetFamily::kFEL:
      if (Even()) pet.SetAction(1);
      break;
    case PetFamily::kHT:
      pet.SetAction(Even() ? 1 : 2);
      break;
    default:
      break;
  }
}

template <size_t N>
void IdleSoundOf(jObject_PET& pet, int32_t motion, int32_t cd, const std::array<IdleSound, N>& t) {
  // A sound starts only on frame 0 with the cool-down at 0, so a pass that begins during the
  // cool-down stays silent.
  if (!PetHeard(pet) || pet.GetFrame() != 0 || cd != 0) return;
  const int32_t type = pet.GetTypeId();
  const PetFamily family = FlyingPetFamily(type);
  if (motion == 2 && family == PetFamily::kB && type > 9210074) return;
  for (const IdleSound& s : t) {
    if (s.family != family) continue;
    int32_t cooldown = s.cooldown;
    // Replaces the 80 of the HT row, so large HT pets may repeat the sound twice as often.
    if (motion == 2 && family == PetFamily::kHT && pet.level >= 6) cooldown = 40;
    // The cool-down starts even if the row has no small file and nothing is played.
    pet.SetMotionCounter(cooldown);
    if (pet.level >= 6)
      PlayPetSound(pet, s.largeId, s.large);
    else if (s.smallId != 0)
      PlayPetSound(pet, s.smallId, s.small);
    return;
  }
}

// Shared body of the three idle motions. It uses the context's pet unchecked; PetA_StepMotion has
// tested it for null before calling.
template <size_t N>
void IdleRoutine(int32_t motion, const std::array<IdleSound, N>& sounds) {
  jObject_PET* pet = GetPetContext().pet;
  PetLoop(*pet, true);
  // Both values are read before EndOfPass, which can change the motion and the play count.
  // GetMotionCounter reads the slot of the current motion, so a later read could return another
  // motion's cool-down.
  const int32_t c = pet->GetPlayCount();
  const int32_t cd = pet->GetMotionCounter();
  if (!HitEffects(*pet, motion)) return;
  EndOfPass(*pet, motion, c);
  IdleSoundOf(*pet, motion, cd, sounds);
}

}  // namespace

void PetA_IdleMotion() {
  IdleRoutine(0, kIdle0Sounds);
}

void PetA_IdleVariant1() {
  IdleRoutine(1, kIdle1Sounds);
}

void PetA_IdleVariant2() {
  IdleRoutine(2, kIdle2Sounds);
}

}  // namespace vaelmoor
