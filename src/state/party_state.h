#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// One of the six members the party window, the gauge messages and the peer addressing read.
struct PartyTableMember {
  int32_t id = -1;
  int16_t level = 0;
  std::u16string name;               // at most 20 characters
  std::array<uint32_t, 4> gauges{};  // maximum and current of the first gauge, then the second
  uint16_t value = 0;
  std::string firstAddress;  // dotted, as the member entry carries it
  std::string secondAddress;
  std::array<int32_t, 2> displayWords{-1, -1};
};

// One record of the party's member list: the member's character id (below 0 an empty record),
// name, hit and skill points with their maxima and the inventory place of the item assigned to
// the member (slot below 0 none).
struct PartyMemberRecord {
  int32_t characterId = -1;
  std::array<char16_t, 20> name{};
  int32_t maxHp = 0;
  int32_t hp = 0;
  int32_t maxSp = 0;
  int32_t sp = 0;
  int32_t itemSlot = -1;
  int32_t itemPocket = 0;

  // The name up to its first NUL.
  std::u16string_view Name() const {
    const std::u16string_view all(name.data(), name.size());
    return all.substr(0, all.find(u'\0'));
  }
};

// One member row of the party list: the member's character id, the item its shortcut uses
// (pocket and slot; -1 none) and how often the member may use it.
struct PartyRow {
  int32_t CharacterId = -1;
  int32_t ItemPocket = -1;
  int32_t ShortcutSlot = -1;
  int32_t UseCount = 0;
};

// The party window's state: whether the player is in a party, the pending invitation, the last
// member list and the member records its readers keep. Reset with the folder's state; main
// thread.
struct PartyState {
  PartyState();

  // The player is in a party: the member list sets it, the party's end and every leave clear
  // it. The stage and the windows call it PartyActive.
  uint8_t InParty = 0;
  uint8_t& PartyActive() { return InParty; }
  uint8_t PartyActive() const { return InParty; }
  // The own state's party flag (message 81 sends the party gauges while it is set): written
  // together with InParty by SetInParty, and besides cleared at every stage entry, which keeps
  // InParty (the member list sets both again).
  uint8_t inParty = 0;
  // The player who invited us or whom we invited (-1 none): the invitation and its answer write
  // it, the member list and the acceptance take it in.
  int32_t PendingPartyPeer = -1;
  // The 500-byte party list area: the last member list (157) whole, and the option words that
  // 418 and 924 write into it.
  FieldMsg157 PartyListArea;
  // The six members as the party messages write them (the member list, the gauges, the
  // acceptance, the party's end).
  std::array<PartyTableMember, 6> PartyMemberTable{};
  // The party window's six records: ids, names and gauges copied from PartyMemberTable by
  // ShowPartyTableOnPanel, the item assigned by the window's item cell.
  std::array<PartyMemberRecord, 6> PartyMemberList{};
  // The five rows the party shortcut keys use: no party message fills them yet; the quick
  // bar's refill clears their slot.
  std::array<PartyRow, 5> PartyRows{};

  // Both "in a party" flags at once.
  void SetInParty(uint8_t in) {
    InParty = in;
    inParty = in;
  }
};

PartyState& GetPartyState();

}  // namespace vaelmoor
