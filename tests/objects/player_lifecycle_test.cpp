/*
 * Checks how a player object starts, is reset and dies, for the parts that are easy to get wrong:
 * default values and ownership. Effects that count their own deletions are hung on the player, so
 * that a leak or a double delete shows up as a wrong number. Reset has to bring back the
 * constructor's values and delete the effects the player owns, yet leave the companion and the
 * first text to the destructor. The shared object state is reset before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "counted_effect.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "resources/motion_set.h"

namespace vaelmoor {
namespace {

using test::CountedEffect;

// An object that counts its deletions, as a companion.
class CountedObject : public jObject {
 public:
  explicit CountedObject(int* deletions) : deletions_(deletions) {}
  ~CountedObject() override { ++*deletions_; }

 private:
  // Written to from the destructor, so the counter must outlive the object.
  int* deletions_;
};

class PlayerLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetObjectsState(); }
};

TEST_F(PlayerLifecycleTest, AFreshPlayerAlreadyHasItsResetValues) {
  for (const bool shadow : {false, true}) {
    std::unique_ptr<jObject_Player> made =
        shadow ? std::make_unique<jObject_PlayerShadow>() : std::make_unique<jObject_Player>();
    const jObject_Player& p = *made;
    SCOPED_TRACE(shadow ? "shadow" : "player");
    EXPECT_FLOAT_EQ(p.m_alpha, 255.0f);  // fFadeAlpha
    EXPECT_EQ(p.m_guildId, -1);          // nGuildId
    EXPECT_EQ(p.m_guildMarkVariant, -1);
    EXPECT_EQ(p.m_omokSeatA, -1);  // bySeatA, bySeatB
    EXPECT_EQ(p.m_omokSeatB, -1);
    EXPECT_EQ(p.m_deathTextTimer, 40);  // nToggle120Ticks
    // bySparkle {0, 0, 0, -1}.
    EXPECT_EQ(p.m_look0, 0);
    EXPECT_EQ(p.m_look1, 0);
    EXPECT_EQ(p.m_lookClass, 0);
    // The cast reads the unsigned 255 as the signed -1.
    EXPECT_EQ(static_cast<int8_t>(p.m_look3), -1);
    EXPECT_EQ(p.m_titleColour, 0xFF010101u);
    EXPECT_EQ(p.inUse, 0);
  }
}

TEST_F(PlayerLifecycleTest, ResetDeletesEveryOwnedEffectOnceAndNullsThePointers) {
  int deletions = 0;
  jObject_Player p;
  p.m_attachedEffectA = std::make_unique<CountedEffect>(&deletions);  // pTimedEffect
  p.m_attachedEffectB = std::make_unique<CountedEffect>(&deletions);  // pAuraEffect
  p.m_attachedEffectC = std::make_unique<CountedEffect>(&deletions);  // pAttachment
  p.m_auraEffects.push_back(std::make_unique<CountedEffect>(&deletions));
  p.m_auraEffects.push_back(std::make_unique<CountedEffect>(&deletions));
  p.m_guildMark = std::make_unique<jDib16>();
  p.m_soulEffectA = std::make_unique<CountedEffect>(&deletions);
  p.m_isShadow = 1;
  p.m_guildId = 7;
  p.m_alpha = 3.0f;
  p.Reset();
  // Three attached effects, two auras and one soul effect make 6; the guild mark is a plain image
  // and isn't counted.
  EXPECT_EQ(deletions, 6);
  EXPECT_EQ(p.m_attachedEffectA, nullptr);
  EXPECT_EQ(p.m_attachedEffectB, nullptr);
  EXPECT_EQ(p.m_attachedEffectC, nullptr);
  EXPECT_TRUE(p.m_auraEffects.empty());
  EXPECT_EQ(p.m_guildMark, nullptr);
  EXPECT_EQ(p.m_soulEffectA, nullptr);
  EXPECT_EQ(p.m_isShadow, 0);
  EXPECT_EQ(p.m_guildId, -1);
  EXPECT_FLOAT_EQ(p.m_alpha, 255.0f);
  // A second Reset meets pointers that are already null, so the count must stay at 6.
  p.Reset();  // in any state
  EXPECT_EQ(deletions, 6);
}

TEST_F(PlayerLifecycleTest, ResetKeepsTheCompanionAndTheFirstTextWhichTheDestructorDeletes) {
  // Declared outside the inner block because the companion still writes to it when the player is
  // destroyed at the block's end.
  int deletions = 0;
  {
    jObject_Player p;
    p.m_companion = std::make_unique<CountedObject>(&deletions);
    p.strText1.Assign(u"kept");
    p.strText2.Assign(u"cleared");
    p.Reset();
    EXPECT_NE(p.m_companion, nullptr);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(std::u16string(p.strText1.c_str()), u"kept");
    EXPECT_TRUE(p.strText2.Empty());
  }
  EXPECT_EQ(deletions, 1) << "the destructor deletes the companion";
}

}  // namespace
}  // namespace vaelmoor
