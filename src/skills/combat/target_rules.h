#pragma once

// The candidate rules and the box the skill target tests share: which monsters and players the
// game lets a skill take, and whether one stands in the box in front of the caster. They read
// the scene's objects, the stage's flags and the war states and change nothing. Main thread.

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Monster;
class jObject_Player;
class jObject_MyPlayer;

inline constexpr int32_t kMonsterIdOffset = 10000;
inline constexpr int32_t kTargetEntries = 6;

enum TargetMode : int32_t {
  kTargetList = 0,
  kTargetNearest = 1,
  kTargetFarthest = 2,
  kTargetNearestGap = 3,
  kTargetNoTarget = 4,
  kTargetSlotFill = 5,
  kTargetSlotFillOrClear = 6,
  kTargetNearestApproach = 7,
  kTargetFarthestChain = 8,
};

// The caster's target block: the kind byte and its six entries (the caster's own fields).
struct SkillTargetBlock {
  uint8_t* kind = nullptr;
  int16_t* entries = nullptr;
};
SkillTargetBlock TargetBlockOf(jObject_MyPlayer& player);

// Which monster rules a test applies beyond the base, guardian and gate rules.
struct MonsterRules {
  bool guildBattle = false;        // no monster during a guild battle
  bool leagueMap = false;          // no monster on the league's event maps
  bool eventMap = false;           // no monster on the event's maps
  bool noTargetMode = false;       // mode NoTarget takes no monster
  bool protectedTypes = false;     // the protected types are never targets
  bool contestSides = false;       // the guild contest's own side is spared
  int32_t side = 0;                // the guardian side byte
  int32_t guild = 0;               // the guild the contest sides compare
  bool gateByCasterGuild = false;  // the guild gates compare `guild`, not the stage's own guild
};

// The caster's values the player rules compare, and which of the wider rules apply.
struct PlayerRules {
  bool zoneRule = false;         // the faction zone spares the caster's side
  bool pvpRules = false;         // the war, event, arena, battle and contest rules
  bool opponentRelaxed = false;  // a non-opponent counts where players may be fought
  bool zoneChannelOnTheme15 = true;
  bool leagueGroups = true;         // the league half of the event group rule
  int32_t zoneSides[2] = {-1, -1};  // the caster bytes the faction zone compares
  int32_t zoneSideCount = 1;
  int32_t warTeam = -1;
  int32_t groupId = -1;
  int32_t teamId = -1;
};

// The box: `edge` pixels in front of the caster, `range` deep, between dyMin and dyMax of its y.
struct TargetBox {
  int32_t edge = 20;
  int32_t range = 0;
  int32_t dyMax = 0;
  int32_t dyMin = 0;
};

// The scene is there with its map view.
// Other players may be hit: the stage allows it, or the map does (`mapAllows`, asked once).
bool PlayersMayBeHit(bool mapAllows);
bool MonsterIsTarget(const jObject_Monster& monster, const MonsterRules& rules, int32_t mode);
bool PlayerIsTarget(const jObject_Player& player, const PlayerRules& rules, bool mapAllows);
// Strictly inside the box of a caster facing right (1) or left (-1); nothing for other facings.
bool InTargetBox(const jObject& caster, double tx, double ty, const TargetBox& box);
// The caster's distance to (tx, ty), truncated.
int32_t TargetDistance(const jObject& caster, double tx, double ty);
// How far the caster must still move toward x `tx`: |dx| truncated minus `k`, at least 0.
int32_t TargetGap(const jObject& caster, double tx, int32_t k);
// The local player's values the player rules compare, with the local player's zone byte.
PlayerRules LocalPlayerRules(const jObject_MyPlayer& player, bool pvp, bool relaxed);

}  // namespace vaelmoor
