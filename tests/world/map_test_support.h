#pragma once

// Shared pieces of the map tests: a headless render device and image record bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "device/render_device.h"
#include "platform/gl_recording_graphics.h"

namespace vaelmoor::test {

// Installs a render device on recording graphics for the life of the object.
class RecordingDevice {
 public:
  RecordingDevice() {
    auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
    graphics = g.get();
    created = device.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true);
    g_pRenderDevice = &device;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());  // as start-up sets it
  }
  ~RecordingDevice() { g_pRenderDevice = nullptr; }

  // The quad draws since the last ClearCalls, as (x, y, width, height) in screen pixels and the
  // texture rectangle in texels of a sheet `sheetW` x `sheetH`.
  struct Quad {
    int32_t x, y, w, h;
    int32_t u, v, uw, vh;
  };
  std::vector<Quad> Quads(int32_t sheetW, int32_t sheetH) const {
    std::vector<Quad> out;
    for (const auto& call : graphics->calls()) {
      if (call.kind != RecordingGraphics::CallKind::kQuadFan || call.constants.size() < 8) continue;
      const float* c = call.constants.data();
      Quad q;
      q.w = static_cast<int32_t>(c[2]);
      q.h = static_cast<int32_t>(c[3]);
      q.x = static_cast<int32_t>(c[0] - c[2] / 2.0f);
      q.y = static_cast<int32_t>(c[1] - c[3] / 2.0f);
      q.uw = static_cast<int32_t>(c[6] * sheetW + 0.5f);
      q.vh = static_cast<int32_t>(c[7] * sheetH + 0.5f);
      q.u = static_cast<int32_t>((c[4] - c[6] / 2.0f) * sheetW + 0.5f);
      q.v = static_cast<int32_t>((c[5] - c[7] / 2.0f) * sheetH + 0.5f);
      out.push_back(q);
    }
    return out;
  }

  CRenderDevice device;
  RecordingGraphics* graphics = nullptr;
  bool created = false;
};

// One image record (format code 3, A1R5G5B5) of width x height pixels, every pixel `fill`
// unless `pixels` gives them.
inline std::string ImageRecordBytes(uint32_t width, uint32_t height, uint16_t fill,
                                    const std::vector<uint16_t>& pixels = {}) {
  std::string b;
  auto u32 = [&b](uint32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
  u32(3);  // format code
  u32(0);  // blend kind
  u32(2);  // attribute
  b.append("\xFF\x00\xFF", 3);
  u32(width);
  u32(height);
  u32(width * height);
  for (uint32_t i = 0; i < width * height; ++i) {
    const uint16_t p = pixels.empty() ? fill : pixels[i];
    b.append(reinterpret_cast<const char*>(&p), 2);
  }
  return b;
}

}  // namespace vaelmoor::test
