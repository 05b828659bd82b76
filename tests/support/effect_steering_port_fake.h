#pragma once

#include <array>
#include <vector>

#include "objects/effect_object.h"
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

  bool UpdateEffectChase(float x, float y, jObject_Effect& effect) override {
    chased.push_back(&effect);
    chasedFrom.push_back({x, y});
    // With `standOnFound`, a found target puts the effect on it, at `foundAt`.
    if (found && standOnFound) {
      effect.aimX = foundAt[0];
      effect.aimY = foundAt[1];
      effect.SetPos(foundAt[0], foundAt[1]);
    }
    return found;
  }
  void StepEffectHoming(float x, float y, float range, float speed, int32_t facing,
                        jObject_Effect& effect, float limit) override {
    homed.push_back({x, y, range, speed, facing, &effect, limit});
  }

  bool found = false;
  bool standOnFound = false;
  std::array<float, 2> foundAt{0.0f, 0.0f};
  std::vector<jObject_Effect*> chased;
  std::vector<std::array<float, 2>> chasedFrom;
  std::vector<Homing> homed;
};

}  // namespace vaelmoor::test
