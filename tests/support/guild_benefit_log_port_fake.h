#pragma once

// Records the purchase log window's openings with the page the log had then; installs itself
// while it lives.

#include <cstdint>
#include <utility>
#include <vector>

#include "net/guild_benefit_log.h"
#include "net/guild_benefit_log_port.h"

namespace vaelmoor::test {

class GuildBenefitLogPortFake final : public GuildBenefitLogPort {
 public:
  GuildBenefitLogPortFake() { SetGuildBenefitLogPort(this); }
  ~GuildBenefitLogPortFake() override { SetGuildBenefitLogPort(nullptr); }
  void ShowGuildBenefitsBuyLog(uint8_t next) override {
    calls.emplace_back(next, g_GuildBenefitLog.page);
  }

  std::vector<std::pair<uint8_t, int32_t>> calls;  // (next, page at the call)
};

}  // namespace vaelmoor::test
