// The movement steps of game objects: one step per call, called once per tick by their users.

#include <cmath>
#include <cstdint>
#include <limits>

#include "objects/game_object.h"
#include "objects/round_tenth.h"
#include "resources/angle_tables.h"

namespace vaelmoor {

namespace {

// The single-precision value of 3.1415 the angle operations divide by (not pi).
constexpr double kAnglePi = 3.1414999961853027;

float Length2(float dx, float dy) {
  return std::sqrt(dx * dx + dy * dy);
}

// Unit vector of (dx, dy); a zero vector stays zero so that positions stay finite.
void Normalise(float dx, float dy, float* outX, float* outY) {
  const float len = Length2(dx, dy);
  // A length that is NaN or has overflowed to infinity is treated like a zero vector, so no NaN
  // gets into the direction.
  if (len > 0.0f && std::isfinite(len)) {
    *outX = dx / len;
    *outY = dy / len;
  } else {
    *outX = 0.0f;
    *outY = 0.0f;
  }
}

// Truncation toward zero that cannot overflow: aim points far off the map are clamped.
double TruncClamped(double v) {
  // Infinity becomes 0 like NaN, not the limit; only finite values are clamped.
  if (!std::isfinite(v)) return 0.0;
  constexpr double kLimit = static_cast<double>(std::numeric_limits<int32_t>::max());
  if (v > kLimit) return kLimit;
  if (v < -kLimit) return -kLimit;
  return std::trunc(v);
}

float AngleBetween(double fromX, double fromY, double toX, double toY) {
  // With y growing downward this measures clockwise from straight up: a target above gives 0, one
  // to the right about 90, one to the left about -90.
  const float a = static_cast<float>(std::atan2(toX - fromX, -(toY - fromY)));
  return static_cast<float>(a * 180.0 / kAnglePi);
}

}  // namespace

float jObject::DistanceTo(double px, double py) const {
  return static_cast<float>(std::sqrt((px - x) * (px - x) + (py - y) * (py - y)));
}

float jObject::GetMoveTargetDistance() const {
  return DistanceTo(targetX, targetY);
}

float jObject::AngleTo(double px, double py) const {
  return AngleBetween(x, y, px, py);
}

float jObject::AngleToMoveTarget() const {
  return AngleTo(targetX, targetY);
}

void jObject::RotateToward(double px, double py) {
  const float a = AngleTo(px, py);
  // The quarter turn makes a level target need almost no rotation: to the right 90 - 90, to the
  // left -90 + 90. A target exactly above or below counts as left.
  if (static_cast<float>(px - x) <= 0.0f) {
    SetDirection(-1);
    SetAngle(a + 90.0f);
  } else {
    SetDirection(1);
    SetAngle(a - 90.0f);
  }
}

void jObject::SetMoveTarget(float tx, float ty, float tz) {
  // Nothing moves yet; the UpdateMoveTarget methods and SpringToMoveTarget do nothing until this
  // flag is set.
  targetActive = 1;
  targetX = tx;
  targetY = ty;
  targetZ = tz;
}

void jObject::SetMoveDirection(float tx, float ty, float /*tz*/) {
  // The direction becomes 0, 0 when the object already stands on the point.
  Normalise(tx - static_cast<float>(x), ty - static_cast<float>(y), &dirX, &dirY);
  dirZ = 0.0f;
}

void jObject::MoveBy(double dx, double dy) {
  // Unlike the other steps here, which add unrounded amounts, this one passes both coordinates
  // through RoundTenth.
  x = RoundTenth(x + dx);
  y = RoundTenth(y + dy);
}

void jObject::Accelerate() {
  moveSpeed = accel + moveSpeed;
  // A negative accel brakes to a standstill and never into reverse.
  if (moveSpeed < 0.0f) moveSpeed = 0.0f;
  if (moveSpeed > 32.0f) moveSpeed = 32.0f;
}

void jObject::MoveAlongDirection() {
  Accelerate();
  x += static_cast<float>(dirX * moveSpeed);
  y += static_cast<float>(dirY * moveSpeed);
}

int32_t jObject::MoveAtAngle() {
  int32_t h = heading;
  // 359, not 360: 360 gives 1 and 718 gives 0.
  if (h > 359) h %= 359;
  // Returns before Accelerate, so a negative heading changes neither speed nor position.
  if (h < 0) return 0;
  Accelerate();
  x += static_cast<float>(CosTable[h] * moveSpeed);
  // The sine is negated because y grows downward.
  y += static_cast<float>(-SinTable[h] * moveSpeed);
  return 1;
}

int32_t jObject::MoveAtHeading(int32_t newHeading) {
  heading = newHeading;
  return MoveAtAngle();
}

float jObject::CoastMove(double /*unusedX*/, double /*unusedY*/) {
  // Accelerates without the upper limit of 32 that Accelerate applies; the direction stays as it
  // was last set.
  moveSpeed = moveSpeed + accel;
  if (moveSpeed < 0.0f) moveSpeed = 0.0f;
  const float stepX = dirX * moveSpeed;
  const float stepY = dirY * moveSpeed;
  x += stepX;
  y += stepY;
  return Length2(stepX, stepY);
}

float jObject::MoveToward(double tx, double ty, int32_t maxSpeed) {
  if (tx == x && ty == y) return 0.0f;
  const double oldX = x, oldY = y;
  const float dx = static_cast<float>(tx) - static_cast<float>(x);
  const float dy = static_cast<float>(ty) - static_cast<float>(y);
  const float dist = Length2(dx, dy);
  Normalise(dx, dy, &dirX, &dirY);
  dirZ = 0.0f;
  moveSpeed = accel + moveSpeed;
  if (moveSpeed < 0.0f) moveSpeed = 0.0f;
  if (moveSpeed > static_cast<float>(maxSpeed)) moveSpeed = static_cast<float>(maxSpeed);
  // Lands exactly on the target instead of overshooting. That call still returns the distance
  // covered: 10 pixels away at speed 12 it returns 10, and only the next call returns 0.
  if (moveSpeed > dist) {
    x = tx;
    y = ty;
  } else {
    x += moveSpeed * dirX;
    y += moveSpeed * dirY;
  }
  return static_cast<float>(std::sqrt((y - oldY) * (y - oldY) + (x - oldX) * (x - oldX)));
}

bool jObject::MoveTowardScaled(int32_t tx, int32_t ty, float factor) {
  if (tx == x && ty == y) return true;
  const float dx = static_cast<float>(tx) - static_cast<float>(x);
  const float dy = static_cast<float>(ty) - static_cast<float>(y);
  const float dist = Length2(dx, dy);
  Normalise(dx, dy, &dirX, &dirY);
  dirZ = 0.0f;
  Accelerate();
  if (moveSpeed > dist) {
    x = tx;
    y = ty;
  } else {
    x += moveSpeed * factor * dirX;
    y += moveSpeed * factor * dirY;
  }
  // Unlike MoveToward, arrival is reported by the same call that lands on the target.
  return tx == x && ty == y;
}

bool jObject::MoveTowardObject(const jObject* other) {
  if (other == nullptr) return false;
  return MoveToward(std::trunc(other->x), std::trunc(other->y), 32) == 0.0f;
}

bool jObject::UpdateMoveTarget() {
  if (!targetActive) return false;
  // The target is cut to whole pixels, and that is the point the object comes to rest on. The fast
  // variant below keeps the fraction and allows a speed of 150.
  if (MoveToward(std::trunc(targetX), std::trunc(targetY), 32) != 0.0f) return false;
  targetActive = 0;
  targetX = targetY = targetZ = 0.0f;
  return true;
}

bool jObject::UpdateMoveTargetFast() {
  if (!targetActive) return false;
  if (MoveToward(targetX, targetY, 150) != 0.0f) return false;
  targetActive = 0;
  targetX = targetY = targetZ = 0.0f;
  return true;
}

bool jObject::UpdateMoveTargetScaled(float factor) {
  if (!targetActive) return false;
  // The clamp comes first because converting an out-of-range floating value to int32_t is
  // undefined.
  if (!MoveTowardScaled(static_cast<int32_t>(TruncClamped(targetX)),
                        static_cast<int32_t>(TruncClamped(targetY)), factor)) {
    return false;
  }
  targetActive = 0;
  return true;
}

bool jObject::UpdateMoveTargetCurved() {
  if (!targetActive) return false;
  // Arrival means within 10 pixels on both axes, so the object may stop beside the target. The
  // target's coordinates are kept; only the flag is cleared.
  if (!CurveTowardLoose(std::trunc(targetX), std::trunc(targetY))) return false;
  targetActive = 0;
  return true;
}

namespace {

enum class CurveKind { kNormal, kWide, kLoose };

}  // namespace

// One bending step: keeps part of the previous direction by aiming beyond the target.
static bool CurveStep(jObject& o, double tx, double ty, CurveKind kind) {
  if (kind == CurveKind::kLoose) {
    if (tx - 10 <= o.x && o.x <= tx + 10 && ty - 10 <= o.y && o.y <= ty + 10) return true;
  } else if (tx == o.x && ty == o.y) {
    return true;
  }
  const float s = o.moveSpeed;
  const float dist = Length2(static_cast<float>(tx) - static_cast<float>(o.x),
                             static_cast<float>(ty) - static_cast<float>(o.y));
  // The distance is cut to whole pixels: at speed 8 a distance of 7.9 lands on the target, while
  // 8.9 does not.
  if (s > std::trunc(dist)) {
    o.x = tx;
    o.y = ty;
    return true;
  }
  // A standing object (speed 0) aims at the target itself instead of dividing by 0.
  float k = 0.0f;
  if (s != 0.0f) {
    // k is how far beyond the target to aim along the old direction. At distance 100 and speed 10
    // it is 300 for normal, 100 for wide and 50 for loose. It shrinks with the distance, so the
    // path bends harder toward the target as it closes in.
    if (kind == CurveKind::kNormal) {
      k = dist * 30.0f / s;
    } else if (kind == CurveKind::kWide) {
      k = dist * (100.0f / s) / s;
    } else {
      k = dist * (50.0f / s) / s;
    }
  }
  const double ax = TruncClamped(o.dirX * k) + tx;
  const double ay = TruncClamped(k * o.dirY) + ty;
  const float vx = static_cast<float>(ax) - static_cast<float>(o.x);
  const float vy = static_cast<float>(ay) - static_cast<float>(o.y);
  const float len = Length2(vx, vy);
  // The new direction feeds the next call's aim, which is what makes a series of steps a curve.
  // The speed itself is not changed here.
  Normalise(vx, vy, &o.dirX, &o.dirY);
  o.dirZ = 0.0f;
  if (s > std::trunc(len)) {
    o.x = ax;
    o.y = ay;
    return true;
  }
  o.x += s * o.dirX;
  o.y += s * o.dirY;
  return false;
}

bool jObject::CurveToward(double tx, double ty) {
  return CurveStep(*this, tx, ty, CurveKind::kNormal);
}

bool jObject::CurveTowardWide(double tx, double ty) {
  return CurveStep(*this, tx, ty, CurveKind::kWide);
}

bool jObject::CurveTowardLoose(double tx, double ty) {
  return CurveStep(*this, tx, ty, CurveKind::kLoose);
}

namespace {

// One axis of the spring step; v is in 1/divisor pixel per tick.
void SpringAxis(double& pos, int16_t& vel, float target, int32_t divisor) {
  const double t = target;
  int32_t v = vel;
  if (t > pos) {
    v += 10;
    if (v >= 400) v = 400;
    pos += static_cast<double>(v) / divisor;
    // Crossing the target at a velocity of 100 or less settles on it; a faster one is put a pixel
    // past it, and the velocity is then reduced by 10 a tick until the object swings back. With a
    // divisor of 100 the first step from rest is 0.1 pixel and the limit 4 pixels.
    if (t <= pos) pos = v <= 100 ? t : t + 1.0;
  } else if (t < pos) {
    v -= 10;
    if (v <= -400) v = -400;
    pos += static_cast<double>(v) / divisor;
    if (t >= pos) pos = v <= -100 ? t : t - 1.0;
  }
  vel = static_cast<int16_t>(v);
}

}  // namespace

bool jObject::SpringToMoveTarget() {
  if (!targetActive) return false;
  // Both axes must be on the target at the same time. The spring velocities are not cleared, so
  // they carry over to the next target.
  if (x == targetX && y == targetY) {
    targetActive = 0;
    return true;
  }
  // A divisor of 0 would throw the position to infinity; the default unit stands in for it.
  const int32_t divisor = springDivisor != 0 ? springDivisor : 100;
  SpringAxis(x, springVelX, targetX, divisor);
  SpringAxis(y, springVelY, targetY, divisor);
  return false;
}

void jObject::UpdateBlink() {
  if (blinkDown == 0) {
    // Rising takes 11 calls from 150 to 255 and falling 14 calls back, so a full blink lasts 25
    // calls.
    blinkAlpha += 10;
    if (blinkAlpha >= 255) {
      blinkAlpha = 255;
      blinkDown = 1;
    }
  } else {
    blinkAlpha -= 8;
    if (blinkAlpha <= 150) {
      blinkAlpha = 150;
      blinkDown = 0;
    }
  }
}

}  // namespace vaelmoor
