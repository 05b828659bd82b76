#pragma once

#include <cstdint>
#include <initializer_list>

#include "gui/captions_window_ids.h"
#include "gui/item_drag_state.h"

namespace vaelmoor {

// One test of a move's source or destination table: while its dialog is visible (for the
// item-process window 800000, while one of its modes is active) the slots are compared with the
// held item's place or the clicked cell; a match refuses with the notice `text`.
struct SlotTest {
  uint32_t dialog;  // 800000 for the item-process window
  std::initializer_list<int32_t> modes;
  std::initializer_list<uint32_t> slots;
  int32_t text = 1074334;
  // The item-process window's modes count whether the window shows or not.
  bool modesEvenHidden = false;
};

inline constexpr std::initializer_list<uint32_t> kAllProcessSlots = {
    kCaptionsCell1, kCaptionsCell2, kCaptionsCell3, kCaptionsCell4,
    kCaptionsCell5, kCaptionsCell6, kCaptionsCell7};

// The tests in order: 0 go on, 1 taken (the held item let go, the notice shown), 2 a slot
// missing from its dialog. `source` compares the held item's place, else the clicked cell.
int RunSlotTests(std::initializer_list<SlotTest> tests, bool source, const ItemDragRef& held,
                 int32_t cell);

}  // namespace vaelmoor
