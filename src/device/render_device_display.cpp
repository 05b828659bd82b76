/*
 * Passes the display port's calls on to g_pRenderDevice, which is read afresh in each call, so no
 * copy of the pointer is kept here.
 */
#include "device/render_device_display.h"

#include "device/render_device.h"

namespace vaelmoor {

bool RenderDeviceDisplay::DeviceExists() const {
  return g_pRenderDevice != nullptr;
}

bool RenderDeviceDisplay::DeviceWindowed() const {
  return g_pRenderDevice != nullptr && g_pRenderDevice->windowed();
}

void RenderDeviceDisplay::ResizeDevice(int32_t width, int32_t height) {
  if (g_pRenderDevice != nullptr) g_pRenderDevice->Resize(width, height);
}

}  // namespace vaelmoor
