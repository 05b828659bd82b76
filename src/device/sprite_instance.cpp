/*
 * Plays a motion set over a sprite set and draws the result, through the render device or into a
 * 16-bit buffer. The motion and frame indices select a frame record, which gives three layers
 * their image index, offset and pass number; playback, geometry and drawing start from that record
 * and give up when there is none. Tick advances the countdown and particles while the current
 * image is on screen. A draw call names a pass, and a layer appears when its own pass number
 * matches. The selected layer is shared state: geometry getters read it, and draws that run to
 * their end set it back to 0.
 */
#include "device/sprite_instance.h"

#include <cstring>
#include <vector>

#include "core/screen_size.h"
#include "device/blitters16.h"
#include "device/enchant_particle_port.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "device/sprite_image_texture_port.h"
#include "platform/gl_graphics.h"
#include "platform/numeric.h"

namespace vaelmoor {
namespace {

SpriteInstanceWorld* g_world = nullptr;

// The stand-in particle system while no scene provides one.
class InertParticles final : public SpriteParticles {};

// Never returns null: a scene that declines to make a system gets the inert one too, so callers
// use the result unchecked.
std::unique_ptr<SpriteParticles> NewParticles() {
  if (g_world != nullptr) {
    if (auto made = g_world->CreateParticles()) return made;
  }
  return std::make_unique<InertParticles>();
}

// Does nothing while the render device or its graphics is missing.
void SetColourOp(TextureOp op) {
  if (g_pRenderDevice != nullptr && g_pRenderDevice->graphics() != nullptr) {
    g_pRenderDevice->graphics()->SetColorOp(op);
  }
}

int32_t Trunc(double v) {
  return FloatToInt(v);
}

// A 32-bit image record format.
constexpr uint32_t kFormat32 = 4;

}  // namespace

std::unique_ptr<SpriteParticles> CreateSpriteParticles() {
  std::unique_ptr<SpriteParticles> made = NewParticles();
  made->Enable();
  return made;
}

// The world is borrowed, so its owner sets null before it goes away. Instances keep the particle
// system they already hold until their next Reset.
void SetSpriteInstanceWorld(SpriteInstanceWorld* world) {
  g_world = world;
}
CSpriteInstance::~CSpriteInstance() {
  ReleaseParticles();
  name_.Clear();
}

// Returns playback, position, tint and the borrowed pointers to their starting values and swaps in
// a fresh particle system. Name, scale, enchant bytes and level, and the additive flag keep their
// values. Before the first Reset an instance has no particle system at all.
void CSpriteInstance::Reset() {
  ReleaseParticles();
  particles_ = NewParticles();
  particles_->Enable();
  value = 0;
  colour = 0xFFFFFFFF;
  sprite = nullptr;
  motionSet = nullptr;
  layer_ = 0;
  b0 = 0;
  b1 = 0;
  loop = 1;
  direction = 1;
  motion_ = 0;
  frame_ = 0;
  frameCounter_ = 0;
  frameChanged_ = false;
  space = 1;
  x_ = 0.0;
  y_ = 0.0;
}

// Repeated calls are harmless. Afterwards Tick emits and updates nothing until Reset makes a new
// system.
void CSpriteInstance::ReleaseParticles() {
  if (!particles_) return;
  particles_->Clear();
  particles_.reset();
}

// The gate for playback: null without a motion set, for an index out of range, or for a motion
// with no frames, so a non-null result has at least one frame.
const jMotion* CSpriteInstance::CurrentMotion() const {
  if (motionSet == nullptr || motion_ < 0 || motion_ >= motionSet->motionCount) return nullptr;
  const jMotion* m = &motionSet->motions[motion_];
  if (m->frameCount < 1 || !m->frames) return nullptr;
  return m;
}

// Changes the index only. Frame and countdown carry over from the old motion, so starting from the
// beginning also takes FirstFrame and LoadFrameDuration. A motion without frames is accepted here,
// but CurrentMotion then yields null.
bool CSpriteInstance::SetMotion(int32_t index) {
  if (motionSet == nullptr || index < 0 || index >= motionSet->motionCount) return false;
  motion_ = index;
  return true;
}

// The first motion with an exactly equal name wins when names repeat; with no match the current
// motion stays.
bool CSpriteInstance::SetMotionByName(std::u16string_view name) {
  if (motionSet == nullptr) return false;
  for (int32_t i = 0; i < motionSet->motionCount; ++i) {
    if (motionSet->motions[i].name.view() == name) {
      motion_ = i;
      return true;
    }
  }
  return false;
}

bool CSpriteInstance::FirstFrame() {
  if (!CurrentMotion()) return false;
  frame_ = 0;
  return true;
}

bool CSpriteInstance::LastFrame() {
  const jMotion* m = CurrentMotion();
  if (!m) return false;
  frame_ = m->frameCount - 1;
  return true;
}

// Stops at the end instead of wrapping: with 4 frames, a call on frame 3 leaves 3 and returns
// false. The countdown is not reloaded here; StepAnimation does that itself.
bool CSpriteInstance::NextFrame() {
  const jMotion* m = CurrentMotion();
  if (!m) return false;
  if (++frame_ >= m->frameCount) {
    frame_ = m->frameCount - 1;
    return false;
  }
  return true;
}

bool CSpriteInstance::PrevFrame() {
  if (!CurrentMotion()) return false;
  if (--frame_ < 0) {
    frame_ = 0;
    return false;
  }
  return true;
}

bool CSpriteInstance::SetFrame(int32_t index) {
  const jMotion* m = CurrentMotion();
  if (!m || index < 0 || index >= m->frameCount) return false;
  frame_ = index;
  return true;
}

// False when there is no valid motion, so false alone does not mean that more frames follow.
bool CSpriteInstance::IsLastFrame() const {
  const jMotion* m = CurrentMotion();
  return m != nullptr && frame_ == m->frameCount - 1;
}

const MotionFrame* CSpriteInstance::GetCurrentFrame() const {
  return GetFrameRecord(CurrentMotion(), frame_);
}

// Without a frame record the countdown becomes 0 rather than keeping the previous frame's rest.
bool CSpriteInstance::LoadFrameDuration() {
  const MotionFrame* f = GetCurrentFrame();
  if (!f) {
    frameCounter_ = 0;
    return false;
  }
  frameCounter_ = f->delay;
  return true;
}

// The pass getters give -1 without a frame record. Draws that compare these values check
// GetCurrentFrame first or need a layer image, so a caller's pass of -1 cannot match a missing
// record.
int32_t CSpriteInstance::Pass0() const {
  const MotionFrame* f = GetCurrentFrame();
  return f ? f->pass0 : -1;
}
int32_t CSpriteInstance::Pass1() const {
  const MotionFrame* f = GetCurrentFrame();
  return f ? f->pass1 : -1;
}
int32_t CSpriteInstance::Pass2() const {
  const MotionFrame* f = GetCurrentFrame();
  return f ? f->pass2 : -1;
}

// Layer numbers other than 0 and 1 read the third layer. Sprite and motion set are assigned
// independently, so the index from one is checked against the frame count of the other.
jSpriteFrame* CSpriteInstance::SpriteFrameOfLayer(int32_t layer) const {
  const MotionFrame* f = GetCurrentFrame();
  if (!f || sprite == nullptr) return nullptr;
  const int32_t index = layer == 0 ? f->frame0 : layer == 1 ? f->frame1 : f->frame2;
  if (index < 0 || index >= sprite->frameCount) return nullptr;
  return SpriteSet::GetFrame(sprite, index);
}

int32_t CSpriteInstance::GetSpriteFrameIndex() const {
  const MotionFrame* f = GetCurrentFrame();
  if (!f) return -1;
  return layer_ == 0 ? f->frame0 : layer_ == 1 ? f->frame1 : f->frame2;
}

jSpriteFrame* CSpriteInstance::GetSpriteFrame() const {
  return SpriteFrameOfLayer(layer_);
}

bool CSpriteInstance::GetFrameRect(Rect& out) const {
  jSpriteFrame* f = GetSpriteFrame();
  SpriteRect r;
  if (!f || !f->GetRect(&r)) return false;
  out = Rect{r.left, r.top, r.right, r.bottom};
  return true;
}

// Counts one tick. A delay of 3 goes 2, 1, 0 and changes frame on the third call; delays of 1 or
// less change frame on every call. The last frame is handled apart, because there the loop flag
// decides between restarting and resting. While resting, each further call sets frameChanged_
// again.
bool CSpriteInstance::StepAnimation() {
  const MotionFrame* f = GetCurrentFrame();
  if (!f) return false;
  --frameCounter_;
  if (!IsLastFrame()) {
    if (frameCounter_ < 1) {
      NextFrame();
      LoadFrameDuration();
      frameChanged_ = true;
    } else {
      frameChanged_ = false;
    }
  } else if (frameCounter_ < 1) {
    if (loop == 0) {
      frameCounter_ = 0;  // a motion that does not loop rests on its last frame
    } else {
      FirstFrame();
      LoadFrameDuration();
    }
    frameChanged_ = true;
  } else {
    frameChanged_ = false;
  }
  return true;
}

// An instance out of view is frozen: neither animation nor particles advance. The result tells
// whether it was on screen, not whether the frame changed. The on-screen test already needs a
// frame record, so the result of StepAnimation can be ignored.
bool CSpriteInstance::Tick(const Rect& view) {
  if (!IsOnScreen(view)) return false;
  StepAnimation();
  if (particles_) {
    // Emission comes before the system's own update, so particles added in this tick are already
    // present for it.
    Update(1);
    if (g_world != nullptr) {
      particles_->Update(g_world->MapViewWidth(), g_world->MapViewHeight(),
                         Trunc(g_world->CameraX()), Trunc(g_world->CameraY()));
    }
  }
  return true;
}

bool CSpriteInstance::Tick(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return Tick(Rect{left, top, right, bottom});
}

void CSpriteInstance::Update(int32_t count) {
  EmitEnchantParticles(count);
}

void CSpriteInstance::EmitEnchantParticles(int32_t count) {
  if (particles_) GetEnchantParticlePort().EmitEnchantParticles(*this, count);
}

// Leaves dx and dy unwritten on failure, so callers must test the result before using them.
bool CSpriteInstance::LayerDelta(int32_t layer, int32_t& dx, int32_t& dy) const {
  const MotionFrame* f = GetCurrentFrame();
  if (!f) return false;
  switch (layer) {
    case 0:
      dx = f->x0, dy = f->y0;
      break;
    case 1:
      dx = f->x1, dy = f->y1;
      break;
    default:
      dx = f->x2, dy = f->y2;
      break;
  }
  return true;
}

// The direction mirrors the offset around the position: x 100, offset 10 and scale 1.5 give 115
// facing right and 85 facing left. AnchorY has no such factor, since mirroring is horizontal only.
int32_t CSpriteInstance::AnchorX(int32_t dx) const {
  return Trunc(x_ + static_cast<float>(dx) * scale_ * static_cast<float>(direction));
}

int32_t CSpriteInstance::AnchorY(int32_t dy) const {
  return Trunc(y_ + static_cast<float>(dy) * scale_);
}

bool CSpriteInstance::LayerAnchor(int32_t layer, int32_t& ax, int32_t& ay) const {
  int32_t dx, dy;
  if (!LayerDelta(layer, dx, dy)) return false;
  ax = AnchorX(dx);
  ay = AnchorY(dy);
  return true;
}

void CSpriteInstance::AnchorToFrameOffset(const Rect& view, int32_t& x, int32_t& y) const {
  if (space == 1) {
    x -= view.left;
    y -= view.top;
  }
}

bool CSpriteInstance::FrameOffsetOfLayer(int32_t layer, const Rect& view, int32_t& ox,
                                         int32_t& oy) const {
  if (!LayerAnchor(layer, ox, oy)) return false;
  AnchorToFrameOffset(view, ox, oy);
  return true;
}

bool CSpriteInstance::GetFrameOffset(const Rect& view, int32_t* x, int32_t* y) const {
  if (x == nullptr || y == nullptr) return false;
  return FrameOffsetOfLayer(layer_, view, *x, *y);
}

// The single-value getters return -1 on failure, which is also a possible coordinate; a caller
// that must tell them apart uses GetFrameOffset.
int32_t CSpriteInstance::GetFrameOffsetX(const Rect& view) const {
  int32_t x, y;
  return GetFrameOffset(view, &x, &y) ? x : -1;
}

int32_t CSpriteInstance::GetFrameOffsetY(const Rect& view) const {
  int32_t x, y;
  return GetFrameOffset(view, &x, &y) ? y : -1;
}

// Works the opposite way to GetFrameOffset: the result is in world coordinates for either space,
// so a screen-space instance has the view's origin added.
bool CSpriteInstance::GetAnchor(const Rect& view, int32_t* x, int32_t* y) const {
  if (x == nullptr || y == nullptr) return false;
  // Locals keep the caller's values untouched when the layer has no anchor.
  int32_t ax, ay;
  if (!LayerAnchor(layer_, ax, ay)) return false;
  if (space != 1) {
    ax += view.left;
    ay += view.top;
  }
  *x = ax;
  *y = ay;
  return true;
}

int32_t CSpriteInstance::GetAnchorX(const Rect& view) const {
  int32_t x, y;
  return GetAnchor(view, &x, &y) ? x : -1;
}

int32_t CSpriteInstance::GetAnchorY(const Rect& view) const {
  int32_t x, y;
  return GetAnchor(view, &x, &y) ? y : -1;
}

// Offset from the position alone, without position or direction; CopyLayer16 builds its buffer
// placement on it.
bool CSpriteInstance::GetScaledLayerOffset(int32_t* x, int32_t* y) const {
  if (x == nullptr || y == nullptr) return false;
  int32_t dx, dy;
  if (!LayerDelta(layer_, dx, dy)) return false;
  *x = Trunc(static_cast<float>(dx) * scale_);
  *y = Trunc(static_cast<float>(dy) * scale_);
  return true;
}

// Needs no frame record, unlike the other position getters.
bool CSpriteInstance::GetScreenPosition(const Rect& view, int32_t* x, int32_t* y) const {
  if (x == nullptr || y == nullptr) return false;
  if (space == 1) {
    *x = Trunc(x_ - view.left);
    *y = Trunc(y_ - view.top);
  } else {
    *x = Trunc(x_);
    *y = Trunc(y_);
  }
  return true;
}

// The image is centred on the position, then shifted by the layer offset. A 40 x 60 image at (500,
// 300), view origin (400, 100), offset (10, -20) and scale 1 starts at (80, 170) and ends as left
// 90, top 150, right 130, bottom 210; facing left, it spans 70 to 110.
bool CSpriteInstance::GetFrameScreenRect(const Rect& view, Rect& out) const {
  Rect frameRect;
  int32_t dx, dy;
  if (!GetFrameRect(frameRect) || !LayerDelta(layer_, dx, dy)) return false;
  // A screen-space position is already relative to the screen, so the caller's view must not be
  // subtracted from it.
  const Rect v = space == 1 ? view : Rect{0, 0, GetScreenWidth(), GetScreenHeight()};
  const int32_t w = Trunc(static_cast<float>(frameRect.Width()) * scale_);
  const int32_t h = Trunc(static_cast<float>(frameRect.Height()) * scale_);
  const int32_t left0 = Trunc(x_ - v.left - w / 2);
  const int32_t top0 = Trunc(y_ - v.top - h / 2);
  const float sx = static_cast<float>(dx) * scale_ * static_cast<float>(direction);
  const float sy = static_cast<float>(dy) * scale_;
  out.left = Trunc(sx + static_cast<float>(left0));
  out.top = Trunc(sy + static_cast<float>(top0));
  out.right = Trunc(sx + static_cast<float>(left0) + static_cast<float>(w));
  out.bottom = Trunc(sy + static_cast<float>(top0) + static_cast<float>(h));
  return true;
}

// The point is relative to the view, like the rectangle. All four edges are excluded: for a span
// of 90 to 130, 91 to 129 hit.
bool CSpriteInstance::HitTest(const Rect& view, int32_t px, int32_t py) const {
  Rect r;
  if (!GetFrameScreenRect(view, r)) return false;
  return r.left < px && px < r.right && r.top < py && py < r.bottom;
}

bool CSpriteInstance::IsOnScreen(const Rect& view) const {
  Rect r;
  if (!GetFrameScreenRect(view, r)) return false;
  // The rectangle is already view-relative, hence the comparison with the view's size rather than
  // its edges. Merely touching an edge still counts as on screen.
  return !(r.left > view.Width() || r.right < 0 || r.top > view.Height() || r.bottom < 0);
}

bool CSpriteInstance::IsOnScreen(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  return IsOnScreen(Rect{left, top, right, bottom});
}

void CSpriteInstance::DrawFrameAtLayer(int32_t layer, const Rect& view, float angle,
                                       uint32_t colourToUse) {
  jSpriteFrame* f = SpriteFrameOfLayer(layer);
  int32_t ox, oy;
  if (!f || !FrameOffsetOfLayer(layer, view, ox, oy)) return;
  f->DrawEx2(ox, oy, direction, scale_, angle, colourToUse, 0.0f, 0.0f);
}

void CSpriteInstance::DrawScaled(const Rect& view, int32_t pass, uint32_t overrideColour,
                                 float angle) {
  // Particles go beneath the layers. They are drawn with modulate even for an additive instance,
  // and the additive operation is put back before the layers follow. The override pass draws no
  // particles.
  if (pass != kOverridePass && g_world != nullptr && particles_) {
    if (additiveColour_) SetColourOp(TextureOp::kModulate);
    particles_->DrawLayer(view, 0, 255, 255, 255, Trunc(x_), Trunc(y_));
    if (additiveColour_) SetColourOp(TextureOp::kAdd);
  }
  const uint32_t tint = pass == kOverridePass ? overrideColour : colour;
  // The frame record is looked up once for the three layers' pass words, frames and anchors:
  // drawing an image changes none of them. Most passes draw none of the layers.
  if (const MotionFrame* rec = GetCurrentFrame()) {
    const int32_t words[3] = {rec->pass0, rec->pass1, rec->pass2};
    const int32_t frames[3] = {rec->frame0, rec->frame1, rec->frame2};
    const int32_t deltas[3][2] = {{rec->x0, rec->y0}, {rec->x1, rec->y1}, {rec->x2, rec->y2}};
    for (int32_t layer = 0; layer < 3; ++layer) {
      if (words[layer] != pass || sprite == nullptr) continue;
      jSpriteFrame* f = SpriteSet::GetFrame(sprite, frames[layer]);
      if (f == nullptr) continue;
      int32_t ox = AnchorX(deltas[layer][0]), oy = AnchorY(deltas[layer][1]);
      AnchorToFrameOffset(view, ox, oy);
      // Only layer 0 turns, and not in the override pass; the other layers stay upright whatever
      // angle is given.
      const float a = layer == 0 && pass != kOverridePass ? angle : 0.0f;
      f->DrawEx2(ox, oy, direction, scale_, a, tint, 0.0f, 0.0f);
    }
  }
  // A layer chosen with setLayer lasts only until a draw, after which the geometry getters answer
  // for layer 0 again.
  layer_ = 0;
}

void CSpriteInstance::DrawScaled(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                 int32_t pass, uint32_t overrideColour, float angle) {
  DrawScaled(Rect{left, top, right, bottom}, pass, overrideColour, angle);
}

// Draws a single image. Layer 1 can replace layer 0, but layer 0's pass number still decides, and
// the override colour applies to layer 0 alone.
void CSpriteInstance::DrawAt(const Rect& view, int32_t pass, int32_t preferLayer1,
                             uint32_t overrideColour) {
  if (!GetCurrentFrame()) return;
  if (preferLayer1 > 0 && SpriteFrameOfLayer(1) != nullptr && Pass0() == pass) {
    DrawFrameAtLayer(1, view, 0.0f, colour);
  } else if (Pass0() == pass) {
    DrawFrameAtLayer(0, view, 0.0f, pass == kOverridePass ? overrideColour : colour);
  }
  layer_ = 0;
}

// The angle also picks the layer: exactly 0 draws layer 2 under its own pass number, and other
// angles draw layer 1 under its own.
void CSpriteInstance::DrawRotated(const Rect& view, int32_t pass, float angle) {
  int32_t ox, oy;
  if (angle == 0.0f) {
    jSpriteFrame* f = SpriteFrameOfLayer(2);
    if (f && f->image && Pass2() == pass && FrameOffsetOfLayer(2, view, ox, oy)) {
      f->DrawEx2(ox, oy, direction, scale_, 0.0f, colour, static_cast<float>(f->image->height / 2),
                 0.0f);
    }
  } else {
    jSpriteFrame* f = SpriteFrameOfLayer(1);
    if (f && f->image && Pass1() == pass && FrameOffsetOfLayer(1, view, ox, oy)) {
      // The position moves back by half the image's size, and the angle changes sign with the
      // direction, so a mirrored sprite turns the mirrored way: 30 becomes -30.
      f->DrawEx2(ox - f->image->width / 2, oy - f->image->height / 2, direction, scale_,
                 angle * static_cast<float>(direction), colour, 0.0f,
                 static_cast<float>(f->image->height / 2));
    }
  }
  layer_ = 0;
}

// The current record's first pass number decides whether to draw, but the image is always frame 0
// of the sprite set, at the given position with no scale, mirroring or view.
void CSpriteInstance::DrawSpriteFrame0(int32_t x, int32_t y, int32_t pass,
                                       uint32_t overrideColour) {
  if (!GetCurrentFrame() || Pass0() != pass) return;
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, 0);
  if (!f) return;
  f->DrawEx(x, y, 1, 1.0f, 0.0f, pass == kOverridePass ? overrideColour : colour, 0.0f, 0.0f);
}

void CSpriteInstance::CopyLayer16(int32_t layer, uint16_t* buffer, int32_t adjustX, int32_t adjustY,
                                  bool exForms) {
  if (buffer == nullptr) return;
  jSpriteFrame* f = SpriteFrameOfLayer(layer);
  if (!f || !f->image) return;
  jDib16* image = GetSpriteImageTexturePort().TextureOf(f->image.get());
  if (image == nullptr) return;
  // GetScaledLayerOffset reads the selected layer, so it is switched for that one call and then
  // restored.
  const int32_t savedLayer = layer_;
  layer_ = layer;
  int32_t dx = 0, dy = 0;
  GetScaledLayerOffset(&dx, &dy);
  layer_ = savedLayer;
  const int32_t texW = image->textureWidth, texH = image->textureHeight;
  // Centres the texture on the foot point, then applies the offsets. With image offset 0,
  // direction 1, adjustX 10, width 64 and dx 5, left is 0 - 10 - 32 + 5 + 128 = 91.
  const int32_t left = image->offsetX - direction * adjustX - texW / 2 + dx + kFootX;
  const int32_t top = image->offsetY - texH / 2 - adjustY + dy + kFootY;
  uint32_t pitch = 0;
  uint8_t* pixels = image->Lock(&pitch);
  if (pixels == nullptr) return;
  // Only what the lock really holds is read.
  if (texW < 1 || texH < 1 ||
      image->pixels.size() < static_cast<uint64_t>(pitch) * static_cast<uint64_t>(texH)) {
    // Once Lock has succeeded, each way out has to pass through Unlock.
    image->Unlock();
    return;
  }
  const bool is32 = image->formatCode == kFormat32;
  if (exForms && is32 && static_cast<uint64_t>(pitch) >= static_cast<uint64_t>(texW) * 4) {
    // 32-bit rows as words, rows `pitch` bytes apart.
    std::vector<uint32_t> words(static_cast<size_t>(texW) * texH);
    // Packs the rows tightly, as the blitters below take no pitch: at width 64 and pitch 272, 256
    // bytes of each row are copied and 16 skipped.
    for (int32_t row = 0; row < texH; ++row) {
      std::memcpy(words.data() + static_cast<size_t>(row) * texW,
                  pixels + static_cast<size_t>(row) * pitch, static_cast<size_t>(texW) * 4);
    }
    if (image->blendKind == 0 && image->attribute == 4) {
      std::vector<uint16_t> converted(words.size());
      for (size_t i = 0; i < words.size(); ++i) {
        const uint32_t p = words[i];
        const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Zero is kept for pixels with zero alpha. The 0x8000 bit makes the others non-zero, so
        // opaque black becomes 0x8000; 0xFF336699 becomes 0xB333.
        converted[i] =
            (p >> 24) == 0
                ? 0
                : static_cast<uint16_t>(((r >> 3) << 11) | ((g & 0xFC) << 3) | 0x8000 | (b >> 3));
      }
      BlitScaledKeepDest16(buffer, kSurfaceSize, kSurfaceSize, converted.data(), texW, texH, 1.0f,
                           1.0f, left, top, 0);
    } else {
      BlitARGB32To565(buffer, kSurfaceSize, kSurfaceSize, words.data(), texW, texH, left, top, 0);
    }
  } else if (pitch / 2 >= static_cast<uint32_t>(texW)) {
    // The row step is passed in 16-bit units, so a pitch of 128 bytes is 64. Rows too short for
    // the width copy nothing.
    Blit16(buffer, static_cast<int32_t>(pitch / 2), kSurfaceSize, kSurfaceSize,
           reinterpret_cast<const uint16_t*>(pixels), texW, texH, left, top, 0);
  }
  image->Unlock();
}

void CSpriteInstance::DrawToSurface16(const Rect*, int32_t pass, int32_t preferLayer1, int32_t,
                                      uint16_t* buffer, int32_t adjustX, int32_t adjustY, int32_t) {
  if (!GetCurrentFrame() || Pass0() != pass) return;
  // Falls back to layer 0 when layer 1 has no image; either way layer 0's pass number has already
  // decided.
  const int32_t layer = preferLayer1 > 0 && SpriteFrameOfLayer(1) != nullptr ? 1 : 0;
  CopyLayer16(layer, buffer, adjustX, adjustY, false);
  layer_ = 0;
}

void CSpriteInstance::DrawToSurface16B(const Rect*, int32_t pass, float selector, int32_t,
                                       uint16_t* buffer, int32_t adjustX, int32_t adjustY,
                                       int32_t) {
  if (!GetCurrentFrame()) return;
  // The selector works like the angle in DrawRotated: 0 means layer 2, other values layer 1, each
  // under its own pass number.
  if (selector == 0.0f) {
    if (Pass2() == pass) CopyLayer16(2, buffer, adjustX, adjustY, false);
  } else if (Pass1() == pass) {
    CopyLayer16(1, buffer, adjustX, adjustY, false);
  }
  layer_ = 0;
}

void CSpriteInstance::DrawToSurface16Ex(const Rect* view, int32_t pass, int32_t, uint16_t* buffer,
                                        int32_t adjustX, int32_t adjustY, int32_t) {
  if (!GetCurrentFrame()) return;
  if (Pass0() == pass) {
    jSpriteFrame* f = SpriteFrameOfLayer(0);
    jDib16* image = f && f->image ? GetSpriteImageTexturePort().TextureOf(f->image.get()) : nullptr;
    // An image of this blend kind is drawn through the render device and leaves the buffer alone;
    // other layer 0 images are copied with the 32-bit forms enabled.
    if (image != nullptr && image->blendKind == 1) {
      int32_t x = 0, y = 0;
      // GetScaledLayerOffset below works on the selected layer, which must be 0 here.
      layer_ = 0;
      if (view != nullptr) {
        FrameOffsetOfLayer(0, *view, x, y);
      } else {
        GetScaledLayerOffset(&x, &y);
      }
      f->DrawEx2(x, y, direction, scale_, 0.0f, 0x64646464, 0.0f, 0.0f);
    } else {
      CopyLayer16(0, buffer, adjustX, adjustY, true);
    }
  }
  // Layers 1 and 2 are tested independently of layer 0, so one call can copy several layers, later
  // ones over earlier ones.
  if (Pass1() == pass) CopyLayer16(1, buffer, adjustX, adjustY, false);
  if (Pass2() == pass) CopyLayer16(2, buffer, adjustX, adjustY, false);
  layer_ = 0;
}

}  // namespace vaelmoor
