/*
 * Implements TargetTestPort for the local player and for a summoned spirit, so that code holding
 * only the port can run a target test without naming this class. Each test takes the attacker
 * first, then a range, a count and the two limits of a box, and answers with a bool. The class has
 * no fields, so whatever a test leaves behind is stored outside it.
 */
#pragma once

#include "stage/target_test_port.h"

namespace vaelmoor {

// The stage's target tests, answered by the skill target tests and the slot fills.
class StageTargetTests final : public TargetTestPort {
 public:
  bool HitTestMonstersA(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                        int32_t up, int32_t mode) override;
  bool HitTestMonstersB(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                        int32_t up, int32_t mode) override;
  bool HitTestPlayers(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                      int32_t up, int32_t mode) override;
  bool HitTestMonstersC(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                        int32_t up, int32_t mode) override;
  // The slot forms take the slot just ahead of the mode. Both are int32_t, so swapped arguments
  // would still compile.
  bool HitTestMonsterIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                              int32_t up, int32_t slot, int32_t mode) override;
  bool HitTestPlayerIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                             int32_t up, int32_t slot, int32_t mode) override;
  bool HitTestTargetIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                             int32_t up, int32_t slot, int32_t mode) override;
  bool HitTestAnyIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                          int32_t up, int32_t slot, int32_t mode) override;
  bool HitTestMonstersSorted(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                             int32_t up) override;
  bool HitTestPlayersSorted(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                            int32_t up) override;
  bool HitTestAllSorted(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                        int32_t up) override;
  // Outside player fights the summon commands call this first and go on to SummonHitTestPlayers
  // only when it returns false.
  bool SummonHitTestMonsters(jObject_Seance& spirit, int32_t range, int32_t count, int32_t down,
                             int32_t up, int32_t mode) override;
  bool SummonHitTestPlayers(jObject_Seance& spirit, int32_t range, int32_t count, int32_t down,
                            int32_t up, int32_t mode) override;
  bool SummonHitTestPvP(jObject_Seance& spirit, int32_t range, int32_t count, int32_t down,
                        int32_t up, int32_t mode) override;
  // The near test's choice in player fights, with box 100 and -70; the wide one calls
  // SummonHitTestPvP with 300 and -80.
  bool SummonHitTestPvPB(jObject_Seance& spirit, int32_t range, int32_t count, int32_t down,
                         int32_t up, int32_t mode) override;
};

}  // namespace vaelmoor
