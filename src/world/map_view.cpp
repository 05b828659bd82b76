/*
 * Places the scene's camera inside the world and turns its position into background, tile and
 * minimap draws. The screen size and the world rectangle limit the camera, and the drawing reads
 * the stored camera position, so the world rectangle has to be current before the camera is set.
 * Tile layers go through two caches: a list of quads rebuilt when its key differs, and a device
 * run reused when the same quads are sent alike again. A camera below zero stands for a world
 * smaller than the screen, and the drawing code halves it to centre that world.
 */
#include "world/map_view.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "core/screen_size.h"
#include "device/blitters16.h"
#include "device/jdib16.h"
#include "tables/map_location_port.h"
#include "world/map_data.h"
#include "world/scene_event_state_port.h"
#include "world/tile_data.h"

namespace vaelmoor {

// RenderMinimapTiles reads this on each call and derives both the tile side and the tile spacing
// from it, so a change shows from the next render on.
float MinimapScale = kDefaultMinimapScale;

namespace {

int32_t FactionZonePhase() {
  return GetSceneEventStatePort().FactionZonePhase();
}

// The map-specific tile offsets of a few maps at some resolutions.
void AdjustTileOffsets(float cameraX, float cameraY, int32_t& ox, int32_t& oy) {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  const int32_t resolution = ResolutionIndex;
  if (theme == 66 && stage == 6) {
    if (resolution == 2) ox = static_cast<int32_t>(cameraX * 0.5f + 20.0f);
    if (resolution == 3) oy = static_cast<int32_t>(cameraY * 0.5f + 4.0f);
  } else if (theme == 10 && stage == 29) {
    if (cameraX < 0.0f) ox = static_cast<int32_t>(cameraX * 0.5f);
    if (cameraY < 0.0f) oy = static_cast<int32_t>(cameraY * 0.5f);
    // Comes after the halving above and replaces its result at resolution 3, whatever the camera's
    // sign: cameraY 100 gives oy 54.
    if (resolution == 3) oy = static_cast<int32_t>(cameraY * 0.5f + 4.0f);
  } else if (theme == 4 && stage == 3) {
    if (resolution == 2 && cameraX < 0.0f) ox = static_cast<int32_t>(cameraX * 0.5f + 20.0f);
  }
}

}  // namespace

jMapView::jMapView() {
  // Until UpdateWorldRect runs in mode 1 the world is exactly one screen, so the scroll limits are
  // 0 and the camera stays at the origin.
  SetRect(worldRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  viewRect = worldRect;
}

void jMapView::AddBackground(jDib16* image) {
  // Only the last image is kept, while the counter goes up on every call, also for a null or
  // repeated image.
  backgroundImage = image;
  ++backgroundCount;
}

int32_t jMapView::SetTileData(jTileData* tiles) {
  if (tiles == nullptr) return 0;
  tileData = tiles;
  return 1;
}

int32_t jMapView::SetMapData(jMapData* grid) {
  if (grid == nullptr) return 0;
  mapData = grid;
  return 1;
}

int32_t jMapView::UpdateWorldRect() {
  if (mode != 1) return 1;
  if (tileData == nullptr || mapData == nullptr) return 0;
  // The camera is not clamped again here; a position set under the old rectangle stays until the
  // next camera or scroll call.
  SetRect(worldRect, 0, 0, mapData->GetColumns() * kTileSize, mapData->GetRows() * kTileSize);
  return 1;
}

void jMapView::SetCameraX(float x) {
  cameraX = x;
  if (cameraX < 0.0f) cameraX = 0.0f;
  // With a world 640 wide on a screen 800 wide the limit is -160, so the camera ends at -160
  // whatever x was. GetViewRect, BuildTileLayer and the centring of the background rely on this
  // negative value or on the same difference.
  const int32_t limit = worldRect.right - GetScreenWidth();
  if (cameraX > static_cast<float>(limit)) cameraX = static_cast<float>(limit);
}

void jMapView::SetCameraY(float y) {
  cameraY = y;
  if (cameraY < 0.0f) cameraY = 0.0f;
  const int32_t limit = worldRect.bottom - GetScreenHeight();
  if (cameraY > static_cast<float>(limit)) cameraY = static_cast<float>(limit);
}

void jMapView::SetCameraPos(float x, float y) {
  cameraX = x;
  cameraY = y;
  SetCameraX(cameraX);
  SetCameraY(cameraY);
}

void jMapView::ScrollX(float dx) {
  // Adds to the clamped position, so overshoot is not remembered: at 990 with a limit of 1000, a
  // scroll by 50 and then by -50 ends at 950.
  SetCameraX(cameraX + dx);
}

void jMapView::ScrollY(float dy) {
  SetCameraY(cameraY + dy);
}

void jMapView::Scroll(float dx, float dy) {
  ScrollX(dx);
  ScrollY(dy);
}

const Rect* jMapView::GetViewRect() {
  int32_t left = static_cast<int32_t>(cameraX);
  int32_t top = static_cast<int32_t>(cameraY);
  // A camera at -160 gives a left edge of -80, which puts world x 0 at screen x 80, half of the
  // 160 free pixels.
  if (left < 0) left /= 2;
  if (top < 0) top /= 2;
  SetRect(viewRect, left, top, left + GetScreenWidth(), top + GetScreenHeight());
  return &viewRect;
}

void jMapView::SetViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // Holds only until the next GetViewRect, which overwrites it from the camera.
  SetRect(viewRect, left, top, right, bottom);
}

const MapCell* jMapView::FindTileCell(int32_t layer, int32_t x, int32_t y) const {
  // Negative pixels must be refused before the division below, which truncates towards zero: -5 /
  // 32 is 0 and would name the first cell.
  if (mapData == nullptr || x < 0 || y < 0) return nullptr;
  const jMapData& grid = *mapData;
  if (x > grid.GetColumns() * kTileSize || y > grid.GetRows() * kTileSize) return nullptr;
  return grid.GetCell(layer, x / kTileSize, y / kTileSize);
}

MapCell* jMapView::GetTileCell(int32_t layer, int32_t x, int32_t y) const {
  // The writable cell, so that the grid knows it may change.
  if (FindTileCell(layer, x, y) == nullptr) return nullptr;
  return mapData->GetCell(layer, x / kTileSize, y / kTileSize);
}

int32_t jMapView::GetTileAttribute(int32_t layer, int32_t x, int32_t y) const {
  const MapCell* cell = FindTileCell(layer, x, y);
  return cell == nullptr ? -1 : cell->attribute;
}

void jMapView::DrawBackground(jDib16* image, int32_t width, int32_t height, uint32_t colour) {
  if (image == nullptr) return;
  // The size counts only when both values are set; with one of them 0 the image's own size is used
  // for both.
  const bool scaled = width != 0 && height != 0;
  const int32_t w = scaled ? width : image->textureWidth;
  const int32_t h = scaled ? height : image->textureHeight;
  const int32_t screenW = GetScreenWidth(), screenH = GetScreenHeight();
  const int32_t rangeX = worldRect.right - screenW;
  const int32_t rangeY = worldRect.bottom - screenH;
  // Ratio of the image's spare width to the world's scroll range. An image 1000 wide on a screen
  // 800 wide in a world 1800 wide gives 200 / 1000 = 0.2, so camera 1000 reads from 200 and
  // reaches the image's right edge. Without a scroll range the ratio is 0, which also avoids
  // dividing by zero.
  const float fx = rangeX > 0 ? static_cast<float>(w - screenW) / static_cast<float>(rangeX) : 0.0f;
  const float fy = rangeY > 0 ? static_cast<float>(h - screenH) / static_cast<float>(rangeY) : 0.0f;
  const int32_t left = static_cast<int32_t>(cameraX * fx);
  const int32_t top = static_cast<int32_t>(cameraY * fy);
  // A world smaller than the screen shifts the image by half of the free space, in line with the
  // centred tiles.
  const int32_t freeX = screenW - (worldRect.right - worldRect.left);
  const int32_t freeY = screenH - (worldRect.bottom - worldRect.top);
  const int32_t dx = freeX > 0 ? freeX / 2 : 0;
  const int32_t dy = freeY > 0 ? freeY / 2 : 0;
  if (scaled)
    image->DrawSourceRectStretched(dx, dy, w, h, left, top, w, h, 1, colour);
  else
    image->DrawSourceRectScaled(dx, dy, left, top, w, h, 1, 1.0f, colour, 0.0f, 0.0f);
}

// Has to cover every input BuildTileLayer reads; an input added there but not here would leave old
// quads on the screen.
TileLayerKey jMapView::CurrentTileLayerKey() const {
  TileLayerKey key;
  key.grid = mapData;
  key.gridGeneration = mapData != nullptr ? mapData->Generation() : 0;
  key.tiles = tileData;
  key.cameraX = cameraX;
  key.cameraY = cameraY;
  key.world = worldRect;
  key.screenWidth = GetScreenWidth();
  key.screenHeight = GetScreenHeight();
  // Only the step across 0 matters, since BuildTileLayer adds one row for any positive phase.
  key.phaseRow = FactionZonePhase() > 0;
  key.theme = CurrentTheme();
  key.stage = CurrentStage();
  key.resolution = ResolutionIndex;
  return key;
}

void jMapView::BuildTileLayer(int32_t layer, std::vector<TileLayerQuad>& quads) const {
  quads.clear();
  if (tileData == nullptr || mapData == nullptr) return;
  const jMapData& grid = *mapData;
  const int32_t screenW = GetScreenWidth(), screenH = GetScreenHeight();
  const int32_t columnsToDraw = screenW / kTileSize + 1;
  const int32_t coveredH = FactionZonePhase() > 0 ? screenH + kTileSize : screenH;
  const int32_t rowsToDraw = coveredH / kTileSize + 1;

  // Camera 70 starts at column 2 with offset -6, so the first tile hangs 6 pixels off the left
  // edge.
  int32_t ox = -static_cast<int32_t>(std::fmod(cameraX, 32.0f));
  int32_t oy = -static_cast<int32_t>(std::fmod(cameraY, 32.0f));
  // For camera -160 the first column is -5 and ox is -80, so column 0 lands at 5 * 32 - 80 = 80,
  // the centred position.
  if (screenW - (worldRect.right - worldRect.left) > 0 && cameraX < 0.0f)
    ox = static_cast<int32_t>(cameraX * 0.5f);
  if (screenH - (worldRect.bottom - worldRect.top) > 0) {
    if (cameraY < 0.0f) oy = static_cast<int32_t>(cameraY * 0.5f);
  } else {
    AdjustTileOffsets(cameraX, cameraY, ox, oy);
  }

  const int32_t r0 = static_cast<int32_t>(cameraY) / kTileSize;
  const int32_t c0 = static_cast<int32_t>(cameraX) / kTileSize;
  for (int32_t k = 0; k < rowsToDraw; ++k) {
    const int32_t r = r0 + k;
    int32_t c = c0;
    for (int32_t i = 0; i < columnsToDraw; ++i, ++c) {
      const MapCell* cell = grid.GetCell(layer, c, r);
      if (cell == nullptr || cell->tileNumber < 0) continue;
      // Run of sheet-adjacent tiles starting here.
      int32_t run = 0;
      const MapCell* current = cell;
      while (true) {
        // The run is counted in pixels beyond the first tile. Tiles 30, 31, 32 give a run of 32,
        // because 32 starts a new sheet row and one source rectangle cannot span both.
        const MapCell* next = grid.GetCell(layer, c + 1 + run / kTileSize, r);
        if (next == nullptr || next->tileNumber < 0 ||
            next->tileNumber != current->tileNumber + 1 ||
            next->tileNumber / 32 != current->tileNumber / 32)
          break;
        run += kTileSize;
        current = next;
      }
      const int32_t t = cell->tileNumber;
      const int32_t sx = kTileSize * (t % 32), sy = kTileSize * (t / 32);
      const int32_t x = kTileSize * i + ox, y = kTileSize * k + oy;
      // With i and ox both 0 this fails and the first tile goes out alone; the rest of its run is
      // found again from the next column.
      if (run > 0 && kTileSize * i - ox > 0) {
        quads.push_back({x, y, Rect{sx, sy, sx + kTileSize + run, sy + kTileSize}});
        // Skips the tiles already covered; the loop's own increment then steps past the last of
        // them.
        c += run / kTileSize;
        i += run / kTileSize;
      } else {
        quads.push_back({x, y, Rect{sx, sy, sx + kTileSize, sy + kTileSize}});
      }
    }
  }
}

const std::vector<TileLayerQuad>& jMapView::TileLayerQuads(int32_t layer) {
  static const std::vector<TileLayerQuad> kNone;
  if (layer != 1 && layer != 2) return kNone;
  TileLayerCache& cache = tileLayers_[static_cast<size_t>(layer - 1)];
  const TileLayerKey key = CurrentTileLayerKey();
  // The built flag covers the first call, when the stored key does not yet describe any quads.
  if (!cache.built || !(cache.key == key)) {
    BuildTileLayer(layer, cache.quads);
    cache.key = key;
    cache.built = true;
    // Both layers draw from one counter, and DrawTileLayer puts the number in its run key, so
    // rebuilt quads never pass for the ones sent before.
    cache.build = ++tileLayerBuilds_;
  }
  return cache.quads;
}

void jMapView::DrawTileLayer(int32_t layer, uint32_t colour) {
  if (tileData == nullptr || mapData == nullptr) return;
  const std::vector<TileLayerQuad>& quads = TileLayerQuads(layer);
  jDib16* image = tileData->GetImage();
  // Also the guard for the index below: layers other than 1 and 2 get an empty list and leave
  // here.
  if (quads.empty() || image == nullptr) return;
  // The device sends a layer drawn alike before as it worked it out then; a layer that changes
  // from frame to frame (the camera moving) is not kept at all.
  TileLayerCache& cache = tileLayers_[static_cast<size_t>(layer - 1)];
  const TileLayerRunKey key{cache.build,         colour, DrawClipRect, image, image->textureWidth,
                            image->textureHeight};
  cache.run.Draw(cache.drawn && cache.runKey == key, *image, colour, [&] {
    for (const TileLayerQuad& quad : quads) tileData->DrawTile(quad.x, quad.y, quad.source, colour);
  });
  cache.drawn = true;
  // Stored after the draw, which had to compare against the key of the previous one.
  cache.runKey = key;
}

void jMapView::RenderMinimapTiles(int32_t layer, uint16_t* pixels, int32_t rowLength,
                                  int32_t height) {
  if (tileData == nullptr || mapData == nullptr || !mapData->HasCells() || pixels == nullptr ||
      mapData->GetRows() <= 0)
    return;
  jDib16* sheet = tileData->GetImage();
  if (sheet == nullptr) return;
  uint32_t pitch = 0;
  const uint8_t* sheetBytes = sheet->Lock(&pitch);
  const int32_t sheetW = sheet->textureWidth, sheetH = sheet->textureHeight;
  // The sheet is read as 16-bit pixels in rows of the image width; other formats draw nothing.
  if (sheetBytes == nullptr || pitch != static_cast<uint32_t>(sheetW) * 2 ||
      sheet->pixels.size() < static_cast<size_t>(sheetW) * sheetH * 2)
    return;
  const auto* sheetPixels = reinterpret_cast<const uint16_t*>(sheetBytes);

  int32_t side = static_cast<int32_t>(MinimapScale * 32.0f);
  // At the default scale a tile is 3 pixels wide but drawn as 4, while tiles stay 3 apart, so
  // neighbours overlap by one pixel. The extra pixel also keeps the divisor below above zero at
  // very small scales.
  if (side < 32) side += 1;
  const float step = 32.0f / static_cast<float>(side);
  const float tileStep = 32.0f * MinimapScale;
  float y0 = 0.0f;
  for (int32_t r = 0; r < mapData->GetRows(); ++r, y0 += tileStep) {
    float x0 = 0.0f;
    for (int32_t c = 0; c < mapData->GetColumns(); ++c, x0 += tileStep) {
      const MapCell* cell = std::as_const(*mapData).GetCell(layer, c, r);
      if (cell == nullptr) continue;
      // An empty cell's -1 becomes 0xFFFF in 16 bits, which the next line skips.
      const uint16_t t = static_cast<uint16_t>(cell->tileNumber);
      if (t == 0xFFFF) continue;
      const int32_t baseX = 32 * (t % 32), baseY = 32 * ((t / 32) % 32);
      for (int32_t py = 0; py < side; ++py) {
        // Samples the middle of each step: with side 4 the step is 8 and the sheet rows read are
        // 4, 12, 20 and 28 of the tile.
        const int32_t sy = baseY + static_cast<int32_t>(py * step + 0.5f * step);
        const int32_t dy = static_cast<int32_t>(static_cast<float>(py) + y0);
        if (sy >= sheetH || dy < 0 || dy >= height) continue;
        for (int32_t px = 0; px < side; ++px) {
          const int32_t sx = baseX + static_cast<int32_t>(px * step + 0.5f * step);
          if (sx >= sheetW) continue;  // a tile beyond a small sheet has no pixels
          const uint16_t value = GetPixel16(sheetPixels, sheetW, sheetH, 0, 0, 0, 0, sx, sy);
          if (value == 0) continue;  // packed black is transparent
          SetPixel16(static_cast<int32_t>(static_cast<float>(px) + x0), dy, pixels, rowLength,
                     height, value);
        }
      }
    }
  }
}

}  // namespace vaelmoor
