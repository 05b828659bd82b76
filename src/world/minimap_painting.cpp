// Painting the minimap picture in memory once per map load.
#include <cstring>

#include "device/jdib16.h"
#include "objects/map_object.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "world/map_layers.h"
#include "world/map_view.h"
#include "world/scene_event_state_port.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

bool HasAdditiveImage(const jObject& o) {
  const jSpriteFrame* f = o.GetCurrentSpriteFrame();
  return f != nullptr && f->image && f->image->additive != 0;
}

template <class LeftOut>
void PaintPool(ObjectPool<jObject_Object>& pool, uint32_t pitch, uint16_t* pixels,
               int32_t rowLength, int32_t height, LeftOut leftOut) {
  for (jObject_Object& o : pool) {
    if (o.inUse == 0 || o.GetCurrentSpriteFrame() == nullptr || HasAdditiveImage(o)) continue;
    if (leftOut(o.GetTypeId())) continue;
    o.DrawToMinimapBuffer(static_cast<int32_t>(pitch), pixels, rowLength, height);
  }
}

}  // namespace

void jProject::PaintMinimapInMemory(int32_t width, int32_t height) {
  if (!minimapImage || !mapView || width <= 0 || height <= 0) return;
  uint32_t pitch = 0;
  uint8_t* bytes = minimapImage->Lock(&pitch);
  if (bytes == nullptr) return;
  // The lock's rows are `pitch` bytes: clear pitch x H, never more than the lock holds.
  const size_t size = static_cast<size_t>(pitch) * static_cast<size_t>(height);
  if (pitch < 2 || minimapImage->pixels.size() < size) {
    minimapImage->Unlock();
    return;
  }
  std::memset(bytes, 0, size);
  auto* pixels = reinterpret_cast<uint16_t*>(bytes);
  const int32_t rowLength = static_cast<int32_t>(pitch / 2);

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
  PaintPool(mapObjects7, pitch, pixels, rowLength, height, [](int32_t) { return false; });
  minimapImage->Unlock();
}

}  // namespace vaelmoor
