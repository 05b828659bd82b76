// The HUD widths the own state's per-frame sparkles read, through the stage's installed port.
#include "stage/stage_own_frame_hud.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/gui_test_support.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/stage_wiring.h"
#include "state/own_frame_hud_port.h"

namespace vaelmoor {
namespace {

class StageOwnFrameHudTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GlobalSpriteTable()[35].Clear();
    GlobalSpriteTable()[867].Clear();
    SetOwnFrameHudPort(nullptr);
  }
  std::vector<test::ImageDrawCall> calls_;
  int releases_ = 0;
};

TEST_F(StageOwnFrameHudTest, TheWidthsComeFromTheGaugeAndChargePictures) {
  InstallStage();
  OwnFrameHudPort& hud = GetOwnFrameHudPort();
  // Not loaded yet: no width, so no sparkle is placed.
  EXPECT_EQ(hud.HudGaugeFrameWidth(2), 0);
  EXPECT_EQ(hud.ChargeIconFrameWidth(), 0);
  test::MakeSprite(GlobalSpriteTable()[35],
                   {{10, 4}, {11, 4}, {150, 6}, {12, 4}, {13, 4}, {290, 5}}, &calls_, &releases_);
  test::MakeSprite(GlobalSpriteTable()[867], {{60, 70}, {9, 9}}, &calls_, &releases_);
  EXPECT_EQ(hud.HudGaugeFrameWidth(2), 150);  // the third-gauge bar
  EXPECT_EQ(hud.HudGaugeFrameWidth(5), 290);  // the experience bar
  EXPECT_EQ(hud.HudGaugeFrameWidth(6), 0);    // no such frame
  EXPECT_EQ(hud.ChargeIconFrameWidth(), 9);   // frame 1, which the charge marks draw
}

}  // namespace
}  // namespace vaelmoor
