#pragma once

#include "core/display_port.h"

namespace vaelmoor {

// The screen size's view of the one render device (g_pRenderDevice): no device means not
// windowed and nothing to resize. Main thread.
class RenderDeviceDisplay final : public DisplayPort {
 public:
  bool DeviceExists() const override;
  bool DeviceWindowed() const override;
  void ResizeDevice(int32_t width, int32_t height) override;
};

}  // namespace vaelmoor
