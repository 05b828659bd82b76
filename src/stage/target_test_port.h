#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_MyPlayer;

// The combat target tests the basic attack runs (the combat folder implements them): a box in
// front of the player, `front` pixels ahead over `range`, from `up` above to `down` below; mode
// 0 the first target, 1 the nearest, 4 no monster. Each answers whether it wrote a target into
// the player's target list. Main thread.
class TargetTestPort {
 public:
  virtual ~TargetTestPort() = default;
  virtual bool HitTestMonstersA(jObject_MyPlayer& player, int32_t range, int32_t count,
                                int32_t down, int32_t up, int32_t mode) = 0;
  virtual bool HitTestMonstersB(jObject_MyPlayer& player, int32_t range, int32_t count,
                                int32_t down, int32_t up, int32_t mode) = 0;
  virtual bool HitTestPlayers(jObject_MyPlayer& player, int32_t range, int32_t count, int32_t down,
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
};

// Not owned; null restores the null port.
void SetTargetTestPort(TargetTestPort* port);
TargetTestPort& GetTargetTestPort();

}  // namespace vaelmoor
