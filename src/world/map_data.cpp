/*
 * Keeps a map's two cell layers in memory as one heap array per column and moves them between
 * memory and the map file. Load checks the size header, builds blank layers through Create and
 * then overwrites them cell by cell; Save writes the same layout back. The const GetCell holds the
 * layer and bounds test that the other cell accessors go through. The grid's generation number is
 * renewed when cells are replaced or handed out for writing, so caches keyed by it notice.
 * LoadSceneMapData sits on top and swaps the scene's owned grid by name.
 */
#include "world/map_data.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "platform/paths.h"
#include "platform/wide_text.h"
#include "tables/j_file.h"

namespace vaelmoor {

MapCell MapCell::New() {
  MapCell cell;
  // The first 35 bytes are the tile (2), the attribute (1) and the floor line (32). All bits set
  // reads as -1 in both int16_t and int8_t, which is the "none" value of each field.
  std::memset(&cell, 0xFF, 35);
  cell.padding = 0;
  return cell;
}

jMapData::Layer* jMapData::LayerOf(int32_t layer) {
  return layer == 1 ? &layer1_ : layer == 2 ? &layer2_ : nullptr;
}

const jMapData::Layer* jMapData::LayerOf(int32_t layer) const {
  return layer == 1 ? &layer1_ : layer == 2 ? &layer2_ : nullptr;
}

// One counter serves all grids, so two grids cannot hold the same number; the first one given is
// 1. Relaxed order is enough because the number only has to be unique and publishes no other data.
uint64_t jMapData::NextGeneration() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void jMapData::Allocate(Layer& layer, int32_t columns, int32_t rows) {
  layer.clear();
  layer.resize(static_cast<size_t>(columns));
  const MapCell blank = MapCell::New();
  for (auto& column : layer) {
    // make_unique zeroes the cells, and zero would mean tile 0 and floor row 0, so the blank cell
    // is copied over them.
    column = std::make_unique<MapCell[]>(static_cast<size_t>(rows));
    std::fill_n(column.get(), rows, blank);
  }
}

void jMapData::Free() {
  // Touched even when the grid is already empty. The name is left as it is.
  Touch();
  layer1_.clear();
  layer2_.clear();
  columns_ = 0;
  rows_ = 0;
}

bool jMapData::Create(int32_t columns, int32_t rows) {
  Free();
  // A zero in either direction gives a wholly empty grid: Create(0, 5) leaves both counts at 0, so
  // HasCells and the bounds tests agree.
  if (columns <= 0 || rows <= 0) return true;
  Allocate(layer1_, columns, rows);
  Allocate(layer2_, columns, rows);
  columns_ = columns;
  rows_ = rows;
  return true;
}

void jMapData::SetName(const char16_t* path) {
  name_.Assign(path);
  name_.SetPath();
}

bool jMapData::Load(const char16_t* path) {
  // The name is set before any check, so a load that fails further down has set it already.
  SetName(path);
  if (path == nullptr || path[0] == 0) return false;
  Free();
  jFile file;
  if (file.OpenChecked(path, jFile::kBinaryRead, false) == 0) return false;
  int32_t size[2] = {0, 0};
  uint32_t got = 0;
  if (!file.Read(size, sizeof size, &got) || got != sizeof size) {
    PlatformLog("map data: " + Utf16ToUtf8(path) + " has no size; refused");
    return false;
  }
  const int32_t columns = size[0], rows = size[1];
  // The signs are tested first, since -1 x -1 would pass as 1 cell. The product is taken in 64
  // bits because 65536 x 65536 would wrap to 0 in 32. The limit is 262144: 512 x 512 passes, 513 x
  // 512 is refused.
  if (columns < 0 || rows < 0 || int64_t{columns} * rows > kMaxMapCells) {
    PlatformLog("map data: " + Utf16ToUtf8(path) + " declares " + std::to_string(columns) + " x " +
                std::to_string(rows) + " cells; refused");
    return false;
  }
  if (!Create(columns, rows)) return false;
  // Only whole cells that the file holds are taken; the rest stay new.
  for (Layer* layer : {&layer1_, &layer2_}) {
    for (auto& column : *layer) {
      for (int32_t r = 0; r < rows_; ++r) {
        // Read into a local cell so that a cell cut off by the end of the file does not leave half
        // its bytes in the grid.
        MapCell cell;
        got = 0;
        if (!file.Read(&cell, sizeof cell, &got) || got != sizeof cell) {
          file.Close();
          return true;
        }
        column[r] = cell;
      }
    }
  }
  file.Close();
  return true;
}

bool jMapData::Save(const char16_t* path) const {
  if (layer1_.empty() || path == nullptr) return false;
  const std::optional<std::filesystem::path> resolved = ResolveDataPath(std::u16string_view(path));
  if (!resolved) return false;
  const int32_t size[2] = {columns_, rows_};
  const size_t column_bytes = sizeof(MapCell) * static_cast<size_t>(rows_);
  // The file image is built in memory and written by one call. A grid of 2 columns and 3 rows
  // takes 8 + 2 x 6 x 36 = 440 bytes.
  std::vector<uint8_t> bytes(sizeof size);
  std::memcpy(bytes.data(), size, sizeof size);
  for (const Layer* layer : {&layer1_, &layer2_}) {
    for (const auto& column : *layer) {
      const auto* cells = reinterpret_cast<const uint8_t*>(column.get());
      bytes.insert(bytes.end(), cells, cells + column_bytes);
    }
  }
  return WriteFileAtomic(*resolved, bytes);
}

void jMapData::CopyFrom(const jMapData& other) {
  // Create empties this grid before the copy, so `other` must be a different object. The name is
  // not copied.
  Create(other.columns_, other.rows_);
  for (int32_t c = 0; c < columns_; ++c) {
    std::copy_n(other.layer1_[c].get(), rows_, layer1_[c].get());
    std::copy_n(other.layer2_[c].get(), rows_, layer2_[c].get());
  }
}

void jMapData::Resize(int32_t columns, int32_t rows) {
  jMapData resized;
  resized.Create(columns, rows);
  // The new grid's own counts are used, not the arguments, because Create turns sizes of zero or
  // less into 0. Going from 4 x 3 to 2 x 5 keeps 2 columns of 3 rows; rows 3 and 4 are blank.
  const int32_t keepColumns = std::min(columns_, resized.columns_);
  const int32_t keepRows = std::min(rows_, resized.rows_);
  for (int32_t c = 0; c < keepColumns; ++c) {
    std::copy_n(layer1_[c].get(), keepRows, resized.layer1_[c].get());
    std::copy_n(layer2_[c].get(), keepRows, resized.layer2_[c].get());
  }
  // Moving the layers in bypasses Free, so the generation has to be renewed here.
  Touch();
  layer1_ = std::move(resized.layer1_);
  layer2_ = std::move(resized.layer2_);
  columns_ = resized.columns_;
  rows_ = resized.rows_;
}

MapCell* jMapData::GetCell(int32_t layer, int32_t column, int32_t row) {
  // The lookup is shared with the const overload; casting the const away below is valid because
  // this object is not const. A caller that only reads should use the const overload, or it renews
  // the generation for nothing.
  const MapCell* cell = std::as_const(*this).GetCell(layer, column, row);
  if (cell == nullptr) return nullptr;
  // The caller may write the cell.
  Touch();
  return const_cast<MapCell*>(cell);
}

const MapCell* jMapData::GetCell(int32_t layer, int32_t column, int32_t row) const {
  const Layer* cells = LayerOf(layer);
  if (cells == nullptr || cells->empty() || column < 0 || column >= columns_ || row < 0 ||
      row >= rows_)
    return nullptr;
  return &(*cells)[column][row];
}

bool jMapData::SetCell(int32_t layer, int32_t column, int32_t row, const MapCell& cell) {
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return false;
  // The result speaks for the position alone: a layer other than 1 or 2 writes nothing and still
  // gives true.
  if (MapCell* target = GetCell(layer, column, row)) *target = cell;
  return true;
}

// `columns` must hold GetColumns() pointers, each null or leading to GetRows() cells. A null
// pointer leaves that column as it was.
void jMapData::SetLayer(int32_t layer, const MapCell* const* columns) {
  Layer* cells = LayerOf(layer);
  if (cells == nullptr || columns == nullptr) return;
  Touch();
  for (int32_t c = 0; c < columns_ && c < static_cast<int32_t>(cells->size()); ++c)
    if (columns[c] != nullptr) std::copy_n(columns[c], rows_, (*cells)[c].get());
}

MapCell* jMapData::GetCellByIndex(int32_t layer, int32_t index) {
  if (index < 0 || index > 1023) return nullptr;
  // The step of 32 is fixed and does not follow the grid's size: index 37 is column 1, row 5. In a
  // smaller grid GetCell turns the excess into null.
  return GetCell(layer, index / 32, index % 32);
}

int32_t jMapData::GetTileNumber(int32_t layer, int32_t column, int32_t row) const {
  const MapCell* cell = GetCell(layer, column, row);
  return cell == nullptr ? -1 : cell->tileNumber;
}

int32_t jMapData::GetAttribute(int32_t layer, int32_t column, int32_t row) const {
  const MapCell* cell = GetCell(layer, column, row);
  return cell == nullptr ? -1 : cell->attribute;
}

void jMapData::SetTileNumber(int32_t layer, int32_t column, int32_t row, uint16_t value) {
  // 0xFFFF is stored as -1, no tile. A position outside the grid is ignored.
  if (MapCell* cell = GetCell(layer, column, row)) cell->tileNumber = static_cast<int16_t>(value);
}

void jMapData::SetAttribute(int32_t layer, int32_t column, int32_t row, uint8_t value) {
  if (MapCell* cell = GetCell(layer, column, row)) cell->attribute = static_cast<int8_t>(value);
}

void CopyPathWithSlashes(const char16_t* source, char16_t* destination, std::size_t capacity) {
  if (source == nullptr || source[0] == 0 || destination == nullptr || capacity == 0) return;
  std::size_t i = 0;
  // One unit is held back for the terminator: with capacity 4, "ab\cd" becomes "ab/".
  for (; source[i] != 0 && i + 1 < capacity; ++i)
    destination[i] = source[i] == u'\\' ? u'/' : source[i];
  destination[i] = 0;
}

jMapData* LoadSceneMapData(std::unique_ptr<jMapData>& current, const jString& baseFolder,
                           const char16_t* name, jString& storedName) {
  if (name == nullptr) name = u"";
  // The same map data is not read twice in a row.
  if (current && WcsICmp(current->GetName().view(), name) == 0) return current.get();
  // The old grid is freed before the new one is read, so pointers to it end here and a failed load
  // leaves `current` null.
  current.reset();
  const std::u16string path = std::u16string(baseFolder.view()) + name;
  auto grid = std::make_unique<jMapData>();
  if (!grid->Load(path.c_str())) return nullptr;
  // Reached only after a successful load; a failure keeps the earlier stored name.
  storedName.Assign(name);
  current = std::move(grid);
  return current.get();
}

}  // namespace vaelmoor
