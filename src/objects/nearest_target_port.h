#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;

// What the own character's jump spells ask of the skill hit tests: the nearest target in the box
// ahead of it (20 to 20 + range pixels out in its facing, between `yHigh` and `yLow` pixels of its
// feet), and where that target stands. The null twin finds nothing. Main thread.
// Implemented by: stage/
class NearestTargetPort {
 public:
  enum Kinds : uint8_t { kMonstersAndPlayers = 1, kMonsters = 2, kPlayers = 3 };
  virtual ~NearestTargetPort() = default;
  // True with the target's position in (tx, ty); false leaves them as they were.
  virtual bool FindNearestTarget(jObject_MyPlayer& caster, int32_t range, int32_t yLow,
                                 int32_t yHigh, Kinds kinds, double* tx, double* ty) = 0;
};

class NullNearestTargetPort final : public NearestTargetPort {
 public:
  bool FindNearestTarget(jObject_MyPlayer&, int32_t, int32_t, int32_t, Kinds, double*,
                         double*) override {
    return false;
  }
};

// The installed port (main thread); null restores NullNearestTargetPort. Not owned.
void SetNearestTargetPort(NearestTargetPort* port);
NearestTargetPort& GetNearestTargetPort();

}  // namespace vaelmoor
