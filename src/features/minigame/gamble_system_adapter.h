#pragma once

#include "ui/gamble_system_port.h"

namespace vaelmoor {

// The NPC dialog's gamble buttons and the wheel window's Start and Close on the one
// GambleSystem, made on the first opening.
class GambleSystemAdapter final : public GambleSystemPort {
 public:
  void ResetGamble() override;
  void SetGambleMode(int32_t mode) override;
  void SetGambleStep(int32_t step) override;
  void OpenGambleWindow() override;
  void SetGambleSource(uint32_t source) override;
  void PickGambleTicketSlot() override;
  bool GambleBusy() override;
  uint32_t GambleCounter() override;
  void StartGamble() override;
};

}  // namespace vaelmoor
