#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "objects/game_object.h"
#include "stage/duel_countdown_display.h"

namespace vaelmoor {

class MyStage;
class ParticleManager;

// After the world: notices, banners, clocks, pulses and the messenger timers.
struct MyStageNotices {
  // After the world: the tip countdown, the death balloon, the map banner, the cool-downs, the
  // level-up guide, the duel and the battle match's clocks, the banners and the shower.
  int32_t TipFrames = 0;
  int32_t DeathBalloonTimer = 0;
  int32_t DeathBalloonTextIndex = 0;
  uint8_t MapBannerShown = 0;
  int32_t MapBannerFrames = 0;
  int32_t MapBannerIndex = -1;
  uint8_t LevelUpGuidePending = 0;
  int32_t LevelUpGuideFrames = 0;
  // The duel: its flag (PvpActive), its countdown in frames (left and total), the result
  // display's countdown and the character the result is about, and the countdown display.
  uint8_t PvpActive = 0;
  int32_t PvpTimeLeft = 0;
  int32_t PvpTimeTotal = 0;
  int32_t DuelCooldown = 0;
  int32_t DuelResultId = -1;
  DuelCountdownDisplay DuelCountdown;
  int32_t BannerTimer = 0;
  int32_t ParticleShowerTimer = 0;
  std::unique_ptr<ParticleManager> StageParticles;
  // The notice boards the characters hold up: one per slot of the player pool, the local
  // player's last. The characters' marks point at them.
  std::array<std::unique_ptr<jObject>, 251> NoticeBoards;
  uint8_t WeddingTargetsShown = 0;
  int32_t WeddingTargetsTimer = 0;
  uint8_t MobKingNoticeShown = 0;
  int32_t MobKingNoticeFrames = 0;
  int32_t MobKingIdA = -1;
  int32_t MobKingIdB = -1;
  int32_t NoticeTimerA = 0;
  int32_t NoticeTimerB = 0;
  // The event clock, the omok partner, the overlays' ends, the pulses, the chat restriction's
  // end, the minimap refresh, the chat-room menus, the dungeon notice, the messenger keep-alive
  // and the letter notice.
  int32_t EventClockFrames = 0;
  int32_t EventClockMinutes = 0;
  int32_t EventClockHours = 0;
  uint8_t PickupNoticeShown = 0;
  int32_t PickupNoticeFrames = 0;
  uint16_t HighLevelPulse = 0;
  int8_t HighLevelPulseDirection = 1;
  uint16_t SlotPulse = 0;
  int8_t SlotPulseDirection = 1;
  int32_t MinimapRefreshCooldown = -1;
  // Set while the mouse is on the minimap's tab that closes its popups.
  uint8_t MinimapPanelsHidden = 0;
  int16_t ChatRoomMenuFrames = -1;
  int16_t ChatRoomHoverFrames = -1;
  int16_t ListTimerA = 0;
  int16_t ListTimerB = 0;
  int32_t MonsterCountdown = 0;
  uint16_t MessengerKeepAliveFrames = 0;
  int32_t LetterNoticeFrames = 0;
  int32_t MessengerCount = 0;
  int32_t MessengerValue = 0;
};

void UpdateAfterWorldScene(MyStage& stage);
void UpdateAfterWorldDialogs(MyStage& stage);
void DrawDeathBalloon(MyStage& stage);

}  // namespace vaelmoor
