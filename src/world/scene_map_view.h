#pragma once

#include "world/scene_project.h"

namespace vaelmoor {

// The scene's map view; null without a scene or before its map is loaded.
inline jMapView* SceneMapView() {
  return g_pProject != nullptr ? g_pProject->GetMapView() : nullptr;
}

// Whether the scene has its map view: what places or draws on the map waits for it.
inline bool SceneMapShown() {
  return SceneMapView() != nullptr;
}

}  // namespace vaelmoor
