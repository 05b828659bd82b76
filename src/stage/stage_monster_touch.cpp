#include "stage/stage_monster_touch.h"

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "objects/event_map_port.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {

int32_t StageMonsterTouch::EvasionPercent() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().evasion : 0;
}

int32_t StageMonsterTouch::OwnLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

int32_t StageMonsterTouch::WarSide() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().warSide : 0;
}

uint8_t StageMonsterTouch::AilmentImmunity() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Combat().ailmentImmunity : 0;
}

int32_t StageMonsterTouch::GetValueForMonsters() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetValueForMonsters() : 0;
}

double StageMonsterTouch::GetActiveSkillRate(int32_t which) {
  if (g_pMyInfoState == nullptr) return 0.0;
  return g_pMyInfoState->GetActiveSkillRate(static_cast<uint8_t>(which));
}

int32_t StageMonsterTouch::GetValueByKind(int32_t kind) {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->GetValueByKind(kind) : 0;
}

bool StageMonsterTouch::IsRiding() {
  return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr &&
         g_pMyStage->LocalPlayer->m_riding != 0;
}

// The callers here only ever get the rider off.
void StageMonsterTouch::ToggleRidePet(int32_t) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ToggleRidePet(1);
}

// Waits for: which row of the skill record holds the proc chance (the touch names only "the
// information record's per-level value"; the records have several rows): no proc.
bool StageMonsterTouch::SkillLevelValue(int32_t, double*) {
  return false;
}

bool StageMonsterTouch::HasGuardSkill(int32_t ailment) {
  MyInfoState* state = g_pMyInfoState;
  if (state == nullptr) return false;
  if (state->HasSkill(31202)) return true;
  return (ailment == 2 || ailment == 9) && (state->HasSkill(10205) || state->HasSkill(11207));
}

int32_t StageMonsterTouch::StageSpecialMode() {
  return GetStageState().StageSpecialMode;
}

int32_t StageMonsterTouch::SpecialBonusCode() {
  return GetStageState().SpecialBonusCode;
}

bool StageMonsterTouch::StageNoContact() {
  const StageState& state = GetStageState();
  return state.StageNoContactCounter != 0 || state.StageNoContactFlag != 0;
}

int32_t StageMonsterTouch::FateWarState() {
  return GetEventMapPort().FateWarState();
}

// The monster event of the touch is the pet-holding mini-game's round: the same game hands the
// own pet to the event holder (99999999) that the players' hand-over leaves out.
bool StageMonsterTouch::MonsterEventArmed() {
  return GetEventMapPort().IsMinigameArmed();
}

bool StageMonsterTouch::TestTouch(jObject_Monster& monster, const jObject_MyPlayer& player) {
  // The box test marks its hit point on the first object; the monster keeps it as its contact
  // point and its own hit point stays as it was.
  const int16_t keptX = monster.hitPointX;
  const int16_t keptY = monster.hitPointY;
  int32_t depth = 0;
  const bool touched =
      TestBoxOverlapHitPoint(g_pProject, &monster, &player, 1, false, depth, 0.0f, 0.0f) != 0;
  if (touched) {
    monster.contactX = static_cast<uint16_t>(monster.hitPointX);
    monster.contactY = static_cast<uint16_t>(monster.hitPointY);
  }
  monster.hitPointX = keptX;
  monster.hitPointY = keptY;
  return touched;
}

void StageMonsterTouch::SendContactReport(const uint8_t* message) {
  GetFieldServer().SendFixed52(message);
}

void StageMonsterTouch::SendPetMove(const uint8_t* message) {
  GetFieldServer().Send(message, FieldMsg322::kBytes);
}

}  // namespace vaelmoor
