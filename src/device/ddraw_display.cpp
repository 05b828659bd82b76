/*
 * Software drawing on 16-bit surfaces held in memory: a primary, a back surface and numbered
 * slots. Pictures reach a surface through the upload functions, the run-length decoder or the
 * blits, which all end in BltImpl; the light map then darkens the back surface, and Flip or
 * PresentRect copies it to the primary. Drawing needs Create first, since the light pass does
 * nothing and Flip fails without a back surface. Many calls also leave their result in lastResult,
 * so it reflects the latest of them, not the first failure.
 */
#include "device/ddraw_display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

CDDrawDisplay* g_pDDrawDisplay = nullptr;

namespace {

// The eight tables of one channel width M.
void BuildTables(std::array<std::vector<int32_t>, 8>& tables, int32_t m) {
  // Each table is a flat m by m array indexed a * m + b, so a lookup must use the same m the table
  // was built with.
  for (auto& t : tables) t.assign(static_cast<size_t>(m) * m, 0);
  const auto clamp = [m](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, m - 1));
  };
  const auto screen = [m](double a, double b) {
    const double hi = std::max(a, b);
    const double lo = std::min(a, b);
    return std::trunc(hi + (m - hi) * lo / m);
  };
  for (int32_t a = 0; a < m; ++a) {
    for (int32_t b = 0; b < m; ++b) {
      const size_t i = static_cast<size_t>(a) * m + b;
      // The divisor is at least 1 because a stays below m. With m = 32, a = 16 and b = 8 this
      // gives 256 / 16 = 16; large results are limited only when stored, as in a = 31, b = 8,
      // where 256 becomes 31.
      const int32_t dodge = (m * b) / (m - a);
      tables[CDDrawDisplay::kAdd][i] = std::min(a + b, m - 1);
      tables[CDDrawDisplay::kDodge][i] = clamp(dodge);
      tables[CDDrawDisplay::kLighten][i] = std::max(a, b);
      // For m = 32, a = 16 and b = 8 the value is 16 + 16 * 8 / 32 = 20.
      tables[CDDrawDisplay::kScreen][i] = clamp(static_cast<int64_t>(screen(a, b)));
      // The unclamped dodge is reduced to its low byte before it is screened, so 288 enters as 32,
      // not as the 31 that kDodge stores.
      const int32_t d = dodge % 256;
      tables[CDDrawDisplay::kScreenOfDodge][i] = clamp(static_cast<int64_t>(screen(d, b)));
      const int32_t s = static_cast<int32_t>(screen(a, b)) % 256;
      // A screen value of M would divide by zero: the largest value instead.
      tables[CDDrawDisplay::kDodgeByScreen][i] =
          s >= m ? m - 1 : clamp(static_cast<int64_t>(std::trunc(double(m) * b / (m - s))));
      // Darkens a by the share of b: with m = 32, a = 16 and b = 8 it is 16 * 24 / 32 = 12, and b
      // = 0 leaves a unchanged.
      tables[CDDrawDisplay::kShade][i] = clamp((a * (m - b)) / m);
      tables[CDDrawDisplay::kDiff][i] = std::abs(a - b);
    }
  }
}

}  // namespace

CDDrawDisplay::CDDrawDisplay() : fadeTick_(TickCount()) {
  BuildBlendTables5();
  BuildBlendTables6();
  // The map must have its size before FillLightMap, which returns 0 on an empty one. Level 32 is
  // the neutral level of ApplyLightMap, so a new display draws without darkening.
  lightMap_.assign(static_cast<size_t>(kLightWidth) * kLightHeight, 0);
  FillLightMap(32);
  BuildLightBrush(600);
}

void CDDrawDisplay::BuildBlendTables5() {
  BuildTables(tables5_, 32);
}

void CDDrawDisplay::BuildBlendTables6() {
  BuildTables(tables6_, 64);
}

int32_t CDDrawDisplay::Create(PlatformWindow* window, int32_t w, int32_t h, int32_t bpp,
                              int32_t full) {
  window_ = window;
  width = w;
  height = h;
  bitsPerPixel = bpp;
  fullscreen = full;
  // The memory primary is always RGB565.
  is565 = 1;
  // The primary comes first, and a failure there returns before a back surface is made.
  lastResult = CreateOffscreenSurface(primary_, w, h, 1);
  if (lastResult != kOk) return lastResult;
  return CreateBackSurface(w, h);
}

void CDDrawDisplay::ReleaseSurfaces() {
  for (auto& slot : slots_) slot.reset();
  back_.reset();
  primary_.reset();
}

uint16_t CDDrawDisplay::PackColor(uint8_t r, uint8_t g, uint8_t b) const {
  // Keeps the top 5, 6 and 5 bits of the channels; the other layout keeps 5 of each. The key
  // colour (255, 0, 255) packs to 0xF81F here and to 0x7C1F below.
  if (is565 != 0) return static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
  return static_cast<uint16_t>(((r & 0xF8) << 7) | ((g & 0xF8) << 2) | (b >> 3));
}

int32_t CDDrawDisplay::CreateOffscreenSurface(std::unique_ptr<DDSurface16>& out, int32_t w,
                                              int32_t h, int32_t /*videoMemory*/) {
  // The limit of 16384 per side also bounds the pixel allocation. A refused size drops the surface
  // that `out` held, so callers must not keep using the old pointer after a failure.
  if (w < 1 || h < 1 || w > 16384 || h > 16384) {
    out.reset();
    lastResult = kFailed;
    ShowMessageBox(StringText(1160176), u"", MB_OK);
    return lastResult;
  }
  // A new object replaces the old one, so pointers to the previous surface die here, and a colour
  // key set on it has to be set again.
  out = std::make_unique<DDSurface16>();
  out->width = w;
  out->height = h;
  out->pixels.assign(static_cast<size_t>(w) * h, 0);
  lastResult = kOk;
  return lastResult;
}

int32_t CDDrawDisplay::CreateBackSurface(int32_t w, int32_t h) {
  const int32_t result = CreateOffscreenSurface(back_, w, h, 0);
  if (result != kOk) ShowMessageBox(StringText(1160176), u"", MB_OK);
  return result;
}

int32_t CDDrawDisplay::CreateSlotSurface(int32_t index, int32_t w, int32_t h) {
  if (index < 0 || index >= kSlotCount) return kFailed;
  return CreateOffscreenSurface(slots_[index], w, h, 0);
}

int32_t CDDrawDisplay::ReleaseSlot(int32_t index) {
  if (index >= 0 && index < kSlotCount) slots_[index].reset();
  return 1;
}

// The display keeps ownership. The pointer is valid until the slot is created again or released,
// or ReleaseSurfaces runs.
DDSurface16* CDDrawDisplay::Slot(int32_t index) const {
  return index >= 0 && index < kSlotCount ? slots_[index].get() : nullptr;
}

int32_t CDDrawDisplay::SetColorKey(DDSurface16* surface, uint16_t key) {
  if (surface == nullptr) return kFailed;
  // Only records the key; the pixels stay as they are. A blit skips matching pixels when this flag
  // is set on its source and the caller also asks for keying.
  surface->keyed = true;
  surface->key = key;
  return kOk;
}

int32_t CDDrawDisplay::FillRect(DDSurface16* s, int32_t left, int32_t top, int32_t right,
                                int32_t bottom, uint16_t colour) {
  if (s == nullptr) return lastResult = kFailed;
  // The edges are cut to the surface, with right and bottom exclusive. A rectangle whose right
  // edge lies before its left one fills nothing, because the end of each row's range is raised to
  // left, and the call still reports kOk.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, s->width);
  bottom = std::min(bottom, s->height);
  for (int32_t y = top; y < bottom; ++y)
    std::fill(s->Row(y) + left, s->Row(y) + std::max(left, right), colour);
  return lastResult = kOk;
}

int32_t CDDrawDisplay::FillSurface(DDSurface16* s, uint16_t colour) {
  return s == nullptr ? kFailed : FillRect(s, 0, 0, s->width, s->height, colour);
}

int32_t CDDrawDisplay::BltImpl(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw,
                               int32_t sh, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                               int32_t h, int32_t keyed, bool mirrored, bool flipped) {
  // A source or target size below 1 is an error, and the clipping callers rely on this: a picture
  // cut away completely arrives here with such a size and ends as kFailed without drawing.
  if (src == nullptr || dst == nullptr || sw < 1 || sh < 1 || w < 1 || h < 1)
    return lastResult = kFailed;
  for (int32_t row = 0; row < h; ++row) {
    const int32_t ty = y + row;
    const int32_t r = flipped ? h - 1 - row : row;
    // Nearest-pixel scaling: target row r of h reads source row r * sh / h, multiplied in 64 bits
    // so large sizes do not overflow. With sh = 10 and h = 20, row 5 reads source row 2; flipped,
    // row 0 becomes 19 and reads row 9.
    const int32_t fy = sy + static_cast<int32_t>(int64_t{r} * sh / h);
    // Rows outside either surface are skipped one by one, and columns likewise below, so a partly
    // visible blit keeps its scale. Nothing is drawn when all are outside, yet the result is still
    // kOk.
    if (ty < 0 || ty >= dst->height || fy < 0 || fy >= src->height) continue;
    for (int32_t col = 0; col < w; ++col) {
      const int32_t tx = x + col;
      const int32_t c = mirrored ? w - 1 - col : col;
      const int32_t fx = sx + static_cast<int32_t>(int64_t{c} * sw / w);
      if (tx < 0 || tx >= dst->width || fx < 0 || fx >= src->width) continue;
      const uint16_t p = src->pixels[static_cast<size_t>(fy) * src->width + fx];
      // Keying compares the raw 16-bit value, so the key must be packed in the same format as the
      // source pixels.
      if (keyed != 0 && src->keyed && p == src->key) continue;
      dst->Row(ty)[tx] = p;
    }
  }
  return lastResult = kOk;
}

int32_t CDDrawDisplay::Blt(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                           DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h,
                           int32_t keyed) {
  return BltImpl(src, sx, sy, sw, sh, dst, x, y, w, h, keyed, false, false);
}

int32_t CDDrawDisplay::BltRects(const DDSurface16* src, int32_t srcLeft, int32_t srcTop,
                                int32_t srcRight, int32_t srcBottom, DDSurface16* dst,
                                int32_t dstLeft, int32_t dstTop, int32_t dstRight,
                                int32_t dstBottom, int32_t keyed) {
  return Blt(src, srcLeft, srcTop, srcRight - srcLeft, srcBottom - srcTop, dst, dstLeft, dstTop,
             dstRight - dstLeft, dstBottom - dstTop, keyed);
}

int32_t CDDrawDisplay::BltRectToArea(const DDSurface16* src, int32_t srcLeft, int32_t srcTop,
                                     int32_t srcRight, int32_t srcBottom, DDSurface16* dst,
                                     int32_t x, int32_t y, int32_t w, int32_t h, int32_t keyed) {
  // The source is given by its edges and the target by position and size; the edges become a size
  // here, with right and bottom exclusive.
  return Blt(src, srcLeft, srcTop, srcRight - srcLeft, srcBottom - srcTop, dst, x, y, w, h, keyed);
}

int32_t CDDrawDisplay::BltCutToDisplay(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw,
                                       int32_t sh, DDSurface16* dst, int32_t x, int32_t y,
                                       int32_t w, int32_t h, int32_t keyed, bool flipped) {
  // Edges as rectangles; a cut edge takes the source from its top-left corner at 1:1.
  int32_t sl = sx, st = sy, sr = sx + sw, sb = sy + sh;
  // The cuts are made against the display's width and height, not those of dst; BltImpl still
  // checks dst pixel by pixel. For sx = 0, sw = w = 50 and x = -10, the source becomes 10 to 50
  // and the target 0 to 40.
  int32_t dl = x, dt = y, dr = x + w, db = y + h;
  if (dl < 0) {
    sl = -x;
    dl = 0;
  }
  if (dr > width) {
    sr = width - x;
    dr = width;
  }
  if (dt < 0) {
    st = -y;
    dt = 0;
  }
  if (db > height) {
    sb = height - y;
    db = height;
  }
  return BltImpl(src, sl, st, sr - sl, sb - st, dst, dl, dt, dr - dl, db - dt, keyed, false,
                 flipped);
}

int32_t CDDrawDisplay::BltClipped(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw,
                                  int32_t sh, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                                  int32_t h, int32_t keyed) {
  return BltCutToDisplay(src, sx, sy, sw, sh, dst, x, y, w, h, keyed, false);
}

int32_t CDDrawDisplay::BltFlipped(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw,
                                  int32_t sh, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                                  int32_t h, int32_t keyed) {
  return BltCutToDisplay(src, sx, sy, sw, sh, dst, x, y, w, h, keyed, true);
}

int32_t CDDrawDisplay::BltEx(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                             DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t clipLeft, int32_t clipTop, int32_t clipWidth,
                             int32_t clipHeight, int32_t notMirrored, int32_t keyed) {
  // Only the value 1 draws unmirrored; 0 and other values mirror.
  const bool mirrored = notMirrored != 1;
  int32_t sl = sx, st = sy, sr = sx + sw, sb = sy + sh;
  int32_t dl = x, dt = y, dr = x + w, db = y + h;
  // How far the target sticks out of the clip rectangle on each side; 0 where it lies inside.
  // These amounts move the target edges and then choose the matching source edges.
  const int32_t cutLeft = std::max(0, clipLeft - dl);
  const int32_t cutRight = std::max(0, dr - (clipLeft + clipWidth));
  const int32_t cutTop = std::max(0, clipTop - dt);
  const int32_t cutBottom = std::max(0, db - (clipTop + clipHeight));
  dl += cutLeft;
  dr -= cutRight;
  dt += cutTop;
  db -= cutBottom;
  // Mirrored, the destination's left edge shows the source's right edge.
  const int32_t fromLeft = mirrored ? cutRight : cutLeft;
  const int32_t fromRight = mirrored ? cutLeft : cutRight;
  // With sx = 0, sw = w = 100 and 20 columns cut on the left, an unmirrored blit reads source
  // columns 20 to 100. Mirrored, the cut falls on the source's right side, so it reads 0 to 80.
  // The cuts count target pixels and are used as source coordinates at 1:1.
  if (fromLeft > 0) sl = fromLeft;
  if (fromRight > 0) sr = w - fromRight;
  if (cutTop > 0) st = cutTop;
  if (cutBottom > 0) sb = h - cutBottom;
  return BltImpl(src, sl, st, sr - sl, sb - st, dst, dl, dt, dr - dl, db - dt, keyed, mirrored,
                 false);
}

int32_t CDDrawDisplay::BltGauge(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw,
                                int32_t sh, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                                int32_t h, int32_t part, int32_t whole) {
  // An empty whole draws an empty gauge instead of dividing by zero.
  const double percent = whole == 0 ? 0.0 : std::trunc(100.0 * part / whole);
  // The limits keep the conversion to int32_t in range for extreme values of part.
  const double shown = std::clamp(std::trunc(percent * w / 100.0), -1e9, 1e9);
  const auto gaugeWidth = static_cast<int32_t>(shown);
  // The whole source is squeezed into the shown width rather than cropped. A width below 1 draws
  // nothing and leaves kFailed in lastResult; the returned right end is still computed.
  Blt(src, sx, sy, sw, sh, dst, x, y, gaugeWidth, h, 1);
  return x + gaugeWidth;
}

int32_t CDDrawDisplay::PresentRect(int32_t dstLeft, int32_t dstTop, int32_t dstRight,
                                   int32_t dstBottom, int32_t srcLeft, int32_t srcTop,
                                   int32_t srcRight, int32_t srcBottom) {
  // This function takes the target edges first while BltRects takes the source first, so the two
  // groups swap places here.
  return BltRects(back_.get(), srcLeft, srcTop, srcRight, srcBottom, primary_.get(), dstLeft,
                  dstTop, dstRight, dstBottom, 0);
}

int32_t CDDrawDisplay::PutPixel16(DDSurface16* surface, int32_t x, int32_t y, uint16_t value) {
  if (surface == nullptr || x < 0 || y < 0 || x >= surface->width || y >= surface->height)
    return lastResult = kFailed;
  surface->Row(y)[x] = value;
  return lastResult = kOk;
}

int32_t CDDrawDisplay::BltMirrored(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw,
                                   int32_t sh, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                                   int32_t h, int32_t keyed) {
  return BltImpl(src, sx, sy, sw, sh, dst, x, y, w, h, keyed, true, false);
}

int32_t CDDrawDisplay::Flip() {
  if (back_ == nullptr || primary_ == nullptr) return lastResult = kFailed;
  // A copy rather than an exchange of surfaces: the back surface keeps its picture and pointers to
  // both stay valid. It is scaled when the two sizes differ.
  return Blt(back_.get(), 0, 0, back_->width, back_->height, primary_.get(), 0, 0, primary_->width,
             primary_->height, 0);
}

void CDDrawDisplay::CountFrame(uint32_t now) {
  // The difference is taken in ticks since the last window began. Once it passes 999 the count is
  // published and a new window starts, so framesPerSecond_ holds the previous window's figure
  // until then.
  if (now - frameTick_ > 999) {
    frameTick_ = now;
    framesPerSecond_ = framesThisSecond_;
    framesThisSecond_ = 0;
  } else {
    ++framesThisSecond_;
  }
}

int32_t CDDrawDisplay::FillLightMap(uint16_t level) {
  if (lightMap_.empty()) return 0;
  std::fill(lightMap_.begin(), lightMap_.end(), level);
  return 1;
}

int32_t CDDrawDisplay::BuildLightBrush(int32_t r) {
  // Cleared before the range check, so a refused radius leaves no brush, and AddLight tests for
  // that before it reads one.
  lightBrush_.clear();
  if (r < 0 || r > 4096) return 0;
  // The odd size gives the brush an exact centre cell: r = 600 makes 1201 by 1201 cells with the
  // centre at (600, 600).
  brushWidth_ = brushHeight_ = 2 * r + 1;
  brushCentreX_ = brushCentreY_ = r;
  lightBrush_.resize(static_cast<size_t>(brushWidth_) * brushHeight_);
  for (int32_t y = 0; y < brushHeight_; ++y) {
    for (int32_t x = 0; x < brushWidth_; ++x) {
      const double dx = x - r;
      const double dy = y - r;
      // Each cell stores its distance from the centre, rounded down, so the cell 3 right and 4
      // below it holds 5. AddLight can then place lights of different sizes without taking square
      // roots.
      lightBrush_[static_cast<size_t>(y) * brushWidth_ + x] =
          static_cast<uint16_t>(std::trunc(std::sqrt(dx * dx + dy * dy)));
    }
  }
  return 1;
}

void CDDrawDisplay::AddLight(int32_t x, int32_t y, int32_t v) {
  if (lightMap_.empty() || v < 1) return;
  // The square around the light is set to 0 first, so whatever level it held, including the
  // neutral 32 of a fresh map, is replaced and not added to.
  for (int32_t row = std::max(y - v, 0); row < std::min(y + v, kLightHeight); ++row)
    for (int32_t col = std::max(x - v, 0); col < std::min(x + v, kLightWidth); ++col)
      lightMap_[static_cast<size_t>(row) * kLightWidth + col] = 0;
  if (lightBrush_.empty()) return;
  for (int32_t dy = -v; dy <= v; ++dy) {
    for (int32_t dx = -v; dx <= v; ++dx) {
      const int32_t bx = brushCentreX_ + dx;
      const int32_t by = brushCentreY_ + dy;
      const int32_t mx = x + dx;
      const int32_t my = y + dy;
      // The brush and the map are checked separately: a light near the map's edge loses the part
      // outside, and cells beyond the brush radius get no light.
      if (bx < 0 || by < 0 || bx >= brushWidth_ || by >= brushHeight_) continue;
      if (mx < 0 || my < 0 || mx >= kLightWidth || my >= kLightHeight) continue;
      const int32_t distance = lightBrush_[static_cast<size_t>(by) * brushWidth_ + bx];
      // Full level 32 inside, fading to 0 over the last 64 units before distance v. For v = 100,
      // distance 36 gives 32, distance 40 gives 30 and distance 100 gives 0. A light with v below
      // 64 does not reach full level: v = 20 has 10 at its centre.
      const auto level = static_cast<uint16_t>(std::min(std::max(v - distance, 0), 64) / 2);
      uint16_t& cell = lightMap_[static_cast<size_t>(my) * kLightWidth + mx];
      cell = std::max(cell, level);
    }
  }
}

void CDDrawDisplay::ApplyLightMap() {
  if (back_ == nullptr || lightMap_.empty()) return;
  // The map lies on the surface at 1:1 from the top-left corner; anything of the back surface
  // beyond the map keeps its brightness.
  const int32_t w = std::min(back_->width, kLightWidth);
  const int32_t h = std::min(back_->height, kLightHeight);
  for (int32_t y = 0; y < h; ++y) {
    uint16_t* row = back_->Row(y);
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const uint32_t l = lightMap_[static_cast<size_t>(y) * kLightWidth + x];
      // Green is scaled apart from red and blue so that the products do not run into each other,
      // and the masks drop the bits shifted below each channel. Level 32 returns the pixel
      // unchanged; level 16 turns green 63 into 31 and blue 31 into 15. The masks fit RGB565 only.
      row[x] = static_cast<uint16_t>((((p & 0x07E0) * l) >> 5 & 0x07E0) |
                                     (((p & 0xF81F) * l) >> 5 & 0xF81F));
    }
  }
}

// Counts key-coloured pixels from `position` and moves it past them. EncodeRow alternates this
// with CountOpaqueRun, each starting where the other stopped; at the end of the row both return 0.
int32_t CDDrawDisplay::CountKeyRun(const uint16_t* pixels, int32_t w, int32_t& position) const {
  const uint16_t key = PackColor(255, 0, 255);
  int32_t n = 0;
  while (position < w && pixels[position] == key) ++n, ++position;
  return n;
}

int32_t CDDrawDisplay::CountOpaqueRun(const uint16_t* pixels, int32_t w, int32_t& position) const {
  const uint16_t key = PackColor(255, 0, 255);
  int32_t n = 0;
  while (position < w && pixels[position] != key) ++n, ++position;
  return n;
}

// Codes a row as a key count, then an opaque count with its pixels, then a key count, and so on.
// With K for the key, the row K K A B K becomes 2, 2, A, B, 1. A row that starts opaque begins
// with 0, and one that ends opaque has no closing key count.
std::vector<uint16_t> CDDrawDisplay::EncodeRow(const uint16_t* pixels, int32_t w) const {
  std::vector<uint16_t> out;
  if (pixels == nullptr || w < 1) return out;
  out.reserve(static_cast<size_t>(w) * 3);
  int32_t position = 0;
  out.push_back(static_cast<uint16_t>(CountKeyRun(pixels, w, position)));
  while (position < w) {
    const int32_t start = position;
    const int32_t opaque = CountOpaqueRun(pixels, w, position);
    out.push_back(static_cast<uint16_t>(opaque));
    out.insert(out.end(), pixels + start, pixels + start + opaque);
    if (position >= w) break;
    out.push_back(static_cast<uint16_t>(CountKeyRun(pixels, w, position)));
  }
  return out;
}

std::vector<uint16_t> CDDrawDisplay::EncodeImage(const uint16_t* bits, int32_t w, int32_t h) const {
  std::vector<uint16_t> out;
  if (bits == nullptr || w < 1 || h < 1) return out;
  // Rows in memory are padded to a multiple of 4 pixels, so w = 5 steps by 8. The padding is not
  // coded.
  const size_t stride = (static_cast<size_t>(w) + 3) & ~size_t{3};
  // Bottom-up rows: the last one in memory is the picture's top.
  for (int32_t row = h - 1; row >= 0; --row) {
    const std::vector<uint16_t> coded = EncodeRow(bits + stride * static_cast<size_t>(row), w);
    out.insert(out.end(), coded.begin(), coded.end());
  }
  return out;
}

namespace {

// Walks one coded row from `at`: calls `opaque(column, pixels, count)` for each non-key run.
// False when the data ends inside the row or a pair of empty runs would not advance.
template <typename Opaque>
bool WalkCodedRow(std::span<const uint16_t> data, int32_t w, size_t& at, Opaque&& opaque) {
  // `at` must stand on a row's first word, its leading key count. After a complete row it stands
  // on the next row's first word; after a failure it may rest in the middle of a row.
  if (at >= data.size()) return false;
  int32_t column = data[at++];
  while (column < w) {
    if (at >= data.size()) return false;
    const int32_t count = data[at++];
    // Checks the run against both the rest of the row and the rest of the data before its pixels
    // are handed out.
    if (count > w - column || data.size() - at < static_cast<size_t>(count)) return false;
    opaque(column, data.data() + at, count);
    at += static_cast<size_t>(count);
    column += count;
    if (column >= w) break;
    if (at >= data.size()) return false;
    const int32_t keys = data[at++];
    if (count == 0 && keys == 0) return false;
    column += keys;
  }
  return true;
}

}  // namespace

// Coded rows differ in length, so the offset of row n is found by walking the n rows before it.
// Data that ends early or is malformed gives data.size(), which leaves an empty remainder to draw
// from.
size_t CDDrawDisplay::SkipRows(std::span<const uint16_t> data, int32_t w, int32_t n) {
  size_t at = 0;
  for (int32_t row = 0; row < n; ++row)
    if (!WalkCodedRow(data, w, at, [](int32_t, const uint16_t*, int32_t) {})) return data.size();
  return at;
}

int32_t CDDrawDisplay::DrawEncoded(DDSurface16* surface, std::span<const uint16_t> data, int32_t w,
                                   int32_t h) {
  if (surface == nullptr) return lastResult = kFailed;
  size_t at = 0;
  for (int32_t row = 0; row < h; ++row) {
    // w must be the width the data was coded with, not the surface's: it decides where a row ends.
    // Rows and columns beyond the surface are still walked but not written, so broken data below
    // the visible part is also reported. Rows drawn before a failure stay on the surface.
    const bool whole = WalkCodedRow(data, w, at, [&](int32_t column, const uint16_t* p, int32_t n) {
      if (row >= surface->height) return;
      for (int32_t i = 0; i < n && column + i < surface->width; ++i)
        surface->Row(row)[column + i] = p[i];
    });
    if (!whole) return lastResult = kFailed;
  }
  return lastResult = kOk;
}

int32_t CDDrawDisplay::SaveBitmapFile(const DDSurface16* surface, std::u16string_view path) {
  if (surface == nullptr || surface->width < 1 || surface->height < 1 ||
      surface->pixels.size() < static_cast<size_t>(surface->width) * surface->height)
    return 0;
  // Bitmap rows are padded to 4 bytes: a width of 5 needs 15 bytes and takes 16. The buffer starts
  // zeroed, so the padding needs no writing.
  const size_t rowBytes = (static_cast<size_t>(surface->width) * 3 + 3) & ~size_t{3};
  const size_t imageSize = rowBytes * static_cast<size_t>(surface->height);
  BmpFileHeader file{};
  file.signature[0] = 'B';
  file.signature[1] = 'M';
  file.fileSize = static_cast<uint32_t>(sizeof(BmpFileHeader) + sizeof(BmpInfoHeader) + imageSize);
  file.pixelOffset = sizeof(BmpFileHeader) + sizeof(BmpInfoHeader);
  BmpInfoHeader info{};
  info.size = sizeof(BmpInfoHeader);
  info.width = surface->width;
  info.height = surface->height;
  info.planes = 1;
  info.bitCount = 24;
  info.imageSize = static_cast<uint32_t>(imageSize);
  std::vector<uint8_t> bytes(file.pixelOffset + imageSize, 0);
  // The headers are copied as raw bytes, so both structs must match the file layout exactly,
  // without compiler padding.
  std::memcpy(bytes.data(), &file, sizeof(file));
  std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
  for (int32_t y = 0; y < surface->height; ++y) {
    const uint16_t* row =
        surface->pixels.data() + static_cast<size_t>(surface->height - 1 - y) * surface->width;
    uint8_t* out = bytes.data() + file.pixelOffset + rowBytes * static_cast<size_t>(y);
    for (int32_t x = 0; x < surface->width; ++x) {
      const uint16_t p = row[x];
      // Widened so that full channels give 255.
      const uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
      *out++ = static_cast<uint8_t>((b << 3) | (b >> 2));
      *out++ = static_cast<uint8_t>((g << 2) | (g >> 4));
      *out++ = static_cast<uint8_t>((r << 3) | (r >> 2));
    }
  }
  return WriteFileAtomic(BackslashedPath(path), bytes) ? 1 : 0;
}

namespace {

// Calls put(x, y, index) for each pixel of the rectangle that lies inside the image, its
// `pixels` and the surface; index counts image pixels, rows bottom first unless topFirst.
template <typename Put>
void ForUploadPixels(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t rowLength,
                     int32_t imageHeight, size_t pixels, const DDSurface16* surface, bool topFirst,
                     Put&& put) {
  if (surface == nullptr || rowLength < 1 || imageHeight < 1) return;
  // The same x and y address the image and the surface, so the rectangle selects a part of the
  // image and draws it at its own coordinates.
  for (int32_t y = std::max(y0, 0); y < std::min({y1, imageHeight, surface->height}); ++y) {
    // Bottom first, the surface's top row comes from the image's last row. With imageHeight = 10
    // and rowLength = 8, pixel (2, 0) has index 9 * 8 + 2 = 74.
    const int32_t imageRow = topFirst ? y : imageHeight - 1 - y;
    for (int32_t x = std::max(x0, 0); x < std::min({x1, rowLength, surface->width}); ++x) {
      const size_t index = static_cast<size_t>(imageRow) * rowLength + x;
      // A buffer shorter than the stated image leaves the pixels it lacks untouched.
      if (index < pixels) put(x, y, index);
    }
  }
}

}  // namespace

void CDDrawDisplay::UploadImage16(std::span<const uint16_t> bits, int32_t x0, int32_t y0,
                                  int32_t x1, int32_t y1, int32_t rowLength, int32_t imageHeight,
                                  DDSurface16* surface) {
  // The values are copied unconverted, so they must already be in the surface's format.
  ForUploadPixels(x0, y0, x1, y1, rowLength, imageHeight, bits.size(), surface, false,
                  [&](int32_t x, int32_t y, size_t i) { surface->Row(y)[x] = bits[i]; });
}

void CDDrawDisplay::UploadImage1555(std::span<const uint16_t> bits, int32_t x0, int32_t y0,
                                    int32_t x1, int32_t y1, int32_t rowLength, int32_t imageHeight,
                                    DDSurface16* surface) {
  ForUploadPixels(x0, y0, x1, y1, rowLength, imageHeight, bits.size(), surface, false,
                  [&](int32_t x, int32_t y, size_t i) {
                    const uint16_t p = bits[i];
                    // The top bit marks a visible pixel; where it is clear the surface keeps what
                    // it had.
                    if ((p & 0x8000) == 0) return;
                    // Red and green move up one bit to make room for the sixth green bit, which
                    // stays 0; the cast drops the marker bit. 0xFFFF becomes 0xFFDF. The result is
                    // RGB565 regardless of is565.
                    surface->Row(y)[x] = static_cast<uint16_t>((((p >> 5) & 0x1F) << 6) |
                                                               ((p & 0xFC00) << 1) | (p & 0x1F));
                  });
}

void CDDrawDisplay::UploadImage555(std::span<const uint16_t> bits, int32_t x0, int32_t y0,
                                   int32_t x1, int32_t y1, int32_t rowLength, int32_t imageHeight,
                                   DDSurface16* surface) {
  ForUploadPixels(x0, y0, x1, y1, rowLength, imageHeight, bits.size(), surface, false,
                  [&](int32_t x, int32_t y, size_t i) {
                    const uint16_t p = bits[i];
                    // Each 5-bit channel is widened to 8 bits so that PackColor can produce the
                    // format is565 selects. The top bit is ignored, so all pixels are written.
                    surface->Row(y)[x] = PackColor(static_cast<uint8_t>(((p >> 10) & 0x1F) << 3),
                                                   static_cast<uint8_t>(((p >> 5) & 0x1F) << 3),
                                                   static_cast<uint8_t>((p & 0x1F) << 3));
                  });
}

void CDDrawDisplay::UploadImage555Dual(std::span<const uint16_t> bits, int32_t x0, int32_t y0,
                                       int32_t x1, int32_t y1, int32_t rowLength,
                                       int32_t imageHeight, DDSurface16* surface) {
  UploadImage555(bits, x0, y0, x1, y1, rowLength, imageHeight, surface);
}

void CDDrawDisplay::UploadImage24(std::span<const uint8_t> bits, int32_t x0, int32_t y0, int32_t x1,
                                  int32_t y1, int32_t rowLength, int32_t imageHeight,
                                  DDSurface16* surface) {
  ForUploadPixels(x0, y0, x1, y1, rowLength, imageHeight, bits.size() / 3, surface, false,
                  [&](int32_t x, int32_t y, size_t i) {
                    const uint8_t* p = bits.data() + i * 3;
                    // Pixels are stored blue, green, red. They follow each other without row
                    // padding, since the index counts whole pixels of 3 bytes; an incomplete pixel
                    // at the end is left out.
                    surface->Row(y)[x] = PackColor(p[2], p[1], p[0]);
                  });
}

void CDDrawDisplay::UploadImage32(std::span<const uint32_t> bits, int32_t x, int32_t y, int32_t w,
                                  int32_t h, int32_t rowLength, int32_t imageHeight,
                                  DDSurface16* surface) {
  // Unlike the other uploads, this one takes a position and size, and its rows run top first.
  ForUploadPixels(x, y, x + w, y + h, rowLength, imageHeight, bits.size(), surface, true,
                  [&](int32_t px, int32_t py, size_t i) {
                    const uint32_t p = bits[i];
                    // Alpha 0 skips the pixel and any other alpha writes it at full strength,
                    // without blending: 0x80FF0000 is stored as 0xF800. The packing is RGB565
                    // whatever is565 says.
                    if ((p >> 24) == 0) return;
                    const auto r = static_cast<uint16_t>((p >> 16) & 0xF8);
                    const auto g = static_cast<uint16_t>((p >> 8) & 0xFC);
                    const auto b = static_cast<uint16_t>((p & 0xFF) >> 3);
                    surface->Row(py)[px] = static_cast<uint16_t>((r << 8) | (g << 3) | b);
                  });
}

}  // namespace vaelmoor
