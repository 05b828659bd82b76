#include "features/field_handlers/wire_item_record.h"

#include <cstring>

namespace vaelmoor {

namespace {

struct FieldCopy {
  size_t from;
  size_t to;
  size_t bytes;
};
constexpr FieldCopy kFields[] = {
    {0, 0, 4},   {4, 36, 2},  {6, 40, 2},    {8, 5, 10},    {18, 4, 1},   {20, 44, 4},
    {24, 38, 1}, {28, 48, 4}, {32, 74, 1},   {36, 76, 4},   {40, 15, 20}, {60, 52, 2},
    {64, 84, 4}, {68, 80, 4}, {72, 128, 20}, {112, 176, 4},
};
constexpr size_t kTextFrom = 92;
constexpr size_t kTextBytes = 20;

}  // namespace

void ApplyWireItemRecord(const uint8_t* wire, ItemData& into) {
  auto* bytes = reinterpret_cast<uint8_t*>(&into);
  for (const FieldCopy& f : kFields) std::memcpy(bytes + f.to, wire + f.from, f.bytes);
  // Up to and with the zero; a text without one fills the field, and the lock counter after it
  // is left alone.
  size_t length = 0;
  while (length < kTextBytes && wire[kTextFrom + length] != 0) ++length;
  const size_t copied = length < kTextBytes ? length + 1 : kTextBytes;
  std::memcpy(into.TextB, wire + kTextFrom, copied);
}

}  // namespace vaelmoor
