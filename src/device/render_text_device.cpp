/*
 * Forwards texture page and quad calls to g_pRenderDevice, testing the pointer in each call and
 * keeping no state here. The slot number from CreateTextureSlot ties a page's steps together, from
 * its uploads to ReleaseTextureSlot. DrawScreenQuads draws with the texture chosen before by
 * SetTextureSlot, while DrawTextQuad and DrawTextQuads choose it themselves. ValidSlot filters
 * slot numbers before they reach the device.
 */
#include "device/render_text_device.h"

#include <algorithm>
#include <array>
#include <vector>

#include "device/render_device.h"

namespace vaelmoor {

static_assert(TextDevice::kWhiteBlockSide == GraphicsDevice::kWhiteBlock,
              "the text pages' white block is the one the graphics device draws boxes from");

// A negative answer from the device would turn into a very large number, -1 into 4294967295, which
// ValidSlot then turns away.
uint32_t RenderTextDevice::CreateTextureSlot(uint32_t width, uint32_t height) {
  if (g_pRenderDevice == nullptr) return 0;
  return static_cast<uint32_t>(g_pRenderDevice->CreateSlotTexture(width, height));
}

void RenderTextDevice::ReleaseTextureSlot(uint32_t slot) {
  if (g_pRenderDevice != nullptr && ValidSlot(slot))
    g_pRenderDevice->ReleaseSlotTexture(static_cast<int32_t>(slot));
}

bool RenderTextDevice::UploadTextureRect(uint32_t slot, const uint8_t* source, int32_t x, int32_t y,
                                         int32_t width, int32_t height, int32_t pitch,
                                         const uint8_t (*palette)[3]) {
  if (g_pRenderDevice == nullptr || !ValidSlot(slot)) return false;
  // palette[0] is the first entry's three bytes, so the device gets one flat byte pointer, or null
  // without a palette.
  g_pRenderDevice->WriteSlotPixels(static_cast<int32_t>(slot), source, x, y, width, height, pitch,
                                   palette != nullptr ? palette[0] : nullptr);
  return true;
}

void RenderTextDevice::WriteWhiteBlock(uint32_t slot, int32_t x, int32_t y) {
  if (g_pRenderDevice != nullptr && ValidSlot(slot))
    g_pRenderDevice->WriteSlotWhiteBlock(static_cast<int32_t>(slot), x, y);
}

void RenderTextDevice::SetTextureSlot(uint32_t slot) {
  if (g_pRenderDevice != nullptr && ValidSlot(slot))
    g_pRenderDevice->SetSlotTexture(static_cast<int32_t>(slot));
}

void RenderTextDevice::DrawScreenQuads(const TextVertex* vertices, int32_t count, uint32_t flags,
                                       uint32_t colour) {
  static_assert(sizeof(TextVertex) == sizeof(ScreenVertex));
  if (g_pRenderDevice == nullptr || vertices == nullptr || count <= 0) return;
  // A text quad is four vertices: those need no allocation, once per quad and frame.
  std::array<ScreenVertex, 4> few;
  std::vector<ScreenVertex> many;
  ScreenVertex* screen = few.data();
  if (count > static_cast<int32_t>(few.size())) {
    many.resize(static_cast<size_t>(count));
    screen = many.data();
  }
  for (int32_t i = 0; i < count; ++i) {
    const TextVertex& v = vertices[i];
    screen[i] = ScreenVertex{v.x, v.y, v.z, v.rhw, v.u, v.v};
  }
  g_pRenderDevice->DrawSlotPolygon(screen, count, flags, colour);
}

// An invalid slot skips only the choice of texture: the quad is still drawn, with whichever slot
// texture the device has at that moment.
void RenderTextDevice::DrawTextQuad(uint32_t slot, const TextQuad& quad, uint32_t colour) {
  if (g_pRenderDevice == nullptr) return;
  // The corners are made as the device's vertices: no copy between the two kinds.
  if (ValidSlot(slot)) g_pRenderDevice->SetSlotTexture(static_cast<int32_t>(slot));
  ScreenVertex screen[4];
  ScreenQuadCorners(quad, screen);
  g_pRenderDevice->DrawSlotPolygon(screen, 4, 16, colour);
}

void RenderTextDevice::DrawTextQuads(uint32_t slot, const TextQuad* quads, const uint32_t* colours,
                                     int32_t count) {
  if (g_pRenderDevice == nullptr) return;
  // Choosing the slot again before each quad would change nothing: it is chosen once. The
  // quads are the device's rectangles: their corners are worked out there, once.
  if (ValidSlot(slot)) g_pRenderDevice->SetSlotTexture(static_cast<int32_t>(slot));
  // The texture is chosen before this test, so a call without quads still sets the device's
  // current slot.
  if (quads != nullptr && colours != nullptr && count > 0)
    g_pRenderDevice->DrawSlotRects(quads, colours, count);
}

// Slot 0 is the answer for no device, so usable numbers run from 1 to kSlotCount - 1.
bool RenderTextDevice::ValidSlot(uint32_t slot) {
  return slot > 0 && slot < static_cast<uint32_t>(CRenderDevice::kSlotCount);
}

}  // namespace vaelmoor
