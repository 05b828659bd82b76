/*
 * Sends the aura ids to StartGroupStance and the cast ids, through a table search, to
 * RunGroupShot. The rows differ mainly in their requirement, effect kinds and end; no row asks for
 * a weapon or for the property test. The result tells the caller whether the id was taken, even
 * when the use itself was then refused.
 */
#include "skills/group6_skills.h"

#include <algorithm>
#include <iterator>

#include "skills/group_shots.h"

namespace vaelmoor {
namespace {

using S = GroupShot;
constexpr auto G1 = S::Req::kG1;
constexpr auto G3 = S::Req::kG3;
constexpr auto A = S::Roll::kA;
constexpr auto B = S::Roll::kB;
constexpr auto Ab = S::Roll::kABonus;
constexpr auto kR = Readiness::kR;
constexpr auto kAny = S::Motion::kAny;
constexpr auto k2526 = S::Motion::k25Or26;
constexpr auto kNo = S::Weapon::kNone;
// Most casts run no target test of their own here; 63403 is the one row with another test, the
// front one.
constexpr auto kN = S::Test::kN;
// This is -1 and only has meaning in the end column, where it sets act state 2 in place of a skill
// step.
constexpr int16_t kAct2 = S::kActTwo;

// id, req, roll, ready, motion, zone, weapon, step row, kinds A/B, kept row, test, end.
constexpr GroupShot kCasts[] = {
    {61103, G3, A, kR, kAny, false, kNo, 2, 2672, 1888, 4, kN, 2},
    {61203, G3, A, kR, kAny, false, kNo, 2, 1891, 0, 3, kN, 2},
    {61303, G3, B, kR, kAny, false, kNo, 2, 1892, 0, 3, kN, 2},
    {61403, G3, A, kR, kAny, false, kNo, 2, 1895, 0, 3, kN, 12},
    {61503, G3, A, kR, kAny, false, kNo, 2, 1896, 0, 3, kN, 12},
    {61603, G3, A, kR, kAny, false, kNo, 3, 1897, 0, 2, kN, 3},
    {62103, G3, A, kR, kAny, false, kNo, 2, 2673, 1898, 3, kN, 12},
    {62203, G3, A, kR, kAny, false, kNo, 2, 1907, 0, 3, kN, 2},
    {62303, G3, B, kR, kAny, false, kNo, 2, 1908, 0, 3, kN, kAct2},
    {62403, G3, A, kR, kAny, false, kNo, 2, 1909, 0, 3, kN, 12},
    {62503, G3, A, kR, kAny, false, kNo, 2, 1910, 0, 3, kN, 12},
    {62603, G3, A, kR, kAny, false, kNo, 3, 2674, 1911, 2, kN, 3},
    {63103, G1, A, kR, k2526, false, kNo, 2, 1939, 0, 3, kN, 2},
    {63203, G3, A, kR, kAny, false, kNo, 2, 1912, 0, 3, kN, 1},
    {63303, G3, B, kR, kAny, false, kNo, 2, 1913, 0, 3, kN, 1},
    {63403, G3, Ab, kR, kAny, false, kNo, 2, 2690, 0, 3, S::Test::kF, 2},
    {63503, G3, A, kR, kAny, false, kNo, 2, 1914, 0, 3, kN, 12},
};

constexpr int16_t kAuraKind = 2671;

// 6LT01 of a served tier: lines 1 and 2 have tiers 1 to 6, line 3 tiers 1 to 5.
bool IsAuraStart(int32_t id) {
  if (id / 10000 != 6 || id % 100 != 1) return false;
  const int32_t line = id / 1000 % 10;
  const int32_t tier = id / 100 % 10;
  return line >= 1 && line <= 3 && tier >= 1 && tier <= (line == 3 ? 5 : 6);
}

}  // namespace

bool PerformGroupSixSkill(SkillCase& c) {
  if (IsAuraStart(c.id())) {
    // A nonzero m_byAuraOn779 blocks the start, whichever line the aura belongs to.
    StartGroupStance(c, S::Req::kG3, c.player.m_byAuraOn779, kAuraKind);
    return true;
  }
  const auto it = std::find_if(std::begin(kCasts), std::end(kCasts),
                               [&c](const GroupShot& row) { return row.id == c.id(); });
  // No row: the caller gets false and nothing has been changed.
  if (it == std::end(kCasts)) return false;
  RunGroupShot(c, *it);
  return true;
}

}  // namespace vaelmoor
