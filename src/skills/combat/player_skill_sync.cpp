/*
 * Applies the skills and spells that other characters, shadows and spirits announce. OnPlayerSkill
 * and OnPlayerSpell find the caster in the pool that the message type names, copy the message into
 * it and then choose its motion. The motion is chosen from the fields on the character, such as
 * its attack kind or skill phase, so the copying has to come first. A skill marked as a spirit's
 * goes to the caster's jObject_Seance instead: CopySpirit fills it, SpiritStep sets its motion
 * from those fields and SpiritPickItems adds the floating items. The two Init methods give a
 * message its neutral values before its fields are set.
 */
#include "skills/combat/player_skill_sync.h"

#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "objects/action_message.h"
#include "objects/item_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "objects/seance_object.h"
#include "objects/vaelmoor_musa.h"
#include "platform/clock.h"
#include "resources/resource_id_maps.h"
#include "skills/skill_value.h"
#include "stage/my_stage.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_spawning.h"
#include "state/my_info_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kSpiritPickSkill = 91005;
constexpr int32_t kSpiritPickItem = 9900004;
// Bounds both the slots that SpiritPickItems scans and the server ids it accepts.
constexpr int32_t kMonsterSlots = 60;

// Reads a word as signed, so the 0xFFFF that Init writes for a missing target or position comes
// back as -1.
template <size_t N>
int16_t I16(const FieldMsgBytes<N>& m, size_t at) {
  return static_cast<int16_t>(m.U16(at));
}

// The caster of a player-pool (`player_type`) or shadow-pool message; null for the own index on
// the player type (the own echo's), a character in motion 20 or none.
jObject_Player* FindCaster(MyStage& stage, uint16_t type, uint16_t player_type,
                           uint16_t shadow_type, int32_t caster) {
  // Callers rely on this test: once a caster is found, g_pProject is known to be set, and SpiritOf
  // uses it without asking again.
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return nullptr;
  // A generic lambda, because the two pools are of different types whose elements both bind to
  // jObject_Player.
  auto find = [caster](auto& pool) -> jObject_Player* {
    for (int32_t i = 0; i < pool.Made(); ++i) {
      jObject_Player& p = pool[i];
      if (p.inUse != 0 && p.GetMotion() != 20 && p.serverId == caster) return &p;
    }
    return nullptr;
  };
  // Only the player pool refuses the own id. The shadow pool is searched for it as well, so the
  // own shadow can be a caster.
  if (type == player_type) return caster == MyCharacterId ? nullptr : find(g_pProject->players);
  if (type == shadow_type) return find(g_pProject->playerShadows);
  return nullptr;
}

int32_t SelectedSkill() {
  // Gives 0 without a state; the caller tests for above 0, so a message with skill 0 never counts
  // as the selected skill.
  return g_pMyInfoState != nullptr ? g_pMyInfoState->selectedSkillId() : 0;
}

// For these two skills the effect value is a switch, not an amount: -1 sets the special flag,
// anything else clears it, and the stored parameter becomes 0.
bool IsHoldSkill(int32_t skill) {
  return skill == 31304 || skill == 32304;
}

// Copies fields only. OnPlayerSkill sets the motion afterwards from the m_attackKind written here.
void CopySkill(jObject_Player& p, const PlayerSkillMsg& m) {
  namespace at = skill_msg_at;
  p.SetPos(I16(m, at::kX), I16(m, at::kY));
  p.m_attackKind = m.U8(at::kActionKind);
  p.SetShotCount(0);
  p.m_targetKind = m.U8(at::kTargetMode);
  // Six 16-bit ids from offset 28: the last one stands at 28 + 2 x 5 = 38, right before effect A
  // at 40.
  for (int32_t i = 0; i < 6; ++i)
    p.SetTargetId(i, I16(m, at::kTargetEntries + 2 * static_cast<size_t>(i)));
  p.m_effectKind = I16(m, at::kEffectA);
  p.m_effectKind2 = I16(m, at::kEffectB);
  p.m_attackSkillId = m.I32(at::kSkillDamage);
  p.m_combat.counterState = static_cast<int8_t>(m.U8(at::kCounterState));
  // The sender's action step: the stage its launches range by (50 x stage - 50).
  p.m_skillStage = static_cast<int8_t>(m.U8(at::kCounterState));
  p.m_hitCount = m.U8(at::kTargetCount);
  p.m_skillId = m.I32(at::kSkillId);
  p.m_skillLevel = static_cast<int8_t>(m.U8(at::kSkillLevel));
  p.m_combat.procFlags = {m.U8(at::kProcFlag1), m.U8(at::kProcFlag2)};
  p.m_combat.auxValue = m.I32(at::kAuxValue);
  p.m_combat.effectGroupIndex = m.I32(at::kEffectGroup);
}

void ClearHit(jObject_Player& p) {
  p.m_combat.hitState = 0;
  p.m_combat.skillCounter = 0;
  p.m_combat.hitValue = 0;
}

// Motion 3 in the air, else standing, walking or running by the horizontal speed.
void SpellRestMotion(jObject_Player& p) {
  // With the vertical speed above 0 a character in the air skips this and gets its motion from the
  // horizontal speed below.
  if ((p.m_airState == 1 || p.m_airState == 6) && !(p.speed > 0.0f)) {
    p.SetAction(3);
    return;
  }
  // Above the limit no branch matches and the motion stays. At 10.0 a soul form still gets motion
  // 2, while a character without one, limited to 9.5, keeps what it had.
  const float limit = p.m_soulForm != 0 ? 11.0f : 9.5f;
  const float h = p.moveSpeed;
  if (!(h > 0.0f)) {
    p.SetAction(0);
    // Only coming to a stand restarts the stance time; walking and running leave it.
    p.m_combat.stanceTime = TickCount();
  } else if (h <= 5.0f) {
    p.SetAction(1);
  } else if (h <= limit) {
    p.SetAction(2);
  }
}

void SpellTargets(MyStage& stage, jObject_Player& p, const PlayerSpellMsg& m) {
  namespace at = spell_msg_at;
  const int32_t skill = m.I32(at::kSkillId);
  // Skills with a target list bring the mode and all six ids in the message. For the others both
  // are worked out below from the single player and monster words.
  if (CarriesSkillTargetList(skill)) {
    p.m_targetKind = m.U8(at::kTargetMode);
    for (int32_t i = 0; i < 6; ++i)
      p.SetTargetId(i, I16(m, at::kTargetEntries + 2 * static_cast<size_t>(i)));
    return;
  }
  const int16_t player = I16(m, at::kPlayerTarget);
  const int16_t monster = I16(m, at::kMonsterTarget);
  // Has to be tested first: 0 passes the >= 0 tests below and would name player 0.
  if (player == 0 && monster == 0) {
    p.m_targetKind = 0;
    p.SetTargetId(0, -1);
  } else if (player >= 0) {
    // A player target wins over a monster target. With player -1 and monster 12 the next branch
    // gives kind 2 and target 12.
    p.m_targetKind = CanAttackPlayer(stage) ? 4 : 1;
    p.SetTargetId(0, player);
  } else if (monster >= 0) {
    p.m_targetKind = 2;
    p.SetTargetId(0, monster);
  }
  // A single-target spell uses entry 0 only; the others are emptied so that no ids of an earlier
  // target list remain.
  for (int32_t i = 1; i < 6; ++i) p.SetTargetId(i, -1);
}

void ApplySpell(MyStage& stage, jObject_Player& p, const PlayerSpellMsg& m,
                const SkillEntry* record) {
  namespace at = spell_msg_at;
  const int32_t skill = m.I32(at::kSkillId);
  // OnPlayerSpell switches on this stored phase right after the copy.
  p.m_combat.skillPhase = I16(m, at::kPhase);
  p.m_attackSkillId = m.I32(at::kSkillDamage);
  p.m_combat.auxB = m.I32(at::kAuxB);
  p.m_combat.auxA = m.I32(at::kAuxA);
  p.SetPos(I16(m, at::kX), I16(m, at::kY));
  if (CVaelmoor_Musa::IsMusaSkillId(skill)) p.m_combat.skillEffectCountdown = 20;
  SpellTargets(stage, p, m);
  p.m_combat.counterState = m.U8(at::kCounterState);
  p.m_effectKind = I16(m, at::kEffectA);
  p.m_effectKind2 = I16(m, at::kEffectB);
  // The stage, attack kind and step of an earlier skill are reset, since CopySkill and
  // OnPlayerSkill leave them set.
  p.m_skillStage = 0;
  p.m_attackKind = 0;
  p.m_actionStep = 0;
  ClearHit(p);
  p.m_hitCount = 1;
  p.m_skillParamF = m.F32(at::kEffectValue);
  p.m_skillLevel = static_cast<int8_t>(m.U8(at::kSkillLevel));
  p.m_skillId = skill;
  p.m_combat.procFlags = {m.U8(at::kProcFlag1), m.U8(at::kProcFlag2)};
  // Skill 0 comes without a record and keeps the hit count of 1 set above.
  if (record != nullptr) p.m_hitCount = SkillTargetCount(*record);
  p.m_combat.effectGroupIndex = m.I32(at::kEffectGroup);
}

// The fields the spirit's own relay writes into a PlayerSkill.
void CopySpirit(jObject_Seance& s, const PlayerSkillMsg& m) {
  namespace at = skill_msg_at;
  s.SetPos(I16(m, at::kX), I16(m, at::kY));
  s.relayMode = m.U8(at::kActionKind);
  s.targetKind = m.U8(at::kTargetMode);
  for (size_t i = 0; i < s.targetIds.size(); ++i)
    s.targetIds[i] = I16(m, at::kTargetEntries + 2 * i);
  s.relayKind = m.U16(at::kEffectA);
  s.secondEffectKind = m.U16(at::kEffectB);
  s.actionValue = m.I32(at::kSkillDamage);
  // The spirit gives some offsets another meaning than CopySkill does: its level stands in the
  // counter state byte, its effect state in the target count, and the skill level byte is its
  // effect flag.
  s.skillLevel = m.U8(at::kCounterState);
  s.effectState = m.U8(at::kTargetCount);
  s.effectSkillId = m.I32(at::kSkillId);
  s.effectSkillFlag = m.U8(at::kSkillLevel);
  s.effectFloat = m.F32(at::kEffectValue);
  s.effectMode = m.U8(at::kSpiritByte);
  s.linkedSkillId = m.I32(at::kSpiritValue);
}

jObject_Seance* SpiritOf(int32_t owner) {
  return g_pProject->FindSeanceByOwnerId(owner);
}

// The spirit's attack motion: the last repetition of a repeating skill plays motion 3.
void SpiritStep(int32_t owner, const PlayerSkillMsg& m) {
  namespace at = skill_msg_at;
  jObject_Seance* s = SpiritOf(owner);
  const SkillEntry* record = GetSkillTable().Find(m.I32(at::kSkillId));
  if (s == nullptr || record == nullptr) return;
  // The mode was just written by CopySpirit, which therefore has to run before this. Other modes
  // leave the spirit's motion alone.
  if (s->relayMode != 1 && s->relayMode != 2) return;
  s->actionId = static_cast<int8_t>(m.U8(at::kStep));
  // The index counts from 0: of 3 repetitions index 2 is the last, as 2 + 1 >= 3. Init's -1 gives
  // 0, which is not the last of 1 or more.
  const bool last = m.I32(at::kRepeatIndex) + 1 >= SkillRepeatCount(*record);
  s->SetAction(last && SkillRepeatFlag(*record) != 0 ? 3 : 2);
}

// A monster the spirit's pick may take from: alive, steady and fully faded in.
bool PickableMonster(const jObject_Monster* monster) {
  if (monster == nullptr || monster->inUse == 0 || monster->active == 0) return false;
  if (monster->dying == 1 || monster->attackKind == 4 || monster->attackKind == 5) return false;
  const int32_t motion = monster->GetMotion();
  return motion != 4 && motion != 5 && monster->GetAlpha() > 254.0f;
}

void FloatPickItem(MyStage& stage, const jObject_Monster& monster, int32_t caster) {
  CreateFloatingItem(stage, kSpiritPickItem, monster.GetX(), monster.GetY(), caster);
}

// Skill 91005: one floating item flies from each listed monster to the caster. The ids are the
// low bytes of pool slots, so only 0..59 name a monster.
void SpiritPickItems(MyStage& stage, const PlayerSkillMsg& m) {
  namespace at = skill_msg_at;
  if (m.I32(at::kSkillId) != kSpiritPickSkill) return;
  for (int32_t slot = 0; slot < kMonsterSlots; ++slot) {
    const jObject_Monster* monster = g_pProject->GetMonster(slot);
    if (!PickableMonster(monster)) continue;
    // Monsters are matched by server id, not by the slot the loop runs over.
    const int32_t id = monster->GetServerId();
    if (id < 0 || id >= kMonsterSlots) continue;
    // The loop does not stop at a match, so an id listed twice floats two items. Unused entries
    // are 0xFF, read as -1, and match nothing.
    for (size_t i = 0; i < 10; ++i)
      if (static_cast<int8_t>(m.U8(at::kMonsterIds + i)) == id)
        FloatPickItem(stage, *monster, m.I32(at::kCaster));
  }
}

// The own character's spirit performs a skill: the echo of its own relay.
void OwnSpiritSkill(MyStage& stage, const PlayerSkillMsg& m) {
  namespace at = skill_msg_at;
  jObject_MyPlayer* own = stage.LocalPlayer;
  if (own == nullptr || own->inUse == 0 || own->GetMotion() == 20) return;
  // The own character may have no spirit; its flags and hit fields below are still updated.
  if (jObject_Seance* s = SpiritOf(own->serverId)) CopySpirit(*s, m);
  const int32_t skill = m.I32(at::kSkillId);
  if (IsHoldSkill(skill)) {
    own->SetSpecialFlag(m.F32(at::kEffectValue) == -1.0f ? 1 : 0);
    own->m_fSkillValue = 0.0f;
  }
  // Does for the own character's fields what ClearHit does for another player's.
  own->m_nHitState = 0;
  own->m_lockState = 0;
  own->m_combat.hitValue = 0;
  SpiritStep(own->serverId, m);
  SpiritPickItems(stage, m);
}

}  // namespace

PlayerSkillMsg& PlayerSkillMsg::Init() {
  namespace at = skill_msg_at;
  // The fill wipes the whole message, so it comes before the fields whose neutral value is not 0.
  // The all-ones values set after it read back as -1.
  bytes_.fill(0);
  SetU16(at::kX, 0xFFFF);
  SetU16(at::kY, 0xFFFF);
  SetU8(at::kSkillLevel, 1);
  SetU32(at::kRepeatIndex, 0xFFFFFFFFu);
  for (size_t i = 0; i < 10; ++i) SetU8(at::kMonsterIds + i, 0xFF);
  SetU32(at::kEffectGroup, 0xFFFFFFFFu);
  return *this;
}

PlayerSpellMsg& PlayerSpellMsg::Init() {
  namespace at = spell_msg_at;
  // As in PlayerSkillMsg::Init, the zero fill comes first and the exceptions follow.
  bytes_.fill(0);
  SetU16(at::kPlayerTarget, 0xFFFF);
  SetU16(at::kMonsterTarget, 0xFFFF);
  SetU8(at::kSkillLevel, 1);
  for (size_t i = 0; i < 6; ++i) SetU16(at::kTargetEntries + 2 * i, 0xFFFF);
  SetU32(at::kAuxA, 0xFFFFFFFFu);
  SetU32(at::kEffectGroup, 0xFFFFFFFFu);
  return *this;
}

void OnPlayerSkill(MyStage& stage, uint16_t type, const PlayerSkillMsg& m) {
  namespace at = skill_msg_at;
  const bool spirit = m.U8(at::kBySpirit) != 0;
  if (type == 49 && m.I32(at::kCaster) == MyCharacterId) {
    // This path does not pass through FindCaster, so the project and its map view are tested here.
    if (spirit && g_pProject != nullptr && g_pProject->GetMapView() != nullptr)
      OwnSpiritSkill(stage, m);
    return;
  }
  jObject_Player* caster = FindCaster(stage, type, 49, 388, m.I32(at::kCaster));
  if (caster == nullptr) return;
  jObject_Player& p = *caster;
  const int32_t skill = m.I32(at::kSkillId);
  if (spirit) {
    if (jObject_Seance* s = SpiritOf(p.serverId)) CopySpirit(*s, m);
  } else if (skill != 0) {
    const SkillEntry* record = GetSkillTable().Find(skill);
    if (record == nullptr) return;
    // Class byte 0 fits every class; any other value has to equal the caster's own.
    const uint8_t need = SkillClassByte(*record);
    if (need == 0 || need == p.m_lookClass) {
      CopySkill(p, m);
      // Only a player's repeat count restarts; a shadow keeps its count.
      if (type == 49) p.m_repeatCount = 0;
    } else if (p.serverId == MyCharacterId) {
      // Only the own shadow gets here, since the own id on type 49 has returned above. It takes
      // the skill even when the class does not fit.
      CopySkill(p, m);
    }
  }
  const float value = m.F32(at::kEffectValue);
  if (IsHoldSkill(skill)) {
    p.SetSpecialFlag(value == -1.0f ? 1 : 0);
    p.m_skillParamF = 0.0f;
  } else if (!spirit) {
    // A spirit's skill leaves the caster's parameter alone; its value went to the spirit in
    // CopySpirit.
    p.m_skillParamF = value;
  }
  ClearHit(p);
  if (spirit) {
    SpiritStep(p.serverId, m);
    SpiritPickItems(stage, m);
    return;
  }
  const int8_t step = static_cast<int8_t>(m.U8(at::kStep));
  // The kind decides where the step byte goes: kind 1 puts it in the action step and clears the
  // phase, kind 2 puts it in the phase and clears the action step.
  if (p.m_attackKind == 1) {
    p.SetAction(10);
    p.m_actionStep = step;
    p.m_combat.skillPhase = 0;
    p.m_untargetable = 0;
    if (skill == 10111 || skill == 11511) p.m_combat.skillEffectCountdown = 20;
    // Runs after the line above and overrides it: 10111 as the selected skill ends with 10, not
    // 20.
    if (SelectedSkill() > 0 && skill == SelectedSkill()) p.m_combat.skillEffectCountdown = 10;
    if (skill == 32411) p.m_combat.skill32411Flag = 1;
  } else if (p.m_attackKind == 2) {
    p.SetAction(18);
    p.m_combat.skillPhase = step;
    p.m_actionStep = 0;
    // The flag was set above from the effect value, so -1 gives a countdown of 200 and any other
    // value 20.
    if (IsHoldSkill(skill)) p.m_combat.holdCountdown = p.GetSpecialFlag() != 0 ? 200 : 20;
  }
}

void OnPlayerSpell(MyStage& stage, uint16_t type, const PlayerSpellMsg& m) {
  namespace at = spell_msg_at;
  jObject_Player* caster = FindCaster(stage, type, 46, 389, m.I32(at::kCaster));
  if (caster == nullptr) return;
  jObject_Player& p = *caster;
  const int32_t skill = m.I32(at::kSkillId);
  const SkillEntry* record = skill >= 1 ? GetSkillTable().Find(skill) : nullptr;
  // Skill 0 goes on without a record; a negative or unknown id is dropped.
  if (record == nullptr && skill != 0) return;
  // The test for 0 stands first because the record is null then and must not be read.
  if (skill == 0 || SkillClassByte(*record) == 0 || SkillClassByte(*record) == p.m_lookClass)
    ApplySpell(stage, p, m, record);
  // Reads the character's phase, not the message's. When the class did not fit, nothing was copied
  // and the earlier phase chooses the motion.
  switch (p.m_combat.skillPhase) {
    case 0:
      // ApplySpell has just cleared the hit state, so this holds back only a caster whose class
      // did not fit and who is still in a hit.
      if (p.m_combat.hitState == 0) SpellRestMotion(p);
      break;
    case 1:
      p.SetAction(17);
      if (I16(m, at::kEffectA) == 1270) p.m_combat.spellCountdown = 14;
      break;
    case 2:
      p.SetAction(18);
      break;
    case 3:
      p.SetAction(19);
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
