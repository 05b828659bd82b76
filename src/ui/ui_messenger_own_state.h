#pragma once

#include <span>
#include <string>
#include <string_view>

#include "net/messenger_own_state_port.h"
#include "state/state_messenger_own_state.h"

namespace vaelmoor {

// The messenger's view of the own state with what later folders keep: the opt-in option of the
// option file and the stage's channel to move to. Every other question goes to the own state.
// Main thread.
class UiMessengerOwnState final : public MessengerOwnStatePort {
 public:
  uint32_t OwnCharacterId() override { return state_.OwnCharacterId(); }
  uint16_t SelectedChannelIndex() override { return state_.SelectedChannelIndex(); }
  // The option file's messenger line, the text check box 17005 shows.
  std::u16string OptInText() override;
  uint32_t GuildGrade() override { return state_.GuildGrade(); }
  void SetGuildGrade(uint32_t grade) override { state_.SetGuildGrade(grade); }
  int32_t WarState() override { return state_.WarState(); }
  void SetLocalPlayerUpdateFlag() override { state_.SetLocalPlayerUpdateFlag(); }
  std::u16string OwnCharacterName() override { return state_.OwnCharacterName(); }
  void OwnJobBytes(uint8_t out[4]) override { state_.OwnJobBytes(out); }
  // TargetChannelNumber, which every channel move's confirmation reads.
  void SetChannelMoveTarget(uint32_t channel) override;
  uint8_t OwnLevel() override { return state_.OwnLevel(); }
  void SetGuildWarState(int32_t mode, int32_t value, int32_t otherGuild) override {
    state_.SetGuildWarState(mode, value, otherGuild);
  }
  std::u16string OwnGuildName() override { return state_.OwnGuildName(); }
  void SetChatRoom(uint8_t amOwner, std::string_view title) override {
    state_.SetChatRoom(amOwner, title);
  }
  void SetChatRoomLocks(std::span<const uint8_t> locked) override {
    state_.SetChatRoomLocks(locked);
  }
  std::u16string WarOpponentName() override { return state_.WarOpponentName(); }
  int32_t WarOpponentId() override { return state_.WarOpponentId(); }
  void ClearWarOpponent() override { state_.ClearWarOpponent(); }

 private:
  StateMessengerOwnState state_;
};

}  // namespace vaelmoor
