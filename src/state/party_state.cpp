/*
 * Initialises the party list area and exposes the party state inside g_StateState.
 */
#include "state/party_state.h"

#include "state/state_state.h"

namespace vaelmoor {

PartyState::PartyState() {
  PartyListArea.Init();
}

PartyState& GetPartyState() {
  return g_StateState.Party;
}

}  // namespace vaelmoor
