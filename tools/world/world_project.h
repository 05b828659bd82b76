#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/world_canvas.h"

namespace vaelmoor::world {

// The map project formats as the scene reads them: the project file (.prj), the map data file
// (the two cell layers) and the tile data file (the tile sheet). Little-endian, no magic.

#pragma pack(push, 1)
// A map-object type of the project's object type list.
struct PrjObjectType {
  char name[128];
  int32_t typeId;
  int32_t secondValue;
  char spriteFile[128];
  char motionFile[128];
  int32_t motionIndex;  // the motion selected at creation
  float walkSpeed;
  int32_t value;  // low 16 bits go to the map object
  uint8_t movementFlag;
  uint8_t reserved[20];
};

// One placement of a map object, NPC, other object or equipment NPC.
struct PrjPlacement {
  char name[20];
  int32_t typeId;
  uint8_t direction;  // 1 faces right, 255 faces left
  float scale;
  int32_t x;
  int32_t y;
};

// An NPC type of the project's NPC type list.
struct PrjNpcType {
  char name[128];
  int32_t typeId;      // 4000000 + n: the NPC's own script is "npc_<n>.luc"
  int32_t indexValue;  // 0 or more: the NPC is registered for the scripts
  char spriteFile[128];
  char motionFile[128];
  int32_t motionIndex;
  uint8_t movementFlag;
  uint16_t walkRange;
  uint16_t walkMode;
  float walkSpeed;
  uint8_t reserved[12];
};

// A monster type of the project's monster type list: what a monster the field server announces
// by its kind is drawn with.
struct PrjMonsterType {
  char name[128];
  int32_t typeId;
  int32_t secondValue;
  char spriteFile[128];
  char motionFile[128];
  int32_t motionIndex;
  int32_t keptValue;
  float walkSpeed;
  int32_t typeValue;
  uint8_t movementFlag;  // 1: the monster keeps to its floor
  int32_t firstTypeValue;
  int32_t secondTypeValue;
  uint8_t reserved[20];
};

// One cell of a map layer.
struct PrjMapCell {
  int16_t tileNumber;  // -1 none
  int8_t attribute;    // -1 none
  int8_t floorHeight[32];
  uint8_t padding;
};

// One record of the map environment table (proenv.env): a project file name and eight values
// (0 lighting mode, 1 ambience kind, 2 a further ambience value, 3..7 unused).
struct PrjEnvRecord {
  char projectName[32];
  int32_t values[8];
};
#pragma pack(pop)
static_assert(sizeof(PrjEnvRecord) == 64, "environment records are 64 bytes");
static_assert(sizeof(PrjObjectType) == 425, "object type records are 425 bytes");
static_assert(sizeof(PrjPlacement) == 37, "placement records are 37 bytes");
static_assert(sizeof(PrjNpcType) == 417, "NPC type records are 417 bytes");
static_assert(sizeof(PrjMonsterType) == 437, "monster type records are 437 bytes");
static_assert(sizeof(PrjMapCell) == 36, "map cells are 36 bytes");

// Field sizes of the project file.
inline constexpr size_t kPrjMapNameBytes = 80;
inline constexpr size_t kPrjNameBytes = 128;

PrjObjectType MakeObjectType(const std::string& name, int32_t type_id, const std::string& sprite,
                             const std::string& motion);
// A monster that walks on its floor.
PrjMonsterType MakeMonsterType(const std::string& name, int32_t type_id, const std::string& sprite,
                               const std::string& motion);
// An NPC that stands where it is placed.
PrjNpcType MakeNpcType(const std::string& name, int32_t type_id, const std::string& sprite,
                       const std::string& motion);
PrjPlacement MakePlacement(int32_t type_id, int32_t x, int32_t y, int8_t direction = 1,
                           float scale = 1.0f);
// A cell with no tile, no attribute and no floor.
PrjMapCell EmptyMapCell();

// A map-object layer: its placements and, for kinds 1, 2, 3 and 8, its extent.
struct PrjLayer {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<PrjPlacement> placements;
};

// What a project file holds. The lists the world does not use (warps, auxiliary records, other
// and equipment NPC types, monster spawns, other and equipment NPC placements) are written with
// count 0.
struct WorldProject {
  std::string map_name;
  int32_t head_number = 0;
  int32_t theme = 0;
  int32_t stage = 0;
  std::vector<std::string> backgrounds;  // at most one
  std::string tile_file;
  std::string map_file;
  std::vector<std::string> sprites;
  std::vector<std::string> motions;
  // The project header.
  int32_t mode = 1;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<PrjObjectType> object_types;
  std::vector<PrjMonsterType> monster_types;
  std::vector<PrjNpcType> npc_types;
  std::array<PrjLayer, 8> kinds;  // map-object kinds 1..8 at 0..7
  std::vector<PrjPlacement> npcs;
};

// Kinds whose placement list carries its layer extent after the count.
bool KindHasExtent(int kind);
// Gives every kind that carries an extent the project's width and height.
void SetLayerExtents(WorldProject& project);

std::vector<uint8_t> ProjectFileBytes(const WorldProject& project);

// Cells are column after column, row 0 first: cell (c, r) is cells[c * rows + r].
struct WorldMap {
  int32_t columns = 0;
  int32_t rows = 0;
  std::vector<PrjMapCell> layer1;  // in front of the scene's objects
  std::vector<PrjMapCell> layer2;  // behind them
};
std::vector<uint8_t> MapDataFileBytes(const WorldMap& map);

// The map environment table: the record count, then the records.
PrjEnvRecord MakeEnvRecord(const std::string& project_name);
std::vector<uint8_t> ProjectEnvFileBytes(const std::vector<PrjEnvRecord>& records);

// The tile data file: the lead word, the image flag and, with a sheet, its image record
// (16-bit, as the minimap reads tile sheets).
std::vector<uint8_t> TileDataFileBytes(int32_t lead_word, const Canvas* sheet);

}  // namespace vaelmoor::world
