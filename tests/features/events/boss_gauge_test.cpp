#include "features/events/boss_gauge.h"

#include <gtest/gtest.h>

namespace vaelmoor {
namespace {

class BossGaugeTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetBossGauge(); }
  void TearDown() override { ResetBossGauge(); }
  // A gauge as Set leaves it, with a 250-pixel bar and no sprite file.
  static BossGauge& Gauge(float max, int32_t rows, float current, float shown) {
    BossGauge& g = GetBossGauge();
    g.Max = max;
    g.Rows = rows;
    g.Current = current;
    g.Shown = shown;
    g.BarWidth = 250;
    g.BarHeight = 12;
    return g;
  }
};

// The rows: the whole row beneath, the bars' frames and filled widths, the lag a row above.
TEST_F(BossGaugeTest, TheLayoutSplitsTheHealthIntoRows) {
  struct Case {
    float max;
    int32_t rows;
    float current, shown;
    int32_t full, currentFrame, currentWidth, lagFrame, lagWidth;
    bool lagAbove;
  };
  const Case cases[] = {
      // Max 1000 in 8 rows: 600 is row 4, frame 4 whole beneath, frame 5 filled 100 of 125.
      {1000, 8, 600, 600, 4, 5, 200, 5, 200, false},
      {1000, 8, 600, 700, 4, 5, 200, 6, 150, true},
      {1000, 8, 0, 50, 0, 1, 0, 1, 100, false},
      {1000, 8, 124, 124, 0, 1, 248, 1, 248, false},
      // Ten rows: rows above 8 are lowered by 8.
      {1000, 10, 950, 950, 1, 2, 125, 2, 125, false},
      // A maximum below the row count: one point per row.
      {3, 8, 2, 2, 2, 3, 0, 3, 0, false},
  };
  for (const Case& c : cases) {
    const BossGauge::Layout l = Gauge(c.max, c.rows, c.current, c.shown).ComputeLayout();
    EXPECT_EQ(l.fullFrame, c.full) << c.current;
    EXPECT_EQ(l.currentFrame, c.currentFrame) << c.current;
    EXPECT_EQ(l.currentWidth, c.currentWidth) << c.current;
    EXPECT_EQ(l.lagFrame, c.lagFrame) << c.current;
    EXPECT_EQ(l.lagWidth, c.lagWidth) << c.current;
    EXPECT_EQ(l.lagAbove, c.lagAbove) << c.current;
  }
}

// Set: the rows by level, doubled or eight; a negative health shows empty while the lag starts
// at health + damage; the lag falls by (level / 50 + 1) x 150 a frame down to the health.
TEST_F(BossGaugeTest, SetAndTheLagBarsFall) {
  BossGauge& g = GetBossGauge();
  g.Set(5000, 3000, 1000, 120, false, 400, false);
  EXPECT_EQ(g.Rows, 3);
  EXPECT_EQ(g.Timer, 400);
  EXPECT_EQ(g.Shown, 4000.0f);
  g.Update();
  EXPECT_EQ(g.Shown, 3550.0f);
  g.Update();
  g.Update();
  EXPECT_EQ(g.Shown, 3000.0f);
  g.Set(5000, 3000, 0, 120, true, 120, false);
  EXPECT_EQ(g.Rows, 6);
  g.Set(5000, 3000, 0, 120, true, 120, true);
  EXPECT_EQ(g.Rows, 8);
  g.Set(5000, -20, 70, 10, false, 120, false);
  EXPECT_EQ(g.Current, 0.0f);
  EXPECT_EQ(g.Shown, 50.0f);
  g.Subtract(-30);
  EXPECT_EQ(g.Current, 30.0f);
}

}  // namespace
}  // namespace vaelmoor
