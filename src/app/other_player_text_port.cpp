#include "app/other_player_text_port.h"

namespace vaelmoor {

namespace {

NullOtherPlayerTextPort& NullPort() {
  static NullOtherPlayerTextPort port;
  return port;
}

OtherPlayerTextPort*& Installed() {
  static OtherPlayerTextPort* port = &NullPort();
  return port;
}

}  // namespace

void SetOtherPlayerTextPort(OtherPlayerTextPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

OtherPlayerTextPort& GetOtherPlayerTextPort() {
  return *Installed();
}

}  // namespace vaelmoor
