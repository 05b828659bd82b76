#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vaelmoor {

#pragma pack(push, 1)
// The quest dialog list record, indexed by quest number.
struct QuestDialogRecord {
  uint8_t started;     // 0: column B is 1 or more
  uint8_t bytes[7];    // 1..7: C..I
  uint8_t unused8;     // 8
  uint8_t byteJ;       // 9
  uint16_t words[4];   // 10..17: K..N
  char16_t title[64];  // 18: O
  char16_t text[512];  // 146: P, then Q, R, S
};
// The quest table record, indexed by quest number.
struct QuestTableRecord {
  uint8_t started;
  uint8_t bytes[7];
  uint8_t unused8;
  uint8_t byteJ;
  uint16_t words[4];
  uint16_t wordP;       // 18
  char16_t title[64];   // 20: O
  char16_t text[2560];  // 148: Q, then R, S, T
};
// The side record beside each: a text and a number.
struct QuestSideRecord {
  char16_t text[64];
  int32_t value;  // 128
};
#pragma pack(pop)
static_assert(sizeof(QuestDialogRecord) == 1170);
static_assert(sizeof(QuestTableRecord) == 5268);
static_assert(sizeof(QuestSideRecord) == 132);

// The scripting subsystem's quest arrays, indexed by quest number; they grow to hold the
// highest number loaded, up to kQuestNumberLimit. Each count is the number of rows read.
// Main thread.
inline constexpr int32_t kQuestNumberLimit = 10000;
struct QuestArrays {
  std::vector<QuestDialogRecord> dialogList;
  std::vector<QuestSideRecord> dialogSide;
  int32_t dialogCount = 0;
  std::vector<QuestTableRecord> table;
  std::vector<QuestSideRecord> tableSide;
  int32_t tableCount = 0;
};
QuestArrays& GetQuestArrays();

// The .etb forms of the two arrays. A null path does nothing; an unreadable file shows its box
// and leaves the arrays alone; a row whose quest number is negative or not below
// kQuestNumberLimit is skipped (logged); texts are cut to their fields.
void LoadQuestTable(const char16_t* path);
void LoadTableFileChecked(const char16_t* path);

}  // namespace vaelmoor
