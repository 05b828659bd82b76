#pragma once

// One animated view of a sprite set: a borrowed sprite (images) and motion set (animations),
// the current motion and frame with its countdown, direction, scale, tint and position, and
// the particle system of enchanted equipment. Embedded in its owner; main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/rect.h"
#include "resources/fixed_string.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

class CSpriteInstance;
class jDib16;

// Seam to the world scene's particle manager, owned by its instance.
class SpriteParticles {
 public:
  virtual ~SpriteParticles() = default;
  virtual void Clear() {}
  virtual void Enable() {}
  virtual void Update(int32_t viewWidth, int32_t viewHeight, int32_t cameraX, int32_t cameraY) {}
  virtual void DrawLayer(const Rect& view, int32_t layer, uint8_t r, uint8_t g, uint8_t b,
                         int32_t x, int32_t y) {}
  // One emission with the particle manager's arguments, in its order; the stand-in drops it.
  virtual void Emit(int32_t kind, jSprite* sprite, jMotionSet* motionSet, int32_t motion, float x,
                    float y, int32_t count, float gravity, uint32_t layer, uint8_t collide,
                    int32_t tag, float vx, float vy, float angle, float scale, int8_t facing,
                    uint8_t noCull) {}
};

// A new particle system from the installed scene (an inert stand-in without one), enabled.
std::unique_ptr<SpriteParticles> CreateSpriteParticles();

// Seam to the world scene, installed by the scene while it exists (null: no scene; particles
// are inert stand-ins). The enchant effects go through EnchantParticlePort.
class SpriteInstanceWorld {
 public:
  virtual ~SpriteInstanceWorld() = default;
  virtual std::unique_ptr<SpriteParticles> CreateParticles() = 0;
  virtual int32_t MapViewWidth() const = 0;
  virtual int32_t MapViewHeight() const = 0;
  virtual double CameraX() const = 0;
  virtual double CameraY() const = 0;
};
void SetSpriteInstanceWorld(SpriteInstanceWorld* world);

// The 16-bit copies find the texture behind a sprite frame's image through
// SpriteImageTexturePort.

class CSpriteInstance {
 public:
  static constexpr int32_t kOverridePass = 12;
  static constexpr int32_t kSurfaceSize = 256;
  static constexpr int32_t kFootX = 128;
  static constexpr int32_t kFootY = 216;

  CSpriteInstance() = default;
  ~CSpriteInstance();
  CSpriteInstance(const CSpriteInstance&) = delete;
  CSpriteInstance& operator=(const CSpriteInstance&) = delete;

  void Reset();
  void ReleaseParticles();
  SpriteParticles* GetParticles() const { return particles_.get(); }
  void SetPartFlags(uint8_t e1, uint8_t e2) {
    enchant_[1] = e1;
    enchant_[2] = e2;
  }
  void SetPartValue(int32_t level) { enchantLevel_ = level; }
  void SetEnchantFlag(uint8_t e0) { enchant_[0] = e0; }
  void SetEnchantByte(int i, uint8_t value) {
    if (i >= 0 && i < 5) enchant_[i] = value;
  }
  void SetFrameCounter(int32_t n) { frameCounter_ = n; }

  // Animation; false (nothing changed) without a motion set, a valid motion or frames.
  bool SetMotion(int32_t index);
  bool SetMotionByName(std::u16string_view name);
  bool FirstFrame();
  bool LastFrame();
  bool NextFrame();
  bool PrevFrame();
  bool SetFrame(int32_t index);
  bool IsLastFrame() const;
  bool LoadFrameDuration();
  const MotionFrame* GetCurrentFrame() const;
  int32_t GetSpriteFrameIndex() const;
  jSpriteFrame* GetSpriteFrame() const;
  bool GetFrameRect(Rect& out) const;
  bool StepAnimation();
  bool Tick(const Rect& view);
  bool Tick(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void Update(int32_t count);
  // The enchant particles of the current frame's collision boxes (EnchantParticlePort).
  void EmitEnchantParticles(int32_t count);

  // Geometry.
  bool GetFrameOffset(const Rect& view, int32_t* x, int32_t* y) const;
  int32_t GetFrameOffsetX(const Rect& view) const;
  int32_t GetFrameOffsetY(const Rect& view) const;
  bool GetAnchor(const Rect& view, int32_t* x, int32_t* y) const;
  int32_t GetAnchorX(const Rect& view) const;
  int32_t GetAnchorY(const Rect& view) const;
  bool GetScaledLayerOffset(int32_t* x, int32_t* y) const;
  bool GetScreenPosition(const Rect& view, int32_t* x, int32_t* y) const;
  bool GetFrameScreenRect(const Rect& view, Rect& out) const;
  bool HitTest(const Rect& view, int32_t px, int32_t py) const;
  bool IsOnScreen(const Rect& view) const;
  bool IsOnScreen(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

  // Drawing through the sprite frames (pass 12 takes the override colour where one is given).
  void DrawScaled(const Rect& view, int32_t pass, uint32_t overrideColour, float angle);
  void DrawScaled(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t pass,
                  uint32_t overrideColour, float angle);
  void DrawAt(const Rect& view, int32_t pass, int32_t preferLayer1, uint32_t overrideColour);
  void DrawRotated(const Rect& view, int32_t pass, float angle);
  void DrawSpriteFrame0(int32_t x, int32_t y, int32_t pass, uint32_t overrideColour);

  // 16-bit composition into a 256 x 256 buffer whose (128, 216) is the foot point.
  void DrawToSurface16(const Rect* ignored, int32_t pass, int32_t preferLayer1, int32_t ignored2,
                       uint16_t* buffer, int32_t adjustX, int32_t adjustY, int32_t ignored3);
  void DrawToSurface16B(const Rect* ignored, int32_t pass, float selector, int32_t ignored2,
                        uint16_t* buffer, int32_t adjustX, int32_t adjustY, int32_t ignored3);
  void DrawToSurface16Ex(const Rect* view, int32_t pass, int32_t ignored, uint16_t* buffer,
                         int32_t adjustX, int32_t adjustY, int32_t ignored2);

  // Plain accessors.
  jString& Name() { return name_; }
  uint32_t value = 0;
  bool additiveColour() const { return additiveColour_; }
  void setAdditiveColour(bool on) { additiveColour_ = on; }
  uint8_t enchant(int i) const { return i >= 0 && i < 5 ? enchant_[i] : 0; }
  int32_t enchantLevel() const { return enchantLevel_; }
  int32_t layer() const { return layer_; }
  void setLayer(int32_t layer) { layer_ = layer; }
  float scale() const { return scale_; }
  void setScale(float scale) { scale_ = scale; }
  double x() const { return x_; }
  double y() const { return y_; }
  void setPosition(double x, double y) {
    x_ = x;
    y_ = y;
  }
  int32_t Pass0() const;
  int32_t Pass1() const;
  int32_t Pass2() const;

  // Owners set these directly after a reset.
  jSprite* sprite = nullptr;        // borrowed from the sprite cache
  jMotionSet* motionSet = nullptr;  // borrowed from the motion cache
  uint32_t colour = 0x64FFFFFF;
  uint8_t b0 = 0;
  uint8_t b1 = 0;
  uint8_t loop = 1;
  int8_t direction = 1;  // 1 faces right, -1 left (mirrored)
  int32_t space = 1;     // 1 world coordinates, 2 screen coordinates

  int32_t motion() const { return motion_; }
  int32_t frame() const { return frame_; }
  int32_t frameCounter() const { return frameCounter_; }
  bool frameChanged() const { return frameChanged_; }

 private:
  const jMotion* CurrentMotion() const;
  bool LayerDelta(int32_t layer, int32_t& dx, int32_t& dy) const;
  bool LayerAnchor(int32_t layer, int32_t& ax, int32_t& ay) const;
  // The anchor of a layer whose frame record gives the delta (dx, dy).
  int32_t AnchorX(int32_t dx) const;
  int32_t AnchorY(int32_t dy) const;
  // An anchor made a frame offset: in world coordinates (space 1) it is taken relative to the
  // view.
  void AnchorToFrameOffset(const Rect& view, int32_t& x, int32_t& y) const;
  bool FrameOffsetOfLayer(int32_t layer, const Rect& view, int32_t& ox, int32_t& oy) const;
  jSpriteFrame* SpriteFrameOfLayer(int32_t layer) const;
  void DrawFrameAtLayer(int32_t layer, const Rect& view, float angle, uint32_t colourToUse);
  // Copies one layer's image into the buffer; `scaled32` selects the 32-bit keep-destination
  // form for layer 0 of DrawToSurface16Ex.
  void CopyLayer16(int32_t layer, uint16_t* buffer, int32_t adjustX, int32_t adjustY, bool exForms);

  std::unique_ptr<SpriteParticles> particles_;
  jString name_;
  bool additiveColour_ = false;
  int32_t enchantLevel_ = 0;
  uint8_t enchant_[5] = {0, 0, 0, 0, 0};
  int32_t layer_ = 0;
  float scale_ = 1.0f;
  int32_t motion_ = 0;
  int32_t frame_ = 0;
  int32_t frameCounter_ = 0;
  bool frameChanged_ = false;
  double x_ = 0.0;
  double y_ = 0.0;
};

}  // namespace vaelmoor
