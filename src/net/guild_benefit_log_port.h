#pragma once

#include <cstdint>

namespace vaelmoor {

// The purchase log window that a received guild benefit log (3918) opens on its first page.
// Main thread.
// Implemented by: ui/
class GuildBenefitLogPort {
 public:
  virtual ~GuildBenefitLogPort() = default;
  // 0 the previous page, 1 the next; the log and its page are in g_GuildBenefitLog.
  virtual void ShowGuildBenefitsBuyLog(uint8_t next) = 0;
};

// Installed until the owner installs its own: the log is kept, no window opens.
class NullGuildBenefitLogPort final : public GuildBenefitLogPort {
 public:
  void ShowGuildBenefitsBuyLog(uint8_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetGuildBenefitLogPort(GuildBenefitLogPort* port);
GuildBenefitLogPort& GetGuildBenefitLogPort();

}  // namespace vaelmoor
