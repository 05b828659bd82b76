/*
 * Checks calls, keeps the drawing state and hands the work to a backend through the Do methods.
 * Each call passes CheckThread first; a refused one does nothing or returns false, 0 or -1. The
 * setters store into state_ and raise key_version_, while vertex constants have a version of their
 * own. bound_ and target_ hold the current texture and render target, with 0 for none and for the
 * back buffer, and deleting either one resets it.
 */
#include "platform/gl_graphics.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string>

#include "platform/log_sink.h"

namespace vaelmoor {

// The constructing thread becomes the owner, so the device must be created on the thread that will
// draw with it.
GraphicsDevice::GraphicsDevice() : owner_(ThreadMark()) {}

// Logs the first refusal only: one flag covers every method, so a later refusal of a different
// call leaves no line.
bool GraphicsDevice::Refuse(const char* what) const {
  // The context is current on the owner thread only; drawing elsewhere would corrupt it.
  if (!refusal_logged_) {
    refusal_logged_ = true;
    PlatformLog(std::string("graphics: ") + what + " refused: called off the render thread");
  }
  return false;
}

bool GraphicsDevice::Resize(int width, int height) {
  if (!CheckThread("Resize") || width <= 0 || height <= 0) return false;
  // The backend goes first, so a failed resize leaves width_ and height_ at the old size.
  if (!DoResize(width, height)) return false;
  width_ = width;
  height_ = height;
  return true;
}

void GraphicsDevice::SetBlendEnabled(bool enabled) {
  if (!CheckThread("SetBlendEnabled")) return;
  state_.blend_enabled = enabled;
  // Raised without comparing old and new values, so setting the same value again counts as a
  // change too.
  ++key_version_;
  StateChanged();
}

void GraphicsDevice::SetBlendFunc(BlendFactor src, BlendFactor dest) {
  if (!CheckThread("SetBlendFunc")) return;
  state_.src_blend = src;
  state_.dest_blend = dest;
  ++key_version_;
  StateChanged();
}

void GraphicsDevice::SetAlphaTest(bool enabled, CompareFunc func, uint8_t ref) {
  if (!CheckThread("SetAlphaTest")) return;
  state_.alpha_test = enabled;
  state_.alpha_func = func;
  state_.alpha_ref = ref;
  ++key_version_;
  StateChanged();
}

void GraphicsDevice::SetColorOp(TextureOp op) {
  if (!CheckThread("SetColorOp")) return;
  state_.color_op = op;
  ++key_version_;
  StateChanged();
}

void GraphicsDevice::SetAlphaOp(TextureOp op) {
  if (!CheckThread("SetAlphaOp")) return;
  state_.alpha_op = op;
  ++key_version_;
  StateChanged();
}

// The store is left to SetFactor; unlike the other setters, key_version_ is not raised here.
void GraphicsDevice::SetTextureFactor(uint32_t argb) {
  if (CheckThread("SetTextureFactor")) SetFactor(argb);
}

void GraphicsDevice::SetSampler(const SamplerState& sampler) {
  if (!CheckThread("SetSampler")) return;
  state_.sampler = sampler;
  ++key_version_;
  StateChanged();
}

void GraphicsDevice::SetDepth(bool test, bool write, CompareFunc func) {
  if (!CheckThread("SetDepth")) return;
  state_.depth_test = test;
  state_.depth_write = write;
  state_.depth_func = func;
  ++key_version_;
  StateChanged();
}

// Each register takes four floats, so `values` must hold 4 * count of them. Registers out of range
// are skipped one by one and the rest still land in place: with first = -1 and count = 3, the
// first four floats are dropped and the next eight fill registers 0 and 1.
void GraphicsDevice::SetVertexConstants(int first, const float* values, int count) {
  if (!CheckThread("SetVertexConstants") || values == nullptr) return;
  for (int i = 0; i < count; ++i) {
    const int reg = first + i;
    if (reg < 0 || reg >= kConstantRegisters) continue;
    std::copy(values + i * 4, values + i * 4 + 4, constants_ + reg * 4);
  }
  ++constants_version_;
  StateChanged();
}

TextureHandle GraphicsDevice::CreateTexture(int width, int height) {
  if (!CheckThread("CreateTexture") || width <= 0 || height <= 0) return 0;
  return DoCreateTexture(width, height);
}

bool GraphicsDevice::UpdateTexture(TextureHandle texture, int x, int y, int width, int height,
                                   const uint8_t* rgba, int pitch) {
  if (!CheckThread("UpdateTexture") || rgba == nullptr || width <= 0 || height <= 0) return false;
  int tw = 0, th = 0;
  if (!TextureSize(texture, tw, th)) return false;
  // Subtracting the size keeps a huge x or y from overflowing, as x + width could. A 16 wide
  // update of a 64 wide texture may start at x = 48 at most. The pitch is in bytes, four to a
  // pixel.
  if (x < 0 || y < 0 || x > tw - width || y > th - height || pitch < width * 4) return false;
  return DoUpdateTexture(texture, x, y, width, height, rgba, pitch);
}

bool GraphicsDevice::WriteWhiteBlock(TextureHandle texture, int x, int y) {
  if (!CheckThread("WriteWhiteBlock")) return false;
  int tw = 0, th = 0;
  if (!TextureSize(texture, tw, th)) return false;
  if (x < 0 || y < 0 || x > tw - kWhiteBlock || y > th - kWhiteBlock) return false;
  return DoWriteWhiteBlock(texture, x, y);
}

// Uploads opaque white, 255 in all four channels, as an ordinary texture update. The position is
// not checked here: WriteWhiteBlock has done that.
bool GraphicsDevice::DoWriteWhiteBlock(TextureHandle texture, int x, int y) {
  const std::array<uint8_t, kWhiteBlock* kWhiteBlock* 4> white = [] {
    std::array<uint8_t, kWhiteBlock * kWhiteBlock * 4> bytes{};
    bytes.fill(255);
    return bytes;
  }();
  return DoUpdateTexture(texture, x, y, kWhiteBlock, kWhiteBlock, white.data(), kWhiteBlock * 4);
}

void GraphicsDevice::DeleteTexture(TextureHandle texture) {
  if (!CheckThread("DeleteTexture") || texture == 0) return;
  // Unbinding comes before the delete so that bound_ never names a texture that is gone.
  if (bound_ == texture) {
    bound_ = 0;
    ++key_version_;
  }
  DoDeleteTexture(texture);
}

void GraphicsDevice::BindOtherTexture(TextureHandle texture) {
  if (!CheckThread("BindTexture") || texture == bound_) return;
  int w = 0, h = 0;
  // A handle TextureSize does not know binds as 0, so bound_ holds either nothing or a texture
  // that existed when it was bound.
  bound_ = (texture != 0 && TextureSize(texture, w, h)) ? texture : 0;
  ++key_version_;
}

RenderTargetHandle GraphicsDevice::CreateRenderTarget(int width, int height) {
  if (!CheckThread("CreateRenderTarget") || width <= 0 || height <= 0) return 0;
  return DoCreateRenderTarget(width, height);
}

TextureHandle GraphicsDevice::RenderTargetTexture(RenderTargetHandle target) const {
  if (!CheckThread("RenderTargetTexture") || target == 0) return 0;
  return DoRenderTargetTexture(target);
}

void GraphicsDevice::DeleteRenderTarget(RenderTargetHandle target) {
  if (!CheckThread("DeleteRenderTarget") || target == 0) return;
  // Looked up while the target still exists: its colour texture may be the bound one, and must be
  // unbound as in DeleteTexture.
  const TextureHandle colour = DoRenderTargetTexture(target);
  if (colour != 0 && bound_ == colour) {
    bound_ = 0;
    ++key_version_;
  }
  DoDeleteRenderTarget(target);
  // Deleting the bound target falls back to the back buffer.
  if (target_ == target) target_ = 0;
}

bool GraphicsDevice::SetRenderTarget(RenderTargetHandle target) {
  // target_ changes only once the backend has accepted the switch, so a failure keeps the previous
  // target on record.
  if (!CheckThread("SetRenderTarget") || !DoSetRenderTarget(target)) return false;
  target_ = target;
  return true;
}

void GraphicsDevice::Clear(uint32_t argb, float depth) {
  if (CheckThread("Clear")) DoClear(argb, depth);
}

void GraphicsDevice::DrawQuadFan(const float* xyz) {
  if (CheckThread("DrawQuadFan") && xyz != nullptr) DoDrawQuadFan(xyz);
}

QuadRunId GraphicsDevice::BeginQuadRun() {
  // Ids are never reused, whichever device asks, so that one kept past its device finds nothing.
  static std::atomic<QuadRunId> next_run{1};
  if (!CheckThread("BeginQuadRun")) return 0;
  // Ids start at 1, leaving 0 to mean no run. An id the backend turns down is spent, not handed
  // out again.
  const QuadRunId run = next_run.fetch_add(1);
  return DoBeginQuadRun(run) ? run : 0;
}

void GraphicsDevice::EndQuadRun() {
  if (CheckThread("EndQuadRun")) DoEndQuadRun();
}

int GraphicsDevice::QuadRunQuads(QuadRunId run) const {
  // -1 rather than 0, which could be read as a run without quads.
  if (!CheckThread("QuadRunQuads") || run == 0) return -1;
  return DoQuadRunQuads(run);
}

bool GraphicsDevice::DrawQuadRun(QuadRunId run, uint32_t factor, const float* xyz) {
  if (!CheckThread("DrawQuadRun") || run == 0 || xyz == nullptr) return false;
  float last_c0_c1[8];
  const int quads = DoDrawQuadRun(run, factor, xyz, last_c0_c1);
  // A negative count is a failure; zero is a success that drew nothing, and leaves the factor and
  // constants as they were.
  if (quads <= 0) return quads == 0;
  // What the run's last DrawQuad would have left.
  state_.texture_factor = factor;
  // Eight floats are registers 0 and 1; the others keep their values.
  std::copy(last_c0_c1, last_c0_c1 + 8, constants_);
  StateChanged();
  return true;
}

void GraphicsDevice::DrawScreenFan(const ScreenVertex* vertices, int count) {
  if (CheckThread("DrawScreenFan") && vertices != nullptr && count >= 3)
    DoDrawScreenFan(vertices, count);
}

void GraphicsDevice::DrawScreenFans(const ScreenVertex* vertices, const uint32_t* factors,
                                    int count) {
  if (CheckThread("DrawScreenFans") && vertices != nullptr && factors != nullptr && count > 0)
    DoDrawScreenFans(vertices, factors, count);
}

void GraphicsDevice::DrawScreenRects(const ScreenQuad* rects, const uint32_t* factors, int count) {
  if (CheckThread("DrawScreenRects") && rects != nullptr && factors != nullptr && count > 0)
    DoDrawScreenRects(rects, factors, count);
}

// Turns rectangles into fans of four corners for backends without a rectangle path of their own.
// Batches of 16 keep the corners in a fixed stack array, and the order is kept: 40 rectangles go
// out as 16, 16 and 8.
void GraphicsDevice::DoDrawScreenRects(const ScreenQuad* rects, const uint32_t* factors,
                                       int count) {
  constexpr int kChunk = 16;
  ScreenVertex corners[kChunk * 4];
  for (int first = 0; first < count; first += kChunk) {
    const int n = std::min(kChunk, count - first);
    for (int i = 0; i < n; ++i) ScreenQuadCorners(rects[first + i], corners + 4 * i);
    DoDrawScreenFans(corners, factors + first, n);
  }
}

bool GraphicsDevice::ReadPixels(int x, int y, int width, int height, std::vector<uint32_t>& argb) {
  if (!CheckThread("ReadPixels") || width <= 0 || height <= 0) return false;
  int tw = 0, th = 0;
  // The limits come from TargetSize, and a rectangle partly outside them is refused, not clipped.
  TargetSize(tw, th);
  if (x < 0 || y < 0 || x > tw - width || y > th - height) return false;
  return DoReadPixels(x, y, width, height, argb);
}

bool GraphicsDevice::Present() {
  if (!CheckThread("Present")) return false;
  return DoPresent();
}

}  // namespace vaelmoor
