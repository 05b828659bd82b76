/*
 * Logs route updates as (mode, quest) pairs in call order without working out a route; repeated
 * requests stay as separate entries, so a test can also detect a redundant update.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "field/goal_item_route_port.h"

namespace vaelmoor::test {

// Records every (mode, quest) asked for; installs itself while it lives.
class GoalItemRoutePortFake final : public GoalItemRoutePort {
 public:
  GoalItemRoutePortFake() { SetGoalItemRoutePort(this); }
  ~GoalItemRoutePortFake() override { SetGoalItemRoutePort(nullptr); }
  GoalItemRoutePortFake(const GoalItemRoutePortFake&) = delete;
  GoalItemRoutePortFake& operator=(const GoalItemRoutePortFake&) = delete;

  void UpdateGoalItemRoute(int32_t mode, int32_t quest) override {
    routes.emplace_back(mode, quest);
  }

  std::vector<std::pair<int32_t, int32_t>> routes;
};

}  // namespace vaelmoor::test
