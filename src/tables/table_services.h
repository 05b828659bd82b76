#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace vaelmoor {

// What the table loaders need from the application shell, reached through hooks so the tables
// build and run before the shell is connected. The shell fills them at start-up on the main
// thread, before the first table loads; tests replace them. Every hook has a safe default.
struct TableServices {
  // Ends the main loop after the current step (the shell's SetQuitFlag). Default: remembered in
  // QuitRequested() only, so a run without a shell still sees that a load asked to quit.
  std::function<void()> set_quit_flag;
  // The chart folder of the resource configuration ("./<area>/Chart"), where every .tbl lives.
  // Default: the folder of service area 0.
  std::function<std::u16string()> chart_folder;
  // The two interface sprite folders ("./<area>/Image/Ui/Main" and "./<area>/Ui/Main").
  std::function<std::u16string()> ui_image_folder;
  std::function<std::u16string()> ui_folder;
};

// Values of the table formats that are ours to choose; they must match the data files.
struct TableSettings {
  // Every .tbl column name and text cell is xor-ed with this byte (and reversed).
  uint8_t tbl_scramble_byte = 0x6D;
  // Key words 2 and 3 of the cipher that opens version-2 .etb files.
  std::array<uint32_t, 2> etb_key_b{0x91C4E27Bu, 0x3F08A5D6u};
};

// Main thread only; replaced at start-up or by tests.
TableServices& GetTableServices();
const TableSettings& GetTableSettings();
void SetTableSettings(const TableSettings& settings);

// Helpers over the hooks, with their defaults applied.
void TablesSetQuitFlag();
bool QuitRequested();       // true once a table asked to quit since the last reset
void ResetQuitRequested();  // tests
std::u16string TablesChartFolder();
std::u16string TablesUiImageFolder();
std::u16string TablesUiFolder();

}  // namespace vaelmoor
