/*
 * Passes character-select calls from the link on to the single chapter object and keeps no state
 * of its own. Server, character and second-password answers go in this way, and the selected
 * channel's address and port come back out. Some calls do more than forward: they narrow integers,
 * leave out a parameter or make several chapter calls in order.
 */
#include "charselect/char_select_link_adapter.h"

#include "charselect/my_char_select.h"

namespace vaelmoor {

void CharSelectLinkAdapter::Create() {
  GetMyCharSelect().Create();
}

void CharSelectLinkAdapter::TakeServerList(const std::map<int, std::unique_ptr<GroupInfo>>& groups,
                                           const std::array<uint8_t, 13>&) {
  // The 13-byte array is not used; the table is built from the groups alone.
  GetMyCharSelect().FillChannelTable(groups);
}

void CharSelectLinkAdapter::SetSelectedChannel(const std::string& address, uint32_t port,
                                               uint32_t second_word) {
  // All three values go into the record selected at this moment, so the selection must be in range
  // first; otherwise each setter does nothing.
  MyCharSelect& c = GetMyCharSelect();
  c.SetSelectedChannelAddress(address);
  // Only the low 16 bits are kept: 0x12345 becomes 0x2345.
  c.SetSelectedChannelPort(static_cast<uint16_t>(port));
  c.SetSelectedChannelWord1(static_cast<uint16_t>(second_word));
}

// The selection answer zeroes the chapter's ambience state.
void CharSelectLinkAdapter::ClearPendingSelection() {
  GetMyCharSelect().ResetAmbienceState();
}

void CharSelectLinkAdapter::CopyChannelTable(const uint8_t* message, int32_t length) {
  GetMyCharSelect().CopyChannelTable(message, static_cast<size_t>(length));
}

void CharSelectLinkAdapter::SecondPasswordState(uint8_t state) {
  MyCharSelect& c = GetMyCharSelect();
  c.OnSecondPasswordState(state);
  // The chapter gets the state as received, while the button knows only 0 and 1, so a state of 3
  // becomes 1.
  c.SetSecondPasswordButton(state != 0 ? 1 : 0);
}

void CharSelectLinkAdapter::SecondPasswordAccepted() {
  GetMyCharSelect().OnSecondPasswordAccepted();
}

std::string CharSelectLinkAdapter::SelectedChannelAddress() {
  return GetMyCharSelect().GetSelectedChannelAddress();
}

uint16_t CharSelectLinkAdapter::SelectedChannelPort() {
  return GetMyCharSelect().GetSelectedChannelPort();
}

void CharSelectLinkAdapter::OnCharList(const uint8_t* message) {
  GetMyCharSelect().OnCharacterList(message);
}

void CharSelectLinkAdapter::OnCharCreated(const uint8_t* message) {
  GetMyCharSelect().OnCreateAnswer(message);
}

void CharSelectLinkAdapter::OnCreateRefused() {
  GetMyCharSelect().OnCreateRefused();
}

void CharSelectLinkAdapter::OnNameCheck(bool accepted) {
  GetMyCharSelect().OnNameCheck(accepted);
}

// The chapter shows the deleted slot's page itself.
void CharSelectLinkAdapter::OnCharDeleted(const uint8_t* message, int32_t) {
  GetMyCharSelect().OnCharacterDeleted(message);
}

void CharSelectLinkAdapter::OnCharPage(const uint8_t* message) {
  GetMyCharSelect().OnCharacterPage(message);
}

}  // namespace vaelmoor
