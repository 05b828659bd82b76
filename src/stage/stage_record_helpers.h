#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

class jObject_Effect;
class jObject_Seance;
struct TB_LEARNSKILL;

// One row of the NPC text table: its kind, two keys, the text (512 wide characters), how long
// and in which style it shows, six parameters, two extra values, the next step, its delay and a
// third extra value.
struct NpcTextEntry {
  int32_t Kind = 0;
  int32_t Key1 = -1;
  int32_t Key2 = -1;
  std::array<char16_t, 512> Text{};
  int32_t ShowTime = 0;
  int32_t Style = 0;
  std::array<int32_t, 6> Params{-1, -1, -1, -1, -1, -1};
  int32_t Extra1 = -1;
  int32_t Extra2 = -1;
  int32_t NextStep = -1;
  int32_t DelayTime = 0;
  int32_t Extra3 = 0;
  // Everything back to empty but DelayTime and Extra3, which the loader fills from the row.
  void Clear();
};

// One row of the dungeon text table: its id, the text, show time, camera point, style, three
// parameters, the map it belongs to and its time limit.
struct InDunEntry {
  int32_t Id = -1;
  std::array<char16_t, 512> Text{};
  int32_t ShowTime = 0;
  int32_t CameraX = -1;
  int32_t CameraY = -1;
  int32_t Style = 0;
  std::array<int32_t, 3> Params{-1, -1, -1};
  int32_t Theme = -1;
  int32_t Stage = -1;
  int32_t LimitTime = -1;
  void Clear();
};

// One row of the hidden-price table: an item id and its price.
struct HiddenCashEntry {
  int32_t ItemId = 0;
  int32_t Price = 0;
};

// Entry i (0..5) of an effect's or a summon's six-entry target list, zero-extended; -1 for any
// other index.
int32_t GetTargetEntry(const jObject_Effect& effect, int32_t i);
int32_t GetTargetEntry(const jObject_Seance& seance, int32_t i);

// A text table's show or delay time in seconds as frames (40 a second): a negative time gives
// 0, a time whose frames would pass the int32 range the most that fit.
int32_t TextTimeFrames(int32_t seconds);

// Ascending by required level (compared unsigned).
bool LessByLevelByte(const TB_LEARNSKILL* a, const TB_LEARNSKILL* b);
// Ascending by distance; equal distances and NaN give false.
bool LessByDistance(std::pair<int32_t, float> a, std::pair<int32_t, float> b);

}  // namespace vaelmoor
