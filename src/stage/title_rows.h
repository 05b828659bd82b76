#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

#pragma pack(push, 1)
// One shown title of the title window's list 800101, in list order: its key, its name, its
// status character (neither 0 nor '0' while the title is held), its progress and its key again
// (the id the title requests send).
struct TitleRow {
  int32_t key = 0;
  char16_t name[64] = {};
  uint8_t status = 0;
  uint8_t pad[3] = {};
  int32_t progress = 0;
  int32_t id = 0;
};
#pragma pack(pop)
static_assert(sizeof(TitleRow) == 144);
static_assert(offsetof(TitleRow, status) == 132);
static_assert(offsetof(TitleRow, id) == 140);

}  // namespace vaelmoor
