#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/resettable_atomic.h"
#include "net/chat_room_state.h"
#include "net/field_msg_header.h"
#include "net/guild_benefit_log.h"
#include "net/guild_benefit_state.h"
#include "net/login_state.h"
#include "net/messenger_question_names.h"
#include "net/messenger_server.h"
#include "net/my_guild_info.h"
#include "platform/constinit.h"

namespace vaelmoor {

// The network folder's value globals in one place, each with its one initial value. The names
// the rest of the client uses (LoginNumber, LocalAddressText, SendSerial, ...) refer to these
// members; ResetNetState puts them back with `= {}`. Constant-initialised, so the messages
// built during static initialisation already read the start serial.
// The messenger's last war-state message: its state word, the war stage number and the two sides'
// ids (-1, that is 65535, until a message stores them).
struct MessengerWarStateBlock {
  int32_t state = 0;
  int32_t stage = 0;
  int16_t sideA = -1;
  int16_t sideB = -1;
};

// The castle war's last status message (3503) as it came: its state, result, time left and
// the two guilds. Guild ids and result -1 until a message stores them.
#pragma pack(push, 1)
struct MessengerCastleStatus {
  uint16_t id = 0;
  int8_t state = 0;
  uint8_t unknown3 = 0;
  int32_t result = -1;
  uint8_t minutes = 0;
  uint8_t seconds = 0;
  int16_t guildB = -1;
  int16_t guildA = -1;
  uint16_t pad14 = 0;
  uint32_t unknown16 = 0;
};
#pragma pack(pop)
static_assert(sizeof(MessengerCastleStatus) == 20);

struct NetState {
  LoginState login;
  std::string localAddressText;
  std::array<uint8_t, 4> localAddressBytes{};
  ResettableAtomic<uint32_t> sendSerial{kFirstSendSerial};
  MessengerNoticeState messengerNoticeState;
  std::u16string pendingStageNotice;
  MessengerViewState messengerViewState;
  MessengerWarStateBlock messengerWarState;
  MessengerCastleStatus castleStatus;
  // The guild directory's ids and names by directory index, for the tooltips and windows; the
  // guild list answer writes the indices of its non-empty records.
  std::array<uint32_t, 2000> guildDirectoryIds{};
  std::array<std::array<char, 20>, 2000> guildDirectoryNames{};
  GuildBenefitState guildBenefitState;
  GuildBenefitLog guildBenefitLog;
  // The own guild information's slots holding one of the guild's three slot items (3113).
  int32_t guildSlotItemCount = 0;
  MessengerQuestionNames messengerQuestions;
  MyGuildInfoRecord myGuildInfo;
  ChatRoomState chatRoomState;
};
extern VAELMOOR_CONSTINIT NetState g_NetState;
extern MessengerWarStateBlock& MessengerWarState;
extern MessengerCastleStatus& CastleStatus;
extern std::array<uint32_t, 2000>& GuildDirectoryIds;
extern std::array<std::array<char, 20>, 2000>& GuildDirectoryNames;

// Puts every value of the network folder back to its process-start state: the values above
// (the login values with ResetLoginState), the messenger sequence and the guild marks, and every
// port back to its null implementation. Tests and a fresh start-up; main thread, links closed.
void ResetNetState();

}  // namespace vaelmoor
