#pragma once

namespace vaelmoor {

// The handler of the fate-war join window's channel button, which leaves the stage for a
// re-login into channel 6. Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class PanicJoinPort {
 public:
  virtual ~PanicJoinPort() = default;
  virtual void OnFateWarChannelButton() = 0;
};

// No handler yet: nothing is asked, shown or sent, and the stage stays.
class NullPanicJoinPort final : public PanicJoinPort {
 public:
  void OnFateWarChannelButton() override {}
};

// Not owned; null restores the null port.
void SetPanicJoinPort(PanicJoinPort* port);
PanicJoinPort& GetPanicJoinPort();

}  // namespace vaelmoor
