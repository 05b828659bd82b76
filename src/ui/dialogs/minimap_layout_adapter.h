#pragma once

#include "stage/minimap_layout_port.h"

namespace vaelmoor {

// The minimap's size mode is the background frame it draws (0, 1 or 2); a mode's frame size is
// that frame's image size of the minimap's background.
class MinimapLayoutAdapter final : public MinimapLayoutPort {
 public:
  int32_t SizeMode() override;
  bool FrameSize(int32_t mode, int32_t& width, int32_t& height) override;
  void TakeCompactLayout() override;
  void TakeFullLayout() override;
};

}  // namespace vaelmoor
