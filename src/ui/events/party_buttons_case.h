#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogs/party_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The party option window's two columns (50401 and 50404 open or close their choices for the
// leader, 50402/50403 and 50405/50406 send the chosen rule), the member menu's leadership and
// kick buttons, each followed by the menu's closing, the yes-answers of the two paid party
// requests (50002, 50102) and of the leave question (50004), which close their box first, and the
// yes-answer of the leadership question (50414), which closes it after. Main thread.
class PartyButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {50002,
                                      50004,
                                      50102,
                                      kPartyExpMenuButton,
                                      kPartyExpShareButton,
                                      kPartyExpMoreButton,
                                      kPartyLootMenuButton,
                                      kPartyLootBasicButton,
                                      kPartyLootFreeButton,
                                      kPartyLeaderEntrustButton,
                                      kPartyKickOutButton,
                                      50414};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The handlers behind the buttons.
void OnPartyExpMenu();
void OnPartyExpShare();
void OnPartyExpMore();
void OnPartyLootMenu();
void OnPartyLootBasic();
void OnPartyLootFree();
void OnPartyLeaderEntrust();
void OnPartyKickOut();
// 50002 asks for request kind 1 (2,000 in money), 50102 for kind 2 (1,000, with the third
// record still empty); only the leader of a party asks.
void OnPartyPaidRequestReply(uint32_t id);
// Leaves the party at once, before the server confirms (325, then 159); refused with box 1010038
// while the party's mini-game match is under way.
void OnPartyLeaveReply();
// Message 513 with the name of the remembered party record, or without one of the messenger's
// selected party row; only the leader of a party sends it.
void OnPartyMemberByNameReplyB();
// Whether the own character is the party's leader (the first record of the member list).
bool OwnCharacterLeadsParty();
// Message 513 with a member's name; the name of the messenger party page's selected row (empty
// when none is).
void SendPartyRequestByName(const std::u16string& name);
std::u16string SelectedMessengerPartyName();

}  // namespace vaelmoor
