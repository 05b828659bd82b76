/*
 * Keeps the installed port in the shared resources state and hands out a static null port while
 * none is set.
 */
#include "resources/own_growth_port.h"

#include "resources/resource_services.h"

namespace vaelmoor {

void SetOwnGrowthPort(OwnGrowthPort* port) {
  GetResourcesState().own_growth = port;
}

OwnGrowthPort& GetOwnGrowthPort() {
  static NullOwnGrowthPort null_port;
  OwnGrowthPort* port = GetResourcesState().own_growth;
  return port != nullptr ? *port : null_port;
}

}  // namespace vaelmoor
