/*
 * Holds the current soul absorb port, initially the null one, whose answers describe an absent
 * player until another is set.
 */
#include "state/soul_absorb_port.h"

namespace vaelmoor {
namespace {

NullSoulAbsorbPort& NullPort() {
  static NullSoulAbsorbPort port;
  return port;
}

SoulAbsorbPort*& Installed() {
  static SoulAbsorbPort* port = &NullPort();
  return port;
}

}  // namespace

void SetSoulAbsorbPort(SoulAbsorbPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

SoulAbsorbPort& GetSoulAbsorbPort() {
  return *Installed();
}

}  // namespace vaelmoor
