/*
 * Keeps the installed WarpPointPort in function-local statics, built on first use, with the null
 * port answering until an owner sets another.
 */
#include "gamedata/warp_point_port.h"

namespace vaelmoor {

namespace {

NullWarpPointPort& NullPort() {
  static NullWarpPointPort port;
  return port;
}

WarpPointPort*& Installed() {
  static WarpPointPort* port = &NullPort();
  return port;
}

}  // namespace

void SetWarpPointPort(WarpPointPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

WarpPointPort& GetWarpPointPort() {
  return *Installed();
}

}  // namespace vaelmoor
