// The approach tracker rewrites the local player's approach block from where its target stands.
#include "skills/combat/approach_tracking.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "objects/monster_object.h"
#include "objects/player_object.h"
#include "skills/skills_test_fixture.h"
#include "stage/my_stage_war.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

using Entries = std::array<int16_t, 6>;

// Starts every test with the same old approach block, so a refused call can be recognised by the
// block still being equal to kOld.
class ApproachTrackingTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = {0, 0, 4000, 4000};
    own_->m_targetKind = 4;
    own_->m_targetIds = kOld;
  }

  // Puts a living, visible monster into a pool slot. Reset comes first because it would otherwise
  // wipe the flags and ids set after it. Slot 3 is addressed by target id 10003.
  static jObject_Monster& Monster(int32_t slot, double x, double y) {
    jObject_Monster& m = *g_pProject->GetMonster(slot);
    m.Reset();
    m.inUse = m.active = m.visible = 1;
    m.serverId = slot;
    m.typeId = 1000001;
    m.alpha = 255.0f;
    m.SetPos(x, y);
    return m;
  }

  // Laid out as distance, x, y, target id and two unused ends of -1. The first three values differ
  // from every result expected below.
  static constexpr Entries kOld{90, 1, 2, 10003, -1, -1};
};

TEST_F(ApproachTrackingTest, AMonsterTargetIsFollowedToWhereItStandsNow) {
  Monster(3, 600.5, 280.0);
  ASSERT_TRUE(ApproachTracking::TrackApproachTarget(*own_, 10003));
  EXPECT_EQ(own_->m_targetKind, 4);
  // The position is stored in whole numbers, so 600.5 becomes 600.
  EXPECT_EQ(own_->m_targetIds, (Entries{80, 600, 280, 10003, -1, -1}));
}

TEST_F(ApproachTrackingTest, ALostTargetLeavesTheBlockAlone) {
  // The monster keeps its slot and position; the dying flag alone makes it a lost target.
  Monster(3, 600.0, 300.0).dying = 1;  // died since
  EXPECT_FALSE(ApproachTracking::TrackApproachTarget(*own_, 10003));
  EXPECT_FALSE(ApproachTracking::TrackApproachTarget(*own_, -1));
  EXPECT_EQ(own_->m_targetIds, kOld);
}

TEST_F(ApproachTrackingTest, APlayerTargetIsTrackedOnlyWhilePlayersMayBeHit) {
  jObject_Player& p = Player(0, 44, 470.0, 300.0);
  p.visible = 1;
  // Already set before the first call, so the war stage's PlayersHittable is the only thing that
  // changes between refusal and success.
  p.m_pvpFlag = 1;
  EXPECT_FALSE(ApproachTracking::TrackApproachTarget(*own_, 44));
  EXPECT_EQ(own_->m_targetIds, kOld);
  stage_->War().PlayersHittable = 1;
  ASSERT_TRUE(ApproachTracking::TrackApproachTarget(*own_, 44));
  EXPECT_EQ(own_->m_targetIds, (Entries{10, 470, 300, 44, -1, -1}));
  p.SetPos(450.0, 300.0);
  ASSERT_TRUE(ApproachTracking::TrackApproachTarget(*own_, 44));
  // At 450 the target is near enough that no distance is left to cover, though the call still
  // succeeds.
  EXPECT_EQ(own_->m_targetIds[0], 0);
}

TEST_F(ApproachTrackingTest, AnotherPlayersDashFollowsItsOwnBlockAndMayAimAtTheLocalPlayer) {
  jObject_Player& dasher = Player(1, 50, 400.0, 300.0);
  dasher.m_targetKind = 4;
  dasher.m_targetIds = kOld;
  Monster(3, 600.0, 280.0);
  // Through the port the other players' motion handler calls.
  ASSERT_TRUE(GetDashTargetPort().AimDashTarget(dasher, 10003));
  // The distance is worked out from the dasher: the monster is 200 away and gives 80. The own
  // character's block must stay as it was.
  EXPECT_EQ(dasher.m_targetIds, (Entries{80, 600, 280, 10003, -1, -1}));
  EXPECT_EQ(own_->m_targetIds, kOld);

  // The local player is its target even while dead; only while players may be hit.
  own_->serverId = kOwnId;
  own_->m_dead = 1;
  own_->SetPos(470.0, 310.0);
  EXPECT_FALSE(ApproachTracking::TrackApproachTargetForOtherPlayer(dasher, kOwnId));
  stage_->War().PlayersHittable = 1;
  ASSERT_TRUE(ApproachTracking::TrackApproachTargetForOtherPlayer(dasher, kOwnId));
  // 70 away gives 10, as in the player case above. The id is narrowed because the block holds
  // 16-bit values.
  EXPECT_EQ(dasher.m_targetIds, (Entries{10, 470, 310, static_cast<int16_t>(kOwnId), -1, -1}));
  EXPECT_FALSE(ApproachTracking::TrackApproachTargetForOtherPlayer(dasher, -1));
}

}  // namespace
}  // namespace vaelmoor::test
