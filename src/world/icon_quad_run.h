#pragma once

#include <cstdint>
#include <vector>

#include "device/kept_quad_run.h"
#include "platform/gl_graphics.h"
#include "platform/rect.h"

namespace vaelmoor {

class jDib16;
class jSpriteFrame;
class SpriteImage;

// A row of icons, each drawn as jSpriteFrame::DrawEx2(x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f)
// in the order added. When every icon is the one frame of a device image and a row is drawn
// alike two frames running, the device keeps its quads (CRenderDevice::BeginQuadRun) and the
// next alike row is sent from them; a change of any place, the frame, its image, the image's
// texture, sizes or blend, the colour, the clip or the stretch mode draws the icons anew.
// Main thread.
class IconQuadRun {
 public:
  void Clear() { icons_.clear(); }
  void Add(jSpriteFrame* frame, int32_t x, int32_t y) { icons_.push_back({frame, x, y}); }
  void Draw(uint32_t colour);
  // The device's run of the row last drawn; 0 while none is asked for.
  QuadRunId Run() const { return run_.run(); }

 private:
  struct Icon {
    jSpriteFrame* frame;
    int32_t x, y;
    bool operator==(const Icon&) const = default;
  };
  // What the quads of a row depend on besides its places and the device's own states.
  struct Key {
    const SpriteImage* image = nullptr;
    const jDib16* dib = nullptr;
    TextureHandle texture = 0;
    uint16_t imageWidth = 0, imageHeight = 0;  // the frame's display size, which centres it
    uint16_t dibWidth = 0, dibHeight = 0;      // the texture's display size, which clips it
    uint16_t textureWidth = 0, textureHeight = 0;
    uint32_t blendKind = 0;
    int32_t stretchOnly = 0;
    Rect clip;
    uint32_t colour = 0;
    bool operator==(const Key&) const = default;
  };
  // The image every icon is drawn from, when they share one device image; else null.
  jDib16* SharedImage();
  void DrawEach(uint32_t colour);

  std::vector<Icon> icons_;
  std::vector<Icon> drawnIcons_;
  Key drawnKey_;
  bool drawn_ = false;
  KeptQuadRun run_;
};

}  // namespace vaelmoor
