#pragma once

namespace vaelmoor {

class CGUIControl;

// The guild rows whose handlers need what no folder has yet: the guild mark's file selection
// (14457, the stage's file-open thread), the guild founding's name check (14458, the founding
// state and the guild name table) and the guild war entry request's checks (14903, the local
// player's partner and action-block states). Main thread.
// Implemented by: none yet (subsystem 23, ui/)
class GuildDialogPort {
 public:
  virtual ~GuildDialogPort() = default;
  virtual void OnGuildStateCheckButton() = 0;
  virtual void SubmitGuildName(CGUIControl*& remembered) = 0;
  virtual void OnGuildWarEnter() = 0;
};

// No handlers yet: nothing is shown, asked or sent.
class NullGuildDialogPort final : public GuildDialogPort {
 public:
  void OnGuildStateCheckButton() override {}
  void SubmitGuildName(CGUIControl*&) override {}
  void OnGuildWarEnter() override {}
};

// Not owned; null restores the null port.
void SetGuildDialogPort(GuildDialogPort* port);
GuildDialogPort& GetGuildDialogPort();

}  // namespace vaelmoor
