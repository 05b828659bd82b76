/*
 * Creates an effect at a player's pet and plays the sound that fits the pet's motion.
 * SpawnPetEffect finds the pet by its owner's server id, creates the effect, fills in owner, layer
 * and power, and last calls PlayPetAttackSound, which takes the sound from SoundOf and the family
 * table. PetEffectSpawner offers the same through the port, using the current stage.
 */
#include "skills/pet_effect_spawner.h"

#include <string>

#include "device/sound_front_ends.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Both ends belong to the range.
constexpr int32_t kFirstPetEffect = 4001;
constexpr int32_t kLastPetEffect = 4500;
// Stored in the effect's fromMonster, which therefore holds an owner kind and not a plain yes or
// no.
constexpr uint8_t kPetOwnerKind = 4;
constexpr uint8_t kLargeSetLevel = 6;
constexpr int32_t kAttackMotion = 6;
constexpr int32_t kSpecialMotion = 7;

// With slot 0 the file is null, so the slot must be tested before the name is used.
struct PetSound {
  int32_t slot = 0;  // 0: none
  const char* file = nullptr;
};
// The attack and special sounds of one set.
struct PetSoundSet {
  PetSound attack;
  PetSound special;
};
// Sounds for the pet types from firstType to lastType, both included.
struct PetSoundFamily {
  int32_t firstType;
  int32_t lastType;
  PetSoundSet small;  // below level 6
  PetSoundSet large;  // level 6 and above
};

constexpr PetSound kNone{};

// SoundOf takes the first row whose range holds the type. The ranges do not overlap, so the order
// of rows is free; a new range must keep it so or be placed with care. kNone marks a missing
// sound: 9210105 has none from level 6 up, 9212031 none below it, and 9210031 to 9210033 lack only
// the large attack.
constexpr PetSoundFamily kFamilies[] = {
    {9210011,
     9210013,
     {{23, "SW_Attack01.wav"}, {24, "SW_AttackS01.wav"}},
     {{28, "LW_Attack01.wav"}, {29, "LW_AttackS01.wav"}}},
    {9210021,
     9210023,
     {{33, "SE_Attack01.wav"}, {34, "SE_AttackS01.wav"}},
     {{38, "LE_Attack01.wav"}, {39, "LE_AttackS01.wav"}}},
    {9210031,
     9210033,
     {{49, "SP_Attack01.wav"}, {50, "SP_AttackS01.wav"}},
     {kNone, {55, "LP_AttackS01.wav"}}},
    {9210041,
     9210046,
     {{64, "ST_Attack01.wav"}, {65, "ST_AttackS01.wav"}},
     {{69, "LT_Attack01.wav"}, {70, "LT_AttackS01.wav"}}},
    {9210051,
     9210054,
     {{74, "SJ_Attack01.wav"}, {75, "SJ_AttackS01.wav"}},
     {{79, "LJ_Attack01.wav"}, {80, "LJ_AttackS01.wav"}}},
    {9210061,
     9210064,
     {{85, "SH_Attack01.wav"}, {86, "SH_AttackS01.wav"}},
     {{90, "LH_Attack01.wav"}, {91, "LH_AttackS01.wav"}}},
    {9210071,
     9210076,
     {{800, "SB_Attack01.wav"}, {801, "SB_AttackS01.wav"}},
     {{805, "LB_Attack01.wav"}, {806, "LB_AttackS01.wav"}}},
    {9210081,
     9210084,
     {{811, "SK_Attack01.wav"}, {812, "SK_AttackS01.wav"}},
     {{816, "LK_Attack01.wav"}, {817, "LK_AttackS01.wav"}}},
    {9210091,
     9210099,
     {{821, "SD_Attack01.wav"}, {822, "SD_Attack02.wav"}},
     {{826, "LD_Attack01.wav"}, {827, "LD_Attack02.wav"}}},
    {9210911,
     9210912,
     {{821, "SD_Attack01.wav"}, {822, "SD_Attack02.wav"}},
     {{826, "LD_Attack01.wav"}, {827, "LD_Attack02.wav"}}},
    {9210101,
     9210104,
     {{831, "SHT_Attack01.wav"}, {832, "SHT_AttackS01.wav"}},
     {{836, "LHT_Attack01.wav"}, {837, "LHT_AttackS01.wav"}}},
    {9210105, 9210105, {{831, "SHT_Attack01.wav"}, {832, "SHT_AttackS01.wav"}}, {kNone, kNone}},
    {9210106,
     9210108,
     {{831, "SHT_Attack01.wav"}, {832, "SHT_AttackS01.wav"}},
     {{836, "LHT_Attack01.wav"}, {837, "LHT_AttackS01.wav"}}},
    {9212031, 9212031, {kNone, kNone}, {{836, "LHT_Attack01.wav"}, {837, "LHT_AttackS01.wav"}}},
    {9210111,
     9210116,
     {{841, "salra_s_Attack01.wav"}, {842, "salra_s_Attack02.wav"}},
     {{846, "salra_l_Attack01.wav"}, {847, "salra_l_Attack02.wav"}}},
    {9210121,
     9210127,
     {{851, "SGRF_Attack01.wav"}, {852, "SGRF_AttackS01.wav"}},
     {{856, "LGRF_Attack01.wav"}, {857, "LGRF_AttackS01.wav"}}},
    {9210131,
     9210136,
     {{861, "SFEL_Attack1.wav"}, {862, "SFEL_Attack2.wav"}},
     {{866, "LFEL_Attack1.wav"}, {867, "LFEL_Attack2.wav"}}},
};

// Picks by motion, then type, then level. Type 9210042 at level 6 in motion 6 gives slot 69; at
// level 5 in motion 7 it gives slot 65. Another motion or an unlisted type gives kNone.
PetSound SoundOf(const jObject_PET& pet) {
  const int32_t motion = pet.GetMotion();
  if (motion != kAttackMotion && motion != kSpecialMotion) return kNone;
  for (const PetSoundFamily& family : kFamilies) {
    if (pet.typeId < family.firstType || pet.typeId > family.lastType) continue;
    const PetSoundSet& set = pet.level >= kLargeSetLevel ? family.large : family.small;
    return motion == kAttackMotion ? set.attack : set.special;
  }
  return kNone;
}

// Reads g_pProject and its map view without a test, so the caller must have checked both, as
// SpawnPetEffect does.
void PlayPetAttackSound(const jObject_PET& pet, const jObject_Effect& effect,
                        const jObject_MyPlayer* listener) {
  if (listener == nullptr) return;
  if (!effect.IsInView(*g_pProject->GetMapView()->GetViewRect())) return;
  // The distance runs from the listener to the pet, while the sound is placed at the effect. The
  // cast drops the fraction, so 499.9 still counts as 499 and is heard.
  const auto dx = static_cast<int32_t>(listener->GetX() - pet.GetX());
  const auto dy = static_cast<int32_t>(listener->GetY() - pet.GetY());
  if (dx < -499 || dx > 499 || dy < -199 || dy > 199) return;
  const PetSound sound = SoundOf(pet);
  // Must stay ahead of the name below: adding a null file to a std::string is undefined behaviour.
  if (sound.slot == 0) return;
  PlaySound3D(sound.slot, std::string("sound/PET_Effect/") + sound.file,
              static_cast<float>(listener->GetX()), static_cast<float>(listener->GetY()),
              static_cast<float>(effect.GetX()), static_cast<float>(effect.GetY()), 0);
}

}  // namespace

jObject_Effect* SpawnPetEffect(MyStage& stage, int32_t ownerId, int32_t kind, int32_t value) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr || kind == 0) return nullptr;
  jObject_PET* pet = nullptr;
  // The first match is taken, so with several pets in use for one owner the later ones get no
  // effect.
  for (jObject_PET& candidate : g_pProject->pets) {
    if (candidate.inUse != 0 && candidate.owner != nullptr &&
        candidate.owner->serverId == ownerId) {
      pet = &candidate;
      break;
    }
  }
  // Tested before the sprite is loaded, so a kind outside the range loads nothing.
  if (pet == nullptr || kind < kFirstPetEffect || kind > kLastPetEffect) return nullptr;
  jObject_Effect* effect =
      CreateEffectObject(stage, LoadEffectSprite(kind), GetEffectSprite(kind), kind, 0, pet->GetX(),
                         pet->GetY(), 0, pet->GetDirection());
  if (effect == nullptr) return nullptr;
  effect->serverId = ownerId;
  effect->layer = pet->layer;
  effect->attackPower = value;
  effect->fromMonster = kPetOwnerKind;
  // Comes after creation because both the view test and the sound's position use the effect.
  PlayPetAttackSound(*pet, *effect, stage.LocalPlayer);
  return effect;
}

jObject_Effect* PetEffectSpawner::SpawnPetEffect(int32_t ownerId, int32_t kind, int32_t value) {
  // The namespace is needed: inside the class the plain name finds this member and not the free
  // function.
  return g_pMyStage != nullptr ? vaelmoor::SpawnPetEffect(*g_pMyStage, ownerId, kind, value)
                               : nullptr;
}

// Makes an effect of kinds 5001 to 5200 at 0, 0 facing 1. No owner, layer or power is set here, so
// the caller has to place it and fill it in.
jObject_Effect* PetEffectSpawner::SpawnEffectById(int32_t kind) {
  if (g_pMyStage == nullptr || kind < 5001 || kind > 5200) return nullptr;
  return CreateEffectObject(*g_pMyStage, LoadEffectSprite(kind), GetEffectSprite(kind), kind, 0,
                            0.0, 0.0, 0, 1);
}

}  // namespace vaelmoor
