#pragma once

#include "net/messenger_own_state_port.h"

namespace vaelmoor {

// The messenger's view of the own character: its index, name and job bytes, the chosen channel,
// the guild grade and the war state. The opt-in option and the channel-move target are kept by
// later folders: ui/'s UiMessengerOwnState wraps this class and answers them.
class StateMessengerOwnState final : public MessengerOwnStatePort {
 public:
  uint32_t OwnCharacterId() override;
  uint16_t SelectedChannelIndex() override;
  std::u16string OptInText() override;
  uint32_t GuildGrade() override;
  void SetGuildGrade(uint32_t grade) override;
  int32_t WarState() override;
  void SetLocalPlayerUpdateFlag() override;
  std::u16string OwnCharacterName() override;
  void OwnJobBytes(uint8_t out[4]) override;
  void SetChannelMoveTarget(uint32_t channel) override;
  uint8_t OwnLevel() override;
  void SetGuildWarState(int32_t mode, int32_t value, int32_t otherGuild) override;
  std::u16string OwnGuildName() override;
  void SetChatRoom(uint8_t amOwner, std::string_view title) override;
  void SetChatRoomLocks(std::span<const uint8_t> locked) override;
  std::u16string WarOpponentName() override;
  int32_t WarOpponentId() override;
  void ClearWarOpponent() override;
};

}  // namespace vaelmoor
