// The stage's per-frame update: its gates, its groups in their fixed order, the leave branch and
// the end of the frame.

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/text_buffers.h"
#include "field/field_state.h"
#include "objects/objects_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notices.h"
#include "stage/my_stage_world_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/stage_frame_event_port.h"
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
    GetStageFrameEventPort().AutoHuntFirstStep();
    UpdateTimersBeforeInput(*this);
    UpdateHelperGuide(*this);
    UpdateTimersBeforeWorld(*this);
    UpdateTransitMaps(*this);
    UpdateHooksBeforeWorld(*this);
    UpdateAmbience(*this, 1);
    ProcessStageKeys(*this, LocalPlayer);
    UpdateWorld();
    UpdateCamera(*this);
    UpdateToggledSkills(*this);
    if (g_pMyInfoState != nullptr) g_pMyInfoState->UpdateFrame();
    GetStageFrameEventPort().UpdateSeanceAlbum();
    UpdateSoulWarriorWindow(*this);
    GetStageFrameEventPort().UpdateRuntimeQuestTimer();
    UpdateWorldMapPanels(*this);
    UpdateAfterWorldScene(*this);
    UpdateAfterWorldDialogs(*this);
  }
  // A step above may have asked to leave: the branch takes over in this same update.
  if (BusyCounter > 0) UpdateLeave(*this);
  UpdateEndOfFrame(*this);
  // The traffic recording a castle war or fate war started, if any.
  StepTextBuffers({static_cast<uint32_t>(TcpRecv_TotalSize), static_cast<uint32_t>(TcpRecv_MaxSize),
                   static_cast<uint32_t>(TcpSend_TotalSize.load()),
                   static_cast<uint32_t>(TcpSend_MaxSize.load())});
}

// Groups whose work belongs to windows and features that are not part of the client yet.
void UpdateSoulWarriorWindow(MyStage& stage) {}

void UpdateToggledSkills(MyStage& stage) {
  GetStageSkillPort().UpdateSkillTimers();
}

}  // namespace vaelmoor
