/*
 * Creates the effects that belong to spirits and plays the matching attack sounds.
 * SpawnSeanceEffect looks up a spirit by its owner's id, places a free-standing effect at the
 * spirit's position, stamps it with the owner's identity and then lets the sound table decide
 * whether something is heard. AttachEffectToSeanceA instead gives an effect to a spirit the caller
 * already has, and the spirit holds it from then on. Both treat an effect kind of 0 as nothing to
 * do.
 */
#include <string>

#include "device/sound_front_ends.h"
#include "objects/attached_effect.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "objects/seance_object.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "world/map_view.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Both ends belong to the range: 8000 and 8999 are accepted, 7999 and 9000 are not.
constexpr int32_t kFirstSeanceEffect = 8000;
constexpr int32_t kLastSeanceEffect = 8999;
// Written to the effect's fromMonster, which therefore holds a kind code and not a plain yes or
// no.
constexpr uint8_t kSpiritOwnerKind = 5;

// A spirit type's attack sounds of motions 2 and 3 (slot 0: none).
struct SeanceAttackSound {
  // Compared with the spirit's typeId. Type 6810002, for example, plays slot 2301 in motion 2 and
  // slot 2302 in motion 3.
  int32_t typeId;
  int32_t slot2;
  const char* file2;
  int32_t slot3;
  const char* file3;
};

// Type ids must stay unique, because the search ends at the first match. Slots are not shared
// between rows even where the file is: GE_Attack_05.wav is used under 2304 and 2314.
constexpr SeanceAttackSound kAttackSounds[] = {
    {6810001, 2300, "GE_Attack_01.wav", 0, nullptr},
    {6810002, 2301, "GE_Attack_02.wav", 2302, "GE_Attack_03.wav"},
    {6810003, 2303, "GE_Attack_04.wav", 0, nullptr},
    {6810004, 2304, "GE_Attack_05.wav", 2305, "GE_Attack_06.wav"},
    {6810005, 2306, "GE_Attack_07.wav", 0, nullptr},
    {6810006, 2307, "GE_Attack_08.wav", 0, nullptr},
    {6810007, 2308, "GE_Attack_09.wav", 0, nullptr},
    {6810008, 2309, "GE_Attack_10.wav", 0, nullptr},
    {6820001, 2310, "GE_Attack_17.wav", 2311, "GE_Attack_18.wav"},
    {6820002, 2312, "GE_Attack_12.wav", 0, nullptr},
    {6820003, 2313, "GE_Attack_11.wav", 0, nullptr},
    {6820004, 2314, "GE_Attack_05.wav", 2315, "GE_Attack_06.wav"},
    {6820005, 2316, "GE_Attack_15.wav", 0, nullptr},
    {6820006, 2317, "GE_Attack_16.wav", 0, nullptr},
    {6820007, 2318, "GE_Attack_19.wav", 0, nullptr},
    {6820008, 2319, "GE_Attack_13.wav", 2320, "GE_Attack_14.wav"},
    {6830001, 2321, "GE_Attack_20.wav", 2322, "GE_Attack_21.wav"},
    {6830002, 2323, "GE_Attack_22.wav", 2324, "GE_Attack_23.wav"},
};

// The spirit's attack sound, only while the effect shows and the local player is near.
void PlaySeanceAttackSound(const jObject_Seance& spirit, const jObject_Effect& effect,
                           const jObject_MyPlayer* listener) {
  if (listener == nullptr) return;
  // The project and its map view must exist by now; they are used here without a test.
  if (!effect.IsInView(*g_pProject->GetMapView()->GetViewRect())) return;
  // Distances are cut to whole numbers before the test, so 499.9 still counts as 499 and is heard,
  // while 500 is not. The vertical reach is shorter, up to 199.
  const auto dx = static_cast<int32_t>(listener->GetX() - spirit.GetX());
  const auto dy = static_cast<int32_t>(listener->GetY() - spirit.GetY());
  if (dx < -499 || dx > 499 || dy < -199 || dy > 199) return;
  for (const SeanceAttackSound& sound : kAttackSounds) {
    if (sound.typeId != spirit.typeId) continue;
    const int32_t motion = spirit.GetMotion();
    // Motions other than 2 and 3 give slot 0 and stay silent.
    const int32_t slot = motion == 2 ? sound.slot2 : motion == 3 ? sound.slot3 : 0;
    const char* file = motion == 2 ? sound.file2 : motion == 3 ? sound.file3 : nullptr;
    if (slot == 0 || file == nullptr) return;
    // The listener's position goes first, then the source. The source is the effect, although the
    // distance above was measured from the spirit.
    PlaySound3D(slot, std::string("sound/Sean_Effect/") + file,
                static_cast<float>(listener->GetX()), static_cast<float>(listener->GetY()),
                static_cast<float>(effect.GetX()), static_cast<float>(effect.GetY()), 0);
    return;
  }
}

}  // namespace

// Returns null when the scene map is not shown, the kind is 0 or outside the seance range, the
// owner has no spirit, or the effect cannot be created.
jObject_Effect* SpawnSeanceEffect(MyStage& stage, int32_t ownerId, int32_t kind, int32_t value) {
  if (!SceneMapShown() || kind == 0) return nullptr;
  jObject_Seance* spirit = nullptr;
  for (jObject_Seance& candidate : g_pProject->seances) {
    // The owner pointer is required as well as the id, because the owner's name is read through it
    // below.
    if (candidate.inUse != 0 && candidate.owner != nullptr && candidate.ownerId == ownerId) {
      spirit = &candidate;
      break;
    }
  }
  if (spirit == nullptr || kind < kFirstSeanceEffect || kind > kLastSeanceEffect) return nullptr;
  jObject_Effect* effect = CreateEffectObject(
      stage, LoadEffectSprite(kind), GetEffectSprite(kind), kind, 0, RoundTenth(spirit->GetX()),
      RoundTenth(spirit->GetY()), 0, spirit->GetDirection());
  if (effect == nullptr) return nullptr;
  // The effect carries the id of the spirit's owner, not one of the spirit itself.
  effect->serverId = ownerId;
  effect->layer = spirit->layer;
  effect->attackPower = value;
  effect->fromMonster = kSpiritOwnerKind;
  effect->casterLevel = spirit->recordLevel;
  // The owner's combat identity as the spirit keeps it: its guild, and its name.
  effect->fxIntB = spirit->ownerValueA;
  effect->name = spirit->owner->name;
  // Comes last because the sound is placed at the new effect and depends on whether that effect is
  // in view.
  PlaySeanceAttackSound(*spirit, *effect, stage.LocalPlayer);
  return effect;
}

// Takes kinds outside the 8000 range too, unlike SpawnSeanceEffect.
void AttachEffectToSeanceA(MyStage& stage, jObject_Seance& spirit, int32_t kind) {
  if (kind == 0) return;
  std::unique_ptr<jObject_Effect> effect =
      MakeAttachedEffect(spirit, LoadEffectSprite(kind), GetEffectSprite(kind), kind, 0);
  // The spirit takes ownership and its former effect is replaced. If creation fails, the former
  // effect stays.
  if (effect) spirit.elementEffect = std::move(effect);
}

}  // namespace vaelmoor
