/*
 * Turns a kind number into behaviour through switches: group constants, birth values, a rule run
 * at the start of an update and a landing reaction. Birth values go once on top of the common ones
 * Emit has set; the per-update rule then steers the same fields before physics and Animate run.
 * The steps pass state to one another in the particle itself: motion tells falling from landed,
 * phase and angleBase hold small per-kind state, and life thresholds start fades. Some rules emit,
 * so a call here can add groups to a manager in the middle of its update.
 */
#include "world/particle_kinds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/crt_random.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "tables/string_tbl.h"
#include "world/particle.h"
#include "world/particle_manager.h"
#include "world/scene_effect_sprite_port.h"

namespace vaelmoor {

namespace {

// The sprite name that gives kind 1022 its short life.
inline constexpr int32_t kShortRollTextId = 1090119;
// Effects of the landing reaction of kind 1025: the splash and the drop.
inline constexpr int32_t kSplashEffect = 2903;
inline constexpr int32_t kDropEffect = 2904;

// The string-table text of that name; "NonData" without a table.
std::u16string_view ShortRollText() {
  return StringText(kShortRollTextId);
}

// Cuts toward zero, so 127.5 gives 127 and -7.9 gives -7. The value must fit an int32_t, or the
// cast is undefined.
int32_t Trunc(float v) {
  return static_cast<int32_t>(v);
}

// Only arms the fade; Animate applies it. The step is signed, so -12 lowers alpha and 10 raises
// it, and a later call replaces the step.
void Fade(Particle& p, float step) {
  p.fading = 1;
  p.alphaStep = step;
}

void Grow(Particle& p, float step) {
  p.scaling = 1;
  p.scaleStep = step;
}

void Velocity(Particle& p, const ParticleEmitArgs& a) {
  p.vx = a.vx;
  p.vy = a.vy;
}

void Angle(Particle& p, const ParticleEmitArgs& a) {
  p.angle = a.angle;
  p.angleBase = a.angle;
}

// The common "life, v, s, a" row.
void Moving(Particle& p, const ParticleEmitArgs& a, int32_t life, bool scaled, bool angled) {
  p.life = life;
  Velocity(p, a);
  if (scaled) p.scale = a.scale;
  if (angled) Angle(p, a);
}

// rand() modulo n as the start frame; n of 0 keeps frame 0.
void RandomStartFrame(Particle& p, int32_t n) {
  // The test for 0 also keeps the modulo from dividing by zero. An n of 8 gives 0 to 7, and
  // SetFrame ignores a number the motion does not have.
  if (n != 0) p.SetFrame(CrtRand() % n);
}

int32_t ImageWidth(const jSpriteFrame* frame) {
  return frame != nullptr && frame->image ? frame->image->width : 0;
}

// Places the next link of a kind 1039 chain, in the scene's manager even when p belongs to
// another. Motions 0 to 3 lead up to 4 and 5 to 7 lead up to 8; other motions end the chain, so it
// is finite.
void EmitChainLink(const Particle& p) {
  if (SceneParticles == nullptr) return;
  int32_t next;
  float nx, ny;
  if (p.motion >= 0 && p.motion <= 3) {
    next = p.motion + 1;
    // From x 100 the next link lies at 125 for facing 1 and at 75 for facing -1.
    nx = p.GetXRounded() + static_cast<float>(p.facing) * 25.0f;
    ny = p.GetYRounded();
  } else if (p.motion >= 5 && p.motion <= 7) {
    next = p.motion + 1;
    nx = p.GetXRounded() + static_cast<float>(p.facing) * 22.0f;
    ny = p.GetYRounded() - 10.0f;
  } else {
    return;
  }
  // A floorLayer of -1 would become 4294967295 here, which Emit refuses as above 2.
  SceneParticles->Emit(1039, p.sprite, p.motionSet, next, nx, ny, 1, 0.0f,
                       static_cast<uint32_t>(static_cast<int32_t>(p.floorLayer)), 1, 0, 0.0f, 0.0f,
                       0.0f, 0.5f, p.facing, 0);
}

}  // namespace

// The result depends on kind alone, which lets a layer's draw keep the last rule while the kind
// stays the same. Unlisted kinds, -1 among them, get kDefault.
ParticleColourRule ColourRuleOfKind(int32_t kind) {
  switch (kind) {
    case 1001:
    case 1016:
    case 1017:
    case 1018:
    case 1023:
    case 1054:
    case 1055:
    case 1056:
      return ParticleColourRule::kA;
    case 1002:
    case 1005:
    case 1010:
    case 1019:
    case 1020:
    case 1021:
    case 1036:
    case 1037:
    case 1038:
    case 1039:
    case 1042:
    case 1043:
    case 1044:
    case 1046:
    case 1047:
    case 1048:
    case 1049:
    case 1050:
    case 1051:
    case 1058:
    case 1061:
    case 1065:
      return ParticleColourRule::kB;
    case 1004:
      return ParticleColourRule::kC;
    case 1033:
      return ParticleColourRule::kD;
    default:
      return ParticleColourRule::kDefault;
  }
}

bool IsShedExemptKind(int32_t kind) {
  switch (kind) {
    case 1002:
    case 1010:
    case 1035:
    case 1051:
    case 1058:
    case 1059:
      return true;
    default:
      return false;
  }
}

float TimeStepOfKind(int32_t kind) {
  switch (kind) {
    case 1002:
    case 1014:
    case 1035:
    case 1058:
      return 0.6f;
    case 1021:
      return 0.8f;
    default:
      return 0.4f;
  }
}

// The four kinds with a landing reaction are among those given 0. Template emission keeps this
// value but replaces the time step.
float RestitutionOfKind(int32_t kind) {
  switch (kind) {
    case 1003:
    case 1011:
    case 1022:
    case 1025:
    case 1026:
    case 1040:
    case 1057:
      return 0.0f;
    default:
      return 0.6f;
  }
}

// Runs once for a new particle, after Init and after Emit has set mass 5, scale 1, loop 1 and the
// start motion; what a case leaves out keeps those values, with alpha 255 and life 0 from Init. A
// case that writes group.drag replaces the 0.01 of SetUpGroup for the whole group. Template
// emission does not come through here. The random draws share one sequence, so reordering them
// changes later results.
void SetUpParticleKind(Particle& p, tagPARTICLELIST& group, int32_t index,
                       const ParticleEmitArgs& a) {
  switch (p.kind) {
    case 1000: {
      // index picks one of six directions at a speed of about 7, from straight up round to just
      // below the horizontal.
      static constexpr float kFan[kParticlesPerGroup][2] = {
          {0.0f, -7.0f}, {2.7f, -6.5f}, {5.0f, -5.0f}, {6.5f, -2.7f}, {7.0f, 0.0f}, {6.5f, 2.7f}};
      p.life = 400;
      p.vx = kFan[index][0];
      p.vy = kFan[index][1];
      p.mass = 2.0f;
      break;
    }
    case 1001:
      p.life = 40;
      p.scale = a.scale;
      Fade(p, -12.0f);
      Grow(p, -0.05f);
      break;
    case 1002:
      p.life = 60;
      Velocity(p, a);
      Fade(p, -3.0f);
      p.mass = 6.0f;
      break;
    case 1003:
      Moving(p, a, 600, true, true);
      p.mass = 1.0f;
      break;
    case 1004:
      p.life = -1;
      p.scale = a.scale;
      Angle(p, a);
      p.alpha = static_cast<float>(56 + CrtRand() % 200);
      break;
    case 1005:
      p.life = -1;
      p.alpha = static_cast<float>(56 + CrtRand() % 200);
      break;
    case 1006:
      p.life = -1;
      p.vx = static_cast<float>(32 + CrtRand() % 2);
      p.vy = 3.0f;
      group.drag = 0.0f;
      break;
    case 1007: {
      p.life = -1;
      // Gives 5 to 8 as the factor on the caller's vx; rise gives 8 to 10 and is negated, so the
      // particle starts upwards.
      const int32_t spread = 5 + CrtRand() % 4;
      const int32_t rise = 8 + CrtRand() % 3;
      p.vx = static_cast<float>(spread) * a.vx;
      p.vy = -(static_cast<float>(rise) + std::fabs(RandomUnitFloat()));
      p.scale = std::fabs(RandomUnitFloat());
      break;
    }
    case 1008:
    case 1024:
      p.life = 60 + CrtRand() % 10;
      Velocity(p, a);
      p.scale = a.scale;
      p.angle = static_cast<float>(CrtRand() % 360);
      Fade(p, -10.0f);
      Grow(p, p.kind == 1008 ? 0.06f : 0.04f);
      break;
    case 1009:
      Moving(p, a, 60, true, true);
      Fade(p, -4.0f);
      Grow(p, 0.008f);
      break;
    case 1010:
      Moving(p, a, 175, true, false);
      Fade(p, -1.4f);
      Grow(p, 0.008f);
      group.drag = 0.03f;
      break;
    case 1011:
    case 1025:
      Moving(p, a, 250, true, true);
      p.mass = 2.0f;
      p.x = p.x + static_cast<float>(CrtRand() % 200 - 100);
      break;
    case 1012:
      p.life = 40;
      Velocity(p, a);
      Fade(p, -20.0f);
      break;
    case 1013:
      p.life = 45 + CrtRand() % 10;
      Velocity(p, a);
      p.scale = a.scale;
      p.angle = static_cast<float>(CrtRand() % 360);
      Fade(p, -5.0f);
      Grow(p, 0.02f);
      break;
    case 1014:
      p.life = 45 + CrtRand() % 10;
      Velocity(p, a);
      Fade(p, -15.0f);
      break;
    case 1015:
      Moving(p, a, 60, true, true);
      Fade(p, -4.0f);
      break;
    case 1016:
      Moving(p, a, 120, true, false);
      Fade(p, -4.0f);
      Grow(p, 0.002f);
      break;
    case 1017:
      Moving(p, a, 80, true, false);
      Fade(p, -10.0f);
      Grow(p, 0.03f);
      break;
    case 1018:
      Moving(p, a, 30, true, false);
      Fade(p, -10.0f);
      break;
    case 1019:
      Moving(p, a, 20, true, false);
      Fade(p, -5.0f);
      Grow(p, -0.02f);
      group.drag = 0.03f;
      break;
    case 1020:
      Moving(p, a, 80, true, false);
      Fade(p, -3.0f);
      group.drag = 0.03f;
      break;
    case 1021:
      Moving(p, a, 40, true, false);
      Fade(p, -6.0f);
      Grow(p, 0.1f);
      group.drag = 0.03f;
      break;
    case 1022: {
      const bool shortRoll = p.sprite != nullptr && p.sprite->name2.view() == ShortRollText();
      Moving(p, a, shortRoll ? 100 : 200, true, true);
      p.mass = 1.0f;
      break;
    }
    case 1023:
      Moving(p, a, 800, true, true);
      Fade(p, 10.0f);
      p.mass = 1.0f;
      p.alpha = 0.0f;
      break;
    case 1026:
      Moving(p, a, 800, true, true);
      p.mass = 1.0f;
      break;
    case 1027:
      Moving(p, a, 200, true, true);
      p.mass = 1.0f;
      break;
    case 1028:
      Moving(p, a, 60, true, false);
      Fade(p, -20.0f);
      break;
    case 1029:
      Moving(p, a, 120, true, false);
      Grow(p, -0.06f);
      break;
    case 1030:
      Moving(p, a, 80, true, false);
      Fade(p, -6.0f);
      Grow(p, 0.03f);
      break;
    case 1031:
      Moving(p, a, 90 + CrtRand() % 20, true, true);
      Grow(p, 0.01f);
      p.mass = 1.0f;
      group.drag = 0.02f;
      break;
    case 1032:
      Moving(p, a, 60 + CrtRand() % 20, true, true);
      Grow(p, 0.015f);
      p.mass = 1.0f;
      group.drag = 0.6f;
      break;
    case 1033:
    case 1043: {
      p.life = 60;
      // Even indices fly against the given velocity and odd ones along it: with vx 3, particles 0
      // and 1 leave at -3 and 3.
      const float sign = index % 2 == 0 ? -1.0f : 1.0f;
      p.vx = sign * a.vx;
      p.vy = sign * a.vy;
      p.scale = a.scale;
      Angle(p, a);
      Fade(p, -10.3f);
      Grow(p, 0.02f);
      p.mass = 1.0f;
      group.drag = 0.3f;
      const bool threeFrames =
          p.kind == 1033 && p.motionSet != nullptr && p.motionSet->GetMotionValue(0) == 3;
      if (threeFrames) {
        p.SetFrame(0);
      } else {
        const MotionFrame* record = p.CurrentFrameRecord();
        RandomStartFrame(p, record != nullptr ? record->delay : 0);
      }
      break;
    }
    case 1034: {
      p.life = 15;
      // Spreads the group round the circle with up to 4 degrees of jitter: count 6 and index 2
      // give 120 to 124. count cannot be 0 here, because Emit's loop would not have run.
      const int32_t degrees = 360 / a.count * index + CrtRand() % 5;
      const double theta = static_cast<double>(degrees) * std::numbers::pi / 180.0;
      const float u = a.vx;
      const float w = a.vy - 14.0f + static_cast<float>(CrtRand() % 28);
      const auto c = static_cast<float>(std::cos(theta));
      const auto s = static_cast<float>(std::sin(theta));
      // Rotates (u, w) by theta; at 90 degrees the result is (w, -u).
      p.vx = u * c + w * s;
      p.vy = -u * s + w * c;
      p.scale = a.scale;
      Angle(p, a);
      Fade(p, -1.3f);
      Grow(p, -0.24f);
      p.mass = 1.0f;
      group.drag = 0.1f;
      RandomStartFrame(p, p.motionSet != nullptr ? p.motionSet->GetMotionValue(0) : 0);
      p.animate = 0;
      break;
    }
    case 1035:
      Moving(p, a, 100, true, false);
      Grow(p, 0.015f);
      break;
    case 1036:
      Moving(p, a, 110, true, false);
      Fade(p, -5.0f);
      Grow(p, 0.08f);
      break;
    case 1037:
      Moving(p, a, 80, true, false);
      Fade(p, -6.0f);
      Grow(p, 0.1f);
      p.mass = 2.0f;
      group.drag = 2.0f;
      break;
    case 1038:
      Moving(p, a, 120, true, false);
      p.mass = 1.0f;
      group.drag = 0.02f;
      break;
    case 1039:
      Moving(p, a, 80, true, false);
      p.mass = 1.0f;
      group.drag = 0.5f;
      break;
    case 1040:
      Moving(p, a, 1400, true, true);
      p.mass = 3.0f;
      break;
    case 1042:
      p.life = 50;
      p.vx = a.vx;
      p.vy = -1.0f;
      p.scale = 0.4f;
      Fade(p, -5.0f);
      Grow(p, -0.01f);
      group.drag = 0.03f;
      break;
    case 1044:
      p.life = 60 + CrtRand() % 10;
      Velocity(p, a);
      p.angle = static_cast<float>(CrtRand() % 360);
      // Here angleBase holds a turning direction, -1 or 1, which the per-update rule multiplies by
      // 10 degrees.
      p.angleBase = CrtRand() % 2 == 0 ? -1.0f : 1.0f;
      Fade(p, -1.0f);
      break;
    case 1045:
      Moving(p, a, 250, true, false);
      p.mass = 2.0f;
      break;
    case 1046:
      p.life = 46;
      p.scale = a.scale;
      break;
    case 1047:
      Moving(p, a, 80, true, false);
      break;
    case 1048:
      Moving(p, a, 40 + CrtRand() % 10, true, false);
      Fade(p, -1.4f);
      Grow(p, 0.008f);
      group.drag = 0.03f;
      break;
    case 1049:
      p.life = 40 + CrtRand() % 10;
      Velocity(p, a);
      Fade(p, -7.4f);
      break;
    case 1050:
      Moving(p, a, 150, true, false);
      Fade(p, -1.0f);
      Grow(p, 0.01f);
      break;
    case 1051:
      Moving(p, a, 87, true, false);
      Fade(p, 50.0f);
      p.alpha = 0.0f;
      break;
    case 1052:
      Moving(p, a, 80, true, false);
      // For this kind the angle argument carries the start alpha and is not used as a rotation.
      p.alpha = a.angle;
      // Shifts by one image width in the facing direction, or not at all without an image. Facing,
      // sprite and frame must be set by now, which Emit does before the call.
      p.x = p.x +
            static_cast<float>(p.facing) * static_cast<float>(ImageWidth(p.CurrentSpriteFrame()));
      break;
    case 1053:
      Moving(p, a, 80, true, false);
      Fade(p, -5.4f);
      p.mass = 0.6f;
      group.drag = 0.03f;
      break;
    case 1054:
      Moving(p, a, 70, true, false);
      Fade(p, 2.0f);
      Grow(p, 0.03f);
      break;
    case 1055:
      Moving(p, a, 80, true, false);
      Fade(p, 5.0f);
      Grow(p, 0.03f);
      break;
    case 1056:
      Moving(p, a, 80, true, false);
      Fade(p, 2.3f);
      Grow(p, 0.03f);
      break;
    case 1057: {
      p.life = 800;
      p.vx = -(static_cast<float>(CrtRand() % 10) + a.vx);
      p.vy = a.vy;
      // A caller's scale of 1 becomes 0.7 for these four motions and 1.01 for the others.
      const bool smaller = p.motion == 0 || p.motion == 5 || p.motion == 8 || p.motion == 10;
      p.scale = smaller ? a.scale - 0.3f : a.scale + 0.01f;
      Angle(p, a);
      Fade(p, 50.0f);
      p.mass = 0.9f;
      break;
    }
    case 1058:
      p.life = 50;
      Velocity(p, a);
      Fade(p, -10.0f);
      break;
    case 1059:
      p.life = 80 + CrtRand() % 10;
      Velocity(p, a);
      Fade(p, -10.0f);
      p.mass = 2.0f;
      break;
    case 1060:
      p.life = 40;
      p.scale = 2.0f;
      p.angle = 20.0f;
      Fade(p, -12.0f);
      Grow(p, -0.05f);
      break;
    case 1061:
      p.life = 30;
      p.vx = a.vx;
      p.vy = -1.0f;
      p.scale = a.scale;
      Fade(p, -15.0f);
      Grow(p, -0.01f);
      group.drag = 0.03f;
      break;
    case 1062:
      Moving(p, a, 100, true, false);
      Grow(p, -0.02f);
      break;
    case 1063:
      Moving(p, a, 100, true, false);
      Grow(p, 0.06f);
      break;
    case 1064:
      Moving(p, a, 60, true, true);
      Grow(p, 0.04f);
      p.mass = 1.0f;
      group.drag = 0.1f;
      break;
    case 1065:
      Moving(p, a, 50, true, false);
      Fade(p, -8.0f);
      Grow(p, 0.08f);
      break;
    case 1066:
      Moving(p, a, 100, true, false);
      Grow(p, 0.03f);
      break;
    case 1067:
      Moving(p, a, 110, true, false);
      Grow(p, -0.02f);
      break;
    default:  // 1041 and unknown kinds: life 0, gone in the first update
      break;
  }
}

// Runs for a live particle before its physics and Animate, so setting still here already stops
// this update's movement. Clearing live does not cut the update short; the particle is skipped
// from the next walk on. Where a case writes loop, it overrides the value from emission.
void RunParticleBehaviour(Particle& p, ParticleManager& updating) {
  // The angle is computed afresh from the position, not added up, so the sprite turns back when it
  // moves back: a rounded x of 12 with k 5 gives 60 degrees.
  const auto roll = [&p](float k) { p.angle = static_cast<float>(Trunc(p.GetXRounded() * k)); };
  const auto drain = [&p](int32_t below, float step) {
    p.loop = 1;
    if (p.life < below) p.alpha = std::max(0.0f, p.alpha - step);
  };
  const auto fadeBelow = [&p](int32_t below, float step) {
    p.loop = 1;
    if (p.life < below) Fade(p, step);
  };
  switch (p.kind) {
    case 1001:
    case 1002:
    case 1006:
    case 1010:
    case 1012:
    case 1013:
    case 1014:
    case 1016:
    case 1018:
    case 1019:
    case 1020:
    case 1021:
    case 1037:
    case 1042:
    case 1049:
    case 1053:
    case 1054:
    case 1055:
    case 1056:
    case 1059:
    case 1060:
    case 1061:
      p.loop = 1;
      break;
    case 1036:
    case 1065:
    case 1066:
    case 1067:
      p.loop = 1;
      // Set before the first Move, so the velocity copied at birth has no effect and the sprite
      // stays where it was emitted.
      p.still = 1;
      break;
    case 1007:
    case 1009:
    case 1015:
      p.loop = 0;
      if (p.IsAtEnd()) p.live = 0;
      break;
    case 1028:
    case 1050:
      p.loop = 0;
      break;
    case 1003:
    case 1022:
    case 1057:
      p.loop = 1;
      roll(p.kind == 1003 ? 5.0f : (p.kind == 1022 ? 3.0f : 4.0f));
      // An exact match, so the count-down must pass through 80; a particle emitted with less life
      // never gets this fade. The birth lives, 600, 100 or 200, and 800, lie above it.
      if (p.life == 80) Fade(p, -10.0f);
      break;
    case 1031:
      p.loop = 1;
      roll(5.0f);
      if (p.life < 50) Fade(p, -9.5f);
      break;
    case 1032:
      p.loop = 1;
      roll(5.0f);
      if (p.life < 45) Fade(p, -12.0f);
      break;
    case 1035:
      fadeBelow(50, -12.0f);
      break;
    case 1063:
      fadeBelow(90, -9.5f);
      break;
    case 1064:
      fadeBelow(30, -12.0f);
      break;
    case 1027:
      if (p.life == 80) Fade(p, -10.0f);
      p.loop = 1;
      break;
    case 1008:
    case 1024:
      p.loop = 1;
      p.angle = static_cast<float>(Trunc(p.alpha * 0.5f));
      break;
    case 1004:
    case 1005:
      p.loop = 1;
      // Pulses between 200 and 255: at 200 or less phase becomes 1 and alpha climbs, at 255 it
      // becomes 0 and alpha falls. In between phase stays as it is, so a start at 56 climbs and
      // one at 230 falls first.
      if (p.alpha <= 200.0f) p.phase = 1;
      if (p.alpha >= 255.0f) p.phase = 0;
      p.alpha += p.phase == 1 ? 1.0f : -1.0f;
      p.alpha = std::clamp(p.alpha, 0.0f, 255.0f);
      // Sways slightly around angleBase: alpha 200 adds -0.45 degrees and 255 adds about 0.47.
      if (p.kind == 1004) p.angle = (p.alpha - 227.0f) / 60.0f + p.angleBase;
      break;
    case 1000: {
      p.loop = 1;
      const int32_t w = ImageWidth(p.CurrentSpriteFrame());
      // An image 25 wide gives the factor -4, so x 50 turns the sprite to -200 degrees. The test
      // keeps a width of 0 out of the division.
      if (w != 0) p.angle = static_cast<float>((Trunc(p.x) % 360) * (-100 / w));
      break;
    }
    case 1023:
      p.loop = 1;
      if (p.life <= 80) {
        Fade(p, -10.0f);
      } else if (p.fading != 0 && p.alpha < 155.0f) {
        p.alphaStep = 10.0f;
      }
      break;
    case 1011:
    case 1025:
      // Motion 0 is the fall. Motion 1, started by the landing reaction, plays once and then
      // fades; kind 1025 also stops moving there.
      if (p.motion == 0) {
        p.loop = 1;
      } else if (p.motion == 1) {
        p.loop = 0;
        if (p.IsAtEnd()) Fade(p, -20.0f);
        if (p.kind == 1025) p.still = 1;
      }
      break;
    case 1026:
      if (p.life == 80) Fade(p, -10.0f);
      p.loop = 1;
      // Even motions below 12 roll as they move; the landing reaction switches to the odd motion
      // after, which holds the particle still.
      if (p.motion % 2 == 0 && p.motion < 12) {
        p.loop = 1;
        roll(5.0f);
      } else if (p.motion % 2 != 0) {
        p.still = 1;
      }
      break;
    case 1040:
      if (p.motion == 0) {
        p.loop = 0;
        // Motion 0 lasts only for the first few counts of the 1400 life. Motion 1 then loops until
        // the landing reaction starts motion 2, which fades at its end.
        if (p.life < 1397) p.StartMotion(1);
      } else if (p.motion == 1) {
        p.loop = 1;
      } else if (p.motion == 2) {
        p.loop = 0;
        if (p.IsAtEnd()) Fade(p, -20.0f);
      }
      break;
    case 1017:
      p.loop = 1;
      p.vx = p.vx - p.vx / 6.0f;
      p.vy = p.vy - p.vy / 6.0f;
      // Drops a kind 1018 particle at the current place and scale whenever the frame's delay count
      // is even. It goes into the manager being updated, so in the layer being walked it is
      // reached in this same pass.
      if (p.delay % 2 == 0) {
        updating.Emit(1018, p.sprite, p.motionSet, 0, p.GetXRounded(), p.GetYRounded(), 1, 0.0f,
                      static_cast<uint32_t>(static_cast<int32_t>(p.floorLayer)), 0, 0, 0.0f, 0.0f,
                      0.0f, p.scale, 1, 0);
      }
      break;
    case 1038:
      p.loop = 1;
      if (p.life >= 50 && p.scale < 1.3f) p.scale += 0.1f;
      if (p.life < 50) {
        p.fading = 1;
        p.scale -= 0.05f;
        p.alphaStep = -6.0f;
      }
      break;
    case 1039:
      p.loop = 1;
      // From life 69 down to 50 this growth and the shrinking below both run, so scale 0.9 goes to
      // 1.0 and then 0.95. Under 50 only the shrinking is left.
      if (p.life >= 50 && p.scale < 1.2f) p.scale += 0.1f;
      if (p.life < 79 && p.phase == 0) {
        // phase marks that the next link was attempted, so one particle makes at most one.
        p.phase = 1;
        EmitChainLink(p);
      }
      if (p.life < 70) {
        p.fading = 1;
        p.scale -= 0.05f;
        p.alphaStep = -6.0f;
      }
      break;
    case 1044:
      p.loop = 1;
      p.angle = p.angle + p.angleBase * 10.0f;
      break;
    case 1047:
      // Twenty steps of 12.75 take an alpha of 255 to exactly 0.
      drain(20, 12.75f);
      break;
    case 1048:
      drain(15, 30.0f);
      break;
    case 1051:
      drain(5, 45.0f);
      break;
    case 1052:
      p.loop = 1;
      p.scaling = 1;
      // Birth arms neither scaling nor fading for this kind. It grows while life is above 60, then
      // shrinks more slowly while it fades.
      if (p.life > 60) {
        p.scaleStep = 0.015f;
      } else {
        p.fading = 1;
        p.scaleStep = -0.005f;
        p.alphaStep = -14.4f;
      }
      break;
    default:  // 1029, 1030, 1033, 1034, 1041, 1043, 1045, 1046, 1058, 1062: none
      break;
  }
}

// The motion tests keep a reaction from repeating: a further bounce finds the landed motion and
// does nothing. They rely on StartMotion succeeding, as it leaves the motion unchanged when the
// set lacks the new one.
void RunLandingReaction(Particle& p) {
  switch (p.kind) {
    case 1011:
      if (p.motion == 0) p.StartMotion(1);
      break;
    case 1025: {
      if (p.motion != 0) break;
      p.StartMotion(1);
      if (SceneParticles == nullptr) break;
      const auto layer = static_cast<uint32_t>(static_cast<int32_t>(p.floorLayer));
      // The splash goes into the scene's manager, whichever manager owns p. A null sprite or
      // motion set from the port makes Emit return without a group.
      SceneParticles->Emit(1028, GetSceneEffectSpritePort().LoadEffectSprite(kSplashEffect),
                           GetSceneEffectSpritePort().EffectMotionSet(kSplashEffect), 0,
                           p.GetXRounded(), p.GetYRounded(), 1, 0.0f, layer, 0, 0, 0.0f, 0.0f, 0.0f,
                           1.0f, 1, 0);
      // An even draw adds a drop, moved by -10 to 9 in x and -5 to 4 in y. dy is drawn before dx,
      // and swapping them would change which random number each gets.
      if (CrtRand() % 2 == 0) {
        const int32_t dy = CrtRand() % 10 - 5;
        const int32_t dx = CrtRand() % 20 - 10;
        SceneParticles->Emit(1027, GetSceneEffectSpritePort().LoadEffectSprite(kDropEffect),
                             GetSceneEffectSpritePort().EffectMotionSet(kDropEffect), 0,
                             p.GetXRounded() + static_cast<float>(dx),
                             p.GetYRounded() + static_cast<float>(dy), 1, 0.0f, layer, 0, 0, 0.0f,
                             0.0f, 0.0f, 1.0f, 1, 0);
      }
      break;
    }
    case 1026:
      // Motion 4 becomes 5, and the next update then holds the particle still. Rolling ends there,
      // so the angle left by it is reset to 0.
      if (p.motion % 2 == 0) {
        p.StartMotion(p.motion + 1);
        p.angle = 0.0f;
        p.angleBase = 0.0f;
      }
      break;
    case 1040:
      if (p.motion == 1) p.StartMotion(2);
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
