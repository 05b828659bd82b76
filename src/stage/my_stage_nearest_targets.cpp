// The nearest-target tests of the skills: up to six objects in a strict box ahead of the
// caster, written nearest first into its target list.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "charselect/my_char_select.h"
#include "core/id_bands.h"
#include "core/one_of.h"
#include "field/field_state.h"
#include "objects/event_map_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_mode_rules_port.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_war_maps.h"
#include "stage/nearest_target_hit_tests.h"
#include "stage/stage_record_helpers.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The cap counts hits in pool order, not by distance: both scans stop at the sixth accepted
// object, and the sorting in WriteHits comes afterwards.
constexpr size_t kMaxHits = 6;
// Added to monster ids in the mixed search only: monster 37 is written as 10037 while player 37
// stays 37, so one list can hold both kinds.
constexpr int32_t kMonsterIdOffset = 10000;

// Each of the three hit tests asks this first, because the scans use g_pProject without checking
// it again.
bool SceneReady() {
  return g_pProject != nullptr && g_pProject->loaded != 0 && g_pProject->mapView != nullptr;
}

// The cast turns a direction of -1 into 255, the value InNearestTargetBox takes as facing left.
uint8_t Facing(const jObject_MyPlayer& caster) {
  return static_cast<uint8_t>(caster.GetDirection());
}

// The caster's values the filters compare: its camp and war side (the side byte), its arena
// team and its league group (the party).
struct CasterSides {
  int32_t camp;
  int32_t warSide;
  // Compared with another player's m_groupId; a group of -1 never counts as a shared team.
  int32_t arena;
  int32_t league;
  // Taken from the stage's war data rather than from the caster object, so it is the same for
  // whichever caster is passed; 0 without a stage.
  int32_t guild;
};

CasterSides SidesOf(const jObject_MyPlayer& caster) {
  const int32_t guild = g_pMyStage != nullptr ? g_pMyStage->WarMaps().PlayerGuildId : 0;
  return {caster.m_sideByte, caster.m_sideByte, caster.m_teamA, caster.m_partyId, guild};
}

// Gt_ battle maps while the league match or the gt_ event runs: no monster is a target there.
bool GtBattleRunning() {
  EventMapPort& events = GetEventMapPort();
  return (events.PvpLeagueMatchEnabled() || events.GtEventEnabled()) && events.IsGtEventMap();
}

// Monsters the plain monster search never takes.
bool IsMonsterOnlyExcluded(int32_t kind) {
  // Applied only when monstersOnly is set; the mixed search still accepts these kinds.
  return IsOneOf(kind, {1015015, 1015021, 1015022, 1015023, 1015025, 1015026, 1015032,
                        1015033, 1018513, 1018514, 1018515, 1018516, 1018519, 1018520,
                        1013003, 1013004, 1060041, 1060071, 1060072, 1060073, 1060000}) ||
         InBand(kind, 1016003, 1016013);
}

// True when the monster is no target. The checks run from the monster's own state to its kind and
// then to the guild war, and the first one that applies decides.
bool MonsterSkipped(const jObject_Monster& m, int32_t camp, int32_t casterGuild,
                    bool monstersOnly) {
  if (m.active == 0 || m.visible == 0 || m.dying == 1) return true;
  if (m.attackKind == 4 || m.attackKind == 5) return true;
  const int32_t action = m.GetMotion();
  if (action == 4 || action == 5) return true;
  // Only a monster above 254 is taken, so one that is still fading in or out is passed over.
  if (m.GetAlpha() <= 254.0f) return true;
  if (GtBattleRunning()) return true;
  const int32_t kind = m.typeId;
  // Camps 0 and 1 each have two kinds they cannot hit; any other camp value passes both of these
  // lines.
  if (camp == 0 && (kind == 1000021 || kind == 1000023)) return true;
  if (camp == 1 && (kind == 1000022 || kind == 1000024)) return true;
  const StageState& state = GetStageState();
  const int32_t ownGuild = g_pMyStage != nullptr ? g_pMyStage->WarMaps().PlayerGuildId : 0;
  // This rule does not look at GuildWarPhase, unlike the side rules further down.
  if (InBand(kind, 1000031, 1000036) && state.GuildWarGuildB == ownGuild) return true;
  if (monstersOnly && IsMonsterOnlyExcluded(kind)) return true;
  // Guild A cannot hit side 2 and guild B cannot hit side 1. A caster whose guild is neither gets
  // no side filter here.
  if (state.GuildWarPhase >= 2) {
    if (casterGuild == state.GuildWarGuildA && m.side == 2) return true;
    if (casterGuild == state.GuildWarGuildB && m.side == 1) return true;
  }
  return false;
}

// Scans the monster pool in slot order; stops once six hits are held.
void ScanMonsters(const jObject_MyPlayer& caster, int32_t range, int32_t yLow, int32_t yHigh,
                  int32_t camp, bool monstersOnly, int32_t idOffset, std::vector<TargetHit>& hits) {
  const int32_t guild = SidesOf(caster).guild;
  // The list may be shared with a later player scan, so the size test counts everything already
  // held, not just monsters.
  for (int32_t i = 0; i < kMonsterSlots && hits.size() < kMaxHits; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr || MonsterSkipped(*m, camp, guild, monstersOnly)) continue;
    if (!InNearestTargetBox(Facing(caster), caster.x, caster.y, m->x, m->y, range, yLow, yHigh))
      continue;
    // The first member is the id as it will be written, offset included; the second is the
    // distance the sort uses.
    hits.emplace_back(m->serverId + idOffset, caster.DistanceTo(m->x, m->y));
  }
}

bool PlayerDown(const jObject_Player& p) {
  // The lock value stands for the player's busy query: above 0 the player is busy.
  return p.active == 0 || p.visible == 0 || p.m_dead == 1 || p.m_lockState > 0;
}

// The rules of the mixed search for one other player; true when it is not a target.
bool PlayerSkippedInMixed(const jObject_Player& p, const CasterSides& c, bool mapAllows) {
  if (PlayerDown(p)) return true;
  // Either the player's own flag or the map's permission is enough to go on to the rules below;
  // with neither the player is skipped.
  if (p.m_pvpFlag == 0 && !mapAllows) return true;
  const StageState& state = GetStageState();
  const int32_t theme = state.CurrentTheme, stage = state.CurrentStage;
  const bool campMap =
      (theme == 15 && InBand(stage, 21, 28)) ||
      (theme == 10 && InBand(stage, 21, 28) && GetMyCharSelect().GetChannelIndex() == 5);
  // On a camp map a player of the caster's camp is spared, and so is one with the mark 255,
  // whatever its camp.
  if (campMap && (p.m_factionSide == c.camp || p.m_campMark == 255)) return true;
  PetModeRulesPort& maps = GetPetModeRulesPort();
  EventMapPort& events = GetEventMapPort();
  // The side rule holds only while the war runs on its maps.
  if ((events.ChaosWarState() == 1 && maps.IsChaosWarMap(theme, stage)) ||
      (events.ChaosServerWarState() == 1 && maps.IsChaosServerWarStage(theme, stage))) {
    // The cast makes a side of -1 and a side of 255 read alike, so both are spared.
    if (p.m_sideByte == c.warSide || static_cast<uint8_t>(p.m_sideByte) == 255) return true;
  }
  // The test against -1 keeps two players without a group from passing as team mates.
  if ((theme == 10 || theme == 110) && InBand(stage, 63, 68) && p.m_groupId == c.arena &&
      p.m_groupId != -1)
    return true;
  if (GtBattleRunning()) {
    if (p.m_groupId == c.arena && p.m_groupId != -1) return true;
    if (p.m_teamId != c.league && c.league <= -1) return true;
  }
  if (GuildWarState == 2) {
    // During this war a target must carry the war's list id and also be named in the list. Without
    // g_pMyInfoState no name can be looked up, so nobody is a target.
    if (p.m_warId != state.GuildWarListId) return true;
    if (g_pMyInfoState == nullptr || !g_pMyInfoState->IsNameInWarList(p.name.view())) return true;
  }
  if (state.GuildWarPhase >= 2) {
    const int32_t own = g_pMyStage != nullptr ? g_pMyStage->WarMaps().PlayerGuildId : 0;
    if (p.m_guildId == own || p.m_guildWarExempt != 0) return true;
    // Once the own guild and the exempt players are out, only members of the two warring guilds
    // remain as targets.
    if (p.m_guildId != state.GuildWarGuildA && p.m_guildId != state.GuildWarGuildB) return true;
  }
  return false;
}

// Without hits this returns 0 and leaves the caster's kind and list from an earlier call as they
// were, so callers must go by the return value.
uint8_t WriteHits(jObject_MyPlayer& caster, std::vector<TargetHit>& hits, uint8_t kind) {
  if (hits.empty()) return 0;
  std::sort(hits.begin(), hits.end(), LessByDistance);
  // The kind tells how to read the ids: 1 for players, 2 for monsters without an offset, 4 for the
  // mixed list with offset monster ids.
  caster.m_targetKind = kind;
  for (size_t i = 0; i < hits.size() && i < kMaxHits; ++i)
    caster.m_targetIds[i] = static_cast<int16_t>(hits[i].first);
  return 1;
}

}  // namespace

// All edges are exclusive. With cx 100 and range 200, facing 1 accepts tx between 120 and 320, and
// facing 255 accepts tx between -120 and 80. Any other facing accepts nothing.
bool InNearestTargetBox(uint8_t facing, double cx, double cy, double tx, double ty, int32_t range,
                        int32_t yLow, int32_t yHigh) {
  bool inX = false;
  if (facing == 1)
    inX = cx + 20 < tx && tx < cx + 20 + range;
  else if (facing == 255)
    inX = cx - 20 - range < tx && tx < cx - 20;
  // yHigh is the upper edge and must be the smaller value, as y grows downwards: cy 300, yHigh -80
  // and yLow 10 accept ty between 220 and 310.
  return inX && cy + yHigh < ty && ty < cy + yLow;
}

uint8_t HitTestNearestMonsters(jObject_MyPlayer* caster, int32_t range, int32_t, int32_t yLow,
                               int32_t yHigh) {
  if (caster == nullptr || !SceneReady()) return 0;
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // The camp comes from the stage's local player when there is one and from the caster otherwise,
  // while the box and the guild do not depend on this choice.
  const int32_t camp = own != nullptr ? SidesOf(*own).camp : SidesOf(*caster).camp;
  std::vector<TargetHit> hits;
  ScanMonsters(*caster, range, yLow, yHigh, camp, true, 0, hits);
  return WriteHits(*caster, hits, 2);
}

uint8_t HitTestNearestPlayers(MyStage& stage, jObject_MyPlayer* caster, int32_t range, int32_t,
                              int32_t yLow, int32_t yHigh) {
  if (caster == nullptr || !SceneReady() || stage.War().PlayersHittable == 0) return 0;
  std::vector<TargetHit> hits;
  for (int32_t i = 0; i < g_pProject->players.Made() && hits.size() < kMaxHits; ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    // Only the player's own flag counts here; the camp, team and guild war rules belong to the
    // mixed search.
    if (p == nullptr || PlayerDown(*p) || p->m_pvpFlag == 0) continue;
    if (!InNearestTargetBox(Facing(*caster), caster->x, caster->y, p->x, p->y, range, yLow, yHigh))
      continue;
    hits.emplace_back(p->serverId, caster->DistanceTo(p->x, p->y));
  }
  return WriteHits(*caster, hits, 1);
}

uint8_t HitTestNearestTargets(MyStage& stage, jObject_MyPlayer* caster, int32_t range, int32_t,
                              int32_t yLow, int32_t yHigh) {
  if (caster == nullptr || !SceneReady()) return 0;
  const bool mapAllows = CanAttackPlayer(stage);
  // This gate covers the whole search: when players cannot be hit at all, no monsters are looked
  // for either.
  if (stage.War().PlayersHittable == 0 && !mapAllows) return 0;
  const CasterSides sides = SidesOf(*caster);
  std::vector<TargetHit> hits;
  // Monsters are scanned first and take places first: four monsters leave room for two players,
  // and six leave none.
  ScanMonsters(*caster, range, yLow, yHigh, sides.camp, false, kMonsterIdOffset, hits);
  for (int32_t i = 0; i < g_pProject->players.Made() && hits.size() < kMaxHits; ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || PlayerSkippedInMixed(*p, sides, mapAllows)) continue;
    if (!InNearestTargetBox(Facing(*caster), caster->x, caster->y, p->x, p->y, range, yLow, yHigh))
      continue;
    hits.emplace_back(p->serverId, caster->DistanceTo(p->x, p->y));
  }
  return WriteHits(*caster, hits, 4);
}

}  // namespace vaelmoor
