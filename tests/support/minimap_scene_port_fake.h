#pragma once

#include <vector>

#include "objects/minimap_scene_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its scale and texture and records the images
// whose texture was asked for.
class MinimapScenePortFake final : public MinimapScenePort {
 public:
  MinimapScenePortFake() { SetMinimapScenePort(this); }
  ~MinimapScenePortFake() override { SetMinimapScenePort(nullptr); }
  MinimapScenePortFake(const MinimapScenePortFake&) = delete;
  MinimapScenePortFake& operator=(const MinimapScenePortFake&) = delete;

  float MinimapScale() override { return scale; }
  jDib16* ImageTexture(SpriteImage* image) override {
    asked_images.push_back(image);
    return texture;
  }

  float scale = 0.09375f;
  jDib16* texture = nullptr;
  std::vector<SpriteImage*> asked_images;
};

}  // namespace vaelmoor::test
