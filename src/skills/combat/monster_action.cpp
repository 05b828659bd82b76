/*
 * Applies one monster action message to the scene. OnMonsterAction checks that the scene is the
 * one the stage state names, moves the boss gauges, then passes the monsters carrying the
 * message's id to ApplyToMonster. That first writes the fields common to all kinds, such as
 * facing, speed, hp, side and ailment, and then runs the step for the message kind. The steps rely
 * on those fields being written already, and some replace them again, as OnAttack does with
 * techNo.
 */
#include "skills/combat/monster_action.h"

#include "core/app_globals.h"
#include "device/sound_front_ends.h"
#include "field/monster_action_msg.h"
#include "gamedata/monster_kind_rules.h"
#include "gui/notice_lines.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "skills/combat/mini_games_port.h"
#include "skills/combat/monster_action_steps.h"
#include "skills/combat/monster_attack_sounds.h"
#include "skills/combat/monster_death.h"
#include "skills/combat/monster_hit_display.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_war.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_war.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Counted in UTF-16 units, not bytes.
constexpr size_t kGmTextLength = 32;

bool IsHitKind(uint8_t kind) {
  return kind == MSG_DAMAGE1 || kind == MSG_DAMAGE2 || kind == MSG_DAMAGE3;
}
bool IsDeathKind(uint8_t kind) {
  return kind == MSG_DIE || kind == MSG_DIE2;
}
bool IsTechKind(uint8_t kind) {
  return kind >= MSG_TECH1 && kind <= MSG_TECH8;
}
bool IsAttackKind(uint8_t kind) {
  return kind == MSG_ATTACK || kind == MSG_ATTACK2 || IsTechKind(kind);
}

// The gauge's target becomes the message's hp.
void MoveGauge(BossGaugeSlot gauge, int32_t hp) {
  MiniGamesPort& games = GetMiniGamesPort();
  // The port takes changes, not absolute values, so the difference is sent: with a target of 500
  // and hp 420 the change is -80. Measuring from the target rather than from what is drawn keeps a
  // gauge still in motion from counting a change twice.
  games.GaugeAddChange(gauge, hp - FloatToInt(games.GaugeTarget(gauge)));
}

void MoveBossGauges(const MyStage& stage, const jProject& scene, const MonsterActionMsg& m) {
  const int32_t theme = scene.theme;
  const int32_t level = scene.stage;
  if (theme == 23 && (level == 16 || level == 17) && m.id == 0 && IsHitKind(m.msg))
    MoveGauge(BossGaugeSlot::kStageBoss, m.hp);
  if (GetMiniGamesPort().BossRaidActive() && theme == 35 && (level == 2 || level == 3) &&
      IsHitKind(m.msg)) {
    // Indexed by the message's monster id, and the order is not that of the enum: id 0 moves the
    // second gauge, id 3 the first. The range check below guards the index.
    static constexpr BossGaugeSlot kRow[] = {BossGaugeSlot::kRaidSecond, BossGaugeSlot::kRaidThird,
                                             BossGaugeSlot::kRaidFourth, BossGaugeSlot::kRaidFirst};
    if (m.id >= 0 && m.id <= 3) MoveGauge(kRow[m.id], m.hp);
  }
  // Unlike the two gauges above, this one also follows death messages. The three tests are
  // independent, so one message can move more than one gauge.
  if (stage.Combat().BossGaugeShown != 0 && stage.Combat().BossMonsterId == m.id &&
      (IsHitKind(m.msg) || IsDeathKind(m.msg)))
    MoveGauge(BossGaugeSlot::kBossRaidEffect, m.hp);
}

void ShowGmText(std::u16string_view format, uint8_t kind) {
  const int32_t level = AccountLevel.load();
  // Only accounts of level 1 or 2 see these lines.
  if (level != 1 && level != 2) return;
  AddGMNotice(MonsterActionGmText(format, kind), 250, 50, 50, 1000);
}

void ApplyFacing(jObject_Monster& monster, uint8_t dir) {
  const int32_t t = monster.typeId;
  // The first match wins. The first two groups face a set way whatever the message says, types of
  // IsFixedFacingMonster keep the direction they have, and only the rest take the message's
  // direction.
  if (InBand(t, 1016004, 1016013) || InBand(t, 1060071, 1060073)) {
    monster.SetDirection(-1);
  } else if (IsOneOf(t, {1000026, 1007002, 1007801, 1010003, 1010008, 1013004, 1013501, 1015008,
                         1060016, 1060017, 1060030, 1060038, 1090043}) ||
             InBand(t, 1006003, 1006012) || InBand(t, 1015010, 1015016) ||
             InBand(t, 1015021, 1015026) || InBand(t, 1018511, 1018523) ||
             InBand(t, 1060005, 1060010)) {
    monster.SetDirection(1);
  } else if (!IsFixedFacingMonster(t)) {
    monster.SetDirection(static_cast<int8_t>(dir));
  }
}

void TakeWarSide(jObject_Monster& monster) {
  // restAction holds the side from the current message, because ApplyToMonster stores it before
  // any step runs.
  if (monster.typeId == 1000037) monster.SetAction(monster.restAction);
}

void OnStop(jObject_Monster& monster, const MonsterActionMsg& m) {
  // Motion 9 is the one OnStart sets; a stop message does not interrupt it.
  if (monster.GetMotion() == 9) return;
  if (monster.moveKind == 3) monster.targetActive = 0;
  const int32_t t = monster.typeId;
  const int32_t motion = monster.GetMotion();
  // For the types listed below a stop leaves motions 3 and 8 to play on; other types drop to their
  // resting action at once.
  const bool attacking = motion == 3 || motion == 8;
  if (t == 1010003) {
    if (!attacking) {
      // The second draw happens only when the first fails, so action 5 comes up in about 8 of 64
      // stops, action 6 in 7 and action 0 in the remaining 49.
      if (CrtRand() % 8 == 1)
        monster.SetAction(5);
      else if (CrtRand() % 8 == 1)
        monster.SetAction(6);
      else
        monster.SetAction(0);
    }
  } else if (InBand(t, 1000031, 1000036) ||
             IsOneOf(t, {1006008, 1006012, 1010008, 1015012, 1015013, 1015015, 1015016, 1015024,
                         1018505, 1018511, 1018512, 1018518, 1018521, 1018522, 1018523})) {
    if (!attacking) monster.SetAction(0);
  } else if (t == 1000037) {
    monster.SetAction(monster.restAction);
  } else {
    monster.SetAction(0);
  }
  ClearPushBack(monster);
  // The ailment was already updated from this message, so the test sees the new state.
  if (monster.ailment == 39) {
    monster.ailmentTicks = m.condTime;
    AttachMonsterEffectA(monster, 2916);
  }
}

void OnWalk(jObject_Monster& monster) {
  if (monster.typeId == 1000037) {
    monster.SetAction(monster.restAction);
    return;
  }
  monster.SetAction(1);
  ClearPushBack(monster);
}

bool IsSuperArmourType(int32_t t) {
  return IsOneOf(t, {1010001, 1010201, 1010202, 1015003, 1015004, 1015006});
}

void OnMove(MyStage& stage, jObject_Monster& monster, const MonsterActionMsg& m) {
  // In these motions the move is dropped whole: no new target, no action change, only the notice
  // and the effect.
  if (IsSuperArmourType(monster.typeId) && InBand(monster.GetMotion(), 11, 17)) {
    AddGMNotice(u"[GM]슈퍼아머발동[이동중]", 255, 255, 255, 1000);
    ShowSuperArmourEffect(stage, monster);
    return;
  }
  // Only moveKind 3 monsters walk to a target. ApplyToMonster does not set the position for a move
  // message, so the walk begins where the monster stands now.
  if (monster.moveKind == 3) {
    monster.workFlagD = 0;
    if (monster.typeId == 1013004)
      monster.SetMoveTarget(0.0f, 0.0f, 0.0f);
    else
      monster.SetMoveTarget(m.moveX, m.moveY, 0.0f);
    monster.targetActive = 1;
    monster.SetAction(1);
    ClearPushBack(monster);
  }
  // Comes after SetAction(1), so type 1000037 ends in its side's action instead of the walking
  // one.
  TakeWarSide(monster);
}

void EndLingeringEffects(const jObject_Monster& monster) {
  if (g_pProject == nullptr) return;
  for (jObject_Effect& effect : g_pProject->effects) {
    // Effects are tied to the monster by serverId, so those of other monsters play on.
    if (effect.inUse == 0 || effect.serverId != monster.serverId) continue;
    if (!InBand(effect.typeId, 3433, 3437) &&
        !IsOneOf(effect.typeId, {6428, 6429, 6474, 6475, 6479, 6480, 6484, 6485}))
      continue;
    effect.inUse = 0;
    effect.kindState = 0;
  }
}

void ByAttackKind(jObject_Monster& monster, const MonsterActionMsg& m) {
  // Here attackKind chooses the action, not the message kind, so for these types a tech message
  // looks the same as a plain attack.
  if (m.attackKind == 2) {
    monster.SetAction(7);
    monster.techNo = 2;
  } else {
    monster.SetAction(2);
    monster.techNo = 1;
  }
}

void OnAttack(MyStage& stage, jObject_Monster& monster, const MonsterActionMsg& m) {
  EndLingeringEffects(monster);
  monster.actionArg = m.pattern;
  const int32_t t = monster.typeId;
  const uint8_t kind = m.msg;
  if (IsOneOf(t, {1007002, 1010001, 1010201, 1010202, 1010203, 1015003, 1015004, 1015006, 1015007,
                  1015008, 1016005, 1018511, 1018512, 1018521})) {
    // Action and techNo are both computed from the kind: 14 gives action 11 and techNo 3. This
    // replaces the attackNo that ApplyToMonster stored. A plain attack message changes neither for
    // these types.
    if (IsTechKind(kind)) {
      monster.SetAction(kind - 3);
      monster.techNo = kind - 11;
    }
    ShowGmText(u"mi->msg : %d", kind);
  } else if (t == 1013003) {
    if (IsTechKind(kind)) {
      monster.SetAction(kind - 3);
      monster.techNo = kind - 11;
      // The spin step is one value for the scene, not one per monster, so the latest tech message
      // sets it for all.
      if (kind == 14 || kind == 15)
        MonsterSpinStep = 6;
      else if (kind == 16 || kind == 18)
        MonsterSpinStep = 0;
      else
        MonsterSpinStep = 2;
    }
    ShowGmText(u"MSG_TECH : %d", kind);
  } else if (t == 1013004) {
    if (kind == MSG_ATTACK) {
      monster.SetAction(2);
      monster.techNo = 1;
      ShowGmText(u"mi->msg : %d", kind);
    }
  } else if (IsOneOf(t, {1060041, 1060042}) || InBand(t, 1016006, 1016009)) {
    if (kind == MSG_ATTACK) {
      monster.SetAction(2);
      monster.techNo = 1;
      MonsterSpinStep = 0;
      ShowGmText(u"mi->msg : %d", kind);
    }
  } else {
    ByAttackKind(monster, m);
  }
  // Called last, when the monster already carries its new action and techNo.
  PlayMonsterAttackSound(stage, monster);
}

void OnStart(MyStage& stage, jObject_Monster& monster) {
  monster.SetAction(9);
  ClearPushBack(monster);
  // Every type takes action 9, but only type 1060014 has a start sound, and only while in view.
  if (monster.typeId != 1060014 || !InSceneView(monster)) return;
  // Without a local player the trap is heard from where it stands.
  const ListenerPoint ear = MonsterListener(stage, monster);
  PlaySound3D(1050, "sound/Mob_Effect/trap_1_start.wav", static_cast<float>(ear.x),
              static_cast<float>(ear.y), static_cast<float>(monster.GetX()),
              static_cast<float>(monster.GetY()), 0);
}

void PlayEffectSound(const ListenerPoint& ear, const jObject_Effect& effect, int32_t id,
                     const char* path) {
  // The distance sound is skipped when the effect itself, not its monster, is out of view.
  if (!InSceneView(effect)) return;
  PlaySound3D(id, path, static_cast<float>(ear.x), static_cast<float>(ear.y),
              static_cast<float>(effect.GetX()), static_cast<float>(effect.GetY()), 0);
}

void OnEffect(MyStage& stage, jObject_Monster& monster, const MonsterActionMsg& m) {
  const ListenerPoint ear = MonsterListener(stage, monster);
  if (m.effectKind == 1) {
    if (monster.typeId == 1015002) {
      monster.effectBMark = 1;
      monster.effectBTicks = 800;
      if (jObject_Effect* effect = AttachMonsterEffectB(monster, 2552)) {
        effect->SetScale(1.0f);
        PlayEffectSound(ear, *effect, 666, "sound/Skill_Effect/Skill_2B_11.wav");
      }
    }
  } else if (m.effectKind == 4) {
    // The mark is set even when no effect can be attached; the null check covers only the scale,
    // visibility and sound.
    monster.effectBMark = 4;
    const bool burst = monster.typeId == 1013003;
    if (jObject_Effect* effect = AttachMonsterEffectB(monster, burst ? 2617 : 2212)) {
      effect->SetScale(burst ? 1.8f : 1.3f);
      effect->SetVisible(0);
      PlayEffectSound(ear, *effect, 121, "sound/Skill_Effect/Skill_D_6.wav");
    }
  }
  TakeWarSide(monster);
}

void OnClear(const jObject_Monster& monster) {
  if (g_pProject == nullptr || (monster.typeId != 1007002 && monster.typeId != 1015008)) return;
  // Effects of this band end across the whole scene, whichever monster they belong to, unlike in
  // EndLingeringEffects.
  for (jObject_Effect& effect : g_pProject->effects)
    if (effect.inUse != 0 && InBand(effect.typeId, 6438, 6441)) effect.inUse = 0;
}

// The common update and the kind's step; false when the whole handler ends here.
bool ApplyToMonster(MyStage& stage, const jProject& scene, jObject_Monster& monster,
                    MonsterActionMsg& m) {
  const uint8_t kind = m.msg;
  monster.gateMark = m.icon;
  if (IsHitKind(kind) || IsDeathKind(kind)) RememberHitX(m.hitX);
  // The icon mark and the hit position are already stored at this point. Returning false also
  // stops the search through the remaining slots.
  if (scene.theme == 1941 && kind == MSG_DAMAGE3 && monster.typeId == 1013003) return false;
  ApplyFacing(monster, m.dir);
  if (kind == MSG_DAMAGE1 || kind == MSG_DAMAGE3 || IsDeathKind(kind)) {
    // A hit or death halts the monster, except that condition 8 or 12 lets a moveKind 3 monster go
    // on at half speed: 3.0 becomes 1.5. MSG_DAMAGE2 is not in this group and keeps the message's
    // full speed.
    const bool slowed = (m.cond == 8 || m.cond == 12) && monster.moveKind == 3;
    monster.moveSpeed = slowed ? m.speed * 0.5f : 0.0f;
  } else {
    monster.moveSpeed = m.speed;
  }
  // A move must not jump to the message's position, since OnMove walks the monster from where it
  // is. Type 1013004 is never repositioned here.
  if (kind != MSG_MOVE && monster.typeId != 1013004) monster.SetPos(m.x, m.y);
  monster.techNo = m.attackNo;
  monster.attackTargetId = m.targetId;
  monster.hitDamage = m.damage;
  monster.actionValueA = m.extraKind;
  monster.actionValueB = m.extraValue;
  monster.hp = m.hp;
  // The war side: the 1000037 type's action number and the faction side of the hit tests.
  monster.restAction = static_cast<int8_t>(m.side);
  monster.side = m.side;
  // While the castle war's count-down runs (record 0 in state 10), the side of the monster that
  // acts picks the end animation of the castle panel and the colour the siege maps flash in.
  CastleWarStatus& castle = stage.War().CastleWarRecords[0];
  if (g_pMyInfoState != nullptr && g_pMyInfoState->War().warState >= 2 && castle.State == 10)
    castle.PanelAnimKind = m.side;
  // When the message reports no condition, a running ailment keeps its number and gets 0 ticks and
  // value 1, rather than being overwritten with 0.
  if (monster.ailment > 0 && m.cond == 0) {
    monster.ailmentTicks = 0;
    monster.ailmentValue = 1;
  } else {
    monster.ailment = m.cond;
    monster.ailmentValue = m.condPower;
  }
  monster.springVelX = static_cast<int16_t>(m.velX);
  monster.springVelY = static_cast<int16_t>(m.velY);

  // A kind without a branch here still gets the common update above.
  if (kind == MSG_STOP) {
    OnStop(monster, m);
  } else if (kind == MSG_WALK) {
    OnWalk(monster);
  } else if (kind == MSG_MOVE) {
    OnMove(stage, monster, m);
  } else if (IsAttackKind(kind)) {
    OnAttack(stage, monster, m);
  } else if (IsHitKind(kind)) {
    ShowMonsterHit(stage, monster, m);
  } else if (IsDeathKind(kind)) {
    HandleMonsterDeath(stage, monster, m);
  } else if (kind == MSG_START) {
    OnStart(stage, monster);
  } else if (kind == MSG_EFFECT) {
    OnEffect(stage, monster, m);
  } else if (kind == MSG_CLEAR) {
    OnClear(monster);
  }
  return true;
}

}  // namespace

std::u16string MonsterActionGmText(std::u16string_view format, int32_t kind) {
  std::u16string text = FormatW(format, kind);
  // resize may only shorten here; without the test, short texts would be padded with null
  // characters.
  if (text.size() > kGmTextLength) text.resize(kGmTextLength);
  return text;
}

void OnMonsterAction(MyStage& stage, MonsterActionMsg& message) {
  jProject* scene = g_pProject;
  if (scene == nullptr || scene->GetMapView() == nullptr) return;
  const StageState& state = GetStageState();
  // A message that arrives while the loaded scene differs from the stage state's warp target is
  // dropped before it touches anything.
  if (scene->theme != state.WarpTheme || scene->stage != state.WarpStage) return;
  // Runs once per message, before the search, so gauges move even when no slot holds the monster.
  MoveBossGauges(stage, *scene, message);
  for (int32_t slot = 0; slot < kMonsterSlots; ++slot) {
    jObject_Monster* monster = scene->GetMonster(slot);
    if (monster == nullptr) continue;
    // Type 1060041 is updated even when its slot is not in use.
    if (monster->typeId != 1060041 && monster->inUse == 0) continue;
    if (monster->serverId != message.id) continue;
    // There is no break after a match, so every slot with this id is updated.
    if (!ApplyToMonster(stage, *scene, *monster, message)) return;
  }
}

}  // namespace vaelmoor
