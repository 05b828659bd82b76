#pragma once

#include "state/protect_charm_port.h"

namespace vaelmoor {

// The one charm object as the captions rules and the service scene reach it.
class ProtectCharmAdapter final : public ProtectCharmPort {
 public:
  void LoadCharmSprites() override;
  void ReleaseCharmSprites() override;
  void StartCharm() override;
  void StepCharm(int32_t windowX, int32_t windowY) override;
};

}  // namespace vaelmoor
