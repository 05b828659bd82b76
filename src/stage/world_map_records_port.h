#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// One map entry of the world-map table (the world-map feature's WorldMapView), as the route
// search and the area search read it.
struct WorldMapRecord {
  std::u16string Name;  // the display name
  int32_t Theme = 0;
  int32_t Stage = 0;
  uint8_t Danger = 0;                    // 1: a dangerous area
  std::vector<std::u16string> Names;     // the name list (up to 5)
  std::vector<std::u16string> Npcs;      // the NPC list (up to 5)
  std::vector<std::u16string> MoreNpcs;  // the second NPC list (up to 14)
};

// The world-map table of the world-map feature, searched in table order. Main thread; a record
// stays valid until the feature reloads its table.
// Implemented by: features/
class WorldMapRecordsPort {
 public:
  virtual ~WorldMapRecordsPort() = default;
  virtual int32_t RecordCount() = 0;
  // Null outside [0, count).
  virtual const WorldMapRecord* GetRecord(int32_t index) = 0;
  // The entry the world map's search selected; null when none.
  virtual const WorldMapRecord* SelectedEntry() = 0;
};

// No world-map feature: the table is empty.
class NullWorldMapRecordsPort final : public WorldMapRecordsPort {
 public:
  int32_t RecordCount() override { return 0; }
  const WorldMapRecord* GetRecord(int32_t) override { return nullptr; }
  const WorldMapRecord* SelectedEntry() override { return nullptr; }
};

// Not owned; null restores the null port.
void SetWorldMapRecordsPort(WorldMapRecordsPort* port);
WorldMapRecordsPort& GetWorldMapRecordsPort();

// The first record of the installed table, in table order, that `fits`; null when none does.
template <typename Fits>
const WorldMapRecord* FirstWorldMapRecord(Fits fits) {
  WorldMapRecordsPort& records = GetWorldMapRecordsPort();
  for (int32_t i = 0, n = records.RecordCount(); i < n; ++i) {
    const WorldMapRecord* r = records.GetRecord(i);
    if (r != nullptr && fits(*r)) return r;
  }
  return nullptr;
}

// The first record of a map; null when the table has none.
const WorldMapRecord* WorldMapRecordOf(int32_t theme, int32_t stage);

}  // namespace vaelmoor
