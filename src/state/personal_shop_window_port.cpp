/*
 * Holds the process-wide pointer to the current shop window port, swapped through the setter and
 * read through the getter.
 */
#include "state/personal_shop_window_port.h"

namespace vaelmoor {
namespace {

NullPersonalShopWindowPort& NullPort() {
  static NullPersonalShopWindowPort port;
  return port;
}

// Returned by reference so the setter can assign through it.
PersonalShopWindowPort*& Installed() {
  static PersonalShopWindowPort* port = &NullPort();
  return port;
}

}  // namespace

void SetPersonalShopWindowPort(PersonalShopWindowPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

PersonalShopWindowPort& GetPersonalShopWindowPort() {
  return *Installed();
}

}  // namespace vaelmoor
