/*
 * Answers the field code's questions about the stage and carries out its requests, by passing them
 * to the stage's parts, the shared StageState or a port. While no stage exists, the methods that
 * need it answer false or 0, or drop the request. The current map and the warp target live in
 * StageState and so work without a stage. Where a free function has the method's own name, the
 * call carries the namespace prefix, because plain lookup would find the method first.
 */
#include "stage/stage_field_adapter.h"

#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_arrival.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_npc_text.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_frame_event_port.h"
#include "stage/stage_state.h"
#include "stage/tutorial_guide_port.h"
#include "world/scene_project.h"

namespace vaelmoor {

bool StageFieldAdapter::GmNoticesOn() {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().GmDisplaySwitch;
}

bool StageFieldAdapter::CanAttackPlayer() {
  return g_pMyStage != nullptr && vaelmoor::CanAttackPlayer(*g_pMyStage);
}

// A result of 0 can also mean that there is no stage or no own player yet, so callers can't tell
// that from a status of 0.
int32_t StageFieldAdapter::OwnPlayerState() {
  return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr
             ? g_pMyStage->LocalPlayer->GetStatusValue()
             : 0;
}

void StageFieldAdapter::FindRecordByPair(int16_t key, int32_t a, int32_t b) {
  if (g_pMyStage != nullptr) vaelmoor::FindRecordByPair(*g_pMyStage, key, a, b);
}

// Leaving only marks the player's slot as not in use; the object itself stays in the scene's list.
// The search skips free slots, which may still hold an old id, and ends at the first match.
// Nothing is changed while the scene has no map view.
void StageFieldAdapter::OnCharacterLeft(int32_t index) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  for (jObject_Player& player : g_pProject->players)
    if (player.inUse != 0 && player.serverId == index) {
      player.inUse = 0;
      return;
    }
}

int32_t StageFieldAdapter::WarpTheme() {
  return GetStageState().WarpTheme;
}

int32_t StageFieldAdapter::WarpStage() {
  return GetStageState().WarpStage;
}

void StageFieldAdapter::OnCharacterListEntry(const uint8_t* entry) {
  if (g_pMyStage != nullptr) vaelmoor::OnCharacterListEntry(*g_pMyStage, entry);
}

// Unlike a list entry, this one goes to the character information update.
void StageFieldAdapter::OnFieldPlayerEntry(const uint8_t* entry) {
  if (g_pMyStage != nullptr) OnCharacterInfoUpdate(*g_pMyStage, entry);
}

bool StageFieldAdapter::TutorialGuideExists() {
  return GetTutorialGuidePort().TutorialGuideExists();
}

void StageFieldAdapter::AddTutorialPlayer(int32_t index) {
  GetStageFrameEventPort().DressTutorialPlayer(index);
}

// Waits for: the own player's class byte (the map-move refusal reads "a class byte of the own
// player object"; the own player names no such byte).
int32_t StageFieldAdapter::OwnPlayerClass() {
  return -1;
}

bool StageFieldAdapter::IsMapOfKind(int32_t kind, int32_t theme, int32_t stage) {
  return IsWarExemptStage(kind, theme, stage);
}

// Waits for: a writer of the stage's event flag for theme 77 (no message or step sets it).
bool StageFieldAdapter::StageEventFlag() {
  return false;
}

// Waits for: the stage's target value (named only as "a process-wide target value of the
// stage"; nothing reads it).
void StageFieldAdapter::ClearStageTarget() {}

// Only records where the character is; it loads nothing. ChangeMap is the call that asks the stage
// to move.
void StageFieldAdapter::SetCurrentMap(int32_t theme, int32_t stage) {
  GetStageState().CurrentTheme = theme;
  GetStageState().CurrentStage = stage;
}

// Stores the target without starting a move. WarpTheme and WarpStage read the first two values
// back.
void StageFieldAdapter::SetWarpTarget(int32_t theme, int32_t stage, int32_t x, int32_t y) {
  StageState& state = GetStageState();
  state.WarpTheme = theme;
  state.WarpStage = stage;
  state.WarpX = x;
  state.WarpY = y;
}

void StageFieldAdapter::ChangeMap(int32_t theme, int32_t stage, int32_t x, int32_t y) {
  if (g_pMyStage != nullptr) g_pMyStage->ChangeMap(theme, stage, x, y);
}

// Clears the flag that MapLoadPending reports and that OnCharacterAppear tests for the route step.
void StageFieldAdapter::ClearMapChangePending() {
  if (g_pMyStage != nullptr) g_pMyStage->Map().MapChangePending = 0;
}

// The route step runs before the appearance is handled, and only for the own character while a map
// change is pending. Other characters, or an own appearance with no change pending, go straight to
// the stage's handler. The flag is not cleared here.
void StageFieldAdapter::OnCharacterAppear(FieldMsg30& message) {
  if (g_pMyStage == nullptr) return;
  // The own arrival that completes a map change moves a pending route on by one map.
  if (static_cast<int32_t>(message.CharacterId()) == MyCharacterId &&
      g_pMyStage->Map().MapChangePending != 0)
    FindAreaRoute(*g_pMyStage);
  vaelmoor::OnCharacterAppear(*g_pMyStage, message);
}

bool StageFieldAdapter::MapLoadPending() {
  return g_pMyStage != nullptr && g_pMyStage->Map().MapChangePending;
}

bool StageFieldAdapter::StageKeyFlag() {
  return g_pMyStage != nullptr && g_pMyStage->Arrival().StageKeyFlag;
}

// Each call restarts the countdown at 120, even when the display is already on.
// ArrivalDisplayRequest is a separate field and stays as it was.
void StageFieldAdapter::StartArrivalDisplay() {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->Arrival().ArrivalCountdown = 120;
  g_pMyStage->Arrival().ArrivalDisplaySwitch = 1;
}

bool StageFieldAdapter::ArrivalDisplayRequested() {
  return g_pMyStage != nullptr && g_pMyStage->Arrival().ArrivalDisplayRequest;
}

void StageFieldAdapter::ClearStageKeyFlag() {
  if (g_pMyStage != nullptr) g_pMyStage->Arrival().StageKeyFlag = 0;
}

// Hiding also resets the second count, so the next showing starts from 0. Showing leaves the count
// alone: a second call with true does not restart it.
void StageFieldAdapter::SetBonusShown(bool shown) {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->Arrival().BonusShown = shown ? 1 : 0;
  if (!shown) g_pMyStage->Arrival().BonusSecond = 0;
}

void StageFieldAdapter::SetFirstArrival() {
  if (g_pMyStage != nullptr) g_pMyStage->Arrival().FirstArrival = 1;
}

// A result of 0 stands both for a menu byte of 0 and for no stage.
int32_t StageFieldAdapter::StageMenuByte() {
  return g_pMyStage != nullptr ? g_pMyStage->Map().MenuByte : 0;
}

bool StageFieldAdapter::BossTimerActive() {
  return GetStageFrameEventPort().BossTimerActive();
}

void StageFieldAdapter::ClearEventMode() {
  if (g_pMyStage != nullptr) g_pMyStage->Map().EventModeByte = 0;
}

bool StageFieldAdapter::IsInstanceTheme(int32_t theme) {
  return vaelmoor::IsInstanceTheme(theme);
}

// The name check's result is passed on unchanged, whatever its value; the stage's memo step
// decides what to do with it.
void StageFieldAdapter::OnFriendMemoNameCheck(int8_t result) {
  if (g_pMyStage != nullptr) SendPendingFriendMemo(*g_pMyStage, result);
}

}  // namespace vaelmoor
