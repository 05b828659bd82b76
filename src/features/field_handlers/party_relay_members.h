#pragma once

#include "field/party_port.h"

namespace vaelmoor {

// The party table as the relay reads it: in a party once the own character is in a member
// list; the members with their addresses, the port from their peer slot; and the party's end.
class PartyRelayMembers final : public PartyPort {
 public:
  bool InParty() override;
  std::vector<PartyMemberEntry> PartyMembers() override;
  void OnPartyEnded(bool left) override;
};

}  // namespace vaelmoor
