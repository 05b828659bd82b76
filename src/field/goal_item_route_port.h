#pragma once

#include <cstdint>

namespace vaelmoor {

// What the quest progress message asks of the world map when one of the two goal-item quests
// comes back to state 1 on a loaded map: a route to the map where its goal items are found
// while they are not all held. Main thread, inside a receive step.
// Implemented by: features/
class GoalItemRoutePort {
 public:
  virtual ~GoalItemRoutePort() = default;
  // WorldMapView::UpdateGoalItemRoute (mode 1 for quest 1113, 2 for quest 1340).
  virtual void UpdateGoalItemRoute(int32_t mode, int32_t quest) = 0;
};

// No world map: no route is set.
class NullGoalItemRoutePort final : public GoalItemRoutePort {
 public:
  void UpdateGoalItemRoute(int32_t, int32_t) override {}
};

// Not owned; null restores the null port.
void SetGoalItemRoutePort(GoalItemRoutePort* port);
GoalItemRoutePort& GetGoalItemRoutePort();

}  // namespace vaelmoor
