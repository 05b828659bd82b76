#pragma once

namespace vaelmoor {

// The guild rows whose handlers need what no folder has yet: the guild mark's file selection
// (14457, the stage's file-open thread) and the guild war entry request's checks (14903, the
// local player's partner and action-block states). Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class GuildDialogPort {
 public:
  virtual ~GuildDialogPort() = default;
  virtual void OnGuildStateCheckButton() = 0;
  virtual void OnGuildWarEnter() = 0;
};

// No handlers yet: nothing is shown, asked or sent.
class NullGuildDialogPort final : public GuildDialogPort {
 public:
  void OnGuildStateCheckButton() override {}
  void OnGuildWarEnter() override {}
};

// Not owned; null restores the null port.
void SetGuildDialogPort(GuildDialogPort* port);
GuildDialogPort& GetGuildDialogPort();

}  // namespace vaelmoor
