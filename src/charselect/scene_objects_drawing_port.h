#pragma once

#include <cstdint>

namespace vaelmoor {

class jProject;

// The world scene's draw pass of one object layer without a local player, which the select
// screen draws between its tile layers. Implemented by the owner of the scene's draw pass; main
// thread.
class SceneObjectsDrawingPort {
 public:
  virtual ~SceneObjectsDrawingPort() = default;
  // Draws the objects of `layer` tinted (r, g, b).
  virtual void DrawSceneObjects(jProject& scene, int32_t layer, int32_t r, int32_t g,
                                int32_t b) = 0;
};

// No draw pass yet: the scene's objects are not drawn.
class NullSceneObjectsDrawingPort final : public SceneObjectsDrawingPort {
 public:
  void DrawSceneObjects(jProject& scene, int32_t layer, int32_t r, int32_t g, int32_t b) override {}
};

// The installed SceneObjectsDrawingPort (not owned); null restores the null one. Main thread.
void SetSceneObjectsDrawingPort(SceneObjectsDrawingPort* port);
SceneObjectsDrawingPort& GetSceneObjectsDrawingPort();

}  // namespace vaelmoor
