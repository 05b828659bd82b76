#pragma once

// The skill target tests: which monsters and players in the box in front of the caster a skill
// takes, chosen by a target mode and written into the caster's target block. They send nothing
// and change nothing else; false leaves the block as it was. Main thread.

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;
class jObject_PET;
class jObject_Seance;

class SkillTargetTests {
 public:
  // The local player as the caster.
  static bool HitTestMonstersA(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                               int32_t dyMax, int32_t dyMin, int32_t mode);
  static bool HitTestPlayers(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                             int32_t dyMax, int32_t dyMin, int32_t mode);
  // Monsters, then players where players may be fought.
  static bool HitTestMonstersB(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                               int32_t dyMax, int32_t dyMin, int32_t mode);
  // Monsters and players in one tagged list where players may be fought.
  static bool HitTestMixed(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                           int32_t dyMax, int32_t dyMin, int32_t mode);
  // The same three tests for the player's motion steps, which also get a position: every
  // candidate in the box writes its own, and a chosen target's is written last. NearestGap writes
  // the gap and the position only.
  static bool HitTestMonstersAt(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                int32_t dyMax, int32_t dyMin, float& outX, float& outY,
                                int32_t mode);
  static bool HitTestPlayersAt(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                               int32_t dyMax, int32_t dyMin, float& outX, float& outY,
                               int32_t mode);
  static bool HitTestMonstersBAt(jObject_MyPlayer& player, int32_t range, int32_t maxTargets,
                                 int32_t dyMax, int32_t dyMin, float& outX, float& outY,
                                 int32_t mode);

  // A pet as the caster: monsters, players while a battle match runs, and the pets of the first
  // pool from slot 1 while a match runs.
  static bool HitTestMonstersForPet(jObject_PET& pet, int32_t range, int32_t maxTargets,
                                    int32_t dyMax, int32_t dyMin, int32_t mode);
  static bool HitTestPlayersForPet(jObject_PET& pet, int32_t range, int32_t maxTargets,
                                   int32_t dyMax, int32_t dyMin, int32_t mode);
  static bool HitTestPetsForPet(jObject_PET& pet, int32_t range, int32_t maxTargets, int32_t dyMax,
                                int32_t dyMin, int32_t mode);

  // The summoned spirit as the caster, with its own target block.
  static bool HitTestMonstersForSummon(jObject_Seance& spirit, int32_t range, int32_t maxTargets,
                                       int32_t dyMax, int32_t dyMin, int32_t mode);
  static bool HitTestPlayersForSummon(jObject_Seance& spirit, int32_t range, int32_t maxTargets,
                                      int32_t dyMax, int32_t dyMin, int32_t mode);
  static bool HitTestMonstersBForSummon(jObject_Seance& spirit, int32_t range, int32_t maxTargets,
                                        int32_t dyMax, int32_t dyMin, int32_t mode);
  static bool HitTestMixedForSummon(jObject_Seance& spirit, int32_t range, int32_t maxTargets,
                                    int32_t dyMax, int32_t dyMin, int32_t mode);
};

}  // namespace vaelmoor
