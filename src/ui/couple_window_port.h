#pragma once

namespace vaelmoor {

// The couple feature's window as the messenger's couple page opens it. Main thread, inside a
// GUI event.
// Implemented by: none yet (subsystem 27, features/)
class CoupleWindowPort {
 public:
  virtual ~CoupleWindowPort() = default;
  // CoupleSystem::OpenBindDialog: the bind dialog shown with the focus and its fee set.
  virtual void OpenBindDialog() = 0;
};

// No couple feature yet: nothing opens.
class NullCoupleWindowPort final : public CoupleWindowPort {
 public:
  void OpenBindDialog() override {}
};

// Not owned; null restores the null port.
void SetCoupleWindowPort(CoupleWindowPort* port);
CoupleWindowPort& GetCoupleWindowPort();

}  // namespace vaelmoor
