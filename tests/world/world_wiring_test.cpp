/*
 * Checks that the ports through which game objects, item gates, dialogs and the field ask about
 * the world answer from the process-wide scene. The base fixture makes a heap scene global,
 * InstallWorld then connects the ports, and the tests change scene fields directly and read the
 * effect back through a port or a rule that uses one. Several tests ask first with nothing in the
 * scene, then fill it, so both the empty answer and the live one are pinned. Sprites, boxes and
 * grids that the scene is given by address live in the test bodies, while the scene itself lasts
 * until the fixture is torn down.
 */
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
#include "gui/dialog_objects_port.h"
#include "gui/pet_equip_check.h"
#include "gui/relayout_camera_port.h"
#include "objects/effect_steering_port.h"
#include "objects/minimap_scene_port.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "objects/object_pool_port.h"
#include "objects/particle_emit_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "resources/effect_group.h"
#include "resources/effect_resources.h"
#include "resources/motion_set.h"
#include "resources/scene_users_port.h"
#include "resources/sprite.h"
#include "scene_test_support.h"
#include "world/map_data.h"
#include "world/map_view.h"
#include "world/object_resources.h"
#include "world/scene_field_own_player.h"
#include "world/scene_object_pools.h"

namespace vaelmoor {
namespace {

// The world's answers to the game objects, over the process-wide scene and its map view.
class WorldWiringTest : public test::SceneTest {
 protected:
  // The base constructor has already run, so g_pProject points at the new scene when the ports are
  // installed.
  WorldWiringTest() { InstallWorld(); }
  // This body runs before the base destructor, so the ports are unset while the scene still
  // exists. Ports, effect resources and DialogHidePending are process-wide; left as they are, they
  // would carry over into the next test of the same run.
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
    SetSceneUsersPort(nullptr);
    SetDialogObjectsPort(nullptr);
    ReleaseEffectResources();
    DialogHidePending = 0;
  }
};

// The pet equipment check reads the kind of the pet summoned in pool A's first slot.
TEST_F(WorldWiringTest, ThePetEquipmentCheckReadsTheSummonedPetsKind) {
  // Starting at -1 shows that the port writes the 0 itself for a free slot and still returns true.
  int32_t kind = -1;
  ASSERT_TRUE(GetDialogObjectsPort().SummonedPetKind(&kind));
  EXPECT_EQ(kind, 0) << "a free slot has no kind";
  jObject_PET* pet = scene().GetPet(0);
  ASSERT_NE(pet, nullptr);
  pet->inUse = 1;
  pet->typeId = 9210101;
  ASSERT_TRUE(GetDialogObjectsPort().SummonedPetKind(&kind));
  EXPECT_EQ(kind, 9210101);
  EXPECT_TRUE(CanEquipOnSummonedPet(9220111)) << "a collar of its kind";
  EXPECT_FALSE(CanEquipOnSummonedPet(9220041)) << "a collar of another kind";
  pet->inUse = 0;
}

// The inventory's selection box is the scene's preloaded object: the inventory's drawing shows,
// places and hides it through the port; without the object nothing is shown.
TEST_F(WorldWiringTest, TheSelectionBoxIsTheScenesObjectShownAndPlacedByTheInventory) {
  // The port is fetched once, before the scene has a box. Its later answers follow
  // SelectBoxObject, so it has to look the object up at each call.
  DialogObjectsPort& objects = GetDialogObjectsPort();
  EXPECT_FALSE(objects.SelectBoxObjectExists());
  // A request made without an object is dropped, not remembered: the box attached below still
  // starts out hidden.
  objects.SetSelectBoxObjectShown(1);
  EXPECT_FALSE(objects.SelectBoxObjectShown()) << "no object, nothing shown";
  jObject box;
  box.inUse = 1;
  scene().SelectBoxObject = &box;
  EXPECT_TRUE(objects.SelectBoxObjectExists());
  EXPECT_FALSE(objects.SelectBoxObjectShown());
  objects.SetSelectBoxObjectShown(1);
  objects.SetSelectBoxObjectPos(124.0, 177.0);
  EXPECT_TRUE(objects.SelectBoxObjectShown());
  EXPECT_EQ(box.IsVisible(), 1);
  EXPECT_EQ(box.GetX(), 124.0);
  EXPECT_EQ(box.GetY(), 177.0);
  objects.DrawSelectBoxObject();  // a box without a sprite draws nothing and must not fail
  objects.SetSelectBoxObjectShown(0);
  EXPECT_FALSE(objects.SelectBoxObjectShown());
  // The box dies with this test body but the scene lives on into the fixture's destructor, so the
  // pointer has to be taken out here.
  scene().SelectBoxObject = nullptr;
}

// The game data's warp lookups read the loaded map's warp boxes, only as many as it counts.
TEST_F(WorldWiringTest, TheWarpLookupsReadTheMapsWarpBoxes) {
  EXPECT_EQ(GetWarpPoint(0), nullptr);
  scene().warps.resize(3);
  scene().warps[0].area = Rect{10, 20, 30, 40};
  scene().warps[1].area = Rect{50, 60, 70, 80};
  scene().warps[2].area = Rect{1, 2, 3, 4};
  // The vector holds three boxes but the count says two. Index 2 therefore has a box in memory and
  // must still answer null, just as -1 does.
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
  // A box changed in place shows at the next lookup, so the answer is not frozen at the first
  // call.
  scene().warps[0].area = Rect{0, 0, 5, 5};
  EXPECT_EQ(*GetWarpPoint(0), (Rect{0, 0, 5, 5}));
  scene().warps.clear();
  scene().warpCount = 0;
}

// The re-layout centres the camera on the local player over the scene's map view.
TEST_F(WorldWiringTest, TheRelayoutCameraIsTheScenesMapViewAndPlayer) {
  // Readiness needs both a map view and an own character: it is false with neither, false with the
  // view alone, and true once CreateMyPlayer has succeeded.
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
  // Compared with the view's own cameraY and not with 120, so the check holds even if the view
  // settles on another value.
  EXPECT_FLOAT_EQ(camera.CameraY(), scene().mapView->cameraY);
  scene().mapView.reset();
}

// The cast proves that the installed port is the scene's implementation. Its answer is an empty
// optional until the scene has an own character, then that character's position.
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
  // The call above was let through, so the flag is put back to 0; the check under mode 1 can then
  // show that a refused call leaves it untouched.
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
  // Without an own character this gate refuses, whereas the dialog rule above lets its dialog be
  // hidden in the same situation.
  EXPECT_FALSE(CanUseItemNow()) << "no own character";
  jSprite sprite;
  jMotionSet motions;
  jObject_MyPlayer* me = scene().CreateMyPlayer(&sprite, &motions, 1, 0, 40.0, 70.0, 1, 1, 1.0f);
  ASSERT_NE(me, nullptr);
  EXPECT_TRUE(CanUseItemNow());
  // Each obstacle is set alone and removed before the next one, so every refusal has a single
  // cause.
  me->m_riding = 3;
  EXPECT_FALSE(CanUseItemNow()) << "riding";
  me->m_riding = 0;
  me->speed = 2.0f;
  EXPECT_FALSE(CanUseItemNow()) << "moving";
  me->speed = 0.0f;
  EXPECT_TRUE(CanStartPlayerAction());
  me->m_fishingState = 1;
  EXPECT_FALSE(CanStartPlayerAction()) << "fishing";
  // Fishing is still set here: it blocks the action but does not stop the port from reporting the
  // character and its place.
  const std::optional<GatePlayerState> seen = GetGatePlayerPort().LocalPlayer();
  ASSERT_TRUE(seen.has_value());
  EXPECT_FLOAT_EQ(seen->x, 40.0f);
  EXPECT_FLOAT_EQ(seen->y, 70.0f);
}

// An effect group of `count` loaded sprites.
void LoadedGroup(int32_t index, int32_t count) {
  EffectGroup group;
  for (int32_t i = 0; i < count; ++i) {
    auto entry = std::make_unique<SpritePackEntry>();
    entry->sprite.frames = std::make_unique<jSpriteFrame[]>(1);
    entry->sprite.frameCount = 1;
    group.spriteEntries.push_back(std::move(entry));
  }
  ASSERT_TRUE(g_pEffectResources->SetGroup(index, std::move(group)));
}

// One flag per entry, in entry order: {false, false, true} means that only entry 2 still has its
// frames.
std::vector<bool> Loaded(int32_t index) {
  std::vector<bool> loaded;
  for (const auto& entry : g_pEffectResources->GetGroup(static_cast<int16_t>(index))->spriteEntries)
    loaded.push_back(entry->HasFrames());
  return loaded;
}

// The address of the sprite inside the group, which the tests put into a layer to make that entry
// count as worn. Entries are held by pointer, so the address does not move with the vector.
jSprite* EntrySprite(int32_t index, size_t entry) {
  return &g_pEffectResources->GetGroup(static_cast<int16_t>(index))->spriteEntries[entry]->sprite;
}

// The release steps keep what the scene's characters and pets wear and give back the rest.
TEST_F(WorldWiringTest, TheReleaseStepsKeepWhatTheScenesObjectsWear) {
  CreateEffectResources();
  // Three entries per group, so each expected vector below has three flags.
  for (int32_t g : {48, 62, 66, 73, 74, 75}) LoadedGroup(g, 3);
  // No own character: only the pet decorations can go, and pet 0 keeps its own.
  scene().pets[0].equipSprite.sprite = EntrySprite(75, 2);
  // Nobody wears anything from group 48 yet, but without an own character that group is left whole
  // instead of being emptied.
  RunResourceReleaseSteps();
  EXPECT_EQ(Loaded(48), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(Loaded(75), (std::vector<bool>{false, false, true}));

  jSprite body;
  jMotionSet motions;
  jObject_MyPlayer* me = scene().CreateMyPlayer(&body, &motions, 1, 0, 40.0, 70.0, 1, 1, 1.0f);
  ASSERT_NE(me, nullptr);
  me->Layer(kLayerWeapon).sprite = EntrySprite(48, 0);
  // Pooled players count as wearers too: the own character keeps entry 0 of group 48 and this
  // player keeps entry 2, so only entry 1 is released.
  scene().players[7].Layer(jObject_Player::kWeaponLayer).sprite = EntrySprite(48, 2);
  me->SoulPartLayer(CVaelmoor_Musa::kSoulWeapon).sprite = EntrySprite(66, 1);
  // Group 73 is kept through the character's main sprite and not through a layer; this replaces
  // the body sprite given at creation.
  me->sprite = EntrySprite(73, 1);
  scene().players[3].SoulPartLayer(CVaelmoor_Musa::kSoulWeapon).sprite = EntrySprite(74, 0);
  RunResourceReleaseSteps();
  EXPECT_EQ(Loaded(48), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Loaded(62), (std::vector<bool>{true, true, true})) << "the own character has no part";
  EXPECT_EQ(Loaded(66), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Loaded(73), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Loaded(74), (std::vector<bool>{true, false, false}));
}

// A united list keeps the entries its shown objects draw with; the others are emptied and
// loaded again on their next use.
TEST_F(WorldWiringTest, TheUnitedListsKeepTheSpritesOfShownObjects) {
  CreateEffectResources();
  ReleaseUnusedUnitedLists();  // no list made yet: nothing happens
  auto& sprites = scene().unitedSprites[0];
  auto& motions = scene().unitedMotions[0];
  // The lists have room for four entries and three sprites are filled, named pet0 to pet2. The
  // motion list stays empty.
  sprites = std::make_unique<SceneResourceList<jSprite>>(4);
  motions = std::make_unique<SceneResourceList<jMotionSet>>(4);
  for (int32_t i = 0; i < 3; ++i) {
    sprites->entries[i].frames = std::make_unique<jSpriteFrame[]>(1);
    sprites->entries[i].frameCount = 1;
    sprites->paths[static_cast<size_t>(i)] = u"pet" + std::u16string(1, u'0' + i);
  }
  // The count is held twice, in the scene and in the list, and both must say 3 before the release
  // runs.
  scene().unitedSpriteCounts[0] = sprites->count = 3;
  jObject_PET& shown = scene().pets[5];
  shown.inUse = 1;
  shown.visible = 1;
  shown.sprite = &sprites->entries[1];
  // In use but never made visible, so its claim on entry 2 does not count. Entry 0 has no user at
  // all.
  jObject_PET& hidden = scene().pets[6];
  hidden.inUse = 1;
  hidden.sprite = &sprites->entries[2];
  ReleaseUnusedUnitedLists();
  EXPECT_EQ(sprites->entries[0].frames, nullptr);
  EXPECT_NE(sprites->entries[1].frames, nullptr);
  EXPECT_EQ(sprites->entries[2].frames, nullptr) << "its object is not shown";
  EXPECT_EQ(sprites->paths[0], u"");
  EXPECT_EQ(sprites->paths[1], u"pet1");
  // The counts do not span the kept entry: entry 1 survives while the sprite count drops to 1, and
  // the motion count also ends at 1 although no motion was filled in.
  EXPECT_EQ(scene().unitedSpriteCounts[0], 1);
  EXPECT_EQ(scene().unitedMotionCounts[0], 1);
}

// Checks only which implementation is installed, not how it steers.
TEST_F(WorldWiringTest, EffectsSteerThroughTheScene) {
  EXPECT_NE(dynamic_cast<SceneEffectSteering*>(&GetEffectSteeringPort()), nullptr);
}

// The scale is compared with the global MinimapScale, and a null image must give a null texture.
TEST_F(WorldWiringTest, ObjectsCopyIntoTheMinimapAtTheScenesScale) {
  MinimapScenePort& port = GetMinimapScenePort();
  EXPECT_NE(dynamic_cast<SceneMinimapObjects*>(&port), nullptr);
  EXPECT_FLOAT_EQ(port.MinimapScale(), MinimapScale);
  EXPECT_EQ(port.ImageTexture(nullptr), nullptr);
}

// Without a map view the port answers -1 for a tile and false for a floor line, and must not touch
// the missing view.
TEST_F(WorldWiringTest, MapQueriesFollowTheScenesMapView) {
  ObjectMapPort& map = GetObjectMapPort();
  EXPECT_FALSE(map.HasMapView());
  EXPECT_EQ(map.GetTileAttribute(1, 40, 40), -1);
  EXPECT_FALSE(map.IsOnFloorLine(1, 40.0, 70.0));

  jMapData grid;
  grid.Create(6, 5);
  // Cells are 32 pixels wide and high, so the point (40, 70) lies in column 1, row 2, at offset
  // (8, 6). Height 6 at index 8 puts the floor line at y 64 + 6 = 70, which is the point asked for
  // below.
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
  // The view is asked the same question directly, so the port must pass its arguments on unchanged
  // and in order.
  const FloorStep expected = scene().mapView->StepOnFloor(1, 40.0, 40.0, 5.0f, -1);
  const ObjectFloorStep step = map.StepOnFloor(1, 40.0, 40.0, 5.0f, -1);
  EXPECT_EQ(step.dx, expected.dx);
  EXPECT_EQ(step.dy, expected.dy);
  EXPECT_EQ(map.GetFallDistance(1, 40.0, 60.0, 30.0f),
            scene().mapView->GetFallDistance(1, 40.0, 60.0, 30.0f));
  // The view was given the address of a grid local to this body, so it goes before the grid does.
  scene().mapView.reset();
}

// Valid indices run from 0 to 249 for players and from 0 to 59 for monsters; one past the end or
// below zero gives null.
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
  // Clearing the global pointer does not free the scene, which the fixture owns. The port object
  // stays the same and must now answer false or null instead of reading a scene.
  g_pProject = nullptr;
  EXPECT_FALSE(pools.SceneExists());
  EXPECT_EQ(pools.GetPlayer(0), nullptr);
  EXPECT_EQ(pools.GetMyPlayer(), nullptr);
}

}  // namespace
}  // namespace vaelmoor
