/*
 * Holds the never-null pointer through which the HUD's event queries and overlay draws are
 * answered.
 */
#include "stage/hud_event_port.h"

namespace vaelmoor {
namespace {

NullHudEventPort g_null;
HudEventPort* g_port = &g_null;

}  // namespace

void SetHudEventPort(HudEventPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

HudEventPort& GetHudEventPort() {
  return *g_port;
}

}  // namespace vaelmoor
