#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "objects/effect_object.h"

namespace vaelmoor {

// One tick of a player's own effect list, shared by both player classes: each listed effect is
// placed and faded by the rule of its kind and then runs its own step; after the visit every
// effect of a kind that ended or was removed is deleted, kinds in ascending order. Main thread.
class AuraListStep {
 public:
  // What the rules read of the player that holds the list.
  struct Holder {
    double x = 0.0;
    double y = 0.0;
    int32_t ownDelay = 0;     // the player's own frame delay (the sparks of 2720)
    bool keep2624 = false;    // the aura byte that keeps 2624
    bool keep2626 = false;    // the aura byte that keeps 2626
    int32_t whisperLoop = 0;  // the loop argument of the 2738 whisper sound
  };

  // `stanceStart` runs on the first frame of a 2737 with one tick left.
  static void Run(std::vector<std::unique_ptr<jObject_Effect>>& list, const Holder& holder,
                  const std::function<void()>& stanceStart);
  // Deletes every listed effect of `kind`, closing the gaps.
  static void RemoveKind(std::vector<std::unique_ptr<jObject_Effect>>& list, int32_t kind);
};

}  // namespace vaelmoor
