#pragma once

// Particle groups in three draw layers (0, 1, 2), emitted by kind 1000..1067. Each frame the
// owner calls Update once and, while drawing, DrawLayer or DrawLayerTinted for the layers it
// shows. The manager owns its groups; particles borrow their sprite and motion set, which must
// outlive them. Main thread only.

#include <cstdint>

#include "platform/rect.h"
#include "world/particle.h"
#include "world/particle_list.h"

namespace vaelmoor {

class jMapView;
class jSprite;
class jMotionSet;
class jObject;

inline constexpr int32_t kParticleKindFirst = 1000;
inline constexpr int32_t kParticleKindLast = 1067;
inline constexpr int32_t kParticlesPerGroup = 6;
inline constexpr int32_t kParticleLayers = 3;
// Below this render rate only the shed-exempt kinds are emitted.
inline constexpr int32_t kParticleSheddingFps = 30;
// Emissions farther than this beyond the screen around the camera are dropped.
inline constexpr float kParticleCullMargin = 300.0f;

// One group, created by one emission.
struct tagPARTICLELIST {
  Particle particles[kParticlesPerGroup];
  float timeStep = 0.4f;
  float drag = 0.01f;
  float gravity = 0.0f;
  int32_t count = 0;
  float restitution = 0.6f;
  uint8_t collide = 0;
  int32_t tag = 0;
};

class ParticleManager {
 public:
  ParticleManager() = default;
  ~ParticleManager();
  ParticleManager(const ParticleManager&) = delete;
  ParticleManager& operator=(const ParticleManager&) = delete;

  void Enable() { enabled_ = 1; }
  int32_t IsEnabled() const { return enabled_; }

  void Emit(int32_t kind, jSprite* sprite, jMotionSet* motionSet, int32_t motion, float x, float y,
            int32_t count, float gravity, uint32_t layer, uint8_t collide, int32_t tag, float vx,
            float vy, float angle, float scale, int8_t facing, uint8_t noCull);
  // Copies a prepared record into count particles (the sprite instances' enchant effects).
  void EmitFromTemplate(int32_t motion, float x, float y, int32_t count, float gravity,
                        uint32_t layer, uint8_t collide, int32_t tag, uint8_t noCull,
                        const Particle* templ, float timeStep, float drag);

  // One frame of every group; the camera does not take part.
  void Update(int32_t worldWidth, int32_t worldHeight, int32_t cameraX, int32_t cameraY);
  // One layer with a default colour, shifted by an offset (positions end rounded to a tenth).
  void DrawLayer(const Rect* view, int32_t layer, uint8_t red, uint8_t green, uint8_t blue,
                 int32_t offsetX, int32_t offsetY);
  // One layer tinted; kindFilter -1 draws every kind, another value only that kind in grey.
  void DrawLayerTinted(const Rect* view, int32_t layer, uint8_t red, uint8_t green, uint8_t blue,
                       int32_t kindFilter);
  // Frees every group; true.
  bool Clear();
  // Ends the first live particle of the kind that overlaps the effect object (searched in the
  // effect's layer) and answers its position; (-1, -1) when there is none.
  Point CatchParticle(const Rect* view, int32_t kind, const jObject* effect);

  // For inspection: the groups of a layer in list order.
  CList<tagPARTICLELIST*>& Layer(int32_t index) { return layers_[index]; }
  int32_t GroupCount(int32_t layer) const;

 private:
  // Emission steps shared by both forms: shedding and culling; false drops the emission.
  static bool PassesShedAndCull(int32_t kind, float x, float y, uint8_t noCull);
  static void SetUpGroup(tagPARTICLELIST& group, int32_t kind, int32_t count, float gravity,
                         uint8_t collide, int32_t tag);
  void SweepDeadGroups(int32_t layer);

  int32_t enabled_ = 0;
  CList<tagPARTICLELIST*> layers_[kParticleLayers];
};

// The scene-wide manager, created enabled right after the scene object; null before start-up
// and after shutdown.
extern ParticleManager* SceneParticles;
void CreateSceneParticles();
void ReleaseSceneParticles();

}  // namespace vaelmoor
