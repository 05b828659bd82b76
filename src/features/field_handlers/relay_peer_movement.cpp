/*
 * Shows a hit effect on the character named by a relay record, at that character's position,
 * direction and draw mode.
 */
#include "features/field_handlers/relay_peer_movement.h"

#include "field/field_state.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_effect_record.h"
#include "objects/player_object.h"
#include "skills/hit_effect_spawner.h"
#include "stage/my_stage.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// The last field read starts at byte 20 and takes 4, so a shorter record is dropped before
// anything is read from it.
constexpr size_t kTargetEffectBytes = 24;

}  // namespace

void RelayPeerMovement::OnTargetEffect(const uint8_t* record, size_t size) {
  if (size < kTargetEffectBytes || g_pMyStage == nullptr || g_pProject == nullptr) return;
  const auto id = static_cast<int32_t>(GetLe32(record + 16));
  const auto kind = static_cast<int32_t>(GetLe32(record + 20));
  const jObject* character = nullptr;
  if (id == MyCharacterId) {
    const jObject_MyPlayer* own = g_pProject->GetMyPlayer();
    if (own != nullptr && own->inUse != 0) character = own;
  }
  // Also reached for the own id when the own object is absent or not in use; an id found nowhere
  // shows nothing.
  if (character == nullptr) character = g_pProject->FindPlayerById(id);
  if (character == nullptr) return;
  HitEffectSpawner::SpawnHitEffect(*g_pMyStage, id, kind, static_cast<int32_t>(character->GetX()),
                                   static_cast<int32_t>(character->GetY()),
                                   character->GetDirection(),
                                   static_cast<uint8_t>(character->drawMode), 0, 1);
}

}  // namespace vaelmoor
