#include "stage/stage_scene_draw.h"

#include "charselect/my_char_select.h"
#include "field/field_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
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

// The own character's index in the battle match (669's first id): its effects are the own.
int32_t StageSceneDraw::BattleMatchFighterId() {
  return static_cast<int32_t>(Duel.BattleMatchPlayerA);
}

// Waits for: a writer of the stage's paired-mode flags and value (no message sets them).
bool StageSceneDraw::PairedMode() {
  return false;
}

// Waits for: a writer of the stage's paired character (no message sets it).
int32_t StageSceneDraw::PairedCharacterId() {
  return -1;
}

// Waits for: the seal mode.
bool StageSceneDraw::SealMode() {
  return false;
}

// Waits for: the scene hide mode.
int32_t StageSceneDraw::SceneHideMode() {
  return 0;
}

bool StageSceneDraw::ShowsMonsterNameTags() {
  return vaelmoor::ShowsMonsterNameTags();
}

// Waits for: the monster name option.
int32_t StageSceneDraw::MonsterNameMode() {
  return 0;
}

// Waits for: the name hide option.
bool StageSceneDraw::NameHideFlag() {
  return false;
}

bool StageSceneDraw::SpecialMapFlag() {
  return g_pMyStage != nullptr && g_pMyStage->Map().SpecialMapFlag != 0;
}

// Waits for: the theme 99 event.
bool StageSceneDraw::Theme99EventFlag() {
  return false;
}

// The field's event state: 2 while a guild war attacks by name list.
int32_t StageSceneDraw::GuildWarState() {
  return FieldEventState;
}

// Waits for: the own pet's mode byte.
int32_t StageSceneDraw::OwnPetModeByte() {
  return 0;
}

// Waits for: the balloon event.
bool StageSceneDraw::BalloonEventFlag() {
  return false;
}

int32_t StageSceneDraw::SelectedChannelIndex() {
  return GetMyCharSelect().GetChannelIndex();
}

// Waits for: the guild war's enemy guild (no message sets the warring guilds yet).
int32_t StageSceneDraw::EnemyGuildId() {
  return -1;
}

// Waits for: the guild war's own guild (no message sets the warring guilds yet).
int32_t StageSceneDraw::OwnGuildId() {
  return -1;
}

// Waits for: the PvP league's six-member group list.
bool StageSceneDraw::IsGroupMember(int32_t) {
  return false;
}

bool StageSceneDraw::NamesHidden() {
  return g_pMyStage != nullptr && g_pMyStage->WorldData().NamesHidden != 0;
}

// Waits for: the buff bars' monster radar flags.
int32_t StageSceneDraw::MonsterRadarLevel() {
  return 0;
}

// Waits for: the monster event.
bool StageSceneDraw::MonsterEventFlag() {
  return false;
}

bool StageSceneDraw::GmDisplayOn() {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().GmDisplaySwitch != 0;
}

}  // namespace vaelmoor
