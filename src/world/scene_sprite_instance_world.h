#pragma once

// The scene's answers to the sprite instances: real particle managers and the map view's size
// and camera while a scene exists. Main thread.

#include <memory>

#include "device/sprite_instance.h"

namespace vaelmoor {

class SceneSpriteInstanceWorld final : public SpriteInstanceWorld {
 public:
  std::unique_ptr<SpriteParticles> CreateParticles() override;
  int32_t MapViewWidth() const override;
  int32_t MapViewHeight() const override;
  double CameraX() const override;
  double CameraY() const override;
};

}  // namespace vaelmoor
