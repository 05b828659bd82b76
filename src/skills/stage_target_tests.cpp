/*
 * Maps the target-test port onto the functions that do the searching. The plain and summon tests
 * go to SkillTargetTests, the IntoSlot tests to TargetSlotFill, and the sorted ones to the
 * nearest-target functions. Arguments are passed through unchanged and in the same order, so
 * ranges and counts are not checked here. Port names and target functions do not always match, so
 * follow the call and not the name when changing one.
 */
#include "skills/stage_target_tests.h"

#include "skills/combat/skill_target_tests.h"
#include "skills/combat/target_slot_fill.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/nearest_target_hit_tests.h"

namespace vaelmoor {

// The A and B tests are separate searches with the same parameters, so exchanging them would
// compile without a warning.
bool StageTargetTests::HitTestMonstersA(jObject_MyPlayer& player, int32_t range, int32_t count,
                                        int32_t down, int32_t up, int32_t mode) {
  return SkillTargetTests::HitTestMonstersA(player, range, count, down, up, mode);
}

bool StageTargetTests::HitTestMonstersB(jObject_MyPlayer& player, int32_t range, int32_t count,
                                        int32_t down, int32_t up, int32_t mode) {
  return SkillTargetTests::HitTestMonstersB(player, range, count, down, up, mode);
}

bool StageTargetTests::HitTestPlayers(jObject_MyPlayer& player, int32_t range, int32_t count,
                                      int32_t down, int32_t up, int32_t mode) {
  return SkillTargetTests::HitTestPlayers(player, range, count, down, up, mode);
}

bool StageTargetTests::HitTestMonstersC(jObject_MyPlayer& player, int32_t range, int32_t count,
                                        int32_t down, int32_t up, int32_t mode) {
  // Despite the name, the C test runs the mixed search and not a monsters-only one.
  return SkillTargetTests::HitTestMixed(player, range, count, down, up, mode);
}

bool StageTargetTests::HitTestMonsterIntoSlot(jObject_MyPlayer& player, int32_t range,
                                              int32_t count, int32_t down, int32_t up, int32_t slot,
                                              int32_t mode) {
  // The slot comes before the mode, and both are int32_t: swapping them would still compile but
  // fill another slot.
  return TargetSlotFill::FillTargetSlotMonsters(player, range, count, down, up, slot, mode);
}

bool StageTargetTests::HitTestPlayerIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count,
                                             int32_t down, int32_t up, int32_t slot, int32_t mode) {
  return TargetSlotFill::FillTargetSlotPlayers(player, range, count, down, up, slot, mode);
}

bool StageTargetTests::HitTestTargetIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count,
                                             int32_t down, int32_t up, int32_t slot, int32_t mode) {
  // This one uses the Pvp form of the mixed fill, while HitTestAnyIntoSlot uses the plain mixed
  // fill; they are not interchangeable.
  return TargetSlotFill::FillTargetSlotMixedPvp(player, range, count, down, up, slot, mode);
}

bool StageTargetTests::HitTestAnyIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count,
                                          int32_t down, int32_t up, int32_t slot, int32_t mode) {
  return TargetSlotFill::FillTargetSlotMixed(player, range, count, down, up, slot, mode);
}

// The stage's nearest-target tests; without a stage nothing is found.
bool StageTargetTests::HitTestMonstersSorted(jObject_MyPlayer& player, int32_t range, int32_t count,
                                             int32_t down, int32_t up) {
  // Takes no stage argument, so nothing is dereferenced here. Any result but 0 counts as a hit,
  // and the number itself is not handed on.
  return HitTestNearestMonsters(&player, range, count, down, up) != 0;
}

bool StageTargetTests::HitTestPlayersSorted(jObject_MyPlayer& player, int32_t range, int32_t count,
                                            int32_t down, int32_t up) {
  // The null test must stay on the left: && stops there, so the stage is not dereferenced when
  // there is none and the answer is false.
  return g_pMyStage != nullptr &&
         HitTestNearestPlayers(*g_pMyStage, &player, range, count, down, up) != 0;
}

bool StageTargetTests::HitTestAllSorted(jObject_MyPlayer& player, int32_t range, int32_t count,
                                        int32_t down, int32_t up) {
  // Covers the targets of the combined search, with the same guard as the player test.
  return g_pMyStage != nullptr &&
         HitTestNearestTargets(*g_pMyStage, &player, range, count, down, up) != 0;
}

// The summon tests search on behalf of the spirit object and not the player, through functions
// made for that type.
bool StageTargetTests::SummonHitTestMonsters(jObject_Seance& spirit, int32_t range, int32_t count,
                                             int32_t down, int32_t up, int32_t mode) {
  return SkillTargetTests::HitTestMonstersForSummon(spirit, range, count, down, up, mode);
}

bool StageTargetTests::SummonHitTestPlayers(jObject_Seance& spirit, int32_t range, int32_t count,
                                            int32_t down, int32_t up, int32_t mode) {
  return SkillTargetTests::HitTestPlayersForSummon(spirit, range, count, down, up, mode);
}

bool StageTargetTests::SummonHitTestPvP(jObject_Seance& spirit, int32_t range, int32_t count,
                                        int32_t down, int32_t up, int32_t mode) {
  // The PvP name stands for the mixed search here.
  return SkillTargetTests::HitTestMixedForSummon(spirit, range, count, down, up, mode);
}

bool StageTargetTests::SummonHitTestPvPB(jObject_Seance& spirit, int32_t range, int32_t count,
                                         int32_t down, int32_t up, int32_t mode) {
  // Although named as a second PvP test, this runs the summon's B search for monsters, the
  // counterpart of HitTestMonstersB.
  return SkillTargetTests::HitTestMonstersBForSummon(spirit, range, count, down, up, mode);
}

}  // namespace vaelmoor
