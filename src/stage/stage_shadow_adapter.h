#pragma once

#include "objects/shadow_stage_port.h"

namespace vaelmoor {

// The player shadows' stage side: the release of a shadow; the stage's skill code
// for the local player is not built yet, so a shadow performs no skill.
class StageShadowAdapter final : public ShadowStagePort {
 public:
  bool PerformSkill(int32_t, int32_t) override;
  void ReleasePlayerShadow(int32_t id) override;
};

}  // namespace vaelmoor
