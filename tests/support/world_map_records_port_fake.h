/*
 * Serves map records by index from a vector the test fills, along with a separately chosen
 * selected entry. Fill the vector before handing out pointers, because growing it can invalidate
 * them.
 */
#pragma once

// Installed while it lives; serves the records a test puts in `records`.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "stage/world_map_records_port.h"

namespace vaelmoor::test {

// A record of a map with its display name and the three name lists.
inline WorldMapRecord MapRecord(std::u16string name, int32_t theme, int32_t stage,
                                std::vector<std::u16string> npcs = {},
                                std::vector<std::u16string> moreNpcs = {},
                                std::vector<std::u16string> names = {}) {
  // The world map port fake defines the same function in this namespace, so one source file can
  // include just one of the two headers, and the bodies must stay identical.
  WorldMapRecord r;
  r.Name = std::move(name);
  r.Theme = theme;
  r.Stage = stage;
  r.Npcs = std::move(npcs);
  r.MoreNpcs = std::move(moreNpcs);
  r.Names = std::move(names);
  return r;
}

class WorldMapRecordsPortFake final : public WorldMapRecordsPort {
 public:
  WorldMapRecordsPortFake() { SetWorldMapRecordsPort(this); }
  ~WorldMapRecordsPortFake() override { SetWorldMapRecordsPort(nullptr); }
  WorldMapRecordsPortFake(const WorldMapRecordsPortFake&) = delete;
  WorldMapRecordsPortFake& operator=(const WorldMapRecordsPortFake&) = delete;

  int32_t RecordCount() override { return static_cast<int32_t>(records.size()); }
  const WorldMapRecord* GetRecord(int32_t index) override {
    // With two records, indices 0 and 1 give a pointer, while -1 and 2 give null.
    if (index < 0 || index >= RecordCount()) return nullptr;
    return &records[static_cast<size_t>(index)];
  }
  const WorldMapRecord* SelectedEntry() override { return selected; }

  std::vector<WorldMapRecord> records;
  // Not owned and not checked against `records`; null means no selection.
  const WorldMapRecord* selected = nullptr;
};

}  // namespace vaelmoor::test
