#include "ui/events/guild_benefit_log_window.h"

#include "ui/events/guild_benefits_buy_log.h"

namespace vaelmoor {

void GuildBenefitLogWindow::ShowGuildBenefitsBuyLog(uint8_t next) {
  vaelmoor::ShowGuildBenefitsBuyLog(next);
}

}  // namespace vaelmoor
