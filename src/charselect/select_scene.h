#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"

namespace vaelmoor {

class jObject;
class jObject_Player;
class jSprite;
class jMotionSet;

// Map-object kinds of the select project that the screen uses by number.
inline constexpr int32_t kButtonObjectKind = 5;  // the 200 buttons
inline constexpr int32_t kTopObjectKind = 7;     // drawn after the panels

// What the select screen needs of the world scene (the one jProject and its map view):
// ProjectSelectScene over the world scene; tests put small scenes of their own in place
// (SetSelectScene). Main thread only. Objects stay owned by the scene's pools.
class SelectScene {
 public:
  virtual ~SelectScene() = default;

  // Loads a map project into the scene (jProject::LoadProject); false when it failed.
  virtual bool LoadProject(const std::string& path) = 0;

  // The pools: map objects of kind 1..8 and the 250 player objects, by slot (null outside). The
  // counts are the slots made so far: the slots past them are free and fresh.
  virtual int32_t MapObjectCount(int32_t kind) const = 0;
  virtual jObject* MapObject(int32_t kind, int32_t index) = 0;
  virtual int32_t PlayerCount() const = 0;
  virtual jObject_Player* Player(int32_t index) = 0;
  // jProject::CreatePlayer (sprite, motionSet, typeId, motion 0, x, y, world drawing, facing
  // right, scale 1.0); null when the pool is full or either resource is missing.
  virtual jObject_Player* CreatePlayer(jSprite* sprite, jMotionSet* motionSet, int32_t typeId,
                                       double x, double y) = 0;
  // Resets every object of the player pool (jObject::Reset).
  virtual void ResetPlayers() = 0;
  // jProject::CreateMapObjectEx (sprite, motionSet, objectId, motion, x, y, kind, 1, extra, 1.0);
  // null when the pool is full.
  virtual jObject* CreateMapObject(jSprite* sprite, jMotionSet* motionSet, int32_t objectId,
                                   int32_t motion, int32_t x, int32_t y, int32_t kind,
                                   int32_t extra) = 0;
  // jProject::ResetFreeObjects for kinds 1, 2, 4, 7 and 8.
  virtual void ResetFreeObjects(int32_t kind) = 0;

  // The map view: camera, view rectangle, world rectangle and the layer extents of kinds 1..8.
  virtual void SetCameraPos(double x, double y) = 0;
  virtual double CameraX() const = 0;
  virtual double CameraY() const = 0;
  virtual Rect ViewRect() const = 0;
  virtual Rect WorldRect() const = 0;
  virtual Rect LayerExtent(int32_t kind) const = 0;

  // Hit tests at a screen point: the object's own test with the view rectangle
  // (jObject::HitTest) and the scene's object box test.
  virtual bool HitTest(const jObject& object, int32_t x, int32_t y) const = 0;
  virtual bool BoxHitTest(const jObject& object, int32_t x, int32_t y) const = 0;

  // Drawing with the ambience tint: the background and the four parallax object layers, a
  // tile layer (2 behind, 1 in front), the scene's objects of a layer without a local player,
  // and the foreground parallax layer.
  virtual void DrawBackground(int32_t r, int32_t g, int32_t b) = 0;
  virtual void DrawTileLayer(int32_t layer, int32_t r, int32_t g, int32_t b) = 0;
  virtual void DrawObjects(int32_t layer, int32_t r, int32_t g, int32_t b) = 0;
  virtual void DrawForeground(int32_t r, int32_t g, int32_t b) = 0;
};

}  // namespace vaelmoor
