/*
 * Checks that MusaWindowAdapter answers from the global g_MusaWindow, and that SkillPageFillOf
 * turns a soul level into a fill position. The adapter tests write the window's points, slots and
 * selection directly and read them back through the adapter.
 */
#include "objects/musa_window_adapter.h"

#include <gtest/gtest.h>

#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "support/musa_state_port_fake.h"

namespace vaelmoor {
namespace {

class MusaWindowAdapterTest : public ::testing::Test {
 protected:
  // g_MusaWindow outlives a test, so the state is reset before and after each one; the selected
  // slot then starts at -1.
  void SetUp() override {
    ResetObjectsState();
    state_.player = &player_;
  }
  void TearDown() override { ResetObjectsState(); }

  test::MusaStatePortFake state_;
  jObject_MyPlayer player_;
  MusaWindowAdapter adapter_;
};

TEST_F(MusaWindowAdapterTest, TheCellsAreTheSkillPagesEightPoints) {
  g_MusaWindow.m_aPoint[0] = {11, 22};
  g_MusaWindow.m_aPoint[7] = {77, 88};
  int32_t x = 0;
  int32_t y = 0;
  ASSERT_TRUE(adapter_.MusaCellPosition(0, &x, &y));
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, 22);
  ASSERT_TRUE(adapter_.MusaCellPosition(7, &x, &y));
  EXPECT_EQ(x, 77);
  EXPECT_EQ(y, 88);
  EXPECT_FALSE(adapter_.MusaCellPosition(8, &x, &y));
  EXPECT_FALSE(adapter_.MusaCellPosition(-1, &x, &y));

  EXPECT_EQ(adapter_.MusaFirstIndex(), -1) << "no slot selected: the list draws no rows";
  g_MusaWindow.m_nSelectedSlot = 3;
  EXPECT_EQ(adapter_.MusaFirstIndex(), 3);
}

TEST_F(MusaWindowAdapterTest, ACellIsReachedByTheSelectedSoulsLevel) {
  g_MusaWindow.m_aSlot[2] = {8843801, 3, 0};
  g_MusaWindow.m_nSelectedSlot = 2;
  // Step k needs level |2k - 1|: level 3 reaches steps 0, 1 and 2, not 3.
  EXPECT_TRUE(adapter_.MusaCellLevelReached(0));
  EXPECT_TRUE(adapter_.MusaCellLevelReached(2));
  EXPECT_FALSE(adapter_.MusaCellLevelReached(3));
  // With no slot selected there is no level to compare, so even step 0 is refused.
  g_MusaWindow.m_nSelectedSlot = -1;
  EXPECT_FALSE(adapter_.MusaCellLevelReached(0));
}

TEST_F(MusaWindowAdapterTest, TheIllustrationFillRisesWithTheSoulLevel) {
  struct Case {
    int32_t level;
    float top;
    int32_t y;
  };
  // A 200-pixel illustration at origin y 100.
  const Case cases[] = {
      {10, 50.0f, 200}, {20, 0.0f, 100}, {1, 95.0f, 290}, {0, 95.0f, 290}, {99, 0.0f, 100}};
  // A level uncovers 5 percent: level 10 leaves (20 - 10) * 5 = 50, and y is 100 + 200 * 50 / 100
  // = 200. Levels are held to 1..20, so 0 gives the result of 1 and 99 that of 20.
  for (const Case& c : cases) {
    const SkillPageFill fill = SkillPageFillOf(c.level, 200, 100);
    EXPECT_FLOAT_EQ(fill.topPercent, c.top) << "level " << c.level;
    EXPECT_EQ(fill.y, c.y) << "level " << c.level;
  }
}

}  // namespace
}  // namespace vaelmoor
