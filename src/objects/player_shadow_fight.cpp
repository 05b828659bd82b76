// The local character's shadow fighting its target with its owner's skills, through the borrowed
// local player.

#include <cmath>

#include "gamedata/skill_tables.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_pool_port.h"
#include "objects/player_shadow_object.h"
#include "objects/round_tenth.h"
#include "objects/shadow_own_state_port.h"
#include "objects/shadow_stage_port.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

// The shadow's weapon kind by the weapon layer's item: 5, 6, or 0 (it cannot attack).
int32_t ShadowWeaponKind(uint32_t itemId) {
  // Item 8035000 gives 5, and 8041234 and 18041234 both give 6.
  if (itemId >= 8030001 && itemId <= 8039999) return 5;
  if ((itemId >= 8040000 && itemId <= 8049999) || (itemId >= 18040000 && itemId <= 18049999))
    return 6;
  return 0;
}

// The skill record's weapon kind, its byte 12 (the fourth field of the table entry).
int32_t RecordWeaponKind(int32_t skillId) {
  const SkillEntry* entry = skillId > 0 ? GetSkillTable().Find(skillId) : nullptr;
  // The -1 of a missing record equals neither 5 nor 6, so UseSkill passes over such a skill.
  return entry != nullptr ? entry->value4 : -1;
}

// The pending action of the local player that a shadow's attack borrows and reports.
struct PendingAction {
  // The defaults form the cleared action that UseSkill lends to the local player before an attack:
  // target kind 0, six ids of -1 and actionFlag 1.
  uint8_t targetKind = 0;
  std::array<int16_t, 6> targetIds{-1, -1, -1, -1, -1, -1};
  int32_t attackSerial = 0;
  int32_t spellSerial = 0;
  int32_t jumpState = 0;
  int32_t actionValue = 0;
  int32_t lockState = 0;
  uint8_t actionByteA = 0;
  uint16_t actionByteB = 0;
  int32_t actionCode = 0;
  int8_t actionFlag = 1;
  int16_t wordA = 0;
  int16_t wordB = 0;
  int32_t skillId = 0;
  uint8_t skillMsgKind = 0;
  float actionFloat = 0.0f;
  uint8_t actionByteC = 0;
};

// Must mirror PutPending field by field: a field written there but not read here would be left
// changed after the loan. The same snapshot also carries the result of a skill to the shadow.
PendingAction TakePending(const jObject_MyPlayer& p) {
  PendingAction a;
  a.targetKind = p.m_targetKind;
  for (size_t i = 0; i < a.targetIds.size(); ++i) a.targetIds[i] = p.m_targetIds[i];
  a.attackSerial = p.m_actionStep;
  a.spellSerial = p.m_nSpellSerial;
  a.jumpState = p.m_airState;
  a.actionValue = p.m_nHitState;
  a.lockState = p.GetLockState();
  a.actionByteA = p.m_hitCount;
  a.actionByteB = p.m_wActionStep;
  a.actionCode = p.m_nUseSkillId;
  a.actionFlag = p.m_cUseSkillLevel;
  a.wordA = p.m_effectKind;
  a.wordB = p.m_effectKind2;
  a.skillId = p.GetSkillId();
  a.skillMsgKind = p.m_bFrameEffectMode;
  a.actionFloat = p.m_fSkillValue;
  a.actionByteC = p.m_bHandShot;
  return a;
}

// Puts a pending action into the local player; its skill id goes through SetSkillId with the
// skip flag raised, so no skill use is counted.
void PutPending(jObject_MyPlayer& p, const PendingAction& a) {
  p.m_targetKind = a.targetKind;
  for (size_t i = 0; i < a.targetIds.size(); ++i) p.m_targetIds[i] = a.targetIds[i];
  p.m_actionStep = a.attackSerial;
  p.m_nSpellSerial = a.spellSerial;
  p.m_airState = a.jumpState;
  p.m_nHitState = a.actionValue;
  p.SetLockState(a.lockState);
  p.m_hitCount = a.actionByteA;
  p.m_wActionStep = a.actionByteB;
  p.m_nUseSkillId = a.actionCode;
  p.m_cUseSkillLevel = a.actionFlag;
  p.m_effectKind = a.wordA;
  p.m_effectKind2 = a.wordB;
  p.m_skipSkillRecord = 1;
  p.SetSkillId(a.skillId);
  p.m_bFrameEffectMode = a.skillMsgKind;
  p.m_fSkillValue = a.actionFloat;
  p.m_bHandShot = a.actionByteC;
}

// The same fields of the shadow (the player's names for them).
void CopyToShadow(const PendingAction& a, jObject_Player& s) {
  s.m_targetKind = a.targetKind;
  for (size_t i = 0; i < a.targetIds.size(); ++i) s.m_targetIds[i] = a.targetIds[i];
  s.m_actionStep = a.attackSerial;
  s.nSpellSerial = a.spellSerial;
  s.m_airState = a.jumpState;
  s.nActionValue = a.actionValue;
  s.m_lockState = a.lockState;
  s.m_hitCount = a.actionByteA;
  s.m_skillStage = static_cast<int8_t>(a.actionByteB);
  // Two ids change names here: the shadow's m_skillId takes the local player's m_nUseSkillId,
  // while the value of GetSkillId goes to m_attackSkillId.
  s.m_skillId = a.actionCode;
  s.m_skillLevel = a.actionFlag;
  s.m_effectKind = a.wordA;
  s.m_effectKind2 = a.wordB;
  s.m_attackSkillId = a.skillId;
  s.m_spawnMode = a.skillMsgKind;
  s.m_skillParamF = a.actionFloat;
  s.m_attackKind = a.actionByteC;
}

}  // namespace

// Kinds 2 to 5 climb in steps of 8 from 20 to 44. Any other kind, such as the 0 that Fight passes,
// gives 80.
void jObject_PlayerShadow::SetAttackDelay(int32_t kind) {
  switch (kind) {
    case 2:
      nAttackDelay = 20;
      break;
    case 3:
      nAttackDelay = 28;
      break;
    case 4:
      nAttackDelay = 36;
      break;
    case 5:
      nAttackDelay = 44;
      break;
    default:
      nAttackDelay = 80;
      break;
  }
}

void jObject_PlayerShadow::Fight() {
  // Leaves the shadow as it is while it has no owner, its delay is still running or an action
  // motion is playing.
  if (pOwner == nullptr || nAttackDelay > 0 || IsActionMotion(GetMotion())) return;
  if (nTargetMonsterId == -1 && nTargetPlayerId == -1) return;
  ObjectPoolPort& pools = GetObjectPoolPort();
  const jObject* monster = nullptr;
  if (nTargetMonsterId != -1) {
    // A monster's state is its motion.
    for (int32_t i = 0; i < ObjectPoolPort::kMonsterSlots && monster == nullptr; ++i) {
      const jObject_Monster* m = pools.GetMonster(i);
      if (m != nullptr && m->inUse != 0 && m->dying != 1 && m->GetMotion() != 4 &&
          m->GetMotion() != 5 && m->GetAlpha() > 254.0f && m->GetServerId() == nTargetMonsterId)
        monster = m;
    }
    // A lost id is forgotten at once; when both are -1, later calls return before searching the
    // pools.
    if (monster == nullptr) nTargetMonsterId = -1;
  }
  const jObject* player = nullptr;
  if (nTargetPlayerId != -1) {
    for (int32_t i = 0; i < ObjectPoolPort::kPlayerSlots && player == nullptr; ++i) {
      const jObject_Player* p = pools.GetPlayer(i);
      if (p != nullptr && p->inUse != 0 && p->m_dead != 1 && p->GetServerId() == nTargetPlayerId)
        player = p;
    }
    if (player == nullptr) nTargetPlayerId = -1;
  }
  // A player target wins when both are found; the monster's id is kept for later calls.
  const jObject* target = player != nullptr ? player : monster;
  if (target == nullptr) {
    moveSpeed = 0.0f;
    return;
  }
  double tx = 0.0;
  double ty = 0.0;
  target->GetPos(&tx, &ty);
  // The reach is shorter when both face the same way: at 100 apart the shadow attacks a target
  // facing the other way but does not yet attack one facing its own way.
  const double range = target->GetDirection() == GetDirection() ? 80.0 : 120.0;
  if (std::fabs(tx - dX) < range && std::fabs(ty - dY) < 100.0) {
    moveSpeed = 0.0f;
    SetDirection(tx > dX ? 1 : -1);
    // The delay starts only after a performed skill. When UseSkill returns false, the delay is
    // untouched and the next call may try again.
    if (UseSkill()) SetAttackDelay(0);
    return;
  }
  // A target 250 across and 50 up is chased if the path is walkable. One 100 or more away in y
  // fails this test and the one above, so both ids are dropped below.
  if (IsPathWalkable(layer, tx, 0.0) && std::fabs(tx - dX) < 300.0 && std::fabs(ty - dY) < 100.0) {
    SetChaseSpeed(false);
    SetDirection(dX < tx ? 1 : -1);
    return;
  }
  moveSpeed = 0.0f;
  nTargetMonsterId = -1;
  nTargetPlayerId = -1;
}

// Borrows the local player for the shadow's attack: its state is saved, the shadow's place and
// attack values are lent to it, and everything saved is put back. Each early return comes before
// the first change, so it leaves nothing to restore. The result is true only for a performed
// skill; the plain damage roll returns false.
bool jObject_PlayerShadow::UseSkill() {
  const int32_t weaponKind = ShadowWeaponKind(Layer(kWeaponLayer).value);
  if (weaponKind == 0) return false;
  ShadowOwnStatePort& own = GetShadowOwnStatePort();
  int32_t tab = -1;
  int32_t chosen = -1;
  // Results 0 and 1 look for a skill in tab 1 or 3. Results 2 and 3 leave `chosen` at -1, which
  // leads to the plain damage roll.
  const int32_t r = CrtRand() % 4;
  if (r == 0 || r == 1) {
    tab = r == 0 ? 1 : 3;
    int32_t s = CrtRand() % ShadowOwnStatePort::kTabRecords;
    bool qualified = false;
    // Walk the list round from index 0; a pass without a qualifying record ends the search.
    for (int32_t step = 0; chosen < 0; ++step) {
      const int32_t index = step % ShadowOwnStatePort::kTabRecords;
      if (index == 0 && step > 0 && !qualified) return false;
      const int32_t id = own.TabSkillId(tab, index);
      if (id == 0 || RecordWeaponKind(id) != weaponKind) continue;
      qualified = true;
      // `s` counts down over qualifying records only, wrapping as often as needed. With s = 2 and
      // matches at indices 4 and 9, the walk passes 4 and 9 and takes 4 on the second round.
      if (--s == -1) chosen = index;
    }
  }
  jObject_MyPlayer* local = GetObjectPoolPort().GetMyPlayer();
  if (local == nullptr) return false;

  double savedX = 0.0;
  double savedY = 0.0;
  local->GetPos(&savedX, &savedY);
  const int8_t savedFacing = local->GetDirection();
  const int32_t savedTimer = chosen >= 0 ? own.TabTimerA2(tab, chosen) : 0;
  // This and the reads around it must precede the first change below, or the restore would put
  // back lent values.
  const PendingAction savedAction = TakePending(*local);
  const ShadowOwnStatePort::AttackValues savedValues = own.GetAttackValues();

  local->SetPos(RoundTenth(x), RoundTenth(y));
  local->SetDirection(GetDirection());
  // The timer is zeroed for this attempt alone; the saved value returns even when the skill was
  // performed.
  if (chosen >= 0) own.SetTabTimerA2(tab, chosen, 0);
  PendingAction cleared;
  cleared.actionFlag = 1;
  PutPending(*local, cleared);
  ShadowOwnStatePort::AttackValues lent = own.GetShadowAttackValues();
  // The item id stays the local player's own while the remaining attack values are the shadow's.
  lent.weaponItemId = savedValues.weaponItemId;
  own.SetAttackValues(lent);

  bool performed = false;
  if (chosen >= 0) {
    local->m_skipSkillRecord = 1;
    performed = GetShadowStagePort().PerformSkill(tab, chosen);
    local->m_skipSkillRecord = 0;
    // Has to run before the restore, which overwrites the skill's outcome in the local player. A
    // failed skill leaves the shadow's fields as they were.
    if (performed) CopyToShadow(TakePending(*local), *this);
  } else {
    own.RollAttackDamage();
  }

  // Every path puts the local player back as it was.
  local->SetPos(savedX, savedY);
  local->SetDirection(savedFacing);
  if (chosen >= 0) own.SetTabTimerA2(tab, chosen, savedTimer);
  PutPending(*local, savedAction);
  own.SetAttackValues(savedValues);
  return performed;
}

}  // namespace vaelmoor
