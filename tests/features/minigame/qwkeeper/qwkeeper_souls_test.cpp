// The suction's souls: floating items that fly over the world from the board's corners to its
// centre, then from the board's centre to the soul counter.
#include <gtest/gtest.h>

#include <vector>

#include "../../features_test_fixture.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/qwkeeper/qwkeeper_windows.h"
#include "objects/item_object.h"
#include "world/map_view.h"

namespace vaelmoor {
namespace {

// Checks the flights that the suction starts, reading them back as item objects from the world.
// StartSuction and StepSuction take positions from window controls, so SetUp builds the windows
// first and sets the camera offset that turns window points into world points. At computes the
// expected world point of a control, and ExpectFlight compares a soul's start, target and motion
// with two such points. The game is destroyed before the base fixture is torn down.
class QWKeeperSoulsTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadItemIcons({9900004}));
    game_ = &CreateQWKeeperGame();
    game_->CreateWindows();
    // The fraction tells truncation from rounding: 100.7 has to count as 100 in At, where rounding
    // would give 101.
    g_pProject->GetMapView()->cameraX = 100.7f;
    g_pProject->GetMapView()->cameraY = 40.2f;
  }
  void TearDown() override {
    DestroyQWKeeperGame();
    FeaturesTest::TearDown();
  }
  // The world point of a window control's offset (dx, dy); the camera truncated.
  static std::pair<double, double> At(const CGUIDialog& w, uint32_t id, int32_t dx, int32_t dy) {
    const CGUIControl* c = w.GetControlById(id);
    return {w.x + c->x + dx + 100, w.y + c->y + dy + 40};
  }
  // Start and target are small whole numbers, which a float holds exactly, so plain equality is
  // enough for them.
  static void ExpectFlight(const jObject_Item& soul, std::pair<double, double> from,
                           std::pair<double, double> to, float scale) {
    EXPECT_EQ(soul.GetX(), from.first);
    EXPECT_EQ(soul.GetY(), from.second);
    EXPECT_EQ(soul.targetActive, 1);
    EXPECT_EQ(soul.targetX, static_cast<float>(to.first));
    EXPECT_EQ(soul.targetY, static_cast<float>(to.second));
    EXPECT_EQ(soul.GetMotion(), 2);
    EXPECT_FLOAT_EQ(soul.GetScale(), scale);
    EXPECT_EQ(soul.active, 0);
    EXPECT_FLOAT_EQ(soul.moveSpeed, 4.0f);
    EXPECT_EQ(soul.lifetime, 400);
  }

  QWKeeperGame* game_ = nullptr;
};

TEST_F(QWKeeperSoulsTest, TheSuctionSendsFourCornerSoulsToTheBoardsCentre) {
  game_->StartSuction(game_->Players[0], 200);
  EXPECT_EQ(game_->Players[0].SuctionTimer, 80);
  const std::vector<jObject_Item*> souls = Items();
  ASSERT_EQ(souls.size(), 4u);
  const CGUIDialog& w = game_->OnePlayerWindow;
  // Half of the board's 328 pixels is 164, so all four flights share this one target.
  const auto centre = At(w, kKeeperOnePlayerBoard, 164, 164);
  // The order matters: souls[i] is matched with corners[i], so the souls must come top left, top
  // right, bottom left, bottom right.
  const std::pair<int32_t, int32_t> corners[] = {{0, 0}, {328, 0}, {0, 328}, {328, 328}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(souls[i]->typeId, 9900004);
    ExpectFlight(*souls[i], At(w, kKeeperOnePlayerBoard, corners[i].first, corners[i].second),
                 centre, 0.05f);
    EXPECT_FLOAT_EQ(souls[i]->accel, 1.0f);
  }
}

TEST_F(QWKeeperSoulsTest, TheSoulFliesFromTheBoardToItsCounterAtFrameForty) {
  // Starting at 42, the first step leaves 41 and sends nothing, and the second reaches 40, half of
  // the full 80, and sends the single soul.
  game_->Players[1].SuctionTimer = 42;
  game_->StepSuction(game_->Players[1], false, false);
  EXPECT_TRUE(Items().empty()) << "41 frames left";
  game_->StepSuction(game_->Players[1], false, false);
  const std::vector<jObject_Item*> souls = Items();
  ASSERT_EQ(souls.size(), 1u);
  EXPECT_EQ(souls[0]->typeId, 9900007);
  const CGUIDialog& w = game_->TwoPlayerWindow;
  ExpectFlight(*souls[0], At(w, kKeeperBoardB, 124, 124), At(w, kKeeperSoulCounterB, 17, 17), 2.0f);
  EXPECT_FLOAT_EQ(souls[0]->accel, 10.0f);
  EXPECT_FLOAT_EQ(souls[0]->bobOffset, 10.0f);
}

TEST_F(QWKeeperSoulsTest, AnotherCodeOrAMissingBoardStartsNothing) {
  game_->StartSuction(game_->Players[0], 204);
  EXPECT_EQ(game_->Players[0].SuctionTimer, 0);
  // Replacing the game leaves one on which CreateWindows has not run, so there is no board to take
  // the corners from and the timer must stay 0.
  game_ = &CreateQWKeeperGame();  // no windows
  game_->StartSuction(game_->Players[0], 202);
  EXPECT_EQ(game_->Players[0].SuctionTimer, 0);
  EXPECT_TRUE(Items().empty());
}

}  // namespace
}  // namespace vaelmoor
