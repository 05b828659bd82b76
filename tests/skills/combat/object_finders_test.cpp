// The finders turn a server id back into the scene's player or monster, with the filter bits.
#include "skills/combat/object_finders.h"

#include <gtest/gtest.h>

#include <memory>

#include "objects/monster_object.h"
#include "objects/player_object.h"
#include "skills/skills_test_fixture.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

class ObjectFindersTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    g_pProject->mapView = std::make_unique<jMapView>();
  }
  ObjectFinderPort& Finders() { return GetObjectFinderPort(); }
};

TEST_F(ObjectFindersTest, TheOwnIdFallsBackToTheLocalPlayerWhateverTheFilter) {
  own_->m_dead = 1;
  EXPECT_EQ(Finders().FindPlayerById(kOwnId, 31), own_);
  // A pooled player with the own id comes first; two with one id give the lower slot.
  jObject_Player& first = Player(4, kOwnId, 0.0, 0.0);
  Player(9, kOwnId, 0.0, 0.0);
  EXPECT_EQ(Finders().FindPlayerById(kOwnId, 1), &first);
  EXPECT_EQ(Finders().FindPlayerById(77, 0), nullptr);
  g_pProject->mapView.reset();
  EXPECT_EQ(Finders().FindPlayerById(kOwnId, 0), nullptr);
}

TEST_F(ObjectFindersTest, EachFilterBitLeavesOutItsState) {
  jObject_Player& p = Player(2, 40, 0.0, 0.0);
  p.visible = 1;
  p.m_pvpFlag = 1;
  EXPECT_EQ(Finders().FindPlayerById(40, 31), &p);
  p.m_pvpFlag = 0;
  EXPECT_EQ(Finders().FindPlayerById(40, 31), nullptr);
  EXPECT_EQ(Finders().FindPlayerById(40, 15), &p);
  p.m_dead = 1;
  EXPECT_EQ(Finders().FindPlayerById(40, 15), nullptr);
  EXPECT_EQ(Finders().FindPlayerById(40, 3), &p);
  // A player that left keeps its id until the slot is taken again.
  p.inUse = 0;
  EXPECT_EQ(Finders().FindPlayerById(40, 2), &p);
  EXPECT_EQ(Finders().FindPlayerById(40, 1), nullptr);

  jObject_Monster& m = *g_pProject->GetMonster(5);
  m.Reset();
  m.inUse = m.visible = 1;
  m.serverId = 5;
  m.alpha = 254.0f;
  EXPECT_EQ(Finders().FindMonsterById(5, 16), nullptr);
  m.alpha = 254.5f;
  EXPECT_EQ(Finders().FindMonsterById(5, 31), &m);
  m.dying = 1;
  EXPECT_EQ(Finders().FindMonsterById(5, 31), nullptr);
  EXPECT_EQ(Finders().FindMonsterById(5, 3), &m);
}

}  // namespace
}  // namespace vaelmoor::test
