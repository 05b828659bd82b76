/*
 * Checks how UpdateCamera moves the map view, one step per call. The player is placed relative to
 * a box that travels with the camera, and the tests compare the camera before and after a step.
 * Since those positions derive from the current camera, the camera has to be set first and the
 * player second.
 */
#include <gtest/gtest.h>

#include "core/screen_size.h"
#include "objects/my_player_object.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_world_data.h"
#include "stage_test_fixture.h"
#include "support/stage_frame_event_port_fake.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

class CameraTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    LoadBodyLookPack();
    LoadMap(1, 1, 160, 80);  // 5120 x 2560
    view_ = g_pProject->GetMapView();
    ASSERT_NE(view_, nullptr);
    FieldMsg30 own = Appearance(0, 100, 100);
    // Matches id 0 in the message before it is handled, so that this character becomes
    // LocalPlayer.
    MyCharacterId = 0;
    OnCharacterAppear(*stage_, own);
    ASSERT_NE(stage_->LocalPlayer, nullptr);
    stage_->StageStarted = 1;
    view_->SetCameraX(1000.0f);
    view_->SetCameraY(500.0f);
  }
  // Puts the player `dx` right of the box's right edge, vertically inside the box.
  void PlaceRightOfBox(int32_t dx) {
    const int32_t w = GetScreenWidth(), h = GetScreenHeight();
    stage_->LocalPlayer->SetPos(view_->cameraX + (w / 2 + 50) + dx, view_->cameraY + h / 2 + 70);
  }
  jMapView* view_ = nullptr;
};

TEST_F(CameraTest, OvershootsScrollATwentiethAndAPixelUnderTen) {
  struct Case {
    int32_t overshoot;
    float scroll;
  };
  // A twentieth of the overshoot, plus one pixel when it is above 0 and below 10: 9 gives 0.45 + 1
  // = 1.45, but 10 gives 0.5.
  for (const Case& c : {Case{0, 0.0f}, Case{100, 5.0f}, Case{9, 1.45f}, Case{10, 0.5f}}) {
    view_->SetCameraX(1000.0f);
    PlaceRightOfBox(c.overshoot);
    UpdateCamera(*stage_);
    EXPECT_NEAR(view_->cameraX - 1000.0f, c.scroll, 1e-4) << c.overshoot;
    EXPECT_FLOAT_EQ(view_->cameraY, 500.0f);
  }
}

TEST_F(CameraTest, TheCameraEasesAfterThePlayer) {
  PlaceRightOfBox(100);
  UpdateCamera(*stage_);
  const float first = view_->cameraX - 1000.0f;
  // The player stands still, so the first step of 5 leaves an overshoot of 95 and this one moves
  // 4.75.
  UpdateCamera(*stage_);
  const float second = view_->cameraX - 1000.0f - first;
  EXPECT_GT(second, 0.0f);
  EXPECT_LT(second, first);
}

TEST_F(CameraTest, ThePlayerIsKeptBelowTheCentre) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  stage_->LocalPlayer->SetPos(view_->cameraX + w / 2, view_->cameraY + h / 2);
  UpdateCamera(*stage_);
  // The box's top edge lies 50 px below the screen centre, hence 50 / 20 = 2.5 upwards.
  EXPECT_NEAR(view_->cameraY, 500.0f - 2.5f, 1e-4) << "50 px above the box";
}

TEST_F(CameraTest, BlockingBytesAndAMissingPlayerStopTheCamera) {
  PlaceRightOfBox(100);
  StageFrameEventPortFake events;
  struct Case {
    const char* what;
    uint8_t centre_icon, boss_camera;
    bool whisper_hold;
  } cases[] = {{"castle-war centre icon", 1, 0, false},
               {"boss camera", 0, 1, false},
               {"whisper-of-monster camera hold", 0, 0, true}};
  // Each case writes all three switches, so every hold is tested alone.
  for (const Case& c : cases) {
    stage_->War().CastleWarRecords[0].CentreIconOn = c.centre_icon;
    stage_->WorldData().BossCameraOn = c.boss_camera;
    events.whisper_holds_camera = c.whisper_hold;
    UpdateCamera(*stage_);
    EXPECT_FLOAT_EQ(view_->cameraX, 1000.0f) << c.what;
  }
  stage_->War().CastleWarRecords[0].CentreIconOn = 0;
  stage_->WorldData().BossCameraOn = 0;
  events.whisper_holds_camera = false;
  stage_->War().CastleWarRecords[1].CentreIconOn = 1;
  UpdateCamera(*stage_);
  EXPECT_GT(view_->cameraX, 1000.0f) << "only record 0's centre icon holds the camera";
  // From 1000 the player's position would scroll the camera by 5 again, so a still camera shows
  // the effect of the null LocalPlayer.
  view_->SetCameraX(1000.0f);
  stage_->War().CastleWarRecords[1].CentreIconOn = 0;
  stage_->LocalPlayer = nullptr;
  UpdateCamera(*stage_);
  EXPECT_FLOAT_EQ(view_->cameraX, 1000.0f);
}

TEST_F(CameraTest, TheShakeRunsItsEightPhasesAndTurnsRightNearTheLeftEdge) {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  stage_->WorldData().ShakeOn = 1;
  // Offsets in x and y, one pair per call. Over a full cycle x returns to its start, while y ends
  // at -32 + 10 = -22.
  const float steps[8][2] = {{-10, 0}, {0, 0}, {10, -32}, {0, 0},
                             {10, 10}, {0, 0}, {-10, 0},  {0, 0}};
  for (const auto& step : steps) {
    const float x0 = view_->cameraX, y0 = view_->cameraY;
    // The player stays inside the box, so only the shake moves the camera.
    stage_->LocalPlayer->SetPos(x0 + w / 2, y0 + h / 2 + 70);
    UpdateCamera(*stage_);
    EXPECT_FLOAT_EQ(view_->cameraX - x0, step[0]);
    EXPECT_FLOAT_EQ(view_->cameraY - y0, step[1]);
  }
  EXPECT_EQ(GetStageState().ShakePhase, 0);
  // The next call is phase 0 again, whose -10 would take x to -5; the step goes right instead, 5 +
  // 10 = 15.
  view_->SetCameraX(5.0f);
  stage_->LocalPlayer->SetPos(5.0f + w / 2, view_->cameraY + h / 2 + 70);
  UpdateCamera(*stage_);
  EXPECT_FLOAT_EQ(view_->cameraX, 15.0f);
}

}  // namespace
}  // namespace vaelmoor::test
