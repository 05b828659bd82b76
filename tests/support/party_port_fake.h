#pragma once

#include <string>
#include <vector>

#include "field/party_port.h"

namespace vaelmoor::test {

// Answers with the party set; records each end of the party ("PartyLeft" or "PartyEnded").
class PartyPortFake : public PartyPort {
 public:
  bool InParty() override { return in_party; }
  std::vector<PartyMemberEntry> PartyMembers() override { return members; }
  void OnPartyEnded(bool left) override { ended.push_back(left ? "PartyLeft" : "PartyEnded"); }

  bool in_party = false;
  std::vector<PartyMemberEntry> members;
  std::vector<std::string> ended;
};

}  // namespace vaelmoor::test
