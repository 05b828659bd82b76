#pragma once

#include "stage/stage_pet_mode_rules.h"
#include "state/ride_map_port.h"

namespace vaelmoor {

// The ride check's map side: the skill bar's shown icons, the selected channel, the stage's map
// tests (the same ones the pet modes use) and the fate war's and the Chaos war's states. The map
// event flag has no writer and answers 0.
class StageRideMap final : public RideMapPort {
 public:
  bool IsSkillIconShown(int32_t skillId) override;
  bool IsFactionZoneEventMap(int32_t side) override;
  int32_t FateWarState() override;
  int32_t SelectedChannel() override;
  bool MapEventFlag() override;
  int32_t ChaosWarState() override;
  bool IsChaosWarMap() override;
  bool IsChaosServerWarStageOrLobby() override;
  bool IsInfinityDungeonMap() override;

 private:
  StagePetModeRules map_rules_;
};

}  // namespace vaelmoor
