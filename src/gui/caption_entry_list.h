#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

// One entry of the caption window's list (ids 500001 to 500087): the caption window (dialog
// 800000) shows the last active one.
struct CaptionEntry {
  uint32_t id = 0;
  uint8_t active = 0;
  uint8_t option = 255;    // the option byte the inventory may set, 255 until set
  int32_t layoutKind = 1;  // where the window puts its controls for this entry, 1 to 13
  int32_t layoutY = 0;  // the window's y when the entry was laid out (some captions count from it)
};

// Filled by the dialog builder together with dialog 800000; the stage, the GUI handlers and the
// field handlers set and clear the active flags. Main thread.
extern std::vector<CaptionEntry>& CaptionEntryList;

// The id of the last active entry in list order; 0 when the list is empty or none is active.
uint32_t GetActiveListEntryId();

}  // namespace vaelmoor
