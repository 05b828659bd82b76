// The stage's per-frame update: its gates, its groups in their fixed order, the leave branch and
// the end of the frame.

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "objects/objects_state.h"
#include "stage/my_stage.h"
#include "stage/stage_event_port.h"
#include "stage/stage_skill_port.h"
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

void MyStage::UpdateTimersBeforeInput() {
  if (StallCooldownA > 0) --StallCooldownA;
  if (StallCooldownB > 0) --StallCooldownB;
  if (ContactReportCooldown > 0) --ContactReportCooldown;
  if (OwnPetCombineCooldown > 0) --OwnPetCombineCooldown;
}

// Groups whose work belongs to windows and features that are not part of the client yet.
void MyStage::UpdateTimersBeforeWorld() {}
void MyStage::UpdateTransitMaps() {}
void MyStage::UpdateHooksBeforeWorld() {}
void MyStage::UpdateSoulWarriorWindow() {}
void MyStage::UpdateAfterWorldDialogs() {}

// After the world has moved: the scene's overlays, its particles and the sweep of released
// pool slots, so a slot freed anywhere this frame is clean before the next take.
void MyStage::UpdateAfterWorldScene() {
  jProject& world = *g_pProject;
  world.StepOverlays();
  if (SceneParticles != nullptr) {
    jMapView& view = *world.GetMapView();
    const Rect* rect = view.GetViewRect();
    SceneParticles->Update(rect->right - rect->left, rect->bottom - rect->top,
                           static_cast<int32_t>(view.cameraX), static_cast<int32_t>(view.cameraY));
  }
  world.ResetReleasedObjects();
}

void MyStage::UpdateToggledSkills() {
  GetStageSkillPort().UpdateSkillTimers();
}

void MyStage::UpdateLeave() {
  LeaveCountdown -= 1;
  if (LeaveCountdown > 0) return;
  if (BusyCounter == 1) {
    ScreenFadeAlpha = 0;
    ChapterIndex = kChapterServerList;
    ChapterPhase = 0;
    BusyCounter = 0;
    LeaveCountdown = 0;
  } else if (BusyCounter == 2) {
    SetQuitFlag(true);
  }
}

void MyStage::UpdateEndOfFrame() {
  GetStageEventPort().AutoHuntSecondStep();
}

}  // namespace vaelmoor
