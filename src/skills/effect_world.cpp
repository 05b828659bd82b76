/*
 * Gives effect code access to the world's effect pool and answers who owns an effect and where
 * that owner stands. An owner is matched by server id: the local player through the stage, other
 * players and their shadows through the project's pools. The lookups tolerate a missing world, so
 * callers must be ready for null or for the effect's own pose.
 */
#include "skills/effect_world.h"

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "stage/my_stage.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// A local player object can exist without being in use; this treats that as having none.
jObject_MyPlayer* InUseLocalPlayer() {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return nullptr;
  return g_pMyStage->LocalPlayer->inUse != 0 ? g_pMyStage->LocalPlayer : nullptr;
}

// Writes x and y unchecked, so the caller has to rule out null first; facing and motion are
// optional.
void TakePose(const jObject& owner, double* x, double* y, int8_t* facing, int32_t* motion) {
  *x = owner.GetX();
  *y = owner.GetY();
  // Through the virtual slots: the local player keeps its facing in a field of its own.
  if (facing != nullptr) *facing = owner.GetDirection();
  if (motion != nullptr) *motion = owner.GetMotion();
}

}  // namespace

jObject_Effect* GetWorldEffect(int64_t i) {
  if (g_pProject == nullptr) return nullptr;
  return g_pProject->effects.At(i);
}

int32_t GetWorldEffectCount() {
  return kWorldEffectSlots;
}

jObject_Player* GetEffectOwnerPlayer(const jObject_Effect* effect) {
  if (effect == nullptr || g_pProject == nullptr) return nullptr;
  // Returns the first match, while the pose lookup below keeps the last, so the two would differ
  // if two used slots shared an id.
  for (jObject_Player& player : g_pProject->players)
    if (player.inUse != 0 && player.serverId == effect->serverId) return &player;
  return nullptr;
}

EffectOwnerPose OwnerPose(const jObject_Effect& effect) {
  EffectOwnerPose p;
  GetEffectOwnerPose(&effect, &p.x, &p.y, &p.facing, &p.motion);
  return p;
}

void GetEffectOwnerPose(const jObject_Effect* effect, double* x, double* y, int8_t* facing,
                        int32_t* motion) {
  if (effect == nullptr || x == nullptr || y == nullptr) return;
  *x = effect->GetX();
  *y = effect->GetY();
  // Motion gets no such starting value: if no owner is found, the caller's variable stays as it
  // was, which is why OwnerPose starts from an initialised struct.
  if (facing != nullptr) *facing = effect->direction;
  const bool shadow = effect->fxFlagK != 0;
  if (effect->serverId != MyCharacterId) {
    if (g_pProject == nullptr) return;
    if (shadow) {
      for (jObject_PlayerShadow& owner : g_pProject->playerShadows)
        if (owner.inUse != 0 && owner.serverId == effect->serverId)
          TakePose(owner, x, y, facing, motion);
    } else {
      for (jObject_Player& owner : g_pProject->players)
        if (owner.inUse != 0 && owner.serverId == effect->serverId)
          TakePose(owner, x, y, facing, motion);
    }
    // Reached with or without a match; without one, the effect's own place and facing stand.
    return;
  }
  jObject_MyPlayer* own = InUseLocalPlayer();
  if (own == nullptr) return;
  if (!shadow) {
    TakePose(*own, x, y, facing, motion);
    return;
  }
  if (g_pProject == nullptr || g_pProject->playerShadows.Size() == 0) return;
  // The local player's shadow is taken from slot 0 without an id comparison.
  const jObject_PlayerShadow& first = g_pProject->playerShadows[0];
  if (first.inUse != 0) {
    *x = first.GetX();
    *y = first.GetY();
  }
  // The place above needs the slot in use; facing and motion are copied either way.
  if (facing != nullptr) *facing = first.direction;
  if (motion != nullptr) *motion = first.motion;
}

bool IsOwnedByLocalPlayer(const jObject_Effect& effect) {
  return effect.serverId == MyCharacterId && InUseLocalPlayer() != nullptr;
}

}  // namespace vaelmoor
