#pragma once

#include <cstdint>

namespace vaelmoor {

// The item registration dialog's values the own state keeps between a right click or a click
// that fills the dialog and the request its buttons send; the caption of record 500002 shows the
// result and the value. The pending flags that hold a placement back are the modes' work
// records (ModeWork of ui/), set when a request goes. Main thread.
struct OwnRegister {
  // The exchange's state: 0 refused by the counter, 1 too few, 2 placed, 3 not a registrable
  // item.
  int32_t registerResult = 0;
  int32_t registerCount = 0;
  int32_t registerValue = 0;
};

// The server's count of registrations already made (a field message sets it; 500 is full).
inline int32_t RegisterCounter = 0;

}  // namespace vaelmoor
