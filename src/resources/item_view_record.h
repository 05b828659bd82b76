#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaelmoor {

// The one process-wide copy of an item's data that the stage shows in its small item window
// (slot 70514): the slot drawing and the item tooltip read it. Only the fields whose use is
// known carry a name of their own; the others are filled and read by the stage. Main thread.
struct ItemViewRecord {
  ItemViewRecord();
  // Back to the shown-nothing state; fields 12 to 17 keep their values, the texts their storage.
  void Reset();

  uint32_t field01 = 1;
  uint32_t itemId = 0;  // the item the slot shows and whose tooltip is drawn
  uint8_t field03 = 0;
  std::array<uint8_t, 11> field04{};
  std::array<uint8_t, 20> field05{};
  uint8_t field06 = 0;
  uint32_t field07 = 0;
  uint16_t field08 = 0;
  int32_t field09 = -1;
  uint32_t field10 = 0;
  uint8_t field11 = 0;
  uint16_t field12 = 0;
  std::array<char, 20> field13{};  // NUL-terminated byte text
  uint8_t field14 = 0;
  uint32_t field15 = 0;
  uint32_t field16 = 0;
  uint32_t field17 = 0;
  std::u16string text18;
  std::u16string caption;  // the window's caption, shown as "- %s -"
  // The sixth, when above 0, is the id the slot shows in place of itemId.
  std::array<uint32_t, 8> shownIds{};
  std::array<char, 20> field21{};
  uint32_t field22 = 0;

  // The id the window's slot shows.
  uint32_t SlotItemId() const { return shownIds[5] > 0 ? shownIds[5] : itemId; }
};

// Built before the client starts and only overwritten afterwards.
extern ItemViewRecord ViewedItem;

}  // namespace vaelmoor
