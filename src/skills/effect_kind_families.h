#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

class jObject_Effect;

// One family of effect kinds: the kinds it has code for and that code's per-frame step.
struct EffectKindFamily {
  const char* name;
  bool (*handles)(int32_t kind);
  void (*update)(jObject_Effect& effect);
};

// The kind dispatch of the effect update: every family with code of its own, each kind in at
// most one. Main thread; no state.
class EffectKindFamilies {
 public:
  // The family of `kind`; null for the kinds that only pass through the common tail.
  static const EffectKindFamily* Find(int32_t kind);
  static std::span<const EffectKindFamily> All();
};

}  // namespace vaelmoor
