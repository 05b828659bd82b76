/*
 * Holds the current port in a function-local static, set to the null port on first use, so texts
 * can be handed over before anything is installed.
 */
#include "app/soul_warrior_text_port.h"

namespace vaelmoor {

namespace {

NullSoulWarriorTextPort& NullPort() {
  static NullSoulWarriorTextPort port;
  return port;
}

SoulWarriorTextPort*& Installed() {
  static SoulWarriorTextPort* port = &NullPort();
  return port;
}

}  // namespace

void SetSoulWarriorTextPort(SoulWarriorTextPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

SoulWarriorTextPort& GetSoulWarriorTextPort() {
  return *Installed();
}

}  // namespace vaelmoor
