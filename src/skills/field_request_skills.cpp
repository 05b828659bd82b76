/*
 * Sorts group 4 skill ids into a request sent to the field server and a strike resolved against
 * targets at once. Both paths check the player's state first and then set up the action fields on
 * the player. A true result means the id was recognised, not that the skill was carried out.
 */
#include "skills/field_request_skills.h"

#include <array>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "net/field_msg_header.h"
#include "skills/job_line_steps.h"
#include "stage/my_stage.h"
#include "stage/target_test_port.h"

namespace vaelmoor {
namespace {

// Job line L 1..3, tier 1..6 (1..5 in line 3), skill number NN.
bool IsGroupFour(int32_t id, int32_t number) {
  const int32_t line = id / 1000 % 10;
  const int32_t tier = id / 100 % 10;
  return id / 10000 == 4 && id % 100 == number && line >= 1 && line <= 3 && tier >= 1 &&
         tier <= (line == 3 ? 5 : 6);
}

void FieldRequest(SkillCase& c) {
  jObject_MyPlayer& p = c.player;
  if (p.m_riding != 0) {
    SkillNotice(1090066, 255, 0, 0, 1600);
    c.quietEnd = true;
    return;
  }
  if (p.m_byToggleState > 0) {
    SkillNotice(1090069, 255, 0, 0, 1600);
    c.quietEnd = true;
    return;
  }
  // Unlike the two refusals above, this one leaves quietEnd unset.
  if (!c.info.IsStatAtMost()) {
    SkillNotice(1081008, 255, 50, 50, 1800);
    return;
  }
  c.quietEnd = true;
  // Refused without a notice. The cast makes job bytes of 128 and more negative, so they fail too.
  if (static_cast<int8_t>(JobByte(c.info)) <= 0 || JobGradeByte(c.info) < 0 ||
      p.GetSkillStep() != 0 || SkillActState(p) != 0 || p.GetActState() != 0 ||
      p.m_nHitState != 0 || p.GetLockState() != 0)
    return;
  const FieldMsg98 message = BuildFieldMsg98(0);
  GetFieldServer().SendFixed16(message.data());
  // A second request fails the zero test above for as long as this state stays set.
  SkillActState(p) = 2;
  SetActionStep(p, 0);
  SetSkillEffectA(p, 0);
  SetSkillEffectB(p, 0);
  SkillRelayKind(p) = 0;
  p.SetSkillStateByte(0);
  p.SetPendingAction(0, 1);
}

void Strike(SkillCase& c) {
  jObject_MyPlayer& p = c.player;
  if (Cooldown(c.skill) > 0) return;
  const float bonus = c.id() == 43403 ? static_cast<float>(GetSkill33403Bonus(c.stage)) : 0.0f;
  c.damage = 0;
  // The larger roll picks its own percentage; equal rolls use rollB with value 2. The damage is
  // stored even if the readiness test below then refuses.
  c.damage = c.rollA > c.rollB ? PercentOf(c.rollA, bonus + c.Value(1))
                               : PercentOf(c.rollB, bonus + c.Value(2));
  if (!IsReady(c, Readiness::kR) || InMotion25Or26(p)) return;
  p.SetSkillStateByte(RecordMaxTargets(c.record));
  SetActionStep(p, U8(c.Value(3)));
  p.SetPendingAction(c.id(), c.level());
  const bool lineThree = c.id() / 1000 == 43;
  SetSkillEffectA(p, lineThree ? 1769 : 1322);
  SetSkillEffectB(p, lineThree ? 1770 : 1323);
  MixedTest(c, RangeOf(c.Value(3)), RecordMaxTargets(c.record), 50, -70, 2);
  SkillActState(p) = 2;
  SkillRelayKind(p) = 0;
  SetActionValue(p, c.damage);
  MarkPerformed(c);
}

}  // namespace

bool PerformGroupFourSkill(SkillCase& c) {
  // Skill 113 needs its own test because 113 / 10000 is 0, not 4.
  if (c.id() == 113 || IsGroupFour(c.id(), 2)) {
    FieldRequest(c);
    return true;
  }
  if (IsGroupFour(c.id(), 3)) {
    Strike(c);
    return true;
  }
  return false;
}

}  // namespace vaelmoor
