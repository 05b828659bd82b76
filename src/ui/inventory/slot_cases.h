#pragma once

#include <cstdint>
#include <span>

namespace vaelmoor {

class CGUISlot;

// What a group of slot cells does, by control id: its drawing and its rules for the left and
// the right button and for the mouse move; `buttons` takes both buttons' messages whole for a
// cell that hands them on. A missing rule does nothing. Function pointers stay inside this
// folder. Main thread.
struct SlotCase {
  int32_t first = 0;
  int32_t last = 0;
  void (*render)(CGUISlot&) = nullptr;
  void (*leftDown)(CGUISlot&) = nullptr;
  void (*rightDown)(CGUISlot&) = nullptr;
  void (*hover)(CGUISlot&) = nullptr;
  void (*buttons)(CGUISlot&, uint32_t message, uint64_t wParam, int64_t lParam) = nullptr;
};

// Every case, sorted by first id; no id is in two cases.
std::span<const SlotCase> SlotCases();
// The case that holds `id`, or null.
const SlotCase* FindSlotCase(int32_t id);
// The first id that two cases of `cases` share, or -1 when none does.
int32_t SharedSlotCaseId(std::span<const SlotCase> cases);

}  // namespace vaelmoor
