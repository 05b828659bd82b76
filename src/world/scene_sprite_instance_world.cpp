/*
 * Answers from the map view that exists at the moment of the call, keeping nothing between calls.
 * Without a view, size and camera all read 0, so a zero width also means there is no map to place
 * sprites on.
 */
#include "world/scene_sprite_instance_world.h"

#include "world/particle_sprite_instance.h"
#include "world/scene_map_view.h"

namespace vaelmoor {

// The caller owns the returned particles; no map view is needed here.
std::unique_ptr<SpriteParticles> SceneSpriteInstanceWorld::CreateParticles() {
  return CreateSpriteInstanceParticles();
}

int32_t SceneSpriteInstanceWorld::MapViewWidth() const {
  const jMapView* view = SceneMapView();
  return view != nullptr ? view->worldRect.Width() : 0;
}

int32_t SceneSpriteInstanceWorld::MapViewHeight() const {
  const jMapView* view = SceneMapView();
  return view != nullptr ? view->worldRect.Height() : 0;
}

double SceneSpriteInstanceWorld::CameraX() const {
  const jMapView* view = SceneMapView();
  return view != nullptr ? view->cameraX : 0.0;
}

double SceneSpriteInstanceWorld::CameraY() const {
  const jMapView* view = SceneMapView();
  return view != nullptr ? view->cameraY : 0.0;
}

}  // namespace vaelmoor
