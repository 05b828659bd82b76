#pragma once

namespace vaelmoor {

// What the crash handler asks of the subsystems that hold connections and the screen before it
// writes a dump or asks the user. Installed by their owners before any crash; main thread.
class CrashCleanupPort {
 public:
  virtual ~CrashCleanupPort() = default;
  // Closes the login, character-select, field and messenger connections, in that order.
  virtual void DisconnectLinks() = 0;
  // The render device: leave full screen when the client runs in it.
  virtual void LeaveFullScreen() = 0;
};

// Nothing to close or leave.
class NullCrashCleanupPort : public CrashCleanupPort {
 public:
  void DisconnectLinks() override {}
  void LeaveFullScreen() override {}
};

// Not owned; null puts the null port back.
void SetCrashCleanupPort(CrashCleanupPort* port);
CrashCleanupPort& GetCrashCleanupPort();

}  // namespace vaelmoor
