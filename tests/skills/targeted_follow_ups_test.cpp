/*
 * Checks effects that launch a further effect on a set frame: hand-ons, later stages, shots and
 * relays. A launch passes a target on, and in the own character's case writes the child's kind to
 * m_effectKind2. Relays take their new target from two globals, one for each relay kind, and set
 * the one they used back to -1 when they end. The tests place an effect with Cast(), update it and
 * read the children through Made().
 */
#include "skills/targeted_follow_ups.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "skills/effect_child_spawns.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class TargetedFollowUpsTest : public EffectKindTest {
 protected:
  // Object state outlives a single test, so it is reset here and once more in TearDown.
  void SetUp() override {
    EffectKindTest::SetUp();
    ResetObjectsState();
    LoadSkillEffects({1722, 1723, 1875, 1884, 1885, 1932});
    // Nine frames make 8 the last index, kLast, on which the shots and relays launch and end.
    nine_ = MakeMotionSet({{u"m0", std::vector<MotionFrame>(9, Frame(3))}});
  }
  void TearDown() override {
    ResetObjectsState();
    EffectKindTest::TearDown();
  }
  // An effect of the local player's skill `skill` (level 2) shown on `frame` with `ticks` left.
  jObject_Effect& Cast(int32_t kind, int32_t skill, int32_t frame, int32_t ticks) {
    jObject_Effect& e = Parent(kind);
    // The longer set goes in before Show, because frames up to 8 have to exist in it.
    e.motionSet = nine_.get();
    e.SetLink(skill, 2);
    Show(e, 0, frame, ticks);
    return e;
  }
  static constexpr int32_t kLast = 8;
  std::unique_ptr<jMotionSet> nine_;
};

TEST_F(TargetedFollowUpsTest, OneIdSplitsIntoMonstersPlayersOrNothing) {
  struct Case {
    int16_t t;
    uint8_t kind;
    int16_t id;
  };
  // From 10000 up the number names a monster, so 10005 is monster 5, and from 0 to 9999 it names a
  // player. A negative number names nobody, and -300 comes out as -1 too.
  for (const Case& c : {Case{10005, 2, 5}, Case{10000, 2, 0}, Case{42, 1, 42}, Case{9999, 1, 9999},
                        Case{0, 1, 0}, Case{-1, 0, -1}, Case{-300, 0, -1}}) {
    SCOPED_TRACE(c.t);
    // Both outputs start at 99, so one that is left unwritten would show.
    uint8_t kind = 99;
    int16_t id = 99;
    EffectChildSpawns::SplitTargetId(c.t, &kind, &id);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(id, c.id);
  }
}

TEST_F(TargetedFollowUpsTest, HandOnOfTheOwnCharacterSetsTheStepAndPlacesTheFollowUpAhead) {
  // Value 2 is cut to a step before it becomes a range: 3.7 gives step 3 and 3 x 50 = 150, not
  // 185. The last argument comes back as the child's fxState.
  LoadSkills({{33504, {{2, 3.7f}, {3, 14.0f}}}}, 3);
  own_->SetDirection(1);
  jObject_Effect& e = Cast(2665, 33504, 3, 2);
  e.SetDirection(-1);
  e.targetKind = 2;
  // The id reaches the child unsplit, with its 10000 still in it.
  e.targetId = 10005;
  // The child's ailment comes from this hit field of the effect; the skill loaded above is given
  // none.
  F::HitKind(e) = 9;
  Update(e);
  EXPECT_EQ(e.IsLoop(), 1);
  EXPECT_EQ(own_->m_effectKind2, 1875);
  EXPECT_EQ(own_->m_nUseSkillId, 33504);
  EXPECT_EQ(own_->m_cUseSkillLevel, 2);
  EXPECT_EQ(own_->m_wActionStep, 3);
  const auto made = Made(1875);
  ASSERT_EQ(made.size(), 1u);
  const jObject_Effect& c = *made[0];
  // Placed by the effect's direction, 500 - 100, although the child then faces the way its caster
  // does.
  EXPECT_DOUBLE_EQ(c.GetX(), 400.0);
  EXPECT_DOUBLE_EQ(c.GetY(), 300.0);
  EXPECT_EQ(c.GetDirection(), 1);  // the caster's facing
  EXPECT_EQ(c.workA, 150);
  EXPECT_EQ(c.targetKind, 2);
  EXPECT_EQ(c.targetId, 10005);
  EXPECT_EQ(c.ailmentKind, 9);
  EXPECT_EQ(c.fxState, 3);
  EXPECT_EQ(c.moveSpeed, 14.0f);
  EXPECT_EQ(c.skillId, 33504);
  EXPECT_EQ(e.inUse, 1);
  // The last frame ends the effect even with ticks left, and must not launch a second child.
  Show(e, 0, kLast, 3);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(Made(1875).size(), 1u);
}

TEST_F(TargetedFollowUpsTest, HandOnOfAnotherPlayerKeepsTheLowByteOfItsStepAndNamesTheChainKind) {
  // Another player's step is kept in a byte, so 300 becomes 300 - 256 = 44, and the child's range
  // follows the cut number: 44 x 50 = 2200.
  LoadSkills({{33504, {{2, 300.0f}}}});
  jObject_Player& p = Player(0, 30, 800.0, 300.0, -1);
  jObject_Effect& e = Cast(2665, 33504, 3, 2);
  e.serverId = 30;
  e.targetId = 42;
  Update(e);
  EXPECT_EQ(e.fxShortC, 1875);
  EXPECT_EQ(p.m_effectKind2, 1875);
  EXPECT_EQ(p.m_skillId, 33504);
  EXPECT_EQ(p.m_skillStage, 44);  // 300 in eight bits
  const auto made = Made(1875);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->GetDirection(), -1);
  EXPECT_EQ(made[0]->workA, 44 * 50);
  // Counted from the effect again, 500 + 100, and not from the player at 800.
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 600.0);

  jObject_Effect& lost = Cast(2665, 33504, 3, 2);
  lost.serverId = 31;  // no caster: nothing, but the effect still ends
  Show(lost, 0, kLast, 2);
  Update(lost);
  EXPECT_EQ(Made(1875).size(), 1u);
  EXPECT_EQ(lost.inUse, 0);
}

TEST_F(TargetedFollowUpsTest, StageAfterAStrikeTakesTheRecordOfItsOwnSkill) {
  // The two arguments after the values come back on the child as fxState 2 and ailmentKind 7.
  // Value 2 becomes the range, 4 x 50 = 200, value 3 the speed and value 4 fxFloatA.
  LoadSkills({{53502, {{2, 4.0f}, {3, 12.0f}, {4, 1.5f}}}}, 2, 7);
  jObject_Effect& e = Cast(2670, 53502, 2, 2);
  e.SetDirection(-1);
  e.targetKind = 1;
  e.targetId = 12;
  Update(e);
  EXPECT_EQ(own_->m_effectKind2, 1884);
  auto made = Made(1884);
  ASSERT_EQ(made.size(), 1u);
  const jObject_Effect& c = *made[0];
  EXPECT_DOUBLE_EQ(c.GetX(), 510.0);
  EXPECT_EQ(c.GetDirection(), -1);
  EXPECT_EQ(c.moveSpeed, 12.0f);
  EXPECT_EQ(c.workA, 200);
  EXPECT_EQ(c.fxFloatA, 1.5f);
  EXPECT_EQ(c.fxState, 2);
  EXPECT_EQ(c.ailmentKind, 7);
  EXPECT_EQ(c.targetKind, 1);
  EXPECT_EQ(c.targetId, 12);

  // Another player's launch names the chain kind it handed to this effect.
  Player(0, 30, 800.0, 300.0);
  jObject_Effect& other = Cast(2670, 53502, 2, 2);
  other.serverId = 30;
  Update(other);
  EXPECT_EQ(other.fxShortC, 1884);
  EXPECT_EQ(Made(1884).size(), 2u);
}

TEST_F(TargetedFollowUpsTest, ThirdStageChainsFromFrameSevenAheadAndAbove) {
  LoadSkills({{53502, {{2, 2.0f}}}}, 4);
  // With 3 ticks left on frame 7 nothing happens yet; the launch comes at 2.
  jObject_Effect& e = Cast(1884, 53502, 7, 3);
  Update(e);
  EXPECT_TRUE(Made(1885).empty());
  Show(e, 0, 7, 2);
  Update(e);
  auto made = Made(1885);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 750.0);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 220.0);
  EXPECT_EQ(made[0]->workA, 100);
  EXPECT_EQ(made[0]->fxState, 4);
  EXPECT_EQ(own_->m_effectKind2, 1885);

  jObject_Player& p = Player(0, 30, 800.0, 300.0);
  jObject_Effect& other = Cast(1884, 53502, 7, 2);
  other.serverId = 30;
  Update(other);
  EXPECT_EQ(other.fxShortC, 1885);
  EXPECT_EQ(p.m_effectKind2, 1885);
  EXPECT_EQ(Made(1885).size(), 2u);
}

TEST_F(TargetedFollowUpsTest, ShotAtTheFirstTargetKeepsANegativeIdUnderKindFour) {
  LoadSkills({{53103, {{3, 6.5f}}}}, 2, 3);
  // Fractions are dropped from the start position: 400.7 with 50 ahead to the left gives 350, not
  // 350.7.
  own_->SetPos(400.7, 300.4);
  own_->SetDirection(-1);
  own_->m_targetKind = 4;
  // For the own character the pair is handed on as it stands. Splitting -1 would have turned the
  // kind into 0.
  own_->m_targetIds[0] = -1;
  jObject_Effect& e = Cast(2680, 53103, 5, 3);
  Update(e);
  EXPECT_TRUE(Made(1932).empty());  // only at its last frame
  EXPECT_EQ(e.inUse, 1);
  // The frame decides here: with the same 3 ticks left, frame 5 did nothing, while frame 8
  // launches and ends the effect.
  Show(e, 0, kLast, 3);
  e.SetDirection(-1);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(own_->m_effectKind2, 1932);
  const auto made = Made(1932);
  ASSERT_EQ(made.size(), 1u);
  const jObject_Effect& c = *made[0];
  EXPECT_EQ(c.targetKind, 4);
  EXPECT_EQ(c.targetId, -1);
  EXPECT_DOUBLE_EQ(c.GetX(), 350.0);
  EXPECT_DOUBLE_EQ(c.GetY(), 300.0);
  EXPECT_EQ(c.ailmentKind, 3);
  EXPECT_EQ(c.fxFloatA, 6.5f);
  EXPECT_EQ(c.fxState, 2);
  EXPECT_EQ(c.skillId, 53103);
  EXPECT_EQ(c.GetDirection(), -1);  // this effect's, over the launch's
}

TEST_F(TargetedFollowUpsTest, ShotOfAnotherPlayerSplitsItsFirstEntryUnderKindFour) {
  jObject_Player& p = Player(0, 30, 800.0, 300.0);
  p.m_targetKind = 4;
  // For another player the entry is split, so 10003 becomes monster 3 and the kind changes from 4
  // to 2.
  p.m_targetIds[0] = 10003;
  jObject_Effect& e = Cast(2680, 53103, kLast, 3);
  e.serverId = 30;
  Update(e);
  const auto made = Made(1932);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->targetKind, 2);
  EXPECT_EQ(made[0]->targetId, 3);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 850.0);

  jObject_Effect& lost = Cast(2680, 53103, kLast, 3);
  // Without its caster the shot launches nothing, but it still ends and does not stay in the pool.
  lost.serverId = 31;
  Update(lost);
  EXPECT_EQ(lost.inUse, 0);
  EXPECT_EQ(Made(1932).size(), 1u);
}

// A relay on the own character toward a player id G that names nobody in the pool.
TEST_F(TargetedFollowUpsTest, RelayToNobodyLaunchesNothingEndsAndClearsItsGlobal) {
  RelayTargetId = 55;
  jObject_Effect& e = Cast(2596, 51302, kLast, 3);
  e.targetKind = 1;
  // This id names the player the relay sits on; whom it launches at is in RelayTargetId.
  e.targetId = kOwnId;
  Update(e);
  EXPECT_TRUE(Made(1722).empty());
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(RelayTargetId, -1);
}

TEST_F(TargetedFollowUpsTest, RelayFollowsItsPlayerAndPassesTheSkillOnFromTheOwnCharacter) {
  // Slot 4 and id 42 differ, so the target has to be found by its id.
  Player(4, 42, 900.0, 300.0);
  RelayTargetId = 42;
  own_->SetDirection(-1);
  own_->SetPos(420.0, 310.0);
  jObject_Effect& e = Cast(2596, 51302, 3, 3);
  e.targetKind = 1;
  e.targetId = kOwnId;
  // The relay hands its own fxState on to the child.
  e.fxState = 3;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 420.0);  // on the own character
  EXPECT_EQ(e.GetDirection(), -1);
  EXPECT_TRUE(Made(1722).empty());
  // The launch waits for the last frame, so until then the global must keep its 42.
  Show(e, 0, kLast, 3);
  Update(e);
  const auto made = Made(1722);
  ASSERT_EQ(made.size(), 1u);
  const jObject_Effect& c = *made[0];
  EXPECT_EQ(c.targetId, 42);
  EXPECT_EQ(c.fxState, 3);
  EXPECT_EQ(c.moveSpeed, 25.0f);
  EXPECT_DOUBLE_EQ(c.GetX(), 420.0);
  EXPECT_EQ(c.GetDirection(), -1);
  EXPECT_EQ(c.skillId, 51302);
  EXPECT_EQ(own_->m_effectKind2, 1722);
  EXPECT_EQ(RelayTargetId, -1);
}

TEST_F(TargetedFollowUpsTest, TwoRelaysShareTheirGlobalSoTheSecondFindsNoMonster) {
  Monster(0, 5, 700.0, 300.0);
  // Kind 2597 reads this second global, while 2596 reads RelayTargetId.
  RelayTargetId2 = 5;
  jObject_Effect& first = Cast(2597, 52302, kLast, 3);
  first.targetKind = 2;
  first.targetId = kOwnId;
  Update(first);
  ASSERT_EQ(Made(1723).size(), 1u);
  EXPECT_EQ(Made(1723)[0]->targetId, 5);
  EXPECT_EQ(RelayTargetId2, -1);
  // The first relay has already set the global to -1, so this one finds no monster and ends
  // without a launch.
  jObject_Effect& second = Cast(2597, 52302, kLast, 3);
  second.targetKind = 2;
  second.targetId = kOwnId;
  Update(second);
  EXPECT_EQ(second.inUse, 0);
  EXPECT_EQ(Made(1723).size(), 1u);
}

// Another player's relay at monsters launches from every player with its id toward every
// monster with id G; the last player with the id is the one it sits on.
TEST_F(TargetedFollowUpsTest, AnotherPlayersRelayLaunchesFromEachOfItsPlayersAtEachMonster) {
  // Both players carry id 30, so the one monster gets two children, one starting at 800 and one at
  // 900.
  Player(0, 30, 800.0, 300.0);
  Player(1, 30, 900.0, 320.0, -1);
  Monster(2, 6, 700.0, 300.0);
  RelayTargetId = 6;
  jObject_Effect& e = Cast(2596, 51302, kLast, 3);
  e.serverId = 30;
  e.targetKind = 2;
  e.targetId = 30;
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 900.0);
  const auto made = Made(1722);
  ASSERT_EQ(made.size(), 2u);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 800.0);
  EXPECT_DOUBLE_EQ(made[1]->GetX(), 900.0);
  EXPECT_EQ(made[1]->GetDirection(), -1);
  EXPECT_EQ(made[0]->targetId, 6);
  EXPECT_EQ(RelayTargetId, -1);
}

TEST_F(TargetedFollowUpsTest, RelaysAtEitherKindNameTheirNewTargetByKind) {
  struct Case {
    int32_t kind;
    int32_t child;
    int16_t newTarget;
  };
  // Nobody with id 60 or 61 is put in the pool, and under kind 4 the relays launch all the same.
  RelayTargetId = 60;
  RelayTargetId2 = 61;
  // Kind 2596 gives its child the effect's own target id and passes over the 60, while 2597 uses
  // the 61 from its global.
  for (const Case& c : {Case{2596, 1722, kOwnId}, Case{2597, 1723, 61}}) {
    SCOPED_TRACE(c.kind);
    jObject_Effect& e = Cast(c.kind, 51302, kLast, 3);
    e.targetKind = 4;
    e.targetId = kOwnId;
    Update(e);
    const auto made = Made(c.child);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->targetId, c.newTarget);
  }
  // Other target kinds launch nothing, and still end and clear the global.
  RelayTargetId = 60;
  jObject_Effect& odd = Cast(2596, 51302, kLast, 3);
  odd.targetKind = 3;
  odd.targetId = kOwnId;
  Update(odd);
  // The one child counted here is the one from the loop above.
  EXPECT_EQ(Made(1722).size(), 1u);
  EXPECT_EQ(odd.inUse, 0);
  EXPECT_EQ(RelayTargetId, -1);
}

}  // namespace
}  // namespace vaelmoor::test
