/*
 * Performs a family of skills from one table, where a row holds what sets a skill apart: damage
 * and range rows, effect kinds, stored value and target test. PerformMusaSkill looks up the row by
 * id and RunMusaSkill carries it out in a fixed order: cooldown, damage, readiness, pending skill,
 * stored value, targets, action state. The results go into the SkillCase and its player. A
 * cooldown or a failed readiness check stops the run before anything is set pending.
 */
#include "skills/musa_skills.h"

#include <algorithm>
#include <array>

#include "skills/job_line_steps.h"
#include "stage/my_stage.h"
#include "stage/target_test_port.h"

namespace vaelmoor {
namespace {

// Selects the level value stored in m_fSkillValue: row 2 or 3 passed through S8, or row 3 as it
// is. With kUnchanged the player keeps the value from before.
enum class Value : uint8_t { kUnchanged, kRow2S8, kRow3S8, kRow3 };
enum class Test : uint8_t { kNone, kBox, kThreePasses };

// rowB scales the second kind of damage roll, while the first kind is scaled by row 1. rowS
// supplies both the range of the target test and the value given to the pending skill. a and b go
// to the target tests as they stand.
struct MusaRow {
  int32_t id = 0;
  int8_t rowB = 2;
  int8_t rowS = 4;
  int16_t kindA = 0;
  int16_t kindB = 0;
  Value value = Value::kUnchanged;
  Test test = Test::kNone;
  int16_t a = 50;
  int16_t b = -70;
  // Used for the monster and player tests when players may not be fought; modeP is used when they
  // may.
  int8_t modeM = 1;
  int8_t modeP = 1;
  bool rangeWithoutFactor = false;
  // Matters only where players may be fought: there it selects HitTestMonstersC instead of
  // HitTestMonstersB.
  bool combinedC = false;
};

constexpr MusaRow Box(int32_t id, int8_t rowB, int8_t rowS, int16_t kindA, int16_t kindB,
                      Value value, int8_t modeM = 1, int8_t modeP = 1, int16_t a = 50,
                      int16_t b = -70) {
  return MusaRow{id, rowB, rowS, kindA, kindB, value, Test::kBox, a, b, modeM, modeP};
}
constexpr MusaRow None(int32_t id, int8_t rowB, int8_t rowS, int16_t kindA, int16_t kindB,
                       Value value) {
  return MusaRow{id, rowB, rowS, kindA, kindB, value};
}
constexpr MusaRow Passes(int32_t id, int16_t kindB) {
  return MusaRow{id, 4, 2, 1600, kindB, Value::kUnchanged, Test::kThreePasses, 100, -100, 5, 5};
}
// Takes the row by value and returns the changed copy, so it can wrap Box inside the constexpr
// table.
constexpr MusaRow NoFactor(MusaRow row) {
  row.rangeWithoutFactor = true;
  return row;
}
constexpr MusaRow Combined(MusaRow row) {
  row.combinedC = true;
  return row;
}

constexpr Value kU = Value::kUnchanged;
constexpr Value k2S = Value::kRow2S8;
constexpr Value k3S = Value::kRow3S8;
constexpr Value k3 = Value::kRow3;

// Ids must be unique, since the search stops at the first match. Row 2023, for example, scales the
// second roll by row 2, takes its range from row 3, uses kinds 1630 and 1633, leaves the stored
// value alone and tests with 150 and -50.
constexpr std::array kRows{
    Box(2011, 5, 3, 1600, 1601, k2S, 2, 1),
    None(2012, 3, 2, 1600, 1602, kU),
    Passes(2013, 1606),
    Box(2014, 4, 2, 1600, 1603, kU, 2, 1),
    Box(2015, 5, 3, 1600, 1604, k2S, 2, 1),
    None(2016, 3, 2, 1600, 1605, kU),
    Passes(2017, 1609),
    Box(2021, 2, 3, 1630, 1631, kU),
    None(2022, 2, 4, 1630, 1632, k3),
    Box(2023, 2, 3, 1630, 1633, kU, 1, 1, 150, -50),
    Box(2024, 2, 4, 1630, 1634, k3),
    Box(2025, 2, 3, 1630, 1635, kU),
    None(2026, 2, 4, 1630, 1636, k3),
    Box(2027, 2, 3, 1630, 1637, kU, 1, 1, 150, -50),
    None(2031, 2, 4, 1668, 1669, k3S),
    None(2032, 2, 3, 1668, 1670, kU),
    Box(2033, 2, 4, 1668, 1671, k3S),
    None(2034, 2, 4, 1668, 1672, k3S),
    NoFactor(Box(2035, 2, 4, 1668, 1673, k3S)),
    None(2036, 2, 3, 1668, 1674, kU),
    Box(2037, 2, 4, 1668, 1675, k3S),
    None(2041, 2, 4, 1650, 1651, k3S),
    None(2042, 2, 3, 1650, 1652, kU),
    Box(2043, 2, 4, 1650, 1653, k3S),
    Box(2044, 2, 4, 1650, 1654, k3S),
    None(2045, 2, 4, 1650, 1655, k3S),
    Box(2046, 2, 3, 1650, 1656, kU),
    // Mode 5 in every call, as the member is given: the six-argument tests take nobody with it.
    Box(2047, 2, 4, 1650, 1658, k3S, 5, 5),
    Box(3011, 5, 3, 1620, 1621, k2S, 2, 1),
    None(3012, 3, 2, 1620, 1622, kU),
    Box(3013, 4, 2, 1620, 1623, kU, 1, 1, 150, -50),
    None(3014, 3, 2, 1620, 1624, kU),
    Box(3015, 5, 3, 1620, 1625, k2S, 2, 1),
    None(3016, 3, 2, 1620, 1626, kU),
    Box(3017, 4, 2, 1620, 1627, kU, 1, 1, 150, -50),
    Box(3021, 2, 4, 1640, 1641, k3S, 2, 1),
    None(3022, 2, 4, 1640, 1642, k3),
    None(3023, 2, 4, 1640, 1643, k3),
    Combined(Box(3024, 2, 4, 1640, 1644, k3S, 0, 0)),
    Box(3025, 2, 4, 1640, 1645, k3S, 2, 1),
    None(3026, 2, 4, 1640, 1646, k3),
    None(3027, 2, 4, 1640, 1647, k3),
    Box(3031, 2, 4, 1660, 1661, k3S),
    Box(3032, 2, 3, 1660, 1662, kU),
    Box(3033, 2, 4, 1660, 1663, k3S),
    Box(3034, 2, 4, 1660, 1664, k3S),
    Box(3035, 2, 4, 1660, 1665, k3S),
    Box(3036, 2, 3, 1660, 1666, kU),
    Box(3037, 2, 4, 1660, 1667, k3S),
    Box(3041, 2, 4, 1677, 1678, k3S),
    None(3042, 2, 3, 1677, 1679, kU),
    NoFactor(Box(3043, 2, 4, 1677, 1680, k3S)),
    Box(3044, 2, 4, 1677, 1681, k3S),
    Box(3045, 2, 4, 1677, 1682, k3S),
    None(3046, 2, 3, 1677, 1684, kU),
    Box(3047, 2, 4, 1677, 1685, k3S),
};

// The soul bonus of the rolled damage: the pair the relay message carries starts as "none"
// (extra damage 0, slot -1); the soul-warrior window that raises it is not part of the own
// state yet.
void ApplySoulBonus(jObject_MyPlayer& player) {
  player.m_nSpellValueA = 0;
  player.m_nSpellValueB = -1;
}

void RunTargets(SkillCase& c, const MusaRow& row) {
  const float s = c.Value(row.rowS);
  const int32_t range = row.rangeWithoutFactor ? TruncToInt(s) : RangeOf(s);
  const int32_t count = static_cast<int8_t>(RecordMaxTargets(c.record));
  TargetTestPort& tests = GetTargetTestPort();
  if (row.test == Test::kThreePasses) {
    // The slots are tested independently, so one pass may find a monster and the next a player.
    for (int32_t slot = 0; slot < 3; ++slot) {
      if (PlayersMayBeFought(c)) {
        RunSlotTest(c, SlotTarget::kTarget, range, count, row.a, row.b, slot, 5);
      } else if (!RunSlotTest(c, SlotTarget::kMonster, range, count, row.a, row.b, slot, 5)) {
        // Players are tried only when the monster test of the same slot reports nothing.
        RunSlotTest(c, SlotTarget::kPlayer, range, count, row.a, row.b, slot, 5);
      }
    }
    return;
  }
  if (PlayersMayBeFought(c)) {
    if (row.combinedC) {
      tests.HitTestMonstersC(c.player, range, count, row.a, row.b, row.modeP);
    } else {
      tests.HitTestMonstersB(c.player, range, count, row.a, row.b, row.modeP);
    }
  } else if (!tests.HitTestMonstersA(c.player, range, count, row.a, row.b, row.modeM)) {
    tests.HitTestPlayers(c.player, range, count, row.a, row.b, row.modeM);
  }
}

void RunMusaSkill(SkillCase& c, const MusaRow& row) {
  jObject_MyPlayer& p = c.player;
  // Leaves before any roll, so a skill on cooldown changes neither the damage nor the spell
  // values.
  if (Cooldown(c.skill) > 0) return;
  const int32_t first = static_cast<int32_t>(c.info.RollAttackDamage(0));
  const int32_t second = static_cast<int32_t>(c.info.RollAttackDamageB(0));
  // The first two rolls only decide which kind of damage counts; the damage itself is rolled anew.
  // If 120 beats 100, the first kind is rolled again, and a new result of 110 is what the
  // percentage of row 1 applies to. A tie goes to the second kind.
  c.damage = first > second
                 ? PercentOf(static_cast<int32_t>(c.info.RollAttackDamage(0)), c.Value(1))
                 : PercentOf(static_cast<int32_t>(c.info.RollAttackDamageB(0)), c.Value(row.rowB));
  // Comes before the readiness check, so an attempt that is then refused has still reset both
  // spell values.
  ApplySoulBonus(p);
  if (!IsReady(c, Readiness::kR)) return;
  SetPendingSkill(c, S8(c.Value(row.rowS)), row.kindA, row.kindB, 1);
  switch (row.value) {
    case Value::kRow2S8:
      p.m_fSkillValue = static_cast<float>(S8(c.Value(2)));
      break;
    case Value::kRow3S8:
      p.m_fSkillValue = static_cast<float>(S8(c.Value(3)));
      break;
    case Value::kRow3:
      p.m_fSkillValue = c.Value(3);
      break;
    case Value::kUnchanged:
      break;
  }
  if (row.test != Test::kNone) RunTargets(c, row);
  SkillActState(p) = 1;
  SetActionValue(p, c.damage);
  MarkPerformed(c);
}

}  // namespace

// True means that the id belongs to this table, not that the skill was carried out: a cooldown or
// a failed readiness check also returns true.
bool PerformMusaSkill(SkillCase& c) {
  const auto found = std::find_if(kRows.begin(), kRows.end(),
                                  [&](const MusaRow& row) { return row.id == c.id(); });
  if (found == kRows.end()) return false;
  RunMusaSkill(c, *found);
  return true;
}

}  // namespace vaelmoor
