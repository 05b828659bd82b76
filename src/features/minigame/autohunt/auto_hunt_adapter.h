#pragma once

#include "device/auto_hunt_port.h"

namespace vaelmoor {

// The running byte and the window values of the assistant, for the input layer and the
// window's statics; without the object nothing runs.
class AutoHuntAdapter final : public AutoHuntPort {
 public:
  bool AutoHuntRunning() const override;
  bool AllowsItemMessage(uint32_t itemNumber) const override;
  AutoHuntWindowView WindowView() const override;
  void ShowLowPointsWarning() override;
  void DrawRunningIcon(int32_t x, int32_t y) override;
  void DrawRunningIcon(int32_t frame, int32_t x, int32_t y) override;
  int32_t SkillSlotId(int32_t slot) const override;
  void OnSkillSlotClick(int32_t slot, bool rightButton) override;
  void TrackPercentRow(int32_t mouseY) override;
  void OnPercentListClick() override;
  void OnStageRightButton() override;
  void SetRunning(bool on) override;
  bool UpdateTicketTime() override;
};

}  // namespace vaelmoor
