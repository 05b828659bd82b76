// The slot-filling target tests: the first new candidate in the box, stored in one entry of the
// local player's target block.

#include "skills/combat/target_slot_fill.h"

#include "field/event_features_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "skills/combat/target_rules.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_war_maps.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Takes the place of TargetBox's default edge of 20: targets within 60 pixels in front of the
// caster are not taken.
constexpr int32_t kSlotNearEdge = 60;
// The players' window of the mixed members is this much taller on both sides.
constexpr int32_t kPlayerWindowGrowth = 20;
constexpr uint8_t kKindPlayers = 1;
constexpr uint8_t kKindMonsters = 2;

// Only these two modes write a new target; in the other modes a candidate is merely noted as
// found.
bool SlotMode(int32_t mode) {
  return mode == kTargetSlotFill || mode == kTargetSlotFillOrClear;
}

bool SlotInBlock(int32_t slot) {
  return slot >= 0 && slot < kTargetEntries;
}

bool MonsterListed(const SkillTargetBlock& block, int32_t id) {
  // Monster entries carry the offset: entry 10042 names monster 42. An empty entry of -1 becomes
  // -10001, which no ordinary id matches.
  for (int32_t i = 0; i < kTargetEntries; ++i)
    if (static_cast<int32_t>(block.entries[i]) - kMonsterIdOffset == id) return true;
  return false;
}

bool PlayerListed(const SkillTargetBlock& block, int32_t id) {
  // Player entries carry no offset, so they are compared as they stand.
  for (int32_t i = 0; i < kTargetEntries; ++i)
    if (block.entries[i] == id) return true;
  return false;
}

// One call: the block, the slot and whether something passed (`found`) or was stored.
struct Fill {
  SkillTargetBlock block;
  int32_t slot = 0;
  int32_t mode = 0;
  bool found = false;
  bool stored = false;

  void Store(uint8_t kind, int32_t id) {
    found = true;
    // A candidate found in another mode leaves the block alone here, but found is already set and
    // Close can return it.
    if (!SlotMode(mode)) return;
    *block.kind = kind;
    // The id is cut to 16 bits; with the offset added, monster ids up to 22767 fit.
    if (SlotInBlock(slot)) block.entries[slot] = static_cast<int16_t>(id);
    stored = true;
  }
};

void FillMonster(Fill& fill, const jObject& caster, const TargetBox& box,
                 const MonsterRules& rules) {
  for (int32_t i = 0; i < kMonsterSlots; ++i) {
    const jObject_Monster* m = g_pProject->GetMonster(i);
    if (m == nullptr || !MonsterIsTarget(*m, rules, fill.mode)) continue;
    // Skipping the listed ones is what lets successive calls fill successive slots with different
    // monsters.
    if (MonsterListed(fill.block, m->GetServerId())) continue;
    if (!InTargetBox(caster, m->GetX(), m->GetY(), box)) continue;
    fill.Store(kKindMonsters, m->GetServerId() + kMonsterIdOffset);
    // Stops at the first match in pool order, which need not be the nearest.
    return;
  }
}

void FillPlayer(Fill& fill, const jObject& caster, const TargetBox& box, const PlayerRules& rules,
                bool mapAllows) {
  // Walks only the player slots made so far, with the same order of tests as for monsters: rules,
  // then the list, then the box.
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p == nullptr || !PlayerIsTarget(*p, rules, mapAllows)) continue;
    if (PlayerListed(fill.block, p->GetServerId())) continue;
    if (!InTargetBox(caster, p->GetX(), p->GetY(), box)) continue;
    fill.Store(kKindPlayers, p->GetServerId());
    return;
  }
}

// Nothing stored: the previous slot's target again, or the slot cleared.
bool Close(Fill& fill) {
  if (fill.stored) return true;
  // Reads the kind left by an earlier call, which tells whether the block already names targets.
  const uint8_t kind = *fill.block.kind;
  const bool listed = kind == kKindPlayers || kind == kKindMonsters;
  if (listed && fill.mode != kTargetSlotFillOrClear) {
    // With entries 10005 and 10007 in slots 0 and 1, an empty search for slot 2 stores 10007
    // again. Slot 0 has no predecessor and gets -1, yet the call still returns true because the
    // block has a kind.
    if (SlotInBlock(fill.slot))
      fill.block.entries[fill.slot] = fill.slot == 0 ? -1 : fill.block.entries[fill.slot - 1];
    return true;
  }
  // Only this slot is emptied, but the kind is reset for the whole block, so the next call without
  // a find comes here too.
  if (SlotInBlock(fill.slot)) fill.block.entries[fill.slot] = -1;
  *fill.block.kind = 0;
  // A find in a storing mode has returned above, so this is true only when a mode that doesn't
  // store saw a candidate.
  return fill.found;
}

MonsterRules SlotMonsterRules(int32_t side) {
  MonsterRules rules;
  // The guild battle rule stays off, and protected types stay allowed unless the caller sets that
  // flag.
  rules.leagueMap = rules.eventMap = rules.noTargetMode = rules.contestSides = true;
  rules.side = side;
  rules.guild = g_pMyStage != nullptr ? g_pMyStage->WarMaps().PlayerGuildId : 0;
  return rules;
}

bool FillMixed(jObject_MyPlayer& player, int32_t range, int32_t dyMax, int32_t dyMin, int32_t slot,
               int32_t mode, bool relaxed, bool mapAllows) {
  Fill fill{TargetBlockOf(player), slot, mode};
  FillMonster(fill, player, {kSlotNearEdge, range, dyMax, dyMin},
              SlotMonsterRules(player.m_sideByte));
  // Mode NoTarget takes no player either.
  if (!fill.stored && mode != kTargetNoTarget) {
    // Passing false turns the zone and war rules off together; the zone rule is then switched back
    // on alone, and without the channel condition on theme 15.
    PlayerRules rules = LocalPlayerRules(player, false, relaxed);
    rules.zoneRule = true;
    rules.zoneChannelOnTheme15 = false;
    // The faction zone spares the players of the caster's faction here, not of its side.
    rules.zoneSides[0] = player.m_nFaction;
    FillPlayer(fill, player,
               {kSlotNearEdge, range, dyMax + kPlayerWindowGrowth, dyMin - kPlayerWindowGrowth},
               rules, mapAllows);
  }
  return Close(fill);
}

}  // namespace

// The unnamed parameter is the header's maxTargets; each call stores at most one target, so it is
// not read.
bool TargetSlotFill::FillTargetSlotMonsters(jObject_MyPlayer& player, int32_t range, int32_t,
                                            int32_t dyMax, int32_t dyMin, int32_t slot,
                                            int32_t mode) {
  // The search goes through g_pProject without a test of its own, so the scene check has to come
  // first. A false here leaves the block untouched.
  if (!SceneMapShown()) return false;
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // The side comes from the stage's local player when there is one, otherwise from the player
  // passed in.
  MonsterRules rules = SlotMonsterRules((own != nullptr ? *own : player).m_sideByte);
  rules.protectedTypes = true;
  Fill fill{TargetBlockOf(player), slot, mode};
  FillMonster(fill, player, {kSlotNearEdge, range, dyMax, dyMin}, rules);
  return Close(fill);
}

bool TargetSlotFill::FillTargetSlotPlayers(jObject_MyPlayer& player, int32_t range, int32_t,
                                           int32_t dyMax, int32_t dyMin, int32_t slot,
                                           int32_t mode) {
  // Only while the battle match's fight is on.
  if (!GetEventFeaturesPort().PvpFightOn() || !SceneMapShown()) return false;
  Fill fill{TargetBlockOf(player), slot, mode};
  // With all wider rules off, a player needs only the base tests and a nonzero pvpFlag.
  FillPlayer(fill, player, {kSlotNearEdge, range, dyMax, dyMin},
             LocalPlayerRules(player, false, false), false);
  return Close(fill);
}

bool TargetSlotFill::FillTargetSlotMixed(jObject_MyPlayer& player, int32_t range, int32_t,
                                         int32_t dyMax, int32_t dyMin, int32_t slot, int32_t mode) {
  if (!SceneMapShown()) return false;
  // Neither relaxed nor allowed by the map, so players with pvpFlag 0 are left out.
  return FillMixed(player, range, dyMax, dyMin, slot, mode, false, false);
}

bool TargetSlotFill::FillTargetSlotMixedPvp(jObject_MyPlayer& player, int32_t range, int32_t,
                                            int32_t dyMax, int32_t dyMin, int32_t slot,
                                            int32_t mode) {
  // Asked once here and handed down, so every player of this call is judged by the same answer.
  const bool mapAllows = g_pMyStage != nullptr && CanAttackPlayer(*g_pMyStage);
  if (!PlayersMayBeHit(mapAllows) || !SceneMapShown()) return false;
  // When only the stage's flag lets players be hit, mapAllows is still false, and a player with
  // pvpFlag 0 is refused in spite of the relaxed rule.
  return FillMixed(player, range, dyMax, dyMin, slot, mode, true, mapAllows);
}

}  // namespace vaelmoor
