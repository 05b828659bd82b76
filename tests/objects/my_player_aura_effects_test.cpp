#include <memory>
#include <vector>

#include "counted_effect.h"
#include "my_player_test_support.h"

namespace vaelmoor::test {
namespace {

// The local player's frame update visits its aura list: places, fades and runs each effect,
// and deletes the kinds that ended in the same update.
class MyPlayerAuraEffectsTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    effects_ = MakeMotionSet({{u"a", {Frame(4), Frame(4)}}, {u"b", {Frame(4), Frame(4)}}});
    player_.SetPos(200.0, 300.0);
  }
  std::unique_ptr<jObject_Effect> Effect(int32_t kind, int* deletions = nullptr) {
    std::unique_ptr<jObject_Effect> e = deletions != nullptr
                                            ? std::make_unique<CountedEffect>(deletions)
                                            : std::make_unique<jObject_Effect>();
    e->motionSet = effects_.get();
    e->typeId = kind;
    e->inUse = 1;
    e->SetMotion(0);
    e->LoadFrameDelay();
    return e;
  }
  jObject_Effect* List(int32_t kind, uint8_t flag = 1, int* deletions = nullptr) {
    return player_.AddEffectUnique(Effect(kind, deletions), flag);
  }
  std::unique_ptr<jMotionSet> effects_;
};

TEST_F(MyPlayerAuraEffectsTest, TheFrameUpdatePlacesListedEffectsByKindAndRunsThem) {
  jObject_Effect* breathing = List(2508);
  jObject_Effect* raised = List(2677);
  ASSERT_NE(breathing, nullptr);
  ASSERT_NE(raised, nullptr);
  breathing->alpha = 254.0f;
  ASSERT_TRUE(player_.Process());
  EXPECT_DOUBLE_EQ(breathing->GetX(), player_.GetX());
  EXPECT_DOUBLE_EQ(breathing->GetY(), player_.GetY() - 45.0);
  EXPECT_DOUBLE_EQ(raised->GetY(), player_.GetY() - 80.0);
  EXPECT_EQ(breathing->IsLoop(), 1);
  EXPECT_EQ(breathing->alpha, 200.0f);  // the breathing starts at 200 going down
  EXPECT_EQ(breathing->alphaStep, -2.5f);
  EXPECT_EQ(breathing->GetDelay(), 3);  // its own step ran
}

TEST_F(MyPlayerAuraEffectsTest, AFadedEffectIsDeletedInTheSameUpdateAndItsKindAttachesAgain) {
  int deletions = 0;
  jObject_Effect* fading = List(2508, 1, &deletions);
  fading->alpha = 10.0f;
  fading->fading = 1;
  fading->alphaStep = -20.0f;
  ASSERT_TRUE(player_.Process());  // the rule sees alpha 10, the own step fades it to 0
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(player_.GetAuraEffectCount(), 0);
  EXPECT_NE(List(2508), nullptr);
  EXPECT_EQ(player_.GetAuraEffectCount(), 1);
}

TEST_F(MyPlayerAuraEffectsTest, OneEndedEffectRemovesEveryEffectOfItsKindAndSkipsNullEntries) {
  int deletions = 0;
  player_.m_auraEffects.push_back(nullptr);
  player_.m_auraEffects.push_back(Effect(2664, &deletions));
  player_.m_auraEffects.push_back(Effect(2664, &deletions));
  // The kept effect is not counted: it outlives `deletions`, deleted with the fixture's player.
  player_.m_auraEffects.push_back(Effect(2651));
  player_.m_auraEffects[2]->alpha = 0.0f;
  player_.StepAuraEffects();
  EXPECT_EQ(deletions, 2);
  ASSERT_EQ(player_.m_auraEffects.size(), 2u);
  EXPECT_EQ(player_.m_auraEffects[0], nullptr);
  EXPECT_EQ(player_.m_auraEffects[1]->typeId, 2651);
  // A null entry does not hide a later duplicate from the add.
  EXPECT_EQ(List(2651), nullptr);
}

TEST_F(MyPlayerAuraEffectsTest, KeptAurasStayWhileTheLocalPlayersAuraBytesAreSet) {
  List(2624);
  List(2626);
  player_.m_auraActiveA = 1;
  player_.m_auraActiveB = 1;
  player_.StepAuraEffects();
  EXPECT_EQ(player_.GetAuraEffectCount(), 2);
  player_.m_auraActiveB = 0;
  player_.StepAuraEffects();
  ASSERT_EQ(player_.GetAuraEffectCount(), 1);
  EXPECT_EQ(player_.GetAuraEffect(0)->typeId, 2626);
  player_.m_auraActiveA = 0;
  player_.StepAuraEffects();
  EXPECT_EQ(player_.GetAuraEffectCount(), 0);
}

}  // namespace
}  // namespace vaelmoor::test
