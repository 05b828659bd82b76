#pragma once

#include <vector>

#include "gamedata/warp_point_port.h"

namespace vaelmoor {

// The loaded map's warp boxes as one array. The copy is made again only when the scene's warps
// change, so an answer stays valid until then.
class SceneWarpPoints final : public WarpPointPort {
 public:
  const WarpPoint* WarpPoints() override;
  int32_t WarpPointCount() override;

 private:
  void Refresh();
  std::vector<WarpPoint> points_;
};

}  // namespace vaelmoor
