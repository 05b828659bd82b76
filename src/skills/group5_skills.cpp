/*
 * Routes a skill use by its id and holds the data that tells the skills apart. Stance ids go to
 * StartGroupStance; other ids are looked up in a constant table whose row selects the variants of
 * the common shot steps, which RunGroupShot carries out. Nothing here changes the player directly,
 * so a new shot needs a row and no new code as long as the existing variants cover it.
 */
#include "skills/group5_skills.h"

#include <algorithm>
#include <iterator>

#include "skills/group_shots.h"

namespace vaelmoor {
namespace {

using S = GroupShot;
using R = Readiness;
// The short names below keep one table row to a line. J, G1 and G2 choose which job value of the
// character has to equal the record's.
constexpr auto J = S::Req::kJ;
constexpr auto G1 = S::Req::kG1;
constexpr auto G2 = S::Req::kG2;
constexpr auto A = S::Roll::kA;
constexpr auto B = S::Roll::kB;
// Roll A with the extra bonus is used by 53402, 53403 and 53405 alone.
constexpr auto Ab = S::Roll::kABonus;
constexpr auto kR = R::kR;
constexpr auto kR0 = R::kR0;
constexpr auto kRm = R::kRWithoutActState;
// The motion column names what refuses the skill: k2526 and k8 refuse it during those motions,
// while kAny refuses nothing.
constexpr auto kAny = S::Motion::kAny;
constexpr auto k2526 = S::Motion::k25Or26;
constexpr auto k8 = S::Motion::k8;
constexpr auto kNo = S::Weapon::kNone;
// The W1 and W0 names differ in the use flag given to the weapon lookup, 1 or 0. Plain kW0 demands
// a fitting weapon but adds no damage.
constexpr auto kW1 = S::Weapon::kW1Bonus;
constexpr auto kW0 = S::Weapon::kW0;
constexpr auto kW0b = S::Weapon::kW0Bonus;
constexpr auto kW0v = S::Weapon::kW0Value;
// kOne, kAct2 and kKeep all have the value -1 and get their meaning from the column they stand in:
// step row, end and kept row. Swapping them would compile without a complaint.
constexpr int8_t kOne = S::kFixedStepOne;
constexpr int16_t kAct2 = S::kActTwo;
constexpr int8_t kKeep = S::kNoKeptValue;

// id, req, roll, ready, motion, zone, weapon, step row, kinds A/B, kept row, test, end.
constexpr GroupShot kShots[] = {
    {51102, G2, A, kR, k2526, false, kNo, 2, 2588, 1710, 3, S::Test::kS, 2},
    {51202, G2, A, kR, kAny, false, kW1, 2, 2590, 1720, kKeep, S::Test::kF, 2},
    {51302, G2, B, kR, kAny, false, kNo, 2, 2596, 0, 5, S::Test::kM, 3},
    {51402, G2, A, kR, kAny, false, kNo, 2, 2591, 1724, kKeep, S::Test::kF, 2},
    {51502, G2, A, kR, kAny, false, kW0, 2, 2593, 1727, kKeep, S::Test::kS, 21},
    {51602, J, A, kR, kAny, false, kNo, 2, 2653, 0, 3, S::Test::kN, 1},
    {51103, G2, A, kR, k2526, false, kNo, 2, 1744, 0, 3, S::Test::kS, 7},
    {51203, G2, A, kR0, kAny, false, kNo, 2, 1747, 0, 3, S::Test::kD3, 18},
    {51303, G2, B, kR, kAny, false, kNo, 2, 2622, 1748, 4, S::Test::kS, 2},
    {51403, G2, A, kRm, k8, false, kNo, 2, 0, 0, 3, S::Test::kS, 41},
    {51503, G2, A, kR, kAny, false, kW0, 2, 1745, 1746, 4, S::Test::kS, 22},
    {51603, J, A, kR, kAny, false, kNo, 3, 0, 2654, 2, S::Test::kN, 1},
    {51105, J, A, kRm, kAny, false, kNo, 2, 0, 1856, 3, S::Test::kS, 1},
    {51205, J, A, kRm, kAny, false, kNo, 2, 1858, 0, 3, S::Test::kS, 1},
    {51305, J, B, kRm, kAny, false, kNo, 2, 0, 1861, 3, S::Test::kS, 1},
    {51405, J, A, kRm, kAny, false, kNo, 2, 1863, 0, 3, S::Test::kS, 40},
    {51505, J, A, kRm, kAny, false, kNo, 2, 2661, 1866, 3, S::Test::kS, 1},
    {51605, J, A, kRm, kAny, false, kNo, 2, 0, 1868, 3, S::Test::kS100, 1},
    {52102, G2, A, kR, k2526, false, kNo, 2, 2589, 1715, kKeep, S::Test::kN, 2},
    {52202, G2, A, kR, kAny, false, kW1, 2, 2598, 1721, kKeep, S::Test::kF, 2},
    {52302, G2, B, kR, kAny, false, kNo, 2, 2597, 0, 5, S::Test::kM, 3},
    {52402, G2, A, kR, kAny, false, kNo, 2, 2592, 1725, kKeep, S::Test::kF, 1},
    {52502, G2, A, kR, kAny, false, kW0, 2, 2594, 1732, kKeep, S::Test::kS, 21},
    {52602, J, A, kR, kAny, false, kNo, 2, 2655, 0, 3, S::Test::kN, 1},
    {52103, G2, A, kR, k2526, false, kNo, 2, 1750, 0, 3, S::Test::kS, 7},
    {52203, G2, A, kR, kAny, false, kNo, 2, 1739, 0, 3, S::Test::kS, 1},
    {52303, G2, B, kR, kAny, false, kNo, 2, 2620, 1737, 4, S::Test::kS, 1},
    {52403, G2, A, kRm, k8, false, kNo, 2, 1751, 0, 3, S::Test::kS, 12},
    {52503, G2, A, kR, kAny, false, kW0, 2, 1742, 0, 3, S::Test::kS, 22},
    {52603, J, A, kRm, kAny, false, kNo, 3, 2656, 1968, 2, S::Test::kS, 1},
    {52105, J, A, kRm, kAny, false, kNo, 2, 0, 1857, 3, S::Test::kN, 1},
    {52205, J, A, kRm, kAny, false, kNo, 2, 0, 1860, 3, S::Test::kS, 1},
    {52305, J, B, kRm, kAny, false, kNo, 2, 0, 1862, 3, S::Test::kS, 1},
    {52405, J, A, kRm, kAny, false, kNo, 2, 0, 1865, 3, S::Test::kS, 1},
    {52505, J, A, kRm, kAny, false, kNo, 2, 2662, 1867, 3, S::Test::kS100, 1},
    {52605, J, A, kRm, kAny, false, kNo, 2, 0, 1869, 3, S::Test::kS100, 1},
    {53102, G1, A, kR, k2526, false, kNo, 2, 1931, 0, kKeep, S::Test::kN, 1},
    {53202, G2, A, kRm, kAny, true, kNo, 2, 1772, 0, kKeep, S::Test::kN, 1},
    {53302, G2, B, kR, kAny, false, kNo, 2, 2758, 1797, 5, S::Test::kS, kAct2},
    {53402, G2, Ab, kR, kAny, false, kNo, 2, 0, 0, kKeep, S::Test::kN, 13},
    {53502, J, A, kRm, kAny, false, kW0v, 2, 2670, 0, 4, S::Test::kN, 12},
    {53103, G1, A, kR, kAny, false, kW0b, 2, 2680, 0, 3, S::Test::kC1, 2},
    {53203, G2, A, kRm, kAny, true, kNo, 2, 1774, 0, kKeep, S::Test::kN, 1},
    {53303, G2, B, kR, kAny, false, kNo, 2, 1798, 0, 5, S::Test::kS, kAct2},
    {53403, G2, Ab, kR, k2526, false, kNo, 2, 2688, 0, 4, S::Test::kN, 1},
    {53503, J, A, kR, kAny, false, kNo, 2, 1886, 0, 3, S::Test::kN, 2},
    {53105, G1, A, kR, k2526, false, kNo, 3, 1933, 0, 2, S::Test::kN, 2},
    {53205, J, A, kRm, kAny, false, kNo, 2, 0, 1870, 3, S::Test::kS100, 1},
    {53305, J, B, kRm, kAny, false, kNo, 2, 2663, 1871, 3, S::Test::kN, 1},
    {53405, G2, Ab, kR, k2526, false, kNo, kOne, 2689, 0, kKeep, S::Test::kN, 3},
    {53505, G1, A, kR, kAny, false, kNo, 2, 2669, 0, 4, S::Test::kF0, 31},
};

// The effect kind of the stance, the same for every line and tier.
constexpr int16_t kStanceKind = 2660;

const GroupShot* ShotOf(int32_t id) {
  // The first match wins, so a second row with the same id would never be reached.
  const auto it = std::find_if(std::begin(kShots), std::end(kShots),
                               [id](const GroupShot& row) { return row.id == id; });
  // The pointer leads into the constant table and stays valid; null means the id has no row.
  return it != std::end(kShots) ? &*it : nullptr;
}

// 5LT04 of a served tier: lines 1 and 2 have tiers 1 to 6, line 3 tiers 1 to 5.
bool IsStance(int32_t id) {
  if (id / 10000 != 5 || id % 100 != 4) return false;
  const int32_t line = id / 1000 % 10;
  const int32_t tier = id / 100 % 10;
  return line >= 1 && line <= 3 && tier >= 1 && tier <= (line == 3 ? 5 : 6);
}

}  // namespace

// True means the id belongs here, not that the skill was performed: a use refused for cool-down or
// job returns true as well.
bool PerformGroupFiveSkill(SkillCase& c) {
  if (IsStance(c.id())) {
    // The job byte must match the record, and a nonzero m_byAuraOn842 blocks the start.
    StartGroupStance(c, S::Req::kJ, c.player.m_byAuraOn842, kStanceKind);
    return true;
  }
  const GroupShot* shot = ShotOf(c.id());
  if (shot == nullptr) return false;
  RunGroupShot(c, *shot);
  return true;
}

}  // namespace vaelmoor
