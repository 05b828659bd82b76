/*
 * Attaches effects to the aura lists of pooled players and of the local player, then steps those
 * lists until entries leave. An attach returns the new effect, or null when the kind is already
 * listed or an input is missing. The list owns what it accepts, so the returned pointers are only
 * borrowed and go stale once a step deletes the effect. Sprite and motion set stay owned by the
 * fixtures, which pass them as raw pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "skills/box_sprite_fixture.h"
#include "skills/effect_attachment.h"
#include "skills/effect_spawn_fixture.h"
#include "skills/skills_test_fixture.h"

namespace vaelmoor::test {
namespace {

// The players' own effect lists through the attach operations: one effect of a kind, owned by
// the list.
class PlayerEffectListsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    // The number given to Frame is its delay in ticks: motion 0 has frames of 3 and 2, motion 1 a
    // single frame of 2, which is the delay the first test expects after attaching with motion 1.
    set_ = MakeMotionSet({{u"m0", {Frame(3), Frame(2)}}, {u"m1", {Frame(2)}}});
    sprite_ = MakeBoxSprite(&calls_);
  }
  jObject_Effect* Attach(jObject_Player& p, int32_t kind, uint8_t flag, int32_t motion = 0) {
    return EffectAttachment::AttachEffectToPlayerList(*stage_, &p, sprite_.get(), set_.get(), kind,
                                                      motion, flag);
  }
  jObject_Effect* AttachOwn(int32_t kind, uint8_t flag) {
    return EffectAttachment::AttachEffectToMyPlayerList(*stage_, own_, sprite_.get(), set_.get(),
                                                        kind, 0, flag);
  }

  // Declared before sprite_, which was given its address: members are destroyed in reverse order,
  // so the sprite goes first.
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> set_;
  std::unique_ptr<jSprite> sprite_;
};

TEST_F(PlayerEffectListsTest, AttachSetsUpTheEffectAtThePlayer) {
  // The attach rounds the position to one decimal: 600.04 becomes 600.0 and 250.06 becomes 250.1.
  jObject_Player& p = Player(0, 30, 600.04, 250.06);
  jObject_Effect* e = Attach(p, 2508, 1, 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->inUse, 1);
  EXPECT_EQ(e->active, 0);
  EXPECT_EQ(e->IsLoop(), 1);
  EXPECT_EQ(e->GetMotion(), 1);
  EXPECT_EQ(e->GetFrame(), 0);
  EXPECT_EQ(e->GetDelay(), 2);
  EXPECT_DOUBLE_EQ(e->GetX(), 600.0);
  EXPECT_DOUBLE_EQ(e->GetY(), 250.1);
  EXPECT_EQ(e->layer, 1);
  EXPECT_EQ(p.GetAuraEffect(0), e);
  EXPECT_EQ(p.m_marks.effectsBehind, 1);
}

TEST_F(PlayerEffectListsTest, SecondAttachOfAKindIsDeletedAndTheFlagKeepsTheFirstValue) {
  jObject_Player& p = Player(0, 30, 600.0, 250.0);
  jObject_Effect* first = Attach(p, 2508, 1);
  ASSERT_NE(first, nullptr);
  // The refused attach carries flag 0, yet effectsBehind stays 1: the flag is written only when an
  // effect is accepted. It belongs to the player, not to the effect, so the accepted 2510 below
  // turns it to 0 for the whole list.
  EXPECT_EQ(Attach(p, 2508, 0), nullptr);
  ASSERT_EQ(p.GetAuraEffectCount(), 1);
  EXPECT_EQ(p.GetAuraEffect(0), first);
  EXPECT_EQ(p.m_marks.effectsBehind, 1);
  ASSERT_NE(Attach(p, 2510, 0), nullptr);  // another kind is listed after it
  EXPECT_EQ(p.GetAuraEffectCount(), 2);
  EXPECT_EQ(p.m_marks.effectsBehind, 0);

  ASSERT_NE(AttachOwn(2508, 1), nullptr);
  EXPECT_EQ(AttachOwn(2508, 0), nullptr);
  EXPECT_EQ(own_->GetAuraEffectCount(), 1);
  EXPECT_EQ(own_->m_marks.effectsBehind, 1);
}

TEST_F(PlayerEffectListsTest, NullEntriesAreSkippedByTheDuplicateSearch) {
  jObject_Player& p = Player(0, 30, 600.0, 250.0);
  // The null entry still counts towards the list's size, so one accepted effect makes the count 2.
  p.m_auraEffects.push_back(nullptr);
  ASSERT_NE(Attach(p, 2664, 1), nullptr);
  EXPECT_EQ(Attach(p, 2664, 1), nullptr);
  EXPECT_EQ(p.GetAuraEffectCount(), 2);
}

TEST_F(PlayerEffectListsTest, FadedEffectIsDeletedInThePlayersStepAndAttachesAgain) {
  jObject_Player& p = Player(0, 30, 600.0, 250.0);
  jObject_Effect* e = Attach(p, 2664, 1);
  ASSERT_NE(e, nullptr);
  e->fading = 1;
  // A step this large finishes the fade in one go, so a single call must remove the effect. The
  // pointer e is not to be used after that call.
  e->alphaStep = -300.0f;
  p.StepAttachedEffects();
  EXPECT_EQ(p.GetAuraEffectCount(), 0);
  EXPECT_NE(Attach(p, 2664, 1), nullptr);
  EXPECT_EQ(p.GetAuraEffectCount(), 1);
}

TEST_F(PlayerEffectListsTest, NothingWithoutAPlayerOrItsSprites) {
  EXPECT_EQ(EffectAttachment::AttachEffectToPlayerList(*stage_, nullptr, sprite_.get(), set_.get(),
                                                       2508, 0, 1),
            nullptr);
  jObject_Player& p = Player(0, 30, 600.0, 250.0);
  EXPECT_EQ(
      EffectAttachment::AttachEffectToPlayerList(*stage_, &p, nullptr, set_.get(), 2508, 0, 1),
      nullptr);
  EXPECT_EQ(p.GetAuraEffectCount(), 0);
}

// The stance aura 2737 on the own list, through the real attach operations: on its first frame
// with one tick left it puts the stance item's effect on the player as effect B with its
// stance, then ends and leaves the list.
class OwnStanceAuraTest : public EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    // Kind 2106 is the effect the aura puts on the player, so its sprites have to be loaded before
    // the aura reaches that tick.
    LoadHitEffects({2106});
    set_ = MakeMotionSet({{u"m0", {Frame(3), Frame(2)}}});
    sprite_ = MakeBoxSprite(&calls_);
  }
  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> set_;
  std::unique_ptr<jSprite> sprite_;
};

TEST_F(OwnStanceAuraTest, StanceAuraStartsTheStanceOfTheItemAndLeavesTheListAtItsEnd) {
  // The item decides the outcome: this id leads to effect 2106, stance kind 3 and a timer of 200.
  // It is set before the first step because the aura starts the stance while being stepped.
  own_->m_stanceItemId = 8899509;
  jObject_Effect* aura = EffectAttachment::AttachEffectToMyPlayerList(*stage_, own_, sprite_.get(),
                                                                      set_.get(), 2737, 0, 1);
  ASSERT_NE(aura, nullptr);
  int32_t steps = 0;
  // The bound of 5 ends the loop even if the stance never starts; the check on steps then fails
  // instead of the test hanging.
  while (own_->m_attachedEffectB == nullptr && steps < 5) {
    own_->StepAuraEffects();
    ++steps;
  }
  EXPECT_EQ(steps, 3);  // delay 3, 2, then 1 on the first frame
  ASSERT_NE(own_->m_attachedEffectB, nullptr);
  EXPECT_EQ(own_->m_attachedEffectB->typeId, 2106);
  EXPECT_EQ(own_->m_attachedEffectB->GetMotion(), 0);
  EXPECT_EQ(own_->m_stanceKind, 3);
  EXPECT_EQ(own_->m_stanceTimer, 200);
  // Kept to show later that effect B is still the same object, neither replaced nor deleted when
  // the aura leaves. The aura pointer itself is stale once the list is empty.
  const jObject_Effect* stance = own_->m_attachedEffectB.get();
  for (int32_t i = 0; i < 10 && own_->GetAuraEffectCount() > 0; ++i) own_->StepAuraEffects();
  EXPECT_EQ(own_->GetAuraEffectCount(), 0);
  EXPECT_EQ(own_->m_attachedEffectB.get(), stance);  // the stance stays once its aura is gone
  // A second aura of kind 2737 would be refused while the first was listed, so success here
  // confirms that the entry is really gone.
  EXPECT_NE(EffectAttachment::AttachEffectToMyPlayerList(*stage_, own_, sprite_.get(), set_.get(),
                                                         2737, 0, 1),
            nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
