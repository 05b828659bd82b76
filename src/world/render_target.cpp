/*
 * Gives a caller 16-bit pixels of an off-screen device target by way of a copy in memory. Lock
 * reads the target back as 32-bit ARGB and packs it into pixels_; Unlock expands that copy and
 * writes it over the whole target, replacing what the device drew there in between. Create has to
 * succeed before Bind or Lock can.
 */
#include "world/render_target.h"

#include <algorithm>

#include "device/jdib16.h"

namespace vaelmoor {
namespace {

const PixelFormatInfo* Format1555() {
  for (const PixelFormatInfo& f : PixelFormatTable)
    if (f.format == D3DFMT_A1R5G5B5) return &f;
  return nullptr;
}

}  // namespace

RenderTargetSurface::~RenderTargetSurface() {
  Release();
}

bool RenderTargetSurface::Create(int32_t width, int32_t height, D3DFORMAT format, bool lockable) {
  // A second Create fails while a target is held, so its handle is not overwritten; Release comes
  // first.
  if (g_pRenderDevice == nullptr || target_ != 0 || format != D3DFMT_A1R5G5B5 || width <= 0 ||
      height <= 0)
    return false;
  target_ = g_pRenderDevice->CreateRenderTarget(width, height);
  if (target_ == 0) return false;
  width_ = width;
  height_ = height;
  lockable_ = lockable;
  return true;
}

bool RenderTargetSurface::Bind() {
  if (g_pRenderDevice == nullptr || target_ == 0) return false;
  previous_ = g_pRenderDevice->renderTarget();
  // Set before the switch is tried, so Unbind still restores the earlier target when the switch
  // fails.
  stored_ = true;
  return g_pRenderDevice->SetRenderTarget(target_, width_, height_);
}

bool RenderTargetSurface::Unbind() {
  if (g_pRenderDevice == nullptr || !stored_) return false;
  stored_ = false;
  return g_pRenderDevice->SetRenderTarget(previous_, 0, 0);
}

void RenderTargetSurface::Release() {
  if (g_pRenderDevice == nullptr) {
    target_ = 0;
    stored_ = false;
    return;
  }
  // The earlier target goes back first, so the device does not keep this one bound while it is
  // released.
  if (stored_) Unbind();
  if (target_ != 0) g_pRenderDevice->ReleaseRenderTarget(target_);
  target_ = 0;
  locked_ = false;
  pixels_.clear();
}

uint8_t* RenderTargetSurface::Lock(uint32_t* pitch) {
  const PixelFormatInfo* format = Format1555();
  if (g_pRenderDevice == nullptr || target_ == 0 || !lockable_ || locked_ || format == nullptr)
    return nullptr;
  // The target is read while bound; a lock of an unbound target binds it for the read.
  const RenderTargetHandle bound = g_pRenderDevice->renderTarget();
  if (bound != target_ && !g_pRenderDevice->SetRenderTarget(target_, width_, height_))
    return nullptr;
  std::vector<uint32_t> argb;
  const bool read = g_pRenderDevice->ReadBackBuffer(0, 0, width_, height_, argb);
  if (bound != target_) g_pRenderDevice->SetRenderTarget(bound, 0, 0);
  // A short read is refused because callers index width_ * height_ pixels.
  if (!read || argb.size() < static_cast<size_t>(width_) * static_cast<size_t>(height_))
    return nullptr;
  pixels_.resize(argb.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint32_t c = argb[i];
    // For example, 0xFF804020 is passed as red 0x80, green 0x40, blue 0x20 and alpha 0xFF.
    pixels_[i] = static_cast<uint16_t>(format->Pack(static_cast<uint8_t>(c >> 16),
                                                    static_cast<uint8_t>(c >> 8),
                                                    static_cast<uint8_t>(c), c >> 24));
  }
  locked_ = true;
  // Rows have no padding: a width of 100 gives a pitch of 200 bytes.
  if (pitch != nullptr) *pitch = static_cast<uint32_t>(width_) * 2u;
  return reinterpret_cast<uint8_t*>(pixels_.data());
}

bool RenderTargetSurface::Unlock() {
  if (g_pRenderDevice == nullptr || !locked_) return false;
  locked_ = false;
  std::vector<uint8_t> rgba(pixels_.size() * 4);
  ConvertToRgba(D3DFMT_A1R5G5B5, reinterpret_cast<const uint8_t*>(pixels_.data()), pixels_.size(),
                rgba.data());
  std::vector<uint32_t> argb(pixels_.size());
  for (size_t i = 0; i < argb.size(); ++i) {
    const uint8_t* p = &rgba[i * 4];
    // Bytes 0x80, 0x40, 0x20, 0xFF become 0xFF804020, the order Lock took apart.
    argb[i] = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
  }
  return g_pRenderDevice->WriteRenderTarget(target_, width_, height_, argb);
}

}  // namespace vaelmoor
