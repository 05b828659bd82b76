#pragma once

namespace vaelmoor {

// The guild-war display as the messenger link's close reaches it: the board and its banner
// queue start over. Main thread.
// Implemented by: features/
class GuildWarDisplayPort {
 public:
  virtual ~GuildWarDisplayPort() = default;
  virtual void ResetGuildWarDisplay() = 0;
};

// No display: nothing to reset.
class NullGuildWarDisplayPort final : public GuildWarDisplayPort {
 public:
  void ResetGuildWarDisplay() override {}
};

// Not owned; null restores the null port.
void SetGuildWarDisplayPort(GuildWarDisplayPort* port);
GuildWarDisplayPort& GetGuildWarDisplayPort();

}  // namespace vaelmoor
