#pragma once

// Answers the own character values the test sets and records the guild grade it is given.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "net/messenger_own_state_port.h"

namespace vaelmoor::test {

class MessengerOwnStatePortFake final : public MessengerOwnStatePort {
 public:
  uint32_t OwnCharacterId() override { return characterId; }
  uint16_t SelectedChannelIndex() override { return channelIndex; }
  std::u16string OptInText() override { return optIn; }
  uint32_t GuildGrade() override { return grade; }
  void SetGuildGrade(uint32_t value) override {
    grade = value;
    ++gradeWrites;
  }
  int32_t WarState() override { return warState; }
  void SetLocalPlayerUpdateFlag() override { ++localPlayerFlags; }
  std::u16string OwnCharacterName() override { return name; }
  void OwnJobBytes(uint8_t out[4]) override {
    for (int i = 0; i < 4; ++i) out[i] = job[i];
  }

  uint32_t characterId = 0;
  uint16_t channelIndex = 0;
  std::u16string optIn;
  uint32_t grade = 0;
  int gradeWrites = 0;
  int32_t warState = 0;
  int localPlayerFlags = 0;
  void SetChannelMoveTarget(uint32_t channel) override { channelMoveTarget = channel; }

  uint8_t OwnLevel() override { return level; }
  void SetGuildWarState(int32_t mode, int32_t value, int32_t otherGuild) override {
    warStates.push_back({mode, value, otherGuild});
  }
  std::u16string OwnGuildName() override { return guildName; }
  std::u16string guildName;
  void SetChatRoom(uint8_t amOwner, std::string_view title) override {
    roomOwner = amOwner;
    roomTitle = title;
  }
  void SetChatRoomLocks(std::span<const uint8_t> locked) override {
    roomLocks.assign(locked.begin(), locked.end());
  }
  uint8_t roomOwner = 0;
  std::string roomTitle;
  std::vector<uint8_t> roomLocks;
  uint8_t level = 0;
  std::vector<std::array<int32_t, 3>> warStates;

  uint32_t channelMoveTarget = 0;
  std::u16string name;
  uint8_t job[4] = {};
  std::u16string WarOpponentName() override { return opponentName; }
  int32_t WarOpponentId() override { return opponentId; }
  void ClearWarOpponent() override {
    opponentName.clear();
    ++opponentClears;
  }
  std::u16string opponentName;
  int32_t opponentId = 0;
  int opponentClears = 0;
};

}  // namespace vaelmoor::test
