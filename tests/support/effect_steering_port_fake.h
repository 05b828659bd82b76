#pragma once

#include <vector>

#include "objects/effect_steering_port.h"

namespace vaelmoor::test {

// Records the steering asked for; a chase finds its target while `found` is set. Installs itself
// for its lifetime.
class EffectSteeringPortFake final : public EffectSteeringPort {
 public:
  struct Homing {
    float x, y, range, speed;
    int32_t facing;
    jObject_Effect* effect;
    float limit;
  };

  EffectSteeringPortFake() { SetEffectSteeringPort(this); }
  ~EffectSteeringPortFake() override { SetEffectSteeringPort(nullptr); }
  EffectSteeringPortFake(const EffectSteeringPortFake&) = delete;
  EffectSteeringPortFake& operator=(const EffectSteeringPortFake&) = delete;

  bool UpdateEffectChase(float, float, jObject_Effect& effect) override {
    chased.push_back(&effect);
    return found;
  }
  void StepEffectHoming(float x, float y, float range, float speed, int32_t facing,
                        jObject_Effect& effect, float limit) override {
    homed.push_back({x, y, range, speed, facing, &effect, limit});
  }

  bool found = false;
  std::vector<jObject_Effect*> chased;
  std::vector<Homing> homed;
};

}  // namespace vaelmoor::test
