#include "stage/stage_scene_draw.h"

#include "field/field_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"

namespace vaelmoor {

int32_t StageSceneDraw::CurrentTheme() {
  return GetStageState().CurrentTheme;
}

int32_t StageSceneDraw::CurrentStage() {
  return GetStageState().CurrentStage;
}

int32_t StageSceneDraw::MyCharacterId() {
  return vaelmoor::MyCharacterId;
}

int32_t StageSceneDraw::BattleMatchFighterId() {
  return -1;
}

bool StageSceneDraw::PairedMode() {
  return false;
}

int32_t StageSceneDraw::PairedCharacterId() {
  return -1;
}

bool StageSceneDraw::SealMode() {
  return false;
}

int32_t StageSceneDraw::SceneHideMode() {
  return 0;
}

bool StageSceneDraw::ShowsMonsterNameTags() {
  return vaelmoor::ShowsMonsterNameTags();
}

int32_t StageSceneDraw::MonsterNameMode() {
  return 0;
}

bool StageSceneDraw::NameHideFlag() {
  return false;
}

bool StageSceneDraw::SpecialMapFlag() {
  return g_pMyStage != nullptr && g_pMyStage->Map().SpecialMapFlag != 0;
}

bool StageSceneDraw::Theme99EventFlag() {
  return false;
}

int32_t StageSceneDraw::GuildWarState() {
  return 0;
}

int32_t StageSceneDraw::OwnPetModeByte() {
  return 0;
}

bool StageSceneDraw::BalloonEventFlag() {
  return false;
}

int32_t StageSceneDraw::SelectedChannelIndex() {
  return -1;
}

int32_t StageSceneDraw::EnemyGuildId() {
  return -1;
}

int32_t StageSceneDraw::OwnGuildId() {
  return -1;
}

bool StageSceneDraw::IsGroupMember(int32_t) {
  return false;
}

bool StageSceneDraw::NamesHidden() {
  return false;
}

int32_t StageSceneDraw::MonsterRadarLevel() {
  return 0;
}

bool StageSceneDraw::MonsterEventFlag() {
  return false;
}

bool StageSceneDraw::GmDisplayOn() {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().GmDisplaySwitch != 0;
}

}  // namespace vaelmoor
