#pragma once

// Installed while it lives; serves the records a test puts in `records`.

#include <cstdint>
#include <vector>

#include "stage/world_map_records_port.h"

namespace vaelmoor::test {

class WorldMapRecordsPortFake final : public WorldMapRecordsPort {
 public:
  WorldMapRecordsPortFake() { SetWorldMapRecordsPort(this); }
  ~WorldMapRecordsPortFake() override { SetWorldMapRecordsPort(nullptr); }
  WorldMapRecordsPortFake(const WorldMapRecordsPortFake&) = delete;
  WorldMapRecordsPortFake& operator=(const WorldMapRecordsPortFake&) = delete;

  int32_t RecordCount() override { return static_cast<int32_t>(records.size()); }
  const WorldMapRecord* GetRecord(int32_t index) override {
    if (index < 0 || index >= RecordCount()) return nullptr;
    return &records[static_cast<size_t>(index)];
  }

  std::vector<WorldMapRecord> records;
};

}  // namespace vaelmoor::test
