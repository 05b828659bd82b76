/*
 * Both the null port and the pointer are function-local statics, built on first use, so static
 * initialisers elsewhere can call in here in any order.
 */
#include "core/channel_table_port.h"

namespace vaelmoor {

namespace {

NullChannelTablePort& NullPort() {
  static NullChannelTablePort port;
  return port;
}

ChannelTablePort*& Installed() {
  static ChannelTablePort* port = &NullPort();
  return port;
}

}  // namespace

void SetChannelTablePort(ChannelTablePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

ChannelTablePort& GetChannelTablePort() {
  return *Installed();
}

}  // namespace vaelmoor
