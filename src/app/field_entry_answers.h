#pragma once

#include "field/field_entry_port.h"

namespace vaelmoor {

// What the field-entry reply reads from the shell and the character selection: the build number
// of the field settings, the character chosen with START, the list entry under the selection and
// the game masters' stealth switch. The login reply carries no text here, so none is sent.
// Main thread.
class FieldEntryAnswers final : public FieldEntryPort {
 public:
  uint32_t ClientBuildNumber() override;
  std::u16string MyCharacterName() override;
  int32_t SelectedCharacterIndex() override;
  SelectedCharacterEntry SelectedCharacter() override;
  // Waits for: which text of the login answers is the login reply text (no answer stores one
  // under that name).
  std::string LoginReplyText() override { return {}; }
  bool StealthMode() override;
};

}  // namespace vaelmoor
