#pragma once

#include "charselect/character_list_port.h"

namespace vaelmoor {

// The chapter's own character list (the one MyCharSelect) behind the port its screen code asks,
// with the requests it sends on the character-select link. Main thread.
class CharacterListAdapter final : public CharacterListPort {
 public:
  int32_t CharacterCount() override;
  int32_t SelectedLockValue() override;
  int32_t CharSlotCount() override;
  void ShowCharacterPage(int32_t page) override;
  void StartGame() override;
  void SendPageRequest(int32_t page) override;
  void SendCreateMode(uint16_t modeWord, int32_t page) override;
  void ReleaseJobPreviews() override;
  bool SelectedRecordTravels() override;
};

}  // namespace vaelmoor
