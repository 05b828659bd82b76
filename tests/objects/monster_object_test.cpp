/*
 * Covers the parts of jObject_Monster that need no frame step: Reset, ownership of the two
 * attached effects, the head mark conversion, the measured image height and Draw. CountedEffect
 * raises a counter when it is deleted, which makes double or missed deletions visible.
 */
#include "objects/monster_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/counted_effect.h"
#include "objects/effect_object.h"
#include "objects/object_fixtures.h"

namespace vaelmoor {
namespace {

using test::CountedEffect;
using test::Frame;
using test::MakeMotionSet;
using test::MakeSprite;

TEST(MonsterObjectTest, ResetKeepsMaxHpAndTheContactPointAndDeletesTheEffectsOnce) {
  // Declared before the monster because the effects hold its address and may be deleted as late as
  // the monster's destructor.
  int deletions = 0;
  jObject_Monster m;
  m.maxHp = 900;
  m.hp = 400;
  m.contactX = 12;
  m.contactY = 34;
  m.headMark = 3;
  m.ailmentValue = 7;
  m.actionArg = 5;
  m.imageHeight = 90;
  m.effectBMark = 1;
  m.effectA = std::make_unique<CountedEffect>(&deletions);
  m.effectB = std::make_unique<CountedEffect>(&deletions);
  m.Reset();
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(m.effectA, nullptr);
  EXPECT_EQ(m.effectB, nullptr);
  EXPECT_EQ(m.maxHp, 900);
  EXPECT_EQ(m.hp, 0);
  EXPECT_EQ(m.contactX, 12);
  EXPECT_EQ(m.contactY, 34);
  // Reset does not simply zero the object: -1 and 255 stand for no value in the mark fields,
  // ailmentValue goes back to 1 and alpha to full.
  EXPECT_EQ(m.headMark, -1);
  EXPECT_EQ(m.ailmentValue, 1);
  EXPECT_EQ(m.actionArg, -1);
  EXPECT_EQ(m.imageHeight, -1);
  EXPECT_EQ(m.effectBMark, 255);
  EXPECT_EQ(m.secondMark, 255);
  EXPECT_FLOAT_EQ(m.alpha, 255.0f);
  m.Reset();
  EXPECT_EQ(deletions, 2);
}

TEST(MonsterObjectTest, TheMonsterDeletesItsEffectsWithItAndOnDeleteEffectB) {
  int deletions = 0;
  {
    // The inner block ends the monster's life before the last check: effect B is counted by
    // DeleteEffectB, effect A by the destructor, and B is not counted again.
    jObject_Monster m;
    m.effectA = std::make_unique<CountedEffect>(&deletions);
    m.effectB = std::make_unique<CountedEffect>(&deletions);
    m.DeleteEffectB();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(m.GetEffectB(), nullptr);
  }
  EXPECT_EQ(deletions, 2);
}

TEST(MonsterObjectTest, ListMarkValuesBecomeHeadMarks) {
  struct Case {
    int32_t value;
    int8_t mark;
  };
  // Values 1 to 5 map to 0 to 4 and the rest to -1. For -128, subtracting 1 in eight bits would
  // wrap to 127 and look like a mark, so the range has to be checked first.
  for (const Case c : {Case{1, 0}, Case{5, 4}, Case{3, 2}, Case{0, -1}, Case{6, -1}, Case{-1, -1},
                       Case{-128, -1}}) {
    jObject_Monster m;
    m.SetModeByte(HeadMarkFromListValue(c.value));
    EXPECT_EQ(m.GetModeByte(), c.mark) << c.value;
  }
}

TEST(MonsterObjectTest, MeasureImageHeightTakesTheTallestImage) {
  std::vector<test::DrawCall> calls;
  // The tallest image is in the middle, so taking the first or the last one would fail.
  auto sprite = MakeSprite({{10, 40}, {10, 95}, {10, 60}}, &calls);
  jObject_Monster m;
  m.sprite = sprite.get();
  m.MeasureImageHeight();
  EXPECT_EQ(m.imageHeight, 95);

  // Frames without images, or no sprite at all, leave -1.
  auto empty = std::make_unique<jSprite>();
  empty->frameCount = 2;
  empty->frames = std::make_unique<jSpriteFrame[]>(2);
  jObject_Monster n;
  n.MeasureImageHeight();
  EXPECT_EQ(n.imageHeight, -1);
  n.sprite = empty.get();
  n.MeasureImageHeight();
  EXPECT_EQ(n.imageHeight, -1);
}

TEST(MonsterObjectTest, DrawCarriesTheAttachedEffectsAndDrawsWithItsOwnColour) {
  std::vector<test::DrawCall> calls;
  auto sprite = MakeSprite({{20, 20}}, &calls);
  auto set = MakeMotionSet({{u"stand", {Frame(3)}}});
  jObject_Monster m;
  m.sprite = sprite.get();
  m.motionSet = set.get();
  m.SetAction(0);
  m.SetPos(200.0, 150.0);
  // Draw uses this colour and ignores the one passed to it. An alpha of 10 would show as 0x0A in
  // the top byte if Draw read it.
  m.color = 0x40FFFFFF;
  m.alpha = 10.0f;  // not read by Draw
  m.effectA = std::make_unique<jObject_Effect>();
  m.effectB = std::make_unique<jObject_Effect>();
  m.Draw(Rect{0, 0, 1024, 768}, 0x12345678);
  // The effects were never positioned by the test; Draw moves them to the monster.
  EXPECT_DOUBLE_EQ(m.effectA->GetX(), 200.0);
  EXPECT_DOUBLE_EQ(m.effectB->GetY(), 150.0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].colour, 0x40FFFFFFu);
  EXPECT_EQ(calls[0].x, 190);  // centred 20 x 20 image
  EXPECT_EQ(calls[0].y, 140);
}

}  // namespace
}  // namespace vaelmoor
