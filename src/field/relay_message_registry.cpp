/*
 * Holds the one relay handler registry, built on the first call.
 */
#include "field/relay_message_registry.h"

namespace vaelmoor {

RelayMessageRegistry& GetRelayMessageRegistry() {
  static RelayMessageRegistry registry;
  return registry;
}

}  // namespace vaelmoor
