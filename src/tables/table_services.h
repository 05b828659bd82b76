#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaelmoor {

class DungeonWindowPort;
class MapLocationPort;
class TableNoticePort;

// Values of the table formats that are ours to choose; they must match the data files.
struct TableSettings {
  // Every .tbl column name and text cell is xor-ed with this byte (and reversed).
  uint8_t tbl_scramble_byte = 0x6D;
  // Key words 2 and 3 of the cipher that opens version-2 .etb files.
  std::array<uint32_t, 2> etb_key_b{0x91C4E27Bu, 0x3F08A5D6u};
};

// The value globals of the tables folder. Main thread only.
struct TablesState {
  TableSettings settings;
  // Quit requests made by failing table loads since the last reset.
  int32_t quit_requests = 0;
  // The ports the lookups call, installed by their owners; null means the null implementation.
  MapLocationPort* map_location = nullptr;
  TableNoticePort* table_notice = nullptr;
  DungeonWindowPort* dungeon_window = nullptr;
};
TablesState& GetTablesState();
// Puts the tables' settings, counters and ports back to their process-start values (tests).
void ResetTablesState();

const TableSettings& GetTableSettings();
void SetTableSettings(const TableSettings& settings);

// A failing load ends the main loop after the current step (the shell's quit flag) and counts
// the request.
void TablesSetQuitFlag();
bool QuitRequested();        // true once a table asked to quit since the last reset
int32_t QuitRequestCount();  // how often, since the last reset
void ResetQuitRequested();   // tests

// The folders of the resource configuration; before it is loaded (and after it is released),
// the folders of service area 0.
std::u16string TablesChartFolder();    // "./<area>/Chart", where every .tbl lives
std::u16string TablesUiImageFolder();  // "./<area>/Image/Ui/Main"
std::u16string TablesUiFolder();       // "./<area>/Ui/Main"

}  // namespace vaelmoor
