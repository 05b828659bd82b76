#include "field/field_state.h"

#include "field/character_messages.h"
#include "field/field_server.h"
#include "field/field_settings.h"
#include "field/peer_slots.h"
#include "field/periodic_status.h"
#include "field/stage_messages.h"
#include "field/udp_client.h"
#include "field/world_messages.h"
#include "net/field_msg_header.h"

namespace vaelmoor {

std::atomic<uint32_t> SendSerialStep{0};
int32_t MyCharacterId = -1;
uint32_t ServerBuildNumber = 0;
uint16_t UdpRelayPort = 0;
uint16_t UdpPort = 8000;
std::string OwnPublicIpText;
int32_t LivePeerCount = 0;
uint8_t ArenaRelayMode = 0;
uint8_t PvpRelayMode = 0;
uint8_t UdpDisabled = 0;
int32_t FieldEventState = 0;
uint8_t Msg677Pending = 0;
int32_t CurrentInventoryPocket = 1;
PendingItemConfirmState PendingItemConfirm;
uint8_t FieldReportsPaused = 0;
uint8_t ChatReportsEnabled = 0;
uint8_t MiniGameFeatureActive = 0;
uint8_t MoneyNoticeFlag = 0;
int32_t ValueTable909First = 0;
std::array<int32_t, 20> ValueTable909{};
std::array<int32_t, 16> PlayerStatBlock{};
int32_t EventValue1827 = 0;
uint8_t OptionFlagByte = 0;
uint32_t FieldValue586 = 0;
uint8_t Flag590 = 0;
uint8_t Buff8871471Active = 0;
int32_t Buff8871471Cooldown = 0;
uint8_t PetMode = 0;
uint32_t PetModeValue = 0;
std::string SkillSlotLabel;
uint32_t TooltipValue709 = 0;
CNoticeLines ServerNoticeLines;
uint8_t StatusInputFlagA = 0;
uint8_t StatusInputFlagB = 0;
uint8_t StatusStateByte = 0;
uint8_t Theme77StatusP = 0;
uint8_t Theme77StatusQ = 0;
int32_t TcpRecv_TotalSize = 0;
int32_t TcpRecv_MaxSize = 0;
std::atomic<int32_t> TcpSend_TotalSize{0};
std::atomic<int32_t> TcpSend_MaxSize{0};

void ResetFieldState() {
  SendSerial = 1;
  SendSerialStep = 0;
  MyCharacterId = -1;
  ServerBuildNumber = 0;
  UdpRelayPort = 0;
  UdpPort = GetFieldSettings().udp_first_port;
  OwnPublicIpText.clear();
  LivePeerCount = 0;
  ArenaRelayMode = 0;
  PvpRelayMode = 0;
  UdpDisabled = 0;
  FieldEventState = 0;
  Msg677Pending = 0;
  CurrentInventoryPocket = 1;
  PendingItemConfirm = {};
  FieldReportsPaused = 0;
  ChatReportsEnabled = 0;
  MiniGameFeatureActive = 0;
  MoneyNoticeFlag = 0;
  ValueTable909First = 0;
  ValueTable909 = {};
  PlayerStatBlock = {};
  EventValue1827 = 0;
  OptionFlagByte = 0;
  FieldValue586 = 0;
  Flag590 = 0;
  Buff8871471Active = 0;
  Buff8871471Cooldown = 0;
  PetMode = 0;
  PetModeValue = 0;
  SkillSlotLabel.clear();
  TooltipValue709 = 0;
  ServerNoticeLines = CNoticeLines{};
  StatusInputFlagA = 0;
  StatusInputFlagB = 0;
  StatusStateByte = 0;
  Theme77StatusP = 0;
  Theme77StatusQ = 0;
  ResetPeriodicStatus();
  ResetCharacterMessages();
  ResetWindow758();
  AllFlagsClearPending = 0;
  ResetWorldMessages();
  TcpRecv_TotalSize = 0;
  TcpRecv_MaxSize = 0;
  TcpSend_TotalSize = 0;
  TcpSend_MaxSize = 0;
  FieldSendBlocked = 0;
  ResetAllPeerSlots();
  GetUdpClient().ResetState();
}

}  // namespace vaelmoor
