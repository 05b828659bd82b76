/*
 * Answers the relay from the shared party state, joining each table record's addresses with the
 * port kept in its peer slot.
 */
#include "features/field_handlers/party_relay_members.h"

#include "features/features_state.h"
#include "features/field_handlers/party_table.h"
#include "field/peer_slots.h"
#include "stage/stage_state.h"
#include "state/party_state.h"

namespace vaelmoor {

bool PartyRelayMembers::InParty() {
  return GetPartyState().PartyActive() != 0;
}

std::vector<PartyMemberEntry> PartyRelayMembers::PartyMembers() {
  std::vector<PartyMemberEntry> members;
  // Empty records are listed too, so a caller can meet entries with a negative index.
  for (const PartyTableMember& record : GetPartyState().PartyMemberTable) {
    PartyMemberEntry entry;
    entry.index = record.id;
    entry.public_address = record.firstAddress;
    entry.local_address = record.secondAddress;
    // A negative id has no peer slot to index; such an entry keeps its default port.
    if (IsPeerIndex(record.id))
      entry.port_network = PeerSlots()[static_cast<size_t>(record.id)].address.port_network;
    members.push_back(std::move(entry));
  }
  return members;
}

void PartyRelayMembers::OnPartyEnded(bool left) {
  OnPartyTableEnded(left);
}

}  // namespace vaelmoor
