#include "ui/events/pet_fusion_reply.h"

#include <cstdint>

#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kFusionEffect = 2610;
constexpr int32_t kFusionCooldown = 400;

// A map coordinate as the effect takes it: rounded to one decimal, then its whole part.
int32_t FusionEffectCoordinate(double v) {
  return static_cast<int32_t>(RoundTenth(v));
}

}  // namespace

void OnPetFusionConfirm() {
  if (g_pMyStage == nullptr) return;
  MyStage& stage = *g_pMyStage;
  // The stage keeps the fusion state as its first auto-loot byte and the cooldown beside it.
  if (stage.Actions().AutoLootA != 1) return;
  auto m = NewUnnumberedFieldMessage<16>(646);
  m[12] = 1;
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  PlaySound2D(536, "sound/Pet_Fusion/PetCombine02.wav", 0, 0);
  if (jObject_MyPlayer* player = stage.LocalPlayer) {
    jObject_Effect* effect = HitEffectSpawner::SpawnHitEffect(
        stage, player->serverId, kFusionEffect, FusionEffectCoordinate(player->GetX()),
        FusionEffectCoordinate(player->GetY()), player->GetDirection(), 1, 0, 1);
    // The effect follows the player until it has faded.
    if (effect != nullptr) {
      effect->fading = 1;
      effect->alphaStep = -1.0f;
    }
  }
  stage.Actions().OwnPetCombineCooldown = kFusionCooldown;
}

}  // namespace vaelmoor
