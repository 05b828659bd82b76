/*
 * Turns the in-memory project, map, environment table and tile sheet into the byte layouts of
 * their files; the bytes are returned, and nothing here touches the disk. The Make functions build
 * zeroed fixed-size records that callers collect in a WorldProject or WorldMap. The file functions
 * then append counts, name fields and raw records to a Writer in file order. The formats carry no
 * tags, so a field's position alone identifies it. SetLayerExtents has to run after the project's
 * width and height are set and before ProjectFileBytes.
 */
#include "world/world_project.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "world/world_files.h"

namespace vaelmoor::world {
namespace {

static_assert(std::endian::native == std::endian::little,
              "records are copied as they lie in memory: the files are little-endian");

// Clears the whole field first, so the unused tail is zero, and cuts long text to N - 1 bytes to
// keep a final NUL: a 32-byte projectName holds at most 31.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

class Writer {
 public:
  void I32(int32_t v) { Put(&v, 4); }
  void U8(uint8_t v) { out.push_back(v); }
  // A NUL-padded name field that keeps at least one NUL.
  void Field(const std::string& text, size_t size) {
    // The size must be at least 1, as 0 would wrap round. A 5-letter name in a 128-byte field is
    // followed by 123 zeros.
    const size_t n = std::min(text.size(), size - 1);
    out.insert(out.end(), text.begin(), text.begin() + static_cast<long>(n));
    out.insert(out.end(), size - n, 0);
  }
  // Copies structs byte for byte, which works because they are packed and hold no pointers. It
  // writes no count; the caller does that where the format has one.
  template <typename Record>
  void Records(const std::vector<Record>& records) {
    for (const Record& r : records) Put(&r, sizeof(Record));
  }
  void Raw(const std::vector<uint8_t>& more) { out.insert(out.end(), more.begin(), more.end()); }
  std::vector<uint8_t> out;

 private:
  void Put(const void* p, size_t n) {
    const auto* bytes = static_cast<const uint8_t*>(p);
    out.insert(out.end(), bytes, bytes + n);
  }
};

void Names(Writer& w, const std::vector<std::string>& names) {
  w.I32(static_cast<int32_t>(names.size()));
  for (const std::string& name : names) w.Field(name, kPrjNameBytes);
}

// Kinds count from 1 but the array from 0, so kind 8 is kinds[7]. The extent sits between the
// count and the placements.
void Layer(Writer& w, const WorldProject& project, int kind) {
  const PrjLayer& layer = project.kinds[static_cast<size_t>(kind - 1)];
  w.I32(static_cast<int32_t>(layer.placements.size()));
  if (KindHasExtent(kind)) {
    w.I32(layer.width);
    w.I32(layer.height);
  }
  w.Records(layer.placements);
}

}  // namespace

PrjObjectType MakeObjectType(const std::string& name, int32_t type_id, const std::string& sprite,
                             const std::string& motion) {
  PrjObjectType t{};
  CopyField(t.name, name);
  t.typeId = type_id;
  CopyField(t.spriteFile, sprite);
  CopyField(t.motionFile, motion);
  t.movementFlag = 1;
  return t;
}

PrjMonsterType MakeMonsterType(const std::string& name, int32_t type_id, const std::string& sprite,
                               const std::string& motion) {
  PrjMonsterType t{};
  CopyField(t.name, name);
  t.typeId = type_id;
  CopyField(t.spriteFile, sprite);
  CopyField(t.motionFile, motion);
  t.walkSpeed = 1.0f;
  t.movementFlag = 1;
  return t;
}

// The zeroed indexValue counts as "0 or more", so the NPC is registered for the scripts.
PrjNpcType MakeNpcType(const std::string& name, int32_t type_id, const std::string& sprite,
                       const std::string& motion) {
  PrjNpcType t{};
  CopyField(t.name, name);
  t.typeId = type_id;
  CopyField(t.spriteFile, sprite);
  CopyField(t.motionFile, motion);
  return t;
}

PrjPlacement MakePlacement(int32_t type_id, int32_t x, int32_t y, int8_t direction, float scale) {
  PrjPlacement p{};
  p.typeId = type_id;
  // A left-facing -1 is stored as 255.
  p.direction = static_cast<uint8_t>(direction);
  p.scale = scale;
  p.x = x;
  p.y = y;
  return p;
}

PrjMapCell EmptyMapCell() {
  PrjMapCell cell;
  // All bits set reads as -1 in each signed field. Zero would not do for an empty cell, since tile
  // 0 and floor height 0 are real values.
  std::memset(&cell, 0xFF, sizeof(cell));
  cell.padding = 0;
  return cell;
}

bool KindHasExtent(int kind) {
  return kind == 1 || kind == 2 || kind == 3 || kind == 8;
}

void SetLayerExtents(WorldProject& project) {
  for (int kind = 1; kind <= 8; ++kind) {
    if (!KindHasExtent(kind)) continue;
    project.kinds[static_cast<size_t>(kind - 1)].width = project.width;
    project.kinds[static_cast<size_t>(kind - 1)].height = project.height;
  }
}

std::vector<uint8_t> ProjectFileBytes(const WorldProject& p) {
  Writer w;
  w.Field(p.map_name, kPrjMapNameBytes);
  w.I32(p.head_number);
  w.I32(p.theme);
  w.I32(p.stage);
  Names(w, p.backgrounds);
  w.Field(p.tile_file, kPrjNameBytes);
  w.Field(p.map_file, kPrjNameBytes);
  Names(w, p.sprites);
  Names(w, p.motions);
  // The project header: background names are read only when the count is exactly 1.
  w.I32(p.mode);
  w.I32(p.width);
  w.I32(p.height);
  w.Field(p.tile_file, kPrjNameBytes);
  w.Field(p.map_file, kPrjNameBytes);
  w.I32(p.backgrounds.size() == 1 ? 1 : 0);
  if (p.backgrounds.size() == 1) w.Field(p.backgrounds[0], kPrjNameBytes);
  // An unused list still needs its zero count, or the reader would take the next list's count for
  // it.
  w.I32(0);  // warps
  w.I32(0);  // auxiliary records
  w.I32(static_cast<int32_t>(p.object_types.size()));
  w.Records(p.object_types);
  w.I32(static_cast<int32_t>(p.monster_types.size()));
  w.Records(p.monster_types);
  w.I32(static_cast<int32_t>(p.npc_types.size()));
  w.Records(p.npc_types);
  w.I32(0);  // other types
  w.I32(0);  // equipment NPC types
  for (int kind = 1; kind <= 6; ++kind) Layer(w, p, kind);
  w.I32(0);  // monster spawns
  w.I32(static_cast<int32_t>(p.npcs.size()));
  w.Records(p.npcs);
  w.I32(0);  // other objects
  w.I32(0);  // equipment NPCs
  // Kinds 7 and 8 follow the NPC lists in the file, so they can't join the loop over kinds 1 to 6.
  Layer(w, p, 7);
  Layer(w, p, 8);
  return w.out;
}

// The file gives no cell count, so each layer must hold exactly columns * rows cells. A 2 by 3 map
// takes 8 + 2 * 6 * 36 = 440 bytes.
std::vector<uint8_t> MapDataFileBytes(const WorldMap& map) {
  Writer w;
  w.I32(map.columns);
  w.I32(map.rows);
  const size_t cells = static_cast<size_t>(map.columns) * static_cast<size_t>(map.rows);
  for (const std::vector<PrjMapCell>* layer : {&map.layer1, &map.layer2}) {
    std::vector<PrjMapCell> full(*layer);
    // Pads a short or empty layer with empty cells and drops any surplus, working on a copy so the
    // map stays unchanged.
    full.resize(cells, EmptyMapCell());
    w.Records(full);
  }
  return w.out;
}

PrjEnvRecord MakeEnvRecord(const std::string& project_name) {
  PrjEnvRecord r{};
  CopyField(r.projectName, project_name);
  return r;
}

std::vector<uint8_t> ProjectEnvFileBytes(const std::vector<PrjEnvRecord>& records) {
  Writer w;
  w.I32(static_cast<int32_t>(records.size()));
  w.Records(records);
  return w.out;
}

// Without a sheet the file is 5 bytes: the lead word and a 0 flag.
std::vector<uint8_t> TileDataFileBytes(int32_t lead_word, const Canvas* sheet) {
  Writer w;
  w.I32(lead_word);
  w.U8(sheet != nullptr ? 1 : 0);
  if (sheet != nullptr) w.Raw(ImageRecordBytes(*sheet, kImageFormat16));
  return w.out;
}

}  // namespace vaelmoor::world
