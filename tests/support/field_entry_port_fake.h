/*
 * Supplies the field entry code with a build number, names, a login reply and a selected
 * character, all taken from public fields. It does not register itself, so the test must hand it
 * to the code that needs it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "field/field_entry_port.h"

namespace vaelmoor::test {

// Answers the field entry's questions with the values set.
class FieldEntryPortFake : public FieldEntryPort {
 public:
  uint32_t ClientBuildNumber() override { return build; }
  std::u16string MyCharacterName() override { return name; }
  int32_t SelectedCharacterIndex() override { return selected_index; }
  SelectedCharacterEntry SelectedCharacter() override { return selected; }
  std::string LoginReplyText() override { return reply_text; }
  bool StealthMode() override { return stealth; }

  uint32_t build = 0;
  std::u16string name;
  // Not tied to `selected`: a test that picks a character sets both.
  int32_t selected_index = -1;
  SelectedCharacterEntry selected;
  std::string reply_text;
  bool stealth = false;
};

}  // namespace vaelmoor::test
