// The aim point of homing effects and the chase onto their targets.
#include <gtest/gtest.h>

#include <cmath>

#include "objects/effect_object.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "world/scene_object_pools.h"
#include "world/scene_project.h"
#include "world/world_state.h"

namespace vaelmoor {
namespace {

constexpr float kAhead = 100.0f, kRaise = 35.0f, kReach = 500.0f;

class EffectHomingTest : public ::testing::Test {
 protected:
  EffectHomingTest() {
    own_ = scene_.CreateMyPlayer(&sprite_, &motions_, 1, 0, 2000.0, 2000.0, 1, 1, 1.0f);
    own_->SetServerId(1000);
    effect_.SetPos(100.0, 100.0);
    effect_.aimX = 7.0f;
    effect_.aimY = 8.0f;
  }

  void PlacePlayer(int32_t slot, int32_t id, double x, double y, uint8_t inUse = 1) {
    jObject_Player& p = scene_.players[slot];
    p.inUse = inUse;
    p.SetServerId(id);
    p.SetPos(x, y);
  }
  void PlaceMonster(int32_t slot, int32_t id, double x, double y, uint8_t inUse = 1) {
    jObject_Monster& m = scene_.monsters[slot];
    m.inUse = inUse;
    m.SetServerId(id);
    m.SetPos(x, y);
  }
  void Target(uint8_t mode, int16_t id) {
    effect_.targetKind = mode;
    effect_.targetId = id;
  }
  void Home(float ownerX, int8_t facing) {
    scene_.StepEffectHoming(ownerX, 100.0f, kAhead, kRaise, facing, &effect_, kReach);
  }
  void ExpectAim(float x, float y, const char* what) {
    EXPECT_NEAR(effect_.aimX, x, 1e-3) << what;
    EXPECT_NEAR(effect_.aimY, y, 1e-3) << what;
  }

  jSprite sprite_;
  jMotionSet motions_;
  jProject scene_;
  jObject_MyPlayer* own_ = nullptr;
  jObject_Effect effect_;
};

// Targets 35 above which lie straight right of or below the effect at (100, 100) give aim
// points 500 out along an axis.
TEST_F(EffectHomingTest, PlayerAndMonsterTargetsAreFoundByIdAmongSlotsInUse) {
  // The local player's id wins over a pooled player with the same id.
  own_->SetServerId(7);
  own_->SetPos(400.0, 135.0);
  PlacePlayer(3, 7, 100.0, 635.0);
  Target(1, 7);
  Home(0.0f, 1);
  ExpectAim(600.0f, 100.0f, "local player");
  EXPECT_TRUE(scene_.UpdateEffectChase(0.0f, 0.0f, &effect_));
  EXPECT_EQ(effect_.x, 400.0);
  EXPECT_EQ(effect_.y, 135.0);
  ExpectAim(400.0f, 135.0f, "chase onto the local player");

  // A monster slot not in use is skipped even with a matching id.
  effect_.SetPos(100.0, 100.0);
  PlaceMonster(2, 9, 600.0, 135.0, 0);
  PlaceMonster(4, 9, 100.0, 635.0);
  Target(2, 9);
  Home(0.0f, 1);
  ExpectAim(100.0f, 600.0f, "monster in use");

  // An id that matches nothing changes nothing.
  effect_.aimX = 7.0f;
  effect_.aimY = 8.0f;
  for (uint8_t mode : {1, 2, 4}) {
    Target(mode, 55);
    Home(0.0f, 1);
    ExpectAim(7.0f, 8.0f, "no such id");
    EXPECT_FALSE(scene_.UpdateEffectChase(0.0f, 0.0f, &effect_));
    EXPECT_EQ(effect_.x, 100.0);
  }
  // Other modes neither aim nor chase.
  Target(3, 9);
  Home(0.0f, 1);
  ExpectAim(7.0f, 8.0f, "mode 3");
  EXPECT_FALSE(scene_.UpdateEffectChase(0.0f, 0.0f, &effect_));
  Target(0, 9);
  EXPECT_FALSE(scene_.UpdateEffectChase(0.0f, 0.0f, &effect_));
}

TEST_F(EffectHomingTest, AheadModeChoosesTheNearestTargetAheadAndKeepsTheMonsterOnATie) {
  struct Case {
    const char* what;
    double monsterX, playerX;  // monster at y 135, player at y 635; owner x 150
    int8_t facing;
    bool chased;
    double wantX, wantY;  // the chosen target's place; the aim point goes 35 above it
  };
  const Case cases[] = {
      {"monster behind, player ahead", 50.0, 300.0, 1, true, 300.0, 635.0},
      {"both ahead, player nearer", 400.0, 300.0, 1, true, 300.0, 635.0},
      {"both ahead, monster nearer", 300.0, 400.0, 1, true, 300.0, 135.0},
      {"same x keeps the monster", 300.0, 300.0, 1, true, 300.0, 135.0},
      {"facing left", 50.0, 120.0, -1, true, 120.0, 635.0},
      {"facing 0 counts as left", 50.0, 300.0, 0, true, 50.0, 135.0},
      {"both behind", 50.0, 60.0, 1, false, 50.0, 135.0},
  };
  for (const Case& c : cases) {
    PlaceMonster(0, 9, c.monsterX, 135.0);
    PlacePlayer(0, 9, c.playerX, 635.0);
    Target(4, 9);
    effect_.SetPos(100.0, 100.0);
    effect_.SetDirection(c.facing == 0 ? -1 : c.facing);
    Home(150.0f, c.facing);
    const double dx = c.wantX - 100.0, dy = c.wantY - 35.0 - 100.0;
    const double length = std::sqrt(dx * dx + dy * dy);
    ExpectAim(static_cast<float>(100.0 + 500.0 * dx / length),
              static_cast<float>(100.0 + 500.0 * dy / length), c.what);
    // The chase uses the effect's own facing and has no fallback.
    EXPECT_EQ(scene_.UpdateEffectChase(150.0f, 0.0f, &effect_), c.chased) << c.what;
    EXPECT_EQ(effect_.x, c.chased ? c.wantX : 100.0) << c.what;
    EXPECT_EQ(effect_.y, c.chased ? c.wantY : 100.0) << c.what;
  }
  // Both behind and no monster: the homing aims at the player.
  scene_.monsters[0].inUse = 0;
  PlacePlayer(0, 9, 100.0, 635.0);
  effect_.SetPos(100.0, 100.0);
  Home(150.0f, 1);
  ExpectAim(100.0f, 600.0f, "player fallback");
  EXPECT_FALSE(scene_.UpdateEffectChase(150.0f, 0.0f, &effect_));
}

TEST_F(EffectHomingTest, ChaseAheadTruncatesTargetsAndKind1727StaysBehind) {
  PlaceMonster(0, 9, 300.7, 135.6);
  Target(4, 9);
  effect_.typeId = 1727;
  effect_.SetDirection(1);
  ASSERT_TRUE(scene_.UpdateEffectChase(150.0f, 0.0f, &effect_));
  EXPECT_EQ(effect_.x, 200.0);  // 100 left of the target's whole-pixel x
  EXPECT_EQ(effect_.y, 135.0);
  ExpectAim(300.0f, 135.0f, "aim on the target");
  effect_.SetDirection(-1);
  PlaceMonster(0, 9, 40.0, 135.0);
  ASSERT_TRUE(scene_.UpdateEffectChase(150.0f, 0.0f, &effect_));
  EXPECT_EQ(effect_.x, 140.0);  // facing left: 100 to the right
}

TEST_F(EffectHomingTest, NoTargetAimsAheadOfTheOwnerAndAZeroDirectionKeepsTheAim) {
  Target(0, -1);
  for (int8_t facing : {1, -1}) {
    effect_.SetPos(100.0, 100.0);
    Home(2000.0f, facing);
    const double length = std::sqrt(100.0 * 100.0 + 35.0 * 35.0);
    ExpectAim(static_cast<float>(100.0 + facing * 500.0 * 100.0 / length),
              static_cast<float>(100.0 - 500.0 * 35.0 / length), "ahead of the owner");
  }
  // Ahead 0 and raise 0 give no direction: the aim stays.
  effect_.aimX = 7.0f;
  effect_.aimY = 8.0f;
  scene_.StepEffectHoming(2000.0f, 100.0f, 0.0f, 0.0f, 1, &effect_, kReach);
  ExpectAim(7.0f, 8.0f, "mode 0 without direction");
  // A target point exactly on the effect: no NaN, the aim stays.
  own_->SetPos(100.0, 135.0);
  own_->SetServerId(7);
  Target(1, 7);
  Home(0.0f, 1);
  EXPECT_FALSE(std::isnan(effect_.aimX));
  ExpectAim(7.0f, 8.0f, "zero-length direction");
  // The effect is read rounded to a tenth: 100.04 still sits on the point.
  effect_.SetPos(100.04, 99.96);
  Home(0.0f, 1);
  ExpectAim(7.0f, 8.0f, "rounded onto the point");
  scene_.StepEffectHoming(0.0f, 0.0f, kAhead, kRaise, 1, nullptr, kReach);
  EXPECT_FALSE(scene_.UpdateEffectChase(0.0f, 0.0f, nullptr));
}

TEST_F(EffectHomingTest, SteeringPortGoesThroughTheProcessScene) {
  own_->SetServerId(7);
  own_->SetPos(400.0, 135.0);
  Target(1, 7);
  SceneEffectSteering steering;
  g_pProject = nullptr;
  EXPECT_FALSE(steering.UpdateEffectChase(0.0f, 0.0f, effect_));
  steering.StepEffectHoming(0.0f, 0.0f, kAhead, kRaise, 1, effect_, kReach);
  ExpectAim(7.0f, 8.0f, "no scene");
  g_pProject = &scene_;
  steering.StepEffectHoming(0.0f, 0.0f, kAhead, kRaise, 1, effect_, kReach);
  ExpectAim(600.0f, 100.0f, "through the scene");
  EXPECT_TRUE(steering.UpdateEffectChase(0.0f, 0.0f, effect_));
  EXPECT_EQ(effect_.x, 400.0);
  g_pProject = nullptr;
}

}  // namespace
}  // namespace vaelmoor
