#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;
class jObject_Seance;

// The combat target tests the basic attack runs (the combat folder implements them): a box in
// front of the player, `front` pixels ahead over `range`, from `up` above to `down` below; mode
// 0 the first target, 1 the nearest, 4 no monster. Each answers whether it wrote a target into
// the player's target list. Main thread.
// Implemented by: skills/
class TargetTestPort {
 public:
  virtual ~TargetTestPort() = default;
  virtual bool HitTestMonstersA(jObject_MyPlayer& player, int32_t range, int32_t count,
                                int32_t down, int32_t up, int32_t mode) = 0;
  virtual bool HitTestMonstersB(jObject_MyPlayer& player, int32_t range, int32_t count,
                                int32_t down, int32_t up, int32_t mode) = 0;
  virtual bool HitTestPlayers(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
                              int32_t up, int32_t mode) = 0;
  // Monsters and players in one list where players may be fought (target kind 4, monster ids
  // + 10000).
  virtual bool HitTestMonstersC(jObject_MyPlayer& player, int32_t range, int32_t count,
                                int32_t down, int32_t up, int32_t mode) = 0;
  // One new target into entry `slot` (0..5) of the player's target list: monsters, players,
  // monsters then players where players may be fought, and monsters then players by mode 6.
  virtual bool HitTestMonsterIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count,
                                      int32_t down, int32_t up, int32_t slot, int32_t mode) = 0;
  virtual bool HitTestPlayerIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count,
                                     int32_t down, int32_t up, int32_t slot, int32_t mode) = 0;
  virtual bool HitTestTargetIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count,
                                     int32_t down, int32_t up, int32_t slot, int32_t mode) = 0;
  virtual bool HitTestAnyIntoSlot(jObject_MyPlayer& player, int32_t range, int32_t count,
                                  int32_t down, int32_t up, int32_t slot, int32_t mode) = 0;
  // Up to six targets in the box, nearest first: monsters (target kind 2), players (kind 1),
  // or monsters (ids + 10000) then players where players may be fought (kind 4).
  virtual bool HitTestMonstersSorted(jObject_MyPlayer& player, int32_t range, int32_t count,
                                     int32_t down, int32_t up) = 0;
  virtual bool HitTestPlayersSorted(jObject_MyPlayer& player, int32_t range, int32_t count,
                                    int32_t down, int32_t up) = 0;
  virtual bool HitTestAllSorted(jObject_MyPlayer& player, int32_t range, int32_t count,
                                int32_t down, int32_t up) = 0;
  // The summoned spirit as the caster: its own target list.
  virtual bool SummonHitTestMonsters(jObject_Seance& spirit, int32_t range, int32_t count,
                                     int32_t down, int32_t up, int32_t mode) = 0;
  virtual bool SummonHitTestPlayers(jObject_Seance& spirit, int32_t range, int32_t count,
                                    int32_t down, int32_t up, int32_t mode) = 0;
  virtual bool SummonHitTestPvP(jObject_Seance& spirit, int32_t range, int32_t count, int32_t down,
                                int32_t up, int32_t mode) = 0;
  virtual bool SummonHitTestPvPB(jObject_Seance& spirit, int32_t range, int32_t count, int32_t down,
                                 int32_t up, int32_t mode) = 0;
};

// No combat yet: no target is ever found.
class NullTargetTestPort final : public TargetTestPort {
 public:
  bool HitTestMonstersA(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool HitTestMonstersB(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool HitTestPlayers(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool HitTestMonstersC(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool HitTestMonsterIntoSlot(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t, int32_t,
                              int32_t) override {
    return false;
  }
  bool HitTestPlayerIntoSlot(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t, int32_t,
                             int32_t) override {
    return false;
  }
  bool HitTestTargetIntoSlot(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t, int32_t,
                             int32_t) override {
    return false;
  }
  bool HitTestAnyIntoSlot(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t, int32_t,
                          int32_t) override {
    return false;
  }
  bool HitTestMonstersSorted(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool HitTestPlayersSorted(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool HitTestAllSorted(jObject_MyPlayer&, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool SummonHitTestMonsters(jObject_Seance&, int32_t, int32_t, int32_t, int32_t,
                             int32_t) override {
    return false;
  }
  bool SummonHitTestPlayers(jObject_Seance&, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool SummonHitTestPvP(jObject_Seance&, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
  bool SummonHitTestPvPB(jObject_Seance&, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    return false;
  }
};

// Not owned; null restores the null port.
void SetTargetTestPort(TargetTestPort* port);
TargetTestPort& GetTargetTestPort();

}  // namespace vaelmoor
