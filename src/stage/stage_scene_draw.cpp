#include "stage/stage_scene_draw.h"

#include "charselect/my_char_select.h"
#include "field/field_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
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

// The battle match's second fighter (669's second id, the opponent; the first is the own
// character): on the match's maps the scene shows only the own character and this one.
int32_t StageSceneDraw::BattleMatchFighterId() {
  return static_cast<int32_t>(Duel.BattleMatchPlayerB);
}

// Waits for: a writer of the stage's paired-mode flags and value (no message sets them).
bool StageSceneDraw::PairedMode() {
  return false;
}

// Waits for: a writer of the stage's paired character (no message sets it).
int32_t StageSceneDraw::PairedCharacterId() {
  return -1;
}

// Waits for: a writer of the stage's two event-mode values, on at 13 (no message or step sets
// them; StageObjects::StageEventMode reads the same two).
bool StageSceneDraw::SealMode() {
  return false;
}

// The game master's view mode (0 to 3), which the stage's key cycles.
int32_t StageSceneDraw::SceneHideMode() {
  return GetStageState().GmViewMode;
}

bool StageSceneDraw::ShowsMonsterNameTags() {
  return vaelmoor::ShowsMonsterNameTags();
}

// The view mode that action 39 or keypad * steps 0, 1, 2 (0 and 1 show names and gauges).
int32_t StageSceneDraw::MonsterNameMode() {
  return g_pMyStage != nullptr ? g_pMyStage->WindowsData().ViewMode : 0;
}

// Waits for: a writer of the stage's name-hide flag (everything only reads it).
bool StageSceneDraw::NameHideFlag() {
  return false;
}

bool StageSceneDraw::SpecialMapFlag() {
  return g_pMyStage != nullptr && g_pMyStage->Map().SpecialMapFlag != 0;
}

// Waits for: a writer of the theme-99 event flag (known only as "a byte cleared by two field
// messages"; neither message nor setter is named).
bool StageSceneDraw::Theme99EventFlag() {
  return false;
}

// 2 while the own guild's war runs: players are then attacked by name list.
int32_t StageSceneDraw::GuildWarState() {
  return vaelmoor::GuildWarState;
}

// The field's pet-mode byte (message 645); at 1 the own pet is not drawn outside the cash shop.
int32_t StageSceneDraw::OwnPetModeByte() {
  return PetMode;
}

// Waits for: the field message that sets the balloon event flag (known only as "a field
// message").
bool StageSceneDraw::BalloonEventFlag() {
  return false;
}

int32_t StageSceneDraw::SelectedChannelIndex() {
  return GetMyCharSelect().GetChannelIndex();
}

// Waits for: a writer of GuildWarGuildB, the enemy guild (no message sets the warring guilds;
// read as 0 it would match every guildless player).
int32_t StageSceneDraw::EnemyGuildId() {
  return -1;
}

// Waits for: a writer of GuildWarGuildA, the own warring guild (no message sets it).
int32_t StageSceneDraw::OwnGuildId() {
  return -1;
}

// Waits for: a writer of PvpLeagueMatch's six-member group list (only IsInGroupList is named).
bool StageSceneDraw::IsGroupMember(int32_t) {
  return false;
}

bool StageSceneDraw::NamesHidden() {
  return g_pMyStage != nullptr && g_pMyStage->WorldData().NamesHidden != 0;
}

// The buff bars' radar flags: on with a radar buff, advanced when its skill's level is 20 or more.
int32_t StageSceneDraw::MonsterRadarLevel() {
  if (g_pMyStage == nullptr) return 0;
  const MyStageBuffBarsData& bars = g_pMyStage->BuffBarsData();
  if (bars.MonsterOverlayExtraFlag != 0) return 2;
  return bars.MonsterOverlayFlag != 0 ? 1 : 0;
}

// Waits for: the field message that sets the monster-event flag (known only as "a field
// message").
bool StageSceneDraw::MonsterEventFlag() {
  return false;
}

bool StageSceneDraw::GmDisplayOn() {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().GmDisplaySwitch != 0;
}

}  // namespace vaelmoor
