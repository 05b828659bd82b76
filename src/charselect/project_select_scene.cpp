/*
 * Forwards the select screen's scene calls to g_pProject and its map view, narrowing or clamping
 * arguments on the way and keeping no state of its own. CurrentSelectScene prefers the scene
 * placed in GetCharSelectState() and falls back to the adapter, which is handed out only while the
 * project and its map view both exist. Scene() and View() rely on that check, so get the pointer
 * again after anything that can drop either. Loading takes its own path, since it has to work
 * before a map view exists.
 */
#include "charselect/project_select_scene.h"

#include "charselect/char_select_state.h"
#include "objects/map_object.h"
#include "objects/player_object.h"
#include "platform/wide_text.h"
#include "world/map_view.h"
#include "world/object_hit_tests.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

jProject& Scene() {
  return *g_pProject;
}
jMapView& View() {
  return *g_pProject->mapView;
}

// Pins a tint value to a byte instead of letting it wrap: 300 becomes 255 and -5 becomes 0, where
// the bare cast would turn 300 into 44.
uint8_t Channel(int32_t v) {
  return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

bool LoadWorldProject(const std::string& path) {
  return g_pProject != nullptr && g_pProject->LoadProject(Utf8ToUtf16(path));
}

}  // namespace

ProjectSelectScene* ProjectSelectSceneIfReady() {
  static ProjectSelectScene adapter;
  return g_pProject != nullptr && g_pProject->mapView ? &adapter : nullptr;
}

SelectScene* CurrentSelectScene() {
  SelectScene* placed = GetCharSelectState().scene;
  return placed != nullptr ? placed : ProjectSelectSceneIfReady();
}

void SetSelectScene(SelectScene* scene) {
  GetCharSelectState().scene = scene;
}

// Does not go through CurrentSelectScene: before the first load there is no map view, so that
// would return null and the world project could not be loaded from here.
bool LoadSelectSceneProject(const std::string& path) {
  SelectScene* placed = GetCharSelectState().scene;
  return placed != nullptr ? placed->LoadProject(path) : LoadWorldProject(path);
}

bool ProjectSelectScene::LoadProject(const std::string& path) {
  return LoadWorldProject(path);
}

// A kind without a pool counts as 0, so a loop over it does not run. Entries below the count may
// still be idle, which is why MyCharSelect::Draw tests each for null and inUse.
int32_t ProjectSelectScene::MapObjectCount(int32_t kind) const {
  ObjectPool<jObject_Object>* pool = Scene().MapObjectPool(kind);
  return pool != nullptr ? pool->Made() : 0;
}

jObject* ProjectSelectScene::MapObject(int32_t kind, int32_t index) {
  return Scene().GetMapObject(kind, index);
}

int32_t ProjectSelectScene::PlayerCount() const {
  return Scene().players.Made();
}

jObject_Player* ProjectSelectScene::Player(int32_t index) {
  return Scene().GetPlayer(index);
}

jObject_Player* ProjectSelectScene::CreatePlayer(jSprite* sprite, jMotionSet* motionSet,
                                                 int32_t typeId, double x, double y) {
  return Scene().CreatePlayer(sprite, motionSet, typeId, 0, x, y, kDrawModeWorld, 1, 1.0f);
}

void ProjectSelectScene::ResetPlayers() {
  Scene().players.ResetAll();
}

// extra is narrowed to int8_t, so only values from -128 to 127 arrive unchanged.
jObject* ProjectSelectScene::CreateMapObject(jSprite* sprite, jMotionSet* motionSet,
                                             int32_t objectId, int32_t motion, int32_t x, int32_t y,
                                             int32_t kind, int32_t extra) {
  return Scene().CreateMapObjectEx(sprite, motionSet, objectId, motion, x, y, kind, 1,
                                   static_cast<int8_t>(extra), 1.0f);
}

void ProjectSelectScene::ResetFreeObjects(int32_t kind) {
  Scene().ResetFreeObjects(kind);
}

void ProjectSelectScene::SetCameraPos(double x, double y) {
  View().SetCameraPos(static_cast<float>(x), static_cast<float>(y));
}

double ProjectSelectScene::CameraX() const {
  return View().cameraX;
}
double ProjectSelectScene::CameraY() const {
  return View().cameraY;
}
Rect ProjectSelectScene::ViewRect() const {
  return *View().GetViewRect();
}
Rect ProjectSelectScene::WorldRect() const {
  return View().worldRect;
}

// The extents are packed: kind 8 reads index 3, not index 8. Any other kind gets the current view
// rectangle and never indexes the array.
Rect ProjectSelectScene::LayerExtent(int32_t kind) const {
  switch (kind) {
    case 1:
      return Scene().layerExtents[0];
    case 2:
      return Scene().layerExtents[1];
    case 3:
      return Scene().layerExtents[2];
    case 8:
      return Scene().layerExtents[3];
    default:
      return ViewRect();
  }
}

bool ProjectSelectScene::HitTest(const jObject& object, int32_t x, int32_t y) const {
  return object.HitTest(ViewRect(), x, y);
}

bool ProjectSelectScene::BoxHitTest(const jObject& object, int32_t x, int32_t y) const {
  return TestObjectBoxesInScene(g_pProject->mapView.get(), &object, static_cast<float>(x),
                                static_cast<float>(y));
}

// Paints back to front, so each layer covers the ones before it. Layer 8 is left to
// DrawForeground, which lets the caller put tiles, objects and buttons in between.
void ProjectSelectScene::DrawBackground(int32_t r, int32_t g, int32_t b) {
  jProject& scene = Scene();
  scene.DrawBackground(255, Channel(r), Channel(g), Channel(b));
  scene.DrawLayerObjects1(255, Channel(r), Channel(g), Channel(b));
  scene.DrawLayerObjects2(255, Channel(r), Channel(g), Channel(b));
  scene.DrawLayerObjects3(255, Channel(r), Channel(g), Channel(b));
  scene.DrawLayerObjects4(255, Channel(r), Channel(g), Channel(b));
}

void ProjectSelectScene::DrawTileLayer(int32_t layer, int32_t r, int32_t g, int32_t b) {
  Scene().DrawTileLayer(layer, 255, Channel(r), Channel(g), Channel(b));
}

void ProjectSelectScene::DrawObjects(int32_t layer, int32_t r, int32_t g, int32_t b) {
  Scene().Draw(layer, 255, Channel(r), Channel(g), Channel(b), nullptr, false);
}

void ProjectSelectScene::DrawForeground(int32_t r, int32_t g, int32_t b) {
  Scene().DrawLayerObjects8(255, Channel(r), Channel(g), Channel(b));
}

}  // namespace vaelmoor
