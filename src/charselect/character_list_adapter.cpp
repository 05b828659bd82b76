/*
 * Forwards each question or command of the list port to the one MyCharSelect, or builds a message
 * and sends it on the character-select link. It keeps no state, so answers follow the chapter's
 * current selection.
 */
#include "charselect/character_list_adapter.h"

#include "charselect/my_char_select.h"
#include "net/char_sel_server.h"
#include "net/char_select_messages.h"
#include "net/field_msg_header.h"

namespace vaelmoor {

int32_t CharacterListAdapter::CharacterCount() {
  return GetMyCharSelect().CharacterCount();
}

int32_t CharacterListAdapter::SelectedLockValue() {
  const MyCharSelect& c = GetMyCharSelect();
  return c.Entry(c.selected_slot()).lock;
}

int32_t CharacterListAdapter::CharSlotCount() {
  // The namespace is needed: the bare name would mean this member function, not the global value.
  return vaelmoor::CharSlotCount;
}

void CharacterListAdapter::ShowCharacterPage(int32_t page) {
  GetMyCharSelect().ShowCharacterPage(page);
}

void CharacterListAdapter::StartGame() {
  GetMyCharSelect().StartGame();
}

void CharacterListAdapter::ReleaseJobPreviews() {
  GetMyCharSelect().ReleaseJobPreviews();
}

void CharacterListAdapter::SendPageRequest(int32_t page) {
  const auto m = BuildPageRequest(static_cast<uint32_t>(page));
  GetCharSelServer().Send16(m.data());
}

// The mode is the word's low byte (1 begin, 2 end creation).
void CharacterListAdapter::SendCreateMode(uint16_t modeWord, int32_t page) {
  // The mask drops the high byte, so 0x0102 is sent as mode 2.
  const auto m = BuildCreationModeRequest(static_cast<uint8_t>(modeWord & 0xFF),
                                          static_cast<uint32_t>(page), SendSerial.load());
  GetCharSelServer().Send20(m.data());
}

bool CharacterListAdapter::SelectedRecordTravels() {
  const MyCharSelect& c = GetMyCharSelect();
  const CharListEntry& e = c.Entry(c.selected_slot());
  // One non-zero counter of the selected record is enough.
  return e.counters[0] != 0 || e.counters[1] != 0;
}

}  // namespace vaelmoor
