#pragma once

#include <cstdint>

namespace vaelmoor {

// What a player shadow asks of the stage: the skill code performing a skill for the local player
// and the release of a shadow. The stage implements it; the null twin performs nothing and
// releases nothing (the shadow then frees its own slot). Main thread.
// Implemented by: skills/
class ShadowStagePort {
 public:
  virtual ~ShadowStagePort() = default;
  // MyStage::PerformSkill for record `index` of skill tab `tab`; true when it was performed.
  virtual bool PerformSkill(int32_t tab, int32_t index) = 0;
  // MyStage::ReleasePlayerShadow: frees the first in-use shadow whose server id is the id.
  virtual void ReleasePlayerShadow(int32_t ownerId) = 0;
};

class NullShadowStagePort final : public ShadowStagePort {
 public:
  bool PerformSkill(int32_t, int32_t) override { return false; }
  void ReleasePlayerShadow(int32_t) override {}
};

// The installed port (main thread); null restores NullShadowStagePort. Not owned.
void SetShadowStagePort(ShadowStagePort* port);
ShadowStagePort& GetShadowStagePort();

}  // namespace vaelmoor
