#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "field/field_state.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/objects_state.h"
#include "objects/particle_emit_port.h"
#include "resources/resource_test_files.h"
#include "scene_test_support.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/world_wiring.h"

namespace vaelmoor {
namespace {

// The own character of the scene on a map 20 x 10 cells with a floor line at row 200 of layer 1,
// driven through the world's ports as the stage will drive it.
class LocalPlayerSceneTest : public test::SceneTest {
 protected:
  LocalPlayerSceneTest() {
    InstallWorld();
    // A generated map project: a grid of 20 x 10 cells with its tile file.
    jMapData grid;
    grid.Create(20, 10);
    for (int32_t column = 0; column < 20; ++column) {
      MapCell* cell = grid.GetCell(1, column, 6);  // rows 192..223
      cell->attribute = 1;                         // plain ground
      for (int8_t& height : cell->floorHeight) height = 8;
    }
    std::filesystem::create_directories("./Data/Map");
    grid.Save(u"./Data/Map/t.map");
    test::ByteWriter tiles;
    tiles.I32(0).U8(0);
    tiles.Save("./Data/Map/t.tile");
    test::TestProject project;
    project.mode = 1;
    project.Save("./Data/Project/t3_s4.prj");
    EXPECT_TRUE(scene().LoadProject(u"./Data/Project/t3_s4.prj"));
    EXPECT_NE(scene().GetMapView(), nullptr);
    test::WriteTestSprite("./body.spr", "/body.spr");
    test::WriteTestMotion("./body.mot", "/body.mot", 32);
    jSprite* sprite = scene().GetObjectSprite(u"/body.spr");
    jMotionSet* motions = scene().GetObjectMotion(u"/body.mot");
    own_ = scene().CreateMyPlayer(sprite, motions, 1, 4, 300.0, 50.0, 1, 1, 1.0f);
  }
  ~LocalPlayerSceneTest() override {
    SetObjectMapPort(nullptr);
    SetObjectPoolPort(nullptr);
    SetParticleEmitPort(nullptr);
    ResetObjectsState();
    ResetFieldState();
  }
  // Frames until the character stands on a floor, at most `limit`.
  int FramesToLand(int limit = 200) {
    for (int n = 1; n <= limit; ++n) {
      own_->Process();
      if (own_->m_bAirborne == 0 && own_->speed == 0.0f && n > 1) return n;
    }
    return -1;
  }

  jObject_MyPlayer* own_ = nullptr;
};

TEST_F(LocalPlayerSceneTest, FallsLandsWalksAndJumps) {
  ASSERT_NE(own_, nullptr);
  ASSERT_EQ(GetObjectPoolPort().GetMyPlayer(), own_);
  EXPECT_GT(FramesToLand(), 1);
  EXPECT_GE(own_->y, 199.0);
  EXPECT_LT(own_->y, 200.0);
  EXPECT_EQ(own_->GetMotion(), 0);

  const double floorY = own_->y;
  own_->moveSpeed = 3.0f;
  own_->SetAction(1);
  for (int i = 0; i < 10; ++i) own_->Process();
  EXPECT_EQ(own_->x, 330.0);
  EXPECT_EQ(own_->y, floorY);
  EXPECT_EQ(own_->GetMotion(), 1);

  own_->moveSpeed = 0.0f;
  own_->Process();
  EXPECT_EQ(own_->GetMotion(), 0);  // the walk without speed stands

  // A jump as the stage starts it: upward speed, in the air, motion 3.
  own_->m_airState = 1;
  own_->m_bAirborne = 1;
  own_->speed = -12.0f;
  own_->SetAction(3);
  double top = own_->y;
  for (int i = 0; i < 60 && (own_->m_bAirborne != 0 || i == 0); ++i) {
    own_->Process();
    if (own_->y < top) top = own_->y;
  }
  EXPECT_LT(top, floorY - 40.0);
  EXPECT_EQ(own_->m_bAirborne, 0);
  EXPECT_GE(own_->y, 199.0);
  EXPECT_LT(own_->y, 200.0);
  EXPECT_EQ(own_->GetMotion(), 0);
  EXPECT_EQ(own_->x, 330.0);
}

}  // namespace
}  // namespace vaelmoor
