#pragma once

#include <vector>

#include "objects/nearest_target_port.h"

namespace vaelmoor::test {

// Answers the kinds listed in `finds` with the target at (x, y) and records every search.
// Installs itself for its lifetime.
class NearestTargetPortFake final : public NearestTargetPort {
 public:
  struct Search {
    int32_t range;
    int32_t yLow;
    int32_t yHigh;
    Kinds kinds;
  };

  NearestTargetPortFake() { SetNearestTargetPort(this); }
  ~NearestTargetPortFake() override { SetNearestTargetPort(nullptr); }
  NearestTargetPortFake(const NearestTargetPortFake&) = delete;
  NearestTargetPortFake& operator=(const NearestTargetPortFake&) = delete;

  bool FindNearestTarget(jObject_MyPlayer&, int32_t range, int32_t yLow, int32_t yHigh, Kinds kinds,
                         double* tx, double* ty) override {
    searches.push_back({range, yLow, yHigh, kinds});
    for (const Kinds k : finds) {
      if (k != kinds) continue;
      *tx = x;
      *ty = y;
      return true;
    }
    return false;
  }

  std::vector<Kinds> finds;
  double x = 0.0;
  double y = 0.0;
  std::vector<Search> searches;
};

}  // namespace vaelmoor::test
