#pragma once

#include <utility>

#include "device/jdib16.h"
#include "device/render_device.h"
#include "platform/gl_graphics.h"

namespace vaelmoor {

// One image's draws that the render device may keep as worked out (CRenderDevice::BeginQuadRun):
// draws that come alike a second time running are recorded, and while they stay alike they are
// sent from the record. The caller tells whether the draws are alike the last ones, from every
// input they depend on besides the device's own states. Main thread.
class KeptQuadRun {
 public:
  // Sends the kept run when `same` and the device still keeps it as it stands; otherwise calls
  // `draw` (the image's draws, nothing else), recorded when `same`.
  template <class DrawFn>
  void Draw(bool same, jDib16& image, uint32_t colour, DrawFn&& draw) {
    if (same && run_ != 0 && image.DrawQuadRun(run_, colour)) return;
    CRenderDevice* device = g_pRenderDevice;
    run_ = same && device != nullptr ? device->BeginQuadRun() : 0;
    std::forward<DrawFn>(draw)();
    if (run_ != 0) device->EndQuadRun();
  }
  void Forget() { run_ = 0; }
  // The device's run last asked for; 0 while none is.
  QuadRunId run() const { return run_; }

 private:
  QuadRunId run_ = 0;
};

}  // namespace vaelmoor
