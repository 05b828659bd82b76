/*
 * Checks how two elements and their levels decide damage and chances. RelationOf finds advantage,
 * disadvantage or neutrality in a cycle of five elements; that result and a level difference pick
 * a table row, which scales damage, weapon rolls and armour rolls and may let a hit be resisted.
 * Most roll tests fill one chance cell, fix the random seed and compare the exact notice line, so
 * the order of draws matters. An effect hit that passes its roll puts a stance on the own
 * character.
 */
#include <gtest/gtest.h>

#include <string>

#include "elements_test_fixture.h"
#include "features/elements/element_relation.h"
#include "objects/effect_object.h"
#include "stage/my_stage_combat.h"

namespace vaelmoor::test {
namespace {

using ElementRelationTest = ElementsTest;

TEST_F(ElementRelationTest, TheCycleDecidesAdvantage) {
  const struct {
    uint8_t a, d;
    ElementRelation relation;
  } cases[] = {
      {2, 1, ElementRelation::kAdvantage},    {1, 4, ElementRelation::kAdvantage},
      {4, 3, ElementRelation::kAdvantage},    {3, 5, ElementRelation::kAdvantage},
      {5, 2, ElementRelation::kAdvantage},    {1, 2, ElementRelation::kDisadvantage},
      {2, 5, ElementRelation::kDisadvantage}, {5, 3, ElementRelation::kDisadvantage},
      {1, 1, ElementRelation::kNeutral},      {1, 3, ElementRelation::kNeutral},
      {0, 2, ElementRelation::kNeutral},      {2, 0, ElementRelation::kNeutral},
  };
  // Each element beats one other and loses to one. 1 and 3 are two steps apart in the cycle, so
  // they are neutral, as are equal elements and element 0.
  for (const auto& c : cases)
    EXPECT_EQ(RelationOf(c.a, c.d), c.relation) << int(c.a) << " on " << int(c.d);
}

// Each row of the table is distinct, so the scaled value names the row that was used.
TEST_F(ElementRelationTest, TheDamageRuleScalesByTheChosenRow) {
  // The columns are row id, relation kind, level difference, damage percent, weapon coefficient,
  // armour coefficient and resist percent.
  Relations({{1, 1, 2, 120, 100, 100, 0},
             {2, 1, 0, 110, 100, 100, 0},
             {3, 2, 2, 80, 100, 100, 0},
             {4, 2, 0, 90, 100, 100, 0}});
  const struct {
    uint8_t a;
    int8_t al;
    uint8_t d;
    int8_t dl;
    int32_t value, expected, kind, other;
  } cases[] = {
      {2, 3, 1, 1, 50, 60, 1, 2},    // advantage: row (1, 3 - 1)
      {2, 3, 1, 0, 50, 55, 0, 0},    // the defender has no level: row (1, 0)
      {1, 2, 1, 5, 100, 110, 0, 0},  // equal elements are neutral: row (1, 0)
      {0, 0, 3, 4, 100, 90, 0, 0},   // no attacker element: row (2, 0)
      {1, 1, 2, 3, 100, 80, 2, 1},   // disadvantage: row (2, 3 - 1)
      {7, 1, 2, 3, 100, 110, 0, 0},  // an element above 5: row (1, 0)
      {1, 3, 2, 1, 100, 100, 0, 0},  // row (2, -2) is not in the table: unchanged
      {0, 0, 0, 4, 100, 100, 0, 0},  // nobody has an element: no row
  };
  // The difference is taken from the side of the stronger element: 3 - 1 both for 2 on 1 and for 1
  // on 2, where the defender has level 3. The first case gives 50 * 120 / 100 = 60.
  for (const auto& c : cases) {
    // Both fields start at 7, so an expected 0 proves that the call writes them. They also become
    // 0 when the elements do have a relation but the defender has no level or the row is missing.
    own_.relationKind = own_.relationOther = 7;
    EXPECT_EQ(ApplyElementRelation(c.value, c.a, c.al, c.d, c.dl), c.expected)
        << int(c.a) << "," << int(c.al) << " on " << int(c.d) << "," << int(c.dl);
    EXPECT_EQ(own_.relationKind, c.kind);
    EXPECT_EQ(own_.relationOther, c.other);
  }
}

TEST_F(ElementRelationTest, AValueBelowOneIsLeftAloneWithTheRelation) {
  Relations({{1, 1, 2, 120, 100, 100, 0}});
  own_.relationKind = 1;
  own_.relationOther = 2;
  EXPECT_EQ(ApplyElementRelation(0, 2, 3, 1, 1), 0);
  EXPECT_EQ(ApplyElementRelation(-5, 2, 3, 1, 1), -5);
  EXPECT_EQ(own_.relationKind, 1);
  EXPECT_EQ(own_.relationOther, 2);
}

TEST_F(ElementRelationTest, TheSmallestKeyOfEqualRowsIsUsed) {
  Relations({{9, 1, 2, 300, 100, 100, 0}, {4, 1, 2, 200, 100, 100, 0}});
  // Both rows match kind 1 and difference 2. Id 4 wins although it comes second in the list, so
  // the result is 10 * 200 / 100 = 20.
  EXPECT_EQ(ApplyElementRelation(10, 2, 3, 1, 1), 20);
  const auto row = FindRelation(1, 2);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->id, 4);
  EXPECT_FALSE(FindRelation(2, 2).has_value());
}

TEST_F(ElementRelationTest, AWeaponRollWithoutARowUsesTheFullCoefficient) {
  // Seed 1 draws 41 first: R = 42.
  AccountLevel = 1;
  // Weapon chances lie in tables[element - 1], armour chances in tables[element + 4], both at
  // values[4 + level]. R is the draw modulo 10000 plus 1, and an equal value succeeds: 42 <= 42.
  inventory_->tables[2].values[4 + 7] = 42;
  EXPECT_TRUE(inventory_->RollElementResistW(3, 7, 1, 1));
  EXPECT_EQ(inventory_->rolledElement, 3);
  EXPECT_EQ(inventory_->rolledLevel, 7);
  EXPECT_EQ(Notices(),
            (decltype(Notices()){{u"W R[42/10000]<=EqER[42]*EC[100]/100=42", 0, 255, 0, 1600}}));
}

TEST_F(ElementRelationTest, TheRollsComparePercentOfTheChanceWithTheDraw) {
  Relations({{1, 1, 2, 100, 50, 100, 0}, {2, 2, 2, 100, 100, 200, 0}});
  const struct {
    bool weapon;
    int32_t chance;
    bool success;
    const char16_t* line;
  } cases[] = {
      // Weapon row (1, 2): coefficient 50.
      {true, 84, true, u"W R[42/10000]<=EqER[84]*EC[50]/100=42"},
      {true, 83, false, u"W R[42/10000]<=EqER[83]*EC[50]/100=41"},
      // Armour row (2, 2): coefficient 200.
      {false, 21, true, u"A R[42/10000]<=EqER[21]*EC[200]/100=42"},
      {false, 20, false, u"A R[42/10000]<=EqER[20]*EC[200]/100=40"},
  };
  AccountLevel = 2;
  for (const auto& c : cases) {
    // Seeding again in each pass makes R 42 every time.
    CrtSrand(1);
    MainNoticeLines = CNoticeLines{};
    inventory_->tables[1].values[4 + 3] = c.chance;
    inventory_->tables[6].values[4 + 3] = c.chance;
    // For the same arguments the weapon roll reads a row of kind 1 and the armour roll one of kind
    // 2. 83 * 50 / 100 = 41.5 is below 42 and is printed as 41.
    const bool got = c.weapon ? inventory_->RollElementResistW(2, 3, 1, 1)
                              : inventory_->RollElementResistA(2, 3, 1, 1);
    EXPECT_EQ(got, c.success) << std::string(c.line, c.line + 10);
    // An armour roll stores its element plus 5, here 2 + 5 = 7, so the one field also tells which
    // roll was made.
    EXPECT_EQ(inventory_->rolledElement, c.weapon ? 2 : 7);
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_EQ(std::get<0>(Notices()[0]), c.line);
  }
}

// The chance is a single-precision product: coefficient 59 on chance 100 makes 58.999996, which
// misses a draw of 59 that the exact product 59 would reach.
TEST_F(ElementRelationTest, TheChanceIsComputedInSinglePrecision) {
  Relations({{1, 1, 2, 100, 59, 100, 0}});
  AccountLevel = 1;
  inventory_->tables[1].values[4 + 3] = 100;
  CrtSrand(6);  // the first draw is 58: R = 59
  EXPECT_FALSE(inventory_->RollElementResistW(2, 3, 1, 1));
  EXPECT_EQ(Notices(),
            (decltype(Notices()){{u"W R[59/10000]<=EqER[100]*EC[59]/100=58", 0, 255, 0, 1600}}));
  // One more point of chance reaches the draw.
  MainNoticeLines = CNoticeLines{};
  inventory_->tables[1].values[4 + 3] = 101;
  CrtSrand(6);
  EXPECT_TRUE(inventory_->RollElementResistW(2, 3, 1, 1));
}

TEST_F(ElementRelationTest, ADisadvantagedWeaponMayBeResisted) {
  // Row (2, 2) with resist 100 %: every hit that got through is resisted.
  Relations({{1, 2, 2, 100, 100, 100, 100}});
  inventory_->tables[0].values[4 + 1] = 10000;
  AccountLevel = 1;
  // Two draws are used in order. The hit passes with 42 <= 10000; then 18467 modulo 10000 plus 1 =
  // 8468 is below 100 * 100, and the resistance turns the result to false.
  EXPECT_FALSE(inventory_->RollElementResistW(1, 1, 2, 3));
  const auto lines = Notices();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(std::get<0>(lines[0]), u"W R[42/10000]<=EqER[10000]*EC[100]/100=10000");
  EXPECT_EQ(lines[1], (std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t>{
                          u"상대방 속성공격 저항", 0, 255, 0, 1600}));
  // Seed 1 draws 41 and 18467: R2 = 8468.
  EXPECT_EQ(lines[2], (std::tuple<std::u16string, int32_t, int32_t, int32_t, int32_t>{
                          u"AR Reg[8468/10000] < RegR[100]*100 = 10000", 0, 255, 255, 1600}));
  // The armour roll never resists.
  inventory_->tables[5].values[4 + 1] = 10000;
  EXPECT_TRUE(inventory_->RollElementResistA(1, 1, 2, 3));
}

TEST_F(ElementRelationTest, CertainAndImpossibleChancesAndTheSwitches) {
  // R lies between 1 and 10000, so a chance of 10000 passes with any draw and a chance of 0, as at
  // level 4, with none.
  inventory_->tables[3].values[4 + 5] = 10000;
  for (int32_t i = 0; i < 50; ++i) EXPECT_TRUE(inventory_->RollElementResistW(4, 5, 0, 0));
  EXPECT_FALSE(inventory_->RollElementResistW(4, 4, 0, 0));
  // Neither element nor level above 0: false, nothing stored.
  inventory_->rolledElement = 9;
  EXPECT_FALSE(inventory_->RollElementResistW(0, 0, 3, 4));
  EXPECT_EQ(inventory_->rolledElement, 9);
  EXPECT_TRUE(Notices().empty());

  stage_->Combat().WeaponPropertySuccess = 1;
  stage_->Combat().ArmorPropertySuccess = 1;
  // The success switches work at account level 1 but not at 3, where the chance of 0 still
  // decides. A forced success writes its notice too, hence the two lines at the end.
  AccountLevel = 3;
  EXPECT_FALSE(inventory_->RollElementResistW(4, 4, 0, 0));
  EXPECT_FALSE(inventory_->RollElementResistA(4, 4, 0, 0));
  EXPECT_TRUE(Notices().empty());
  AccountLevel = 1;
  EXPECT_TRUE(inventory_->RollElementResistW(4, 4, 0, 0));
  EXPECT_TRUE(inventory_->RollElementResistA(4, 4, 0, 0));
  EXPECT_EQ(Notices().size(), 2u);
}

TEST_F(ElementRelationTest, AnElementEffectHitPutsItsStanceOnTheOwnCharacter) {
  const struct {
    uint8_t element;
    uint8_t stance;
    int32_t extra;
  } cases[] = {{1, 11, 0}, {2, 5, 0}, {3, 4, 0}, {4, 16, -978}, {5, 17, -979}};
  for (const auto& c : cases) {
    own_.m_bHitEffect = 0;
    own_.m_nHitExtraA = 0;
    own_.m_wHitFlags = 0;
    // fxFlagG carries the element and fxFlagH the level, so the weapon chance for level 2 has to
    // be filled.
    inventory_->tables[c.element - 1].values[4 + 2] = 10000;
    jObject_Effect effect;
    effect.fxFlagG = c.element;
    effect.fxFlagH = 2;
    inventory_->OnEffectHit(effect);
    EXPECT_EQ(own_.m_bHitEffect, c.stance) << int(c.element);
    EXPECT_EQ(own_.m_nHitExtraA, c.extra);
    EXPECT_EQ(own_.m_wHitFlags, 0x0080);
  }
}

TEST_F(ElementRelationTest, AFailedOrConditionedEffectHitChangesNoStance) {
  jObject_Effect effect;
  effect.fxFlagG = 2;
  effect.fxFlagH = 3;
  own_.m_wHitFlags = 0x0123;
  inventory_->OnEffectHit(effect);  // chance 0
  // A failed roll clears the hit flags but leaves the stance alone.
  EXPECT_EQ(own_.m_wHitFlags, 0);
  EXPECT_EQ(own_.m_bHitEffect, 0);

  inventory_->tables[1].values[4 + 3] = 10000;
  own_.m_nCondition = 3;
  own_.m_wHitFlags = 0x0123;
  // Condition 3 keeps the flags and the stance as they are, even though a chance of 10000 would
  // pass.
  inventory_->OnEffectHit(effect);
  EXPECT_EQ(own_.m_wHitFlags, 0x0123);
  EXPECT_EQ(own_.m_bHitEffect, 0);

  // No element or no level: no roll at all.
  own_.m_nCondition = 0;
  inventory_->rolledElement = 0;
  effect.fxFlagH = 0;
  inventory_->OnEffectHit(effect);
  // As a signed byte 0x80 is -128, and it counts as no element. The flags still hold 0x0123 at the
  // end, where a failed roll would have left 0.
  effect.fxFlagG = 0x80;
  effect.fxFlagH = 3;
  inventory_->OnEffectHit(effect);
  EXPECT_EQ(inventory_->rolledElement, 0);
  EXPECT_EQ(own_.m_wHitFlags, 0x0123);
}

TEST_F(ElementRelationTest, TheElementCodeTables) {
  const struct {
    int32_t element, effect, hit, kind1, kind2, kind3;
  } cases[] = {
      {1, 2540, 2550, 1600, 1615, 1526}, {2, 2541, 2551, 1603, 1617, 1527},
      {3, 2542, 2552, 1606, 1619, 1528}, {4, 2543, 2553, 1609, 1621, 1529},
      {5, 2544, 2554, 1612, 1623, 1530}, {0, 2031, 0, 100, 100, 100},
      {6, 2031, 0, 100, 100, 100},
  };
  // From element to element the first kind rises by 3, the second by 2 and the third by 1: element
  // 4 gives 1600 + 3 * 3 = 1609. For elements 0 and 6, and for kind 4, ElementKindCode returns its
  // second argument.
  for (const auto& c : cases) {
    EXPECT_EQ(ElementEffectKind(c.element), c.effect) << c.element;
    EXPECT_EQ(ElementHitEffectKind(c.element), c.hit) << c.element;
    EXPECT_EQ(ElementKindCode(c.element, 100, 1), c.kind1) << c.element;
    EXPECT_EQ(ElementKindCode(c.element, 100, 2), c.kind2) << c.element;
    EXPECT_EQ(ElementKindCode(c.element, 100, 3), c.kind3) << c.element;
    EXPECT_EQ(ElementKindCode(c.element, 100, 4), 100) << c.element;
  }
}

}  // namespace
}  // namespace vaelmoor::test
