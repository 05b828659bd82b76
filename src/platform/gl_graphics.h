#pragma once

// The drawing concern of the platform layer: the fixed-function subset of the client's renderer
// (blend factors, alpha test, modulate/add colour operations, clamp/mirror addressing, point/
// linear filtering, depth test, render targets, read-back) behind one small interface. The real
// implementation draws through OpenGL ES 2.0; the headless one records every call.
//
// Threading: the object belongs to the thread that created it (the main thread). A call from any
// other thread is refused: it does nothing, returns a failure value and is logged once.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/screen_quad.h"

namespace vaelmoor {

class QuadBatch;

// Told of every queued batch as it goes to the driver, with its texture's size (0 x 0 without
// one): the benchmark copies them to replay the same triangles bare.
class BatchObserver {
 public:
  virtual ~BatchObserver() = default;
  virtual void OnBatch(const QuadBatch& batch, int texture_width, int texture_height) = 0;
};

enum class BlendFactor : uint8_t {
  kZero,
  kOne,
  kSrcColor,
  kInvSrcColor,
  kSrcAlpha,
  kInvSrcAlpha,
  kDestColor,
  kInvDestColor,
  kDestAlpha,
  kInvDestAlpha,
};

enum class CompareFunc : uint8_t {
  kNever,
  kLess,
  kEqual,
  kLessEqual,
  kGreater,
  kNotEqual,
  kGreaterEqual,
  kAlways,
};

// What a texture stage does with its two arguments (the draw's factor colour and the texel).
enum class TextureOp : uint8_t { kModulate, kAdd };
enum class TextureAddress : uint8_t { kWrap, kMirror, kClamp };
enum class TextureFilter : uint8_t { kPoint, kLinear };

using TextureHandle = uint32_t;       // 0 means no texture
using RenderTargetHandle = uint32_t;  // 0 means the back buffer
// A run of quads the device keeps as it worked them out; 0 means none. Never used twice.
using QuadRunId = uint64_t;

// A pre-transformed vertex: screen pixels (pixel centres on integer coordinates), depth,
// reciprocal w and one texture coordinate pair.
struct ScreenVertex {
  float x, y, z, rhw, u, v;
};
static_assert(sizeof(ScreenVertex) == 24, "pre-transformed vertices are 24 bytes");

struct SamplerState {
  TextureFilter mag = TextureFilter::kLinear;
  TextureFilter min = TextureFilter::kLinear;
  TextureAddress address_u = TextureAddress::kWrap;
  TextureAddress address_v = TextureAddress::kWrap;
  bool operator==(const SamplerState&) const = default;
};

// Everything that decides how one draw turns into pixels.
struct PipelineState {
  bool blend_enabled = false;
  BlendFactor src_blend = BlendFactor::kOne;
  BlendFactor dest_blend = BlendFactor::kZero;
  bool alpha_test = false;
  CompareFunc alpha_func = CompareFunc::kAlways;
  uint8_t alpha_ref = 0;
  TextureOp color_op = TextureOp::kModulate;
  TextureOp alpha_op = TextureOp::kModulate;
  uint32_t texture_factor = 0xFFFFFFFFu;  // A8R8G8B8
  SamplerState sampler;
  bool depth_test = false;
  bool depth_write = false;
  CompareFunc depth_func = CompareFunc::kLessEqual;
  bool operator==(const PipelineState&) const = default;
};

class GraphicsDevice {
 public:
  // The vertex shader's constant registers c0..c11, four floats each.
  static constexpr int kConstantRegisters = 12;

  GraphicsDevice();
  virtual ~GraphicsDevice() = default;
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // True when called on the thread that owns the device.
  bool OnOwnerThread() const { return ThreadMark() == owner_; }

  // Back-buffer size in pixels. Resize changes it; false when refused.
  int width() const { return width_; }
  int height() const { return height_; }
  bool Resize(int width, int height);

  // Render states. Each takes effect for the draws that follow.
  void SetBlendEnabled(bool enabled);
  void SetBlendFunc(BlendFactor src, BlendFactor dest);
  void SetAlphaTest(bool enabled, CompareFunc func, uint8_t ref);
  void SetColorOp(TextureOp op);
  void SetAlphaOp(TextureOp op);
  void SetTextureFactor(uint32_t argb);
  void SetSampler(const SamplerState& sampler);
  void SetDepth(bool test, bool write, CompareFunc func);
  const PipelineState& state() const { return state_; }

  // Writes count registers starting at first; registers outside c0..c11 are ignored.
  void SetVertexConstants(int first, const float* values, int count);
  const float* constants() const { return constants_; }

  // A blank (transparent black) RGBA texture; 0 when it cannot be made.
  TextureHandle CreateTexture(int width, int height);
  // Replaces a block of the texture from RGBA bytes; rows pitch bytes apart. False when the
  // block is not inside the texture or the handle is unknown.
  bool UpdateTexture(TextureHandle texture, int x, int y, int width, int height,
                     const uint8_t* rgba, int pitch);
  void DeleteTexture(TextureHandle texture);
  // Writes opaque white into the texture's kWhiteBlock x kWhiteBlock texels from (x, y), which
  // the owner leaves so: a draw of a texture that is white throughout may then read the block's
  // middle texel and go out with this texture's draws. An update that writes anything else there
  // ends that. False when the block is not inside the texture or the handle is unknown.
  bool WriteWhiteBlock(TextureHandle texture, int x, int y);
  static constexpr int kWhiteBlock = 3;
  void BindTexture(TextureHandle texture) {
    // The bound texture is always a live one (deleting it unbinds it): binding it again is free.
    if (texture != bound_ || !OnOwnerThread()) BindOtherTexture(texture);
  }

  // An off-screen target with a depth buffer; its colour is a texture others may draw with.
  RenderTargetHandle CreateRenderTarget(int width, int height);
  TextureHandle RenderTargetTexture(RenderTargetHandle target) const;
  void DeleteRenderTarget(RenderTargetHandle target);
  bool SetRenderTarget(RenderTargetHandle target);
  // The target draws go to now (0: the back buffer).
  RenderTargetHandle render_target() const { return target_; }
  // The largest texture side the device takes.
  virtual int MaxTextureSize() const { return kDefaultMaxTextureSize; }
  static constexpr int kDefaultMaxTextureSize = 4096;

  void Clear(uint32_t argb, float depth);
  // The four-vertex fan (x, y, z each) through the quad shader and constants c0..c11.
  void DrawQuadFan(const float* xyz);
  // SetTextureFactor(factor), SetVertexConstants(0, c0_c1, 2) and DrawQuadFan(xyz) in one call:
  // what an image draw does for every quad.
  void DrawQuad(uint32_t factor, const float* c0_c1, const float* xyz) {
    if (!CheckThread("DrawQuad") || c0_c1 == nullptr || xyz == nullptr) return;
    state_.texture_factor = factor;
    std::copy(c0_c1, c0_c1 + 8, constants_);
    StateChanged();
    DoDrawQuadFan(xyz);
  }
  // DrawQuad of a quad its caller knows to be plain: the whole bound texture at its own size,
  // unrotated and at whole pixels, so that it maps its texels onto the target's pixels one to
  // one. The same vertices and pixels as DrawQuad; a device that can confirm the claim from the
  // constants at a glance takes it for its own test of the corners, and draws it as DrawQuad
  // otherwise.
  void DrawPlainQuad(uint32_t factor, const float* c0_c1, const float* xyz) {
    if (!CheckThread("DrawPlainQuad") || c0_c1 == nullptr || xyz == nullptr) return;
    state_.texture_factor = factor;
    std::copy(c0_c1, c0_c1 + 8, constants_);
    StateChanged();
    DoDrawPlainQuadFan(xyz);
  }
  void DrawScreenFan(const ScreenVertex* vertices, int count);
  // SetTextureFactor(its factor) and DrawScreenFan(its four vertices, 4) of each quad in turn,
  // `vertices` four a quad: a line of text's quads in one call.
  void DrawScreenFans(const ScreenVertex* vertices, const uint32_t* factors, int count);
  // DrawScreenFans of the rectangles' corners (ScreenQuadCorners), each rectangle a quad: text
  // sends its quads so, without writing their corners out first.
  void DrawScreenRects(const ScreenQuad* rects, const uint32_t* factors, int count);
  // Reads a block of the current target as A8R8G8B8 words, top row first. False when refused or
  // the block is not inside the target.
  bool ReadPixels(int x, int y, int width, int height, std::vector<uint32_t>& argb);
  bool Present();
  // Quad runs: the quads DrawQuad draws between BeginQuadRun and EndQuadRun are kept as the
  // device worked them out, so that DrawQuadRun queues them again without doing so. A run holds
  // quads of one factor, fan and set of states (the vertex constants from c2 on included); any
  // other draw or a quad that differs leaves it unkept. 0 where the device keeps no runs; it
  // keeps a few and forgets the oldest.
  QuadRunId BeginQuadRun();
  void EndQuadRun();
  // The number of quads the run holds; -1 when it is not kept.
  int QuadRunQuads(QuadRunId run) const;
  // Draws the run's quads as DrawQuad(factor, their c0 and c1, xyz) would, each in turn, and
  // leaves the states as those draws would; the caller vouches for each quad's c0 and c1. False
  // with nothing drawn when the run is not kept or anything it was worked out from differs (the
  // states and bound texture, the constants, the fan, the factor, the target's size, the
  // texture's place in a shared page): the caller then draws the quads itself.
  bool DrawQuadRun(QuadRunId run, uint32_t factor, const float* xyz);
  // Draw calls handed to the driver since the device was made (queued draws count when they go).
  uint64_t draw_calls() const { return draw_calls_; }
  // Null: nobody is told (not owned).
  void SetBatchObserver(BatchObserver* observer) { batch_observer_ = observer; }

 protected:
  // The implementation's hooks; called only on the owner thread with checked arguments.
  virtual bool DoResize(int width, int height) = 0;
  virtual TextureHandle DoCreateTexture(int width, int height) = 0;
  virtual bool DoUpdateTexture(TextureHandle texture, int x, int y, int width, int height,
                               const uint8_t* rgba, int pitch) = 0;
  virtual void DoDeleteTexture(TextureHandle texture) = 0;
  // By default the block is written and no more is made of it.
  virtual bool DoWriteWhiteBlock(TextureHandle texture, int x, int y);
  virtual bool TextureSize(TextureHandle texture, int& width, int& height) const = 0;
  virtual RenderTargetHandle DoCreateRenderTarget(int width, int height) = 0;
  virtual TextureHandle DoRenderTargetTexture(RenderTargetHandle target) const = 0;
  virtual void DoDeleteRenderTarget(RenderTargetHandle target) = 0;
  virtual bool DoSetRenderTarget(RenderTargetHandle target) = 0;
  virtual void DoClear(uint32_t argb, float depth) = 0;
  virtual void DoDrawQuadFan(const float* xyz) = 0;
  // DrawPlainQuad's quad; by default as DoDrawQuadFan draws it.
  virtual void DoDrawPlainQuadFan(const float* xyz) { DoDrawQuadFan(xyz); }
  virtual void DoDrawScreenFan(const ScreenVertex* vertices, int count) = 0;
  // Each quad after its factor is set (SetFactor); by default as DoDrawScreenFan draws them.
  virtual void DoDrawScreenFans(const ScreenVertex* vertices, const uint32_t* factors, int count) {
    for (int i = 0; i < count; ++i) {
      SetFactor(factors[i]);
      DoDrawScreenFan(vertices + 4 * i, 4);
    }
  }
  // By default the corners are written out and drawn as DoDrawScreenFans draws them.
  virtual void DoDrawScreenRects(const ScreenQuad* rects, const uint32_t* factors, int count);
  virtual bool DoReadPixels(int x, int y, int width, int height, std::vector<uint32_t>& argb) = 0;
  virtual bool DoPresent() = 0;
  // A run's hooks; a device that keeps no runs leaves them so. The new run's id is given.
  virtual bool DoBeginQuadRun(QuadRunId) { return false; }
  virtual void DoEndQuadRun() {}
  virtual int DoQuadRunQuads(QuadRunId) const { return -1; }
  // Queues the run: the number of its quads, -1 when refused; `last_c0_c1` receives its last
  // quad's c0 and c1.
  virtual int DoDrawQuadRun(QuadRunId, uint32_t, const float*, float* /*last_c0_c1*/) { return -1; }
  // Size of the current render target.
  virtual void TargetSize(int& width, int& height) const = 0;
  // Told after every render-state or constant change once TellStateChanges was called (the
  // recording device counts them); others are not called at all, every quad drawn being one.
  virtual void OnStateChanged() {}
  void TellStateChanges() { tells_state_changes_ = true; }
  void StateChanged() {
    if (tells_state_changes_) OnStateChanged();
  }

  // SetTextureFactor on the owner thread, for a hook that draws quads of their own factors.
  void SetFactor(uint32_t argb) {
    state_.texture_factor = argb;
    StateChanged();
  }
  TextureHandle bound_texture() const { return bound_; }
  // Changes whenever a state that decides how draws batch changes (every render state but the
  // texture factor, and the bound texture), so that a device can keep what it derives from them.
  uint64_t key_version() const { return key_version_; }
  // Changes whenever SetVertexConstants writes, the one way to c2..c11, so that a device can
  // keep what it derives from them.
  uint64_t constants_version() const { return constants_version_; }
  void CountDrawCall() { ++draw_calls_; }
  BatchObserver* batch_observer() const { return batch_observer_; }
  void set_size(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  // An address of the calling thread's own, told apart from every other running thread's by a
  // load, where asking for the thread's id is a call into the C library.
  static const void* ThreadMark() {
    static thread_local const char mark = 0;
    return &mark;
  }
  // Every call from outside asks this once.
  bool CheckThread(const char* what) const { return OnOwnerThread() || Refuse(what); }
  // BindTexture of a texture other than the bound one, or off the owner thread.
  void BindOtherTexture(TextureHandle texture);
  // Logs the first call refused off the owner thread; false.
  bool Refuse(const char* what) const;

  const void* owner_;
  mutable bool refusal_logged_ = false;
  bool tells_state_changes_ = false;
  int width_ = 0;
  int height_ = 0;
  RenderTargetHandle target_ = 0;
  PipelineState state_;
  float constants_[kConstantRegisters * 4] = {};
  TextureHandle bound_ = 0;
  uint64_t key_version_ = 1;
  uint64_t constants_version_ = 1;
  uint64_t draw_calls_ = 0;
  BatchObserver* batch_observer_ = nullptr;
};

}  // namespace vaelmoor
