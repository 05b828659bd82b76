// The flying pet's move motions (4 and 10) and its die motion (8): the HT trail, the E pets'
// wing beat, the death slide, the death sounds and the B pets' burst.

#include <array>
#include <cmath>

#include "objects/particle_emit_port.h"
#include "objects/pet_context.h"
#include "objects/pet_families.h"
#include "objects/pet_flying_motions.h"
#include "objects/pet_motion_support.h"
#include "objects/pet_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"

namespace vaelmoor {

namespace {

// One family's death sound, large from level 6. Family M has no row and dies without a sound.
struct DeathSound {
  PetFamily family;
  int32_t largeId;
  const char* large;
  int32_t smallId;
  const char* small;
};

constexpr std::array<DeathSound, 7> kDeathSounds{{
    {PetFamily::kE, 42, "sound/PET_Effect/LE_Die1.wav", 37, "sound/PET_Effect/SE_Die1.wav"},
    {PetFamily::kJ, 84, "sound/PET_Effect/LJ_Die1.wav", 78, "sound/PET_Effect/SJ_Die1.wav"},
    {PetFamily::kB, 809, "sound/PET_Effect/LB_Die1.wav", 804, "sound/PET_Effect/SB_Die1.wav"},
    {PetFamily::kD, 830, "sound/PET_Effect/LD_Die01.wav", 825, "sound/PET_Effect/SD_Die01.wav"},
    {PetFamily::kHT, 840, "sound/PET_Effect/LHT_Die1.wav", 835, "sound/PET_Effect/SHT_Die1.wav"},
    {PetFamily::kGRF, 860, "sound/PET_Effect/LGRF_Die1.wav", 855, "sound/PET_Effect/SGRF_Die1.wav"},
    {PetFamily::kFEL, 870, "sound/PET_Effect/LFEL_Die1.wav", 865, "sound/PET_Effect/SFEL_Die1.wav"},
}};

// Pi divided by 180.
constexpr float kDegreesToRadians = 0.01745329238474369f;

// Scatters particles in a ring 5 to 24 units around the pet and hands each one a speed of 3 to 8
// along the same angle, so they fly outward. At 90 degrees with r = 10 and s = 4, a particle
// starts at x + 10 and gets about (4, 0).
void Burst(const jObject_PET& pet, int32_t count, bool randomFrames, float scale) {
  jSprite* sprite = LoadEffectSprite(5005);
  jMotionSet* motions = GetEffectSprite(5005);
  const auto x = static_cast<float>(pet.GetX());
  const auto y = static_cast<float>(pet.GetY());
  for (int32_t i = 0; i < count; ++i) {
    const float a = static_cast<float>(CrtRand() % 360) * kDegreesToRadians;
    const auto r = static_cast<float>(CrtRand() % 20 + 5);
    const auto s = static_cast<float>(CrtRand() % 6 + 3);
    const int8_t sign = CrtRand() % 2 == 0 ? 1 : -1;
    // Random frames come from 0 to 6; otherwise each particle uses frame 7.
    const int32_t frame = randomFrames ? CrtRand() % 7 : 7;
    const float sa = std::sin(a);
    const float ca = std::cos(a);
    GetParticleEmitPort().Emit(1047, sprite, motions, frame, x + r * sa, y + r * ca, 1, 0.0f,
                               pet.layer, 0, 0, s * sa, s * ca, 0.0f, scale, sign, 1);
  }
}

}  // namespace

void PetA_MoveMotion() {
  jObject_PET* pet = GetPetContext().pet;
  PetLoop(*pet, true);
  // Everything below happens on one tick per frame, so each frame leaves at most one trail
  // particle.
  if (pet->GetDelay() != 1) return;
  if (!PetFieldModeOne()) {
    // A barred map also ends the wing beat below, whereas field mode one only skips the trail.
    if (PetEffectsBarred()) return;
    if (FlyingPetFamily(pet->GetTypeId()) == PetFamily::kHT) {
      const float f = pet->GetDirection() == 1 ? 1.0f : -1.0f;
      const bool big = pet->level >= 6;
      // The trail starts opposite to the facing: a level 6 pet at x 500 with direction 1 emits at
      // 430, a smaller one at 480.
      const double x = pet->GetX() - (big ? 70.0 : 20.0) * f;
      const double y = pet->GetY() + (big ? 40.0 : 15.0);
      GetParticleEmitPort().Emit(1065, LoadEffectSprite(2556), GetEffectSprite(2556), CrtRand() % 6,
                                 static_cast<float>(x), static_cast<float>(y), 1, 0.12f, pet->layer,
                                 1, 0, 0.0f, 0.0f, 0.0f, big ? 1.5f : 1.0f, static_cast<int8_t>(f),
                                 0);
    }
  }
  if (pet->GetFrame() == 0 && PetHeard(*pet, 249) &&
      FlyingPetFamily(pet->GetTypeId()) == PetFamily::kE)
    PlayPetSound(*pet, 60, "sound/PET_Effect/hawk_fly.wav");
}

void PetA_DieMotion() {
  jObject_PET* pet = GetPetContext().pet;
  PetLoop(*pet, false);
  const PetFamily family = FlyingPetFamily(pet->GetTypeId());
  // A small J pet that has come to rest changes to motion 13. The routine does not return here, so
  // the dead branch and the sound test still run in the same call.
  if (family == PetFamily::kJ && pet->level <= 5 && pet->speed == 0.0f) {
    pet->SetAction(13);
    pet->moveSpeed = 0.0f;
    pet->accel = 0.0f;
    pet->workFlagE = 0;
    pet->SetSpeed(-10.0f);
  }
  if (pet->dead != 0) {
    // Clearing the flag first keeps J pets out of the slide below; other families slide while it
    // is 1.
    if (family == PetFamily::kJ) {
      pet->workFlagE = 0;
      pet->moveSpeed = 0.0f;
    }
    if (pet->workFlagE == 1) PetSlideDecay(*pet);
  }
  // The second tick of frame 0, which gives the sound and the burst a single tick per pass. The
  // burst depends on PetHeard too, so a B pet out of earshot emits no particles.
  if (pet->GetFrame() != 0 || pet->GetDelay() != PetFrameDelay(*pet) - 1 || !PetHeard(*pet)) return;
  for (const DeathSound& s : kDeathSounds) {
    if (s.family != family) continue;
    if (pet->level >= 6)
      PlayPetSound(*pet, s.largeId, s.large);
    else
      PlayPetSound(*pet, s.smallId, s.small);
  }
  // Thirty particles in all: 20 with mixed frames, scaled 1.3 from level 6, and 10 of frame 7 at
  // normal size.
  if (family == PetFamily::kB) {
    Burst(*pet, 20, true, pet->level >= 6 ? 1.3f : 1.0f);
    Burst(*pet, 10, false, 1.0f);
  }
}

}  // namespace vaelmoor
