// The stage's per-frame update: its gates, its groups in their fixed order, the leave branch and
// the end of the frame.

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "objects/objects_state.h"
#include "stage/my_stage.h"
#include "stage/stage_event_port.h"
#include "stage/stage_skill_port.h"
#include "state/my_info_state.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
void MyStage::Update() {
  AdoptPreparedParticles();
  if (StageStarted == 0) Create();
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  if (BusyCounter <= 0) {
    GetStageEventPort().AutoHuntFirstStep();
    UpdateTimersBeforeInput();
    UpdateHelperGuide();
    UpdateTimersBeforeWorld();
    UpdateTransitMaps();
    UpdateHooksBeforeWorld();
    UpdateAmbience(1);
    ProcessStageKeys(LocalPlayer);
    UpdateWorld();
    UpdateCamera();
    UpdateToggledSkills();
    if (g_pMyInfoState != nullptr) g_pMyInfoState->UpdateFrame();
    GetStageEventPort().UpdateSeanceAlbum();
    UpdateSoulWarriorWindow();
    GetStageEventPort().UpdateRuntimeQuestTimer();
    UpdateWorldMapPanels();
    UpdateAfterWorldScene();
    UpdateAfterWorldDialogs();
  }
  // A step above may have asked to leave: the branch takes over in this same update.
  if (BusyCounter > 0) UpdateLeave();
  UpdateEndOfFrame();
}

// Groups whose work belongs to windows and features that are not part of the client yet.
void MyStage::UpdateSoulWarriorWindow() {}

void MyStage::UpdateToggledSkills() {
  GetStageSkillPort().UpdateSkillTimers();
}

}  // namespace vaelmoor
