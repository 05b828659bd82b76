#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// The scene's steering of a skill effect towards its target. The world scene implements it;
// without one the null twin finds no target and steers nothing. Main thread.
// Implemented by: world/
class EffectSteeringPort {
 public:
  virtual ~EffectSteeringPort() = default;
  // True when the effect's target was found; the effect then stands on it and its aim point
  // holds the target's position.
  virtual bool UpdateEffectChase(float x, float y, jObject_Effect& effect) = 0;
  // Aims the effect at its target, or straight ahead along `facing` when it has none.
  virtual void StepEffectHoming(float x, float y, float range, float speed, int32_t facing,
                                jObject_Effect& effect, float limit) = 0;
};

class NullEffectSteeringPort final : public EffectSteeringPort {
 public:
  bool UpdateEffectChase(float, float, jObject_Effect&) override { return false; }
  void StepEffectHoming(float, float, float, float, int32_t, jObject_Effect&, float) override {}
};

// The installed port (main thread); null restores NullEffectSteeringPort. Not owned.
void SetEffectSteeringPort(EffectSteeringPort* port);
EffectSteeringPort& GetEffectSteeringPort();

}  // namespace vaelmoor
