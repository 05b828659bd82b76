// The condition end, the toggled skill's stance and the aura effect of a character.

#include "skills/combat/character_status_messages.h"

#include "field/field_state.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/round_tenth.h"
#include "objects/skill_effect_spawn_port.h"
#include "skills/combat/combat_target.h"
#include "skills/skill_case.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_combat.h"
#include "state/own_display.h"
#include "state/skill_data.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The toggled skills message 97 ends, and the special form skill it falls back to.
constexpr int32_t kToggledSkills[] = {10207, 13211, 11209, 14211};
constexpr int32_t kFormSkill = 1001;

bool CodeMatches(const CombatTarget& t, uint16_t code) {
  return code == 0 || t.ConditionCode() == code;
}

bool Toggled(int32_t skill) {
  for (int32_t id : kToggledSkills)
    if (id == skill) return true;
  return false;
}

// The aura kind a skill's message shows; 0 (nothing made) for any other skill.
int16_t AuraKindOf(int32_t code) {
  if (code == 31306) return 2509;
  if (code == 32306) return 2511;
  return 0;
}

jObject_Effect* ShowAura(const CombatTarget& t, int16_t kind) {
  // While auraKind is 2509, another message for 31306 gets null here, so the aura is not stacked
  // and the caller has nothing to adjust.
  if (t.C().auraKind == kind) return nullptr;
  return GetSkillEffectSpawnPort().SpawnHitEffect(t.Id(), kind, t.X(), t.Y(), 1, t.Layer(), 0, 1);
}

}  // namespace

void OnConditionEnd(MyStage& stage, const ConditionEndMsg& m) {
  if (!SceneMapShown()) return;
  const int32_t id = m.I32(12);
  const uint16_t code = m.U16(16);
  const std::optional<CombatTarget> t = FindCombatCharacter(stage, id);
  if (!t || !CodeMatches(*t, code)) return;
  // Only the duration is cleared; the condition code stays as it was.
  t->ConditionDuration() = 0;
  if (t->Local() && g_pMyInfoState != nullptr) g_pMyInfoState->Display().modeValue = 0;
}

void OnToggleSkillState(MyStage& stage, const ToggleSkillStateMsg& m) {
  if (!SceneMapShown()) return;
  // The id is read as signed 16 bits, so 65535 becomes -1 and is dropped by the test below.
  const int32_t id = static_cast<int16_t>(m.U16(12));
  const uint8_t on = m.U8(14);
  if (id != MyCharacterId) {
    // A negative id names nobody (a free slot's id is -1).
    if (id < 0) return;
    // There is no early exit, because more than one slot may carry the id.
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      jObject_Player& p = g_pProject->players[i];
      if (p.serverId == id) p.m_combat.stanceByte = on;
    }
    return;
  }
  jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr) return;
  // Set before the own state is checked, so the stance changes even when there is no skill record
  // to act on.
  own->m_stanceByte = on;
  if (g_pMyInfoState == nullptr) return;
  const int32_t skill = m.I32(16);
  SkillData* record = Toggled(skill) ? g_pMyInfoState->FindSkill(skill) : nullptr;
  // The fallback is taken in three cases: the skill is not one of the toggled ones, the own state
  // has no record of it, or its record is off. A message for 13211 while that skill is off
  // therefore acts on 1001.
  const bool fallback = record == nullptr || record->on == 0;
  if (fallback) record = g_pMyInfoState->FindSkill(kFormSkill);
  // This tests two bytes, the on byte and the one after it, so an on byte of 0 followed by a
  // nonzero byte still stops here.
  if (record == nullptr || m.U16(14) != 0) return;
  // The toggled-skill pass ends the toggle and removes its icons.
  StateCooldown(*record) = 0;
  // Cleared only after the fallback; ending one of the toggled skills leaves the special form flag
  // alone.
  if (fallback) g_pMyInfoState->Combat().specialForm = false;
}

void OnAuraEffect(MyStage& stage, const AuraEffectMsg& m) {
  if (!SceneMapShown()) return;
  const int32_t code = m.I32(20);
  if (code <= 0) return;
  const int16_t kind = AuraKindOf(code);
  const int32_t id = static_cast<int16_t>(m.U16(12));
  jObject_Effect* made = nullptr;
  if (id == MyCharacterId) {
    if (stage.LocalPlayer != nullptr) made = ShowAura(CombatTarget::Of(*stage.LocalPlayer), kind);
  } else if (id >= 0) {
    for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
      jObject_Player& p = g_pProject->players[i];
      if (p.serverId != id) continue;
      // A slot that already shows the aura gives null, which must not replace the effect made for
      // an earlier slot.
      if (jObject_Effect* e = ShowAura(CombatTarget::Of(p), kind)) made = e;
    }
  }
  // Null here means no matching character, an aura already shown or a failed spawn; there is
  // nothing to set up.
  if (made == nullptr) return;
  made->fading = 0;
  made->alphaStep = 0.0f;
  made->SetScale(2.0f);
  // The 30 is taken off after the rounding, so a spot at y 400 ends up at 370.
  made->SetPos(RoundTenth(made->GetX()), RoundTenth(made->GetY()) - 30.0);
  made->SetTimer(100);
}

}  // namespace vaelmoor
