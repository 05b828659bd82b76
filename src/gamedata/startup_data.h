#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vaelmoor {

class jSprite;
class jMotionSet;

// The base male and female character sprites and motion sets (owned here until exit).
extern std::unique_ptr<jSprite>& BoySprite;
extern std::unique_ptr<jMotionSet>& BoyMotionSet;
extern std::unique_ptr<jSprite>& GirlSprite;
extern std::unique_ptr<jMotionSet>& GirlMotionSet;
// The interface sprites "rating.spr" and "o_brin.spr" (the stage draws the second).
extern std::unique_ptr<jSprite>& RatingSprite;
extern std::unique_ptr<jSprite>& OBrinSprite;
// The sprite cursor's "cursor.spr" and "cursor.mot"; each null when its file failed.
extern std::unique_ptr<jSprite>& CursorSprite;
extern std::unique_ptr<jMotionSet>& CursorMotionSet;

// Theme numbers are 16-bit; each has one signed value from the theme table (0 when unnamed).
inline constexpr size_t kThemeNumberCount = 65536;
// Copies the theme table's values, sign-extended, and deletes the table (it loads first when
// its loaded flag is clear).
void FillThemeValues();
// ThemeValues: indexed by theme number (empty before the table was read).
const std::vector<int32_t>& ThemeValues();
// The value of a theme number; 0 for a number no record named.
int32_t ThemeValue(int32_t theme);

// The .tbl tables created first and the keyed tables; always true.
bool LoadNewTables();
// WeaponAccTbl's 20-byte records in key order; the table object is deleted afterwards. A table
// that failed to load (it has shown why) gives no records.
std::vector<std::array<uint8_t, 20>> TakeWeaponAccRecords();
// The game's cursor set with its animated start-up cursors, when absent; the application's
// release of the global objects deletes it.
void CreateStartupCursors();
// Loads the sprite cursor's two files and lets the owner of the cursor object create it; without
// either file, or without the object, the system cursor shows instead.
void LoadCursorObject();
// The steps that later subsystems own go through StartupStepsPort; the chapter table is the
// application's to fill before it calls this. 1 when every step succeeded; -1 when a data file
// start-up depends on failed ("item table read failed." is shown for the item file); 0 when an
// avatar sprite pack failed (later packs are then not loaded). Main thread, once per process.
int InitGameData();

// The monster list, then the spirit, pet, doll and shop-NPC path lists (once, after the 3D
// start-up).
void BuildSpritePathLists();

// The configured table folder (./zKorea/table without a configuration) and the paths the data
// start-up builds in it.
std::u16string TableFolder();
std::u16string TableFilePath(const std::u16string& name);

}  // namespace vaelmoor
