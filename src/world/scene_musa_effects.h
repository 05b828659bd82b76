#pragma once

#include <deque>
#include <memory>

#include "objects/musa_effect_port.h"

namespace vaelmoor {

class ParticleManager;

// The soul icon's level-change effects as particle systems of their own, drawn over the icon in
// screen coordinates. Main thread.
class SceneMusaEffects final : public MusaEffectPort {
 public:
  SceneMusaEffects();
  ~SceneMusaEffects() override;
  void StartEffect(bool up) override;
  void PopEffect() override;
  void ClearEffects() override;
  void DrawHeadLayer(uint32_t rgb, int32_t x, int32_t y) override;

  size_t Count() const { return effects_.size(); }

 private:
  std::deque<std::unique_ptr<ParticleManager>> effects_;
};

}  // namespace vaelmoor
