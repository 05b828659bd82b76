/*
 * Handles the party page's member buttons, each working on the member selected in the list. The
 * question and its reply are linked only by the selection: the reply reads the name again, so it
 * acts on the row selected when it is answered.
 */
#include "ui/events/messenger_party_controls.h"

#include <string>
#include <string_view>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/party_state.h"
#include "tables/string_tbl.h"
#include "ui/events/case_helpers.h"
#include "ui/events/messenger_request.h"
#include "ui/events/party_buttons_case.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// Without the player's state the party state is not read, and the player counts as being in no
// party.
bool PlayerInParty() {
  return g_pMyInfoState != nullptr && GetPartyState().inParty != 0;
}

// The selected member's name of the party page; notice 1050026 when none is chosen.
std::u16string SelectedPartyName() {
  std::u16string name = SelectedMessengerPartyName();
  if (name.empty()) AddTextNotice(1050026, 255, 0, 0, 1600);
  return name;
}

}  // namespace

void OnPartyMemberButton() {
  if (IsGtEventMap()) return;
  // Tested before party membership, so this notice does not depend on being in a party.
  if (!OwnCharacterLeadsParty()) {
    AddTextNotice(1050047, 255, 0, 0, 1600);
    return;
  }
  if (!PlayerInParty()) return;
  if (const std::u16string name = SelectedPartyName(); !name.empty())
    ShowReadyTextBox(FormatW(StringText(1050002), name), 29512);
}

void OnPartyMemberByNameReply() {
  // Party and leadership are tested again because either can change while the question is open; a
  // failure here is silent.
  if (!PlayerInParty() || !OwnCharacterLeadsParty()) return;
  if (const std::u16string name = SelectedPartyName(); !name.empty()) SendPartyRequestByName(name);
}

void OnPartyMemberByIdButton() {
  if (IsGtEventMap() || !PlayerInParty()) return;
  if (!OwnCharacterLeadsParty()) {
    AddTextNotice(1050029, 255, 0, 0, 1600);
    return;
  }
  const std::u16string name = SelectedPartyName();
  if (name.empty()) return;
  // The message needs the member's character id, which the list name does not give, so it is
  // looked up in the party records. The loop does not stop at a match, and a name found in no
  // record sends nothing.
  for (const PartyMemberRecord& record : GetPartyState().PartyMemberList) {
    if (!SameNameIgnoringCase(record.Name(), name)) continue;
    const FieldMsg160 m = BuildFieldMsg160(record.characterId);
    GetFieldServer().SendPacket(m.data(), FieldMsg160::kSize);
  }
}

}  // namespace vaelmoor
