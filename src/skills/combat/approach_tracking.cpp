#include "skills/combat/approach_tracking.h"

#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/combat/target_rules.h"
#include "stage/my_stage.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_war_maps.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kMonsterGap = 120;
constexpr int32_t kPlayerGap = 60;

void WriteApproach(jObject_MyPlayer& player, double x, double y, int32_t taggedId, int32_t k) {
  player.m_targetKind = 4;
  player.m_targetIds[0] = static_cast<int16_t>(TargetGap(player, x, k));
  player.m_targetIds[1] = static_cast<int16_t>(static_cast<int32_t>(x));
  player.m_targetIds[2] = static_cast<int16_t>(static_cast<int32_t>(y));
  player.m_targetIds[3] = static_cast<int16_t>(taggedId);
}

}  // namespace

bool ApproachTracking::TrackApproachTarget(jObject_MyPlayer& player, int32_t taggedId) {
  if (!TargetSceneReady() || g_pMyStage == nullptr) return false;
  if (taggedId < 0) return false;
  if (taggedId >= kMonsterIdOffset) {
    MonsterRules rules;
    rules.leagueMap = rules.eventMap = rules.protectedTypes = rules.contestSides = true;
    const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
    rules.side = (own != nullptr ? *own : player).m_sideByte;
    rules.guild = g_pMyStage->WarMaps().PlayerGuildId;
    for (int32_t i = 0; i < kMonsterSlots; ++i) {
      const jObject_Monster* m = g_pProject->GetMonster(i);
      if (m == nullptr || !MonsterIsTarget(*m, rules, kTargetNearestApproach)) continue;
      if (m->GetServerId() != taggedId - kMonsterIdOffset) continue;
      WriteApproach(player, m->GetX(), m->GetY(), taggedId, kMonsterGap);
      return true;
    }
    return false;
  }
  if (g_pMyStage->War().PlayersHittable == 0) return false;
  const PlayerRules rules = LocalPlayerRules(player, false, false);
  const jObject_Player* best = nullptr;
  int32_t bestD = 0;
  for (int32_t i = 0; i < kPlayerSlots; ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || !PlayerIsTarget(*p, rules, false) || p->GetServerId() != taggedId) continue;
    const int32_t d = TargetDistance(player, p->GetX(), p->GetY());
    if (best == nullptr || d < bestD) {
      best = p;
      bestD = d;
    }
  }
  if (best == nullptr) return false;
  WriteApproach(player, best->GetX(), best->GetY(), taggedId, kPlayerGap);
  return true;
}

}  // namespace vaelmoor
