/*
 * Reads the environment file into a fixed-size table and answers lookups by a linear search on the
 * project name. Load has ReadRecords check the count against the file's length, and only then
 * converts the narrow names to UTF-16 and fills the table. The loaded flag is set last, and Find
 * does nothing without it. GetProjectEnvTable gives the one shared table.
 */
#include "world/map_environment.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/log_sink.h"
#include "tables/j_file.h"

namespace vaelmoor {

// Records are copied as they lie on disk.
static_assert(std::endian::native == std::endian::little);

std::u16string_view ProjectEnvRecord::Name() const {
  // find returns the end of the array when there is no NUL, so a full 32-character name comes back
  // whole.
  const char16_t* end = std::find(name, name + kProjectEnvNameChars, u'\0');
  return std::u16string_view(name, static_cast<std::size_t>(end - name));
}

ProjectEnvTable::ProjectEnvTable() {
  Clear();
}

void ProjectEnvTable::Clear() {
  loaded_ = 0;
  loaded2_ = 0;
  std::fill(std::begin(records_), std::end(records_), ProjectEnvRecord{});
  count_ = 0;
}

namespace {

bool ReadAll(jFile& file, void* buffer, uint32_t count) {
  auto* out = static_cast<uint8_t*>(buffer);
  uint32_t done = 0;
  // A read may deliver less than asked, so it is repeated for the rest. Zero bytes counts as
  // failure; otherwise the loop would not end at the end of the file.
  while (done < count) {
    uint32_t got = 0;
    if (!file.Read(out + done, count - done, &got) || got == 0) return false;
    done += got;
  }
  return true;
}

// The whole file's records after its count; false (logged) when the file is not exactly the
// count's records long.
bool ReadRecords(jFile& file, std::vector<ProjectEnvFileRecord>& records) {
  const int64_t length = file.Length();
  int32_t count = 0;
  if (length < static_cast<int64_t>(sizeof count) || !ReadAll(file, &count, sizeof count)) {
    PlatformLog("proenv: file too short for its record count; refused");
    return false;
  }
  if (count < 0 || count > kProjectEnvCapacity) {
    PlatformLog("proenv: record count " + std::to_string(count) + " outside 0.." +
                std::to_string(kProjectEnvCapacity) + "; refused");
    return false;
  }
  // Three records need 4 + 3 x 64 = 196 bytes. A longer file is refused as well as a shorter one.
  const int64_t expected =
      static_cast<int64_t>(sizeof count) + int64_t{count} * int64_t{sizeof(ProjectEnvFileRecord)};
  if (length != expected) {
    PlatformLog("proenv: file is " + std::to_string(length) + " bytes, " + std::to_string(count) +
                " records need " + std::to_string(expected) + "; refused");
    return false;
  }
  records.resize(static_cast<std::size_t>(count));
  // A count of 0 is valid and gives a loaded table without records.
  if (count > 0 &&
      !ReadAll(file, records.data(), static_cast<uint32_t>(records.size() * sizeof records[0]))) {
    PlatformLog("proenv: file ended while reading its records; refused");
    return false;
  }
  return true;
}

}  // namespace

bool ProjectEnvTable::Load(const char16_t* path) {
  if (path == nullptr) return false;
  jFile file;
  if (file.OpenChecked(path, jFile::kBinaryRead, false) == 0) return false;
  std::vector<ProjectEnvFileRecord> records;
  const bool ok = ReadRecords(file, records);
  file.Close();
  // Cleared only once the file has opened: a missing file keeps the earlier records, a refused one
  // empties the table.
  Clear();
  if (!ok) return false;
  for (std::size_t k = 0; k < records.size(); ++k) {
    const ProjectEnvFileRecord& in = records[k];
    ProjectEnvRecord& out = records_[k];
    // The view is bounded by the field's size because a 32-byte name has no NUL.
    std::string_view narrow(in.name, sizeof in.name);
    const std::size_t nul = narrow.find('\0');
    if (nul != std::string_view::npos) narrow = narrow.substr(0, nul);
    const std::u16string wide = MultiByteToWide(ServiceCodePage(), narrow);
    // A longer name is cut to the field. After a shorter one the zeros from Clear remain and end
    // it.
    const std::size_t chars = std::min<std::size_t>(wide.size(), kProjectEnvNameChars);
    std::copy_n(wide.begin(), chars, out.name);
    std::copy(std::begin(in.values), std::end(in.values), out.values);
  }
  count_ = static_cast<int32_t>(records.size());
  loaded_ = 1;
  loaded2_ = 1;
  return true;
}

void ProjectEnvTable::Find(std::u16string_view name, ProjectEnvRecord& out) const {
  if (loaded_ == 0) return;
  for (int32_t k = 0; k < count_; ++k) {
    // With duplicate names the lowest index wins.
    if (records_[k].Name() == name) {
      out = records_[k];
      return;
    }
  }
}

ProjectEnvTable& GetProjectEnvTable() {
  // Built on the first call. The records take 2000 x 96 = 192000 bytes, so they lie in static
  // storage, not on the stack.
  static ProjectEnvTable table;
  return table;
}

}  // namespace vaelmoor
