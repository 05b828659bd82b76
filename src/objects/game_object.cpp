/*
 * Runs an object's animation and keeps its basic state and position. Process is one tick: it
 * stamps the time, counts the timers down and lets StepFrame spend the frame delay and change the
 * frame. The lookups go from the motion index to a frame record in the motion set, and from that
 * record's layer entry to a frame of the sprite. Both resources are borrowed, so they must outlive
 * their use here.
 */
#include "objects/game_object.h"

#include "objects/round_tenth.h"
#include "platform/clock.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

jObject::jObject() = default;

jObject::~jObject() = default;

void jObject::SetLoop(uint8_t on) {
  loop = on;
}
uint8_t jObject::IsLoop() const {
  return loop;
}
void jObject::SetDirection(int8_t facing) {
  direction = facing;
}
int8_t jObject::GetDirection() const {
  return direction;
}
void jObject::SetScale(float value) {
  scale = value;
}
float jObject::GetScale() const {
  return scale;
}
void jObject::SetAngle(float degrees) {
  angle = degrees;
}
float jObject::GetAngle() const {
  return angle;
}
uint8_t jObject::IsFrameDone() const {
  return frameDone;
}
void jObject::SetFrameDone(uint8_t done) {
  frameDone = done;
}

// The delay is loaded last because it comes from the frame the rewind selects. If the index is
// refused, the old motion restarts instead, and the result is still true.
bool jObject::SetAction(int32_t motionIndex) {
  SetMotion(motionIndex);
  RewindMotion();
  LoadFrameDelay();
  return true;
}

// The first motion with that name wins. The frame and delay keep their values; SetAction is the
// call that restarts both.
bool jObject::SetMotionByName(std::u16string_view motionName) {
  if (motionSet == nullptr || motionSet->motionCount < 1 || !motionSet->motions) return false;
  for (int32_t i = 0; i < motionSet->motionCount; ++i) {
    if (motionSet->motions[i].name.view() == motionName) {
      motion = i;
      return true;
    }
  }
  return false;
}

bool jObject::SetMotion(int32_t index) {
  if (motionSet == nullptr || index < 0 || index >= motionSet->motionCount) return false;
  motion = index;
  return true;
}

int32_t jObject::GetMotion() const {
  return motion;
}

void jObject::SetDelay(int32_t ticks) {
  delay = ticks;
}

bool jObject::LoadFrameDelay() {
  const MotionFrame* rec = GetCurrentFrameRec();
  if (rec == nullptr) {
    SetDelay(0);
    return false;
  }
  SetDelay(rec->delay);
  return true;
}

int32_t jObject::GetDelay() const {
  return delay;
}

// Checked against the current motion, so a new motion has to be set before its frame.
bool jObject::SetFrame(int32_t index) {
  int32_t count = 0;
  if (!CurrentMotionFrames(&count) || index < 0 || index >= count) return false;
  frame = index;
  return true;
}

int32_t jObject::GetFrame() const {
  return frame;
}

void jObject::SetTimer(int32_t ticks) {
  timer = ticks;
}

int32_t jObject::GetTimer() const {
  return timer;
}

void jObject::SetSpeed(float value) {
  // Caps the upper end alone; negative speeds pass unchanged.
  speed = value > 30.0f ? 30.0f : value;
}

// An object out of view does not tick at all: its timers, time stamps and animation stand still.
// True means it was in view, even if Process found no frame.
bool jObject::ProcessInView(const Rect& view) {
  if (!IsInView(view)) return false;
  Process();
  return true;
}

bool jObject::ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return ProcessInView(Rect{left, top, right, bottom});
}

bool jObject::Process() {
  // The stamps move even when there is no frame record; the timers and the animation do not.
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  timer = timer - 1 < 0 ? 0 : timer - 1;
  timer2 = timer2 - 1 < 0 ? 0 : timer2 - 1;
  StepFrame();
  return true;
}

// A frame with delay 3 stays for three ticks: the count goes to 2 and 1 with frameDone 0, then
// reaches 0 and the frame changes with frameDone 1. A delay of 0 still takes one tick.
void jObject::StepFrame() {
  SetDelay(GetDelay() - 1);
  if (IsLastFrame()) {
    if (GetDelay() > 0) {
      SetFrameDone(0);
    } else if (IsLoop()) {
      RewindMotion();
      LoadFrameDelay();
      SetFrameDone(1);
    } else {
      // Held at 0 so the count does not run further below zero while the last frame stays;
      // frameDone is then set on each tick.
      SetDelay(0);
      SetFrameDone(1);
    }
  } else if (GetDelay() > 0) {
    SetFrameDone(0);
  } else {
    NextFrame();
    LoadFrameDelay();
    SetFrameDone(1);
  }
}

// The step is signed: alpha 10 with step -15 gives -5, which is clamped to 0 and frees the object.
// Reaching 255 ends the fade but leaves the object in use.
bool jObject::StepAlphaFade(float& alpha, float step, uint8_t& fading) {
  alpha = step + alpha;
  bool freed = false;
  if (alpha <= 0.0f) {
    alpha = 0.0f;
    fading = 0;
    inUse = 0;
    active = 0;
    freed = true;
  }
  if (alpha >= 255.0f) {
    alpha = 255.0f;
    fading = 0;
  }
  return freed;
}

// Goes through the virtual setters where they exist, so a kind's overrides see the reset. The
// spawn position, frameLayer, workD and the spring and blink fields are not touched and keep their
// values.
void jObject::Reset() {
  typeId = 0;
  serverId = -1;
  name.Clear();
  linkA = -1;
  linkB = -1;
  // Detached without freeing, since both are borrowed.
  sprite = nullptr;
  motionSet = nullptr;
  kindState = 0;
  inUse = 0;
  active = 0;
  kindFlag = 0;
  SetLoop(1);
  SetDirection(1);
  SetScale(1.0f);
  SetAngle(0.0f);
  // No motion set is attached at this point, so the checked setters would refuse 0.
  if (!SetMotion(0)) motion = 0;
  if (!SetFrame(0)) frame = 0;
  SetDelay(0);
  SetFrameDone(0);
  color = -1;
  drawMode = kDrawModeWorld;
  workA = 0;
  workB = 0;
  x = 0.0;
  y = 0.0;
  timer = 0;
  timer2 = 0;
  layer = 0;
  createdTime = 0;
  prevTickTime = 0;
  tickTime = 0;
  workC = 0;
  workFlagA = 1;
  workF = 0.0f;
  workFlagB = 0;
  workFlagC = 0;
  speed = 0.0f;
  workFlagD = 0;
  workFlagE = 0;
  accel = 0.0f;
  baseSpeed = 0.0f;
  moveSpeed = 0.0f;
  heading = 0;
  targetX = targetY = targetZ = 0.0f;
  targetActive = 0;
  dirX = dirY = dirZ = 0.0f;
  visible = 0;
  hitPointX = 0;
  hitPointY = 0;
}

// Rounded on reading too, because x is a public field that can be written without SetPos.
double jObject::GetX() const {
  return RoundTenth(x);
}

double jObject::GetY() const {
  return RoundTenth(y);
}

void jObject::GetPos(double* outX, double* outY) const {
  if (outX != nullptr) *outX = RoundTenth(x);
  if (outY != nullptr) *outY = RoundTenth(y);
}

void jObject::SetPos(double newX, double newY) {
  x = RoundTenth(newX);
  y = RoundTenth(newY);
}

// Stored as given, without the rounding SetPos applies.
void jObject::SetSpawnPosition(double newX, double newY) {
  spawnX = newX;
  spawnY = newY;
}

void jObject::ResetTimestamps() {
  // One clock reading serves all three stamps, so they start out equal.
  const uint32_t now = TickCount();
  createdTime = now;
  prevTickTime = now;
  tickTime = now;
}

// ---- current frame ----

bool jObject::CurrentMotionFrames(int32_t* frameCount) const {
  const jMotion* current = MotionTable::GetMotion(motionSet, GetMotion());
  if (current == nullptr || !current->frames || current->frameCount < 1) return false;
  *frameCount = current->frameCount;
  return true;
}

const MotionFrame* jObject::GetCurrentFrameRec() const {
  return GetFrameRecord(MotionTable::GetMotion(motionSet, GetMotion()), GetFrame());
}

// Any frameLayer other than 1 or 2 selects entry 0.
int32_t jObject::LayerFrameIndex(const MotionFrame& rec) const {
  if (frameLayer == 1) return rec.frame1;
  if (frameLayer == 2) return rec.frame2;
  return rec.frame0;
}

int32_t jObject::GetCurrentSpriteFrameIndex() const {
  const MotionFrame* rec = GetCurrentFrameRec();
  return rec == nullptr ? -1 : LayerFrameIndex(*rec);
}

int32_t jObject::GetCurrentFrameValue() const {
  const MotionFrame* rec = GetCurrentFrameRec();
  return rec == nullptr ? -1 : rec->event;
}

jSpriteFrame* jObject::LayerSpriteFrame(const MotionFrame& rec) const {
  // A negative entry means this layer has no picture in the frame, so the sprite is not asked.
  const int32_t index = LayerFrameIndex(rec);
  return index < 0 ? nullptr : SpriteSet::GetFrame(sprite, index);
}

jSpriteFrame* jObject::GetCurrentSpriteFrame() const {
  const MotionFrame* rec = GetCurrentFrameRec();
  return rec == nullptr ? nullptr : LayerSpriteFrame(*rec);
}

jObject::CurrentFrame jObject::LookUpCurrentFrame() const {
  return LookUpFrameOf(GetMotion(), GetFrame());
}

// Both pointers are null without a record; a record whose layer has no picture gives a null sprite
// frame alone.
jObject::CurrentFrame jObject::LookUpFrameOf(int32_t motionIndex, int32_t frameIndex) const {
  const MotionFrame* rec =
      GetFrameRecord(MotionTable::GetMotion(motionSet, motionIndex), frameIndex);
  return CurrentFrame{rec, rec == nullptr ? nullptr : LayerSpriteFrame(*rec)};
}

bool jObject::GetSpriteFrameRect(Rect* out) const {
  const MotionFrame* rec = GetCurrentFrameRec();
  return rec != nullptr && LayerFrameRect(*rec, out);
}

// The rectangle is optional: with a null out, the result just tells whether one exists.
bool jObject::LayerFrameRect(const MotionFrame& rec, Rect* out) const {
  const jSpriteFrame* spriteFrame = LayerSpriteFrame(rec);
  SpriteRect r;
  if (spriteFrame == nullptr || !spriteFrame->GetRect(&r)) return false;
  if (out != nullptr) *out = Rect{r.left, r.top, r.right, r.bottom};
  return true;
}

bool jObject::RewindMotion() {
  int32_t count = 0;
  if (!CurrentMotionFrames(&count)) return false;
  SetFrame(0);
  return true;
}

bool jObject::GoToLastFrame() {
  int32_t count = 0;
  if (!CurrentMotionFrames(&count)) return false;
  // The count is at least 1 here, so the index cannot be negative.
  SetFrame(count - 1);
  return true;
}

bool jObject::NextFrame() {
  int32_t count = 0;
  if (!CurrentMotionFrames(&count)) return false;
  SetFrame(GetFrame() + 1);
  if (GetFrame() >= count) {
    SetFrame(count - 1);
    return false;
  }
  return true;
}

bool jObject::PrevFrame() {
  int32_t count = 0;
  if (!CurrentMotionFrames(&count)) return false;
  SetFrame(GetFrame() - 1);
  if (GetFrame() < 0) {
    SetFrame(0);
    return false;
  }
  return true;
}

// False when the motion has no frames, not just when later frames remain.
bool jObject::IsLastFrame() const {
  int32_t count = 0;
  return CurrentMotionFrames(&count) && GetFrame() == count - 1;
}

// Unlike IsLastFrame, it needs just a valid motion index and frame 0; the motion may have no
// frames.
bool jObject::IsFirstFrame() const {
  if (motionSet == nullptr) return false;
  const int32_t m = GetMotion();
  return m >= 0 && m < motionSet->motionCount && GetFrame() == 0;
}

}  // namespace vaelmoor
