#include "world/world_wiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "field/field_own_player_port.h"
#include "gamedata/gate_player_port.h"
#include "gamedata/item_gates.h"
#include "gamedata/own_player_port.h"
#include "gamedata/shared_lookups.h"
#include "gamedata/text_routines.h"
#include "gamedata/warp_point_port.h"
#include "gui/relayout_camera_port.h"
#include "objects/effect_steering_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/particle_emit_port.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "scene_test_support.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/scene_field_own_player.h"
#include "world/scene_object_pools.h"

namespace vaelmoor {
namespace {

// The world's answers to the game objects, over the process-wide scene and its map view.
class WorldWiringTest : public test::SceneTest {
 protected:
  WorldWiringTest() { InstallWorld(); }
  ~WorldWiringTest() override {
    SetObjectMapPort(nullptr);
    SetObjectPoolPort(nullptr);
    SetParticleEmitPort(nullptr);
    SetEffectSteeringPort(nullptr);
    SetMinimapScenePort(nullptr);
    SetFieldOwnPlayerPort(nullptr);
    SetWarpPointPort(nullptr);
    SetRelayoutCameraPort(nullptr);
    SetOwnPlayerPort(nullptr);
    SetGatePlayerPort(nullptr);
    DialogHidePending = 0;
  }
};

// The game data's warp lookups read the loaded map's warp boxes, only as many as it counts.
TEST_F(WorldWiringTest, TheWarpLookupsReadTheMapsWarpBoxes) {
  EXPECT_EQ(GetWarpPoint(0), nullptr);
  scene().warps.resize(3);
  scene().warps[0].area = Rect{10, 20, 30, 40};
  scene().warps[1].area = Rect{50, 60, 70, 80};
  scene().warps[2].area = Rect{1, 2, 3, 4};
  scene().warpCount = 2;
  const WarpPoint* first = GetWarpPoint(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, (Rect{10, 20, 30, 40}));
  ASSERT_NE(GetWarpPoint(1), nullptr);
  EXPECT_EQ(*GetWarpPoint(1), (Rect{50, 60, 70, 80}));
  // The earlier answer stays valid while the warps are unchanged.
  EXPECT_EQ(GetWarpPoint(0), first);
  EXPECT_EQ(GetWarpPoint(2), nullptr);
  EXPECT_EQ(GetWarpPoint(-1), nullptr);
  scene().warps[0].area = Rect{0, 0, 5, 5};
  EXPECT_EQ(*GetWarpPoint(0), (Rect{0, 0, 5, 5}));
  scene().warps.clear();
  scene().warpCount = 0;
}

// The re-layout centres the camera on the local player over the scene's map view.
TEST_F(WorldWiringTest, TheRelayoutCameraIsTheScenesMapViewAndPlayer) {
  RelayoutCameraPort& camera = GetRelayoutCameraPort();
  EXPECT_FALSE(camera.CameraReady());
  scene().mapView = std::make_unique<jMapView>();
  scene().mapView->worldRect = Rect{0, 0, 2000, 900};
  EXPECT_FALSE(camera.CameraReady());
  jSprite sprite;
  jMotionSet motions;
  ASSERT_NE(scene().CreateMyPlayer(&sprite, &motions, 1, 0, 640.0, 300.0, 1, 1, 1.0f), nullptr);
  ASSERT_TRUE(camera.CameraReady());
  EXPECT_FLOAT_EQ(camera.PlayerX(), 640.0f);
  EXPECT_FLOAT_EQ(camera.PlayerY(), 300.0f);
  EXPECT_EQ(camera.WorldHeight(), 900);
  camera.SetCameraY(120.0f);
  EXPECT_FLOAT_EQ(camera.CameraY(), scene().mapView->cameraY);
  scene().mapView.reset();
}

TEST_F(WorldWiringTest, TheFieldReadsTheScenesOwnCharacter) {
  FieldOwnPlayerPort& port = GetFieldOwnPlayerPort();
  EXPECT_NE(dynamic_cast<SceneFieldOwnPlayer*>(&port), nullptr);
  EXPECT_FALSE(port.OwnPlayer().has_value());
  jSprite sprite;
  jMotionSet motions;
  ASSERT_NE(scene().CreateMyPlayer(&sprite, &motions, 1, 0, 40.0, 70.0, 1, 1, 1.0f), nullptr);
  const auto player = port.OwnPlayer();
  ASSERT_TRUE(player.has_value());
  EXPECT_FLOAT_EQ(player->x, 40.0f);
  EXPECT_FLOAT_EQ(player->y, 70.0f);
}

// The dialog rule holds its dialog back while the own character's mode byte is 1.
TEST_F(WorldWiringTest, TheDialogRulesReadTheOwnCharactersModeByte) {
  DialogHidePending = 0;
  EXPECT_TRUE(HideDialogAndSetPending()) << "no own character";
  DialogHidePending = 0;
  jSprite sprite;
  jMotionSet motions;
  jObject_MyPlayer* me = scene().CreateMyPlayer(&sprite, &motions, 1, 0, 40.0, 70.0, 1, 1, 1.0f);
  ASSERT_NE(me, nullptr);
  me->m_nModeCode = 1;
  EXPECT_FALSE(HideDialogAndSetPending());
  EXPECT_EQ(DialogHidePending, 0);
  me->m_nModeCode = 2;
  EXPECT_TRUE(HideDialogAndSetPending());
  EXPECT_EQ(DialogHidePending, 1);
}

// The item-use gate reads the own character's riding, movement and place.
TEST_F(WorldWiringTest, TheItemGatesReadTheOwnCharacter) {
  EXPECT_FALSE(CanUseItemNow()) << "no own character";
  jSprite sprite;
  jMotionSet motions;
  jObject_MyPlayer* me = scene().CreateMyPlayer(&sprite, &motions, 1, 0, 40.0, 70.0, 1, 1, 1.0f);
  ASSERT_NE(me, nullptr);
  EXPECT_TRUE(CanUseItemNow());
  me->m_riding = 3;
  EXPECT_FALSE(CanUseItemNow()) << "riding";
  me->m_riding = 0;
  me->speed = 2.0f;
  EXPECT_FALSE(CanUseItemNow()) << "moving";
  me->speed = 0.0f;
  EXPECT_TRUE(CanStartPlayerAction());
  me->m_fishingState = 1;
  EXPECT_FALSE(CanStartPlayerAction()) << "fishing";
  const std::optional<GatePlayerState> seen = GetGatePlayerPort().LocalPlayer();
  ASSERT_TRUE(seen.has_value());
  EXPECT_FLOAT_EQ(seen->x, 40.0f);
  EXPECT_FLOAT_EQ(seen->y, 70.0f);
}

TEST_F(WorldWiringTest, EffectsSteerThroughTheScene) {
  EXPECT_NE(dynamic_cast<SceneEffectSteering*>(&GetEffectSteeringPort()), nullptr);
}

TEST_F(WorldWiringTest, ObjectsCopyIntoTheMinimapAtTheScenesScale) {
  MinimapScenePort& port = GetMinimapScenePort();
  EXPECT_NE(dynamic_cast<SceneMinimapObjects*>(&port), nullptr);
  EXPECT_FLOAT_EQ(port.MinimapScale(), MinimapScale);
  EXPECT_EQ(port.ImageTexture(nullptr), nullptr);
}

TEST_F(WorldWiringTest, MapQueriesFollowTheScenesMapView) {
  ObjectMapPort& map = GetObjectMapPort();
  EXPECT_FALSE(map.HasMapView());
  EXPECT_EQ(map.GetTileAttribute(1, 40, 40), -1);
  EXPECT_FALSE(map.IsOnFloorLine(1, 40.0, 70.0));

  jMapData grid;
  grid.Create(6, 5);
  MapCell* cell = grid.GetCell(1, 1, 2);
  cell->attribute = 4;
  cell->floorHeight[8] = 6;
  scene().mapView = std::make_unique<jMapView>();
  scene().mapView->SetMapData(&grid);
  scene().mapView->worldRect = Rect{0, 0, 192, 160};
  EXPECT_TRUE(map.HasMapView());
  EXPECT_EQ(map.GetTileAttribute(1, 40, 70), 4);
  EXPECT_TRUE(map.IsOnFloorLine(1, 40.0, 70.0));
  EXPECT_FALSE(map.IsOnFloorLine(2, 40.0, 70.0));
  EXPECT_EQ(map.GetWorldRect(), (Rect{0, 0, 192, 160}));
  const FloorStep expected = scene().mapView->StepOnFloor(1, 40.0, 40.0, 5.0f, -1);
  const ObjectFloorStep step = map.StepOnFloor(1, 40.0, 40.0, 5.0f, -1);
  EXPECT_EQ(step.dx, expected.dx);
  EXPECT_EQ(step.dy, expected.dy);
  EXPECT_EQ(map.GetFallDistance(1, 40.0, 60.0, 30.0f),
            scene().mapView->GetFallDistance(1, 40.0, 60.0, 30.0f));
  scene().mapView.reset();
}

TEST_F(WorldWiringTest, PoolsAreTheScenesAndEndAtTheirSizes) {
  ObjectPoolPort& pools = GetObjectPoolPort();
  EXPECT_TRUE(pools.SceneExists());
  EXPECT_EQ(pools.GetPlayer(3), scene().GetPlayer(3));
  EXPECT_NE(pools.GetPlayer(249), nullptr);
  EXPECT_EQ(pools.GetPlayer(250), nullptr);
  EXPECT_EQ(pools.GetPlayer(-1), nullptr);
  EXPECT_EQ(pools.GetMonster(59), scene().GetMonster(59));
  EXPECT_EQ(pools.GetMonster(60), nullptr);
  EXPECT_EQ(pools.FindPetByOwnerId(12345), nullptr);
  g_pProject = nullptr;
  EXPECT_FALSE(pools.SceneExists());
  EXPECT_EQ(pools.GetPlayer(0), nullptr);
  EXPECT_EQ(pools.GetMyPlayer(), nullptr);
}

}  // namespace
}  // namespace vaelmoor
