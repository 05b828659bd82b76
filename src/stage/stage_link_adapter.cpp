#include "stage/stage_link_adapter.h"

#include "field/field_state.h"
#include "field/game_clock_step.h"
#include "platform/clock.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "world/scene_project.h"

namespace vaelmoor {

void StageLinkAdapter::ReentryConnect() {
  if (g_pMyStage != nullptr) ReconnectForChannelMove(*g_pMyStage);
}

// Connection thread: touches only the clock's atomic words.
void StageLinkAdapter::StepGameClock() {
  AdvanceGameClock(TimedEvents.gameClock, TickCount());
}

// Constant: the two stage countdowns the connection thread steps are the castle-war records',
// which its next call (CastleWarTickPort::TickCastleWar) counts down; nothing is left here.
void StageLinkAdapter::StepCountdowns() {}

bool StageLinkAdapter::OwnPlayerExists() {
  return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr;
}

bool StageLinkAdapter::Leaving() {
  return g_pMyStage != nullptr && g_pMyStage->BusyCounter > 0;
}

bool StageLinkAdapter::StageLoaded() {
  return g_pProject != nullptr && g_pProject->loaded != 0;
}

}  // namespace vaelmoor
