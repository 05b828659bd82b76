#include "device/device_wiring.h"

#include "core/display_port.h"
#include "device/render_device_display.h"

namespace vaelmoor {

void InstallDevice() {
  static RenderDeviceDisplay display;
  SetDisplayPort(&display);
}

}  // namespace vaelmoor
