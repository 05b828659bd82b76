#include "features/field_handlers/relay_peer_movement.h"

#include <cstring>

#include "field/field_msg_numbers.h"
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

constexpr size_t kTargetEffectBytes = 24;
constexpr size_t kPlayerMoveBytes = 44;  // through the series item step

float F32At(const uint8_t* record, size_t at) {
  const uint32_t bits = GetLe32(record + at);
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof(value));
  return value;
}

// The kite flyer a kite move names: the own character when it flies one, else the first player
// slot in use that flies one under that id.
struct KiteFlyer {
  jObject* body = nullptr;
  PlayerEffectRecord* kite = nullptr;
  CharacterCombatFields* combat = nullptr;
  int32_t* guildId = nullptr;
  bool own = false;
};

KiteFlyer FindKiteFlyer(int32_t id) {
  KiteFlyer found;
  if (id == MyCharacterId) {
    jObject_MyPlayer* own = g_pProject->GetMyPlayer();
    if (own == nullptr || own->inUse == 0 || own->m_effectRecord.shown == 0) return found;
    return {own, &own->m_effectRecord, &own->m_combat, &own->m_guildId, true};
  }
  for (jObject_Player& p : g_pProject->players) {
    if (p.inUse == 0 || p.m_effectRecord.shown == 0 || p.serverId != id) continue;
    return {&p, &p.m_effectRecord, &p.m_combat, &p.m_guildId, false};
  }
  return found;
}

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
  if (character == nullptr) character = g_pProject->FindPlayerById(id);
  if (character == nullptr) return;
  HitEffectSpawner::SpawnHitEffect(*g_pMyStage, id, kind, static_cast<int32_t>(character->GetX()),
                                   static_cast<int32_t>(character->GetY()),
                                   character->GetDirection(),
                                   static_cast<uint8_t>(character->drawMode), 0, 1);
}

void RelayPeerMovement::OnPeerKiteMove(const uint8_t* record, size_t size) {
  if (record == nullptr || size < kPlayerMoveBytes || g_pProject == nullptr ||
      g_pProject->GetMapView() == nullptr)
    return;
  const uint16_t type = GetLe16(record + 2);
  const float x = F32At(record, 16);
  const float y = F32At(record, 20);
  const float stretchX = F32At(record, 24);
  // Refused (and logged) before any number reaches the kite.
  if (!PositionInMap(type, x, y) || !SpeedInRange(type, stretchX)) return;
  const jMapView& view = *g_pProject->GetMapView();
  const auto cameraX = static_cast<int32_t>(view.cameraX);
  const auto cameraY = static_cast<int32_t>(view.cameraY);
  const KiteFlyer flyer = FindKiteFlyer(static_cast<int32_t>(GetLe32(record + 12)));
  if (flyer.body == nullptr) return;
  *flyer.guildId = static_cast<int32_t>(GetLe32(record + 32) - 1u);
  const auto word = static_cast<int16_t>(GetLe16(record + 36));
  flyer.combat->warNumber = word % 1000 - 1;
  flyer.combat->bonusKind = word / 1000;
  const auto stretchY = static_cast<int8_t>(record[28]);
  if (stretchX == 0.0f && stretchY == 0)
    flyer.kite->Relax();
  else
    flyer.kite->Drag(static_cast<int32_t>(stretchX), stretchY);
  flyer.kite->SetAnchor(static_cast<int32_t>(x - static_cast<float>(cameraX)),
                        static_cast<int32_t>(y - static_cast<float>(cameraY)));
  flyer.body->SetDirection(flyer.kite->mirrored == 1 ? -1 : 1);
  const uint32_t step = GetLe32(record + 40);
  flyer.combat->seriesStep =
      flyer.own ? static_cast<int32_t>(step) : static_cast<int32_t>(step & 0xFFu);
}

}  // namespace vaelmoor
