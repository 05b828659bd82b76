/*
 * Owns the particle groups and carries them from emission to deletion. An emission fills a
 * heap-allocated group and appends it to one layer's list; Update runs behaviour, physics and
 * animation over it, and a sweep frees it once no particle is live. Drawing walks the same lists
 * and works out a colour per particle. A list has a single cursor that these walks share, so one
 * walk of a layer must not start inside another.
 */
#include "world/particle_manager.h"

#include <cmath>
#include <memory>
#include <new>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "objects/round_tenth.h"
#include "world/map_view.h"
#include "world/particle_kinds.h"
#include "world/scene_map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {

// A borrowed pointer, null before CreateSceneParticles and after ReleaseSceneParticles, so users
// test it first.
ParticleManager* SceneParticles = nullptr;

namespace {

std::unique_ptr<ParticleManager>& SceneParticlesOwner() {
  static std::unique_ptr<ParticleManager> owner;
  return owner;
}

// Expects alpha from 0 to 255: the fraction is cut and only the low byte kept, so 254.9 gives 254
// but 260 would give 4.
uint8_t Grey(float alpha) {
  return static_cast<uint8_t>(static_cast<int32_t>(alpha));
}

uint32_t Packed(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

// The multiplication copies the byte into the three channels: 0x80 gives 0x808080.
uint32_t GreyRgb(float alpha) {
  return Grey(alpha) * 0x010101u;
}

// The colour rule of the kind drawn last, kept through one layer's draw: a group's particles
// share their kind.
struct KindRule {
  int32_t kind = -1;
  ParticleColourRule rule = ColourRuleOfKind(-1);

  ParticleColourRule Of(int32_t k) {
    if (k != kind) {
      kind = k;
      rule = ColourRuleOfKind(k);
    }
    return rule;
  }
};

// The drawing colour (0x00RRGGBB) of a particle by its kind's rule; `ownColour` is false for the
// tinted draw. Packed in registers: bytes stored one by one and read back as a word stall.
uint32_t ColourOf(const Particle& p, ParticleColourRule rule, uint8_t red, uint8_t green,
                  uint8_t blue, bool ownColour) {
  switch (rule) {
    case ParticleColourRule::kA:
      return GreyRgb(p.alpha);
    case ParticleColourRule::kB:
      if (!ownColour) return GreyRgb(p.alpha);
      return Packed(static_cast<uint8_t>(static_cast<int32_t>(p.red)),
                    static_cast<uint8_t>(static_cast<int32_t>(p.green)),
                    static_cast<uint8_t>(static_cast<int32_t>(p.blue)));
    case ParticleColourRule::kC: {
      // Alpha 200 gives 0x9696C8. Emit starts kind 1004 at 56 or more and its rule raises low
      // values, which keeps the difference positive; an alpha under 50 would wrap.
      const auto dim = static_cast<uint8_t>(static_cast<int32_t>(p.alpha) - 50);
      return Packed(dim, dim, Grey(p.alpha));
    }
    case ParticleColourRule::kD: {
      const auto part = [&p](uint8_t c) {
        // Scales the tint by alpha: 200 at alpha 127.5 gives 100.
        return static_cast<uint8_t>(static_cast<int32_t>(static_cast<float>(c) * p.alpha / 255.0f));
      };
      return Packed(part(red), part(green), part(blue));
    }
    case ParticleColourRule::kDefault:
      break;
  }
  return Packed(red, green, blue);
}

}  // namespace

ParticleManager::~ParticleManager() {
  Clear();
}

int32_t ParticleManager::GroupCount(int32_t layer) const {
  return layer >= 0 && layer < kParticleLayers ? layers_[layer].GetCount() : 0;
}

bool ParticleManager::PassesShedAndCull(int32_t kind, float x, float y, uint8_t noCull) {
  // Tested ahead of noCull, so noCull does not save a kind from shedding.
  if (RenderFps < kParticleSheddingFps && !IsShedExemptKind(kind)) return false;
  if (noCull != 0) return true;
  // Without a map there is no camera to cull against: everything is emitted.
  const jMapView* view = SceneMapView();
  if (view == nullptr) return true;
  const float left = view->cameraX - kParticleCullMargin;
  // With the camera at 1000 and a screen 800 wide, x passes up to 1800 plus the margin, edge
  // included.
  const float right = view->cameraX + static_cast<float>(GetScreenWidth()) + kParticleCullMargin;
  const float top = view->cameraY - kParticleCullMargin;
  const float bottom = view->cameraY + static_cast<float>(GetScreenHeight()) + kParticleCullMargin;
  return !(x < left || x > right || y < top || y > bottom);
}

// Runs before the particles are set up, since a kind may then replace drag. count must already be
// limited to kParticlesPerGroup, as later walks index the particle array with it.
void ParticleManager::SetUpGroup(tagPARTICLELIST& group, int32_t kind, int32_t count, float gravity,
                                 uint8_t collide, int32_t tag) {
  group.drag = 0.01f;
  group.timeStep = TimeStepOfKind(kind);
  group.count = count;
  group.gravity = gravity;
  group.restitution = RestitutionOfKind(kind);
  group.collide = collide;
  group.tag = tag;
}

void ParticleManager::Emit(int32_t kind, jSprite* sprite, jMotionSet* motionSet, int32_t motion,
                           float x, float y, int32_t count, float gravity, uint32_t layer,
                           uint8_t collide, int32_t tag, float vx, float vy, float angle,
                           float scale, int8_t facing, uint8_t noCull) {
  // layer is unsigned, so a negative number converted by the caller also counts as above 2.
  if (enabled_ == 0 || sprite == nullptr || motionSet == nullptr || layer > 2) return;
  if (!PassesShedAndCull(kind, x, y, noCull)) return;
  // Only the upper end is limited. A count of 0 or less appends a group without particles, which a
  // later sweep frees.
  if (count > kParticlesPerGroup) count = kParticlesPerGroup;
  auto* group = new (std::nothrow) tagPARTICLELIST();  // owned by the manager from here
  if (group == nullptr) return;
  SetUpGroup(*group, kind, count, gravity, collide, tag);
  const ParticleEmitArgs args{vx, vy, angle, scale, facing, count};
  for (int32_t i = 0; i < count; ++i) {
    Particle& p = group->particles[i];
    p.Init();
    p.mass = 5.0f;
    p.x = x;
    p.y = y;
    p.loop = 1;
    p.floorLayer = static_cast<int8_t>(layer);
    p.kind = kind;
    p.sprite = sprite;
    p.live = 1;
    p.motionSet = motionSet;
    // Needs the motion set stored above and must precede the kind's set-up, which may read the
    // current frame.
    p.StartMotion(motion);
    p.scale = 1.0f;
    p.facing = facing;
    SetUpParticleKind(p, *group, i, args);
  }
  // Groups are separate allocations, so a behaviour that emits during Update keeps a valid
  // reference to its own particle.
  layers_[layer].AddTail(group);
}

// Copies chosen fields of templ and does not call SetUpParticleKind, though the kind's per-update
// rule still runs later. alpha, phase and angleBase are not copied and keep their start values.
void ParticleManager::EmitFromTemplate(int32_t motion, float x, float y, int32_t count,
                                       float gravity, uint32_t layer, uint8_t collide, int32_t tag,
                                       uint8_t noCull, const Particle* templ, float timeStep,
                                       float drag) {
  if (enabled_ == 0 || templ == nullptr || templ->sprite == nullptr || layer > 2) return;
  if (!PassesShedAndCull(templ->kind, x, y, noCull)) return;
  if (count > kParticlesPerGroup) count = kParticlesPerGroup;
  auto* group = new (std::nothrow) tagPARTICLELIST();  // owned by the manager from here
  if (group == nullptr) return;
  SetUpGroup(*group, templ->kind, count, gravity, collide, tag);
  for (int32_t i = 0; i < count; ++i) {
    Particle& p = group->particles[i];
    p.Init();
    p.mass = templ->mass;
    p.kind = templ->kind;
    p.sprite = templ->sprite;
    p.motionSet = templ->motionSet;
    p.loop = templ->loop;
    p.facing = templ->facing;
    p.scale = templ->scale;
    p.angle = templ->angle;
    p.red = templ->red;
    p.green = templ->green;
    p.blue = templ->blue;
    p.vx = templ->vx;
    p.vy = templ->vy;
    p.life = templ->life;
    p.animate = templ->animate;
    p.x = x;
    p.y = y;
    p.floorLayer = static_cast<int8_t>(layer);
    p.live = 1;
    p.StartMotion(motion);
    // A step of 0 leaves the flag off; the template's own flag is not read.
    if (templ->alphaStep != 0.0f) {
      p.fading = 1;
      p.alphaStep = templ->alphaStep;
    }
    if (templ->scaleStep != 0.0f) {
      p.scaling = 1;
      p.scaleStep = templ->scaleStep;
    }
  }
  if (count >= 1) {
    group->timeStep = timeStep;
    group->drag = drag;
  }
  layers_[layer].AddTail(group);
}

// Layers run in order, so a group emitted during the walk into an earlier layer waits for the next
// update, while one for the same or a later layer is updated now.
void ParticleManager::Update(int32_t worldWidth, int32_t worldHeight, int32_t /*cameraX*/,
                             int32_t /*cameraY*/) {
  if (enabled_ == 0) return;
  for (int32_t layer = 0; layer < kParticleLayers; ++layer) {
    CList<tagPARTICLELIST*>& list = layers_[layer];
    list.ResetCursor();
    // Groups a behaviour emits into this layer join the walk at its tail.
    while (tagPARTICLELIST* group = list.GetNext()) {
      for (int32_t i = 0; i < group->count; ++i) {
        Particle& p = group->particles[i];
        if (p.live == 0) continue;
        if (p.kind >= kParticleKindFirst && p.kind <= kParticleKindLast) {
          RunParticleBehaviour(p, *this);
        }
        if (p.still == 0) {
          // Drag acts against the velocity: vx 10 with drag 0.03 gives -0.3. The force is written
          // anew, so it does not build up.
          p.forceX = -p.vx * group->drag;
          p.forceY = -p.vy * group->drag;
          p.Move(group->timeStep, group->gravity, worldWidth, worldHeight);
          if (group->collide != 0)
            p.CollideWithFloor(group->timeStep, group->restitution, worldHeight);
        }
        p.Animate();
      }
    }
    SweepDeadGroups(layer);
  }
}

void ParticleManager::SweepDeadGroups(int32_t layer) {
  CList<tagPARTICLELIST*>& list = layers_[layer];
  list.ResetCursor();
  // The walk counts against the shrinking group count, so a dead group near the end of the
  // list may wait for the next update.
  for (int32_t index = 0; index < list.GetCount(); ++index) {
    // With three dead groups one sweep removes two: the count falls to 2, then 1, and index 2 ends
    // the loop.
    tagPARTICLELIST* group = list.GetNext();
    if (group == nullptr) break;
    bool anyLive = false;
    for (int32_t i = 0; i < group->count && !anyLive; ++i) anyLive = group->particles[i].live != 0;
    if (anyLive) continue;
    // Remove steps the cursor back, so the next GetNext yields the group after this one. The list
    // frees only its node, so the group is deleted here.
    list.Remove(group);
    delete group;
  }
}

void ParticleManager::DrawLayer(const Rect* view, int32_t layer, uint8_t red, uint8_t green,
                                uint8_t blue, int32_t offsetX, int32_t offsetY) {
  if (enabled_ == 0 || view == nullptr || layer < 0 || layer >= kParticleLayers) return;
  const auto fx = static_cast<float>(offsetX);
  const auto fy = static_cast<float>(offsetY);
  CList<tagPARTICLELIST*>& list = layers_[layer];
  list.ResetCursor();
  // Most sprite instances' managers hold no group: they read no screen size.
  if (list.GetCount() == 0) return;
  ParticleView target = MakeParticleView(*view);
  KindRule rules;
  while (tagPARTICLELIST* group = list.GetNext()) {
    for (int32_t i = 0; i < group->count; ++i) {
      Particle& p = group->particles[i];
      if (p.live == 0) continue;
      // Moves the particle by the offset for the draw; the lines after Draw move it back. Both
      // ways pass through RoundTenth, so drawing can slightly change the stored position.
      p.x = RoundTenth(RoundTenth(p.x) + fx);
      p.y = RoundTenth(RoundTenth(p.y) + fy);
      p.Draw(target, ColourOf(p, rules.Of(p.kind), red, green, blue, true));
      p.x = RoundTenth(RoundTenth(p.x) - fx);
      p.y = RoundTenth(RoundTenth(p.y) - fy);
    }
  }
}

void ParticleManager::DrawLayerTinted(const Rect* view, int32_t layer, uint8_t red, uint8_t green,
                                      uint8_t blue, int32_t kindFilter) {
  if (enabled_ == 0 || view == nullptr || layer < 0 || layer >= kParticleLayers) return;
  CList<tagPARTICLELIST*>& list = layers_[layer];
  list.ResetCursor();
  if (list.GetCount() == 0) return;
  ParticleView target = MakeParticleView(*view);
  KindRule rules;
  while (tagPARTICLELIST* group = list.GetNext()) {
    for (int32_t i = 0; i < group->count; ++i) {
      Particle& p = group->particles[i];
      if (p.live == 0) continue;
      if (kindFilter == -1) {
        p.Draw(target, ColourOf(p, rules.Of(p.kind), red, green, blue, false));
      } else if (p.kind == kindFilter) {
        // With a filter only that kind is drawn, in grey by its alpha; the tint and the kind's
        // rule are not used.
        p.Draw(target, GreyRgb(p.alpha));
      }
    }
  }
}

bool ParticleManager::Clear() {
  for (CList<tagPARTICLELIST*>& list : layers_) {
    list.ResetCursor();
    while (tagPARTICLELIST* group = list.GetNext()) delete group;
    // Must follow the deletions directly, as the nodes still hold pointers to the deleted groups.
    list.RemoveAll();
  }
  return true;
}

void CreateSceneParticles() {
  std::unique_ptr<ParticleManager>& owner = SceneParticlesOwner();
  if (owner) return;
  owner = std::make_unique<ParticleManager>();
  owner->Enable();
  SceneParticles = owner.get();
}

void ReleaseSceneParticles() {
  // Cleared first, so nothing finds the manager through this pointer while it is being destroyed.
  SceneParticles = nullptr;
  SceneParticlesOwner().reset();
}

}  // namespace vaelmoor
