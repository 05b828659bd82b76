#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// One party member as the party code keeps it: character index (negative ends the list), the
// public and local address texts and the port in network order.
struct PartyMemberEntry {
  int32_t index = -1;
  std::string public_address;
  std::string local_address;
  uint16_t port_network = 0;
};

// The party the own character is in, as the relay needs it, and the party table told of the
// party's end. Main thread.
// Implemented by: features/
class PartyPort {
 public:
  virtual ~PartyPort() = default;
  virtual bool InParty() = 0;
  // The members, ended by one whose index is negative (or the end of the list).
  virtual std::vector<PartyMemberEntry> PartyMembers() = 0;
  // The party ended (160) or was left (162, 749): InParty = 0, the party holder's
  // ChatEntrySet::Init, and for a leave HidePartyRecruitControls.
  virtual void OnPartyEnded(bool left) = 0;
};

// Installed until the owner installs its own: not in a party, no members, no state to change.
class NullPartyPort final : public PartyPort {
 public:
  bool InParty() override { return false; }
  std::vector<PartyMemberEntry> PartyMembers() override { return {}; }
  void OnPartyEnded(bool) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetPartyPort(PartyPort* port);
PartyPort& GetPartyPort();

}  // namespace vaelmoor
