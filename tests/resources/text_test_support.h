#pragma once

// A generated bitmap font with known advances and a device that records what text draws.

#include <string>
#include <vector>

#include "resource_test_files.h"
#include "resources/font.h"
#include "resources/text_device.h"

namespace vaelmoor::test {

// Codes 0x0A..0x7E, height 12 (the '~' glyph 14) unless another height is asked for, levels 4.
// Every glyph is 8 pixels wide except '|' (1), 'i' (2) and '}' (3). Pixel (0, 0) of each glyph is
// solid.
inline int TestGlyphWidth(int code) {
  return code == '|' ? 1 : code == 'i' ? 2 : code == '}' ? 3 : 8;
}

inline void WriteTestFont(const std::string& path, int glyphHeight = 12) {
  ByteWriter w;
  const int first = 0x0A, last = 0x7E;
  w.U16(static_cast<uint16_t>(last - first + 1)).U32(0).U8(4);
  for (int code = first; code <= last; ++code) {
    const int width = TestGlyphWidth(code), height = code == '~' ? glyphHeight + 2 : glyphHeight;
    w.U16(static_cast<uint16_t>(code))
        .U8(static_cast<uint8_t>(width))
        .U8(static_cast<uint8_t>(height));
    std::vector<uint8_t> bits(PackedGlyphBytes(width, height, 4), 0);
    bits[0] = 3;
    w.Bytes(bits);
  }
  w.Save(path);
}

struct QuadCall {
  uint32_t slot;
  TextVertex v[4];
  uint32_t colour;
  uint32_t flags;
};

class RecordingTextDevice : public TextDevice {
 public:
  uint32_t CreateTextureSlot(uint32_t, uint32_t) override { return ++slots; }
  void ReleaseTextureSlot(uint32_t) override { ++released; }
  bool UploadTextureRect(uint32_t slot, const uint8_t*, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t, const uint8_t (*palette)[3]) override {
    uploads.push_back({slot, y, h, x, w});
    lastAlpha1 = palette ? palette[1][2] : 0;
    return true;
  }
  void WriteWhiteBlock(uint32_t slot, int32_t x, int32_t y) override {
    white_blocks.push_back({slot, y, kWhiteBlockSide, x, kWhiteBlockSide});
  }
  void SetTextureSlot(uint32_t slot) override { current = slot; }
  void DrawScreenQuads(const TextVertex* v, int32_t count, uint32_t flags,
                       uint32_t colour) override {
    QuadCall call{current, {v[0], v[1], v[2], v[3]}, colour, flags};
    if (count == 4) quads.push_back(call);
  }
  // Sent together: recorded as one batch, each quad as the default path records it.
  void DrawTextQuads(uint32_t slot, const TextQuad* quads, const uint32_t* colours,
                     int32_t count) override {
    batches.push_back({slot, count});
    TextDevice::DrawTextQuads(slot, quads, colours, count);
  }
  struct Batch {
    uint32_t slot;
    int32_t count;
    bool operator==(const Batch&) const = default;
  };
  struct Upload {
    uint32_t slot;
    int32_t y, h;
    int32_t x = 0, w = 0;
  };
  uint32_t slots = 0, current = 0;
  int released = 0;
  uint8_t lastAlpha1 = 0;
  std::vector<Upload> uploads;
  std::vector<Upload> white_blocks;
  std::vector<QuadCall> quads;
  std::vector<Batch> batches;
};

}  // namespace vaelmoor::test
