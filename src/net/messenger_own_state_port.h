#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vaelmoor {

// What the messenger asks of the own character state and the character choice: the values its
// log-in sends and the guild and war values its notices read or store. Main thread.
// Implemented by: state/
class MessengerOwnStatePort {
 public:
  virtual ~MessengerOwnStatePort() = default;
  virtual uint32_t OwnCharacterId() = 0;
  virtual uint16_t SelectedChannelIndex() = 0;
  // The opt-in setting as the options dialog keeps it (a number as text).
  virtual std::u16string OptInText() = 0;
  // The second word of the guild state record.
  virtual uint32_t GuildGrade() = 0;
  virtual void SetGuildGrade(uint32_t grade) = 0;
  // The own guild war's state: 0 none, 1 declared, 2 at war, 3 ended.
  virtual int32_t WarState() = 0;
  // Sets the flag byte that the local player's per-frame update reads (result 0 of 3141).
  virtual void SetLocalPlayerUpdateFlag() = 0;
  // The own name and the four job bytes (class and three growth steps) of the player state.
  virtual std::u16string OwnCharacterName() = 0;
  virtual void OwnJobBytes(uint8_t out[4]) = 0;
  // The channel a confirmed channel move goes to (channel number, from 1).
  virtual void SetChannelMoveTarget(uint32_t channel) = 0;
  // The level byte of the player state, and the messenger war state set with its value and the
  // other guild (mode 1 starts a guild war).
  virtual uint8_t OwnLevel() = 0;
  virtual void SetGuildWarState(int32_t mode, int32_t value, int32_t otherGuild) = 0;
  // The own guild's name as the guild war fields keep it (at most 20 characters).
  virtual std::u16string OwnGuildName() = 0;
  // The joined room's owner flag and title (client code page, up to its terminator), and the
  // locked flag of each row of the last room list.
  virtual void SetChatRoom(uint8_t amOwner, std::string_view title) = 0;
  virtual void SetChatRoomLocks(std::span<const uint8_t> locked) = 0;
  // The guild war's other guild as the war fields keep it (at most 20 characters) and its id;
  // the war's end forgets the name and empties the war lists of message 304.
  virtual std::u16string WarOpponentName() = 0;
  virtual int32_t WarOpponentId() = 0;
  virtual void ClearWarOpponent() = 0;
};

// Installed until the owner installs its own: character id 0, channel 0, no opt-in text, grade
// and war state 0, nothing stored, no name, job bytes 0, no war opponent.
class NullMessengerOwnStatePort final : public MessengerOwnStatePort {
 public:
  uint32_t OwnCharacterId() override { return 0; }
  uint16_t SelectedChannelIndex() override { return 0; }
  std::u16string OptInText() override { return {}; }
  uint32_t GuildGrade() override { return 0; }
  void SetGuildGrade(uint32_t) override {}
  int32_t WarState() override { return 0; }
  void SetLocalPlayerUpdateFlag() override {}
  std::u16string OwnCharacterName() override { return {}; }
  void OwnJobBytes(uint8_t out[4]) override { out[0] = out[1] = out[2] = out[3] = 0; }
  void SetChannelMoveTarget(uint32_t) override {}
  uint8_t OwnLevel() override { return 0; }
  void SetGuildWarState(int32_t, int32_t, int32_t) override {}
  std::u16string OwnGuildName() override { return {}; }
  void SetChatRoom(uint8_t, std::string_view) override {}
  void SetChatRoomLocks(std::span<const uint8_t>) override {}
  std::u16string WarOpponentName() override { return {}; }
  int32_t WarOpponentId() override { return 0; }
  void ClearWarOpponent() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMessengerOwnStatePort(MessengerOwnStatePort* port);
MessengerOwnStatePort& GetMessengerOwnStatePort();

}  // namespace vaelmoor
