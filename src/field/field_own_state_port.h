#pragma once

#include <cstdint>

namespace vaelmoor {

// What the field senders ask of the own character state (MyInfoState). Implemented by its
// owner; main thread.
class FieldOwnStatePort {
 public:
  virtual ~FieldOwnStatePort() = default;
  // True while a modal state (trade, shop, dialogs, warp and the like) is active.
  virtual bool IsBusy() = 0;
  // The inventory's request flag: set while an inventory request awaits its answer.
  virtual bool ItemRequestPending() = 0;
  // Sets the request flag and its timer (in the state's own timer units).
  virtual void StartItemRequest(int32_t timer) = 0;
};

// Installed until the owner installs its own: never busy, no request pending, nothing stored.
class NullFieldOwnStatePort final : public FieldOwnStatePort {
 public:
  bool IsBusy() override { return false; }
  bool ItemRequestPending() override { return false; }
  void StartItemRequest(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldOwnStatePort(FieldOwnStatePort* port);
FieldOwnStatePort& GetFieldOwnStatePort();

}  // namespace vaelmoor
