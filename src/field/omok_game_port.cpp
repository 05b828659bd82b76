/*
 * Stores the omok port; a null g_port means none is installed, and NullPort, built on first use,
 * answers.
 */
#include "field/omok_game_port.h"

namespace vaelmoor {

namespace {

NullOmokGamePort& NullPort() {
  static NullOmokGamePort port;
  return port;
}

OmokGamePort* g_port = nullptr;

}  // namespace

void SetOmokGamePort(OmokGamePort* port) {
  g_port = port;
}

OmokGamePort& GetOmokGamePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
