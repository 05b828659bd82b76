/*
 * Gives the network links one CharSelectPort object through which server messages and channel
 * choices reach the character-selection chapter. The class declares no data of its own, so
 * whatever a call keeps has to live elsewhere. Messages arrive as raw byte pointers, and only
 * CopyChannelTable is also told the length.
 */
#pragma once

#include "net/char_select_port.h"

namespace vaelmoor {

// The links' character-selection calls on the one chapter object (GetMyCharSelect).
class CharSelectLinkAdapter final : public CharSelectPort {
 public:
  void Create() override;
  // The groups are passed by const reference to owning pointers, so ownership stays with the
  // caller.
  void TakeServerList(const std::map<int, std::unique_ptr<GroupInfo>>& groups,
                      const std::array<uint8_t, 13>& order) override;
  void SetSelectedChannel(const std::string& address, uint32_t port, uint32_t second_word) override;
  void ClearPendingSelection() override;
  void CopyChannelTable(const uint8_t* message, int32_t length) override;
  void SecondPasswordState(uint8_t state) override;
  void SecondPasswordAccepted() override;
  std::string SelectedChannelAddress() override;
  uint16_t SelectedChannelPort() override;
  void OnCharList(const uint8_t* message) override;
  void OnCharCreated(const uint8_t* message) override;
  void OnCreateRefused() override;
  void OnNameCheck(bool accepted) override;
  void OnCharDeleted(const uint8_t* message, int32_t page) override;
  void OnCharPage(const uint8_t* message) override;
};

}  // namespace vaelmoor
