// The monster's attack effects: the placed effect of a frame, the projectile patterns of motions
// 12, 14 and 15, and the burst and field report of motion 16.

#include <cmath>
#include <cstring>
#include <numbers>

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "objects/effect_object.h"
#include "objects/monster_effect_port.h"
#include "objects/monster_object.h"
#include "objects/object_stage_port.h"
#include "objects/objects_state.h"
#include "objects/round_tenth.h"
#include "platform/numeric.h"
#include "resources/motion_set.h"

namespace vaelmoor {

namespace {

// The pattern angle of a count, in radians, rounded to single precision.
double PatternAngle(int32_t count) {
  // Example: a count of 90 gives pi / 2 rounded to float, so its cosine is close to 0 but not
  // exactly 0.
  return static_cast<float>(count * std::numbers::pi / 180.0);
}

}  // namespace

static_assert(FieldMsg690::kSize == 20, "message 690 is 20 bytes");

// The size assertion above keeps the array and the layout equal. MakeMonsterGuardMsg690 starts
// from these bytes and then overwrites byte 12 and bytes 16 to 19.
std::array<uint8_t, 20> MakeMonsterMsg690() {
  const FieldMsg690 m = FieldMsg690().Init().SetKind(2);
  std::array<uint8_t, FieldMsg690::kSize> message{};
  std::memcpy(message.data(), m.data(), message.size());
  return message;
}

// Places one effect at the monster and aims it `reach` pixels ahead. The effect id comes from the
// current frame's event, so a caller cannot choose it. Returns null without a frame or when the
// port makes no effect. The 50 pixels in front follow the facing, but startDx is added as it is
// and is not mirrored.
jObject_Effect* jObject_Monster::SpawnAttackEffect(int32_t /*ignored*/, int32_t reach,
                                                   int32_t aimDy, float shotSpeed,
                                                   float effectScale, float effectAlpha,
                                                   int32_t dirFactor, float heading,
                                                   int32_t startDx, int32_t startDy) {
  const MotionFrame* rec = GetCurrentFrameRec();
  if (rec == nullptr) return nullptr;
  const int32_t e = static_cast<uint16_t>(rec->event);
  jObject_Effect* eff = GetMonsterEffectPort().SpawnMonsterEffect(serverId, e, techPower);
  if (eff == nullptr) return nullptr;
  const double xr = RoundTenth(x);
  const double yr = RoundTenth(y);
  const int32_t f = direction < 0 ? -1 : 1;
  if (e == 6422) {
    eff->SetPos(xr + startDx, yr - 40.0 + startDy);
  } else {
    eff->SetPos(xr + startDx + 50 * f, yr - 40.0 + startDy);
  }
  eff->targetKind = 1;
  eff->alpha = effectAlpha;
  eff->workA = eff->workB = 2000;
  eff->moveSpeed = shotSpeed;
  eff->targetId = static_cast<int16_t>(attackTargetId & 0xFFFF);
  eff->ailmentKind = attackAilment;
  eff->SetDirection(static_cast<int8_t>(f * dirFactor));
  eff->SetScale(effectScale);
  // Example: x 300, facing -1 and reach 1000 give an aim x of -700 with dirFactor 1. With
  // dirFactor -1 the aim x is 1300, and the effect's direction is reversed too.
  const int32_t tx = FloatToInt(xr + static_cast<double>(f) * reach * dirFactor);
  const int32_t ty = FloatToInt(yr - 40.0 + aimDy);
  eff->aimAngle = heading;
  // Only 6422 shifts its aim by startDx, so a call with reach 0 aims at about the x it starts
  // from.
  eff->aimX = static_cast<float>(e == 6422 ? tx + startDx : tx);
  eff->aimY = static_cast<float>(ty);
  return eff;
}

// The move target lies 800 times the vector away from the start: a unit vector gives a target 800
// pixels off, a zero vector makes the start point itself the target.
void jObject_Monster::FireShot(int32_t effectId, double sx, double sy, double cx, double cy,
                               float shotSpeed) {
  jObject_Effect* eff = GetMonsterEffectPort().SpawnMonsterEffect(serverId, effectId, techPower);
  if (eff == nullptr) return;
  eff->workA = eff->workB = 2000;
  eff->SetLoop(0);
  eff->fading = 0;
  eff->SetPos(sx, sy);
  eff->SetMoveTarget(static_cast<float>(sx + 800.0 * cx), static_cast<float>(sy + 800.0 * cy),
                     0.0f);
  eff->fxState = 1;
  eff->moveSpeed = shotSpeed;
}

// Both shots are fired either way; patternFlag decides only which of the two goes first.
void jObject_Monster::FirePair(int32_t effectId, double sx, double sy, Direction first,
                               Direction second, float shotSpeed) {
  // Each shot flips the flag, so it ends the pair as it began.
  const Direction pair[2] = {patternFlag == 0 ? first : second, patternFlag == 0 ? second : first};
  for (const Direction& d : pair) FireShot(effectId, sx, sy, d.cx, d.cy, shotSpeed);
}

// Does nothing until the motion is played out, so the motion handlers can call it on every pass.
// Then the next pattern starts again from angle 0.
void jObject_Monster::EndPattern() {
  if (!IsPlayedOut()) return;
  patternCount = 0;
  patternFlag = 0;
  patternStep = 0;
  SetAction(moveSpeed > 0.0f ? 1 : 0);
}

// For the two listed types patternCount is an angle in degrees that grows by 5 with each firing,
// so counts 0, 5 and 10 fire at 0, 5 and 10 degrees.
void jObject_Monster::OnMotion12() {
  EnsureLoop(0);
  if (typeId != 1010201 && typeId != 1015004) {
    EndTechnique();
    return;
  }
  if (IsFiringFrame()) {
    double px = 0.0, py = 0.0;
    GetPos(&px, &py);
    const double a = PatternAngle(patternCount);
    // Step 1 is step 0 mirrored sideways. Any other step leaves the zero vector.
    Direction along{0.0, 0.0};
    if (patternStep == 0) along = {std::cos(a), std::sin(a)};
    if (patternStep == 1) along = {-std::cos(a), std::sin(a)};
    FireShot(3446, px + 5.0, py - 3.0, along.cx, along.cy, 5.5f);
    patternCount += 5;
  }
  EndPattern();
}

void jObject_Monster::OnMotion14() {
  EnsureLoop(0);
  if (typeId == 1010202 || typeId == 1015006) {
    if (IsFiringFrame()) {
      double px = 0.0, py = 0.0;
      GetPos(&px, &py);
      const double a = PatternAngle(patternCount);
      const double c = std::cos(a), s = std::sin(a);
      // The shots of a pair go opposite ways, so they form a line through a point 50 pixels above
      // the monster that turns as the count grows. Step 1 flips the line vertically, which makes
      // it turn the other way round.
      if (patternStep == 0) FirePair(3468, px, py - 50.0, {-c, -s}, {c, s}, 5.5f);
      if (patternStep == 1) FirePair(3468, px, py - 50.0, {-c, s}, {c, -s}, 5.5f);
      patternCount += 5;
    }
    EndPattern();
    return;
  }
  if (typeId == 1013003) {
    // Makes five effects whenever the delay reads 1 in frame 1 or later. A failed spawn skips only
    // that one effect.
    if (GetFrame() >= 1 && GetDelay() == 1) {
      for (int32_t i = 0; i < 5; ++i) {
        jObject_Effect* eff = GetMonsterEffectPort().SpawnMonsterEffect(serverId, 3488, techPower);
        if (eff == nullptr) continue;
        eff->SetPos(GetX(), GetY());
        eff->workA = eff->workB = 4000;
        eff->SetLoop(0);
        eff->moveSpeed = 10.0f;
        eff->fading = 0;
        eff->fxState = 1;
        eff->SetScale(1.5f);
      }
    }
    if (IsPlayedOut()) {
      EndPattern();
      MonsterSpinStep = 2;
    }
    return;
  }
  EndTechnique();
}

void jObject_Monster::OnMotion15() {
  EnsureLoop(0);
  if (typeId != 1010202 && typeId != 1015006) {
    EndTechnique();
    return;
  }
  if (IsFiringFrame()) {
    double px = 0.0, py = 0.0;
    GetPos(&px, &py);
    const double a = PatternAngle(patternCount);
    const double c = std::cos(a), s = std::sin(a);
    if (patternStep == 0) {
      FirePair(3472, px, py, {c, s}, {-c, s}, 8.0f);
    } else if (patternStep == 1) {
      // Fires along all four sign combinations of the angle. At count 0 the sine is 0, so they
      // fall together into two directions, left and right.
      for (const Direction& d :
           {Direction{-c, -s}, Direction{c, -s}, Direction{-c, s}, Direction{c, s}}) {
        FireShot(3472, px, py, d.cx, d.cy, 8.5f);
      }
    } else if (patternStep == 2) {
      // The second line is a quarter turn ahead of the first, which gives a turning cross: at
      // count 0 the shots go along (1, 0), (-1, 0), (0, 1) and (0, -1), apart from rounding.
      const double b = PatternAngle(patternCount + 90);
      const double cb = std::cos(b), sb = std::sin(b);
      for (const Direction& d :
           {Direction{c, -s}, Direction{-c, s}, Direction{-cb, sb}, Direction{cb, -sb}}) {
        FireShot(3472, px, py, d.cx, d.cy, 8.5f);
      }
    }
    // This pattern turns by 10 degrees for each firing, twice the step of motions 12 and 14.
    patternCount += 10;
  }
  if (IsPlayedOut()) {
    EndPattern();
    EndTechnique();  // sees the motion just set: acts only when that one is played out too
  }
}

void jObject_Monster::OnMotion16() {
  EnsureLoop(0);
  if (typeId != 1013003) {
    if (GetFrame() == 27 && GetDelay() == 4 && GetObjectStagePort().LocalPlayerStateByte() == 1) {
      const std::array<uint8_t, 20> message = MakeMonsterMsg690();
      GetFieldServer().SendPacket(message.data(), static_cast<int32_t>(message.size()));
    }
  } else if (GetFrame() == 1 && GetDelay() == 1) {
    jObject_Effect* eff = GetMonsterEffectPort().SpawnMonsterEffect(serverId, 3490, techPower);
    if (eff != nullptr) {
      eff->SetPos(GetX(), GetY());
      eff->workA = eff->workB = 0;
      eff->SetLoop(0);
      eff->fading = 0;
      eff->fxState = 0;
    }
  }
  if (IsPlayedOut()) {
    // With techNo back at 0, TouchSummonedPet rolls its damage from attack again instead of
    // techPower.
    techNo = 0;
    SetAction(moveSpeed > 0.0f ? 1 : 0);
  }
}

}  // namespace vaelmoor
