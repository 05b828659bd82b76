#pragma once

#include "net/guild_benefit_log_port.h"

namespace vaelmoor {

// The purchase log window behind the messenger's received log.
class GuildBenefitLogWindow final : public GuildBenefitLogPort {
 public:
  void ShowGuildBenefitsBuyLog(uint8_t next) override;
};

}  // namespace vaelmoor
