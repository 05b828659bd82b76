#include "skills/combat/peer_kite_move.h"

#include "field/checked_record.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/player_effect_record.h"
#include "objects/player_object.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

constexpr size_t kKiteMoveBytes = 44;  // through the series item step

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

void OnPeerKiteMove(const uint8_t* record, size_t size) {
  if (record == nullptr || size < kKiteMoveBytes || g_pProject == nullptr ||
      g_pProject->GetMapView() == nullptr)
    return;
  // The kite's stretch steps ride in the speed and facing fields of the move.
  const auto m = CopiedRecord<FieldMsg39>(record, size);
  // Refused (and logged) before any number reaches the kite.
  if (!WireNumbersOk(m, 16, {24})) return;
  const float x = m.PositionX();
  const float y = m.PositionY();
  const float stretchX = m.HorizontalSpeed();
  const jMapView& view = *g_pProject->GetMapView();
  const auto cameraX = static_cast<int32_t>(view.cameraX);
  const auto cameraY = static_cast<int32_t>(view.cameraY);
  const KiteFlyer flyer = FindKiteFlyer(static_cast<int32_t>(m.CharacterId()));
  if (flyer.body == nullptr) return;
  *flyer.guildId = static_cast<int32_t>(m.GuildIdPlusOne() - 1u);
  const int16_t word = m.BonusKindAndWar();
  flyer.combat->warNumber = word % 1000 - 1;
  flyer.combat->bonusKind = word / 1000;
  const auto stretchY = static_cast<int8_t>(m.Facing());
  if (stretchX == 0.0f && stretchY == 0)
    flyer.kite->Relax();
  else
    flyer.kite->Drag(static_cast<int32_t>(stretchX), stretchY);
  flyer.kite->SetAnchor(static_cast<int32_t>(x - static_cast<float>(cameraX)),
                        static_cast<int32_t>(y - static_cast<float>(cameraY)));
  flyer.body->SetDirection(flyer.kite->mirrored == 1 ? -1 : 1);
  const uint32_t step = m.SeriesStep();
  flyer.combat->seriesStep =
      flyer.own ? static_cast<int32_t>(step) : static_cast<int32_t>(step & 0xFFu);
}

}  // namespace vaelmoor
