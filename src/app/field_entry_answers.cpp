#include "app/field_entry_answers.h"

#include <cstring>

#include "app/frame_loop.h"
#include "charselect/my_char_select.h"
#include "field/field_settings.h"

namespace vaelmoor {

uint32_t FieldEntryAnswers::ClientBuildNumber() {
  return GetFieldSettings().client_build_number;
}

std::u16string FieldEntryAnswers::MyCharacterName() {
  return ChosenCharacterName;
}

int32_t FieldEntryAnswers::SelectedCharacterIndex() {
  return GetMyCharSelect().selected_slot();
}

SelectedCharacterEntry FieldEntryAnswers::SelectedCharacter() {
  SelectedCharacterEntry out;
  const MyCharSelect& select = GetMyCharSelect();
  const int32_t slot = select.selected_slot();
  if (slot < 0) return out;
  const CharListEntry& entry = select.Entry(slot);
  // The name field need not end in a terminator: read it within its 20 bytes.
  const void* end = std::memchr(entry.name, 0, sizeof(entry.name));
  const size_t length = end != nullptr
                            ? static_cast<size_t>(static_cast<const char*>(end) - entry.name)
                            : sizeof(entry.name);
  out.name.assign(entry.name, length);
  out.byte_108 = entry.move_flag;
  return out;
}

bool FieldEntryAnswers::StealthMode() {
  return vaelmoor::StealthMode.load() != 0;
}

}  // namespace vaelmoor
