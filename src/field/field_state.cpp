#include "field/field_state.h"

#include "field/character_messages.h"
#include "field/field_server.h"
#include "field/peer_slots.h"
#include "field/periodic_status.h"
#include "field/stage_messages.h"
#include "field/udp_client.h"
#include "field/world_messages.h"
#include "gui/gui_state.h"
#include "net/field_msg_header.h"

namespace vaelmoor {

FieldState g_FieldState;

std::atomic<uint32_t>& SendSerialStep = g_FieldState.sendSerialStep;
int32_t& MyCharacterId = g_FieldState.myCharacterId;
uint32_t& ServerBuildNumber = g_FieldState.serverBuildNumber;
uint16_t& UdpRelayPort = g_FieldState.udpRelayPort;
uint16_t& UdpPort = g_FieldState.udpPort;
std::string& OwnPublicIpText = g_FieldState.ownPublicIpText;
int32_t& LivePeerCount = g_FieldState.livePeerCount;
uint8_t& ArenaRelayMode = g_FieldState.arenaRelayMode;
uint8_t& PvpRelayMode = g_FieldState.pvpRelayMode;
uint8_t& UdpDisabled = g_FieldState.udpDisabled;
ServerTextState& ServerTexts = g_FieldState.serverTexts;
std::array<uint8_t, 256>& ParcelNotice = g_FieldState.parcelNotice;
std::array<uint8_t, 2604>& ParcelList = g_FieldState.parcelList;
int32_t& ConsignmentShopValue = g_FieldState.consignmentShopValue;
std::array<int32_t, 6>& ListingDateTimes = g_FieldState.listingDateTimes;
ResultTextState& ResultTexts = g_FieldState.resultTexts;
std::u16string& AnnouncementText = g_FieldState.announcementText;
TimedEventState& TimedEvents = g_FieldState.timedEvents;
DuelState& Duel = g_FieldState.duel;
FateWarAnnounceState& FateWarAnnounce = g_FieldState.fateWarAnnounce;
uint32_t& RankValue822 = g_FieldState.rankValue822;
int32_t& LeagueValue1818 = g_FieldState.leagueValue1818;
ShoutRecord& g_ShoutRecord = g_FieldState.shoutRecord;
ShoutRecord& g_ShoutWindowRecord = g_FieldState.shoutWindowRecord;
int32_t& ShoutFromChannel = g_FieldState.shoutFromChannel;
int32_t& ShoutChannel = g_FieldState.shoutChannel;
int32_t& GuildWarState = g_FieldState.guildWarState;
uint8_t& Msg677Pending = g_FieldState.msg677Pending;
int32_t& CurrentInventoryPocket = g_FieldState.currentInventoryPocket;
PendingItemConfirmState& PendingItemConfirm = g_FieldState.pendingItemConfirm;
uint8_t& FieldReportsPaused = g_FieldState.fieldReportsPaused;
uint8_t& ChatReportsEnabled = g_FieldState.chatReportsEnabled;
uint8_t& MoneyNoticeFlag = g_FieldState.moneyNoticeFlag;
uint8_t& SpecialModeByte = g_FieldState.specialModeByte;
int32_t& ValueTable909First = g_FieldState.valueTable909First;
std::array<int32_t, 20>& ValueTable909 = g_FieldState.valueTable909;
std::array<int32_t, 16>& PlayerStatBlock = g_FieldState.playerStatBlock;
int32_t& EventValue1827 = g_FieldState.eventValue1827;
uint8_t& OptionFlagByte = g_FieldState.optionFlagByte;
uint32_t& FieldValue586 = g_FieldState.fieldValue586;
uint8_t& Flag590 = g_FieldState.flag590;
uint8_t& Buff8871471Active = g_FieldState.buff8871471Active;
int32_t& Buff8871471Cooldown = g_FieldState.buff8871471Cooldown;
uint8_t& PetMode = g_FieldState.petMode;
uint32_t& PetModeValue = g_FieldState.petModeValue;
std::string& SkillSlotLabel = g_FieldState.skillSlotLabel;
uint32_t& TooltipValue709 = g_FieldState.tooltipValue709;
// The gui's top set is the one the frame draws centred near the top of the screen.
uint8_t& StatusFlagA = g_FieldState.statusFlagA;
uint8_t& StatusFlagB = g_FieldState.statusFlagB;
uint16_t& ForceFaceRight = g_FieldState.forceFaceRight;
uint8_t& StatusStateByte = g_FieldState.statusStateByte;
uint8_t& Theme77StatusP = g_FieldState.theme77StatusP;
uint8_t& Theme77StatusQ = g_FieldState.theme77StatusQ;
int32_t& TcpRecv_TotalSize = g_FieldState.tcpRecvTotalSize;
int32_t& TcpRecv_MaxSize = g_FieldState.tcpRecvMaxSize;
std::atomic<int32_t>& TcpSend_TotalSize = g_FieldState.tcpSendTotalSize;
std::atomic<int32_t>& TcpSend_MaxSize = g_FieldState.tcpSendMaxSize;
std::vector<uint8_t>& InspectRecord = g_FieldState.inspectRecord;
std::vector<uint8_t>& EventRoster = g_FieldState.eventRoster;
int32_t& ProcessingResultState = g_FieldState.processingResultState;
Window758State& Window758 = g_FieldState.window758;
int32_t& AllFlagsClearPending = g_FieldState.allFlagsClearPending;
uint16_t& Value838 = g_FieldState.value838;
uint32_t& LetterQuestState = g_FieldState.letterQuestState;
uint32_t& CurrentLetterQuest = g_FieldState.currentLetterQuest;
uint32_t& QuestMarkValue = g_FieldState.questMarkValue;
char (&Text1043)[17] = g_FieldState.text1043;
uint8_t& ViewingOtherPlayer = g_FieldState.viewingOtherPlayer;
uint8_t& SkillTeachMode = g_FieldState.skillTeachMode;

void ResetFieldState() {
  g_FieldState = {};
  // The serial is the network folder's; the field protocol numbers its messages with it.
  SendSerial = kFirstSendSerial;
  ResetPeriodicStatus();
  ResetAllPeerSlots();
  GetUdpClient().ResetState();
  TopNoticeLines = CNoticeLines{};
}

}  // namespace vaelmoor
