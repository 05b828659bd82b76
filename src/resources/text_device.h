#pragma once

#include <cstdint>

namespace vaelmoor {

// A pre-transformed vertex of the text quads: 24 bytes, as the device expects them.
struct TextVertex {
  float x, y, z, rhw, u, v;
};
static_assert(sizeof(TextVertex) == 24, "text vertices are 24 bytes");

// The render device's texture slots and screen quads as the text cache uses them. The render
// device plugs in through an adapter; a cache without a device stores lines and draws nothing.
// Called on the thread that draws text; failures are answered with slot 0 or false.
class TextDevice {
 public:
  virtual ~TextDevice() = default;
  // A width x height slot (A4R4G4B4); 0 when none is free or creation failed.
  virtual uint32_t CreateTextureSlot(uint32_t width, uint32_t height) = 0;
  virtual void ReleaseTextureSlot(uint32_t slot) = 0;
  // Each source byte indexes a 3-byte palette entry; third byte below 255: white with that
  // alpha; 255: opaque texel of the entry's bytes.
  virtual bool UploadTextureRect(uint32_t slot, const uint8_t* source, int32_t x, int32_t y,
                                 int32_t width, int32_t height, int32_t pitch,
                                 const uint8_t (*palette)[3]) = 0;
  virtual void SetTextureSlot(uint32_t slot) = 0;
  // Flag 16: the colour is the texture factor; vertices form a triangle fan.
  virtual void DrawScreenQuads(const TextVertex* vertices, int32_t count, uint32_t flags,
                               uint32_t colour) = 0;
};

}  // namespace vaelmoor
