#pragma once

#include "objects/nearest_target_port.h"

namespace vaelmoor {

// The jump spells' nearest target: the stage's nearest-target tests, whose first hit's position
// is answered. The caster's target list is left as it was.
class StageNearestTarget final : public NearestTargetPort {
 public:
  bool FindNearestTarget(jObject_MyPlayer& caster, int32_t range, int32_t yLow, int32_t yHigh,
                         Kinds kinds, double* tx, double* ty) override;
};

}  // namespace vaelmoor
