// Painting the minimap picture once per map load: through an off-screen target, else in memory.
#include <algorithm>
#include <cstring>

#include "core/app_globals.h"
#include "device/jdib16.h"
#include "objects/map_object.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "world/map_layers.h"
#include "world/map_view.h"
#include "world/render_target.h"
#include "world/scene_draw_stage_port.h"
#include "world/scene_event_state_port.h"
#include "world/scene_notice_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// An object without a frame or image counts as not additive. PaintPool skips additive objects in
// every pool, the render-target path only in mapObjects7.
bool HasAdditiveImage(const jObject& o) {
  const jSpriteFrame* f = o.GetCurrentSpriteFrame();
  return f != nullptr && f->image && f->image->additive != 0;
}

// Two row measures travel together: `pitch` counts bytes, `rowLength` 16-bit pixels. `leftOut`
// receives the type id here, but the whole object in DrawPool.
template <class LeftOut>
void PaintPool(ObjectPool<jObject_Object>& pool, uint32_t pitch, uint16_t* pixels,
               int32_t rowLength, int32_t height, LeftOut leftOut) {
  for (jObject_Object& o : pool) {
    if (o.inUse == 0 || o.GetCurrentSpriteFrame() == nullptr || HasAdditiveImage(o)) continue;
    if (leftOut(o.GetTypeId())) continue;
    o.DrawToMinimapBuffer(static_cast<int32_t>(pitch), pixels, rowLength, height);
  }
}

// Takes no buffer, so the objects draw through the device: call it with the target bound and
// between BeginScene and EndScene.
template <class LeftOut>
void DrawPool(ObjectPool<jObject_Object>& pool, int32_t width, int32_t height, LeftOut leftOut) {
  for (jObject_Object& o : pool) {
    if (o.inUse == 0 || o.GetCurrentSpriteFrame() == nullptr) continue;
    if (leftOut(o)) continue;
    o.DrawToMinimap(width, height);
  }
}

// Draws one tile layer into the locked target; false when the lock fails.
bool DrawTilesInto(RenderTargetSurface& target, jMapView& view, int32_t layer) {
  // The caller ends the scene before this lock and begins it again afterwards.
  uint32_t pitch = 0;
  uint8_t* bytes = target.Lock(&pitch);
  if (bytes == nullptr || pitch < 2) return false;
  // The tile painter steps in 16-bit pixels, so a pitch of 512 bytes becomes a row length of 256.
  view.RenderMinimapTiles(layer, reinterpret_cast<uint16_t*>(bytes),
                          static_cast<int32_t>(pitch / 2), target.GetHeight());
  // A failed unlock also counts as failure, and the caller then abandons the picture.
  return target.Unlock();
}

// The export tool's scales draw the map-object kinds the client's own scale leaves out.
constexpr float kFullPictureScale = 0.15f;

}  // namespace

// Builds the layers back to front in an off-screen target and copies them to minimapImage only at
// the end. Each failure returns before that copy, so no pixel of the picture has been written when
// this returns false.
bool jProject::PaintMinimapWithRenderTarget(int32_t width, int32_t height) {
  if (!minimapImage || !mapView || g_pRenderDevice == nullptr || width <= 0 || height <= 0)
    return false;
  RenderTargetSurface target;
  if (!target.Create(width, height, D3DFMT_A1R5G5B5, true) || !target.Bind()) return false;
  // White with zero alpha: places that nothing covers keep a clear alpha bit.
  g_pRenderDevice->Clear(0x00FFFFFFu, 1.0f);
  if (g_pRenderDevice->BeginScene() != 0) return false;
  // The comparison is strict: the export scale 0.5625 draws the extra pools 1, 2, 3 and 8, while
  // exactly 0.15 does not.
  const bool full = MinimapScale > kFullPictureScale;
  auto none = [](const jObject_Object&) { return false; };
  if (full) {
    DrawPool(mapObjects1, width, height, none);
    DrawPool(mapObjects2, width, height, none);
    DrawPool(mapObjects3, width, height, none);
  }
  const std::array<int8_t, 4> ev = GetSceneEventStatePort().EventStateBytes();
  // Only the value 1 in byte 1 or byte 3 shows the listed types; other values leave them out.
  const bool listsShown = ev[1] == 1 || ev[3] == 1;
  const bool listD = FilterListDApplies(theme, stage, ev);
  // Type 3380921 stays out whenever listD holds, even with listsShown true; list A types stay out
  // only while listsShown is false.
  DrawPool(mapObjects4, width, height, [&](const jObject_Object& o) {
    const int32_t type = o.GetTypeId();
    return (listD && type == 3380921) || (!listsShown && InFilterListA(type));
  });
  // The order matters: the tiles are written through a lock, over pool 4 and under pool 5, so the
  // scene closes first and reopens after. A failed step stops the ones behind it.
  if (g_pRenderDevice->EndScene() != 0 || !DrawTilesInto(target, *mapView, 2) ||
      g_pRenderDevice->BeginScene() != 0)
    return false;
  DrawPool(mapObjects5, width, height,
           [&](const jObject_Object& o) { return !listsShown && InFilterListB(o.GetTypeId()); });
  if (g_pRenderDevice->EndScene() != 0 || !DrawTilesInto(target, *mapView, 1) ||
      g_pRenderDevice->BeginScene() != 0)
    return false;
  DrawPool(mapObjects7, width, height, [](const jObject_Object& o) { return HasAdditiveImage(o); });
  if (full) {
    DrawPool(mapObjects8, width, height,
             [&](const jObject_Object& o) { return !listsShown && o.GetTypeId() == 3360418; });
  }
  if (g_pRenderDevice->EndScene() != 0 || !target.Unbind()) return false;

  uint32_t sourcePitch = 0, imagePitch = 0;
  const uint8_t* source = target.Lock(&sourcePitch);
  if (source == nullptr) return false;
  uint8_t* image = minimapImage->Lock(&imagePitch);
  // A zero pitch is refused here because the row count below divides by it.
  if (image == nullptr || imagePitch == 0) {
    if (image != nullptr) minimapImage->Unlock();
    target.Unlock();
    return false;
  }
  // Each row copies what both rows hold: the picture's pitch may be wider or narrower than the
  // target's, and the picture may have fewer rows than asked for.
  const size_t row = std::min(sourcePitch, imagePitch);
  // With an image pitch of 512 and 65536 bytes of pixels, a height of 200 is cut to 128 rows.
  const size_t rows =
      std::min(static_cast<size_t>(height), minimapImage->pixels.size() / imagePitch);
  for (size_t r = 0; r < rows && r < static_cast<size_t>(target.GetHeight()); ++r)
    std::memcpy(image + r * imagePitch, source + r * sourcePitch, row);
  minimapImage->Unlock();
  target.Unlock();
  if (GetSceneDrawStagePort().GmDisplayOn() && AccountLevel.load() >= 1)
    GetSceneNoticePort().AddMainNotice(u"RenderTarget Minimap OK", 255, 255, 255, 1000);
  target.Release();
  return true;
}

// Paints straight into the picture's own pixels. Pools 1, 2, 3 and 8 are not painted here at any
// scale.
void jProject::PaintMinimapInMemory(int32_t width, int32_t height) {
  if (!minimapImage || !mapView || width <= 0 || height <= 0) return;
  uint32_t pitch = 0;
  uint8_t* bytes = minimapImage->Lock(&pitch);
  if (bytes == nullptr) return;
  // The lock's rows are `pitch` bytes: clear pitch x H, never more than the lock holds.
  const size_t size = static_cast<size_t>(pitch) * static_cast<size_t>(height);
  // A pitch of 512 and a height of 256 need 131072 bytes; with fewer, the picture is left as it
  // was.
  if (pitch < 2 || minimapImage->pixels.size() < size) {
    minimapImage->Unlock();
    return;
  }
  // Clears whole rows, padding included, so earlier contents do not show where nothing is painted.
  std::memset(bytes, 0, size);
  auto* pixels = reinterpret_cast<uint16_t*>(bytes);
  const int32_t rowLength = static_cast<int32_t>(pitch / 2);

  // These conditions match the render-target path; change both together, or the two methods will
  // show different objects.
  const std::array<int8_t, 4> ev = GetSceneEventStatePort().EventStateBytes();
  const bool listsShown = ev[1] == 1 || ev[3] == 1;
  const bool listD = FilterListDApplies(theme, stage, ev);
  PaintPool(mapObjects4, pitch, pixels, rowLength, height, [&](int32_t type) {
    return (listD && type == 3380921) || (!listsShown && InFilterListA(type));
  });
  mapView->RenderMinimapTiles(2, pixels, rowLength, height);
  PaintPool(mapObjects5, pitch, pixels, rowLength, height,
            [&](int32_t type) { return !listsShown && InFilterListB(type); });
  mapView->RenderMinimapTiles(1, pixels, rowLength, height);
  // No type is left out, yet additive images are still skipped inside PaintPool, as DrawPool's
  // filter does for this pool.
  PaintPool(mapObjects7, pitch, pixels, rowLength, height, [](int32_t) { return false; });
  minimapImage->Unlock();
}

}  // namespace vaelmoor
