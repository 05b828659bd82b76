// Where a game object shows on the screen, its boxes and its drawing.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/screen_size.h"
#include "device/blitters16.h"
#include "device/jdib16.h"
#include "objects/game_object.h"
#include "objects/minimap_scene_port.h"
#include "platform/numeric.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// Toward zero; positions far beyond any map saturate instead of overflowing. Run for every object
// every frame: one truncating conversion and one test on the common path, as the conversion gives
// INT32_MIN for NaN and for every value out of range, and only that answer goes to FloatToInt.
inline int32_t Trunc(double v) {
#if defined(__SSE2__)
  const int32_t r = _mm_cvttsd_si32(_mm_set_sd(v));
  if (r != INT32_MIN) [[likely]]
    return r;
#endif
  // INT32_MIN itself also ends up here, since the fast conversion can't tell it from its error
  // answer; without SSE2 this is the only path.
  return FloatToInt(v);
}

// The offset of the layer entry that frameLayer selects (any value but 1 and 2 is layer 0).
void LayerOffset(const MotionFrame& rec, int32_t frameLayer, int32_t* offX, int32_t* offY) {
  if (frameLayer == 1) {
    *offX = rec.x1;
    *offY = rec.y1;
  } else if (frameLayer == 2) {
    *offX = rec.x2;
    *offY = rec.y2;
  } else {
    *offX = rec.x0;
    *offY = rec.y0;
  }
}

// The offset of that entry at scale `s`, signed by the facing `d`. Inline where the box and the
// draw position ask for it, once per object a view test or a draw.
inline void ScaledOffset(const MotionFrame& rec, int32_t frameLayer, double d, double s,
                         double* sox, double* soy) {
  int32_t offX = 0, offY = 0;
  // Only x takes the sign of the facing: an entry of (10, -40) at scale 2 and facing -1 becomes
  // (-20, -80).
  LayerOffset(rec, frameLayer, &offX, &offY);
  *sox = d * (s * offX);
  *soy = s * offY;
}

}  // namespace

void jObject::ScaledLayerOffset(const MotionFrame& rec, double s, double* sox, double* soy) const {
  // The cast to int8_t makes a direction byte of 255 count as -1, so the x offset is mirrored
  // rather than multiplied by 255.
  ScaledOffset(rec, frameLayer, static_cast<int8_t>(GetDirection()), s, sox, soy);
}

bool jObject::ScaledFrameOffset(double* sox, double* soy) const {
  const MotionFrame* rec = GetCurrentFrameRec();
  // Without a frame record the outputs stay as the caller left them, so the result has to be
  // tested before they are read.
  if (rec == nullptr) return false;
  ScaledLayerOffset(*rec, GetScale(), sox, soy);
  return true;
}

bool jObject::GetDrawPos(const Rect& view, int32_t* sx, int32_t* sy) const {
  int32_t ox = 0, oy = 0;
  // The separate offset is thrown away here; sx and sy already include it.
  return GetDrawPosAndOffset(view, sx, sy, &ox, &oy);
}

bool jObject::GetDrawPosAndOffset(const Rect& view, int32_t* sx, int32_t* sy, int32_t* ox,
                                  int32_t* oy) const {
  return GetDrawPosAndOffset(view, GetCurrentFrameRec(), sx, sy, ox, oy);
}

bool jObject::GetDrawPosAndOffset(const Rect& view, const MotionFrame* rec, int32_t* sx,
                                  int32_t* sy, int32_t* ox, int32_t* oy) const {
  if (rec == nullptr) return false;
  // The record comes from the caller, so one that has already looked up the current frame doesn't
  // look it up twice.
  GetDrawPosAndOffset(view, ScaledOffsetOf(rec, GetDirection(), GetScale()), sx, sy, ox, oy);
  return true;
}

jObject::FrameOffset jObject::ScaledOffsetOf(const MotionFrame* rec, int8_t facing, float s) const {
  FrameOffset off;
  // A null record leaves the default-constructed offset, which lets the view tests call this
  // before they know whether there is a frame.
  if (rec != nullptr) ScaledOffset(*rec, frameLayer, facing, s, &off.x, &off.y);
  return off;
}

void jObject::GetDrawPosAndOffset(const Rect& view, const FrameOffset& off, int32_t* sx,
                                  int32_t* sy, int32_t* ox, int32_t* oy) const {
  // In screen mode x and y already are screen coordinates, so the view is not subtracted. Position
  // and offset are added before truncation and the offset is truncated again on its own, so sx -
  // ox can differ by a pixel from the truncated position: 10.6 with an offset of 0.6 gives sx 11
  // and ox 0.
  if (drawMode == kDrawModeScreen) {
    *sx = Trunc(x + off.x);
    *sy = Trunc(y + off.y);
  } else {
    *sx = Trunc((x - view.left) + off.x);
    *sy = Trunc((y - view.top) + off.y);
  }
  *ox = Trunc(off.x);
  *oy = Trunc(off.y);
}

int32_t jObject::GetFramePointScreenX(const Rect& view) const {
  int32_t sx = 0, sy = 0;
  // -1 stands for a missing frame record but is also a possible coordinate just left of the
  // screen; the bool of GetDrawPos tells the two apart.
  return GetDrawPos(view, &sx, &sy) ? sx : -1;
}

int32_t jObject::GetFramePointScreenY(const Rect& view) const {
  int32_t sx = 0, sy = 0;
  return GetDrawPos(view, &sx, &sy) ? sy : -1;
}

bool jObject::GetScreenPos(const Rect& view, int32_t* sx, int32_t* sy) const {
  return GetScreenPos(view, CurrentFrame{GetCurrentFrameRec(), nullptr}, sx, sy);
}

bool jObject::GetScreenPos(const Rect& view, const CurrentFrame& current, int32_t* sx,
                           int32_t* sy) const {
  // The record is only tested, not used: the result is the object's own point without the frame
  // offset. That is why the overload above can pass a null sprite frame.
  if (current.rec == nullptr) return false;
  if (drawMode == kDrawModeScreen) {
    *sx = Trunc(x);
    *sy = Trunc(y);
  } else {
    *sx = Trunc(x - view.left);
    *sy = Trunc(y - view.top);
  }
  return true;
}

bool jObject::GetFramePointOffset(int32_t* ox, int32_t* oy) const {
  double sox = 0, soy = 0;
  if (!ScaledFrameOffset(&sox, &soy)) return false;
  *ox = Trunc(sox);
  *oy = Trunc(soy);
  return true;
}

bool jObject::GetAnchorWorldPos(const Rect& view, int32_t* wx, int32_t* wy) const {
  double sox = 0, soy = 0;
  if (!ScaledFrameOffset(&sox, &soy)) return false;
  // The reverse of the draw position's case split: here the screen-mode object needs the view
  // added to get into world space. At x 100 with view.left 500 and an offset of 20 it yields 620,
  // while a world object at x 100 yields 120 whatever the view.
  if (drawMode == kDrawModeScreen) {
    *wx = Trunc(x + view.left + sox);
    *wy = Trunc(y + view.top + soy);
  } else {
    *wx = Trunc(x + sox);
    *wy = Trunc(y + soy);
  }
  return true;
}

int32_t jObject::GetAnchorWorldX(const Rect& view) const {
  int32_t wx = 0, wy = 0;
  return GetAnchorWorldPos(view, &wx, &wy) ? wx : -1;
}

int32_t jObject::GetAnchorWorldY(const Rect& view) const {
  int32_t wx = 0, wy = 0;
  return GetAnchorWorldPos(view, &wx, &wy) ? wy : -1;
}

bool jObject::GetDrawBox(const Rect& view, Rect* out) const {
  return GetDrawBox(view, LookUpCurrentFrame(), out);
}

bool jObject::GetDrawBox(const Rect& view, const CurrentFrame& current, Rect* out) const {
  // The same scale value goes into the offset and the box size, so the two cannot disagree within
  // one call.
  const float s = GetScale();
  return GetDrawBox(view, current, s, ScaledOffsetOf(current.rec, GetDirection(), s), out);
}

bool jObject::GetDrawBox(const Rect& view, const CurrentFrame& current, float s,
                         const FrameOffset& off, Rect* out) const {
  // The frame record, the scale and the offset are read once: the view tests ask for the box
  // of every object every frame.
  SpriteRect sprite_rect;
  // Fails without a record, without a sprite frame or when the frame has no rectangle, and leaves
  // *out untouched; IsInView then builds its own small box.
  if (current.rec == nullptr || current.spriteFrame == nullptr ||
      !current.spriteFrame->GetRect(&sprite_rect))
    return false;
  const Rect f{sprite_rect.left, sprite_rect.top, sprite_rect.right, sprite_rect.bottom};
  // Only left and top of this rectangle are used below. In screen mode both are 0, so x and y pass
  // through unchanged.
  const Rect r =
      drawMode == kDrawModeScreen ? Rect{0, 0, GetScreenWidth(), GetScreenHeight()} : view;
  const int32_t sw = Trunc(s * static_cast<float>(f.right));
  const int32_t sh = Trunc(s * static_cast<float>(f.bottom));
  // Centres the frame's rectangle on the position before the offset is applied. A rectangle of 0,
  // 0, 64, 48 at scale 1, with the object 100 right of and 200 below the view's corner, gives bx
  // 100 - 32 = 68 and by 200 - 24 = 176, so the box runs from 68 to 132 and from 176 to 224.
  const int32_t bx = Trunc((x - r.left) - (sw - f.left) / 2);
  const int32_t by = Trunc((y - r.top) - (sh - f.top) / 2);
  out->left = Trunc(off.x + bx);
  out->top = Trunc(off.y + by);
  // f.left is taken off again because sw is measured from the sprite's origin, not from the
  // rectangle's left edge: with left 10, right 50 and scale 1, bx is 80 and the right edge 80 - 10
  // + 50 = 120, a width of 40.
  out->right = Trunc(off.x + (static_cast<double>(bx) - f.left + sw));
  out->bottom = Trunc(off.y + (static_cast<double>(by) - f.top + sh));
  return true;
}

bool jObject::IsInView(const Rect& view) const {
  return IsInView(view, LookUpCurrentFrame());
}

bool jObject::IsInView(const Rect& view, const CurrentFrame& current) const {
  return IsInView(view, current, GetDirection(), GetScale());
}

bool jObject::IsInView(const Rect& view, const CurrentFrame& current, int8_t facing,
                       float s) const {
  // The facing and scale are parameters so that a caller can test with values it has already read;
  // they only shape the offset and the box.
  return IsInView(view, current, s, ScaledOffsetOf(current.rec, facing, s));
}

bool jObject::IsInView(const Rect& view, const CurrentFrame& current, float s,
                       const FrameOffset& off) const {
  Rect b;
  // An object without a drawable frame is still tested, as a box of 10 by 10 pixels around its
  // position and without any frame offset, so it does not drop out of view just because it has no
  // picture.
  if (!GetDrawBox(view, current, s, off, &b)) {
    b.left = Trunc((x - 5.0) - view.left);
    b.right = Trunc(b.left + 10.0);
    b.top = Trunc((y - 5.0) - view.top);
    b.bottom = Trunc(b.top + 10.0);
  }
  // The box is relative to the view's corner, hence the comparison with the view's size and with
  // 0. Touching counts as visible: in a view 800 wide a box starting at 800 passes and one
  // starting at 801 does not.
  return !(b.left > view.right - view.left || b.right < 0 || b.top > view.bottom - view.top ||
           b.bottom < 0);
}

bool jObject::HitTest(const Rect& view, int32_t px, int32_t py) const {
  Rect b;
  if (!GetDrawBox(view, &b)) return false;
  // The edges themselves do not count: a box from 68 to 132 is hit from px 69 to 131. The point
  // must be relative to the view's corner, like the box, and not a world position.
  return b.left < px && px < b.right && b.top < py && py < b.bottom;
}

bool jObject::GetDrawBoxRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                             Rect* out) const {
  // The methods with the Rect suffix take the view as four edges and forward to the method without
  // the suffix, so failure results such as false or -1 are the same.
  return GetDrawBox(Rect{left, top, right, bottom}, out);
}

bool jObject::HitTestRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t px,
                          int32_t py) const {
  return HitTest(Rect{left, top, right, bottom}, px, py);
}

bool jObject::IsInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  return IsInView(Rect{left, top, right, bottom});
}

int32_t jObject::GetFramePointScreenXRect(int32_t left, int32_t top, int32_t right,
                                          int32_t bottom) const {
  return GetFramePointScreenX(Rect{left, top, right, bottom});
}

int32_t jObject::GetFramePointScreenYRect(int32_t left, int32_t top, int32_t right,
                                          int32_t bottom) const {
  return GetFramePointScreenY(Rect{left, top, right, bottom});
}

bool jObject::GetDrawPosRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t* sx,
                             int32_t* sy) const {
  return GetDrawPos(Rect{left, top, right, bottom}, sx, sy);
}

bool jObject::GetAnchorWorldPosRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    int32_t* wx, int32_t* wy) const {
  return GetAnchorWorldPos(Rect{left, top, right, bottom}, wx, wy);
}

int32_t jObject::GetAnchorWorldXRect(int32_t left, int32_t top, int32_t right,
                                     int32_t bottom) const {
  return GetAnchorWorldX(Rect{left, top, right, bottom});
}

int32_t jObject::GetAnchorWorldYRect(int32_t left, int32_t top, int32_t right,
                                     int32_t bottom) const {
  return GetAnchorWorldY(Rect{left, top, right, bottom});
}

void jObject::Draw(const Rect& view, int32_t /*colour*/) {
  // The colour parameter is ignored; the tint comes from the object's color field.
  DrawCurrentFrame(view, LookUpCurrentFrame());
}

void jObject::DrawCurrentFrame(const Rect& view, const CurrentFrame& current) {
  int32_t sx = 0, sy = 0, ox = 0, oy = 0;
  // This return and the two below leave frameLayer as it is, so a layer chosen for a frame that is
  // not drawn stays chosen for the next call.
  if (!GetDrawPosAndOffset(view, current.rec, &sx, &sy, &ox, &oy)) return;
  jSpriteFrame* spriteFrame = current.spriteFrame;
  if (spriteFrame == nullptr || !spriteFrame->image) return;
  const float s = GetScale();
  // The image is halved in whole pixels before scaling: a width of 65 at scale 2 gives 64, not 65.
  const int32_t hw = Trunc(s * static_cast<float>(spriteFrame->image->width / 2));
  const int32_t hh = Trunc(s * static_cast<float>(spriteFrame->image->height / 2));
  const int64_t w = GetScreenWidth(), h = GetScreenHeight();
  // sx and sy are treated as the image's centre, so it may lie up to half an image outside: on a
  // screen 800 wide with hw 32, sx from -31 to 831 is drawn. The sums are 64-bit because a
  // saturated hw added to the screen size would overflow 32 bits.
  if (!(-int64_t{hw} < sx && sx < w + hw && -int64_t{hh} < sy && sy < h + hh)) {
    return;
  }
  const float a = GetAngle();
  // A rotated frame is placed at the object's own point with the offset taken out again, for
  // example sx 120 and ox 20 give 100. DrawEx2 receives the offset in its last two arguments in
  // either case.
  const int32_t drawX = a == 0.0f ? sx : sx - ox;
  const int32_t drawY = a == 0.0f ? sy : sy - oy;
  spriteFrame->DrawEx2(drawX, drawY, GetDirection(), s, a, static_cast<uint32_t>(color),
                       static_cast<float>(ox), static_cast<float>(oy));
  // A layer choice lasts for one completed draw; whoever wants layer 1 or 2 has to set it again
  // before the next one.
  frameLayer = 0;
}

void jObject::DrawToMinimap(int32_t /*minimapWidth*/, int32_t /*minimapHeight*/) {
  jSpriteFrame* spriteFrame = GetCurrentSpriteFrame();
  const MotionFrame* rec = GetCurrentFrameRec();
  if (spriteFrame == nullptr || !spriteFrame->image || rec == nullptr) return;
  const double k = GetMinimapScenePort().MinimapScale();
  const double s = GetScale();
  const double d = static_cast<int8_t>(GetDirection());
  const double texW = spriteFrame->image->width;
  const double texH = spriteFrame->image->height;
  // The minimap uses the offset of layer 0 whatever frameLayer says.
  const int32_t mx = Trunc(d * (s * (rec->x0 * k)));
  const int32_t my = Trunc(s * (rec->y0 * k));
  const int32_t mhw = Trunc(s * ((static_cast<int32_t>(texW) / 2) * k));
  const int32_t mhh = Trunc(s * ((static_cast<int32_t>(texH) / 2) * k));
  // One pixel is taken off here and two are added to the size, which leaves a margin of a pixel on
  // both sides. With a minimap scale of 0.09375, an object at x 640 with no offset, scale 1 and a
  // texture 64 wide gives 60 - 3 - 1 = 56 for left and 6 + 2 = 8 for width.
  const int32_t left = Trunc(static_cast<double>(Trunc(x * k + mx - mhw)) - 1.0);
  const int32_t top = Trunc(static_cast<double>(Trunc(y * k + my - mhh)) - 1.0);
  const int32_t width = Trunc(s * k * texW + 2.0);
  const int32_t height = Trunc(s * k * texH + 2.0);
  // Plain white is passed, so the object's own color does not reach the minimap.
  spriteFrame->DrawStretched(left, top, width, height, GetDirection(), 0xFFFFFFFFu);
}

void jObject::DrawToMinimapBuffer(int32_t /*pitch*/, uint16_t* pixels, int32_t width,
                                  int32_t height) {
  if (pixels == nullptr || width < 1 || height < 1) return;
  jSpriteFrame* spriteFrame = GetCurrentSpriteFrame();
  const MotionFrame* rec = GetCurrentFrameRec();
  if (spriteFrame == nullptr || !spriteFrame->image || rec == nullptr) return;
  jDib16* texture = GetMinimapScenePort().ImageTexture(spriteFrame->image.get());
  // Without a device texture nothing is copied, which is the normal outcome while the port has
  // none to offer.
  if (texture == nullptr) return;
  const int32_t texW = texture->textureWidth, texH = texture->textureHeight;
  const double k = GetMinimapScenePort().MinimapScale();
  const double s = GetScale();
  const double d = static_cast<int8_t>(GetDirection());
  const int32_t mx = Trunc(d * (s * (rec->x0 * k)));
  const int32_t my = Trunc(s * (rec->y0 * k));
  const int32_t mhw = Trunc(s * ((texW / 2) * k));
  const int32_t mhh = Trunc(s * ((texH / 2) * k));
  const int32_t destX = Trunc(x * k + mx - mhw);
  const int32_t destY = Trunc(y * k + my - mhh);
  const float factor = static_cast<float>(s * k);
  // The same test as a facing of -1, made on the unsigned byte.
  const bool mirrored = static_cast<uint8_t>(GetDirection()) == 255;

  uint32_t pitch = 0;
  const uint8_t* locked = texture->Lock(&pitch);
  // A failed lock returns without Unlock; from here on a successful lock must be released on every
  // way out.
  if (locked == nullptr) return;
  // Only what the lock really holds is read.
  if (texW < 1 || texH < 1 ||
      texture->pixels.size() < static_cast<uint64_t>(pitch) * static_cast<uint64_t>(texH)) {
    texture->Unlock();
    return;
  }
  // 32-bit frames go through the keep-destination forms, the others through the plain ones.
  const auto blit = [&](const uint16_t* src, int32_t w, int32_t h, uint16_t key, bool keepDest) {
    // The blitters are given no pitch, so src must be tightly packed with w pixels a row. Both
    // branches below therefore build their own copy first.
    if (keepDest && mirrored) {
      BlitScaledMirroredKeepDest16(pixels, width, height, src, w, h, factor, factor, destX, destY,
                                   key);
    } else if (keepDest) {
      BlitScaledKeepDest16(pixels, width, height, src, w, h, factor, factor, destX, destY, key);
    } else if (mirrored) {
      BlitScaledMirrored16(pixels, width, height, src, w, h, factor, factor, destX, destY, key);
    } else {
      BlitScaled16(pixels, width, height, src, w, h, factor, factor, destX, destY, key);
    }
  };
  if (texture->formatCode == 4) {
    const int32_t w = std::min<int32_t>(texture->displayWidth, texW);
    const int32_t h = std::min<int32_t>(texture->displayHeight, texH);
    // A row must hold four bytes for each pixel read: a width of 50 needs a pitch of at least 200.
    // Otherwise nothing is drawn and control falls through to the Unlock.
    if (w >= 1 && h >= 1 && pitch >= static_cast<uint32_t>(w) * 4) {
      const uint16_t key = PackRGB555(255, 0, 255);
      std::vector<uint16_t> converted(static_cast<size_t>(w) * h);
      for (int32_t row = 0; row < h; ++row) {
        for (int32_t col = 0; col < w; ++col) {
          uint32_t p = 0;
          // memcpy reads the four bytes without demanding that the byte pointer be aligned for a
          // 32-bit value.
          std::memcpy(&p, locked + static_cast<size_t>(row) * pitch + static_cast<size_t>(col) * 4,
                      4);
          const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
          // An alpha of 0 becomes the key colour; any other alpha counts as fully opaque, as there
          // is no blending here. 0xFFFF8040 has red 31, green 16 and blue 8 after the shifts and
          // becomes 0xFE08 with the top bit set.
          converted[static_cast<size_t>(row) * w + col] =
              (p >> 24) == 0
                  ? key
                  : static_cast<uint16_t>(0x8000 | (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        }
      }
      blit(converted.data(), w, h, key, true);
    }
  } else if (pitch / 2 >= static_cast<uint32_t>(texW)) {
    // Drops the padding at the end of the rows: with texW 50 and a pitch of 128, 100 bytes of each
    // row are kept. The test above compares in 16-bit pixels, here 64 against 50.
    std::vector<uint16_t> rows(static_cast<size_t>(texW) * texH);
    for (int32_t row = 0; row < texH; ++row) {
      std::memcpy(rows.data() + static_cast<size_t>(row) * texW,
                  locked + static_cast<size_t>(row) * pitch, static_cast<size_t>(texW) * 2);
    }
    // Black is the key colour for these frames.
    blit(rows.data(), texW, texH, PackRGB555(0, 0, 0), false);
  }
  texture->Unlock();
}

}  // namespace vaelmoor
