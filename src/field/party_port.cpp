/*
 * Stores the party port in use; a null argument selects g_null, never an empty pointer.
 */
#include "field/party_port.h"

namespace vaelmoor {
namespace {

NullPartyPort g_null;
PartyPort* g_port = &g_null;

}  // namespace

void SetPartyPort(PartyPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

PartyPort& GetPartyPort() {
  return *g_port;
}

}  // namespace vaelmoor
