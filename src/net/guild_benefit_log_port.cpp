/*
 * Routes callers to the installed log window port; null puts the do-nothing object back, so
 * callers need no null test.
 */
#include "net/guild_benefit_log_port.h"

namespace vaelmoor {
namespace {

NullGuildBenefitLogPort g_null;
GuildBenefitLogPort* g_port = &g_null;

}  // namespace

void SetGuildBenefitLogPort(GuildBenefitLogPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GuildBenefitLogPort& GetGuildBenefitLogPort() {
  return *g_port;
}

}  // namespace vaelmoor
