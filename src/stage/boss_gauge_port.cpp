/*
 * Keeps one replaceable port pointer that falls back to a do-nothing object; the caller keeps
 * ownership.
 */
#include "stage/boss_gauge_port.h"

namespace vaelmoor {
namespace {

NullBossGaugePort g_null;
BossGaugePort* g_port = &g_null;

}  // namespace

void SetBossGaugePort(BossGaugePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

BossGaugePort& GetBossGaugePort() {
  return *g_port;
}

}  // namespace vaelmoor
