/*
 * Turns one damage message into what is seen of the hit. ShowMonsterHit switches the boss bar,
 * sets the ailment's timer and effect, asks whether the monster may flinch, then leaves reaction,
 * numbers and sparks to ShowByKind. The helpers take most of their input from the monster's own
 * fields, so ailment and hitDamage must already hold this hit's values when it is called.
 */
#include "skills/combat/monster_hit_display.h"

#include "field/monster_action_msg.h"
#include "gui/notice_lines.h"
#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "platform/crt_random.h"
#include "platform/numeric.h"
#include "skills/combat/feature_windows_port.h"
#include "skills/combat/monster_action_steps.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

// A condition's timer, effect and the scale of its first-named effect.
struct ConditionEffect {
  // Compared with the monster's ailment. Each value occurs once in the table, so the order of the
  // rows does not matter.
  int32_t condition;
  int32_t timer;  // -1: the message's condTime
  int32_t effect;
  int32_t variant;  // effectVariant that picks `variantEffect`, -1 none
  int32_t variantEffect;
  float scale;  // 0: the effect's own scale
  // Extends the scale to the ordinary effect. Only the row for 12 sets it, and that row has no
  // variant.
  bool scaleAlways;
  bool slows;  // velocity divisor 200
};

constexpr ConditionEffect kConditions[] = {
    {1, 200, 2107, -1, 0, 0.0f, false, false},   {2, 800, 2108, -1, 0, 0.0f, false, false},
    {3, 200, 2106, -1, 0, 0.0f, false, false},   {4, 200, 2110, 3, 2547, 1.3f, false, false},
    {5, 200, 2109, 2, 2546, 1.3f, false, false}, {8, -1, 2910, -1, 0, 0.0f, false, true},
    {9, -1, 2909, -1, 0, 0.0f, false, false},    {11, 200, 2911, 1, 2545, 1.3f, false, false},
    {12, -1, 2912, -1, 0, 1.33f, true, true},    {16, -1, 2112, 4, 2548, 1.3f, false, false},
    {17, -1, 2111, 5, 2549, 1.3f, false, false}, {18, -1, 2113, -1, 0, 0.0f, false, false},
    {19, -1, 2913, -1, 0, 0.0f, false, false},   {25, 400, 2615, -1, 0, 0.0f, false, false},
    {26, -1, 2113, -1, 0, 0.0f, false, false},   {28, -1, 2914, -1, 0, 0.0f, false, true},
    {35, -1, 2915, -1, 0, 0.0f, false, false},
};

// Takes timer and effect from the row of the ailment; an ailment without a row changes nothing.
// Ailment 4 sets 200 ticks and attaches 2110 at its own scale, but with effectVariant 3 it
// attaches 2547 at scale 1.3.
void ApplyCondition(jObject_Monster& monster, const MonsterActionMsg& m) {
  if (monster.ailment == 0) {
    // With no ailment, only an attached effect of type 2110 is released and the ticks cleared;
    // another effect stays attached.
    if (monster.effectA && monster.effectA->typeId == 2110) {
      monster.ailmentTicks = 0;
      monster.ReleaseAttachedEffect();
    }
    return;
  }
  for (const ConditionEffect& c : kConditions) {
    if (c.condition != monster.ailment) continue;
    // Zero or more is a fixed time. Ailment 8 has -1 here, so it runs for the message's condTime.
    monster.ailmentTicks = c.timer >= 0 ? c.timer : m.condTime;
    if (c.slows) monster.springDivisor = 200;
    if (c.condition == 11) monster.ailmentPower = m.damage;
    const bool variant = c.variant >= 0 && m.effectVariant == c.variant;
    jObject_Effect* effect = AttachMonsterEffectA(monster, variant ? c.variantEffect : c.effect);
    // The scale belongs to the first-named effect (the variant one), or to both.
    if (effect != nullptr && c.scale > 0.0f && (variant || c.scaleAlways))
      effect->SetScale(c.scale);
    return;
  }
}

// Not a plain query: refusing the second group of types also adds the notice and shows the effect,
// so call it once per hit.
bool FlinchAllowed(MyStage& stage, const jObject_Monster& monster) {
  const int32_t t = monster.typeId;
  const int32_t motion = monster.GetMotion();
  if (t == 1010003 && (motion == 2 || motion == 7)) return false;
  if (IsOneOf(t, {1010001, 1010201, 1010202, 1015003, 1015004, 1015006}) &&
      InBand(motion, 11, 17)) {
    AddGMNotice(u"[GM]슈퍼아머발동", 255, 255, 255, 1000);
    ShowSuperArmourEffect(stage, monster);
    return false;
  }
  return true;
}

// A monster already in motion 3 has that motion set again without a new action. Otherwise ailments
// 1, 5, 35 and 39 lead to action 0, and the rest to action 3.
void Flinch(jObject_Monster& monster) {
  if (monster.GetMotion() == 3) {
    monster.SetMotion(3);
  } else if (IsOneOf(monster.ailment, {1, 5, 35, 39})) {
    monster.SetAction(0);
  } else {
    monster.SetAction(3);
  }
}

bool IsNoPushBackMonster(int32_t t) {
  return IsOneOf(t, {1000501, 1000801, 1003501, 1007002, 1007801, 1010003, 1010008, 1013501,
                     1015007, 1015008, 1060016, 1060017, 1060030, 1060038}) ||
         InBand(t, 1060005, 1060010) || InBand(t, 1090017, 1090022);
}

// A listed type also loses any push-back it already had, along with its move speed.
void PushBack(jObject_Monster& monster, float speed) {
  if (IsNoPushBackMonster(monster.typeId)) {
    ClearPushBack(monster);
    monster.moveSpeed = 0.0f;
  } else {
    monster.workFlagE = 1;
    monster.accel = speed;
  }
}

// Type 1060061 shows a random number from 10000 to 30000 instead of its damage: a draw of 25000
// gives 14999. Each call draws again, so take the value once per hit.
int32_t ShownValue(const jObject_Monster& monster) {
  if (monster.typeId == 1060061) return CrtRand() % 20001 + 10000;
  return monster.hitDamage;
}

// The number and the extra number of a hit; `drift` is the hit kind's speed (10 or 8).
void ShowNumbers(const jObject_Monster& monster, const MonsterActionMsg& m, int32_t value,
                 int32_t y, float drift) {
  // The number starts on one side and drifts further that way. With hitX 300 and drift 10,
  // direction 1 gives x 280 and speed -10, any other direction 320 and 10.
  const bool right = monster.GetDirection() == 1;
  SpawnMonsterNumber(monster, 0, value, right ? m.hitX - 20 : m.hitX + 20, y,
                     right ? -drift : drift, -drift);
  // The extra number appears only for a positive value, at hitX + 20 whatever the direction, and
  // without sideways drift.
  if (monster.actionValueB > 0)
    SpawnMonsterNumber(monster, monster.actionValueA, monster.actionValueB, m.hitX + 20, y, 0.0f,
                       -drift);
}

void ShowByKind(jObject_Monster& monster, const MonsterActionMsg& m, bool flinch) {
  // Repeated hits move sparks and numbers by 50 in y: a MSG_DAMAGE1 hit at y 400 puts its number
  // at 418 instead of 368.
  const int32_t lift = RecentHitsRepeat() ? 50 : 0;
  const int32_t hx = m.hitX;
  const int32_t hy = m.hitY;
  if (m.msg == MSG_DAMAGE1) {
    if (flinch) Flinch(monster);
    PushBack(monster, m.speed);
    const int32_t value = ShownValue(monster);
    SpawnMonsterSpark(monster, m.mark != 0 ? 2712 : 2013, hx, hy + lift - 60);
    ShowNumbers(monster, m, value, hy + lift - 32, 10.0f);
    SpawnMonsterSpark(monster, 2003, hx, hy + lift - 30);
  } else if (m.msg == MSG_DAMAGE2) {
    if (flinch) Flinch(monster);
    PushBack(monster, m.speed);
    if (m.mark != 0) SpawnMonsterSpark(monster, 2712, hx, hy + lift - 60);
    const int32_t value = ShownValue(monster);
    ShowNumbers(monster, m, value, hy + lift - 32, 8.0f);
    SpawnMonsterSpark(monster, CrtRand() % 2 == 0 ? 2001 : 2003, hx, hy + lift - 30);
  } else {
    // The remaining kind ignores `flinch` and does not push back; only these ailments change the
    // action.
    if (IsOneOf(monster.ailment, {1, 5, 35, 39})) monster.SetAction(0);
    // Here -1 is a marker and not an amount. It is cleared to 0 so that it does not stay behind as
    // damage, and the return skips the sparks and the ordinary number.
    if (monster.hitDamage == -1) {
      monster.hitDamage = 0;
      SpawnMonsterNumber(monster, 3, -1, hx, hy - 32, 0.0f, -10.0f);
      return;
    }
    const int32_t value = ShownValue(monster);
    if (m.mark != 0) SpawnMonsterSpark(monster, 2712, hx, hy + lift - 60);
    SpawnMonsterSpark(monster, CrtRand() % 2 == 0 ? 2001 : 2002, hx, hy - 30);
    ShowNumbers(monster, m, value, hy - 32, 8.0f);
  }
}

}  // namespace

bool IsBossBarMonster(int32_t t) {
  return IsOneOf(t,
                 {1007002, 1010001, 1010201, 1010202, 1010203, 1015004, 1015006, 1015007, 1015008});
}

void ShowMonsterHit(MyStage& stage, jObject_Monster& monster, const MonsterActionMsg& m) {
  if (monster.moveKind == 3) monster.targetActive = 0;
  FeatureWindowsPort& windows = GetFeatureWindowsPort();
  // A hit on any other type hides the bar, so its state follows the monster hit last.
  if (IsBossBarMonster(monster.typeId)) {
    windows.SetBossHpBarShown(1);
    windows.ShowBossHpBar(static_cast<float>(monster.maxHp), static_cast<float>(m.hp),
                          static_cast<float>(m.damage), monster.level, m.hitKind == 3, 400, 1);
  } else {
    windows.SetBossHpBarShown(0);
  }
  ApplyCondition(monster, m);
  const bool flinch = FlinchAllowed(stage, monster);
  // This type answers with its rest action alone, without tint, push-back, number or hit sparks.
  if (monster.typeId == 1000037) {
    monster.SetAction(monster.restAction);
  } else {
    if (InBand(monster.typeId, 1000031, 1000036) &&
        (m.msg == MSG_DAMAGE1 || m.msg == MSG_DAMAGE2)) {
      // Keeps the current transparency and replaces the colour: alpha 128 gives 0x80FF9696. The
      // unsigned type keeps the shift well defined for alphas of 128 and more.
      const auto alpha = static_cast<uint32_t>(FloatToInt(monster.GetAlpha()));
      monster.color = static_cast<int32_t>((alpha << 24) | 0x00FF9696u);
    }
    ShowByKind(monster, m, flinch);
  }
  // Reached for type 1000037 as well. A value of 3 shows effect 2563 at the monster's own
  // position, not at the hit point, and the reset to -1 keeps it from showing twice.
  if (monster.elementShown >= 0) {
    SpawnMonsterSpark(monster, 2560 + monster.elementShown, static_cast<int32_t>(monster.GetX()),
                      static_cast<int32_t>(monster.GetY()) - 60);
    monster.elementShown = -1;
  }
}

}  // namespace vaelmoor
