/*
 * Checks the select scene that sits over the global project: when it is available, and that what
 * it creates, counts and finds is the project's own data. Each test works on the fixture's
 * project, reached through g_pProject, and gives it a map view first, since without one no scene
 * is returned.
 */
#include "charselect/project_select_scene.h"

#include <gtest/gtest.h>

#include "charselect/my_char_select.h"
#include "objects/game_object.h"
#include "objects/map_object.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The adapter over a real scene object with a map view but no loaded map.
class ProjectSelectSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = g_pProject;
    // The code under test reads the global, so the fixture's project takes its place; TearDown
    // puts the old pointer back even after a failed ASSERT.
    g_pProject = &project_;
  }
  void TearDown() override { g_pProject = previous_; }

  jProject project_;
  jProject* previous_ = nullptr;
};

TEST_F(ProjectSelectSceneTest, ReadyOnlyWithSceneAndMapView) {
  EXPECT_EQ(ProjectSelectSceneIfReady(), nullptr);
  project_.mapView = std::make_unique<jMapView>();
  EXPECT_NE(ProjectSelectSceneIfReady(), nullptr);
  g_pProject = nullptr;
  EXPECT_EQ(ProjectSelectSceneIfReady(), nullptr);
}

TEST_F(ProjectSelectSceneTest, ButtonsLiveInTheKindFivePool) {
  project_.mapView = std::make_unique<jMapView>();
  SelectScene* scene = ProjectSelectSceneIfReady();
  ASSERT_NE(scene, nullptr);
  // The counts are the slots made so far: none before the screen places anything.
  EXPECT_EQ(scene->MapObjectCount(kButtonObjectKind), 0);
  EXPECT_EQ(scene->MapObjectCount(kTopObjectKind), 0);
  EXPECT_EQ(scene->PlayerCount(), 0);
  jSprite sprite;
  jMotionSet motions;
  EXPECT_EQ(scene->CreateMapObject(nullptr, &motions, select_ids::kConnect, 0, 454, 731,
                                   kButtonObjectKind, 0),
            nullptr);
  // The refused call above took no slot: this object lands at index 0 and the count goes to 1.
  jObject* o = scene->CreateMapObject(&sprite, &motions, select_ids::kConnect, 0, 454, 731,
                                      kButtonObjectKind, 0);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(FindLiveSceneObject(scene, select_ids::kConnect), o);
  EXPECT_EQ(o, static_cast<jObject*>(project_.GetMapObject(kButtonObjectKind, 0)));
  EXPECT_EQ(scene->MapObjectCount(kButtonObjectKind), 1);
  EXPECT_EQ(scene->MapObjectCount(kTopObjectKind), 0);
  EXPECT_EQ(scene->Player(249), project_.GetPlayer(249));
  // Asking for player 249 made the slots up to it, so the count goes from 0 to 250.
  EXPECT_EQ(scene->PlayerCount(), 250);
  // A point-sized object without frames is never under the mouse.
  EXPECT_FALSE(scene->HitTest(*o, 454, 731));
  EXPECT_FALSE(scene->BoxHitTest(*o, 454, 731));
  EXPECT_EQ(scene->MapObject(9, 0), nullptr);
}

}  // namespace
}  // namespace vaelmoor
