/*
 * Defines the network folder's single state object and the global names that refer to its members.
 * Reads and writes through such a name act on the member itself, so there is no second copy to
 * keep in step. ResetNetState assigns fresh values into the same object, which keeps the
 * references valid, and then resets what is held outside it.
 */
#include "net/net_state.h"

#include "net/guild_benefit_log_port.h"
#include "net/guild_marks.h"
#include "net/guild_war_port.h"
#include "net/messenger_list_port.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_scene_port.h"
#include "net/messenger_stage_port.h"
#include "net/my_tcp.h"
#include "platform/constinit.h"

namespace vaelmoor {

VAELMOOR_CONSTINIT NetState g_NetState;

// References to members of a static object are bound at constant initialisation, so static
// initialisers in other source files can already use these names.
std::atomic<uint8_t>& LaunchLineRefresh = g_NetState.login.launchLineRefresh;
MessengerWarStateBlock& MessengerWarState = g_NetState.messengerWarState;
MessengerCastleStatus& CastleStatus = g_NetState.castleStatus;
std::array<uint32_t, 2000>& GuildDirectoryIds = g_NetState.guildDirectoryIds;
// Shares its index with GuildDirectoryIds: entry i of both describes the same guild.
std::array<std::array<char, 20>, 2000>& GuildDirectoryNames = g_NetState.guildDirectoryNames;
MyGuildInfoRecord& MyGuildInfo = g_NetState.myGuildInfo;
GuildBenefitState& g_GuildBenefitState = g_NetState.guildBenefitState;
GuildBenefitLog& g_GuildBenefitLog = g_NetState.guildBenefitLog;
std::atomic<uint16_t>& LoginNumber = g_NetState.login.loginNumber;
std::atomic<uint8_t>& LoginRequestSent = g_NetState.login.loginRequestSent;
std::atomic<uint8_t>& SecondPasswordState = g_NetState.login.secondPasswordState;
std::atomic<uint8_t>& SecondPasswordConfirmed = g_NetState.login.secondPasswordConfirmed;
std::atomic<uint8_t>& AccountState = g_NetState.login.accountState;
std::atomic<int32_t>& LoginFailureCount = g_NetState.login.loginFailureCount;
std::string& CharSelServerAddress = g_NetState.login.charSelServerAddress;
std::string& CharSelServerPort = g_NetState.login.charSelServerPort;
std::string& MessengerServerAddress = g_NetState.login.messengerServerAddress;
std::string& MessengerServerPort = g_NetState.login.messengerServerPort;
std::string& AccountIdText = g_NetState.login.accountIdText;
std::string& LaunchText1 = g_NetState.login.launchText1;
std::string& LaunchText2 = g_NetState.login.launchText2;
std::string& LaunchText4 = g_NetState.login.launchText4;
std::string& WebCookieText = g_NetState.login.webCookieText;
std::string& KeptPasswordProof = g_NetState.login.keptPasswordProof;
std::atomic<uint32_t>& KeptProofMask = g_NetState.login.keptProofMask;
std::atomic<uint8_t>& MessengerEnabled = g_NetState.login.messengerEnabled;
std::atomic<uint32_t>& MessengerRetryTime = g_NetState.login.messengerRetryTime;
std::atomic<int32_t>& DisconnectReason = g_NetState.login.disconnectReason;
std::string& LocalAddressText = g_NetState.localAddressText;
std::array<uint8_t, 4>& LocalAddressBytes = g_NetState.localAddressBytes;
std::atomic<uint32_t>& SendSerial = g_NetState.sendSerial;
MessengerNoticeState& g_MessengerNoticeState = g_NetState.messengerNoticeState;
std::u16string& PendingStageNotice = g_NetState.pendingStageNotice;
MessengerViewState& g_MessengerViewState = g_NetState.messengerViewState;
ChatRoomState& g_ChatRoomState = g_NetState.chatRoomState;

void ResetNetState() {
  // Builds a temporary NetState whose two directories alone take 48000 bytes (2000 ids of 4 and
  // 2000 names of 20), then assigns it member by member. The assignment as a whole is not atomic,
  // so another thread could see a mix of old and new values; this is why the links must be closed
  // first.
  g_NetState = {};
  ResetLoginState();
  // The assignment above does not reach the messenger sequence and the guild marks, so each has
  // its own reset.
  ResetMessengerSequence();
  ResetGuildMarkState();
  // The ports installed by their owners are forgotten here, so they must be set again before the
  // network code can reach the rest of the client.
  SetMessengerOwnStatePort(nullptr);
  SetMessengerListPort(nullptr);
  SetMessengerStagePort(nullptr);
  SetMessengerScenePort(nullptr);
  SetGuildWarPort(nullptr);
  SetGuildBenefitLogPort(nullptr);
}

}  // namespace vaelmoor
