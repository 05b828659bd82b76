#pragma once

#include <cstdint>

#include "skills/skill_case.h"
#include "stage/basic_attack.h"

namespace vaelmoor {

// The steps the job-line skill cases share: the value forms, the tests before the damage, the
// damage rule, the readiness forms, the weapon-class choice and bonus, the pending action and
// the target-test forms. Main thread; no state of their own.

// A value truncated toward zero; INT32_MIN outside the int range (and for NaN), as the
// processor's own conversion gives.
int32_t TruncToInt(double value);
// The whole part's low 8 bits signed (200.0 gives -56) or unsigned, and its low 16 bits.
int8_t S8(float value);
uint8_t U8(float value);
uint16_t U16(float value);
// A percentage narrowed to a float: value / 100.0.
float DamageFactor(float value);
// trunc(roll x factor), the product in double precision.
int32_t PercentOf(int32_t roll, float value);
// A range in pixels: trunc(value x 50.0).
int32_t RangeOf(float value);

enum class JobTest : uint8_t { kNone, kJobLine, kJobLineAndGrade, kJob };
// False when the test refuses the use.
bool PassesJobTest(const SkillCase& c, JobTest test);

// R: skill step 0, skill act state 0, act state not 2, hit state 0, lock state 0. R without act
// state leaves the act-state test out; R0 asks act state 0.
enum class Readiness : uint8_t { kR, kRWithoutActState, kR0 };
bool IsReady(SkillCase& c, Readiness form);
// The current motion is `motion`; the motion test alone means motion 25 or 26.
bool InMotion(const jObject_MyPlayer& player, int32_t motion);
bool InMotion25Or26(const jObject_MyPlayer& player);

// The weapon class of the use: the main weapon's (which may use up one piece of ammunition),
// else the second weapon's; 0 when neither weapon fits or the class is 0 or below (refused).
int32_t ChooseWeaponClass(SkillCase& c);

// The pending action: action step, kinds A and B, relay kind, the record's target count, the
// pending skill (id, level) and, given one, the skill value.
void SetPendingSkill(SkillCase& c, int16_t step, int16_t kindA, int16_t kindB, uint8_t relay);
void SetPendingSkill(SkillCase& c, int16_t step, int16_t kindA, int16_t kindB, uint8_t relay,
                     float value);

// Players may be fought here (the stage's rule, no name).
bool PlayersMayBeFought(const SkillCase& c);
// Split test: where players may be fought one HitTestMonstersB with mode P; elsewhere
// HitTestMonstersA with mode M and, only when it took nothing, HitTestPlayers.
void SplitTest(SkillCase& c, int32_t range, int32_t count, int32_t a, int32_t b, int32_t modeP,
               int32_t modeM);
// Mixed test: HitTestMonstersC where players may be fought, else as the split test, one mode.
void MixedTest(SkillCase& c, int32_t range, int32_t count, int32_t a, int32_t b, int32_t mode);
// Sorted test: the sorted test of all targets (rangeP, 1) where players may be fought, else
// the sorted monsters (rangeM, countM) and, only when none was found, the sorted players.
void SortedTest(SkillCase& c, int32_t rangeP, int32_t rangeM, int32_t countM, int32_t a, int32_t b);
// The step x 50 range of a sorted test: the action step's low byte, unsigned, times 50.
int32_t ActionStepRange(const jObject_MyPlayer& player);

enum class SlotTarget : uint8_t { kMonster, kPlayer, kTarget, kAny };
// One slot test into entry `slot`; a slot outside the six entries asks nothing and is false.
bool RunSlotTest(SkillCase& c, SlotTarget test, int32_t range, int32_t count, int32_t a, int32_t b,
                 int32_t slot, int32_t mode);

// The target-test forms of the member tables.
enum class TargetForm : uint8_t { kF2, kF0, kF1, kG, kGm, kK, kH, kReach, kW, kDash, kS, kS2 };
// Runs `form` with `range` (the forms that take their range from the step or the reach ignore
// it).
void RunTargetForm(SkillCase& c, TargetForm form, int32_t range);
// The default range of a form: int(value 2 x 50.0).
int32_t DefaultFormRange(const SkillCase& c);

// A notice line of string-table text `textId`.
void SkillNotice(int32_t textId, uint32_t red, uint32_t green, uint32_t blue, int32_t lifetime);
// The property inventory's refusal: while its first or second flag is set, notice 1082015 or
// 1080042 (green, 1000 ms), the skill act state back to 0 and true (refused).
bool PropertyInventoryRefuses(SkillCase& c);

inline void MarkPerformed(SkillCase& c) {
  c.performed = true;
}

}  // namespace vaelmoor
