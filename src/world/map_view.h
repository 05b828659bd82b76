#pragma once

// The camera of the current scene and the window through which its map grid and tile set are
// seen: the view rectangle every world-space draw and cull uses, the background and tile layer
// drawing, the per-pixel attribute queries and the minimap tile render. Main thread.

#include <array>
#include <cstdint>
#include <vector>

#include "device/kept_quad_run.h"
#include "platform/gl_graphics.h"
#include "platform/rect.h"

namespace vaelmoor {

class jDib16;
class jMapData;
class jTileData;
struct MapCell;

// The displacement of one step along the floor: dx to the right, dy downwards.
struct FloorStep {
  float dx = 0.0f;
  float dy = 0.0f;
};

// The cell of a pixel: trunc(v + 0.001) shifted right by 5, so negative positions give the next
// lower cell.
void PixelToCell(int32_t& column, int32_t& row, double x, double y);

// Minimap pixels per world pixel (3/32); the minimap export changes it.
inline constexpr float kDefaultMinimapScale = 0.09375f;
extern float MinimapScale;

// One draw of a tile layer: a run of sheet tiles placed on the screen.
struct TileLayerQuad {
  int32_t x = 0;
  int32_t y = 0;
  Rect source;
};

// What a tile layer's draws depend on besides its colour.
struct TileLayerKey {
  const jMapData* grid = nullptr;
  uint64_t gridGeneration = 0;
  const jTileData* tiles = nullptr;
  float cameraX = 0.0f;
  float cameraY = 0.0f;
  Rect world;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  bool phaseRow = false;
  int32_t theme = 0;
  int32_t stage = 0;
  int32_t resolution = 0;

  bool operator==(const TileLayerKey&) const = default;
};

class jMapView {
 public:
  static constexpr int32_t kTileSize = 32;

  jMapView();
  // The tile set and the grid belong to the scene.
  ~jMapView() = default;
  jMapView(const jMapView&) = delete;
  jMapView& operator=(const jMapView&) = delete;

  void AddBackground(jDib16* image);
  // A null pointer is ignored (0); otherwise stored (1).
  int32_t SetTileData(jTileData* tiles);
  jTileData* GetTileData() const { return tileData; }
  int32_t SetMapData(jMapData* grid);
  jMapData* GetMapData() const { return mapData; }

  // Mode 1: the world rectangle from the grid (0 without tile set or grid). Other modes keep the
  // screen rectangle (1).
  int32_t UpdateWorldRect();

  // Camera placement, clamped to [0, world right - screen width] (x) and the same for y, in this
  // order: a world narrower than the screen leaves the camera at the negative limit.
  void SetCameraX(float x);
  void SetCameraY(float y);
  void SetCameraPos(float x, float y);
  void ScrollX(float dx);
  void ScrollY(float dy);
  void Scroll(float dx, float dy);

  // Recomputes and returns the view rectangle; a negative camera is halved so a narrow world is
  // shown centred. The pointer lives as long as the map view.
  const Rect* GetViewRect();
  void SetViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

  // The cell under pixel (x, y) of a layer and its attribute; null / -1 without a grid, for
  // negative coordinates, beyond the grid or where there is no cell.
  int32_t GetTileAttribute(int32_t layer, int32_t x, int32_t y) const;
  MapCell* GetTileCell(int32_t layer, int32_t x, int32_t y) const;

  // Floor queries of the movement code (layers 1 and 2; others find nothing).
  bool IsOnFloorLine(int32_t layer, double x, double y) const;
  // The floor height of the pixel's column when the pixel lies on the floor line, else -1.
  int32_t GetFloorLineHeight(int32_t layer, double x, double y) const;
  // One walking step of `speed` pixels (at most 31) in `direction` (+1 / -1) along a layer.
  FloorStep StepOnFloor(int32_t layer, double x, double y, float speed, int8_t direction) const;
  // A dash of `distance` pixels over both layers (layer 1's floor, else layer 2's), stopping
  // before a wall cell (attribute 4, 6 or 7 on either layer) with `checkWalls`, then following
  // the floor up or down.
  FloorStep StepOnFloors(double x, double y, int8_t direction, int32_t distance,
                         bool checkWalls) const;
  // The same dash on one layer, with its own search ranges and no extra pixel above the floor.
  FloorStep StepOnFloorsEx(int32_t layer, double x, double y, int8_t direction, int32_t distance,
                           bool checkWalls) const;
  // The vertical distance down to the floor line, at most `maximum` (itself at most 31).
  float GetFallDistance(int32_t layer, double x, double y, float maximum) const;

  // The background with parallax: it scrolls from its left edge to its right edge while the
  // camera crosses the world's scroll range. Width and height 0 draw at the image's own size.
  void DrawBackground(jDib16* image, int32_t width, int32_t height, uint32_t colour);
  // The visible tiles of one layer; runs of consecutive sheet tiles are one draw each.
  void DrawTileLayer(int32_t layer, uint32_t colour);
  // The draws of layer 1 or 2 as DrawTileLayer sends them, worked out again only when what they
  // depend on changed (the camera, the grid or its cells, the tile set, the world, the screen
  // size, the map); empty for another layer. The reference lives until the next call.
  const std::vector<TileLayerQuad>& TileLayerQuads(int32_t layer);
  // How often the layers' draws were worked out.
  uint32_t TileLayerBuilds() const { return tileLayerBuilds_; }
  // The render device's run layer 1 or 2 was last recorded as (0: none).
  QuadRunId TileLayerRun(int32_t layer) const {
    return layer == 1 || layer == 2 ? tileLayers_[static_cast<size_t>(layer - 1)].run.run() : 0;
  }
  // The whole grid of one layer into a 16-bit buffer at MinimapScale; packed black (0) pixels
  // count as transparent.
  void RenderMinimapTiles(int32_t layer, uint16_t* pixels, int32_t rowLength, int32_t height);

  int32_t mode = 2;
  jDib16* backgroundImage = nullptr;  // not owned
  int32_t backgroundCount = 0;
  jTileData* tileData = nullptr;  // not owned
  jMapData* mapData = nullptr;    // not owned
  float cameraX = 0.0f;
  float cameraY = 0.0f;
  Rect worldRect;
  Rect viewRect;

 private:
  // What a layer's draws sent as a kept run depend on besides its quads and the device's own
  // states: the quads' build, the colour, the clip and the image they are drawn from.
  struct TileLayerRunKey {
    uint32_t build = 0;
    uint32_t colour = 0;
    Rect clip;
    const jDib16* image = nullptr;
    uint16_t textureWidth = 0;
    uint16_t textureHeight = 0;
    bool operator==(const TileLayerRunKey&) const = default;
  };
  struct TileLayerCache {
    bool built = false;
    TileLayerKey key;
    std::vector<TileLayerQuad> quads;
    uint32_t build = 0;
    // The draws last sent and, once sent alike twice, the device's run of them.
    bool drawn = false;
    TileLayerRunKey runKey;
    KeptQuadRun run;
  };
  const MapCell* FindTileCell(int32_t layer, int32_t x, int32_t y) const;
  TileLayerKey CurrentTileLayerKey() const;
  void BuildTileLayer(int32_t layer, std::vector<TileLayerQuad>& quads) const;

  std::array<TileLayerCache, 2> tileLayers_;
  uint32_t tileLayerBuilds_ = 0;
};

}  // namespace vaelmoor
