#pragma once

#include <cstdint>
#include <memory>

namespace vaelmoor {

class MyStage;
class jSprite;
class jObject;
class jObject_Effect;

// The frame groups' timers: play time, the acknowledgement lock, the escape wait, leaving and the
// end of the frame.
struct MyStageFrame {
  uint8_t EscapeWaitActive = 0;
  int32_t EscapeWaitTimer = 0;
  int32_t EscapeStartX = 0;
  int32_t EscapeStartY = 0;
  // The own state's seance skill index, which its owner does not carry yet.
  int32_t OwnSeanceSkillIndex = 0;
  // Play time (frames since the hour mark, hours), the acknowledgement lock of message 717,
  // the raid notice and the theme-9 overlay frame with the map's overlay value. (The event-map
  // arming and dimming are EventMapArmed and EventDimPending, the raid value RaidCounter.)
  uint32_t PlayTimeFrames = 0;
  uint16_t PlayTimeHours = 0;
  uint8_t AckLockActive = 0;
  uint32_t AckLockStart = 0;
  int32_t AckLockStep = 0;
  uint8_t RaidNoticeShown = 0;
  int32_t RaidNoticeFrames = 0;
  std::unique_ptr<jSprite> OverlaySprite;
  int32_t OverlayFrame = -1;
  uint16_t MapOverlayValue = 0;
  // The effect the GUI holds over the screen (effect sprite 126); null when none.
  std::unique_ptr<jObject_Effect> HeldEffect;
  // The stage effects' held objects the acknowledgement lock hides and shows again.
  jObject* StageEffectAObject = nullptr;
  // Leaving: the resolution before character selection's 1024x768 and whether fullscreen was
  // left for it.
  int32_t SavedResolutionIndex = 0;
  uint8_t FullscreenRestore = 0;
  // End of the frame: the soul time counter and the seance loading picture.
  int16_t SoulTimeCounter = 0;
  uint8_t SeanceLoadingFrame = 255;
  // The channel list's minute timers.
  uint32_t ChannelListTimerA = 0;
  uint32_t ChannelListTimerB = 0;
  uint8_t ChannelListTimersStarted = 0;
};

void UpdateTimersBeforeInput(MyStage& stage);
void UpdateTimersBeforeWorld(MyStage& stage);
void UpdateTransitMaps(MyStage& stage);
void UpdateHooksBeforeWorld(MyStage& stage);
void UpdateSoulWarriorWindow(MyStage& stage);
// The pending leave: counts LeaveCountdown down and carries the leave out at its end.
void UpdateLeave(MyStage& stage);
void UpdateEndOfFrame(MyStage& stage);
void BeginEscapeWait(MyStage& stage);
// The groups of the update that its order file leaves out.
void UpdateHooksBeforeWorldSteps(MyStage& my_stage);
// The stage's resource-reset worker started again (the frame sleeps 100 ms after it).
void RestartResourceReset(MyStage& stage);
// The return to character selection at the end of a leave countdown.
void ReturnToCharSelect(MyStage& stage);
// A channel move: the select-server request of the server and channel chapter (main
// thread), and the connection thread's step that reconnects character selection.
void SendSelectServer(MyStage& stage);
void ReconnectForChannelMove(MyStage& stage);
// Steps of the frame that other units of the stage provide.
void UpdateItemCooldowns(MyStage& stage);
void TickEventCountdowns(MyStage& stage);
void TickEscapeWait(MyStage& stage);
void UpdateMinimapPopups(MyStage& stage);
void HoldMonsterWallsA(MyStage& stage);
void HoldMonsterWallsB(MyStage& stage);
void AutoUseSeanceCard(MyStage& stage);
// The equipped seance card may be used: false, with its notice, while no card is equipped or a
// trade runs.
bool SeanceCardHeldAndFree();
// The equipped card's skill, sound and mark (nothing on theme 0).
void ApplySeanceCard(MyStage& stage);
// The escape wait: 200 update steps without moving, then 10 units up (a stuck character).
void FinishEscapeWait(MyStage& stage);
void ClearEscapeWait(MyStage& stage);
// The screen at the base resolution, a full screen made a window first; true when it was.
bool SwitchToBaseResolution(MyStage& stage);

}  // namespace vaelmoor
