#pragma once

#include <cstdint>

namespace vaelmoor {

// The own character's condition value, which shows or hides some map objects. Implemented by
// the own state; main thread.
// Implemented by: none yet (subsystem 14, state/)
class OwnConditionPort {
 public:
  virtual ~OwnConditionPort() = default;
  // The condition value.
  virtual int32_t OwnConditionValue() = 0;
};

// No own state: condition 0.
class NullOwnConditionPort final : public OwnConditionPort {
 public:
  int32_t OwnConditionValue() override { return 0; }
};

// The installed OwnConditionPort (not owned); null restores the null one. Main thread.
void SetOwnConditionPort(OwnConditionPort* port);
OwnConditionPort& GetOwnConditionPort();

}  // namespace vaelmoor
