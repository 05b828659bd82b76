#pragma once

namespace vaelmoor {

// The handlers of the fate-war join window's two buttons. Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class PanicJoinPort {
 public:
  virtual ~PanicJoinPort() = default;
  virtual void OnFateWarChannelButton() = 0;
  virtual void OnFateWarJoinButton() = 0;
};

// No handlers yet: nothing is asked, shown or sent.
class NullPanicJoinPort final : public PanicJoinPort {
 public:
  void OnFateWarChannelButton() override {}
  void OnFateWarJoinButton() override {}
};

// Not owned; null restores the null port.
void SetPanicJoinPort(PanicJoinPort* port);
PanicJoinPort& GetPanicJoinPort();

}  // namespace vaelmoor
