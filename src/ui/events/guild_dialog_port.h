#pragma once

namespace vaelmoor {

// The guild war entry request of the NPC dialog (14903), whose checks read the local player's
// partner and action-block states that no folder keeps yet. Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class GuildDialogPort {
 public:
  virtual ~GuildDialogPort() = default;
  virtual void OnGuildWarEnter() = 0;
};

// No handlers yet: nothing is shown, asked or sent.
class NullGuildDialogPort final : public GuildDialogPort {
 public:
  void OnGuildWarEnter() override {}
};

// Not owned; null restores the null port.
void SetGuildDialogPort(GuildDialogPort* port);
GuildDialogPort& GetGuildDialogPort();

}  // namespace vaelmoor
