#pragma once

#include <cstdint>

namespace vaelmoor {

// The global event and costume flags the appearance rules read; main thread.
// Implemented by: none yet, waiting for what nothing defines: the event, second event and
// costume flags are named or set by no feature (features/ would answer).
class AppearanceFlagsPort {
 public:
  virtual ~AppearanceFlagsPort() = default;
  virtual int32_t EventFlag() = 0;
  virtual bool SecondEventFlag() = 0;
  virtual int32_t CostumeFlag() = 0;
};

// No event, no costume.
class NullAppearanceFlagsPort final : public AppearanceFlagsPort {
 public:
  // Waits for: names for the three flags (the appearance rules call them only "a global event
  // flag", "a second global flag" and "a global costume flag") and the features that set them.
  int32_t EventFlag() override { return 0; }
  bool SecondEventFlag() override { return false; }
  int32_t CostumeFlag() override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetAppearanceFlagsPort(AppearanceFlagsPort* port);
AppearanceFlagsPort& GetAppearanceFlagsPort();

}  // namespace vaelmoor
