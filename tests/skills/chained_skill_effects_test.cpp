/*
 * Checks effect kinds that start a further effect at a set frame, and the pose kinds that follow
 * their caster and fade or end. Each test shows a parent on its trigger frame, updates it and
 * reads the child found by Made. The values come from three places: the parent's own fields, the
 * caster's action step and target block, and the loaded skill records. Children stay in use until
 * a test clears inUse, so tests that launch again with the same child kind clear it first to count
 * from zero.
 */
#include "skills/chained_skill_effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

class ChainedSkillEffectsTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    LoadSkillEffects({1585, 1738, 1743, 1749, 1754, 1760, 1761, 1830, 1864, 1961});
  }
  // A motion of `frames` frames of three ticks each, kept by the fixture.
  jMotionSet* MakeFiveFrames(size_t frames = 6) {
    // The vector holds pointers to the sets, so an address returned earlier stays valid when the
    // vector grows. Without an argument the motion has six frames, 0 to 5.
    sets_.push_back(MakeMotionSet({{u"m0", std::vector<MotionFrame>(frames, Frame(3))}}));
    return sets_.back().get();
  }
  std::vector<std::unique_ptr<jMotionSet>> sets_;
};

TEST_F(ChainedSkillEffectsTest, PoseGroupFollowsTheCasterAndDriftsAhead) {
  own_->SetDirection(-1);
  jObject_Effect& e = Parent(1202);
  e.SetDirection(-1);
  e.moveSpeed = 6.0f;
  Show(e, 0, 0, 3);
  Update(e);
  // The effect is put on the caster at 400 and then moved by its speed of 6 to the left, giving
  // 394.
  EXPECT_DOUBLE_EQ(e.GetX(), 394.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 300.0);
  EXPECT_EQ(e.inUse, 1);
  // Alpha at zero is a second way for this group to end, apart from the last frame.
  e.alpha = 0.0f;
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(ChainedSkillEffectsTest, PoseGroupEndAndFadeRules) {
  // One row is one kind on one frame. A fade of 0 means that fading must stay off, and in that
  // case alphaStep is not checked.
  struct Case {
    int32_t kind;
    int32_t frame;
    int32_t ticks;
    bool ends;
    float fade;  // 0: none
  };
  const Case cases[] = {
      {1319, 2, 3, true, 0.0f},   // the last frame, whatever the ticks
      {1202, 2, 3, false, 0.0f},  // not one of the enders
      {1559, 1, 3, false, -20.0f}, {1559, 0, 3, false, 0.0f},
      {1076, 0, 3, false, -20.0f},  // from the first frame on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    jObject_Effect& e = Parent(c.kind);
    Show(e, 0, c.frame, c.ticks);
    Update(e);
    EXPECT_EQ(e.inUse == 0, c.ends);
    EXPECT_EQ(e.fading != 0, c.fade != 0.0f);
    if (c.fade != 0.0f) {
      EXPECT_EQ(e.alphaStep, c.fade);
    }
  }
}

TEST_F(ChainedSkillEffectsTest, Kind1753GivesTwoHitsForTheLocalPlayerAndTheRecordsCountForOthers) {
  // The record's count is 5, so it can be told apart from the fixed 2 hits of the local player.
  LoadSkills({{33204, {}}}, 5);
  jObject_Effect& own = Parent(1753);
  // Handed to the child twice, as workA and as workB.
  own.workA = 140;
  own.SetLink(33204, 4);
  own_->SetDirection(-1);
  own.motionSet = MakeFiveFrames();
  Show(own, 0, 4, 2);
  Update(own);
  auto made = Made(1754);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->fxState, 2);
  EXPECT_EQ(made[0]->workA, 140);
  EXPECT_EQ(made[0]->workB, 140);
  EXPECT_EQ(made[0]->skillId, 33204);
  EXPECT_EQ(made[0]->skillFlag, 4);
  EXPECT_EQ(made[0]->GetDirection(), -1);
  // Releases the first child, so the next Made finds only the one from the other player's effect.
  made[0]->inUse = 0;

  Player(0, 30, 800.0, 300.0);
  jObject_Effect& other = Parent(1753);
  // With the server id of another player as its caster, the effect takes the 5 from the record
  // instead of 2.
  other.serverId = 30;
  other.motionSet = MakeFiveFrames();
  Show(other, 0, 4, 2);
  Update(other);
  made = Made(1754);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->fxState, 5);
}

TEST_F(ChainedSkillEffectsTest,
       Kind1584OutsideModesTwoAndSevenLeavesTheSecondStageBareAndStaysPut) {
  own_->m_targetKind = 4;
  // Ids from 10000 on name monsters: 10005 with target kind 4 reaches the child as target 5.
  own_->m_targetIds[1] = 10005;
  // Step 3 places the child 100 ahead of the caster, the same distance that kind 2638 uses for
  // this step.
  own_->m_wActionStep = 3;
  own_->SetDirection(1);
  jObject_Effect& e = Parent(1584);
  e.motionSet = MakeFiveFrames();
  e.SetLink(31000, 2);
  e.workA = 90;
  Show(e, 0, 5, 2);
  Update(e);
  auto made = Made(1585);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->targetKind, 4);
  EXPECT_EQ(made[0]->targetId, 5);
  // No target found there: placed the action step's distance ahead of the caster.
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 400.0 + 100.0);
  // In this mode the skill link and the budget are not passed on, although the parent has both.
  EXPECT_NE(made[0]->skillId, 31000);
  EXPECT_EQ(made[0]->workB, 0);
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);  // not re-pinned in the spawning frame
  made[0]->inUse = 0;

  LoadSkills({{13206, {}}}, 6);
  // Mode 2 switches to the full hand-over: the hit count 6 comes from record 13206, while the link
  // 31000 and the budget 90 come from the parent.
  own_->m_nModeCode = 2;
  Show(e, 0, 5, 2);
  Update(e);
  made = Made(1585);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->fxState, 6);
  EXPECT_EQ(made[0]->skillId, 31000);
  EXPECT_EQ(made[0]->workA, 90);
  EXPECT_EQ(made[0]->workB, 90);
}

TEST_F(ChainedSkillEffectsTest, Kind1584OfTheLocalShadowWithAnEmptySlotTakesNoTarget) {
  own_->m_targetKind = 4;
  // A decoy: the flag set below makes the effect read the shadow's target, so this 7 must not
  // appear in the child.
  own_->m_targetIds[1] = 7;
  jObject_Effect& e = Parent(1584);
  e.motionSet = MakeFiveFrames();
  // Marks the effect as belonging to the local player's shadow; the child carries the flag on.
  // Shadow slot 0 is not in use yet, which gives target -1.
  e.fxFlagK = 1;
  Show(e, 0, 5, 2);
  Update(e);
  auto made = Made(1585);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->targetId, -1);
  EXPECT_EQ(made[0]->fxFlagK, 1);
  made[0]->inUse = 0;

  jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
  // With the slot in use, its target kind and id are taken over. Id 12 is passed on unchanged.
  shadow.inUse = 1;
  shadow.m_targetKind = 1;
  shadow.m_targetIds[1] = 12;
  Show(e, 0, 5, 2);
  Update(e);
  made = Made(1585);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->targetKind, 1);
  EXPECT_EQ(made[0]->targetId, 12);
}

TEST_F(ChainedSkillEffectsTest, SingleChainsMakeTheirNextStageAhead) {
  // The x and y columns are the expected child position. Facing left, an offset ahead lowers x:
  // 1737 launches 100 ahead, from 500 to 400, and 1742 launches 40 above, from 300 to 260.
  struct Case {
    int32_t kind, frame, ticks, child;
    int8_t hits;
    double x, y;
  };
  // The effect at (500, 300) facing left.
  const Case cases[] = {{1737, 1, 4, 1738, 2, 400.0, 300.0},
                        {1742, 2, 2, 1743, 2, 500.0, 260.0},
                        {1748, 2, 3, 1749, 2, 500.0, 300.0},  // frame 8 below
                        {1759, 2, 3, 1760, 1, 420.0, 300.0},
                        {1760, 2, 3, 1761, 1, 420.0, 300.0}};
  // Taken by copy because the frame is changed below: kind 1748 needs frame 8 of ten, and kinds
  // 1759 and 1760 need frame 3 of six.
  for (Case c : cases) {
    SCOPED_TRACE(c.kind);
    jObject_Effect& e = Parent(c.kind);
    e.motionSet = MakeFiveFrames(c.kind == 1748 ? 10 : 6);
    if (c.kind == 1748) c.frame = 8;
    if (c.kind == 1759 || c.kind == 1760) c.frame = 3;
    e.SetDirection(-1);
    e.SetLink(32000, 3);
    e.attackPower = 77;
    e.targetId = 9;
    e.fxFloatA = 1.5f;
    Show(e, 0, c.frame, c.ticks);
    Update(e);
    const auto made = Made(c.child);
    ASSERT_EQ(made.size(), 1u);
    const jObject_Effect& child = *made[0];
    EXPECT_DOUBLE_EQ(child.GetX(), c.x);
    EXPECT_DOUBLE_EQ(child.GetY(), c.y);
    EXPECT_EQ(child.fxState, c.hits);
    EXPECT_EQ(child.attackPower, 77);
    EXPECT_EQ(child.targetId, 9);
    EXPECT_EQ(child.skillId, 32000);
    // Only kind 1748 is checked for handing on fxFloatA and for starting its child with a fade
    // step of -1.
    if (c.kind == 1748) {
      EXPECT_EQ(child.alphaStep, -1.0f);
      EXPECT_EQ(child.fxFloatA, 1.5f);
    }
    for (jObject_Effect* m : made) m->inUse = 0;
  }
}

TEST_F(ChainedSkillEffectsTest, Kind1829StartsItsFollowUpAt200WithTheParentsValues) {
  own_->SetDirection(-1);
  jObject_Effect& e = Parent(1829);
  e.fxState = 4;
  e.moveSpeed = 9.0f;
  e.ailmentKind = 3;
  Show(e, 0, 2, 1);
  Update(e);
  const auto made = Made(1830);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->workA, 200);
  // Measured from the caster at (400, 300), which faces left: 50 ahead and 35 up. The parent
  // itself sits 30 up, at 270.
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 350.0);
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 265.0);
  EXPECT_EQ(made[0]->fxState, 4);
  EXPECT_EQ(made[0]->moveSpeed, 9.0f);
  EXPECT_EQ(made[0]->ailmentKind, 3);
  EXPECT_EQ(made[0]->attackPower, 0);  // the value 0 in place of the attack power
  EXPECT_DOUBLE_EQ(e.GetY(), 270.0);
}

TEST_F(ChainedSkillEffectsTest, Kind1863EndsAtItsFinishWithOrWithoutAFollowUp) {
  // The range is 40 for each action step, so 5 gives 200.
  own_->m_wActionStep = 5;
  jObject_Effect& e = Parent(1863);
  Show(e, 0, 2, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
  const auto made = Made(1864);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->workA, 200);
  EXPECT_EQ(made[0]->moveSpeed, 20.0f);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 480.0);  // from the caster it stands on
  EXPECT_DOUBLE_EQ(made[0]->GetY(), 270.0);

  jObject_Effect& gone = Parent(1863);
  // No player with this id is set up here, so the effect has no caster to launch from and must
  // still end.
  gone.serverId = 66;
  Show(gone, 0, 2, 0);
  Update(gone);
  EXPECT_EQ(gone.inUse, 0);
}

// Another player's shot ranges by the action step its skill sync gave, not by its attack step.
TEST_F(ChainedSkillEffectsTest, AnotherPlayersKind1863RangesByItsActionStep) {
  jObject_Player& caster = Player(0, 30, 800.0, 300.0);
  caster.m_skillStage = 4;   // the sync's action step
  // Used by mistake, this would give a range of 840 instead of 4 * 40 = 160.
  caster.m_actionStep = 21;  // the attack step
  jObject_Effect& e = Parent(1863);
  e.serverId = 30;
  Show(e, 0, 2, 0);
  Update(e);
  const auto made = Made(1864);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->workA, 160);
}

TEST_F(ChainedSkillEffectsTest, Kind1960SpawnsInEveryUpdateOfItsEventFrame) {
  // The middle frame carries 1961 as its event, the kind to spawn. The set is a local that
  // outlives the updates using it.
  auto events = MakeMotionSet({{u"m0", {Frame(3), Frame(3, 0, 0, 0, 1961), Frame(1)}}});
  own_->SetPendingSkillA(1960);
  jObject_Effect& e = Parent(1960);
  e.motionSet = events.get();
  Show(e, 0, 1, 3);
  Update(e);
  Update(e);
  const auto made = Made(1961);
  // Both updates fall on the event frame, and nothing limits the spawn to one per frame.
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->fxState, 3);
  EXPECT_DOUBLE_EQ(made[0]->GetX(), 400.0);
  EXPECT_EQ(own_->m_effectKind, 0);
  EXPECT_DOUBLE_EQ(e.GetX(), 405.0);
  // Back on a frame without an event, the count has to stay at 2.
  Show(e, 0, 0, 3);
  Update(e);
  EXPECT_EQ(Made(1961).size(), 2u);
}

}  // namespace
}  // namespace vaelmoor::test
