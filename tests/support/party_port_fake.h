#pragma once

#include <vector>

#include "field/party_port.h"

namespace vaelmoor::test {

// Answers with the party set.
class PartyPortFake : public PartyPort {
 public:
  bool InParty() override { return in_party; }
  std::vector<PartyMemberEntry> PartyMembers() override { return members; }

  bool in_party = false;
  std::vector<PartyMemberEntry> members;
};

}  // namespace vaelmoor::test
