#pragma once

// One particle: a small animated sprite moving under drag, gravity and its mass, bouncing on
// the map's floor lines and fading out. Kept in groups of up to six by a ParticleManager;
// coordinates are floats in the owner's space, angles degrees, time in update calls.

#include <cstddef>
#include <cstdint>

#include "platform/rect.h"

namespace vaelmoor {

class jSprite;
class jSpriteFrame;
class jMotionSet;
class jObject;
struct MotionFrame;

// What every particle of one layer's draw reads: the view and the screen size of the cull, read
// once for the layer, and the frame looked up last. The particles of one group share their
// sprite and motion set and most show the same frame, so the next one that asks for the same
// motion set, motion, frame and sprite takes the record and sprite frame found for it. Lives
// for one layer's draw, which changes no motion set or sprite.
struct ParticleView {
  Rect view;
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;
  const jMotionSet* lastMotionSet = nullptr;
  const jSprite* lastSprite = nullptr;
  int32_t lastMotion = -1;
  int32_t lastFrame = -1;
  const MotionFrame* lastRecord = nullptr;
  jSpriteFrame* lastSpriteFrame = nullptr;
};
// The view with the screen's current size.
ParticleView MakeParticleView(const Rect& view);

// The fields a draw reads come first, in one cache line (the particle starts one): a layer's
// draw walks every live particle and reads nothing else of it.
struct alignas(64) Particle {
  // Every field but the own colour back to its start value (kind -1, not live).
  void Init();
  // Selects motion m when it exists, rewinds to frame 0 and loads that frame's delay.
  void StartMotion(int32_t m);
  // Ignored when f is not a frame of the current motion.
  void SetFrame(int32_t f);

  const MotionFrame* CurrentFrameRecord() const;
  jSpriteFrame* CurrentSpriteFrame() const;
  int32_t MotionFrameCount() const;
  // On the last frame of the motion with its delay below 1.
  bool IsAtEnd() const;
  float GetXRounded() const;
  float GetYRounded() const;

  // Life count-down, fading, scaling and frame stepping; nothing without a frame record.
  void Animate();
  // rgb is 0x00RRGGBB; the particle's own alpha goes on top.
  void Draw(ParticleView& target, uint32_t rgb);

  // Physics and floor contact; worldHeight is that of the running update.
  void Move(float dt, float gravity, int32_t worldWidth, int32_t worldHeight);
  int32_t FindFloorY(float px, float py, float fallSpeed, int8_t& layer, int32_t worldHeight) const;
  void CollideWithFloor(float dt, float restitution, int32_t worldHeight);

  // Hit tests against the screen view.
  bool GetDrawBox(const Rect& view, Rect* out) const;
  bool OverlapsObject(const Rect& view, const jObject* object) const;

  int32_t kind = -1;
  uint8_t live = 0;
  int8_t facing = 1;
  jSprite* sprite = nullptr;        // not owned
  jMotionSet* motionSet = nullptr;  // not owned
  int32_t motion = 0;
  int32_t frame = 0;
  float x = 0.0f;
  float y = 0.0f;
  float alpha = 255.0f;
  float scale = 1.0f;
  float angle = 0.0f;
  uint8_t still = 0;
  uint8_t fading = 0;
  uint8_t scaling = 0;
  uint8_t phase = 0;
  float alphaStep = 0.0f;
  float scaleStep = 0.0f;
  int32_t life = 0;
  float vx = 0.0f;
  float vy = 0.0f;
  float ax = 0.0f;
  float ay = 0.0f;
  float mass = 0.0f;
  int8_t floorLayer = -1;
  uint8_t animate = 1;
  uint8_t loop = 0;
  // Own colour: only template emission sets it; emitted particles keep white.
  float red = 255.0f;
  float green = 255.0f;
  float blue = 255.0f;
  float forceX = 0.0f;
  float forceY = 0.0f;
  float angleBase = 0.0f;
  int32_t delay = 0;
};
static_assert(offsetof(Particle, angle) + sizeof(float) <= 64, "a draw reads one cache line");

}  // namespace vaelmoor
