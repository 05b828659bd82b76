#pragma once

#include <cstdint>

namespace vaelmoor {

// The character list and creation of chapter 3. Implemented by the character list; main thread.
// Implemented by: charselect/
class CharacterListPort {
 public:
  virtual ~CharacterListPort() = default;
  // The characters of the list.
  virtual int32_t CharacterCount() = 0;
  // The selected record's lock value (1 or more: the character waits for deletion).
  virtual int32_t SelectedLockValue() = 0;
  // CharSlotCount of the list answer.
  virtual int32_t CharSlotCount() = 0;
  virtual void ShowCharacterPage(int32_t page) = 0;
  virtual void StartGame() = 0;
  virtual void SendPageRequest(int32_t page) = 0;
  virtual void SendCreateMode(uint16_t modeWord, int32_t page) = 0;
  virtual void ReleaseJobPreviews() = 0;
  // Either travel word (offsets 50 and 52) of the selected record is non-zero.
  virtual bool SelectedRecordTravels() = 0;
};

// No character list yet: no characters, 12 slots, nothing sent or shown.
class NullCharacterListPort final : public CharacterListPort {
 public:
  int32_t CharacterCount() override { return 0; }
  int32_t SelectedLockValue() override { return 0; }
  int32_t CharSlotCount() override { return 12; }
  void ShowCharacterPage(int32_t page) override {}
  void StartGame() override {}
  void SendPageRequest(int32_t page) override {}
  void SendCreateMode(uint16_t modeWord, int32_t page) override {}
  void ReleaseJobPreviews() override {}
  bool SelectedRecordTravels() override { return false; }
};

// The installed CharacterListPort (not owned); null restores the null one. Main thread.
void SetCharacterListPort(CharacterListPort* port);
CharacterListPort& GetCharacterListPort();

}  // namespace vaelmoor
