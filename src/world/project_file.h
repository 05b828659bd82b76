#pragma once

// The map project file (.prj): little-endian, no magic, read strictly in order. The records the
// scene keeps from it and their readers. Every count and record is checked against what is left
// of the file, so a truncated or oversized file is refused instead of read past its end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rect.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

class jFile;
class jSprite;
class jMotionSet;

// Field sizes and list capacities of the file.
inline constexpr int32_t kProjectMapNameBytes = 80;
inline constexpr int32_t kProjectNameBytes = 128;
inline constexpr int32_t kPlacementNameBytes = 20;
inline constexpr int32_t kBackgroundNameCapacity = 1;
inline constexpr int32_t kResourceNameCapacity = 300;  // sprite names, motion names
inline constexpr int32_t kMonsterTypeCapacity = 100;
inline constexpr int32_t kMonsterSpawnCapacity = 60;

// The twelve placement lists, in file order and in the scene's member order.
enum PlacementListIndex : int32_t {
  kPlacementKind1 = 0,
  kPlacementKind2 = 1,
  kPlacementKind3 = 2,
  kPlacementKind4 = 3,
  kPlacementKind5 = 4,
  kPlacementKind6 = 5,
  kPlacementMonsterSpawns = 6,
  kPlacementNpcs = 7,
  kPlacementOthers = 8,
  kPlacementEquipNpcs = 9,
  kPlacementKind7 = 10,
  kPlacementKind8 = 11,
  kPlacementListCount = 12,
};
// Capacity of each placement list, by PlacementListIndex.
inline constexpr std::array<int32_t, kPlacementListCount> kPlacementCapacity{
    100, 100, 100, 200, 200, 100, kMonsterSpawnCapacity, 100, 100, 100, 200, 100};
// The lists whose count is followed by a layer width and height (kinds 1, 2, 3 and 8), and the
// index of their layer extent in the scene.
bool PlacementListHasExtent(int32_t list);
int32_t PlacementExtentIndex(int32_t list);  // 0..3, or -1

// On-disk layouts.
#pragma pack(push, 1)
struct WarpRecordFile {
  char name[128];
  int32_t left, top, right, bottom;
  int32_t targetTheme, targetStage, targetX, targetY;
};
static_assert(sizeof(WarpRecordFile) == 160);

struct AuxRecordFile {
  int32_t values[4];
};
static_assert(sizeof(AuxRecordFile) == 16);

struct ObjectTypeRecordFile {
  char name[128];
  int32_t typeId;
  int32_t secondValue;
  char spriteFile[128];
  char motionFile[128];
  int32_t motionIndex;
  float walkSpeed;
  int32_t value;
  uint8_t movementFlag;
  uint8_t reserved[20];
};
static_assert(sizeof(ObjectTypeRecordFile) == 425);

struct MonsterTypeRecordFile {
  char name[128];
  int32_t typeId;
  int32_t secondValue;
  char spriteFile[128];
  char motionFile[128];
  int32_t motionIndex;
  int32_t keptValue;
  float walkSpeed;
  int32_t typeValue;  // low 16 bits: the monster's 16-bit type value
  uint8_t movementFlag;
  int32_t firstTypeValue;   // low byte: first type byte
  int32_t secondTypeValue;  // low byte: second type byte
  uint8_t reserved[20];
};
static_assert(sizeof(MonsterTypeRecordFile) == 437);

struct NpcTypeRecordFile {
  char name[128];
  int32_t typeId;
  int32_t indexValue;
  char spriteFile[128];
  char motionFile[128];
  int32_t motionIndex;
  uint8_t movementFlag;
  uint16_t walkRange;
  uint16_t walkMode;
  float walkSpeed;
  uint8_t reserved[12];
};
static_assert(sizeof(NpcTypeRecordFile) == 417);

struct OtherTypeRecordFile {
  char name[128];
  int32_t typeId;
  int32_t secondValue;
  char spriteFile[128];
  char motionFile[128];
  int32_t motionIndex;
  int32_t firstValue;
  float walkSpeed;
  int32_t value;  // low 16 bits used
  uint8_t movementFlag;
  uint8_t reserved[20];
};
static_assert(sizeof(OtherTypeRecordFile) == 429);

struct EquipNpcTypeRecordFile {
  char name[128];
  int32_t typeId;
  char spriteFile[128];
  char motionFile[128];
  int32_t partValues[10];
  int32_t motionIndex;
  uint8_t keptByte;
  uint16_t walkRange;
  uint16_t walkMode;
  float walkSpeed;
  uint8_t movementFlag;
  int32_t indexValue;
};
static_assert(sizeof(EquipNpcTypeRecordFile) == 446);

struct ObjectPlacementFile {
  char name[20];
  int32_t typeId;
  uint8_t direction;  // 1 faces right, 255 (-1) faces left
  float scale;
  int32_t x;
  int32_t y;
};
static_assert(sizeof(ObjectPlacementFile) == 37);
#pragma pack(pop)

// Sequential reader over an open project file that knows how much of the file is left. A read
// that would pass the end fails without consuming anything.
class ProjectFileReader {
 public:
  // `position` is the file's current offset (0 right after opening).
  explicit ProjectFileReader(jFile& file, int64_t position = 0);

  bool ReadBytes(void* destination, std::size_t count);
  bool ReadI32(int32_t& value);
  // A fixed-size narrow name field: cut at its first NUL, widened with ServiceCodePage.
  bool ReadName(std::size_t fieldBytes, jString& out);
  // A record count: negative counts read as 0; false when `count` records of at least
  // `recordBytes` each cannot fit in the rest of the file, or the count exceeds `capacity`
  // (a capacity below 0 means none).
  bool ReadCount(int32_t& count, int64_t recordBytes, int32_t capacity = -1);

  int64_t Remaining() const { return length_ - position_; }
  int64_t Position() const { return position_; }

 private:
  jFile& file_;
  int64_t position_;
  int64_t length_;
};

// Widens a fixed narrow field (cut at its first NUL) with ServiceCodePage into a jString.
void AssignNameField(jString& out, const char* field, std::size_t fieldBytes);

// Item 13: the project header.
struct ProjectHeader {
  int32_t mode = 0;  // 1: tile map
  int32_t width = 0;
  int32_t height = 0;
  jString tileDataFile;
  jString mapDataFile;
  int32_t backgroundCount = 0;  // as read; a name follows only when it is exactly 1
  jString backgroundName;
  // The background shown now; the stage replaces it when it swaps backgrounds.
  jString currentBackground;

  bool Read(ProjectFileReader& in);
  // The number of background names the header holds (0 or 1).
  int32_t BackgroundNameCount() const { return backgroundCount == 1 ? 1 : 0; }
};

struct WarpRecord {
  jString name;
  Rect area;
  int32_t targetTheme = 0;
  int32_t targetStage = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;

  bool Read(ProjectFileReader& in);
  static constexpr int64_t kFileBytes = sizeof(WarpRecordFile);
};

struct AuxRecord {
  int32_t values[4] = {0, 0, 0, 0};

  bool Read(ProjectFileReader& in);
  static constexpr int64_t kFileBytes = sizeof(AuxRecordFile);
};

struct ObjectTypeRecord {
  jString name;
  int32_t typeId = 0;
  int32_t secondValue = 0;
  jString spriteFile;
  jString motionFile;
  int32_t motionIndex = 0;
  float walkSpeed = 0.0f;
  int32_t value = 0;  // low 16 bits go to the map object
  uint8_t movementFlag = 0;
  uint8_t reserved[20] = {};
  jSprite* sprite = nullptr;  // resolved by the load
  jMotionSet* motions = nullptr;

  bool Read(ProjectFileReader& in);
  static constexpr int64_t kFileBytes = sizeof(ObjectTypeRecordFile);
};

struct MonsterTypeRecord {
  jString name;
  int32_t typeId = 0;
  int32_t secondValue = 0;
  jString spriteFile;
  jString motionFile;
  int32_t motionIndex = 0;
  int32_t keptValue = 0;
  float walkSpeed = 0.0f;
  int32_t typeValue = 0;
  uint8_t movementFlag = 0;
  int32_t firstTypeValue = 0;
  int32_t secondTypeValue = 0;
  uint8_t reserved[20] = {};
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;

  bool Read(ProjectFileReader& in);
  uint16_t TypeValue16() const { return static_cast<uint16_t>(typeValue & 0xFFFF); }
  uint8_t FirstTypeByte() const { return static_cast<uint8_t>(firstTypeValue & 0xFF); }
  uint8_t SecondTypeByte() const { return static_cast<uint8_t>(secondTypeValue & 0xFF); }
  static constexpr int64_t kFileBytes = sizeof(MonsterTypeRecordFile);
};

struct NpcTypeRecord {
  jString name;
  int32_t typeId = 0;
  int32_t indexValue = 0;  // 0 or more: the NPC goes into NpcIndex
  jString spriteFile;
  jString motionFile;
  int32_t motionIndex = 0;
  uint8_t movementFlag = 0;
  int32_t walkRange = 0;
  int32_t walkMode = 0;
  float walkSpeed = 0.0f;
  uint8_t reserved[12] = {};
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;

  bool Read(ProjectFileReader& in);
  static constexpr int64_t kFileBytes = sizeof(NpcTypeRecordFile);
};

struct OtherTypeRecord {
  jString name;
  int32_t typeId = 0;
  int32_t secondValue = 0;
  jString spriteFile;
  jString motionFile;
  int32_t motionIndex = 0;
  int32_t firstValue = 0;
  float walkSpeed = 0.0f;
  int32_t value = 0;  // low 16 bits used
  uint8_t movementFlag = 0;
  uint8_t reserved[20] = {};
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;

  bool Read(ProjectFileReader& in);
  static constexpr int64_t kFileBytes = sizeof(OtherTypeRecordFile);
};

struct EquipNpcTypeRecord {
  static constexpr int32_t kPartCount = 11;  // the file carries the first ten
  jString name;
  int32_t typeId = 0;
  jString spriteFile;
  jString motionFile;
  int32_t partValues[kPartCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int32_t motionIndex = 0;
  uint8_t keptByte = 0;
  int32_t walkRange = 0;
  int32_t walkMode = 0;
  float walkSpeed = 0.0f;
  uint8_t movementFlag = 0;
  int32_t indexValue = 0;
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;

  bool Read(ProjectFileReader& in);
  static constexpr int64_t kFileBytes = sizeof(EquipNpcTypeRecordFile);
};

// One placed object (map-object kinds, NPCs, other objects, equipment NPCs share the layout).
// The type record resolved for its type id is set in the pointer of its list's kind.
struct ObjectPlacement {
  jString name;
  int32_t typeId = 0;
  int8_t direction = 1;  // 1 right, -1 left
  float scale = 1.0f;
  int32_t x = 0;
  int32_t y = 0;
  ObjectTypeRecord* objectType = nullptr;
  NpcTypeRecord* npcType = nullptr;
  OtherTypeRecord* otherType = nullptr;
  EquipNpcTypeRecord* equipNpcType = nullptr;

  bool Read(ProjectFileReader& in);
  static constexpr int64_t kFileBytes = sizeof(ObjectPlacementFile);
};

// A placement followed by its walk points: i32 count, then count (x, y) i32 pairs.
struct MonsterSpawn {
  ObjectPlacement placement;
  std::vector<Point> points;
  MonsterTypeRecord* monsterType = nullptr;

  bool Read(ProjectFileReader& in);
  static constexpr int64_t kMinFileBytes = ObjectPlacement::kFileBytes + 4;
};

// A list of `count` records read as its count followed by the records; the list holds exactly
// the records read (none for a count of 0 or less).
template <class Record>
bool ReadRecordList(ProjectFileReader& in, std::vector<Record>& list, int32_t& count) {
  list.clear();
  count = 0;
  int32_t n = 0;
  if (!in.ReadCount(n, Record::kFileBytes)) return false;
  list.resize(static_cast<std::size_t>(n));
  for (auto& record : list)
    if (!record.Read(in)) return false;
  count = n;
  return true;
}

// Monster types: always 100 records, of which the first `count` are read.
bool ReadMonsterTypeList(ProjectFileReader& in, std::vector<MonsterTypeRecord>& list,
                         int32_t& count);
// A placement list of its capacity; with `extent` the count is followed by the layer width and
// height, stored in *width and *height.
bool ReadPlacementList(ProjectFileReader& in, int32_t capacity, bool extent,
                       std::vector<ObjectPlacement>& list, int32_t& count, int32_t* width,
                       int32_t* height);
bool ReadMonsterSpawnList(ProjectFileReader& in, std::vector<MonsterSpawn>& list, int32_t& count);
// A name list (items 5, 9, 11): count then names of `fieldBytes`, at most `capacity`.
bool ReadNameList(ProjectFileReader& in, std::size_t fieldBytes, int32_t capacity,
                  std::vector<jString>& names, int32_t& count);

// Type finders: first record of the list with the id; null when the list is missing, its count
// is below 1 or nothing matches.
template <class Record>
Record* FindTypeRecord(Record* list, int32_t count, int32_t id) {
  if (list == nullptr || count < 1) return nullptr;
  for (int32_t i = 0; i < count; ++i)
    if (list[i].typeId == id) return &list[i];
  return nullptr;
}

// Everything a project file holds, items 1 to 32.
struct ProjectFileContents {
  // Items 1-4.
  jString mapName;
  int32_t headNumber = 0;
  int32_t theme = 0;
  int32_t stage = 0;
  // Items 5-12.
  std::vector<jString> backgroundNames;
  int32_t backgroundNameCount = 0;
  jString tileDataFile;
  jString mapDataFile;
  std::vector<jString> spriteNames;
  int32_t spriteNameCount = 0;
  std::vector<jString> motionNames;
  int32_t motionNameCount = 0;
  // Item 13.
  std::unique_ptr<ProjectHeader> header;
  // Items 14-20.
  std::vector<WarpRecord> warps;
  int32_t warpCount = 0;
  std::vector<AuxRecord> auxRecords;
  int32_t auxCount = 0;
  std::vector<ObjectTypeRecord> objectTypes;
  int32_t objectTypeCount = 0;
  std::vector<MonsterTypeRecord> monsterTypes;
  int32_t monsterTypeCount = 0;
  std::vector<NpcTypeRecord> npcTypes;
  int32_t npcTypeCount = 0;
  std::vector<OtherTypeRecord> otherTypes;
  int32_t otherTypeCount = 0;
  std::vector<EquipNpcTypeRecord> equipNpcTypes;
  int32_t equipNpcTypeCount = 0;
  // Items 21-32, by PlacementListIndex (the spawn slot of `placements` stays empty).
  std::array<std::vector<ObjectPlacement>, kPlacementListCount> placements;
  std::vector<MonsterSpawn> monsterSpawns;
  std::array<int32_t, kPlacementListCount> placementCounts{};
  // Layer extents of kinds 1, 2, 3 and 8: (0, 0, width, height).
  std::array<Rect, 4> layerExtents{};
};

// Items 1-4, from the start of the file.
bool ReadProjectPrefix(ProjectFileReader& in, ProjectFileContents& out);
// Items 5-32, right after the prefix. False (with a log line) when the file ends early or a count
// does not fit the file or its list.
bool ReadProjectBody(ProjectFileReader& in, ProjectFileContents& out);
// Opens the path (no message box) and reads the whole file; false when it cannot be opened or is
// refused.
bool ReadProjectFile(const char16_t* path, ProjectFileContents& out);

}  // namespace vaelmoor
