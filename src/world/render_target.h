#pragma once

#include <cstdint>
#include <vector>

#include "device/render_device.h"

namespace vaelmoor {

// An off-screen target of the render device for one painting call: made, bound in place of the
// current target (which it keeps to put back), locked as 16-bit pixels and released, also when
// the value goes. Only A1R5G5B5 is made; a lock reads the target and quantises it to that format,
// the unlock writes the pixels back. Main thread.
class RenderTargetSurface {
 public:
  RenderTargetSurface() = default;
  ~RenderTargetSurface();
  RenderTargetSurface(const RenderTargetSurface&) = delete;
  RenderTargetSurface& operator=(const RenderTargetSurface&) = delete;

  bool Create(int32_t width, int32_t height, D3DFORMAT format, bool lockable);
  bool Bind();
  bool Unbind();
  void Release();
  int32_t GetWidth() const { return target_ != 0 ? width_ : 0; }
  int32_t GetHeight() const { return target_ != 0 ? height_ : 0; }

  // The target's pixels, `pitch` bytes a row, until Unlock; null when not lockable, not made,
  // or the read fails.
  uint8_t* Lock(uint32_t* pitch);
  bool Unlock();

 private:
  RenderTargetHandle target_ = 0;
  // What Bind found bound, put back by Unbind and Release.
  bool stored_ = false;
  RenderTargetHandle previous_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  bool lockable_ = false;
  bool locked_ = false;
  std::vector<uint16_t> pixels_;
};

}  // namespace vaelmoor
