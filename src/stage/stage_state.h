#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "stage/chat_line.h"

namespace vaelmoor {

// The stage's process-wide values. Main thread.
struct StageState {
  // The map the player is on, and the map of the last map change order or respawn.
  int32_t CurrentTheme = 0;
  int32_t CurrentStage = 0;
  int32_t WarpTheme = 0;
  int32_t WarpStage = 0;
  int32_t WarpX = 0;
  int32_t WarpY = 0;
  // The map the previous change loaded (the map-info layout rule) and its name.
  int32_t LastMapTheme = 0;
  int32_t LastMapStage = 0;
  std::u16string CurrentMapName;
  // The local player's start timers (an item use, message 638) and the status countdown.
  uint8_t AppearTimerPendingA = 0;
  uint8_t AppearTimerPendingB = 0;
  uint8_t StatusCountdownFlag = 0;
  // The in-dungeon guides already shown this run.
  std::array<uint8_t, 20> DungeonGuideShown{};
  // Game-master toggles of the stage keys: most overlays hidden; view mode 0..3 (2 free camera,
  // 3 no dialogs).
  uint8_t HudHidden = 0;
  int32_t GmViewMode = 0;
  // The two own-state values the first tutorial map replaces with 100 and 1000 (its exit puts
  // the saved ones back).
  int32_t OwnTutorialValueA = 0;
  int32_t OwnTutorialValueB = 0;
  // The loading screen's state; the stage's first clear screen sets 3.
  uint8_t LoadingScreenState = 0;
  // The camera shake's phase 0..7.
  int32_t ShakePhase = 0;
  // The last event-centre page open (milliseconds) and whether one happened.
  uint32_t EventCentreOpenedMs = 0;
  // The guild war (its mode is the field's FieldEventState, 2 attacking by name list): its phase
  // (2 and above while one runs) and the two warring guilds.
  int32_t GuildWarPhase = 0;
  int16_t GuildWarGuildA = 0;
  int16_t GuildWarGuildB = 0;
  // A portal's map move went out (the field dispatcher clears it); the target a theme-0
  // departure keeps for the fade-out.
  uint8_t PortalMoveSent = 0;
  int32_t NextTheme = 0;
  int32_t NextStage = 0;
  int32_t NextX = 0;
  int32_t NextY = 0;
  // Non-zero while the field dispatcher holds the stage keys back.
  uint16_t StageKeyLock = 0;
  // What switches monster contact with the local player off or weakens it: the window
  // procedure's special mode (1 and 2), the no-contact counter and flag, and the bonus code of
  // the last hit (6920003 and 92006 lower a normal hit by a fifth).
  int32_t StageSpecialMode = 0;
  int32_t StageNoContactCounter = 0;
  uint8_t StageNoContactFlag = 0;
  int32_t SpecialBonusCode = 0;
  // The own pet's mode; 255 while there is no pet.
  uint8_t StagePetMode = 255;

  // ---- edit boxes and action keys ----
  // The flood control of the chat room's box (the main chat box has its own).
  ChatFloodGuard RoomChatFlood;
  // The ambience's pulse directions (1 rising, -1 falling), program-wide across map changes:
  // the siege flash (starts falling), the glow, the whisper maps, the big hit, the raid and the
  // instance maps; the tint-mode-3 pulse value with its own direction.
  int32_t SiegeFlashDirection = -1;
  int32_t GlowDirection = 1;
  int32_t WhisperPulseDirection = 1;
  int32_t BigHitPulseDirection = 1;
  int32_t RaidPulseDirection = 1;
  int32_t InstancePulseDirection = 1;
  int32_t TintPulseValue = 160;
  int32_t TintPulseDirection = -1;

  // ---- clicks and NPC keys ----
  // The personal-shop feature's values the clicks read and write: the own shop's mode (1 being
  // prepared, 2 open), the visit state (1 and 3 refuse a visit) and the visited owner and stall;
  // the omok invitation's addressee; the NPC dialogue's key advance flag, the message box's last
  // key click (milliseconds) and the highlighted reward with its slots (-1 empty).
  uint8_t OwnShopMode = 0;
  int32_t ShopVisitState = 0;
  int32_t VisitedShopOwnerId = -1;
  int32_t VisitedShopNpcId = -1;
  int32_t OmokOpponentId = -1;
  uint8_t NpcAdvanced = 0;
  uint32_t BoxKeyTime = 0;
  int32_t RewardChoice = -1;
  std::array<int32_t, 8> RewardChoiceSlots{-1, -1, -1, -1, -1, -1, -1, -1};
  // The web window's page modes (set by the features that open a page) and the device's
  // dialog-box mode while a web window shows over the frame.
  uint8_t WebPageMedium = 0;
  uint8_t WebPageSquare = 0;
  uint8_t WebPageLarge = 0;
  uint8_t WebPageWide = 0;
  uint8_t WebPageFramed = 0;
  uint8_t DialogBoxMode = 0;
  // Set while the player stands on a transit map (the transit step keeps it); the HUD skips
  // its work then. Set while the interface key has switched the interface off.
  uint8_t HudHiddenForTransit = 0;
  uint8_t InterfaceHidden = 0;
  // The right end of the HUD icon strip (the minimap layout writes it) and the castle war's
  // state 0..4.
  uint16_t HudIconAnchorX = 0;
  uint16_t HudIconAnchorY = 30;
  uint8_t CastleWarState = 0;
  // The three service-event flags, and the two strip slots that once placed keep counting.
  std::array<uint8_t, 3> ServiceEventFlags{};
  uint8_t CoinEventSlotUsed = 0;
  uint8_t DonateStoneSlotUsed = 0;
  // The letter messages' state, and the free-warp window's destination count and choice.
  int32_t LetterState = 0;
  // The minute event (message 923): its flag and four text lines; the coin event's value
  // (message 586).
  uint8_t MinuteEventFlag = 0;
  std::array<std::u16string, 4> MinuteEventLines;
  uint32_t CoinEventValue = 0;
  int32_t FreeWarpCount = 0;
  uint16_t FreeWarpSelection = 65535;
};

StageState& GetStageState();
// Puts every value back (tests and a fresh start-up).
void ResetStageState();

// Theme 1 stages 91..96 or theme 64 stage 91, of the current map.
bool IsSpecialStage();
// Dialog 100001 or 100101 shown while on a special stage.
bool IsSpecialStageDialogOpen();
// Themes 1000..2000; theme 0 or below asks about the current one.
bool IsInstanceTheme(int32_t theme);
// The position 0..6 of a day count among the attendance steps 1, 2, 3, 5, 7, 15, 30; 0 for any
// other count.
int32_t AttendanceDayIndex(uint32_t days);

}  // namespace vaelmoor
