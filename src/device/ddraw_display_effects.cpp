// The 2D display's software effects: table blends, the alpha blend and the timed fades.

#include <algorithm>

#include "device/ddraw_display.h"
#include "platform/clock.h"

namespace vaelmoor {
namespace {

constexpr int32_t kScreenW = 800;
constexpr int32_t kScreenH = 600;
constexpr uint32_t kFadeStepMs = 100;

}  // namespace

void CDDrawDisplay::BlendTable(Table t, const DDSurface16* src, int32_t w, int32_t h,
                               DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH,
                               bool mirrored) {
  if (src == nullptr || dst == nullptr) return;
  if (x >= kScreenW || y >= kScreenH || x + areaW <= 0 || y + areaH <= 0) return;
  w = std::min(w, src->width);
  h = std::min(h, src->height);
  for (int32_t r = 0; r < h; ++r) {
    const int32_t ty = y + r;
    if (ty < 0 || ty >= kScreenH || ty >= dst->height) continue;
    for (int32_t c = 0; c < w; ++c) {
      const int32_t tx = x + c;
      if (tx < 0 || tx >= kScreenW || tx >= dst->width) continue;
      const uint16_t s =
          src->pixels[static_cast<size_t>(r) * src->width + (mirrored ? w - 1 - c : c)];
      if (s == kKeyPixel) continue;
      uint16_t& d = dst->Row(ty)[tx];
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

uint16_t CDDrawDisplay::AlphaPixel(uint16_t s, uint16_t d, int32_t a) {
  const uint32_t ua = static_cast<uint32_t>(std::clamp(a, 0, 32));
  const uint32_t rb =
      ((((d & 0xF81Fu) * (32 - ua)) >> 5) & 0xF81Fu) + ((((s & 0xF81Fu) * ua) >> 5) & 0xF81Fu);
  const uint32_t g = (((s & 0x07E0u) * ua + (d & 0x07E0u) * (32 - ua)) >> 5) & 0x07E0u;
  return static_cast<uint16_t>(rb | g);
}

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

bool CDDrawDisplay::FadeStepDue() {
  const uint32_t now = TickCount();
  if (now - fadeTick_ <= kFadeStepMs) return false;
  fadeTick_ = now;
  return true;
}

int32_t CDDrawDisplay::FadeOut(const DDSurface16* src, int32_t sx, int32_t sy, int32_t i1,
                               int32_t i2, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                               int32_t h) {
  if (fadeOutDone_ != 0) {
    fadeLevel_ = 31;
    fadeOutDone_ = 0;
  }
  if (FadeStepDue()) fadeLevel_ -= 2;
  BlendAlphaInPlace(src, sx, sy, i1, i2, dst, x, y, w, h, fadeLevel_);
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
  if (fadeLevel_ > 30) {
    fadeInDone_ = 1;
    pulseRising_ = 0;
    return 1;
  }
  return 0;
}

int32_t CDDrawDisplay::Pulse(const DDSurface16* src, int32_t sx, int32_t sy, int32_t i1, int32_t i2,
                             DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h) {
  int32_t ended = 0;
  if (FadeStepDue()) {
    if (pulseRising_ != 0) {
      if (++fadeLevel_ > 30) pulseRising_ = 0;
    } else if (--fadeLevel_ < 1) {
      ended = 1;
    }
  }
  BlendAlphaInPlace(src, sx, sy, i1, i2, dst, x, y, w, h, fadeLevel_);
  return ended;
}

}  // namespace vaelmoor
