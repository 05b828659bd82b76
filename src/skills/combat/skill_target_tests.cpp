// The skill target tests: one pass per pool over the scene's objects, the mode choosing among
// the candidates that passed the rules and the box, and a closing step writing the choice.

#include "skills/combat/skill_target_tests.h"

#include <initializer_list>

#include "field/event_features_port.h"
#include "field/field_state.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "skills/combat/target_rules.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_war_maps.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNearEdge = 20;
// Used for monsters and pets in every gap, and for players too in the NearestGap results; only
// WriteApproach gives a player the smaller value below.
constexpr int32_t kMonsterGap = 120;
constexpr int32_t kPlayerApproachGap = 60;
constexpr uint8_t kKindPlayers = 1;
constexpr uint8_t kKindMonsters = 2;
// The pool is told by the id itself here: monsters are shifted by kMonsterIdOffset, players are
// not. WriteApproach and WriteGap use the same kind for blocks whose first entry is a gap and not
// an id.
constexpr uint8_t kKindTagged = 4;

// One bit for each mode, so modes 0 and 2 would give 1 | 4 = 5. A mode has to lie in 0-31 to fit
// the mask.
constexpr uint32_t Modes(std::initializer_list<int32_t> modes) {
  uint32_t bits = 0;
  for (int32_t m : modes) bits |= 1u << m;
  return bits;
}
constexpr uint32_t kBasicModes =
    Modes({kTargetList, kTargetNearest, kTargetFarthest, kTargetNearestGap});
constexpr uint32_t kSinglePoolModes =
    kBasicModes | Modes({kTargetNearestApproach, kTargetFarthestChain});
// FarthestChain is left out because CloseMonsterOrPlayer has no case for it and would answer false
// after Offer had already written ids.
constexpr uint32_t kTwoPoolModes = kBasicModes | Modes({kTargetNearestApproach});

// The range is tested before the shift, as shifting by a negative count or by 32 and more is
// undefined.
bool Supports(uint32_t modes, int32_t mode) {
  return mode >= 0 && mode < 32 && (modes & (1u << mode)) != 0;
}

// Block entries are 16 bits wide, and ids, gaps and coordinates all pass through here. A value
// beyond 32767 wraps: 40000 is stored as -25536.
int16_t Id16(int32_t id) {
  return static_cast<int16_t>(id);
}

// A copy of what the closing steps need from an object, so the winner of one scan can be kept
// while the next pool is scanned.
struct Candidate {
  int32_t id = 0;
  int32_t d = 0;
  double x = 0.0;
  double y = 0.0;
  bool player = false;
};

// Keeps a player and a monster with the same server id apart: id 7 stays 7 for a player and
// becomes 7 + kMonsterIdOffset for a monster.
int32_t Tagged(const Candidate& c) {
  return c.player ? c.id : c.id + kMonsterIdOffset;
}

// For these skills a NearestGap result also names its target; with other skills the block gets the
// gap alone.
bool GapSkill(int32_t skill) {
  return skill == 13206 || skill == 14206 || skill == 33204;
}

// One call's working state: the count of ids taken, the best of the current pool, the result.
struct Pass {
  // Holds pointers into the caster's own fields, so each write lands there at once and a Pass
  // returned by value still addresses the same caster.
  SkillTargetBlock block;
  int32_t mode = 0;
  int32_t maxTargets = 0;
  uint8_t listKind = 0;
  int32_t monsterOffset = 0;  // added to monster ids in List
  // Runs on through both pools of a tagged list and may pass kTargetEntries when maxTargets is
  // larger; Offer checks the index before it stores.
  int32_t count = 0;
  bool result = false;
  bool ended = false;
  bool hasBest = false;
  // Meaningful only while hasBest is set; NextPool leaves the old value standing.
  Candidate best;
  // The position pair of the members that report one: every candidate in the box, then the
  // chosen target's.
  float* outX = nullptr;
  // Set together with outX or not at all, since WritePos tests outX alone.
  float* outY = nullptr;
  bool listRepeat = true;

  void WritePos(const Candidate& c) {
    if (outX == nullptr) return;
    *outX = static_cast<float>(c.x);
    *outY = static_cast<float>(c.y);
  }

  // count and result stay, so a second pool goes on filling the same list and an earlier success
  // still counts. ended has to be cleared or the next scan would not start.
  void NextPool() {
    ended = false;
    hasBest = false;
  }
  // The first candidate is taken whatever better says. After that only a strictly better one
  // replaces it, so equal distances keep the earlier slot: with Nearest and distances 80, 50, 50
  // the first 50 wins.
  void Keep(const Candidate& c, bool better) {
    if (!hasBest || better) {
      best = c;
      hasBest = true;
    }
  }
  // Called by the scans for each object that passed the rules and the box. List and FarthestChain
  // write the block right here; the other modes only remember the best, and the closing step
  // writes it.
  void Offer(const Candidate& c) {
    WritePos(c);
    switch (mode) {
      case kTargetList:
        // The limit shows when one candidate too many arrives: with maxTargets 3 the fourth sets
        // ended and the scan loop stops. With maxTargets 0 nothing is stored and result stays
        // false.
        if (count >= maxTargets) {
          ended = true;
          return;
        }
        *block.kind = listKind;
        // Candidates beyond the block's size are still counted towards maxTargets but not stored.
        if (count < kTargetEntries)
          block.entries[count] = Id16(c.player ? c.id : c.id + monsterOffset);
        ++count;
        result = true;
        WritePos(c);
        return;
      case kTargetNearest:
      case kTargetNearestGap:
      case kTargetNearestApproach:
        Keep(c, hasBest && c.d < best.d);
        return;
      case kTargetFarthest:
        Keep(c, hasBest && c.d > best.d);
        return;
      case kTargetFarthestChain:
        // The best is updated before it is stored, so the entries hold the farthest id so far, not
        // each candidate's own. Candidates A at 30, B at 10 and C at 50 store A, A, C. The cap is
        // five entries, whatever maxTargets says.
        Keep(c, hasBest && c.d > best.d);
        if (count < 5) {
          *block.kind = listKind;
          block.entries[count] = Id16(best.id);
          ++count;
          result = true;
        }
        return;
      default:
        return;
    }
  }
  // Fewer ids than asked for: the last one once more.
  void Repeat() {
    // Adds a single copy and does not raise count: two ids out of four asked for fill entry 2 with
    // entry 1 and leave entry 3 alone. As count is unchanged, a tagged list's second pool writes
    // over the copy made after the first. With no id taken there is nothing to copy.
    if (listRepeat && *block.kind == listKind && count < maxTargets && count >= 1 && count <= 5)
      block.entries[count] = block.entries[count - 1];
  }
};

// Walks the slots in order, so a list takes the lowest slots first, not the nearest monsters. The
// mode goes to MonsterIsTarget as well, because the rules depend on it.
void ScanMonsters(Pass& pass, const jObject& caster, const TargetBox& box,
                  const MonsterRules& rules) {
  for (int32_t i = 0; i < kMonsterSlots && !pass.ended; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr || !MonsterIsTarget(*m, rules, pass.mode)) continue;
    const double tx = m->GetX(), ty = m->GetY();
    if (!InTargetBox(caster, tx, ty, box)) continue;
    pass.Offer({m->GetServerId(), TargetDistance(caster, tx, ty), tx, ty, false});
  }
}

// mapAllows is handed through to PlayerIsTarget. Tests gated by the stage's PlayersHittable flag
// or by the running match pass false; those gated by PlayersMayBeHit pass the map's own answer.
void ScanPlayers(Pass& pass, const jObject& caster, const TargetBox& box, const PlayerRules& rules,
                 bool mapAllows) {
  for (int32_t i = 0; i < g_pProject->players.Made() && !pass.ended; ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || !PlayerIsTarget(*p, rules, mapAllows)) continue;
    const double tx = p->GetX(), ty = p->GetY();
    if (!InTargetBox(caster, tx, ty, box)) continue;
    pass.Offer({p->GetServerId(), TargetDistance(caster, tx, ty), tx, ty, true});
  }
}

// The first pet pool from slot 1: pets that may act and may be fought.
void ScanPets(Pass& pass, const jObject& caster, const TargetBox& box) {
  for (int32_t i = 1; i < g_pProject->pets.Made() && !pass.ended; ++i) {
    const jObject_PET* p = g_pProject->GetPet(i);
    if (p == nullptr || p->inUse == 0 || p->visible == 0 || !p->CanAct() || !p->IsTargetable())
      continue;
    const double tx = p->GetX(), ty = p->GetY();
    if (!InTargetBox(caster, tx, ty, box)) continue;
    // Offered as a non-player, so a pet's gap is measured with kMonsterGap like a monster's.
    pass.Offer({p->GetServerId(), TargetDistance(caster, tx, ty), tx, ty, false});
  }
}

// Fills four entries: the gap, the target's x and y, and its tagged id. The kind is the tagged one
// whichever pool the target came from. Coordinates lose their fraction, so 412.8 is stored as 412.
void WriteApproach(SkillTargetBlock block, const jObject& caster, const Candidate& c) {
  *block.kind = kKindTagged;
  block.entries[0] = Id16(TargetGap(caster, c.x, c.player ? kPlayerApproachGap : kMonsterGap));
  block.entries[1] = Id16(static_cast<int32_t>(c.x));
  block.entries[2] = Id16(static_cast<int32_t>(c.y));
  block.entries[3] = Id16(Tagged(c));
}

void WriteGap(SkillTargetBlock block, const jObject& caster, const Candidate& c, int32_t skill,
              bool gapOnly) {
  // A player is measured with kMonsterGap here too, unlike in WriteApproach.
  block.entries[0] = Id16(TargetGap(caster, c.x, kMonsterGap));
  // Otherwise the kind byte keeps its earlier value, so a reader of this result has to go by the
  // mode it asked for and not by the kind.
  if (!gapOnly && GapSkill(skill)) {
    *block.kind = kKindTagged;
    block.entries[1] = Id16(Tagged(c));
  }
}

// The closing step of a single pool.
bool CloseSingle(Pass& pass, const jObject& caster, int32_t skill, bool gapOnly) {
  switch (pass.mode) {
    case kTargetList:
      // The ids were already stored during the scan; only the filling copy is left to do.
      pass.Repeat();
      break;
    case kTargetNearest:
    case kTargetFarthest:
      // Without a candidate the block stays untouched and the answer is false; the same holds for
      // the two modes below.
      if (!pass.hasBest) break;
      *pass.block.kind = pass.listKind;
      pass.block.entries[0] = Id16(pass.best.id);
      // Needed again because candidates scanned after the best one wrote their own positions over
      // it.
      pass.WritePos(pass.best);
      pass.result = true;
      break;
    case kTargetNearestApproach:
      if (!pass.hasBest) break;
      WriteApproach(pass.block, caster, pass.best);
      pass.result = true;
      break;
    case kTargetNearestGap:
      if (!pass.hasBest) break;
      WriteGap(pass.block, caster, pass.best, skill, gapOnly);
      pass.WritePos(pass.best);
      pass.result = true;
      break;
    // FarthestChain ends here: Offer has written its entries and set result.
    default:
      break;
  }
  return pass.result;
}

// The closing of the two-pool tests: the best monster against the best player.
bool CloseMonsterOrPlayer(Pass& pass, const jObject& caster, bool hasMonster,
                          const Candidate& monster, int32_t skill, bool gapOnly) {
  // After the second scan the pass speaks for the players; the monster pool's outcome comes in
  // through the two parameters.
  const bool hasPlayer = pass.hasBest;
  if (!hasMonster && !hasPlayer) return false;
  // With no player found this still holds the first scan's monster, so it may be read as a player
  // only when hasPlayer is set.
  const Candidate& player = pass.best;
  // Equal distances go to the monster for Farthest and to the player for the other modes. With
  // both at 90, Farthest takes the monster and Nearest the player.
  const bool farthest = pass.mode == kTargetFarthest;
  Candidate chosen;
  if (!hasPlayer)
    chosen = monster;
  else if (!hasMonster)
    chosen = player;
  else if (farthest)
    chosen = monster.d >= player.d ? monster : player;
  else
    chosen = player.d <= monster.d ? player : monster;
  switch (pass.mode) {
    case kTargetNearest:
    case kTargetFarthest:
      *pass.block.kind = chosen.player ? kKindPlayers : kKindMonsters;
      // The plain id is enough, as the kind byte already names the pool.
      pass.block.entries[0] = Id16(chosen.id);
      break;
    case kTargetNearestApproach:
      WriteApproach(pass.block, caster, chosen);
      break;
    case kTargetNearestGap:
      WriteGap(pass.block, caster, chosen, skill, gapOnly);
      break;
    // A list does not come this far, since TwoPools returns before, and the callers have refused
    // other modes through Supports.
    default:
      return false;
  }
  // The last position written came from the last candidate scanned, which may belong to the pool
  // that lost.
  pass.WritePos(chosen);
  return true;
}

bool TwoPools(Pass& pass, const jObject& caster, const TargetBox& box, const MonsterRules& mr,
              const PlayerRules& pr, bool mapAllows, int32_t skill, bool gapOnly) {
  ScanMonsters(pass, caster, box, mr);
  // A list holds monsters only.
  if (pass.mode == kTargetList) {
    pass.Repeat();
    return pass.result;
  }
  const bool hasMonster = pass.hasBest;
  // Copied by value, because ScanPlayers writes over pass.best before the two are compared.
  const Candidate monster = pass.best;
  pass.NextPool();
  ScanPlayers(pass, caster, box, pr, mapAllows);
  return CloseMonsterOrPlayer(pass, caster, hasMonster, monster, skill, gapOnly);
}

// The closing of one pass of the tagged list.
void CloseTagged(Pass& pass, const jObject& caster) {
  // Runs once after each pool, so a pool without a candidate must leave the entries of the earlier
  // one as they are.
  switch (pass.mode) {
    case kTargetList:
      pass.Repeat();
      break;
    case kTargetNearest:
    case kTargetFarthest:
      if (!pass.hasBest) break;
      *pass.block.kind = kKindTagged;
      pass.block.entries[0] = Id16(Tagged(pass.best));
      pass.result = true;
      break;
    case kTargetNearestGap:
      if (!pass.hasBest) break;
      // Writes the gap alone, with neither a kind nor an id, so the block does not tell which
      // object it was measured to.
      pass.block.entries[0] = Id16(TargetGap(caster, pass.best.x, kMonsterGap));
      pass.result = true;
      break;
    default:
      break;
  }
}

bool TaggedList(Pass& pass, const jObject& caster, const TargetBox& box, const MonsterRules& mr,
                const PlayerRules& pr, bool mapAllows) {
  // For a list the monsters take their places first and the players get what is left: with
  // maxTargets 5, three monsters and four players give three monsters and two players. In the
  // other modes the second closing writes over the first, so a player at 200 replaces a monster at
  // 40.
  ScanMonsters(pass, caster, box, mr);
  CloseTagged(pass, caster);
  // The players follow in every mode; a player in the box wins over any monster.
  pass.NextPool();
  ScanPlayers(pass, caster, box, pr, mapAllows);
  CloseTagged(pass, caster);
  return pass.result;
}

// Leaves outX and outY null and listRepeat on; a test that wants otherwise changes them before it
// scans.
Pass MakePass(SkillTargetBlock block, int32_t mode, int32_t maxTargets, uint8_t listKind,
              int32_t monsterOffset) {
  Pass pass;
  pass.block = block;
  pass.mode = mode;
  pass.maxTargets = maxTargets;
  pass.listKind = listKind;
  pass.monsterOffset = monsterOffset;
  return pass;
}

// The pointers lead into the spirit itself, so the block is good only as long as the spirit
// exists.
SkillTargetBlock BlockOf(jObject_Seance& spirit) {
  return {&spirit.targetKind, spirit.targetIds.data()};
}

SkillTargetBlock BlockOf(jObject_PET& pet) {
  return {&pet.targetKind, pet.targetIds.data()};
}

jObject_MyPlayer* LocalPlayer() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

int32_t OwnGuildId() {
  return g_pMyStage != nullptr ? g_pMyStage->WarMaps().PlayerGuildId : 0;
}

// Asks the map's rule, while StageAllowsPlayers below reads the war state's flag. The two are
// separate gates, and each test uses one of them. Both answer false without a stage.
bool MapAllowsPlayers() {
  return g_pMyStage != nullptr && CanAttackPlayer(*g_pMyStage);
}

bool StageAllowsPlayers() {
  return g_pMyStage != nullptr && g_pMyStage->War().PlayersHittable != 0;
}

// Gives -1 without a local player, where LocalFaction gives 255.
int32_t LocalSide() {
  const jObject_MyPlayer* own = LocalPlayer();
  return own != nullptr ? own->m_sideByte : -1;
}

// The local player's faction (255 none), which its spirit carries as its owner's.
int32_t LocalFaction() {
  const jObject_MyPlayer* own = LocalPlayer();
  return own != nullptr ? own->m_nFaction : 255;
}

// The guild of the spirit's owner: the stage's own guild for the own spirit, else the owning
// player's.
int32_t OwnerGuildId(const jObject_Seance& spirit) {
  if (spirit.ownerId == MyCharacterId) return OwnGuildId();
  // Another player's spirit: the owner is looked up by server id among the players in use. An
  // owner who is not in the scene gives -1.
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0 && p->GetServerId() == spirit.ownerId) return p->m_guildId;
  }
  return -1;
}

// The guild of a pet's owner, by the same rule.
int32_t OwnerGuildId(const jObject_PET& pet) {
  if (pet.owner == nullptr) return -1;
  if (pet.owner->serverId == MyCharacterId) return OwnGuildId();
  // The owner is held under a more general type; one that is not a jObject_Player gives -1.
  const auto* player = dynamic_cast<const jObject_Player*>(pet.owner);
  return player != nullptr ? player->m_guildId : -1;
}

// The battle match's fight is on.
bool MatchRunning() {
  return GetEventFeaturesPort().PvpFightOn();
}

// With a local player its own rules are used, pvp standing for both flags. Without one the
// defaults are taken and just the three pvp switches are set, so nothing is compared with a
// caster.
PlayerRules SpiritPlayerRules(bool pvp) {
  const jObject_MyPlayer* own = LocalPlayer();
  if (own != nullptr) return LocalPlayerRules(*own, pvp, pvp);
  PlayerRules rules;
  rules.zoneRule = pvp;
  rules.pvpRules = pvp;
  rules.opponentRelaxed = pvp;
  return rules;
}

// The callers pass dyMax before dyMin. All three parameters are plain integers, so a swapped pair
// would compile unnoticed.
TargetBox BoxOf(int32_t range, int32_t dyMax, int32_t dyMin) {
  return {kNearEdge, range, dyMax, dyMin};
}

}  // namespace

bool SkillTargetTests::HitTestMonstersA(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                        int32_t dyMax, int32_t dyMin, int32_t mode) {
  // Both checks come before anything is written or any pool is read; the scans use g_pProject
  // without testing it themselves.
  if (!Supports(kSinglePoolModes, mode) || !SceneMapShown()) return false;
  MonsterRules rules;
  rules.eventMap = rules.noTargetMode = rules.protectedTypes = rules.contestSides = true;
  const jObject_MyPlayer* own = LocalPlayer();
  // The stage's local player decides the side, and the caster passed in is used only when there is
  // none.
  rules.side = (own != nullptr ? *own : player).m_sideByte;
  rules.guild = OwnGuildId();
  Pass pass = MakePass(TargetBlockOf(player), mode, maxTargets, kKindMonsters, 0);
  ScanMonsters(pass, player, BoxOf(range, dyMax, dyMin), rules);
  return CloseSingle(pass, player, player.GetSkillId(), false);
}

bool SkillTargetTests::HitTestPlayers(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                      int32_t dyMax, int32_t dyMin, int32_t mode) {
  // The flag is tested first, so with players not hittable the block stays unchanged in every
  // mode.
  if (!StageAllowsPlayers()) return false;
  if (!Supports(kSinglePoolModes, mode) || !SceneMapShown()) return false;
  Pass pass = MakePass(TargetBlockOf(player), mode, maxTargets, kKindPlayers, 0);
  ScanPlayers(pass, player, BoxOf(range, dyMax, dyMin), LocalPlayerRules(player, false, false),
              false);
  return CloseSingle(pass, player, player.GetSkillId(), false);
}

bool SkillTargetTests::HitTestMonstersB(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                        int32_t dyMax, int32_t dyMin, int32_t mode) {
  const bool mapAllows = MapAllowsPlayers();
  // Closes the whole test, monsters included: where players may not be hit, this one finds no
  // monsters either.
  if (!PlayersMayBeHit(mapAllows)) return false;
  if (!Supports(kTwoPoolModes, mode) || !SceneMapShown()) return false;
  MonsterRules mr;
  mr.guildBattle = mr.leagueMap = mr.eventMap = mr.contestSides = true;
  mr.side = player.m_sideByte;
  mr.guild = OwnGuildId();
  // The offset reaches List entries only. Monster 7 is listed as 7 + kMonsterIdOffset, while
  // Nearest and Farthest store the plain 7, both under kKindMonsters.
  Pass pass = MakePass(TargetBlockOf(player), mode, maxTargets, kKindMonsters, kMonsterIdOffset);
  return TwoPools(pass, player, BoxOf(range, dyMax, dyMin), mr,
                  LocalPlayerRules(player, true, true), mapAllows, player.GetSkillId(), false);
}

bool SkillTargetTests::HitTestMixed(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                    int32_t dyMax, int32_t dyMin, int32_t mode) {
  const bool mapAllows = MapAllowsPlayers();
  if (!PlayersMayBeHit(mapAllows)) return false;
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  MonsterRules mr;
  mr.leagueMap = mr.eventMap = mr.contestSides = true;
  mr.side = player.m_sideByte;
  mr.guild = OwnGuildId();
  PlayerRules pr = LocalPlayerRules(player, true, true);
  // On theme 15 the faction zone holds on every channel here.
  pr.zoneChannelOnTheme15 = false;
  // listKind is the tagged kind here, so monsters and players share one list and Repeat accepts it
  // after either pool.
  Pass pass = MakePass(TargetBlockOf(player), mode, maxTargets, kKindTagged, kMonsterIdOffset);
  return TaggedList(pass, player, BoxOf(range, dyMax, dyMin), mr, pr, mapAllows);
}

bool SkillTargetTests::HitTestMonstersAt(jObject_MyPlayer& player, int32_t range,
                                         int32_t maxTargets, int32_t dyMax, int32_t dyMin,
                                         float& outX, float& outY, int32_t mode) {
  // A refused call, or one with nobody in the box, leaves outX and outY as they were, so the
  // caller needs the result before using them.
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  MonsterRules rules;
  rules.leagueMap = rules.eventMap = rules.noTargetMode = rules.protectedTypes =
      rules.contestSides = true;
  const jObject_MyPlayer* own = LocalPlayer();
  rules.side = (own != nullptr ? *own : player).m_sideByte;
  rules.guild = OwnGuildId();
  Pass pass = MakePass(TargetBlockOf(player), mode, maxTargets, kKindMonsters, 0);
  pass.outX = &outX;
  pass.outY = &outY;
  ScanMonsters(pass, player, BoxOf(range, dyMax, dyMin), rules);
  // With gapOnly set, NearestGap never stores a target id; the skill number is then not looked at
  // and 0 will do.
  return CloseSingle(pass, player, 0, true);
}

bool SkillTargetTests::HitTestPlayersAt(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                        int32_t dyMax, int32_t dyMin, float& outX, float& outY,
                                        int32_t mode) {
  if (!StageAllowsPlayers()) return false;
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  Pass pass = MakePass(TargetBlockOf(player), mode, maxTargets, kKindPlayers, 0);
  pass.outX = &outX;
  pass.outY = &outY;
  ScanPlayers(pass, player, BoxOf(range, dyMax, dyMin), LocalPlayerRules(player, false, false),
              false);
  // Closed like the monster test above, but the ids are players' and carry kKindPlayers.
  return CloseSingle(pass, player, 0, true);
}

bool SkillTargetTests::HitTestMonstersBAt(jObject_MyPlayer& player, int32_t range,
                                          int32_t maxTargets, int32_t dyMax, int32_t dyMin,
                                          float& outX, float& outY, int32_t mode) {
  const bool mapAllows = MapAllowsPlayers();
  if (!PlayersMayBeHit(mapAllows)) return false;
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  MonsterRules mr;
  mr.guildBattle = mr.leagueMap = mr.eventMap = mr.contestSides = true;
  // The guardians compare the caster's faction here, not its side.
  mr.side = player.m_nFaction;
  mr.guild = OwnGuildId();
  // As in HitTestMonstersB, just the list gets shifted ids; the position follows the object that
  // wins across both pools.
  Pass pass = MakePass(TargetBlockOf(player), mode, maxTargets, kKindMonsters, kMonsterIdOffset);
  pass.outX = &outX;
  pass.outY = &outY;
  return TwoPools(pass, player, BoxOf(range, dyMax, dyMin), mr,
                  LocalPlayerRules(player, true, true), mapAllows, 0, true);
}

bool SkillTargetTests::HitTestMonstersForPet(jObject_PET& pet, int32_t range, int32_t maxTargets,
                                             int32_t dyMax, int32_t dyMin, int32_t mode) {
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  MonsterRules rules;
  rules.leagueMap = rules.eventMap = rules.protectedTypes = rules.contestSides = true;
  rules.side = LocalSide();
  // The side comes from the local player but the guild from the pet's owner, so the two can belong
  // to different characters.
  rules.guild = OwnerGuildId(pet);
  Pass pass = MakePass(BlockOf(pet), mode, maxTargets, kKindMonsters, 0);
  ScanMonsters(pass, pet, BoxOf(range, dyMax, dyMin), rules);
  return CloseSingle(pass, pet, 0, true);
}

bool SkillTargetTests::HitTestPlayersForPet(jObject_PET& pet, int32_t range, int32_t maxTargets,
                                            int32_t dyMax, int32_t dyMin, int32_t mode) {
  if (!MatchRunning()) return false;
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  Pass pass = MakePass(BlockOf(pet), mode, maxTargets, kKindPlayers, 0);
  // Default rules: nothing about the pet or its owner is filled in, and the running match is the
  // gate.
  PlayerRules rules;
  ScanPlayers(pass, pet, BoxOf(range, dyMax, dyMin), rules, false);
  return CloseSingle(pass, pet, 0, true);
}

bool SkillTargetTests::HitTestPetsForPet(jObject_PET& pet, int32_t range, int32_t maxTargets,
                                         int32_t dyMax, int32_t dyMin, int32_t mode) {
  if (!MatchRunning()) return false;
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  Pass pass = MakePass(BlockOf(pet), mode, maxTargets, kKindMonsters, 0);
  // A short list of pets stays as found; Repeat then does nothing.
  pass.listRepeat = false;
  ScanPets(pass, pet, BoxOf(range, dyMax, dyMin));
  return CloseSingle(pass, pet, 0, true);
}

bool SkillTargetTests::HitTestMonstersForSummon(jObject_Seance& spirit, int32_t range,
                                                int32_t maxTargets, int32_t dyMax, int32_t dyMin,
                                                int32_t mode) {
  // Unlike the pet's monster test, this one refuses to run without a local player, so LocalSide
  // below has a real side to give.
  if (!Supports(kBasicModes, mode) || !SceneMapShown() || LocalPlayer() == nullptr) return false;
  MonsterRules rules;
  rules.leagueMap = rules.eventMap = rules.noTargetMode = rules.protectedTypes =
      rules.contestSides = true;
  rules.side = LocalSide();
  // The stage's own guild is used whoever owns the spirit; the two tests further down that also
  // take players look up the owner's guild instead.
  rules.guild = OwnGuildId();
  Pass pass = MakePass(BlockOf(spirit), mode, maxTargets, kKindMonsters, 0);
  ScanMonsters(pass, spirit, BoxOf(range, dyMax, dyMin), rules);
  return CloseSingle(pass, spirit, 0, true);
}

bool SkillTargetTests::HitTestPlayersForSummon(jObject_Seance& spirit, int32_t range,
                                               int32_t maxTargets, int32_t dyMax, int32_t dyMin,
                                               int32_t mode) {
  if (!StageAllowsPlayers()) return false;
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  Pass pass = MakePass(BlockOf(spirit), mode, maxTargets, kKindPlayers, 0);
  // Without pvp the spirit gets the same player rules as the local player's own HitTestPlayers, as
  // long as there is a local player.
  ScanPlayers(pass, spirit, BoxOf(range, dyMax, dyMin), SpiritPlayerRules(false), false);
  return CloseSingle(pass, spirit, 0, true);
}

bool SkillTargetTests::HitTestMonstersBForSummon(jObject_Seance& spirit, int32_t range,
                                                 int32_t maxTargets, int32_t dyMax, int32_t dyMin,
                                                 int32_t mode) {
  const bool mapAllows = MapAllowsPlayers();
  if (!PlayersMayBeHit(mapAllows)) return false;
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  MonsterRules mr;
  mr.guildBattle = mr.leagueMap = mr.eventMap = mr.contestSides = true;
  // The guardians compare the owner's faction here, not its side.
  mr.side = LocalFaction();
  mr.guild = OwnerGuildId(spirit);
  // The faction zone spares the owner's faction and then its side.
  PlayerRules pr = SpiritPlayerRules(true);
  pr.zoneSides[0] = LocalFaction();
  pr.zoneSides[1] = LocalSide();
  // Must match the number of zoneSides entries filled above.
  pr.zoneSideCount = 2;
  Pass pass = MakePass(BlockOf(spirit), mode, maxTargets, kKindMonsters, kMonsterIdOffset);
  return TwoPools(pass, spirit, BoxOf(range, dyMax, dyMin), mr, pr, mapAllows, 0, true);
}

bool SkillTargetTests::HitTestMixedForSummon(jObject_Seance& spirit, int32_t range,
                                             int32_t maxTargets, int32_t dyMax, int32_t dyMin,
                                             int32_t mode) {
  const bool mapAllows = MapAllowsPlayers();
  if (!PlayersMayBeHit(mapAllows)) return false;
  if (!Supports(kBasicModes, mode) || !SceneMapShown()) return false;
  MonsterRules mr;
  mr.leagueMap = mr.eventMap = mr.contestSides = true;
  mr.side = LocalSide();
  mr.guild = OwnerGuildId(spirit);
  PlayerRules pr = SpiritPlayerRules(true);
  // Switched off for the tagged list only; HitTestMonstersBForSummon keeps the value that
  // SpiritPlayerRules gave.
  pr.leagueGroups = false;
  Pass pass = MakePass(BlockOf(spirit), mode, maxTargets, kKindTagged, kMonsterIdOffset);
  return TaggedList(pass, spirit, BoxOf(range, dyMax, dyMin), mr, pr, mapAllows);
}

}  // namespace vaelmoor
