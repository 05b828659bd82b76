/*
 * Spawns hit effects through the two forms of HitEffectSpawner and checks their look, sound, owner
 * and team. The general form, wrapped by Hit, takes a sound flag and respects the setting that
 * hides effects; the relay form, wrapped by Relay, ignores that setting and records no team. Both
 * return null for a kind they do not handle or that has no sprite. Sounds are observed through a
 * RecordingSoundPlayer, which a test creates with the expected paths before it spawns anything.
 */
#include "skills/hit_effect_spawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "skills/effect_spawn_fixture.h"
#include "stage/my_stage_combat.h"
#include "support/recording_sound_player.h"

namespace vaelmoor {
namespace {

using test::RecordingSoundPlayer;

constexpr std::string_view kChange = "sound/JQV_SND/qz_change.wav";
constexpr std::string_view kThM4 = "sound/Skill_Effect/Skill_TH_M_4.wav";
constexpr std::string_view kThJ1 = "sound/Skill_Effect/Skill_TH_J_1.wav";
constexpr std::string_view k2B11 = "sound/Skill_Effect/Skill_2B_11.wav";
constexpr std::string_view kDamage = "sound/ETC/ETC_damage01.wav";

class HitEffectSpawnerTest : public test::EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    // Kind 2002 lies inside the accepted band but is not loaded here, which is what the test for a
    // kind without a sprite relies on.
    LoadHitEffects({2001, 2102, 2550, 2559, 2560, 2701, 2745, 3000});
  }
  jObject_Effect* Hit(int32_t kind, uint8_t sound = 1, int32_t owner = kOwnId, int32_t x = 420,
                      int32_t y = 300) {
    return HitEffectSpawner::SpawnHitEffect(*stage_, owner, kind, x, y, 1, 2, 0, sound);
  }
  jObject_Effect* Relay(int32_t kind, uint8_t soulForm = 0) {
    return HitEffectSpawner::SpawnRelayHitEffect(*stage_, 55, kind, 420, 300, soulForm, 2);
  }
};

TEST_F(HitEffectSpawnerTest, KindBandsOfBothForms) {
  struct Case {
    int32_t kind;
    bool hit;
    bool relay;
  };
  // Both forms take the band from 2001 to 3000 with its two ends included. Kind 178 lies outside
  // it and is accepted by the general form alone.
  for (const Case c : {Case{178, true, false}, Case{2001, true, true}, Case{3000, true, true},
                       Case{3001, false, false}, Case{2000, false, false}, Case{0, false, false}}) {
    EXPECT_EQ(Hit(c.kind) != nullptr, c.hit) << c.kind;
    EXPECT_EQ(Relay(c.kind) != nullptr, c.relay) << c.kind;
  }
}

TEST_F(HitEffectSpawnerTest, ChangeKindTakesScaleAndSound) {
  RecordingSoundPlayer sounds({kChange});
  jObject_Effect* e = Hit(178);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->typeId, 178);
  EXPECT_FLOAT_EQ(e->GetScale(), 1.0f);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 2600);
  EXPECT_EQ(sounds.Started()[0].path, kChange);
  EXPECT_EQ(e->serverId, kOwnId);
  EXPECT_EQ(e->layer, 2);
}

TEST_F(HitEffectSpawnerTest, HiddenEffectsStopOnlyTheGeneralForm) {
  stage_->Combat().EffectsHidden = 1;
  EXPECT_EQ(Hit(2001), nullptr);
  EXPECT_NE(Relay(2001), nullptr);
}

TEST_F(HitEffectSpawnerTest, AKindWithoutSpriteTakesNoPoolEffect) {
  EXPECT_EQ(Hit(2002), nullptr);
  EXPECT_EQ(Relay(2002), nullptr);
  // The sprite has to be looked up before an effect is taken from the pool, or a failed spawn
  // would leave a slot in use.
  EXPECT_EQ(EffectsInUse(), 0);
}

TEST_F(HitEffectSpawnerTest, LookSettingsOnlyWithSound) {
  // The sound flag controls more than the sound: with 0 the same kind gets neither its fade nor
  // its growth.
  jObject_Effect* quiet = Hit(2560, 0);
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(quiet->fading, 0);
  EXPECT_EQ(quiet->growing, 0);
  jObject_Effect* e = Hit(2560, 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->fading, 1);
  EXPECT_FLOAT_EQ(e->alphaStep, -6.0f);
  EXPECT_EQ(e->growing, 1);
  EXPECT_FLOAT_EQ(e->scaleStep, 0.03f);

  jObject_Effect* life = Hit(2745);
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(life->workA, 200);
  EXPECT_NE(life->visible, 0);
  EXPECT_FLOAT_EQ(Hit(2550)->GetScale(), 1.3f);

  for (int seed = 1; seed <= 2; ++seed) {
    // The seed is set twice so that r is the very number the spawn draws first. An odd number
    // turns the effect to 135 degrees and an even one to 45. An additional draw before the angle
    // is chosen would break this match.
    CrtSrand(static_cast<uint32_t>(seed));
    const int32_t r = CrtRand();
    CrtSrand(static_cast<uint32_t>(seed));
    jObject_Effect* turned = Hit(2102);
    ASSERT_NE(turned, nullptr);
    EXPECT_FLOAT_EQ(turned->GetScale(), 0.0f);
    EXPECT_FLOAT_EQ(turned->scaleStep, 0.06f);
    EXPECT_FLOAT_EQ(turned->GetAngle(), r % 2 != 0 ? 135.0f : 45.0f);
  }
}

TEST_F(HitEffectSpawnerTest, TwinSoundKindPlaysBothInOrder) {
  RecordingSoundPlayer sounds({kThM4, kThJ1});
  Hit(2701);
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].id, 155);
  EXPECT_EQ(started[0].path, kThM4);
  EXPECT_EQ(started[1].id, 156);
  EXPECT_EQ(started[1].path, kThJ1);
}

TEST_F(HitEffectSpawnerTest, SoundsNeedTheViewAndAreHeardFromTheLocalPlayer) {
  RecordingSoundPlayer sounds({kDamage});
  // An effect outside the view is still spawned in silence, so the two plays counted below belong
  // to the two calls at (800, 300).
  Hit(2001, 1, kOwnId, 3500, 3500);  // off screen
  EXPECT_TRUE(sounds.Started().empty());
  Hit(2001, 1, kOwnId, 800, 300);
  // Without a local player the volume is worked out as if the listener stood at the effect, so the
  // second play is louder than the first, which is heard from the player's distance.
  stage_->LocalPlayer = nullptr;
  Hit(2001, 1, kOwnId, 800, 300);  // the point hears itself
  const auto& plays = sounds.output()->plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(sounds.Started()[0].id, 453);
  EXPECT_LT(plays[0].gain, plays[1].gain);
}

TEST_F(HitEffectSpawnerTest, ChaosWarTeamOfTheOwner) {
  own_->m_sideByte = -3;
  EXPECT_EQ(Hit(2001)->teamB, -3);
  // Two players share the id 55. The search does not stop at the first match in slot 4, so slot 9
  // decides and the team is 2.
  Player(4, 55, 0.0, 0.0).m_sideByte = 1;
  Player(9, 55, 0.0, 0.0).m_sideByte = 2;
  EXPECT_EQ(Hit(2001, 1, 55)->teamB, 2);  // the later slot wins
  // An owner that nobody matches does not prevent the spawn; the team keeps the default of a new
  // jObject_Effect.
  jObject_Effect* nobody = Hit(2001, 1, 56);
  ASSERT_NE(nobody, nullptr);
  EXPECT_EQ(nobody->teamB, jObject_Effect().teamB);
  // The relay form records none.
  EXPECT_EQ(HitEffectSpawner::SpawnRelayHitEffect(*stage_, 55, 2001, 0, 0, 0, 1)->teamB,
            jObject_Effect().teamB);
}

TEST_F(HitEffectSpawnerTest, RelayFormGrowsTheGuardKindsOnly) {
  RecordingSoundPlayer sounds({k2B11});
  jObject_Effect* e = Relay(2550, 7);
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->GetScale(), 1.3f);
  EXPECT_EQ(e->growing, 1);
  EXPECT_FLOAT_EQ(e->scaleStep, 0.05f);
  EXPECT_EQ(e->GetDirection(), 1);
  EXPECT_EQ(e->kindFlag, 1);  // any soul-form value is passed on as 1
  EXPECT_EQ(e->serverId, 55);
  // Kind 2559 does not grow, and it does not start the recorded sound either, so the single start
  // below comes from kind 2550.
  jObject_Effect* plain = Relay(2559);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->growing, 0);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 666);
}

}  // namespace
}  // namespace vaelmoor
