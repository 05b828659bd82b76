/*
 * Gives code that asks about the map a set of answers chosen by the test. The overrides read
 * public fields at the time of the call, so a field changed mid-test shows in the next answer. The
 * destructor passes null instead of putting an earlier port back, so keep one instance alive at a
 * time.
 */
#pragma once

#include <cstdint>
#include <set>

#include "state/ride_map_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers from its fields.
class RideMapPortFake final : public RideMapPort {
 public:
  RideMapPortFake() { SetRideMapPort(this); }
  ~RideMapPortFake() override { SetRideMapPort(nullptr); }
  RideMapPortFake(const RideMapPortFake&) = delete;
  RideMapPortFake& operator=(const RideMapPortFake&) = delete;

  bool IsSkillIconShown(int32_t id) override { return shown_icons.count(id) != 0; }
  // Side 0 follows faction_zone; side 1, or another value, gets false even while the field is set.
  bool IsFactionZoneEventMap(int32_t side) override { return side == 0 && faction_zone; }
  int32_t FateWarState() override { return fate_war; }
  int32_t SelectedChannel() override { return channel; }
  bool MapEventFlag() override { return map_event; }
  int32_t ChaosWarState() override { return chaos_war; }
  bool IsChaosWarMap() override { return chaos_war_map; }
  bool IsChaosServerWarStageOrLobby() override { return chaos_server_war; }
  bool IsInfinityDungeonMap() override { return infinity_dungeon; }

  std::set<int32_t> shown_icons;
  bool faction_zone = false;
  int32_t fate_war = 0;
  int32_t channel = 0;
  bool map_event = false;
  int32_t chaos_war = 0;
  bool chaos_war_map = false;
  bool chaos_server_war = false;
  bool infinity_dungeon = false;
};

}  // namespace vaelmoor::test
