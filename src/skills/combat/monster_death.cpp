/*
 * Carries out a monster's death on the client, from the kill's bookkeeping to its display and
 * sound. The message's damage is stored in dying, and its sign then decides the path: above 0 the
 * monster is pushed back or stopped and the blow is shown, -1 means a quiet death, and 0 takes
 * neither path. Each path ends in PlayMonsterDeathSound, which sets the death action.
 */
#include "skills/combat/monster_death.h"

#include <string>

#include "field/field_state.h"
#include "field/monster_action_msg.h"
#include "objects/monster_object.h"
#include "objects/objects_state.h"
#include "scripting/quest_progress.h"
#include "skills/combat/feature_windows_port.h"
#include "skills/combat/mini_games_port.h"
#include "skills/combat/monster_action_steps.h"
#include "skills/combat/monster_death_sounds.h"
#include "skills/combat/monster_hit_display.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_quest_kills.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"

namespace vaelmoor {
namespace {

constexpr int32_t kClientMonsterQuest = 748;

bool IsDeathNoPushBackMonster(int32_t t) {
  return InBand(t, 1000021, 1000024) || InBand(t, 1000031, 1000037) ||
         InBand(t, 1090017, 1090022) ||
         IsOneOf(t, {1000501, 1000801, 1001901, 1003501, 1007002, 1007801, 1007802, 1013501,
                     1015007, 1015008, 1060007, 1060071, 1060072});
}

// Ending the push-back alone would leave moveSpeed as it was, so both are cleared.
void StopMonster(jObject_Monster& monster) {
  ClearPushBack(monster);
  monster.moveSpeed = 0.0f;
}

void ShowOwnKillNotices(MyStage& stage, const jObject_Monster& monster) {
  if (g_pMyInfoState != nullptr) {
    // Only quests in state 1 that list this type are shown. The kill count is read as stored and
    // not raised here.
    for (const auto& [questId, quest] : g_pMyInfoState->Quests().m_QuestData) {
      if (quest.state != 1) continue;
      const auto kills = quest.killMonster.find(monster.typeId);
      if (kills == quest.killMonster.end()) continue;
      ShowQuestKillNotice(questId, kills->second);
      FillQuestProgressList();
    }
  }
  HuntCounterRecord& hunt = stage.Combat().HuntCounter;
  // The count stops at the goal: with a goal of 10 it goes from 9 to 10 and stays there.
  if (hunt.shown != 0 && hunt.typeId == monster.typeId && hunt.count < hunt.goal) ++hunt.count;
}

void ShowKillingBlow(jObject_Monster& monster, MonsterActionMsg& m) {
  // When the two latest hits share an x, the blow moves 50 pixels down so the displays do not
  // overlap. A hitY of 400 becomes 450, with the spark at 420 and the number at 418. Later slots
  // of the message start from 450.
  if (RecentHitsRepeat()) m.hitY = static_cast<uint16_t>(m.hitY + 50);
  const int32_t hx = m.hitX;
  const int32_t hy = m.hitY;
  SpawnMonsterSpark(monster, 2001, hx, hy - 30);
  const bool right = monster.GetDirection() == 1;
  SpawnMonsterNumber(monster, 0, monster.dying, right ? hx - 20 : hx + 20, hy - 32,
                     right ? -10.0f : 10.0f, -10.0f);
  // The second number rises straight up, apart from the first one, which drifts backwards.
  if (monster.actionValueB > 0)
    SpawnMonsterNumber(monster, monster.actionValueA, monster.actionValueB, hx + 20, hy - 32, 0.0f,
                       -10.0f);
  if (monster.elementShown >= 0) {
    SpawnMonsterSpark(monster, 2560 + monster.elementShown, hx, hy - 60);
    // Back to -1, so the same element is not shown again by a later call.
    monster.elementShown = -1;
  }
}

}  // namespace

void HandleMonsterDeath(MyStage& stage, jObject_Monster& monster, MonsterActionMsg& m) {
  if (monster.typeId == 1007002 || monster.typeId == 1015008) {
    MonsterExplosionBurst.Start(static_cast<int16_t>(static_cast<int32_t>(monster.GetX())),
                                static_cast<int16_t>(static_cast<int32_t>(monster.GetY()) - 200), 1,
                                40, ExplosionBurst::kSpritePath, ExplosionBurst::kMotionPath);
  }
  if (monster.attackTargetId == MyCharacterId) ShowOwnKillNotices(stage, monster);

  FeatureWindowsPort& windows = GetFeatureWindowsPort();
  if (IsBossBarMonster(monster.typeId)) {
    windows.SetBossHpBarShown(1);
    windows.ShowBossHpBar(static_cast<float>(monster.maxHp), static_cast<float>(m.hp),
                          static_cast<float>(m.damage), monster.level, m.hitKind == 3, 120, 0);
  } else {
    windows.SetBossHpBarShown(0);
  }
  if (monster.typeId == 1060061) {
    SpawnMonsterSpark(monster, 101, static_cast<int32_t>(monster.GetX()),
                      static_cast<int32_t>(monster.GetY()), monster.serverId);
    stage.OverlaysData().BigHitActive = 1;
    stage.OverlaysData().BigHitTimer = 240;
  }
  // Must be set before the tests below and before ShowKillingBlow, which prints it as the number.
  monster.dying = m.damage;

  MiniGamesPort& games = GetMiniGamesPort();
  const int32_t target = games.AutoHuntTargetId();
  // The target is released only if it is the monster that died, but the last dead id is stored for
  // any death.
  if (target != -1 && target == monster.serverId) games.SetAutoHuntTargetId(-1);
  games.SetAutoHuntLastDeadId(monster.serverId);

  monster.ailmentTicks = 0;
  monster.effectBTicks = 0;
  if (monster.moveKind == 3) monster.targetActive = 0;

  if (monster.dying > 0) {
    if (monster.IsClientSide()) {
      if (monster.serverId == -9) games.SetTutorialMonsterKilled();
      if (g_pMyInfoState != nullptr &&
          GetQuestProgress(*g_pMyInfoState, kClientMonsterQuest).state == 1) {
        QUESTDATA& quest = GetQuestProgress(*g_pMyInfoState, kClientMonsterQuest);
        ShowQuestKillNotice(kClientMonsterQuest, quest.killMonster[monster.typeId]);
        FillQuestProgressList();
      }
    }
    // Kinds that do not slide when killed are stopped; the others take the message's speed as
    // push-back.
    if (IsDeathNoPushBackMonster(monster.typeId)) {
      StopMonster(monster);
    } else {
      monster.workFlagE = 1;
      monster.accel = m.speed;
    }
    // Above 999999 no blow is shown, though the push-back and the sound still take place.
    if (monster.typeId != 1006005 && monster.dying <= 999999) ShowKillingBlow(monster, m);
  } else if (monster.dying == -1) {
    // Set to 1 only inside this branch, so the -1 death shows no number and adds no quest notice
    // for a client monster.
    monster.dying = 1;
    StopMonster(monster);
  }
  PlayMonsterDeathSound(stage, monster, m.msg);
}

}  // namespace vaelmoor
