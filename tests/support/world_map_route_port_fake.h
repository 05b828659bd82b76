/*
 * Logs two route actions as strings in one list, so a test can check both that they happened and
 * which came first.
 */
#pragma once

// Installed while it lives; records the route calls in order.

#include <string>
#include <vector>

#include "ui/world_map_route_port.h"

namespace vaelmoor::test {

class WorldMapRoutePortFake final : public WorldMapRoutePort {
 public:
  WorldMapRoutePortFake() { SetWorldMapRoutePort(this); }
  ~WorldMapRoutePortFake() override { SetWorldMapRoutePort(nullptr); }
  WorldMapRoutePortFake(const WorldMapRoutePortFake&) = delete;
  WorldMapRoutePortFake& operator=(const WorldMapRoutePortFake&) = delete;

  void StartRoute() override { calls.push_back("route"); }
  void ClearTargetName() override { calls.push_back("clear name"); }

  // Starting a route and then clearing the name leaves {"route", "clear name"}.
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
