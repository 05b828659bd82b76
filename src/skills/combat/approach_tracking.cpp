/*
 * Finds a tagged target again in the scene's pools and rewrites the character's target block from
 * it. Both entry points check the scene, the stage and the tag's sign, then search monsters or
 * players depending on whether the tag reaches kMonsterIdOffset. A match ends in WriteApproach,
 * the one place that writes the block, so a failed search changes nothing. The tag goes back into
 * entry 3, which lets a later call look for the same target.
 */
#include "skills/combat/approach_tracking.h"

#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/combat/target_rules.h"
#include "stage/my_stage.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_war_maps.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kMonsterGap = 120;
constexpr int32_t kPlayerGap = 60;

void WriteApproach(const jObject& caster, SkillTargetBlock block, double x, double y,
                   int32_t taggedId, int32_t k) {
  *block.kind = 4;
  block.entries[0] = static_cast<int16_t>(TargetGap(caster, x, k));
  // Entries are 16-bit whole numbers, so x 812.7 is stored as 812 and positions have to fit that
  // range. The gap in entry 0 is measured from the uncut x.
  block.entries[1] = static_cast<int16_t>(static_cast<int32_t>(x));
  block.entries[2] = static_cast<int16_t>(static_cast<int32_t>(y));
  block.entries[3] = static_cast<int16_t>(taggedId);
}

bool TrackMonster(const jObject& caster, SkillTargetBlock block, int32_t taggedId,
                  const MonsterRules& rules) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr || !MonsterIsTarget(*m, rules, kTargetNearestApproach)) continue;
    // The tag carries the offset and the monster's id does not: 10025 looks for server id 25. A
    // slot the rules refuse has already been passed over, so a later slot may still match.
    if (m->GetServerId() != taggedId - kMonsterIdOffset) continue;
    WriteApproach(caster, block, m->GetX(), m->GetY(), taggedId, kMonsterGap);
    return true;
  }
  return false;
}

// The nearest pooled player with the id that the strict player rules allow.
bool TrackPlayer(const jObject& caster, SkillTargetBlock block, int32_t taggedId) {
  PlayerRules rules;
  const jObject_Player* best = nullptr;
  int32_t bestD = 0;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || !PlayerIsTarget(*p, rules, false) || p->GetServerId() != taggedId) continue;
    const int32_t d = TargetDistance(caster, p->GetX(), p->GetY());
    // Several slots may hold the same id; the nearest wins, and on equal distance the earlier slot
    // stays.
    if (best == nullptr || d < bestD) {
      best = p;
      bestD = d;
    }
  }
  if (best == nullptr) return false;
  WriteApproach(caster, block, best->GetX(), best->GetY(), taggedId, kPlayerGap);
  return true;
}

MonsterRules TrackingRules(int32_t side, int32_t guild) {
  MonsterRules rules;
  rules.leagueMap = rules.eventMap = rules.protectedTypes = rules.contestSides = true;
  rules.side = side;
  rules.guild = guild;
  return rules;
}

bool PlayersTracked() {
  // Reads the stage unchecked, so callers must have tested g_pMyStage first.
  return g_pMyStage->War().PlayersHittable != 0;
}

}  // namespace

bool ApproachTracking::TrackApproachTarget(jObject_MyPlayer& player, int32_t taggedId) {
  if (!SceneMapShown() || g_pMyStage == nullptr || taggedId < 0) return false;
  const SkillTargetBlock block = TargetBlockOf(player);
  if (taggedId >= kMonsterIdOffset) {
    const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
    // The side is that of the stage's local player when there is one, otherwise that of the player
    // passed in.
    return TrackMonster(player, block, taggedId,
                        TrackingRules((own != nullptr ? *own : player).m_sideByte,
                                      g_pMyStage->WarMaps().PlayerGuildId));
  }
  return PlayersTracked() && TrackPlayer(player, block, taggedId);
}

bool ApproachTracking::TrackApproachTargetForOtherPlayer(jObject_Player& player, int32_t taggedId) {
  if (!SceneMapShown() || g_pMyStage == nullptr || taggedId < 0) return false;
  const SkillTargetBlock block{&player.m_targetKind, player.m_targetIds.data()};
  if (taggedId >= kMonsterIdOffset) {
    MonsterRules rules = TrackingRules(player.m_sideByte, player.m_guildId);
    // Only another player's dash turns this rule on; the guild it goes with is that player's, not
    // the local one's.
    rules.gateByCasterGuild = true;
    return TrackMonster(player, block, taggedId, rules);
  }
  if (!PlayersTracked()) return false;
  const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  // Checked ahead of the pool, so a pooled player with the same id is not considered.
  if (own != nullptr && own->GetServerId() == taggedId) {
    WriteApproach(player, block, own->GetX(), own->GetY(), taggedId, kPlayerGap);
    return true;
  }
  return TrackPlayer(player, block, taggedId);
}

bool DashTargetTracker::AimDashTarget(jObject_Player& player, int32_t id) {
  return ApproachTracking::TrackApproachTargetForOtherPlayer(player, id);
}

bool DashTargetTracker::AimOwnDashTarget(jObject_MyPlayer& player, int32_t id) {
  return ApproachTracking::TrackApproachTarget(player, id);
}

}  // namespace vaelmoor
