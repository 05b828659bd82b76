#pragma once

#include <cstdint>

#include "platform/rect.h"

namespace vaelmoor {

// A warp point of the current map: a box (left, top, right, bottom) in world pixels.
using WarpPoint = Rect;

// The scene's warp points. Implemented by the scene's owner; main thread. The array stays
// valid until the scene changes.
// Implemented by: world/
class WarpPointPort {
 public:
  virtual ~WarpPointPort() = default;
  // Null while there is no scene.
  virtual const WarpPoint* WarpPoints() = 0;
  virtual int32_t WarpPointCount() = 0;
};

// No scene: no warp points.
class NullWarpPointPort : public WarpPointPort {
 public:
  const WarpPoint* WarpPoints() override { return nullptr; }
  int32_t WarpPointCount() override { return 0; }
};

// Not owned; null puts the null port back.
void SetWarpPointPort(WarpPointPort* port);
WarpPointPort& GetWarpPointPort();

}  // namespace vaelmoor
