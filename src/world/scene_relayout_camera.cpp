/*
 * Looks up the player and the map view afresh on each call and keeps no pointer of its own. With
 * either one missing, reads of it give 0 and camera writes do nothing. CameraReady is what tells a
 * real 0 from a missing scene.
 */
#include "world/scene_relayout_camera.h"

#include "objects/my_player_object.h"
#include "world/map_view.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

jObject_MyPlayer* Player() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

}  // namespace

bool SceneRelayoutCamera::CameraReady() {
  return SceneMapView() != nullptr && Player() != nullptr;
}

float SceneRelayoutCamera::PlayerX() {
  jObject_MyPlayer* player = Player();
  return player != nullptr ? static_cast<float>(player->GetX()) : 0.0f;
}

float SceneRelayoutCamera::PlayerY() {
  jObject_MyPlayer* player = Player();
  return player != nullptr ? static_cast<float>(player->GetY()) : 0.0f;
}

void SceneRelayoutCamera::SetCameraX(float x) {
  if (jMapView* view = SceneMapView()) view->SetCameraX(x);
}

void SceneRelayoutCamera::SetCameraY(float y) {
  if (jMapView* view = SceneMapView()) view->SetCameraY(y);
}

float SceneRelayoutCamera::CameraY() {
  jMapView* view = SceneMapView();
  return view != nullptr ? view->cameraY : 0.0f;
}

int32_t SceneRelayoutCamera::WorldHeight() {
  jMapView* view = SceneMapView();
  // The rectangle need not start at 0: top 100 and bottom 900 give a height of 800.
  return view != nullptr ? view->worldRect.bottom - view->worldRect.top : 0;
}

}  // namespace vaelmoor
