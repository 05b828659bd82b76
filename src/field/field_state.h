#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/resettable_atomic.h"
#include "field/field_settings.h"
#include "field/game_clock.h"
#include "field/relay_modes.h"
#include "field/shout_record.h"
#include "field/stage_messages.h"
#include "gui/notice_lines.h"

namespace vaelmoor {

// Process-wide values of the field protocol. Main thread unless marked; the field-entry message
// writes most of them while nothing is being sent.

// The amount SendSerial advances per complete send (the serial itself is net's SendSerial).
extern std::atomic<uint32_t>& SendSerialStep;
// The own character index from the field-entry message; also the own peer slot. -1 before.
extern int32_t& MyCharacterId;
// The build number the server expects (field-entry message, byte 16).
extern uint32_t& ServerBuildNumber;
// The relay's UDP port (host order) and the own relay port the bind search reached.
extern uint16_t& UdpRelayPort;
extern uint16_t& UdpPort;
// The own address as the field server sees it, dotted.
extern std::string& OwnPublicIpText;
// Live peer slots among the 2000.
extern int32_t& LivePeerCount;

// The parcel notice (416) that dialog 15300's statics draw, the parcel list (720) and the
// consignment shop's value (426's i16 at 14).
extern std::array<uint8_t, 256>& ParcelNotice;
extern std::array<uint8_t, 2604>& ParcelList;
extern int32_t& ConsignmentShopValue;
// The result messages' values: 505's timed text and its frames (counted down by its drawing),
// the name and value of the request 739 answers (the requesting dialog keeps the name) and
// the duel confirmation's value (770).
struct ResultTextState {
  std::u16string timedText505;
  int32_t timedText505Frames = 0;
  std::u16string requestName739;
  uint32_t requestValue739 = 0;
  uint32_t duelConfirmValue = 0;
};
extern ResultTextState& ResultTexts;
// The announcement that the deposit result (518) last formatted; the NPC balloon of type 4300106
// shows it.
extern std::u16string& AnnouncementText;
// The timed events' values read by the stage and their windows: the game clock block of 352
// and its arrival (timeGetTime), the board-game value (397), the three-entry ranking (393), the
// stage's raid time value and the value the scripts' blood-room check answers (the raw raid
// time of 374 or 455).
struct TopThreeEntry {
  std::array<uint16_t, 4> values{};
  std::u16string name;  // at most 127 characters
};
struct TopThreeRecord {
  int32_t count = 0;
  std::array<TopThreeEntry, 3> entries;
  void SetEntry(int32_t n, uint16_t a, uint16_t b, uint16_t c, uint16_t d,
                const std::u16string& name);
};
struct TimedEventState {
  GameClock gameClock;
  int16_t boardGameValue = 0;
  TopThreeRecord topThree;
  int32_t raidTimeValue = 0;
  uint32_t bloodRoomValue = 0;
};
extern TimedEventState& TimedEvents;
// The battle match (duel) the stage and the scene read: the two duelling characters, the two
// countdown words and the result kind, the opponent value of 674, the pending request and its
// target, the duel names and the five frame counters the stage update counts down.
struct DuelState {
  uint32_t BattleMatchPlayerA = 0;
  uint32_t BattleMatchPlayerB = 0;
  int32_t countdownA = 0;
  int32_t countdownB = 0;
  int32_t resultKind = 0;
  int32_t duelValue = 0;
  uint8_t DuelRequestOpen = 0;
  uint32_t DuelTarget = 0;
  std::u16string nameA;
  std::u16string nameB;
  int32_t NoticeTimer = 0;
  int32_t AnnounceTimer = 0;
  int32_t PassTimer = 0;
  int32_t ShortResultTimer = 0;
  int32_t ResultTimer = 0;
};
extern DuelState& Duel;
// The stage's faction-war announcement (FateWarAnnounce), which its update counts down and its
// draw shows by kind; the war messages write it.
struct FateWarAnnounceState {
  int32_t kind = 0;  // 0..3, -1 after a reset
  int32_t timer = 0;
  uint8_t pending = 0;
  int32_t pendingDelay = 0;
  uint8_t pendingSide = 0;
  uint8_t warEntered = 0;
  uint8_t ownSide = 0;
  int32_t secondValue = 0;
};
extern FateWarAnnounceState& FateWarAnnounce;
// The infinity dungeon's ranking value (822's u32 at 964) and the league's value of 1818's
// kind 6, read by their windows.
extern uint32_t& RankValue822;
extern int32_t& LeagueValue1818;
// The six values of the last listing dates message (806); the first five are times in seconds.
extern std::array<int32_t, 6>& ListingDateTimes;
// The server texts' globals: the kind-6 text the stage shows when it fades in, the four
// event texts (923) with their flag, the event period (939), the last game-master diagnostics
// block (974, kept whole) and the state codes -5, -3 and -2 of message 2100 leave.
struct ServerTextState {
  std::u16string serverTextBuffer;
  std::array<std::u16string, 4> eventTexts;
  uint8_t eventTextsOn = 0;
  std::array<int32_t, 6> eventPeriod{};
  std::vector<uint8_t> gmDiagnostics;
  uint8_t serverCodeFlag = 0;
  int32_t serverCode = 0;
  uint8_t gmDiagnosticsOpen = 0;
  // The repeat guard of texts 1051143 and 1051144: the last id it took and when.
  int32_t guardTextId = 0;
  uint32_t guardTime = 0;
  bool guardStarted = false;
};
extern ServerTextState& ServerTexts;
// The last shout: the panel the stage draws, whether it came from a channel (1) and which.
extern ShoutRecord& g_ShoutRecord;
// The shout-item window's copy of the shout, taken when the window opens: the inspected item.
extern ShoutRecord& g_ShoutWindowRecord;
extern int32_t& ShoutFromChannel;
extern int32_t& ShoutChannel;
// The own guild's war: 1 or 2 while one runs (the war board sets 2 when its start announcement
// begins); the messenger link's close and the stage's leave for a channel set it back to 0.
extern int32_t& GuildWarState;
// Set by the handling of message 674: the next message 71 first sends a header-only 677.
extern uint8_t& Msg677Pending;

// The inventory pocket currently shown (1 to 5); the inventory window keeps it up to date.
extern int32_t& CurrentInventoryPocket;
// The item action that waits for the player's confirmation: kind 3, 4 or 5 and the slot; the
// answer's handler sends the request. -1 when none.
struct PendingItemConfirmState {
  int32_t kind = -1;
  int32_t slot = -1;
};
extern PendingItemConfirmState& PendingItemConfirm;
// While set, the own player's reports (message 118) carry no position and the periodic status
// message stays quiet.
extern uint8_t& FieldReportsPaused;
// Set by the chat command that lets a non-default login kind send its reports (message 118).
extern uint8_t& ChatReportsEnabled;
// While set, an unchanged amount of money still shows the money-gained line.
extern uint8_t& MoneyNoticeFlag;
// The special-mode byte a field handler sets (1 and 0xFF are seen); while it is neither 0 nor 0xFF
// a pet's warp shows no effect.
extern uint8_t& SpecialModeByte;
// Values of the last messages 909 (a value and a table of 20), 980 (16 stat values) and 1827,
// and the option flag byte of message 814; read by the windows that show them.
extern int32_t& ValueTable909First;
extern std::array<int32_t, 20>& ValueTable909;
extern std::array<int32_t, 16>& PlayerStatBlock;
// The Raroda slot's level (1-5, message byte 44) and points (byte 60) among the words of 980.
inline constexpr size_t kRarodaSlotLevelWord = 8;
inline constexpr size_t kRarodaPointsWord = 12;
extern int32_t& EventValue1827;
extern uint8_t& OptionFlagByte;
// Single values of the own-state messages, read by the stage, the tooltips and the slots.
extern uint32_t& FieldValue586;
extern uint8_t& Flag590;
extern uint8_t& Buff8871471Active;
extern int32_t& Buff8871471Cooldown;
extern uint8_t& PetMode;
extern uint32_t& PetModeValue;
extern std::string& SkillSlotLabel;
extern uint32_t& TooltipValue709;
// The local player's two input flags (its update sets them, GUI events clear them) and the
// state byte that the status message carries.
extern uint8_t& StatusFlagA;
extern uint8_t& StatusFlagB;
extern uint16_t& ForceFaceRight;
extern uint8_t& StatusStateByte;
// On theme 77 the status code comes from these two, set by the map change reply.
extern uint8_t& Theme77StatusP;
extern uint8_t& Theme77StatusQ;

// Field link traffic (bytes): received total and largest read, sent total and largest send.
extern int32_t& TcpRecv_TotalSize;
extern int32_t& TcpRecv_MaxSize;
extern std::atomic<int32_t>& TcpSend_TotalSize;
extern std::atomic<int32_t>& TcpSend_MaxSize;

// The field folder's value globals in one place, each with its one initial value. The names
// the rest of the client uses (MyCharacterId, UdpPort, Window758, ...) refer to these members;
// ResetFieldState puts them back with `= {}`.
struct FieldState {
  ResettableAtomic<uint32_t> sendSerialStep{0};
  int32_t myCharacterId = -1;
  uint32_t serverBuildNumber = 0;
  uint16_t udpRelayPort = 0;
  // The relay port search starts at the configured first port, at start-up and after a reset.
  uint16_t udpPort = GetFieldSettings().udp_first_port;
  std::string ownPublicIpText;
  int32_t livePeerCount = 0;
  uint8_t arenaRelayMode = 0;
  uint8_t pvpRelayMode = 0;
  uint8_t udpDisabled = 0;
  ShoutRecord shoutRecord;
  ShoutRecord shoutWindowRecord;
  ServerTextState serverTexts;
  std::array<uint8_t, 256> parcelNotice{};
  std::array<uint8_t, 2604> parcelList{};
  int32_t consignmentShopValue = 0;
  std::array<int32_t, 6> listingDateTimes{};
  ResultTextState resultTexts;
  std::u16string announcementText;
  TimedEventState timedEvents;
  DuelState duel;
  FateWarAnnounceState fateWarAnnounce;
  uint32_t rankValue822 = 0;
  int32_t leagueValue1818 = 0;
  int32_t shoutFromChannel = 0;
  int32_t shoutChannel = 0;
  int32_t guildWarState = 0;
  uint8_t msg677Pending = 0;
  int32_t currentInventoryPocket = 1;
  PendingItemConfirmState pendingItemConfirm;
  uint8_t fieldReportsPaused = 0;
  uint8_t chatReportsEnabled = 0;
  uint8_t moneyNoticeFlag = 0;
  uint8_t specialModeByte = 0;
  int32_t valueTable909First = 0;
  std::array<int32_t, 20> valueTable909{};
  std::array<int32_t, 16> playerStatBlock{};
  int32_t eventValue1827 = 0;
  uint8_t optionFlagByte = 0;
  uint32_t fieldValue586 = 0;
  uint8_t flag590 = 0;
  uint8_t buff8871471Active = 0;
  int32_t buff8871471Cooldown = 0;
  uint8_t petMode = 0;
  uint32_t petModeValue = 0;
  std::string skillSlotLabel;
  uint32_t tooltipValue709 = 0;
  uint8_t statusFlagA = 0;
  uint8_t statusFlagB = 0;
  // While 1 the local player is turned to face right every tick; a field handler sets it.
  uint16_t forceFaceRight = 0;
  uint8_t statusStateByte = 0;
  uint8_t theme77StatusP = 0;
  uint8_t theme77StatusQ = 0;
  int32_t tcpRecvTotalSize = 0;
  int32_t tcpRecvMaxSize = 0;
  ResettableAtomic<int32_t> tcpSendTotalSize{0};
  ResettableAtomic<int32_t> tcpSendMaxSize{0};
  // The character messages (field/character_messages.h).
  std::vector<uint8_t> inspectRecord;
  std::vector<uint8_t> eventRoster;
  int32_t processingResultState = 0;
  // The stage messages (field/stage_messages.h).
  Window758State window758;
  int32_t allFlagsClearPending = 0;
  // The world messages (field/world_messages.h).
  uint16_t value838 = 0;
  uint32_t letterQuestState = 0;
  uint32_t currentLetterQuest = 0;
  uint32_t questMarkValue = 0;
  char text1043[17] = {};
  // The link's send switch (field/field_server.h).
  uint8_t viewingOtherPlayer = 0;
  // The skill window lists the inspected character's skills (field/character_messages.h).
  uint8_t skillTeachMode = 0;
  // The current map's extent in pixels for the message checks (field/field_msg_numbers.h).
  double mapPixelWidth = 0.0;
  double mapPixelHeight = 0.0;
};
extern FieldState g_FieldState;

// Puts every value of the field folder (the values above, SendSerial, the periodic status, the
// peer slots, the relay's address and totals) back to its process-start state; the relay port
// search restarts at the configured first port. Tests and a fresh start-up.
void ResetFieldState();

}  // namespace vaelmoor
