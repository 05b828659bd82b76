#pragma once

#include <cstdint>

namespace vaelmoor {

// The map rules and war states of the stage and the features that the ride check asks about.
// Implemented by the stage and the features; main thread.
// Implemented by: stage/
class RideMapPort {
 public:
  virtual ~RideMapPort() = default;
  virtual bool IsSkillIconShown(int32_t skillId) = 0;
  virtual bool IsFactionZoneEventMap(int32_t side) = 0;
  virtual int32_t FateWarState() = 0;
  virtual int32_t SelectedChannel() = 0;
  virtual bool MapEventFlag() = 0;
  virtual int32_t ChaosWarState() = 0;
  virtual bool IsChaosWarMap() = 0;
  virtual bool IsChaosServerWarStageOrLobby() = 0;
  virtual bool IsInfinityDungeonMap() = 0;
};

// No stage: no icon shown, no event, war or special map.
class NullRideMapPort final : public RideMapPort {
 public:
  bool IsSkillIconShown(int32_t) override { return false; }
  bool IsFactionZoneEventMap(int32_t) override { return false; }
  int32_t FateWarState() override { return 0; }
  int32_t SelectedChannel() override { return 0; }
  bool MapEventFlag() override { return false; }
  int32_t ChaosWarState() override { return 0; }
  bool IsChaosWarMap() override { return false; }
  bool IsChaosServerWarStageOrLobby() override { return false; }
  bool IsInfinityDungeonMap() override { return false; }
};

// Null restores the null implementation; the port is not owned.
void SetRideMapPort(RideMapPort* port);
RideMapPort& GetRideMapPort();

}  // namespace vaelmoor
