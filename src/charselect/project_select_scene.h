#pragma once

#include <string>

#include "charselect/select_scene.h"

namespace vaelmoor {

class jProject;

// The select screen's view of the one world scene (g_pProject) and its map view. Main thread.
class ProjectSelectScene : public SelectScene {
 public:
  bool LoadProject(const std::string& path) override;
  int32_t MapObjectCount(int32_t kind) const override;
  jObject* MapObject(int32_t kind, int32_t index) override;
  int32_t PlayerCount() const override;
  jObject_Player* Player(int32_t index) override;
  jObject_Player* CreatePlayer(jSprite* sprite, jMotionSet* motionSet, int32_t typeId, double x,
                               double y) override;
  void ResetPlayers() override;
  jObject* CreateMapObject(jSprite* sprite, jMotionSet* motionSet, int32_t objectId, int32_t motion,
                           int32_t x, int32_t y, int32_t kind, int32_t extra) override;
  void ResetFreeObjects(int32_t kind) override;
  void SetCameraPos(double x, double y) override;
  double CameraX() const override;
  double CameraY() const override;
  Rect ViewRect() const override;
  Rect WorldRect() const override;
  Rect LayerExtent(int32_t kind) const override;
  bool HitTest(const jObject& object, int32_t x, int32_t y) const override;
  bool BoxHitTest(const jObject& object, int32_t x, int32_t y) const override;
  void DrawBackground(int32_t r, int32_t g, int32_t b) override;
  void DrawTileLayer(int32_t layer, int32_t r, int32_t g, int32_t b) override;
  void DrawObjects(int32_t layer, int32_t r, int32_t g, int32_t b) override;
  void DrawForeground(int32_t r, int32_t g, int32_t b) override;
};

// The adapter while g_pProject and its map view exist, else null.
ProjectSelectScene* ProjectSelectSceneIfReady();

// The scene the select screen works on: the one put in place with SetSelectScene (not owned;
// null goes back to the world scene), else ProjectSelectSceneIfReady(). Null while neither exists,
// and every scene operation then does nothing.
SelectScene* CurrentSelectScene();
void SetSelectScene(SelectScene* scene);
// Loads a map project into the select screen's scene: the one put in place, else g_pProject
// (whose map view only exists once a project has loaded). False without a scene.
bool LoadSelectSceneProject(const std::string& path);

}  // namespace vaelmoor
