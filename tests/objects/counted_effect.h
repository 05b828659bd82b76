#pragma once

#include "objects/effect_object.h"

namespace vaelmoor::test {

// An effect that counts its deletions, to show who deletes an owned effect and how often. The
// counter must outlive the effect.
class CountedEffect : public jObject_Effect {
 public:
  explicit CountedEffect(int* deletions) : deletions_(deletions) {}
  ~CountedEffect() override { ++*deletions_; }

 private:
  int* deletions_;
};

}  // namespace vaelmoor::test
