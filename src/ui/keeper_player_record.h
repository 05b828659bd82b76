#pragma once

#include <cstdint>

namespace vaelmoor {

// One player's record of the game keeper: figures, tints, gauge, the move in progress and the
// chosen cell. 108 bytes as the game keeps them; the words without a name here belong to the
// game's rules.
struct QWKeeperPlayerRecord {
  int32_t figure1 = 0;
  int32_t figure2 = 0;  // kept plus 6
  int32_t figure3 = 0;
  int32_t gained = 0;
  uint16_t tint2 = 255;
  uint16_t tint3 = 255;
  uint16_t tint1 = 255;
  uint8_t pad22[2] = {};
  uint32_t gauge = 0;  // full at 118
  uint8_t byte28 = 0;
  uint8_t pad29[3] = {};
  int32_t phase = -1;  // -1: no move in progress; 9: marked cells hidden
  int32_t gainedTimer = 0;
  int32_t figure1Timer = 0;
  int32_t word44 = 0;
  uint8_t itemModeB = 0;
  uint8_t itemModeA = 0;
  int16_t markTime = 0;
  int16_t half52 = -1;
  uint8_t byte54 = 255;
  uint8_t pad55 = 0;
  int16_t half56 = -1;
  uint8_t byte58 = 0;
  uint8_t pad59 = 0;
  int32_t words60[3] = {};
  int32_t takenUnit1 = -1;
  int32_t takenUnit2 = -1;
  int32_t cursorColumn = -1;
  int32_t cursorRow = -1;
  int32_t targetColumn = -1;
  int32_t targetRow = -1;
  int32_t word96 = 0;
  uint16_t half100 = 0;
  uint8_t byte102 = 0;
  uint8_t byte103 = 255;
  int16_t half104 = -1;
  uint8_t trailing[2] = {};

  // Every field to its start value; the two trailing bytes stay.
  void Reset();
  // The chosen cell is set (neither word -1).
  bool HasCursor() const { return cursorColumn != -1 && cursorRow != -1; }
  // The six move words to -1.
  void ClearMove();
};
static_assert(sizeof(QWKeeperPlayerRecord) == 108);

}  // namespace vaelmoor
