/*
 * Hands the messenger request port a function-local static adapter, which outlives every use up to
 * program exit.
 */
#include "net/net_wiring.h"

#include "gui/messenger_request_port.h"
#include "net/messenger_request_adapter.h"

namespace vaelmoor {

void InstallNet() {
  static MessengerRequestAdapter messenger_requests;
  SetMessengerRequestPort(&messenger_requests);
}

}  // namespace vaelmoor
