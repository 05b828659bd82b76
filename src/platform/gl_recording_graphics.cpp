/*
 * Stands in for a GPU by keeping textures and render targets in maps and appending a Call to
 * calls_ for clears, draws and presents. The base class's public methods check their arguments and
 * then reach these hooks, so the hooks do few checks of their own. MakeCall copies the state,
 * constants, bound texture and current target into each Call, which later state changes therefore
 * leave as it was. Textures and targets draw their handles from one counter.
 */
#include "platform/gl_recording_graphics.h"

#include <cstring>

namespace vaelmoor {

RecordingGraphics::RecordingGraphics(int width, int height) {
  set_size(width, height);
  // Without this the base never calls OnStateChanged and state_changes() would stay at zero.
  TellStateChanges();
}

const std::vector<uint8_t>* RecordingGraphics::TexturePixels(TextureHandle texture) const {
  auto it = textures_.find(texture);
  return it == textures_.end() ? nullptr : &it->second.rgba;
}

TextureHandle RecordingGraphics::DoCreateTexture(int width, int height) {
  if (fail_textures_) return 0;
  Texture t;
  t.width = width;
  t.height = height;
  t.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  // The counter starts at 1 because handle 0 means no texture or the back buffer.
  const TextureHandle handle = next_handle_++;
  textures_[handle] = std::move(t);
  return handle;
}

bool RecordingGraphics::DoUpdateTexture(TextureHandle texture, int x, int y, int width, int height,
                                        const uint8_t* rgba, int pitch) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return false;
  Texture& t = it->second;
  uploaded_texels_ += static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  // Relies on the block having been checked against the texture. In a texture 8 wide, x 3 and y +
  // row 2 give texel 19, so the copy starts at byte 76.
  for (int row = 0; row < height; ++row)
    std::memcpy(&t.rgba[(static_cast<size_t>(y + row) * t.width + x) * 4],
                rgba + static_cast<size_t>(row) * pitch, static_cast<size_t>(width) * 4);
  return true;
}

bool RecordingGraphics::TextureSize(TextureHandle texture, int& width, int& height) const {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return false;
  width = it->second.width;
  height = it->second.height;
  return true;
}

RenderTargetHandle RecordingGraphics::DoCreateRenderTarget(int width, int height) {
  // The colour buffer is an ordinary texture, so refused texture creation refuses targets too.
  const TextureHandle colour = DoCreateTexture(width, height);
  if (colour == 0) return 0;
  const RenderTargetHandle handle = next_handle_++;
  targets_[handle] = Target{width, height, colour};
  return handle;
}

TextureHandle RecordingGraphics::DoRenderTargetTexture(RenderTargetHandle target) const {
  auto it = targets_.find(target);
  return it == targets_.end() ? 0 : it->second.colour;
}

void RecordingGraphics::DoDeleteRenderTarget(RenderTargetHandle target) {
  auto it = targets_.find(target);
  if (it == targets_.end()) return;
  // Falls back to the back buffer before the entry goes, as TargetSize looks the current target up
  // with at(), which throws for a missing handle.
  if (current_target_ == target) current_target_ = 0;
  textures_.erase(it->second.colour);
  targets_.erase(it);
}

bool RecordingGraphics::DoSetRenderTarget(RenderTargetHandle target) {
  if (target != 0 && targets_.find(target) == targets_.end()) return false;
  current_target_ = target;
  return true;
}

RecordingGraphics::Call RecordingGraphics::MakeCall(CallKind kind) const {
  Call call{kind, state(), {}, bound_texture(), current_target_, {}, 0};
  call.constants.assign(constants(), constants() + kConstantRegisters * 4);
  return call;
}

void RecordingGraphics::DoClear(uint32_t argb, float) {
  Call call = MakeCall(CallKind::kClear);
  call.clear_colour = argb;
  calls_.push_back(std::move(call));
}

void RecordingGraphics::DoDrawQuadFan(const float* xyz) {
  Call call = MakeCall(CallKind::kQuadFan);
  call.vertices.assign(xyz, xyz + 12);
  calls_.push_back(std::move(call));
  CountDrawCall();
}

void RecordingGraphics::DoDrawPlainQuadFan(const float* xyz) {
  // Records and counts the draw once, then marks the entry just added.
  DoDrawQuadFan(xyz);
  calls_.back().plain = true;
}

void RecordingGraphics::DoDrawScreenFan(const ScreenVertex* vertices, int count) {
  Call call = MakeCall(CallKind::kScreenFan);
  for (int i = 0; i < count; ++i) {
    const ScreenVertex& v = vertices[i];
    call.vertices.insert(call.vertices.end(), {v.x, v.y, v.z, v.rhw, v.u, v.v});
  }
  calls_.push_back(std::move(call));
  CountDrawCall();
}

bool RecordingGraphics::DoPresent() {
  // Recorded in order with the draws but not counted as a draw call.
  calls_.push_back(MakeCall(CallKind::kPresent));
  return true;
}

void RecordingGraphics::TargetSize(int& width, int& height) const {
  if (current_target_ != 0) {
    const Target& t = targets_.at(current_target_);
    width = t.width;
    height = t.height;
    return;
  }
  width = this->width();
  height = this->height();
}

}  // namespace vaelmoor
