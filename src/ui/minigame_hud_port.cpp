/*
 * Keeps the installed HUD port without owning it, and answers with a static null port while none
 * is set.
 */
#include "ui/minigame_hud_port.h"

namespace vaelmoor {

namespace {

NullMinigameHudPort& NullPort() {
  static NullMinigameHudPort port;
  return port;
}

MinigameHudPort* g_port = nullptr;

}  // namespace

void SetMinigameHudPort(MinigameHudPort* port) {
  g_port = port;
}

MinigameHudPort& GetMinigameHudPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
