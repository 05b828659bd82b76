// The boss health gauge as the combat handlers fill it and the stage's frame runs it, through
// the installed adapters.
#include <gtest/gtest.h>

#include "../features_test_fixture.h"
#include "features/events/boss_gauge.h"
#include "features/features_wiring.h"
#include "skills/combat/feature_windows_port.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/stage_frame_feature_port.h"

namespace vaelmoor {
namespace {

class BossGaugeStepsTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetBossGauge();
    InstallFeatures();
  }
  void TearDown() override {
    SetFeatureWindowsPort(nullptr);
    SetStageFrameFeaturePort(nullptr);
    ResetBossGauge();
    FeaturesTest::TearDown();
  }
};

TEST_F(BossGaugeStepsTest, AHitFillsTheGaugeAndItsFramesRunDownWithTheLagBar) {
  FeatureWindowsPort& windows = GetFeatureWindowsPort();
  StageFrameFeaturePort& frame = GetStageFrameFeaturePort();
  windows.SetBossHpBarShown(1);
  EXPECT_EQ(stage_->OverlaysData().MiniGameGaugeOn, 1);
  // A level-60 boss of 9000 health hit for 900 down to 6000, shown for three frames.
  windows.ShowBossHpBar(9000.0f, 6000.0f, 900.0f, 60, false, 3, 0);
  const BossGauge& gauge = GetBossGauge();
  EXPECT_FLOAT_EQ(gauge.Max, 9000.0f);
  EXPECT_FLOAT_EQ(gauge.Current, 6000.0f);
  EXPECT_FLOAT_EQ(gauge.Shown, 6900.0f);
  EXPECT_EQ(gauge.Rows, 2) << "level / 50 + 1";
  EXPECT_EQ(frame.BossGaugeTimer(), 3);
  // The lag bar falls by (60 / 50 + 1) * 150 a frame down to the health.
  const float shown[] = {6600.0f, 6300.0f, 6000.0f};
  for (float expected : shown) {
    frame.StepBossGauge();
    EXPECT_FLOAT_EQ(gauge.Shown, expected);
  }
  EXPECT_EQ(frame.BossGaugeTimer(), 0) << "hidden after its frames";
  frame.StepBossGauge();
  EXPECT_EQ(frame.BossGaugeTimer(), 0) << "a run-out timer stays at 0";

  // The other call form: eight rows; another monster clears the stage's flag.
  windows.ShowBossHpBar(9000.0f, 6000.0f, 0.0f, 60, true, 400, 1);
  EXPECT_EQ(gauge.Rows, 8);
  EXPECT_EQ(frame.BossGaugeTimer(), 400);
  windows.SetBossHpBarShown(0);
  EXPECT_EQ(stage_->OverlaysData().MiniGameGaugeOn, 0);
}

}  // namespace
}  // namespace vaelmoor
