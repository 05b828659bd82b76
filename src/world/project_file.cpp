/*
 * Reads a binary project file from front to back into a ProjectFileContents. ReadProjectFile opens
 * the file and wraps it in a ProjectFileReader, which tracks the position and the bytes left;
 * ReadProjectPrefix and then ReadProjectBody pull the fields through it. There are no tags or
 * offsets between the fields, so the order and size of the reads are the format itself, and one
 * wrong size shifts all that follows. Counts of records are checked against the bytes left before
 * the records are read. A failure at any depth comes back as false and ends the reading.
 */
#include "world/project_file.h"

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/code_page.h"
#include "platform/log_sink.h"
#include "tables/j_file.h"

namespace vaelmoor {

// The file structs are copied as they lie on disk.
static_assert(std::endian::native == std::endian::little);

// Derived from the index, so the two answers cannot disagree.
bool PlacementListHasExtent(int32_t list) {
  return PlacementExtentIndex(list) >= 0;
}

// Gives the place in layerExtents for the four lists that carry a width and height after their
// count, and -1 for the rest. A case added here also makes ReadProjectBody expect 8 more bytes in
// that list.
int32_t PlacementExtentIndex(int32_t list) {
  switch (list) {
    case kPlacementKind1:
      return 0;
    case kPlacementKind2:
      return 1;
    case kPlacementKind3:
      return 2;
    case kPlacementKind8:
      return 3;
    default:
      return -1;
  }
}

// Does not seek: `position` must be where the file already stands. A length below it is raised to
// it, so the end never lies before the start.
ProjectFileReader::ProjectFileReader(jFile& file, int64_t position)
    : file_(file), position_(position), length_(file.Length()) {
  if (length_ < position_) length_ = position_;
}

// Asks for the whole count up front, so a read past the end is refused before a byte is consumed.
// The loop is there because one Read may deliver less than it was asked for. When it fails midway,
// the destination holds part of the data and the position has moved on.
bool ProjectFileReader::ReadBytes(void* destination, std::size_t count) {
  if (static_cast<int64_t>(count) > Remaining()) return false;
  auto* out = static_cast<uint8_t*>(destination);
  std::size_t done = 0;
  while (done < count) {
    uint32_t got = 0;
    if (!file_.Read(out + done, static_cast<uint32_t>(count - done), &got) || got == 0) {
      // The file shrank under us: nothing more is to be trusted.
      length_ = position_;
      return false;
    }
    done += got;
    position_ += got;
  }
  return true;
}

// Goes through a local, so `value` keeps its old content when the read fails.
bool ProjectFileReader::ReadI32(int32_t& value) {
  int32_t v = 0;
  if (!ReadBytes(&v, sizeof v)) return false;
  value = v;
  return true;
}

// Consumes the full width of the field however short the name is, which leaves the reader at the
// start of the next field.
bool ProjectFileReader::ReadName(std::size_t fieldBytes, jString& out) {
  std::string field(fieldBytes, '\0');
  if (!ReadBytes(field.data(), fieldBytes)) return false;
  AssignNameField(out, field.data(), fieldBytes);
  return true;
}

// A negative count is read as an empty list, and a negative capacity means no upper limit. The
// size is worked out in 64 bits: a count of 2147483647 with 8-byte records gives 17179869176,
// which is refused instead of wrapping to a small number. `count` is written only on success.
bool ProjectFileReader::ReadCount(int32_t& count, int64_t recordBytes, int32_t capacity) {
  int32_t n = 0;
  if (!ReadI32(n)) return false;
  if (n < 0) n = 0;
  if (capacity >= 0 && n > capacity) {
    PlatformLog("project: list count " + std::to_string(n) + " above its capacity " +
                std::to_string(capacity) + "; file refused");
    return false;
  }
  if (recordBytes > 0 && static_cast<int64_t>(n) * recordBytes > Remaining()) {
    PlatformLog("project: list count " + std::to_string(n) + " larger than the file; refused");
    return false;
  }
  count = n;
  return true;
}

// The name ends at the first zero byte, or at the end of the field when there is none, so bytes
// after the zero are ignored: a field holding "abc", a zero and "xyz" gives "abc". The cut comes
// before the conversion from the service code page.
void AssignNameField(jString& out, const char* field, std::size_t fieldBytes) {
  std::string_view text(field, fieldBytes);
  const std::size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  out.Assign(MultiByteToWide(ServiceCodePage(), text));
}

namespace {

// Consumes exactly sizeof File bytes, so each of the file structs must match the disk layout down
// to its padding, and must be plain data that can be filled byte by byte.
template <class File>
bool ReadFileRecord(ProjectFileReader& in, File& record) {
  return in.ReadBytes(&record, sizeof record);
}

// Takes the width from the array itself, so a field can be resized in its struct without a change
// here.
template <std::size_t N>
void Name(jString& dest, const char (&field)[N]) {
  AssignNameField(dest, field, N);
}

}  // namespace

// Everything is read into locals and stored only at the end, so a file that breaks off leaves the
// header as it was. The count is kept as read: with 2 in the file, backgroundCount is 2 and both
// background names are empty.
bool ProjectHeader::Read(ProjectFileReader& in) {
  int32_t m = 0, w = 0, h = 0, count = 0;
  if (!in.ReadI32(m) || !in.ReadI32(w) || !in.ReadI32(h)) return false;
  jString tile, map, background;
  if (!in.ReadName(kProjectNameBytes, tile) || !in.ReadName(kProjectNameBytes, map)) return false;
  if (!in.ReadI32(count)) return false;
  // A name follows only for a count of exactly 1; 0 or 2 and more carry none.
  if (count == 1 && !in.ReadName(kProjectNameBytes, background)) return false;
  mode = m;
  width = w;
  height = h;
  tileDataFile = tile;
  mapDataFile = map;
  backgroundCount = count;
  backgroundName = background;
  currentBackground = background;
  return true;
}

bool WarpRecord::Read(ProjectFileReader& in) {
  WarpRecordFile f;
  if (!ReadFileRecord(in, f)) return false;
  Name(name, f.name);
  area = Rect{f.left, f.top, f.right, f.bottom};
  targetTheme = f.targetTheme;
  targetStage = f.targetStage;
  targetX = f.targetX;
  targetY = f.targetY;
  return true;
}

// The length is that of the destination array, so the array in the file struct must be at least as
// large.
bool AuxRecord::Read(ProjectFileReader& in) {
  AuxRecordFile f;
  if (!ReadFileRecord(in, f)) return false;
  std::memcpy(values, f.values, sizeof values);
  return true;
}

// The sprite and motion pointers are not in the file. They are cleared before the read, so even a
// failed read leaves no pointer from an earlier use of the record; the other type records do the
// same.
bool ObjectTypeRecord::Read(ProjectFileReader& in) {
  ObjectTypeRecordFile f;
  sprite = nullptr;
  motions = nullptr;
  if (!ReadFileRecord(in, f)) return false;
  Name(name, f.name);
  typeId = f.typeId;
  secondValue = f.secondValue;
  Name(spriteFile, f.spriteFile);
  Name(motionFile, f.motionFile);
  motionIndex = f.motionIndex;
  walkSpeed = f.walkSpeed;
  value = f.value;
  movementFlag = f.movementFlag;
  std::memcpy(reserved, f.reserved, sizeof reserved);
  return true;
}

bool MonsterTypeRecord::Read(ProjectFileReader& in) {
  MonsterTypeRecordFile f;
  sprite = nullptr;
  motions = nullptr;
  if (!ReadFileRecord(in, f)) return false;
  Name(name, f.name);
  typeId = f.typeId;
  secondValue = f.secondValue;
  Name(spriteFile, f.spriteFile);
  Name(motionFile, f.motionFile);
  motionIndex = f.motionIndex;
  keptValue = f.keptValue;
  walkSpeed = f.walkSpeed;
  typeValue = f.typeValue;
  movementFlag = f.movementFlag;
  firstTypeValue = f.firstTypeValue;
  secondTypeValue = f.secondTypeValue;
  std::memcpy(reserved, f.reserved, sizeof reserved);
  return true;
}

bool NpcTypeRecord::Read(ProjectFileReader& in) {
  NpcTypeRecordFile f;
  sprite = nullptr;
  motions = nullptr;
  if (!ReadFileRecord(in, f)) return false;
  Name(name, f.name);
  typeId = f.typeId;
  indexValue = f.indexValue;
  Name(spriteFile, f.spriteFile);
  Name(motionFile, f.motionFile);
  motionIndex = f.motionIndex;
  movementFlag = f.movementFlag;
  walkRange = f.walkRange;
  walkMode = f.walkMode;
  walkSpeed = f.walkSpeed;
  std::memcpy(reserved, f.reserved, sizeof reserved);
  return true;
}

bool OtherTypeRecord::Read(ProjectFileReader& in) {
  OtherTypeRecordFile f;
  sprite = nullptr;
  motions = nullptr;
  if (!ReadFileRecord(in, f)) return false;
  Name(name, f.name);
  typeId = f.typeId;
  secondValue = f.secondValue;
  Name(spriteFile, f.spriteFile);
  Name(motionFile, f.motionFile);
  motionIndex = f.motionIndex;
  firstValue = f.firstValue;
  walkSpeed = f.walkSpeed;
  value = f.value;
  movementFlag = f.movementFlag;
  std::memcpy(reserved, f.reserved, sizeof reserved);
  return true;
}

bool EquipNpcTypeRecord::Read(ProjectFileReader& in) {
  EquipNpcTypeRecordFile f;
  sprite = nullptr;
  motions = nullptr;
  if (!ReadFileRecord(in, f)) return false;
  Name(name, f.name);
  typeId = f.typeId;
  Name(spriteFile, f.spriteFile);
  Name(motionFile, f.motionFile);
  // The file holds ten part values but the record has eleven. The last is set by hand, so a record
  // that is read again does not keep an old one.
  for (int32_t i = 0; i < 10; ++i) partValues[i] = f.partValues[i];
  partValues[10] = -1;  // not in the file
  motionIndex = f.motionIndex;
  keptByte = f.keptByte;
  walkRange = f.walkRange;
  walkMode = f.walkMode;
  walkSpeed = f.walkSpeed;
  movementFlag = f.movementFlag;
  indexValue = f.indexValue;
  return true;
}

// All placement lists share this record, so the pointers for each kind of type are cleared here,
// whichever list is being read.
bool ObjectPlacement::Read(ProjectFileReader& in) {
  ObjectPlacementFile f;
  objectType = nullptr;
  npcType = nullptr;
  otherType = nullptr;
  equipNpcType = nullptr;
  if (!ReadFileRecord(in, f)) return false;
  Name(name, f.name);
  typeId = f.typeId;
  // Only the low eight bits are kept, as a signed value: a stored 255 becomes -1.
  direction = static_cast<int8_t>(f.direction);
  scale = f.scale;
  x = f.x;
  y = f.y;
  return true;
}

// A spawn varies in length: a placement, a count, then 8 bytes for each point. The count is
// checked against the bytes left before the resize, so a damaged one cannot ask for more points
// than the file could hold.
bool MonsterSpawn::Read(ProjectFileReader& in) {
  monsterType = nullptr;
  points.clear();
  if (!placement.Read(in)) return false;
  int32_t n = 0;
  if (!in.ReadCount(n, 8)) return false;
  points.resize(static_cast<std::size_t>(n));
  for (Point& p : points) {
    int32_t xy[2];
    if (!in.ReadBytes(xy, sizeof xy)) return false;
    p.x = xy[0];
    p.y = xy[1];
  }
  return true;
}

// The list always has its full capacity, with default records after the ones read, so `count` and
// not size() tells how many are real. It stays 0 until the last record is in, and a broken list
// therefore counts as empty.
bool ReadMonsterTypeList(ProjectFileReader& in, std::vector<MonsterTypeRecord>& list,
                         int32_t& count) {
  list.assign(kMonsterTypeCapacity, MonsterTypeRecord{});
  count = 0;
  int32_t n = 0;
  if (!in.ReadCount(n, MonsterTypeRecord::kFileBytes, kMonsterTypeCapacity)) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!list[i].Read(in)) return false;
  count = n;
  return true;
}

bool ReadPlacementList(ProjectFileReader& in, int32_t capacity, bool extent,
                       std::vector<ObjectPlacement>& list, int32_t& count, int32_t* width,
                       int32_t* height) {
  list.assign(static_cast<std::size_t>(capacity), ObjectPlacement{});
  count = 0;
  int32_t n = 0;
  if (!in.ReadI32(n)) return false;
  // Width and height lie between the count and the records. They must be consumed even when the
  // caller passes null for them, and they are the reason why the count is checked below and not by
  // ReadCount.
  if (extent) {
    int32_t w = 0, h = 0;
    if (!in.ReadI32(w) || !in.ReadI32(h)) return false;
    if (width != nullptr) *width = w;
    if (height != nullptr) *height = h;
  }
  if (n < 0) n = 0;
  if (n > capacity || static_cast<int64_t>(n) * ObjectPlacement::kFileBytes > in.Remaining()) {
    PlatformLog("project: placement count " + std::to_string(n) + " does not fit (capacity " +
                std::to_string(capacity) + "); file refused");
    return false;
  }
  for (int32_t i = 0; i < n; ++i)
    if (!list[i].Read(in)) return false;
  count = n;
  return true;
}

bool ReadMonsterSpawnList(ProjectFileReader& in, std::vector<MonsterSpawn>& list, int32_t& count) {
  list.assign(kMonsterSpawnCapacity, MonsterSpawn{});
  count = 0;
  int32_t n = 0;
  // The minimum size gives only a first bound, since each spawn may carry points as well. Those
  // are checked spawn by spawn as they are read.
  if (!in.ReadCount(n, MonsterSpawn::kMinFileBytes, kMonsterSpawnCapacity)) return false;
  for (int32_t i = 0; i < n; ++i)
    if (!list[i].Read(in)) return false;
  count = n;
  return true;
}

// Here the list is sized to the count and not to the capacity. After a failure `names` may be
// partly filled while `count` is 0.
bool ReadNameList(ProjectFileReader& in, std::size_t fieldBytes, int32_t capacity,
                  std::vector<jString>& names, int32_t& count) {
  names.clear();
  count = 0;
  int32_t n = 0;
  if (!in.ReadCount(n, static_cast<int64_t>(fieldBytes), capacity)) return false;
  names.resize(static_cast<std::size_t>(n));
  for (jString& name : names)
    if (!in.ReadName(fieldBytes, name)) return false;
  count = n;
  return true;
}

// Must run before ReadProjectBody on the same reader, which only moves forward. After a failure
// the fields read so far stay in `out`.
bool ReadProjectPrefix(ProjectFileReader& in, ProjectFileContents& out) {
  if (!in.ReadName(kProjectMapNameBytes, out.mapName) || !in.ReadI32(out.headNumber) ||
      !in.ReadI32(out.theme) || !in.ReadI32(out.stage)) {
    PlatformLog("project: file ends inside its map name and numbers");
    return false;
  }
  return true;
}

bool ReadProjectBody(ProjectFileReader& in, ProjectFileContents& out) {
  // The chain of && keeps the calls in file order and stops at the first failure, so no later list
  // is read from a wrong position.
  bool ok = ReadNameList(in, kProjectNameBytes, kBackgroundNameCapacity, out.backgroundNames,
                         out.backgroundNameCount) &&
            in.ReadName(kProjectNameBytes, out.tileDataFile) &&
            in.ReadName(kProjectNameBytes, out.mapDataFile) &&
            ReadNameList(in, kProjectNameBytes, kResourceNameCapacity, out.spriteNames,
                         out.spriteNameCount) &&
            ReadNameList(in, kProjectNameBytes, kResourceNameCapacity, out.motionNames,
                         out.motionNameCount);
  if (ok) {
    out.header = std::make_unique<ProjectHeader>();
    ok = out.header->Read(in);
  }
  ok = ok && ReadRecordList(in, out.warps, out.warpCount) &&
       ReadRecordList(in, out.auxRecords, out.auxCount) &&
       ReadRecordList(in, out.objectTypes, out.objectTypeCount) &&
       ReadMonsterTypeList(in, out.monsterTypes, out.monsterTypeCount) &&
       ReadRecordList(in, out.npcTypes, out.npcTypeCount) &&
       ReadRecordList(in, out.otherTypes, out.otherTypeCount) &&
       ReadRecordList(in, out.equipNpcTypes, out.equipNpcTypeCount);
  // The placement lists lie in the file in the order of their index. Monster spawns have their own
  // record and no extent; all the others go through ReadPlacementList.
  for (int32_t list = 0; ok && list < kPlacementListCount; ++list) {
    if (list == kPlacementMonsterSpawns) {
      ok = ReadMonsterSpawnList(in, out.monsterSpawns, out.placementCounts[list]);
      continue;
    }
    const int32_t extent = PlacementExtentIndex(list);
    int32_t width = 0, height = 0;
    ok = ReadPlacementList(in, kPlacementCapacity[list], extent >= 0, out.placements[list],
                           out.placementCounts[list], &width, &height);
    // The extent is stored as a rectangle from the origin, so 1600 by 900 becomes 0, 0, 1600, 900.
    // Lists without an extent have no entry to write.
    if (ok && extent >= 0) out.layerExtents[extent] = Rect{0, 0, width, height};
  }
  if (!ok) PlatformLog("project: file ends early or holds a count that does not fit; refused");
  return ok;
}

// `out` is not cleared first and may be partly filled when the answer is false, so its content
// counts only after true. The result is held in a local so that the file is closed on success and
// failure alike.
bool ReadProjectFile(const char16_t* path, ProjectFileContents& out) {
  if (path == nullptr) return false;
  jFile file;
  if (file.OpenChecked(path, jFile::kBinaryRead, false) == 0) return false;
  ProjectFileReader in(file);
  const bool ok = ReadProjectPrefix(in, out) && ReadProjectBody(in, out);
  file.Close();
  return ok;
}

}  // namespace vaelmoor
