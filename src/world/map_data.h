#pragma once

// The map grid: for each 32 x 32-pixel cell of the map's two layers, the tile to draw, the
// ground attribute and the floor line. Read from the map data file named by the project:
// little-endian i32 columns C, i32 rows R, then layer 1 and layer 2, each C columns of R cells
// (row 0 first); cell (c, r) of layer 1 lies at 8 + 36 (c R + r).

#include <cstdint>
#include <memory>
#include <vector>

#include "resources/fixed_string.h"

namespace vaelmoor {

#pragma pack(push, 1)
// One cell, the same in memory and on disk.
struct MapCell {
  int16_t tileNumber;      // tile of the sheet, -1 none
  int8_t attribute;        // ground kind, -1 none; 4, 6 and 7 are walls
  int8_t floorHeight[32];  // per pixel column, the floor line's row 0..31; -1 none
  uint8_t padding;         // unused, copied unchanged

  // A new cell: no tile, no attribute, no floor.
  static MapCell New();
};
#pragma pack(pop)
static_assert(sizeof(MapCell) == 36);

// Loads refuse grids larger than this many cells a layer (a setting, as the format sets none).
inline constexpr int64_t kMaxMapCells = 1 << 18;

class jMapData {
 public:
  jMapData() = default;
  ~jMapData() { Free(); }
  jMapData(const jMapData&) = delete;
  jMapData& operator=(const jMapData&) = delete;

  // Replaces the grid by a map data file. False for a null or empty path (the grid is kept), and
  // with an empty grid when the file cannot be opened, has no full size header, or declares a
  // negative or oversized grid. A file that ends early still loads; the cells it does not cover
  // stay new.
  bool Load(const char16_t* path);
  // False when there is no grid or the file cannot be opened for writing.
  bool Save(const char16_t* path) const;
  // Both layers of new cells; negative sizes give an empty grid.
  bool Create(int32_t columns, int32_t rows);
  void Free();
  void CopyFrom(const jMapData& other);
  // Keeps the cells both sizes share; the others are new.
  void Resize(int32_t columns, int32_t rows);

  // Null for a layer other than 1 or 2 or a cell outside the grid.
  MapCell* GetCell(int32_t layer, int32_t column, int32_t row);
  const MapCell* GetCell(int32_t layer, int32_t column, int32_t row) const;
  bool SetCell(int32_t layer, int32_t column, int32_t row, const MapCell& cell);
  // Copies a whole layer from `columns` column arrays of the grid's own size.
  void SetLayer(int32_t layer, const MapCell* const* columns);
  // Index 0..1023: column index / 32, row index % 32.
  MapCell* GetCellByIndex(int32_t layer, int32_t index);
  // Sign-extended; -1 outside the grid or for another layer.
  int32_t GetTileNumber(int32_t layer, int32_t column, int32_t row) const;
  int32_t GetAttribute(int32_t layer, int32_t column, int32_t row) const;
  void SetTileNumber(int32_t layer, int32_t column, int32_t row, uint16_t value);
  void SetAttribute(int32_t layer, int32_t column, int32_t row, uint8_t value);

  // Changes with every change of the grid that may move a cell's contents, and also when a cell
  // is handed out for writing; never the same for two grids, so a draw keyed by it stays right
  // when a grid is replaced by another at the same address.
  uint64_t Generation() const { return generation_; }

  int32_t GetCellCount() const { return columns_ * rows_; }
  int32_t GetColumns() const { return columns_; }
  int32_t GetRows() const { return rows_; }
  bool HasCells() const { return !layer1_.empty(); }
  // The file name part of the path.
  void SetName(const char16_t* path);
  const jString& GetName() const { return name_; }

 private:
  using Layer = std::vector<std::unique_ptr<MapCell[]>>;
  Layer* LayerOf(int32_t layer);
  const Layer* LayerOf(int32_t layer) const;
  static void Allocate(Layer& layer, int32_t columns, int32_t rows);
  static uint64_t NextGeneration();
  void Touch() { generation_ = NextGeneration(); }

  jString name_;
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  Layer layer1_;  // columns_ arrays of rows_ cells; empty while the grid is empty
  Layer layer2_;
  uint64_t generation_ = NextGeneration();
};

// Copies `source` into `destination` with every '\' turned into '/', NUL-terminated; an empty
// source leaves the destination unchanged. The destination holds `capacity` units; a longer
// source is cut.
void CopyPathWithSlashes(const char16_t* source, char16_t* destination, std::size_t capacity);

// The scene's map data load (jProject::LoadMapData): keeps `current` when its name equals `name`
// ignoring case; otherwise replaces it by the grid read from base folder + name. On success the
// name is stored in `storedName`; on failure `current` is null. Returns the grid or null.
jMapData* LoadSceneMapData(std::unique_ptr<jMapData>& current, const jString& baseFolder,
                           const char16_t* name, jString& storedName);

}  // namespace vaelmoor
