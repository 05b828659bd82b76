#pragma once

#include <cstdint>
#include <string_view>

#include "net/monitor.h"
#include "platform/rect.h"
#include "resources/fixed_string.h"

namespace vaelmoor {

class jSprite;
class jSpriteFrame;
class jMotionSet;
struct MotionFrame;

// How an object's position is read when it is drawn.
enum ObjectDrawMode : int32_t {
  kDrawModeWorld = 1,   // world pixels: the view's left and top are subtracted
  kDrawModeScreen = 2,  // screen pixels: the position is used as it is
};

// The base of every game object of the world scene and of the bare animated sprite holders that
// features create with new. Main thread only; the Monitor mutex is never locked for objects.
// The sprite and the motion set are borrowed: the object never frees them.
//
// The 28 virtual operations keep a fixed slot order (destructor first, Reset last) that every
// kind and the player classes override selectively; calls between base operations go through
// the virtual slots so that overrides take part.
class jObject : public Monitor {
 public:
  jObject();
  ~jObject() override;  // slot 0

  // Slots 1 to 27.
  virtual void SetLoop(uint8_t on);
  virtual uint8_t IsLoop() const;
  virtual void SetDirection(int8_t facing);
  virtual int8_t GetDirection() const;
  virtual void SetScale(float value);
  virtual float GetScale() const;
  virtual void SetAngle(float degrees);
  virtual float GetAngle() const;
  virtual uint8_t IsFrameDone() const;
  virtual void SetFrameDone(uint8_t done);
  virtual bool SetAction(int32_t motionIndex);
  virtual bool SetMotionByName(std::u16string_view motionName);
  virtual bool SetMotion(int32_t index);
  virtual int32_t GetMotion() const;
  virtual void SetDelay(int32_t ticks);
  virtual bool LoadFrameDelay();
  virtual int32_t GetDelay() const;
  virtual bool SetFrame(int32_t index);
  virtual int32_t GetFrame() const;
  virtual void SetTimer(int32_t ticks);
  virtual int32_t GetTimer() const;
  virtual void SetSpeed(float value);
  virtual bool ProcessInView(const Rect& view);
  virtual bool ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  virtual bool Process();
  virtual void Draw(const Rect& view, int32_t colour);
  virtual void Reset();

  // Identity, position and time stamps.
  int32_t GetTypeId() const { return typeId; }
  int32_t GetServerId() const { return serverId; }
  void SetServerId(int32_t id) { serverId = id; }
  jSprite* GetSprite() const { return sprite; }
  double GetX() const;
  double GetY() const;
  void GetPos(double* outX, double* outY) const;
  void SetPos(double newX, double newY);
  void SetSpawnPosition(double newX, double newY);
  void ResetTimestamps();
  // The shown byte the scene's creators set and its pass reads.
  void SetVisible(uint8_t on) { visible = on; }
  uint8_t IsVisible() const { return visible; }

  // Current frame lookups and hand stepping.
  const MotionFrame* GetCurrentFrameRec() const;
  int32_t GetCurrentSpriteFrameIndex() const;
  int32_t GetCurrentFrameValue() const;
  jSpriteFrame* GetCurrentSpriteFrame() const;
  bool GetSpriteFrameRect(Rect* out) const;
  bool RewindMotion();
  bool GoToLastFrame();
  bool NextFrame();
  bool PrevFrame();
  bool IsLastFrame() const;
  bool IsFirstFrame() const;
  // One tick of the animation: the delay counts down, then the next frame, a rewind (looping) or
  // a hold on the last frame, with frameDone set on every tick whose frame time ran out.
  void StepFrame();
  // One step of an alpha fade: at or below 0 the alpha is 0, the fade ends and the object is
  // freed (inUse and active 0); at or above 255 the alpha is 255 and the fade ends. True when
  // the step freed the object.
  bool StepAlphaFade(float& alpha, float step, uint8_t& fading);

  // Geometry: integer screen or world pixels, truncated toward zero.
  bool GetDrawPos(const Rect& view, int32_t* sx, int32_t* sy) const;
  int32_t GetFramePointScreenX(const Rect& view) const;
  int32_t GetFramePointScreenY(const Rect& view) const;
  bool GetScreenPos(const Rect& view, int32_t* sx, int32_t* sy) const;
  bool GetFramePointOffset(int32_t* ox, int32_t* oy) const;
  // GetDrawPos and GetFramePointOffset together, the frame record read once.
  bool GetDrawPosAndOffset(const Rect& view, int32_t* sx, int32_t* sy, int32_t* ox,
                           int32_t* oy) const;
  bool GetAnchorWorldPos(const Rect& view, int32_t* wx, int32_t* wy) const;
  int32_t GetAnchorWorldX(const Rect& view) const;
  int32_t GetAnchorWorldY(const Rect& view) const;
  bool GetDrawBox(const Rect& view, Rect* out) const;
  bool IsInView(const Rect& view) const;
  // The current frame record and the sprite frame of the layer entry frameLayer selects (null
  // where the record names none), read once where a pass tests the view and then draws. Valid
  // while the object's motion, frame, sprite and frameLayer stay as they were.
  struct CurrentFrame {
    const MotionFrame* rec = nullptr;
    jSpriteFrame* spriteFrame = nullptr;
  };
  CurrentFrame LookUpCurrentFrame() const;
  // LookUpCurrentFrame of the motion and frame the caller read: an effect passes its own fields,
  // which its accessors answer, and makes no virtual call for them.
  CurrentFrame LookUpFrameOf(int32_t motionIndex, int32_t frameIndex) const;
  // The forms above of a frame LookUpCurrentFrame gave; the forms above are these.
  bool GetDrawBox(const Rect& view, const CurrentFrame& current, Rect* out) const;
  bool IsInView(const Rect& view, const CurrentFrame& current) const;
  bool GetScreenPos(const Rect& view, const CurrentFrame& current, int32_t* sx, int32_t* sy) const;
  bool GetDrawPosAndOffset(const Rect& view, const MotionFrame* rec, int32_t* sx, int32_t* sy,
                           int32_t* ox, int32_t* oy) const;
  // IsInView of the facing and scale the caller read: a monster passes its own fields, which
  // its accessors answer, and makes no virtual call for them.
  bool IsInView(const Rect& view, const CurrentFrame& current, int8_t facing, float s) const;
  // The frame point's offset of a record at scale s, signed by the facing: what the box and the
  // draw position both add (none without a record). A pass that tests the view and then draws
  // the same frame works it out once and hands it to the forms below.
  struct FrameOffset {
    double x = 0, y = 0;
  };
  FrameOffset ScaledOffsetOf(const MotionFrame* rec, int8_t facing, float s) const;
  bool GetDrawBox(const Rect& view, const CurrentFrame& current, float s, const FrameOffset& off,
                  Rect* out) const;
  bool IsInView(const Rect& view, const CurrentFrame& current, float s,
                const FrameOffset& off) const;
  void GetDrawPosAndOffset(const Rect& view, const FrameOffset& off, int32_t* sx, int32_t* sy,
                           int32_t* ox, int32_t* oy) const;
  // Draw's own steps of the looked-up frame; Draw is this of the frame looked up then.
  void DrawCurrentFrame(const Rect& view, const CurrentFrame& current);
  bool HitTest(const Rect& view, int32_t px, int32_t py) const;

  // The same with the rectangle given as four ints.
  bool GetDrawBoxRect(int32_t left, int32_t top, int32_t right, int32_t bottom, Rect* out) const;
  bool GetDrawBoxInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, Rect* out) const {
    return GetDrawBoxRect(left, top, right, bottom, out);
  }
  bool HitTestRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t px,
                   int32_t py) const;
  bool IsInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  int32_t GetFramePointScreenXRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  int32_t GetFramePointScreenYRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  bool GetDrawPosRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t* sx,
                      int32_t* sy) const;
  bool GetAnchorWorldPosRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t* wx,
                             int32_t* wy) const;
  int32_t GetAnchorWorldXRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  int32_t GetAnchorWorldYRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

  // Minimap rendering of map objects (the scene's minimap scale, layer 0 offset).
  void DrawToMinimap(int32_t minimapWidth, int32_t minimapHeight);
  // Into a 16-bit pixel buffer of width x height pixels; the first argument is not used.
  void DrawToMinimapBuffer(int32_t pitch, uint16_t* pixels, int32_t width, int32_t height);

  // Measurements (degrees from straight up, positive towards +x).
  float DistanceTo(double px, double py) const;
  float GetMoveTargetDistance() const;
  float AngleTo(double px, double py) const;
  float AngleToMoveTarget() const;
  void RotateToward(double px, double py);

  // Movement steps, one per call.
  void SetMoveTarget(float tx, float ty, float tz = 0.0f);
  void SetMoveDirection(float tx, float ty, float tz = 0.0f);
  void MoveBy(double dx, double dy);
  void MoveAlongDirection();
  int32_t MoveAtAngle();
  int32_t MoveAtHeading(int32_t newHeading);
  float CoastMove(double unusedX, double unusedY);
  float MoveToward(double tx, double ty, int32_t maxSpeed);
  bool MoveTowardScaled(int32_t tx, int32_t ty, float factor);
  bool MoveTowardObject(const jObject* other);
  bool UpdateMoveTarget();
  bool UpdateMoveTargetFast();
  bool UpdateMoveTargetScaled(float factor);
  bool UpdateMoveTargetCurved();
  bool SpringToMoveTarget();
  bool CurveToward(double tx, double ty);
  bool CurveTowardWide(double tx, double ty);
  bool CurveTowardLoose(double tx, double ty);
  void UpdateBlink();

  // Fields in declaration order; work fields get their meaning from the kinds.
  jString name;
  int32_t typeId = 0;
  int32_t serverId = -1;
  jSprite* sprite = nullptr;
  jMotionSet* motionSet = nullptr;
  int32_t frameLayer = 0;  // layer entry 0, 1 or 2 the geometry and Draw use
  int32_t kindState = 0;
  // The bytes every scene pass tests of every pool slot stand together, beside the frame's
  // look-up fields: a slot's walk then reads one line of it.
  uint8_t inUse = 0;
  uint8_t active = 0;
  uint8_t kindFlag = 0;
  uint8_t layer = 0;
  int16_t springVelX = 0;
  int16_t springVelY = 0;
  uint8_t loop = 1;
  int8_t direction = 1;
  // The scene's shown byte.
  uint8_t visible = 0;
  float scale = 1.0f;
  float angle = 0.0f;
  int32_t motion = 0;
  int32_t frame = 0;
  int32_t delay = 0;
  uint8_t frameDone = 0;
  int32_t color = -1;
  int32_t drawMode = kDrawModeWorld;
  double x = 0.0;
  double y = 0.0;
  double spawnX = 0.0;
  double spawnY = 0.0;
  int32_t workA = 0;
  int32_t workB = 0;
  int32_t workD = 0;
  int32_t timer = 0;
  int32_t timer2 = 0;
  uint32_t createdTime = 0;
  uint32_t prevTickTime = 0;
  uint32_t tickTime = 0;
  int32_t workC = 0;
  uint8_t workFlagA = 1;
  float workF = 0.0f;
  uint8_t workFlagB = 0;
  int32_t linkA = -1;
  int32_t linkB = -1;
  uint8_t workFlagC = 0;
  float speed = 0.0f;
  uint8_t workFlagD = 0;
  int32_t springDivisor = 100;
  uint8_t workFlagE = 0;
  float accel = 0.0f;
  float baseSpeed = 0.0f;
  float moveSpeed = 0.0f;
  int32_t heading = 0;
  float targetX = 0.0f;
  float targetY = 0.0f;
  float targetZ = 0.0f;
  uint8_t targetActive = 0;
  float dirX = 0.0f;
  float dirY = 0.0f;
  float dirZ = 0.0f;
  uint8_t blinkDown = 0;
  int32_t blinkAlpha = 0;
  // The world point of the last box hit the scene's effect tests found on this object.
  int16_t hitPointX = 0;
  int16_t hitPointY = 0;

 private:
  // The scaled, facing-signed offset of the current layer entry; false without a frame record.
  bool ScaledFrameOffset(double* sox, double* soy) const;
  // The same of the layer entry of `rec`, at scale `s`.
  void ScaledLayerOffset(const MotionFrame& rec, double s, double* sox, double* soy) const;
  // The sprite frame index of the layer entry of `rec` that frameLayer selects.
  int32_t LayerFrameIndex(const MotionFrame& rec) const;
  // The sprite frame of that entry, or null; and its rectangle, false without one.
  jSpriteFrame* LayerSpriteFrame(const MotionFrame& rec) const;
  bool LayerFrameRect(const MotionFrame& rec, Rect* out) const;
  // True when the current motion exists and has at least one frame; gives its frame count.
  bool CurrentMotionFrames(int32_t* frameCount) const;
  void Accelerate();
};

}  // namespace vaelmoor
