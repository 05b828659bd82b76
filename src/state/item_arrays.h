#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "gamedata/item_data.h"
#include "state/state_message_bytes.h"

namespace vaelmoor {

// One array of an item message (structure of arrays, one element per slot): where it starts,
// each element's width and the record bytes it fills.
struct ItemArray {
  size_t at;
  size_t width;
  size_t field;
};

// Fills record i of `records` from element i of every array, in array order.
template <size_t N>
void CopyItemArrays(std::array<ItemData, N>& records, const uint8_t* m,
                    std::initializer_list<ItemArray> arrays) {
  for (size_t i = 0; i < N; ++i)
    for (const ItemArray& a : arrays)
      PutRecordBytes(records[i], a.field, m + a.at + a.width * i, a.width);
}

// A single word of a message that fills bytes 48-51 of one equipment slot.
struct SlotWord {
  size_t slot;
  size_t at;
};

template <size_t N>
void CopySlotWords(std::array<ItemData, N>& records, const uint8_t* m,
                   std::initializer_list<SlotWord> words) {
  for (const SlotWord& w : words)
    if (w.slot < N) PutRecordBytes(records[w.slot], 48, m + w.at, 4);
}

}  // namespace vaelmoor
