/*
 * Keeps one pointer that never becomes null, so callers can use the returned port without a check.
 */
#include "ui/gold_store_cooldown_port.h"

namespace vaelmoor {

namespace {

NullGoldStoreCooldownPort null_port;
GoldStoreCooldownPort* installed = &null_port;

}  // namespace

void SetGoldStoreCooldownPort(GoldStoreCooldownPort* port) {
  installed = port != nullptr ? port : &null_port;
}

GoldStoreCooldownPort& GetGoldStoreCooldownPort() {
  return *installed;
}

}  // namespace vaelmoor
