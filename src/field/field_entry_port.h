#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The selected entry of the character list, as far as the field-entry reply reads it.
struct SelectedCharacterEntry {
  std::string name;      // narrow, client code page
  uint8_t byte_108 = 0;  // the entry's byte at offset 108
};

// What the field-entry reply and its checks read from the shell and the character selection.
// Main thread, inside the field-entry message.
// Implemented by: app/
class FieldEntryPort {
 public:
  virtual ~FieldEntryPort() = default;
  // The build number this client was made as.
  virtual uint32_t ClientBuildNumber() = 0;
  virtual std::u16string MyCharacterName() = 0;
  // The selected entry of the character list, -1 none.
  virtual int32_t SelectedCharacterIndex() = 0;
  virtual SelectedCharacterEntry SelectedCharacter() = 0;
  // The text the reply carries at byte 303.
  virtual std::string LoginReplyText() = 0;
  // The game masters' stealth switch.
  virtual bool StealthMode() = 0;
};

// Installed until the owner installs its own: build 0, no name, nothing selected, an empty reply
// text, stealth off.
class NullFieldEntryPort final : public FieldEntryPort {
 public:
  uint32_t ClientBuildNumber() override { return 0; }
  std::u16string MyCharacterName() override { return {}; }
  int32_t SelectedCharacterIndex() override { return -1; }
  SelectedCharacterEntry SelectedCharacter() override { return {}; }
  std::string LoginReplyText() override { return {}; }
  bool StealthMode() override { return false; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetFieldEntryPort(FieldEntryPort* port);
FieldEntryPort& GetFieldEntryPort();

}  // namespace vaelmoor
