/*
 * Steps through chained effects that stand at a caster and make the next effect of their sequence.
 * Step builds an effect with its target, skill link and point in the animation; after Update, Made
 * gives the children of a kind. The target kind and id decide which player anchors the effect. The
 * anchor in turn decides its place, its children and the skill they carry.
 */
#include "skills/caster_anchored_sequences.h"

#include <gtest/gtest.h>

#include "objects/player_object.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

class CasterAnchoredSequencesTest : public EffectKindTest {
 protected:
  void SetUp() override {
    // The base set-up goes first; the kinds loaded after it are the children that the tests look
    // for with Made.
    EffectKindTest::SetUp();
    LoadSkillEffects({1711, 1712, 1714, 1717, 1719});
  }
  // The defaults, frame 1 with one tick left, are the moment at which a step makes its child.
  // Other values let a test place an effect without a child.
  jObject_Effect& Step(int32_t kind, uint8_t targetKind, int16_t targetId, int32_t frame = 1,
                       int32_t ticks = 1) {
    jObject_Effect& e = Parent(kind);
    e.targetKind = targetKind;
    e.targetId = targetId;
    e.SetLink(51102, 3);
    Show(e, 0, frame, ticks);
    return e;
  }
};

TEST_F(CasterAnchoredSequencesTest, FirstStepStandsBeforeTheLocalCasterSpawnsOnceAndEnds) {
  // The caster faces -1, so the step stands 150 to its left, at 400 - 150 = 250. The effect gets
  // the opposite facing below to show that it keeps its own.
  own_->SetDirection(-1);
  jObject_Effect& e = Step(1710, 0, kOwnId);
  e.SetLoop(0);
  e.SetDirection(1);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 250.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 240.0);
  EXPECT_EQ(e.GetDirection(), 1);  // 1710 does not turn
  EXPECT_EQ(e.IsLoop(), 1);
  auto made = Made(1711);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->fxState, 1);
  EXPECT_EQ(made[0]->targetId, kOwnId);
  EXPECT_EQ(made[0]->skillId, 51102);
  EXPECT_EQ(made[0]->skillFlag, 3);
  // Still frame 1 but with two ticks left, so no second child is made.
  Show(e, 0, 1, 2);
  Update(e);
  EXPECT_EQ(Made(1711).size(), 1u);
  Show(e, 0, 2, 3);  // the last frame, its delay not waited for
  Update(e);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -20.0f);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(CasterAnchoredSequencesTest, AnchorRulesPickTheLocalPlayerOnlyForTheirIds) {
  struct Case {
    int32_t kind;
    uint8_t targetKind;
    int16_t targetId;
    bool anchored;
  };
  // The accepted pair of target kind and id differs by kind: 1711 takes the local player's id
  // under target kind 0 or 4, 1715 only under 0 of these two, while 1714 and 1716 want -1 instead.
  const Case cases[] = {
      {1711, 0, kOwnId, true},  {1711, 0, 5, false},      {1711, 4, kOwnId, true},
      {1714, 2, -1, true},      {1714, 2, kOwnId, false}, {1715, 0, kOwnId, true},
      {1715, 4, kOwnId, false}, {1716, 0, -1, true},      {1716, 0, kOwnId, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << int{c.targetKind} << " " << c.targetId);
    jObject_Effect& e = Step(c.kind, c.targetKind, c.targetId, 0, 3);
    e.SetPos(700.0, 300.0);  // no step stands there in front of the caster
    Update(e);
    EXPECT_EQ(e.GetX() != 700.0, c.anchored);
  }
}

TEST_F(CasterAnchoredSequencesTest, AnotherPlayersStepTakesThatPlayersSkillAndEveryMatchingPlayer) {
  jObject_Player& p = Player(0, 30, 800.0, 200.0, -1);
  p.m_skillId = 52102;
  p.m_skillLevel = 4;
  // Both players carry id 30, so one update handles the two of them and makes two children. The
  // first child has skill 52102 at level 4 from its player, not the 51102 and 3 that Step linked.
  // The step ends up at the second player, 900 + 160 = 1060.
  Player(1, 30, 900.0, 200.0, 1);
  jObject_Effect& e = Step(1711, 1, 30);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 1060.0);  // the last match places it
  EXPECT_EQ(e.GetDirection(), 1);
  const auto made = Made(1712);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->skillId, 52102);
  EXPECT_EQ(made[0]->skillFlag, 4);
  EXPECT_EQ(made[0]->ailmentKind, 1);
  EXPECT_EQ(made[0]->targetId, 30);
  EXPECT_EQ(made[0]->targetKind, 1);

  // The anchor has left: the step stays, makes nothing and still ends.
  g_pProject->players[0].inUse = 0;
  g_pProject->players[1].inUse = 0;
  jObject_Effect& left = Step(1713, 1, 30);
  Update(left);
  EXPECT_DOUBLE_EQ(left.GetX(), 500.0);
  EXPECT_TRUE(Made(1714).empty());
}

TEST_F(CasterAnchoredSequencesTest, SecondSequenceLocalChildrenKeepAFreshTarget) {
  jObject_Effect& e = Step(1716, 0, -1);
  Update(e);
  const auto made = Made(1717);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->fxState, 1);
  EXPECT_EQ(made[0]->targetKind, 0);
  EXPECT_EQ(made[0]->targetId, -1);
  // The step stands 135 in front of the local player at 400.
  EXPECT_DOUBLE_EQ(e.GetX(), 535.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 105.0);
}

TEST_F(CasterAnchoredSequencesTest, Kind1718IsPlacedAtTheLocalPlayerThenAtItsAnchor) {
  Player(0, 30, 800.0, 200.0, 1);
  jObject_Effect& own = Step(1718, 0, -1, 0, 3);
  Update(own);
  EXPECT_DOUBLE_EQ(own.GetX(), 605.0);
  // Id 30 is the anchor here, so its place is the one that remains: 800 + 205 = 1005. The earlier
  // effect was on frame 0 and made no child.
  jObject_Effect& other = Step(1718, 0, 30);
  Update(other);
  EXPECT_DOUBLE_EQ(other.GetX(), 1005.0);
  EXPECT_EQ(Made(1719).size(), 1u);  // only the rule's anchor spawns
}

TEST_F(CasterAnchoredSequencesTest, ClosingKindsEndAndMakeTheirCasterOpaque) {
  // Starts invisible, so that 255 can only come from the closing effect.
  own_->m_alpha = 0.0f;
  jObject_Effect& e = Step(1720, 0, 0, 2, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(own_->m_alpha, 255.0f);

  jObject_Player& a = Player(0, 30, 800.0, 200.0);
  // The same id as the first player: the caster is looked up by serverId, and both matches become
  // opaque.
  jObject_Player& b = Player(1, 30, 900.0, 200.0);
  a.m_alpha = b.m_alpha = 10.0f;
  jObject_Effect& other = Step(1721, 0, 0, 2, 3);
  other.serverId = 30;
  Update(other);
  EXPECT_EQ(a.m_alpha, 255.0f);
  EXPECT_EQ(b.m_alpha, 255.0f);

  // Frame 1 is not the last one, so this kind has no reason to end yet.
  jObject_Effect& plain = Step(1724, 0, 0, 1, 3);
  Update(plain);
  EXPECT_EQ(plain.inUse, 1);
}

}  // namespace
}  // namespace vaelmoor::test
