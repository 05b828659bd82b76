#pragma once

#include <memory>

#include "resources/sprite_image.h"

namespace vaelmoor {

// The maker of sprite frame images. The render device implements it with its image textures;
// the null implementation makes RecordOnlySpriteImage, so sizes and file positions are right and
// drawing does nothing. Called on the thread that loads sprites.
// Implemented by: device/
class SpriteImagePort {
 public:
  virtual ~SpriteImagePort() = default;
  // A new, empty frame image; null means a record-only one.
  virtual std::unique_ptr<SpriteImage> CreateSpriteImage() = 0;
};

class NullSpriteImagePort final : public SpriteImagePort {
 public:
  std::unique_ptr<SpriteImage> CreateSpriteImage() override {
    return std::make_unique<RecordOnlySpriteImage>();
  }
};

// The installed port (its owner keeps it alive while installed); null restores the null one.
void SetSpriteImagePort(SpriteImagePort* port);
SpriteImagePort& GetSpriteImagePort();

}  // namespace vaelmoor
