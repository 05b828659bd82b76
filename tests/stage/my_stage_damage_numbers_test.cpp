/*
 * Spawns damage numbers into the scene's particles and reads back which sprites came out and at
 * which x. The fixture loads the 120 sprites of group 80 and creates the particle layers; each
 * test then calls the spawn function, directly or through the contact port, and Marks turns layer
 * 0 into a list to compare. Particles pile up in the shared layer until it is cleared, so a test
 * that spawns repeatedly clears it between cases.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "objects/monster_contact_port.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_spawning.h"
#include "stage_test_fixture.h"
#include "world/particle_manager.h"

namespace vaelmoor::test {
namespace {

// A digit sprite of group 80 and the x it was emitted at.
using Mark = std::pair<int32_t, int32_t>;

class DamageNumberTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadMap(1, 1);
    GetStageState().CurrentTheme = 1;
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < 120; ++i) ids.push_back(i);
    LoadPartPack(80, "data/OBJ/effect/number", ids);
    CreateSceneParticles();
    // The frame rate is a global, so the old value is kept and TearDown puts it back for other
    // tests.
    saved_fps_ = RenderFps;
    RenderFps = 60;
  }
  void TearDown() override {
    RenderFps = saved_fps_;
    ReleaseSceneParticles();
    StageTest::TearDown();
  }
  // The marks emitted so far, in emission order; a sprite outside group 80 shows as -1.
  static std::vector<Mark> Marks() {
    std::vector<Mark> marks;
    CList<tagPARTICLELIST*>& list = SceneParticles->Layer(0);
    // The list keeps its own read position, so it must be reset or a second walk would go on from
    // where the last one ended.
    list.ResetCursor();
    for (int32_t g = 0; g < SceneParticles->GroupCount(0); ++g) {
      const tagPARTICLELIST* group = list.GetNext();
      for (int32_t i = 0; i < group->count; ++i) {
        const Particle& p = group->particles[i];
        EXPECT_EQ(p.kind, 1002);
        int32_t index = -1;
        for (int32_t s = 0; s < 120; ++s)
          if (p.sprite == GetEffectSpriteOfGroup80(s)) index = s;
        marks.emplace_back(index, static_cast<int32_t>(p.x));
      }
    }
    return marks;
  }
  int32_t saved_fps_ = 0;
};

TEST_F(DamageNumberTest, EachKindAndValueEmitsItsMarksAndDigits) {
  struct Case {
    int32_t kind, value;
    int8_t style;
    std::vector<Mark> marks;
  };
  // Each kind has its own run of ten digits: kind 2 starts at 20, so 5 is sprite 25, and kind 4
  // starts at 33, so 120 is 34, 35, 33. Digits stand 20 apart. A kind's mark comes first, then a
  // style mark at 113 + style (style 2 gives 115), then the digits. A value with nothing to draw
  // still returns true.
  const Case cases[] = {
      {3, -1, 0, {{31, 300}}},
      {3, 0, 0, {}},
      {0, -5, 0, {}},
      {2, 5, 0, {{30, 280}, {25, 300}}},
      {4, 120, 0, {{103, 260}, {34, 280}, {35, 300}, {33, 320}}},
      {0, 7, 2, {{115, 270}, {7, 300}}},
      {1, 90, 0, {{19, 290}, {10, 310}}},
      {10,
       654321,
       4,
       {{109, 230}, {117, 220}, {99, 240}, {98, 260}, {97, 280}, {96, 300}, {95, 320}, {94, 340}}},
      // From a million on the number shows 999,999: every sprite stays in group 80.
      {0, 1000000, 0, {{9, 240}, {9, 260}, {9, 280}, {9, 300}, {9, 320}, {9, 340}}},
      {5,
       2147483647,
       0,
       {{104, 230}, {52, 240}, {52, 260}, {52, 280}, {52, 300}, {52, 320}, {52, 340}}},
  };
  for (const Case& c : cases) {
    SceneParticles->Clear();
    EXPECT_TRUE(SpawnDamageNumber(*stage_, c.kind, c.value, 300, 200, 0.0f, -10.0f, c.style));
    EXPECT_EQ(Marks(), c.marks) << "kind " << c.kind << " value " << c.value;
  }
}

TEST_F(DamageNumberTest, HiddenEffectsAndUnknownKindsEmitNothing) {
  EXPECT_FALSE(SpawnDamageNumber(*stage_, 11, 5, 300, 200, 0.0f, -10.0f, 0));
  EXPECT_FALSE(SpawnDamageNumber(*stage_, -1, 5, 300, 200, 0.0f, -10.0f, 0));
  stage_->Combat().EffectsHidden = 1;
  // Kind 3 with -1 draws a mark when effects are shown, so the refusal here comes from the flag.
  EXPECT_FALSE(SpawnDamageNumber(*stage_, 3, -1, 300, 200, 0.0f, -10.0f, 0));
  EXPECT_TRUE(Marks().empty());
}

TEST_F(DamageNumberTest, OnThemeZeroOnlyTheMarksAppearAndMoveWithTheGivenSpeed) {
  GetStageState().CurrentTheme = 0;
  EXPECT_TRUE(SpawnDamageNumber(*stage_, 4, 120, 300, 200, 8.0f, -8.0f, 1));
  // The digits are missing, but the marks keep the places they would have beside three digits,
  // whose first would stand at 280: 20 to its left for the kind, 30 for the style.
  EXPECT_EQ(Marks(), (std::vector<Mark>{{103, 260}, {114, 250}}));
  SceneParticles->Layer(0).ResetCursor();
  const tagPARTICLELIST* group = SceneParticles->Layer(0).GetNext();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->particles[0].vx, 8.0f);
  EXPECT_FLOAT_EQ(group->particles[0].vy, -8.0f);
  EXPECT_FLOAT_EQ(group->particles[0].y, 200.0f);
}

// A monster's contact hit on another player shows its number through the stage's contact port.
TEST_F(DamageNumberTest, TheMonsterContactPortShowsTheStagesNumber) {
  GetMonsterContactPort().SpawnDamageNumber(2, 5, 300, 200, 1, 0.0f, -10.0f, 0);
  // The same marks as a direct call with kind 2 and value 5, which shows that the port ends in the
  // same spawn function.
  EXPECT_EQ(Marks(), (std::vector<Mark>{{30, 280}, {25, 300}}));
}

}  // namespace
}  // namespace vaelmoor::test
