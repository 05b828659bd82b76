#pragma once

namespace vaelmoor {

class jObject_Effect;

// The per-frame behaviour of one pooled effect, run by the world update right after the
// effect's own frame step (the skills folder implements it). `wasWaiting` tells whether the
// effect was dormant before that step. Main thread.
// Implemented by: skills/
class EffectUpdatePort {
 public:
  virtual ~EffectUpdatePort() = default;
  virtual void UpdateEffect(jObject_Effect& effect, bool wasWaiting) = 0;
};

// No effect behaviour yet: effects only run their own frame step.
class NullEffectUpdatePort final : public EffectUpdatePort {
 public:
  void UpdateEffect(jObject_Effect&, bool) override {}
};

// Not owned; null restores the null port.
void SetEffectUpdatePort(EffectUpdatePort* port);
EffectUpdatePort& GetEffectUpdatePort();

}  // namespace vaelmoor
