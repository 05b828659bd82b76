// The candidate rules and the box of the skill target tests.

#include "skills/combat/target_rules.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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
#include "stage/my_stage_war.h"
#include "stage/my_stage_war_maps.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

bool IsProtectedType(int32_t type) {
  return IsOneOf(type, {1015015, 1015021, 1015022, 1015023, 1015025, 1015026, 1015032,
                        1015033, 1018513, 1018514, 1018515, 1018516, 1018519, 1018520,
                        1013003, 1013004, 1060041, 1060071, 1060072, 1060073, 1060000}) ||
         InBand(type, 1016003, 1016013);
}

// Without a stage the guild is 0, and the comparisons below then run against 0.
int32_t OwnGuildId() {
  return g_pMyStage != nullptr ? g_pMyStage->WarMaps().PlayerGuildId : 0;
}

// The league's and the event's maps while their object's enabling byte is set.
bool LeagueMapRunning() {
  // The flag alone is not enough: the current map must also be an event map, so the rule has no
  // effect elsewhere while the league runs.
  EventMapPort& events = GetEventMapPort();
  return events.PvpLeagueMatchEnabled() && events.IsGtEventMap();
}

bool EventMapRunning() {
  EventMapPort& events = GetEventMapPort();
  return events.GtEventEnabled() && events.IsGtEventMap();
}

// A chaos war, or its cross-server twin, running on the current map.
bool ChaosWarHere(int32_t theme, int32_t stage) {
  EventMapPort& events = GetEventMapPort();
  PetModeRulesPort& maps = GetPetModeRulesPort();
  // Each war counts only in state 1 and only on its own maps; a running chaos war does not make a
  // cross-server map count.
  return (events.ChaosWarState() == 1 && maps.IsChaosWarMap(theme, stage)) ||
         (events.ChaosServerWarState() == 1 && maps.IsChaosServerWarStage(theme, stage));
}

bool GuildBattleRunning() {
  return GuildWarState == 2;
}

bool InEventGroup(const jObject_Player& p, const PlayerRules& rules) {
  // -1 stands for no group, so two ungrouped players are not taken for members of the same one.
  if (p.m_groupId == rules.groupId && rules.groupId != -1) return true;
  return p.m_teamId != rules.teamId && rules.teamId <= -1;
}

}  // namespace

SkillTargetBlock TargetBlockOf(jObject_MyPlayer& player) {
  // The block points into the player's own fields. Writing through it changes the player's targets
  // at once, and it must not outlive the player.
  return {&player.m_targetKind, player.m_targetIds.data()};
}

bool PlayersMayBeHit(bool mapAllows) {
  return mapAllows || (g_pMyStage != nullptr && g_pMyStage->War().PlayersHittable != 0);
}

bool MonsterIsTarget(const jObject_Monster& m, const MonsterRules& rules, int32_t mode) {
  // The first tests look at the monster's own state and hold for every caller; the rule flags only
  // add refusals after them.
  if (m.inUse == 0 || m.visible == 0 || m.dying == 1) return false;
  // The behaviour state the monster messages give (4 and 5 take no hits), and the dying motions.
  if (m.attackKind == 4 || m.attackKind == 5) return false;
  const int32_t action = m.GetMotion();
  // Alpha must be above 254, so a monster at 254.0 is still refused and one at 255 passes.
  if (action == 4 || action == 5) return false;
  // Still fading in after its spawn.
  if (m.GetAlpha() <= 254.0f) return false;
  if (rules.guildBattle && GuildBattleRunning()) return false;
  if (rules.leagueMap && LeagueMapRunning()) return false;
  if (rules.eventMap && EventMapRunning()) return false;
  if (rules.noTargetMode && mode == kTargetNoTarget) return false;
  const int32_t type = m.GetTypeId();
  // Each side spares its own two guardian types: side 0 spares 1000021 and 1000023, side 1 the
  // other two. Any other side value spares none of the four.
  if (rules.side == 0 && (type == 1000021 || type == 1000023)) return false;
  if (rules.side == 1 && (type == 1000022 || type == 1000024)) return false;
  const StageState& state = GetStageState();
  // The gates are spared for guild B of the guild war. Which guild is compared with it, the
  // caller's or the stage's own, depends on gateByCasterGuild.
  const int32_t gateGuild = rules.gateByCasterGuild ? rules.guild : OwnGuildId();
  if (InBand(type, 1000031, 1000036) && state.GuildWarGuildB == gateGuild) return false;
  if (rules.protectedTypes && IsProtectedType(type)) return false;
  // From phase 2 on, a caster of guild A spares monsters of side 2 and one of guild B those of
  // side 1. A caster of a third guild spares neither.
  if (rules.contestSides && state.GuildWarPhase >= 2) {
    if (state.GuildWarGuildA == rules.guild) {
      if (m.side == 2) return false;
    } else if (state.GuildWarGuildB == rules.guild && m.side == 1) {
      return false;
    }
  }
  return true;
}

bool PlayerIsTarget(const jObject_Player& p, const PlayerRules& rules, bool mapAllows) {
  // The lock value stands for the player's countdown: above 0 the player is not to be hit.
  if (p.inUse == 0 || p.visible == 0 || p.m_dead == 1 || p.m_lockState > 0) return false;
  // A player whose flag is 0 passes only when the caller relaxes the rule and the map allows
  // fights; one of the two is not enough.
  if (p.m_pvpFlag == 0 && !(rules.opponentRelaxed && mapAllows)) return false;
  // With both wider rule sets off, the base tests above decide alone.
  if (!rules.zoneRule && !rules.pvpRules) return true;
  const StageState& state = GetStageState();
  const int32_t theme = state.CurrentTheme, stage = state.CurrentStage;
  const bool channel5 = GetMyCharSelect().GetChannelIndex() == 5;
  // The zone covers stages 21 to 28 of two themes. Theme 10 always needs channel 5; theme 15 needs
  // it only while zoneChannelOnTheme15 is set, so with it cleared every channel of theme 15
  // counts.
  const bool zone =
      InBand(stage, 21, 28) &&
      ((theme == 10 && channel5) || (theme == 15 && (channel5 || !rules.zoneChannelOnTheme15)));
  if (rules.zoneRule && zone) {
    if (p.m_campMark == 255) return false;
    // The bound of 2 is the size of zoneSides, so a larger count can't read past the array.
    for (int32_t i = 0; i < rules.zoneSideCount && i < 2; ++i)
      if (p.m_factionSide == rules.zoneSides[i]) return false;
  }
  if (!rules.pvpRules) return true;
  if (ChaosWarHere(theme, stage)) {
    // The cast lets a side byte stored as -1 compare equal to 255; such a player is spared like
    // one of the caster's own team.
    if (p.m_sideByte == rules.warTeam || static_cast<uint8_t>(p.m_sideByte) == 255) return false;
  }
  if (rules.leagueGroups && LeagueMapRunning() && InEventGroup(p, rules)) return false;
  if (EventMapRunning() && InEventGroup(p, rules)) return false;
  // On these stages only members of the caster's group are spared; a caster without a group, -1,
  // spares nobody by this rule.
  if ((theme == 10 || theme == 110) && InBand(stage, 63, 68) && p.m_groupId == rules.groupId &&
      rules.groupId != -1)
    return false;
  if (GuildBattleRunning()) {
    // During a guild battle a target must carry the current war's id and also be named in the war
    // list. Without the own state the list can't be asked, and nobody passes.
    if (p.m_warId != state.GuildWarListId) return false;
    if (g_pMyInfoState == nullptr || !g_pMyInfoState->IsNameInWarList(p.name.view())) return false;
  }
  if (state.GuildWarPhase >= 2) {
    // From phase 2 on, the own guild and exempt players are spared first; of the rest, only
    // members of the two contesting guilds remain targets.
    if (p.m_guildId == OwnGuildId() || p.m_guildWarExempt != 0) return false;
    if (p.m_guildId != state.GuildWarGuildA && p.m_guildId != state.GuildWarGuildB) return false;
  }
  return true;
}

bool InTargetBox(const jObject& caster, double tx, double ty, const TargetBox& box) {
  const double cx = caster.GetX(), cy = caster.GetY();
  bool inX = false;
  const int8_t facing = caster.GetDirection();
  // With x 100, edge 20 and range 80, facing right takes 120 < tx < 200 and facing left 0 < tx <
  // 80. A target exactly on a border is outside.
  if (facing == 1)
    inX = cx + box.edge < tx && tx < cx + box.edge + box.range;
  else if (facing == -1)
    inX = cx - box.edge - box.range < tx && tx < cx - box.edge;
  // Both limits are offsets added to the caster's y, so a box that reaches to smaller y needs a
  // negative dyMin.
  return inX && cy + box.dyMin < ty && ty < cy + box.dyMax;
}

int32_t TargetDistance(const jObject& caster, double tx, double ty) {
  return static_cast<int32_t>(caster.DistanceTo(tx, ty));
}

int32_t TargetGap(const jObject& caster, double tx, int32_t k) {
  // The distance loses its fraction before k is taken off: 130.7 with k 50 gives 80, and 30.0 with
  // k 50 gives 0.
  const int32_t dx = static_cast<int32_t>(std::fabs(caster.GetX() - tx));
  return std::max(0, dx - k);
}

// Copies the player's values as they are now, so the rules must be built anew for each test.
// zoneSideCount keeps its default of 1, which means only zoneSides[0] is compared.
PlayerRules LocalPlayerRules(const jObject_MyPlayer& player, bool pvp, bool relaxed) {
  PlayerRules rules;
  rules.zoneRule = pvp;
  rules.pvpRules = pvp;
  rules.opponentRelaxed = relaxed;
  rules.zoneSides[0] = player.m_sideByte;
  rules.warTeam = player.m_sideByte;
  rules.groupId = player.m_teamA;
  rules.teamId = player.m_partyId;
  return rules;
}

}  // namespace vaelmoor
