/*
 * Chooses the port at each lookup: the installed one, or a shared fallback built on first use
 * while none is set.
 */
#include "gui/channel_change_port.h"

namespace vaelmoor {

namespace {

NullChannelChangePort& NullPort() {
  static NullChannelChangePort port;
  return port;
}

ChannelChangePort* g_port = nullptr;

}  // namespace

void SetChannelChangePort(ChannelChangePort* port) {
  g_port = port;
}

ChannelChangePort& GetChannelChangePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
