#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The per-frame steps that the stage's frame groups ask of the stage dialogs and their field
// handlers (their folder implements it). Main thread, inside the stage update.
// Implemented by: features/
class StageFrameDialogPort {
 public:
  virtual ~StageFrameDialogPort() = default;
  // The guild-war window's step.
  virtual void UpdateGuildWarUi() = 0;
  // The level-up guide once its delay is over (opens the status and character windows for low
  // levels); the stage clears its pending flag afterwards.
  virtual void ShowLevelUpGuide() = 0;
  // An item taken locally while riding, handed over as a received message 77 (40 bytes).
  virtual void OnItemPickup(const FieldMsg77& message) = 0;
  // Steps after the world: the couple system, the storage courier (while the cash shop is
  // closed) and the chain-effect display with its numbers when `numbers` is set.
  virtual void UpdateCoupleSystem() = 0;
  virtual void UpdateStorageCourier() = 0;
  virtual void UpdateChainEffects(bool numbers) = 0;
  // The guild war board after the hover tooltip: drawn while it is shown or `force` is set.
  virtual void DrawGuildWarUi(uint8_t force) = 0;
};

// No stage dialogs yet: nothing runs, nothing is picked up.
class NullStageFrameDialogPort final : public StageFrameDialogPort {
 public:
  void UpdateGuildWarUi() override {}
  void ShowLevelUpGuide() override {}
  void OnItemPickup(const FieldMsg77&) override {}
  void UpdateCoupleSystem() override {}
  void UpdateStorageCourier() override {}
  void UpdateChainEffects(bool) override {}
  void DrawGuildWarUi(uint8_t) override {}
};

// Not owned; null restores the null port.
void SetStageFrameDialogPort(StageFrameDialogPort* port);
StageFrameDialogPort& GetStageFrameDialogPort();

}  // namespace vaelmoor
