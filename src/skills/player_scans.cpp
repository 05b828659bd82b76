/*
 * Decides which other players one player's effect hits and whether it may strike the local player.
 * Run first passes a row of gates, any of which sends the pass on with kSkipped, and then takes
 * flag mode, the faction scan or the ordinary scan. Both scans walk the project's player slots,
 * filter them by side, hit list and overlap, and book hits on the effect through HitBookkeeping.
 * They also keep the lowest id hit, which the ordinary scan needs for its tie-break once the
 * effect's hits are used up. The answer for the local player travels back in mayHitLocal, which
 * Run clears before the first gate.
 */
#include "skills/player_scans.h"

#include <algorithm>

#include "field/field_state.h"
#include "field/peer_slots.h"
#include "objects/effect_object.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/event_games_port.h"
#include "skills/hit_bookkeeping.h"
#include "skills/skills_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using F = EffectHitFields;

// Start value for the lowest id hit, above the ids in use: with nobody hit, own id 512 still wins
// the tie-break because 512 < 100000.
constexpr int32_t kNoneHit = 100000;

// Ids are compared as 16-bit values. Since -1 marks a free entry, looking it up would match any
// unused place, so it is answered before the search.
bool InPlayerHitList(const jObject_Effect& effect, int32_t id) {
  if (id == -1) return false;  // a free entry
  const auto& list = effect.idListC;
  return std::find(list.begin(), list.end(), static_cast<int16_t>(id)) != list.end();
}

bool IsTargetOnlyKind(int32_t kind) {
  return kind == 1573 || (kind >= 1580 && kind <= 1583) || (kind >= 1606 && kind <= 1611);
}

// Only the target-only kinds are bound to their target. Kind 1581 with targetKind 1 and targetId 7
// passes id 7 alone; with targetKind 0 it passes everyone.
bool TargetAllows(const jObject_Effect& effect, int32_t id) {
  return !IsTargetOnlyKind(effect.typeId) || effect.targetId == id || effect.targetKind == 0;
}

bool OnArenaStage() {
  const StageState& s = GetStageState();
  return (s.CurrentTheme == 10 || s.CurrentTheme == 15) && s.CurrentStage >= 21 &&
         s.CurrentStage <= 28;
}

bool OnBattleMap() {
  const StageState& s = GetStageState();
  return s.CurrentTheme == 103 && s.CurrentStage >= 11 && s.CurrentStage <= 15;
}

bool InChaosWar() {
  EventMapPort& events = GetEventMapPort();
  return events.ChaosWarRunsHere(1) || events.ChaosWarRunsHere(2);
}

// Searches the used slots by server id. The result is null when the owner has no slot here, so
// callers must test it.
jObject_Player* OwnerPlayer(const jObject_Effect& effect) {
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0 && p->serverId == effect.serverId) return p;
  }
  return nullptr;
}

// The owner's name as the relay's peer table knows it; empty for an id outside the table.
std::u16string_view OwnerName(const jObject_Effect& effect) {
  // The id indexes the peer table directly, so the range test has to come first.
  if (!IsPeerIndex(effect.serverId)) return {};
  return PeerSlots()[static_cast<size_t>(effect.serverId)].name;
}

// An empty name counts as not listed, so an effect whose owner is outside the peer table fails the
// guild war's list test.
bool InWarList(std::u16string_view name) {
  return !name.empty() && g_pMyInfoState != nullptr && g_pMyInfoState->IsNameInWarList(name);
}

bool Touches(const jObject_Effect& effect, const jObject_Player& player) {
  return TestObjectsOverlap(g_pProject, &effect, &player);
}

// One hit on another player: the lowest id and the shared rules.
void Hit(jObject_Effect& effect, HitScan scan, jObject_Player& player, int32_t& lowest) {
  if (player.serverId < lowest) lowest = player.serverId;
  HitBookkeeping::Book(effect, scan, {player.serverId, player.GetX(), player.GetY(), player.layer});
}

// The faction-battle scan; the may-hit flag after it.
bool FactionScan(jObject_Effect& effect, int32_t& lowest) {
  const SkillsState& war = GetSkillsState();
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    jObject_Player* p = g_pProject->GetPlayer(i);
    // A player without a side (-1) or with the faction lock set takes no part in the faction
    // battle.
    if (p == nullptr || p->inUse == 0 || p->m_factionSide == -1 || p->m_factionLocked != 0)
      continue;
    if (p->m_factionSide == F::SideId(effect) || InPlayerHitList(effect, p->serverId)) continue;
    // Only a negative count stops the hit here; zero still passes. The overlap test stands last so
    // that geometry is computed only for players the cheaper tests let through.
    if (F::HitsLeft(effect) < 0 || p->serverId == effect.serverId || !Touches(effect, *p)) continue;
    if (p->GetTimer() != 0 || p->m_pvpProtected != 0 || p->m_hitLock != 0) continue;
    if (!TargetAllows(effect, p->serverId)) continue;
    Hit(effect, HitScan::kFactionPlayers, *p, lowest);
  }
  // The scan's hits do not influence this answer: the local player may be struck whenever the
  // effect's side differs from their own.
  return F::SideId(effect) != war.MyFactionSide;
}

// The ordinary scan; the may-hit flag after it.
bool OrdinaryScan(jObject_Effect& effect, const jObject_MyPlayer& own, int32_t& lowest) {
  const StageState& stage = GetStageState();
  const bool guild_war = GuildWarState == 2;
  const int32_t my_guild = stage.GuildWarGuildA;
  const int32_t enemy_guild = stage.GuildWarGuildB;
  const int32_t guild = F::GuildId(effect);
  const bool owner_listed = InWarList(OwnerName(effect));
  // Outside a guild war this is true for everyone. During one, the effect must belong to one of
  // the two guilds and its owner must be on the war list, or no other player is scanned at all.
  const bool in_war = !guild_war || ((guild == my_guild || guild == enemy_guild) && owner_listed);
  const bool arena = OnArenaStage();
  const bool chaos = InChaosWar();
  EventGamesPort& games = GetEventGamesPort();
  // In these modes the personal protection flag no longer shields a player; the hit lock and the
  // timer still do.
  const bool protection_off = guild_war || chaos || games.IsFateWarActiveHere();
  bool may_hit = false;
  if (in_war) {
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      jObject_Player* p = g_pProject->GetPlayer(i);
      if (p == nullptr || p->inUse == 0) continue;
      if (guild_war) {
        // Each of the two guilds' effects only reaches the listed members of the other.
        const int32_t other = guild == my_guild ? enemy_guild : my_guild;
        // With guilds 12 and 30 at war, an effect of guild 12 reaches only listed members of guild
        // 30.
        if (p->m_guildId != other || !InWarList(p->name.view())) continue;
      } else if (arena) {
        // Team 0 is a real team and -1 means none, so both sides need a team and the teams must
        // differ.
        if (!(F::TeamA(effect) >= 0 && p->m_teamId != -1 && p->m_teamId != F::TeamA(effect)))
          continue;
      } else if (chaos) {
        if (!(F::TeamB(effect) >= 0 && p->m_sideByte != -1 && p->m_sideByte != F::TeamB(effect)))
          continue;
      }
      const bool friendly = games.IsBattleMapFriendlyHit(F::BattleSide(effect), p->m_battleBytes[0],
                                                         p->m_battleBytes[1]);
      const bool listed = InPlayerHitList(effect, p->serverId);
      may_hit = !listed;
      if (listed || F::HitsLeft(effect) < 0 || p->serverId == effect.serverId) continue;
      // Party members are spared, but -1 means no party: two players without one can hit each
      // other although their values are equal.
      if ((p->m_partyId == -1 || p->m_partyId != F::PartyId(effect)) && Touches(effect, *p) &&
          p->GetTimer() == 0 && (p->m_pvpProtected == 0 || protection_off) && p->m_hitLock == 0 &&
          !friendly && TargetAllows(effect, p->serverId)) {
        Hit(effect, HitScan::kPlayers, *p, lowest);
      }
    }
  }
  // The guild war decides for a listed owner; every other case falls to the place rules.
  bool guild_set = false;
  // Set only by the guild war rule. It keeps the place rules below from overwriting that verdict
  // and selects the matching condition in the tie-break.
  bool decided = false;
  if (guild_war && owner_listed) {
    decided = true;
    guild_set = guild == my_guild;
    may_hit = guild_set;
  }
  if (!decided) {
    // The order matters: arena comes before the chaos war, and both come before the test for a
    // guild war the effect has no part in.
    if (arena) {
      may_hit = F::TeamA(effect) != own.m_teamA && F::TeamA(effect) != -1;
    } else if (chaos) {
      may_hit = F::TeamB(effect) != own.m_sideByte && F::TeamB(effect) >= 0;
    } else if (!in_war) {
      may_hit = false;
    } else if (effect.targetId == MyCharacterId || effect.targetId == -1) {
      may_hit = true;
    }
  }
  // Tie-break: with the hits used up the lowest ids got them.
  if (F::HitsLeft(effect) < 1) {
    const bool applies = decided ? guild_set
                         : arena ? F::TeamA(effect) != own.m_teamA && F::TeamA(effect) >= 0
                         : chaos ? F::TeamB(effect) != own.m_sideByte && F::TeamB(effect) >= -1
                                 : true;
    if (applies) may_hit = MyCharacterId < lowest;
  }
  return may_hit;
}

}  // namespace

PlayerScanResult PlayerScans::Run(jObject_Effect& effect, bool& mayHitLocal) {
  mayHitLocal = false;
  if (g_pMyStage == nullptr || g_pProject == nullptr) return PlayerScanResult::kSkipped;
  const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  if (own == nullptr) return PlayerScanResult::kSkipped;
  const SkillsState& war = GetSkillsState();
  // Own players whose first battle byte is 3 or 4 are left out of the scans while the battle map
  // is in state 3 and their mode code is 6.
  const bool blocked = OnBattleMap() && GetEventGamesPort().BattleMapState() == 3 &&
                       own->GetModeCode() == 6 &&
                       (own->m_battleBytes[0] == 3 || own->m_battleBytes[0] == 4);
  // A nonzero PvpExposed lets the pass go on without asking whether this owner can be attacked.
  if (war.PvpExposed == 0 && !CanAttackPlayer(*g_pMyStage, OwnerName(effect)))
    return PlayerScanResult::kSkipped;
  const uint8_t target = effect.targetKind;
  // Target kind 2 counts as seeking players only where the stage allows attacks on them.
  const bool seeks_players =
      target == 0 || target == 1 || target == 4 || (target == 2 && CanAttackPlayer(*g_pMyStage));
  if (!(own->m_pvpBusy == 0 && !blocked && seeks_players)) return PlayerScanResult::kSkipped;

  if (!CanAttackPlayer(*g_pMyStage)) {
    // Flag mode: only a flagged owner may strike, and no other player is scanned.
    const jObject_Player* owner = OwnerPlayer(effect);
    // An owner without a used slot counts as unflagged, and a local player already in the hit list
    // is not struck again.
    mayHitLocal =
        owner != nullptr && owner->m_pvpFlag != 0 && !InPlayerHitList(effect, MyCharacterId);
    return PlayerScanResult::kScanned;
  }
  // This comes after flag mode, so the counter limit of 360 applies only where players can be
  // attacked.
  if (effect.skillId == 32508 && F::Counter(effect) > 360) return PlayerScanResult::kEndUpdate;
  int32_t lowest = kNoneHit;
  mayHitLocal = war.FactionBattleState >= 2 ? FactionScan(effect, lowest)
                                            : OrdinaryScan(effect, *own, lowest);
  return PlayerScanResult::kScanned;
}

}  // namespace vaelmoor
