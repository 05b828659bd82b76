// The 2D display's software effects: table blends, the alpha blend and the timed fades.

#include <algorithm>

#include "device/ddraw_display.h"
#include "platform/clock.h"

namespace vaelmoor {
namespace {

// Draws 16-bit sprites in software, pixel by pixel, with kKeyPixel as the transparent colour. The
// public table, alpha and tint calls are thin wrappers: they pick a table, a mirror flag and
// screen limits, then hand over to BlendTableIn, BlendAlphaToBack or Tint, whose loops do the
// clipping. Table blends read Table5 and Table6, so those must be filled first. FadeOut, FadeIn
// and Pulse draw through BlendAlphaInPlace and share one level and one tick, so two of them
// running at once move each other's level.
constexpr int32_t kScreenW = 800;
constexpr int32_t kScreenH = 600;
constexpr int32_t kLargeW = 1024;
constexpr int32_t kLargeH = 768;
constexpr uint32_t kFadeStepMs = 100;

}  // namespace

void CDDrawDisplay::BlendTable(Table t, const DDSurface16* src, int32_t w, int32_t h,
                               DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH,
                               bool mirrored) {
  // The limits here are the fixed 800 x 600, not the display size; the loop still checks dst's own
  // bounds, so a smaller dst is not overrun.
  BlendTableIn(t, src, w, h, dst, x, y, areaW, areaH, mirrored, kScreenW, kScreenH);
}

// Common loop of the table blends. The source is read from its top-left corner, since the wrappers
// drop their source position arguments.
void CDDrawDisplay::BlendTableIn(Table t, const DDSurface16* src, int32_t w, int32_t h,
                                 DDSurface16* dst, int32_t x, int32_t y, int32_t areaW,
                                 int32_t areaH, bool mirrored, int32_t limitW, int32_t limitH) {
  if (src == nullptr || dst == nullptr) return;
  // areaW and areaH serve only this early exit and never trim the drawing: with w 64 and areaW 32,
  // all 64 columns are still drawn. An area wholly left of or above the screen, such as x = -50
  // with areaW 40, draws nothing.
  if (x >= limitW || y >= limitH || x + areaW <= 0 || y + areaH <= 0) return;
  // Cutting w and h first keeps the source index in range. It also sets the mirror axis: if w is
  // 100 and the source is 60 wide, mirrored column 0 reads source column 59.
  w = std::min(w, src->width);
  h = std::min(h, src->height);
  for (int32_t r = 0; r < h; ++r) {
    const int32_t ty = y + r;
    // Out-of-range rows and columns are skipped one at a time instead of moving the start, so r
    // and c keep matching the source when x or y is negative.
    if (ty < 0 || ty >= limitH || ty >= dst->height) continue;
    for (int32_t c = 0; c < w; ++c) {
      const int32_t tx = x + c;
      if (tx < 0 || tx >= limitW || tx >= dst->width) continue;
      const uint16_t s =
          src->pixels[static_cast<size_t>(r) * src->width + (mirrored ? w - 1 - c : c)];
      if (s == kKeyPixel) continue;
      uint16_t& d = dst->Row(ty)[tx];
      // Each channel is looked up on its own with the source value first, because the tables are
      // indexed [source][dest] and need not be symmetric. Red and blue have 5 bits and use Table5;
      // green has 6 and uses Table6.
      d = static_cast<uint16_t>((Table5(t, s >> 11, d >> 11) << 11) |
                                (Table6(t, (s >> 5) & 0x3F, (d >> 5) & 0x3F) << 5) |
                                Table5(t, s & 0x1F, d & 0x1F));
    }
  }
}

void CDDrawDisplay::BlendAdd(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                             DDSurface16* dst, int32_t x, int32_t y, int32_t aw, int32_t ah) {
  BlendTable(kAdd, src, w, h, dst, x, y, aw, ah, false);
}
void CDDrawDisplay::BlendAddMirrored(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                                     DDSurface16* dst, int32_t x, int32_t y, int32_t aw,
                                     int32_t ah) {
  BlendTable(kAdd, src, w, h, dst, x, y, aw, ah, true);
}
void CDDrawDisplay::BlendDodge(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                               DDSurface16* dst, int32_t x, int32_t y, int32_t aw, int32_t ah) {
  BlendTable(kDodge, src, w, h, dst, x, y, aw, ah, false);
}
void CDDrawDisplay::BlendLighten(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                                 DDSurface16* dst, int32_t x, int32_t y, int32_t aw, int32_t ah) {
  BlendTable(kLighten, src, w, h, dst, x, y, aw, ah, false);
}
void CDDrawDisplay::BlendScreen(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                                DDSurface16* dst, int32_t x, int32_t y, int32_t aw, int32_t ah) {
  BlendTable(kScreen, src, w, h, dst, x, y, aw, ah, false);
}
void CDDrawDisplay::BlendShade(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                               DDSurface16* dst, int32_t x, int32_t y, int32_t aw, int32_t ah) {
  BlendTable(kShade, src, w, h, dst, x, y, aw, ah, false);
}
void CDDrawDisplay::BlendDifference(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                                    DDSurface16* dst, int32_t x, int32_t y, int32_t aw,
                                    int32_t ah) {
  BlendTable(kDiff, src, w, h, dst, x, y, aw, ah, false);
}

void CDDrawDisplay::BlendLightenMirrored(const DDSurface16* src, int32_t, int32_t, int32_t w,
                                         int32_t h, DDSurface16* dst, int32_t x, int32_t y,
                                         int32_t aw, int32_t ah) {
  // Narrowing the limits to the display size means nothing is drawn while width or height is still
  // 0.
  BlendTableIn(kLighten, src, w, h, dst, x, y, aw, ah, true, std::min(kScreenW, width),
               std::min(kScreenH, height));
}
void CDDrawDisplay::BlendScreenClipped(const DDSurface16* src, int32_t, int32_t, int32_t w,
                                       int32_t h, DDSurface16* dst, int32_t x, int32_t y,
                                       int32_t aw, int32_t ah) {
  BlendTableIn(kScreen, src, w, h, dst, x, y, aw, ah, false, std::min(kScreenW, width),
               std::min(kScreenH, height));
}
void CDDrawDisplay::BlendScreenLarge(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                                     DDSurface16* dst, int32_t x, int32_t y, int32_t aw,
                                     int32_t ah) {
  // Only the height is cut against the display; to the right, the drawing stops at 1024 or at
  // dst's own width, whichever comes first.
  BlendTableIn(kScreen, src, w, h, dst, x, y, aw, ah, false, kLargeW, std::min(kLargeH, height));
}
void CDDrawDisplay::BlendScreenOfDodge(const DDSurface16* src, int32_t, int32_t, int32_t w,
                                       int32_t h, DDSurface16* dst, int32_t x, int32_t y,
                                       int32_t aw, int32_t ah) {
  BlendTable(kScreenOfDodge, src, w, h, dst, x, y, aw, ah, false);
}
void CDDrawDisplay::BlendDodgeByScreen(const DDSurface16* src, int32_t, int32_t, int32_t w,
                                       int32_t h, DDSurface16* dst, int32_t x, int32_t y,
                                       int32_t aw, int32_t ah) {
  BlendTable(kDodgeByScreen, src, w, h, dst, x, y, aw, ah, false);
}
void CDDrawDisplay::BlendDodgeByScreenMirrored(const DDSurface16* src, int32_t, int32_t, int32_t w,
                                               int32_t h, DDSurface16* dst, int32_t x, int32_t y,
                                               int32_t aw, int32_t ah) {
  BlendTable(kDodgeByScreen, src, w, h, dst, x, y, aw, ah, true);
}

// Mixes two RGB565 pixels with weights a and 32 - a, so 0 gives d exactly and 32 gives s exactly.
// The clamp matters to the fades, whose level runs from -1 to 32.
uint16_t CDDrawDisplay::AlphaPixel(uint16_t s, uint16_t d, int32_t a) {
  const uint32_t ua = static_cast<uint32_t>(std::clamp(a, 0, 32));
  // Red and blue are multiplied together in one word: blue times 32 needs at most 10 bits and red
  // starts at bit 11, so they cannot mix. Each side is rounded down before adding, which keeps a
  // channel within 31 but can lose one: 31 over 31 at a = 16 gives 15 + 15 = 30.
  const uint32_t rb =
      ((((d & 0xF81Fu) * (32 - ua)) >> 5) & 0xF81Fu) + ((((s & 0xF81Fu) * ua) >> 5) & 0xF81Fu);
  // Green is summed before the shift, so it is rounded once: 63 over 63 stays 63 at every a.
  const uint32_t g = (((s & 0x07E0u) * ua + (d & 0x07E0u) * (32 - ua)) >> 5) & 0x07E0u;
  return static_cast<uint16_t>(rb | g);
}

// Unlike the table blends, this honours the source position, and w and h may reach past the
// source: pixels outside either surface are skipped. The screen limit is the fixed 800 x 600.
void CDDrawDisplay::BlendAlphaInPlace(const DDSurface16* src, int32_t sx, int32_t sy, int32_t,
                                      int32_t, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                                      int32_t h, int32_t a) {
  if (src == nullptr || dst == nullptr) return;
  for (int32_t r = 0; r < h; ++r) {
    const int32_t ty = y + r;
    const int32_t fy = sy + r;
    if (ty < 0 || ty >= kScreenH || ty >= dst->height || fy < 0 || fy >= src->height) continue;
    for (int32_t c = 0; c < w; ++c) {
      const int32_t tx = x + c;
      const int32_t fx = sx + c;
      if (tx < 0 || tx >= kScreenW || tx >= dst->width || fx < 0 || fx >= src->width) continue;
      const uint16_t s = src->pixels[static_cast<size_t>(fy) * src->width + fx];
      if (s == kKeyPixel) continue;
      uint16_t& d = dst->Row(ty)[tx];
      d = AlphaPixel(s, d, a);
    }
  }
}

// Reads the background from dst but writes the result to the back surface at the same position, so
// dst itself changes only when it is the back surface. Without a back surface nothing happens.
void CDDrawDisplay::BlendAlphaToBack(const DDSurface16* src, int32_t sx, int32_t sy,
                                     const DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                                     int32_t h, int32_t a, bool mirrored) {
  DDSurface16* out = back_.get();
  if (src == nullptr || dst == nullptr || out == nullptr) return;
  // One limit covers the display, the surface read and the surface written, so the loop needs a
  // single upper test for both dst and out.
  const int32_t limitW = std::min({width, dst->width, out->width});
  const int32_t limitH = std::min({height, dst->height, out->height});
  for (int32_t r = 0; r < h; ++r) {
    const int32_t ty = y + r;
    const int32_t fy = sy + r;
    if (ty < 0 || ty >= limitH || fy < 0 || fy >= src->height) continue;
    for (int32_t c = 0; c < w; ++c) {
      const int32_t tx = x + c;
      // The mirror turns about the requested w, not the source's width: with sx = 10 and w = 4,
      // columns 0 to 3 read source columns 13, 12, 11, 10.
      const int32_t fx = sx + (mirrored ? w - 1 - c : c);
      if (tx < 0 || tx >= limitW || fx < 0 || fx >= src->width) continue;
      const uint16_t s = src->pixels[static_cast<size_t>(fy) * src->width + fx];
      const uint16_t d = dst->pixels[static_cast<size_t>(ty) * dst->width + tx];
      // A key pixel still writes, copying dst's pixel, so the back surface receives the complete
      // background under the sprite, not only its opaque part.
      out->Row(ty)[tx] = s == kKeyPixel ? d : AlphaPixel(s, d, a);
    }
  }
}

void CDDrawDisplay::BlendAlpha(const DDSurface16* src, int32_t sx, int32_t sy, int32_t, int32_t,
                               DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h,
                               int32_t a) {
  BlendAlphaToBack(src, sx, sy, dst, x, y, w, h, a, false);
}
void CDDrawDisplay::BlendAlphaMirrored(const DDSurface16* src, int32_t sx, int32_t sy, int32_t,
                                       int32_t, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                                       int32_t h, int32_t a) {
  BlendAlphaToBack(src, sx, sy, dst, x, y, w, h, a, true);
}

// Overwrites dst with the shifted source colour; dst's old pixels play no part in the result. As
// in BlendTableIn, the area size only decides the early exit.
void CDDrawDisplay::Tint(const DDSurface16* src, int32_t w, int32_t h, DDSurface16* dst, int32_t x,
                         int32_t y, int32_t areaW, int32_t areaH, int32_t dr, int32_t dg,
                         int32_t db, bool mirrored, int32_t limitW, int32_t limitH) {
  if (src == nullptr || dst == nullptr) return;
  if (x >= limitW || y >= limitH || x + areaW <= 0 || y + areaH <= 0) return;
  w = std::min(w, src->width);
  h = std::min(h, src->height);
  // Whatever limits the caller passes, including the settable tintAreaW and tintAreaH, are
  // narrowed to the display here, after the early exit has used them as given.
  limitW = std::min(limitW, width);
  limitH = std::min(limitH, height);
  for (int32_t r = 0; r < h; ++r) {
    const int32_t ty = y + r;
    if (ty < 0 || ty >= limitH || ty >= dst->height) continue;
    for (int32_t c = 0; c < w; ++c) {
      const int32_t tx = x + c;
      if (tx < 0 || tx >= limitW || tx >= dst->width) continue;
      const uint16_t s =
          src->pixels[static_cast<size_t>(r) * src->width + (mirrored ? w - 1 - c : c)];
      if (s == kKeyPixel) continue;
      // Offsets may be negative, and the clamp stops a channel from spilling into its neighbour:
      // green 60 with dg = 10 becomes 63, red 3 with dr = -5 becomes 0.
      const int32_t red = std::clamp((s >> 11) + dr, 0, 31);
      const int32_t green = std::clamp(((s >> 5) & 0x3F) + dg, 0, 63);
      const int32_t blue = std::clamp((s & 0x1F) + db, 0, 31);
      dst->Row(ty)[tx] = static_cast<uint16_t>((red << 11) | (green << 5) | blue);
    }
  }
}

void CDDrawDisplay::BlendTint(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                              DDSurface16* dst, int32_t x, int32_t y, int32_t aw, int32_t ah,
                              int32_t dr, int32_t dg, int32_t db) {
  Tint(src, w, h, dst, x, y, aw, ah, dr, dg, db, false, kScreenW, kScreenH);
}
void CDDrawDisplay::BlendTintMirrored(const DDSurface16* src, int32_t, int32_t, int32_t w,
                                      int32_t h, DDSurface16* dst, int32_t x, int32_t y, int32_t aw,
                                      int32_t ah, int32_t dr, int32_t dg, int32_t db) {
  Tint(src, w, h, dst, x, y, aw, ah, dr, dg, db, true, tintAreaW, tintAreaH);
}

void CDDrawDisplay::BlendHalf(const DDSurface16* src, int32_t x, int32_t y, int32_t w, int32_t h,
                              DDSurface16* dst) const {
  if (src == nullptr || dst == nullptr) return;
  // The mask clears the top bit of each channel after the shift by one, where the lowest bit of
  // the channel above has slid in. It depends on the layout: bits 15, 10 and 4 for RGB565, and 14,
  // 9 and 4 for RGB555, with the unused bit 15.
  const uint16_t m = is565 != 0 ? 0x7BEF : 0x3DEF;
  for (int32_t r = 0; r < std::min(h, src->height); ++r) {
    const int32_t ty = y + r;
    if (ty < 0 || ty >= dst->height) continue;
    for (int32_t c = 0; c < std::min(w, src->width); ++c) {
      const int32_t tx = x + c;
      if (tx < 0 || tx >= dst->width) continue;
      const uint16_t s = src->pixels[static_cast<size_t>(r) * src->width + c];
      if (s == kKeyPixel) continue;
      uint16_t& d = dst->Row(ty)[tx];
      // Both halves are rounded down, so the sum cannot carry into the next channel: 31 and 31
      // give 15 + 15 = 30.
      d = static_cast<uint16_t>(((d >> 1) & m) + ((s >> 1) & m));
    }
  }
}

void CDDrawDisplay::FillSilhouette(DDSurface16* surface, int32_t w, int32_t h, uint16_t colour) {
  if (surface == nullptr) return;
  for (int32_t r = 0; r < std::min(h, surface->height); ++r)
    for (int32_t c = 0; c < std::min(w, surface->width); ++c) {
      uint16_t& p = surface->Row(r)[c];
      // Key pixels stay as they are, so the sprite's shape survives and the surface can still be
      // drawn keyed afterwards.
      if (p != kKeyPixel) p = colour;
    }
}

// Answers true at most once per interval and restarts the interval when it does, so call it once
// per drawn frame. A long pause gives one step, not several.
bool CDDrawDisplay::FadeStepDue() {
  const uint32_t now = TickCount();
  // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 50 it gives 66.
  // The comparison is strict, so 100 ms is still too early and 101 is enough.
  if (now - fadeTick_ <= kFadeStepMs) return false;
  fadeTick_ = now;
  return true;
}

int32_t CDDrawDisplay::FadeOut(const DDSurface16* src, int32_t sx, int32_t sy, int32_t i1,
                               int32_t i2, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                               int32_t h) {
  // The done flag marks a fresh start, so the first call after a finished fade begins again at 31.
  // A fade dropped halfway leaves the flag at 0, and the next call carries on from the shared
  // level as it then stands.
  if (fadeOutDone_ != 0) {
    fadeLevel_ = 31;
    fadeOutDone_ = 0;
  }
  if (FadeStepDue()) fadeLevel_ -= 2;
  BlendAlphaInPlace(src, sx, sy, i1, i2, dst, x, y, w, h, fadeLevel_);
  // The level goes 31, 29, down to 1 and then -1, so the fade ends on the sixteenth step. That
  // last call draws at a clamped 0, which leaves dst unchanged.
  if (fadeLevel_ < 1) {
    fadeOutDone_ = 1;
    return 1;
  }
  return 0;
}

int32_t CDDrawDisplay::FadeIn(const DDSurface16* src, int32_t sx, int32_t sy, int32_t i1,
                              int32_t i2, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                              int32_t h) {
  if (fadeInDone_ != 0) {
    fadeLevel_ = 0;
    fadeInDone_ = 0;
  }
  if (FadeStepDue()) fadeLevel_ += 2;
  BlendAlphaInPlace(src, sx, sy, i1, i2, dst, x, y, w, h, fadeLevel_);
  // Counting 0, 2, up to 30 and then 32, the fade ends on the sixteenth step, with the source
  // drawn at full strength.
  if (fadeLevel_ > 30) {
    fadeInDone_ = 1;
    // Sets a following Pulse to fall from the level reached here instead of rising further.
    pulseRising_ = 0;
    return 1;
  }
  return 0;
}

// Takes the shared level as it finds it and moves it by 1 a step, half the pace of the fades.
// After a finished FadeIn it falls from 32 and returns 1 on the step that reaches 0.
int32_t CDDrawDisplay::Pulse(const DDSurface16* src, int32_t sx, int32_t sy, int32_t i1, int32_t i2,
                             DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h) {
  int32_t ended = 0;
  if (FadeStepDue()) {
    if (pulseRising_ != 0) {
      // Rising turns to falling at 31, and the next due step already goes down.
      if (++fadeLevel_ > 30) pulseRising_ = 0;
    } else if (--fadeLevel_ < 1) {
      ended = 1;
    }
  }
  BlendAlphaInPlace(src, sx, sy, i1, i2, dst, x, y, w, h, fadeLevel_);
  return ended;
}

}  // namespace vaelmoor
