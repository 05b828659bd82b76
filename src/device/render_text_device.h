#pragma once

#include <cstdint>

#include "resources/text_device.h"

namespace vaelmoor {

// The text cache's texture pages and quads on the global render device; without a device it
// answers slot 0 and draws nothing. Thread that draws text.
class RenderTextDevice final : public TextDevice {
 public:
  uint32_t CreateTextureSlot(uint32_t width, uint32_t height) override;
  void ReleaseTextureSlot(uint32_t slot) override;
  bool UploadTextureRect(uint32_t slot, const uint8_t* source, int32_t x, int32_t y, int32_t width,
                         int32_t height, int32_t pitch, const uint8_t (*palette)[3]) override;
  void WriteWhiteBlock(uint32_t slot, int32_t x, int32_t y) override;
  void SetTextureSlot(uint32_t slot) override;
  void DrawScreenQuads(const TextVertex* vertices, int32_t count, uint32_t flags,
                       uint32_t colour) override;
  void DrawTextQuad(uint32_t slot, const TextQuad& quad, uint32_t colour) override;
  void DrawTextQuads(uint32_t slot, const TextQuad* quads, const uint32_t* colours,
                     int32_t count) override;

 private:
  static bool ValidSlot(uint32_t slot);
};

}  // namespace vaelmoor
