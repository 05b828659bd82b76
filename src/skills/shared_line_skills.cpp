/*
 * Performs the strike and the stance that three job lines have in common, with the differences
 * between the lines held in one table. PerformSharedLineSkill finds the table row from the skill
 * id and passes it to the matching routine. Each routine stops on cooldown, works out the damage,
 * and only then checks whether the player can act, so the case holds a damage value even when the
 * skill is not started.
 */
#include "skills/shared_line_skills.h"

#include "skills/job_line_steps.h"
#include "state/own_pockets.h"

namespace vaelmoor {
namespace {

constexpr int32_t kStrike = 2;
constexpr int32_t kStance = 5;

struct LineKinds {
  int16_t strikeKind;
  int16_t bareStanceKind;
  int16_t weaponStanceKind;
  int16_t stanceKindB;
  int32_t weaponLow;
  int32_t weaponHigh;
  uint8_t rollBJob;  // the job byte whose stance takes roll B
  int32_t lastTier;
};

// LineOf indexes the rows by the id's thousands, so their order is fixed: 21, 22, 23.
constexpr LineKinds kLines[] = {
    {1228, 2741, 2742, 1708, 7930000, 7939999, 3, 6},
    {1229, 2743, 2744, 1709, 7930000, 7939999, 3, 6},
    {1343, 2752, 2753, 1752, 17930000, 17949999, 8, 5},
};

// The line's kinds for an id 2LTNN of a served tier, else null.
const LineKinds* LineOf(int32_t id) {
  // For 23402 the line is 23 - 21 = 2 and the tier 4, which is served, and the last two digits,
  // 02, select the strike. 21705 has tier 7, above that line's 6, and gives null.
  const int32_t line = id / 1000 - 21;
  const int32_t tier = id / 100 % 10;
  if (line < 0 || line > 2) return nullptr;
  const LineKinds& kinds = kLines[line];
  return tier >= 1 && tier <= kinds.lastTier ? &kinds : nullptr;
}

float ValueWithBonus(const SkillCase& c, int32_t row, bool bonus) {
  float value = c.Value(row);
  if (bonus) value += static_cast<float>(GetSkill33403Bonus(c.stage));
  return value;
}

void BestRollStrike(SkillCase& c, const LineKinds& line) {
  jObject_MyPlayer& p = c.player;
  if (Cooldown(c.skill) > 0) return;
  const bool bonus = c.id() == 23402;
  // Each roll has its own percentage row, and a tie goes to roll B with row 2.
  c.damage = c.rollA > c.rollB ? PercentOf(c.rollA, ValueWithBonus(c, 1, bonus))
                               : PercentOf(c.rollB, ValueWithBonus(c, 2, bonus));
  if (!IsReady(c, Readiness::kR) || InMotion(p, 12) || InMotion25Or26(p)) return;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  SetActionStep(p, static_cast<int16_t>(U8(c.Value(3))));
  p.SetPendingAction(c.id(), c.level());
  SetSkillEffectA(p, line.strikeKind);
  SetSkillEffectB(p, 0);
  MixedTest(c, RangeOf(c.Value(3)), static_cast<int8_t>(RecordMaxTargets(c.record)), 50, -70, 2);
  SkillActState(p) = 1;
  SkillRelayKind(p) = 0;
  SetActionValue(p, c.damage);
  MarkPerformed(c);
}

void WeaponStance(SkillCase& c, const LineKinds& line) {
  jObject_MyPlayer& p = c.player;
  if (Cooldown(c.skill) > 0) return;
  const int32_t roll = JobByte(c.info) == line.rollBJob ? c.rollB : c.rollA;
  c.damage = PercentOf(roll, ValueWithBonus(c, 2, c.id() == 23405));
  if (!IsReady(c, Readiness::kR)) return;
  // lastTier also tells the lines apart here: only the two with 6 refuse to start in motions 25
  // and 26.
  if (line.lastTier == 6 && InMotion25Or26(p)) return;
  SetActionStep(p, S8(c.Value(1)));
  const int32_t weapon = c.info.Pockets().equipment[0].itemId;
  // Both bounds are included. On the first line item 7939999 gives kind 2742 and step 33, while
  // 7940000 gives 2741 and step 32.
  const bool armed = weapon >= line.weaponLow && weapon <= line.weaponHigh;
  SetSkillEffectA(p, armed ? line.weaponStanceKind : line.bareStanceKind);
  p.SetSkillStep(armed ? 33 : 32);
  SetSkillEffectB(p, line.stanceKindB);
  SkillRelayKind(p) = 1;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  p.SetPendingAction(c.id(), c.level());
  SetActionValue(p, c.damage);
  MarkPerformed(c);
}

}  // namespace

// True means the id belongs here, even if cooldown or readiness kept the skill from starting.
bool PerformSharedLineSkill(SkillCase& c) {
  const LineKinds* line = LineOf(c.id());
  if (line == nullptr) return false;
  switch (c.id() % 100) {
    case kStrike:
      BestRollStrike(c, *line);
      return true;
    case kStance:
      WeaponStance(c, *line);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
