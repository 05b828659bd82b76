#pragma once

#include <cstdint>

namespace vaelmoor {

// The item registration dialog's values the own state keeps between a right click that fills
// the dialog and the request its buttons send. Main thread.
struct OwnRegister {
  // Set while a registration request waits for its answer: nothing more is placed.
  uint8_t registerPendingA = 0;
  uint8_t registerPendingB = 0;
  // 0 refused by the counter, 1 too few, 2 placed, 3 not a registrable item.
  int32_t registerResult = 0;
  int32_t registerCount = 0;
  int32_t registerValue = 0;
  uint8_t reforgeLock = 0;
  uint8_t appraiseLockA = 0;
  uint8_t appraiseLockB = 0;
  int32_t setCollectorKey = 0;
  uint8_t setCollectorFlag = 0;
};

// The server's count of registrations already made (a field message sets it; 500 is full).
inline int32_t RegisterCounter = 0;

}  // namespace vaelmoor
