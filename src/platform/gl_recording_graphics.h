#pragma once

#include <map>
#include <vector>

#include "platform/gl_graphics.h"

namespace vaelmoor {

// The headless drawing device: it keeps textures in memory and records every draw with the
// state it was made under, but rasterises nothing (ReadPixels fails). Used when the client runs
// without a display and by tests that check what was asked of the device.
class RecordingGraphics final : public GraphicsDevice {
 public:
  enum class CallKind { kClear, kQuadFan, kScreenFan, kPresent };
  struct Call {
    CallKind kind;
    PipelineState state;
    std::vector<float> constants;  // c0..c11 at the time of the call
    TextureHandle texture = 0;
    RenderTargetHandle target = 0;
    std::vector<float> vertices;  // xyz per quad vertex, or the screen vertices' six floats
    uint32_t clear_colour = 0;
    bool plain = false;  // a quad fan sent as plain (DrawPlainQuad)
  };

  RecordingGraphics(int width, int height);

  const std::vector<Call>& calls() const { return calls_; }
  void ClearCalls() {
    calls_.clear();
    state_changes_ = 0;
    uploaded_texels_ = 0;
  }
  // Texels handed to texture updates since the last ClearCalls.
  uint64_t uploaded_texels() const { return uploaded_texels_; }
  // Render-state and constant changes since the last ClearCalls.
  int state_changes() const { return state_changes_; }
  // RGBA bytes of a texture as last uploaded; null for an unknown handle.
  const std::vector<uint8_t>* TexturePixels(TextureHandle texture) const;
  size_t live_textures() const { return textures_.size(); }
  // Lets a test refuse texture creation (an exhausted device).
  void set_fail_texture_creation(bool fail) { fail_textures_ = fail; }

 protected:
  bool DoResize(int width, int height) override { return true; }
  TextureHandle DoCreateTexture(int width, int height) override;
  bool DoUpdateTexture(TextureHandle texture, int x, int y, int width, int height,
                       const uint8_t* rgba, int pitch) override;
  void DoDeleteTexture(TextureHandle texture) override { textures_.erase(texture); }
  bool TextureSize(TextureHandle texture, int& width, int& height) const override;
  RenderTargetHandle DoCreateRenderTarget(int width, int height) override;
  TextureHandle DoRenderTargetTexture(RenderTargetHandle target) const override;
  void DoDeleteRenderTarget(RenderTargetHandle target) override;
  bool DoSetRenderTarget(RenderTargetHandle target) override;
  void DoClear(uint32_t argb, float depth) override;
  void DoDrawQuadFan(const float* xyz) override;
  void DoDrawPlainQuadFan(const float* xyz) override;
  void DoDrawScreenFan(const ScreenVertex* vertices, int count) override;
  bool DoReadPixels(int, int, int, int, std::vector<uint32_t>&) override { return false; }
  bool DoPresent() override;
  void TargetSize(int& width, int& height) const override;
  void OnStateChanged() override { ++state_changes_; }

 private:
  struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
  };
  struct Target {
    int width = 0;
    int height = 0;
    TextureHandle colour = 0;
  };
  Call MakeCall(CallKind kind) const;

  std::map<TextureHandle, Texture> textures_;
  std::map<RenderTargetHandle, Target> targets_;
  uint32_t next_handle_ = 1;
  RenderTargetHandle current_target_ = 0;
  std::vector<Call> calls_;
  int state_changes_ = 0;
  uint64_t uploaded_texels_ = 0;
  bool fail_textures_ = false;
};

}  // namespace vaelmoor
