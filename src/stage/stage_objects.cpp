#include "stage/stage_objects.h"

#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_map.h"
#include "stage/stage_state.h"
#include "stage/tutorial_guide_port.h"

namespace vaelmoor {
namespace {

jObject_MyPlayer* Own() {
  return g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
}

}  // namespace

int32_t StageObjects::CurrentTheme() {
  return GetStageState().CurrentTheme;
}

int32_t StageObjects::CurrentStage() {
  return GetStageState().CurrentStage;
}

// Waits for: a writer of the stage's two event modes (no message or step sets them yet).
int32_t StageObjects::StageEventMode(int32_t) {
  return 0;
}

// The weather is the second value of the map's environment entry.
int32_t StageObjects::WeatherKind() {
  return g_pMyStage != nullptr ? g_pMyStage->Map().MapEnvironment.values[1] : 0;
}

// Waits for: a writer of FieldPauseFlag (said to be set by "GUI event handlers" and "the stage
// when the field is being left"; no step of either sets it).
bool StageObjects::FieldPaused() {
  return false;
}

bool StageObjects::LocalPlayerPosition(double* x, double* y) {
  const jObject_MyPlayer* own = Own();
  if (own == nullptr) return false;
  own->GetPos(x, y);
  return true;
}

uint8_t StageObjects::LocalPlayerStateByte() {
  const jObject_MyPlayer* own = Own();
  return own != nullptr ? own->m_nCondition : 0;
}

// Waits for: a writer of SummoningFlag (said to be set by "the summon step"; no summon step sets
// it and nothing else reads it).
void StageObjects::ClearSummoningFlag() {}

// Waits for: the event-state byte of the 1003 players' eyes (no record names it).
bool StageObjects::EyeEventFlag() {
  return false;
}

// Waits for: the field message that sets the timed look-change flag (no handler keeps it).
bool StageObjects::LookChangeFlag() {
  return false;
}

ObjectMapMove StageObjects::WarpDestination() {
  const StageState& state = GetStageState();
  return {state.WarpTheme, state.WarpStage, state.WarpX, state.WarpY};
}

bool StageObjects::IsSkillIconShown(int32_t skillId) {
  return g_pMyStage != nullptr && vaelmoor::IsSkillIconShown(*g_pMyStage, skillId);
}

// The guide's player lock and mirror bytes; its lessons are left to fill them, so both stay 0
// after its reset.
bool StageObjects::TutorialFreeze(bool* reverse) {
  TutorialGuidePort& guide = GetTutorialGuidePort();
  if (reverse != nullptr) *reverse = guide.PlayerMirror() != 0;
  return guide.PlayerLock() != 0;
}

int32_t StageObjects::ScreenViewMode() {
  return GetStageState().GmViewMode;
}

int32_t StageObjects::SideWarState() {
  return GetStageState().GuildWarPhase;
}

void StageObjects::RaiseDeathFlag() {
  GetStageState().OwnDeathFlag = 1;
}

}  // namespace vaelmoor
