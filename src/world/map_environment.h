#pragma once

// The map environment table: one record of eight values per map project, read once at start-up
// from "./Data/Project/proenv.env" and copied out by project name on every map change.
//
// File: little-endian i32 record count, then per record a 32-byte narrow project name in the
// service area's code page (NUL-padded) and eight i32 values; nothing after the last record.

#include <cstdint>
#include <string_view>

namespace vaelmoor {

inline constexpr int32_t kProjectEnvCapacity = 2000;
inline constexpr int32_t kProjectEnvNameChars = 32;
inline constexpr int32_t kProjectEnvValueCount = 8;
inline constexpr const char16_t* kProjectEnvFile = u"./Data/Project/proenv.env";

#pragma pack(push, 1)
// One record as it lies in the file.
struct ProjectEnvFileRecord {
  char name[kProjectEnvNameChars];
  int32_t values[kProjectEnvValueCount];
};
#pragma pack(pop)
static_assert(sizeof(ProjectEnvFileRecord) == 64, "environment file records are 64 bytes");

// One record in memory, also the stage's copy of the current map's environment. Value 0 is the
// lighting mode, value 1 the ambience kind, value 2 a further ambience value; 3 to 7 unused. A
// name of all 32 characters has no terminator: read it through Name().
struct ProjectEnvRecord {
  char16_t name[kProjectEnvNameChars] = {};
  int32_t values[kProjectEnvValueCount] = {};

  std::u16string_view Name() const;
};
static_assert(sizeof(ProjectEnvRecord) == 96, "environment records are 96 bytes");

class ProjectEnvTable {
 public:
  ProjectEnvTable();

  // Reads the whole file. False when it does not open, and also when its count is negative,
  // above the capacity or does not match the file's length (logged; the table stays empty and
  // unflagged). On success both flags are set.
  bool Load(const char16_t* path);
  // Copies the first record whose name equals `name` (case-sensitive, whole name) into `out`;
  // leaves `out` untouched when the table is not loaded, empty or has no such name.
  void Find(std::u16string_view name, ProjectEnvRecord& out) const;

  bool IsLoaded() const { return loaded_ != 0; }
  int32_t Count() const { return count_; }
  const ProjectEnvRecord& Record(int32_t index) const { return records_[index]; }

 private:
  void Clear();

  uint8_t loaded_ = 0;
  uint8_t loaded2_ = 0;
  ProjectEnvRecord records_[kProjectEnvCapacity];
  int32_t count_ = 0;
};

// The process-wide table, loaded by the start-up.
ProjectEnvTable& GetProjectEnvTable();

}  // namespace vaelmoor
