/*
 * Draws sprites into 16-bit and 32-bit pixel buffers in plain software: keyed copies, mirroring,
 * scaling, fixed-ratio and alpha blends, plus pixel packing and format conversion. Most blits clip
 * first, through ClipToDest or, for the two rectangle-based alpha blits, ClipAlpha, and then walk
 * the remaining rows with one pointer for the source and one for the destination. Mirroring and
 * scaling build the changed picture in a temporary block and pass it to the keyed copy, so
 * clipping and key handling stay in one place. Nothing is kept between calls.
 */
#include "device/blitters16.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace vaelmoor {
namespace {

// The part of a w x h source that lands inside a dstW x dstH destination at (x, y).
struct ClipRect {
  int64_t dx = 0, dy = 0;  // destination position
  int64_t sx = 0, sy = 0;  // first source column and row
  int64_t width = 0, height = 0;
};

// Refused means the picture lies outside the destination, and callers return 0. Empty means it
// only touches an edge or has no area; callers draw nothing but return 1.
enum class Clip { Refused, Empty, Draw };

Clip ClipToDest(int64_t dstW, int64_t dstH, int64_t w, int64_t h, int64_t x, int64_t y,
                ClipRect& out) {
  // The far-side tests use "below 0", not "at most 0": a 10-wide picture at x = -10 gives x + w =
  // 0, passes here and ends as Empty.
  if (x >= dstW || x + w < 0 || y >= dstH || y + h < 0) return Clip::Refused;
  out = ClipRect{};
  out.width = w;
  // Columns left of the destination are skipped in the source: w = 10 at x = -3 gives sx = 3,
  // width 7 and destination column 0.
  if (x < 0) {
    out.sx = -x;
    out.width = w + x;
    x = 0;
  }
  // This must follow the left cut, since it needs the corrected x and width. A 10-wide picture at
  // x = 95 in a 100-wide destination keeps 5 columns.
  if (x + out.width > dstW) out.width = dstW - x;
  out.height = h;
  if (y < 0) {
    out.sy = -y;
    out.height = h + y;
    y = 0;
  }
  if (y + out.height > dstH) out.height = dstH - y;
  out.dx = x;
  out.dy = y;
  if (out.height < 1 || out.width < 1) return Clip::Empty;
  return Clip::Draw;
}

// Keyed copy with the key as given; source rows srcPitch pixels apart, a source row at most
// srcPitch pixels wide so that no row reads into the next one past the buffer.
template <typename Pixel>
int KeyedCopy(Pixel* dst, int64_t srcPitch, int64_t dstW, int64_t dstH, const Pixel* src, int64_t w,
              int64_t h, int64_t x, int64_t y, Pixel key) {
  if (dst == nullptr || src == nullptr || srcPitch < 1) return 0;
  // The width is cut before clipping, so the clip works on the columns that a source row really
  // holds.
  if (w > srcPitch) w = srcPitch;
  ClipRect c;
  Clip r = ClipToDest(dstW, dstH, w, h, x, y, c);
  if (r == Clip::Refused) return 0;
  if (r == Clip::Empty) return 1;
  const Pixel* s = src + c.sy * srcPitch + c.sx;
  Pixel* d = dst + c.dy * dstW + c.dx;
  for (int64_t row = 0; row < c.height; ++row) {
    for (int64_t col = 0; col < c.width; ++col) {
      if (s[col] != key) d[col] = s[col];
    }
    // Both pointers still stand at the start of the clipped row, because the inner loop only
    // indexes, so a full pitch leads to the same column one row down.
    s += srcPitch;
    d += dstW;
  }
  return 1;
}

int KeyedCopy16(uint16_t* dst, int64_t srcPitch, int64_t dstW, int64_t dstH, const uint16_t* src,
                int64_t w, int64_t h, int64_t x, int64_t y, uint16_t key) {
  return KeyedCopy<uint16_t>(dst, srcPitch, dstW, dstH, src, w, h, x, y, key);
}

// Element count of a temporary, or -1 when it would overflow.
int64_t TempSize(int64_t w, int64_t h) {
  if (w < 1 || h < 1) return 0;
  // With at most this many pixels the byte size of a 16-bit block stays below 2^31. Dividing the
  // limit by h tests the product without computing it first.
  constexpr int64_t kMaxPixels = std::numeric_limits<int32_t>::max() / 2;
  if (w > kMaxPixels / h) return -1;
  return w * h;
}

// A temporary buffer; empty when the size overflows or the allocation fails.
std::unique_ptr<uint16_t[]> TakeTemp(int64_t count) {
  // TempSize's -1 also ends here, so callers see an oversized block and a failed allocation as the
  // same null pointer.
  if (count <= 0) return nullptr;
  return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[static_cast<size_t>(count)]);
}

// Reverses each whole source row into a temporary block and then draws that with the keyed copy.
// Clipping thus applies to the mirrored picture: a row A B C at x = -1 becomes C B A and shows B
// A.
int MirroredCopy16(uint16_t* dst, int64_t dstW, int64_t dstH, const uint16_t* src, int64_t w,
                   int64_t h, int64_t x, int64_t y, uint16_t key) {
  if (dst == nullptr || src == nullptr) return 0;
  // The same refusal as in ClipToDest, made early so that a picture outside the destination costs
  // no allocation.
  if (x >= dstW || x + w < 0 || y >= dstH || y + h < 0) return 0;
  int64_t count = TempSize(w, h);
  if (count == 0) return 1;  // nothing to draw
  auto temp = TakeTemp(count);
  if (!temp) return 0;
  for (int64_t r = 0; r < h; ++r) {
    const uint16_t* s = src + r * w;
    uint16_t* t = temp.get() + r * w;
    for (int64_t c = 0; c < w; ++c) t[c] = s[w - 1 - c];
  }
  return KeyedCopy16(dst, w, dstW, dstH, temp.get(), w, h, x, y, key);
}

// Moves d towards s by a/256: a = 0 gives d and a = 256 gives exactly s. The shift rounds down, so
// at a = 255 going from 0 to 31 ends at 30, while going from 31 to 0 reaches 0.
int32_t Channel(int32_t d, int32_t s, int32_t a) {
  return d + (((s - d) * a) >> 8);
}

uint16_t Blend565(uint16_t d, uint16_t s, int32_t a) {
  int32_t r = Channel(d >> 11, s >> 11, a);
  int32_t g = Channel((d >> 5) & 0x3F, (s >> 5) & 0x3F, a);
  int32_t b = Channel(d & 0x1F, s & 0x1F, a);
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// The top bit is no colour in this format; the result keeps the destination's.
uint16_t Blend555(uint16_t d, uint16_t s, int32_t a) {
  int32_t r = Channel((d >> 10) & 0x1F, (s >> 10) & 0x1F, a);
  int32_t g = Channel((d >> 5) & 0x1F, (s >> 5) & 0x1F, a);
  int32_t b = Channel(d & 0x1F, s & 0x1F, a);
  return static_cast<uint16_t>((d & 0x8000) | (r << 10) | (g << 5) | b);
}

// One RGB565 pixel of a pair as the two-lane form computes it: biased by 64 per lane so that
// every lane's difference stays non-negative, corrected by a / 4 afterwards.
uint16_t BlendPairLane565(uint16_t d, uint16_t s, int32_t a) {
  // The bias of 64 covers the largest negative difference, -63 in the six-bit green lane. Rounding
  // can differ from Channel by one step: d = 10, s = 11, a = 130 gives (65 * 130 >> 8) + 10 - 32 =
  // 11, where Channel gives 10. Replacing one with the other changes the picture.
  auto lane = [a](int32_t dl, int32_t sl, int32_t mask) {
    return ((((sl - dl + 64) * a) >> 8) + dl - (a >> 2)) & mask;
  };
  int32_t r = lane(d >> 11, s >> 11, 0x1F);
  int32_t g = lane((d >> 5) & 0x3F, (s >> 5) & 0x3F, 0x3F);
  int32_t b = lane(d & 0x1F, s & 0x1F, 0x1F);
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

// The alpha blits' rectangles after clipping to both buffers.
struct AlphaRect {
  int64_t srcX, srcY, dstX, dstY, width, rows;
  int64_t srcBytePitch, dstBytePitch;
};

bool ClipAlpha(int32_t srcPitch, int32_t srcRows, int32_t dstPitch, int32_t dstRows, int32_t dx,
               int32_t dy, int32_t sx0, int32_t sy0, int32_t sx1, int32_t sy1,
               int64_t bytesPerPixel, AlphaRect& out) {
  // Pitches count 2-byte units; the byte distance is kept to 16 bits.
  out.srcBytePitch = (static_cast<uint32_t>(srcPitch) * 2u) & 0xFFFFu;
  out.dstBytePitch = (static_cast<uint32_t>(dstPitch) * 2u) & 0xFFFFu;
  // Turns the byte pitch into whole pixels per row: a pitch of 1024 units is 2048 bytes, which
  // holds 1024 pixels of 2 bytes, 682 of 3 or 512 of 4.
  int64_t srcCols = out.srcBytePitch / bytesPerPixel;
  int64_t dstCols = out.dstBytePitch / bytesPerPixel;
  int64_t x0 = sx0, y0 = sy0, x1 = sx1, y1 = sy1, tx = dx, ty = dy;
  if (x1 - x0 < 1 || y1 - y0 < 1) return false;
  // A source start before the buffer moves the destination by the same distance, so the remaining
  // pixels keep their places on screen.
  if (x0 < 0) {
    tx -= x0;
    x0 = 0;
  }
  if (y0 < 0) {
    ty -= y0;
    y0 = 0;
  }
  // The destination cut comes after the source cut because that one can raise tx. With sx0 = -4
  // and dx = -10, tx first becomes -6, then x0 becomes 6 and tx 0.
  if (tx < 0) {
    x0 -= tx;
    tx = 0;
  }
  if (ty < 0) {
    y0 -= ty;
    ty = 0;
  }
  if (x1 > srcCols) x1 = srcCols;
  if (y1 > srcRows) y1 = srcRows;
  int64_t width = x1 - x0, rows = y1 - y0;
  if (tx + width > dstCols) width = dstCols - tx;
  if (ty + rows > dstRows) rows = dstRows - ty;
  // Starts pushed past their ends by the cuts above show up here as a width or row count below 1.
  if (width < 1 || rows < 1) return false;
  out = AlphaRect{x0, y0, tx, ty, width, rows, out.srcBytePitch, out.dstBytePitch};
  return true;
}

int32_t LimitAlpha(int32_t alpha) {
  // Only the low 16 bits count before the limit: -1 becomes 65535 and then 256, fully opaque,
  // while 65536 becomes 0.
  int32_t a = static_cast<uint16_t>(alpha);
  return a > 256 ? 256 : a;
}

// Copies the bytes rather than casting the pointer, since the alpha blits get untyped buffers
// whose address need not be aligned for a 16-bit read.
uint16_t Load16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

void Store16(uint8_t* p, uint16_t v) {
  std::memcpy(p, &v, 2);
}

// Two independent choices in one value: whether the scaled block is mirrored, and whether its key
// pixels are first filled from the destination.
enum class ScaleKind { Plain, Mirrored, PlainKeepDest, MirroredKeepDest };

// Samples the source into a temporary block of the scaled size and hands that to the plain or
// mirrored keyed copy. Bad sizes, null buffers and failed allocations draw nothing, and the caller
// is not told.
void ScaledBlit(ScaleKind kind, uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src,
                int32_t w, int32_t h, float scaleX, float scaleY, int32_t x, int32_t y,
                uint16_t key) {
  if (dstW == 0 || dstH == 0) return;
  if (dst == nullptr || src == nullptr || dstW < 0 || dstH < 0 || w < 1 || h < 1) return;
  float fw = static_cast<float>(w) * scaleX;
  float fh = static_cast<float>(h) * scaleY;
  constexpr float kLimit = 1.0e9f;
  // Converting a float that is not finite or does not fit the integer type is undefined, so this
  // test has to stay ahead of the casts below.
  if (!std::isfinite(fw) || !std::isfinite(fh) || std::fabs(fw) > kLimit ||
      std::fabs(fh) > kLimit) {
    return;  // an output size that cannot be held is a failed allocation
  }
  // The two extra pixels are added after truncation: w = 10 at scale 1.5 gives 17 columns, and a
  // scale of 0 still gives a block 2 wide.
  int64_t newW = static_cast<int64_t>(std::trunc(fw)) + 2;
  int64_t newH = static_cast<int64_t>(std::trunc(fh)) + 2;
  if (newW < 1 || newH < 1) return;
  int64_t count = TempSize(newW, newH);
  if (count <= 0) return;
  auto temp = TakeTemp(count);
  if (!temp) return;

  // Source pixels per output pixel in 16.16 fixed point, rounded down so that the last sample
  // stays inside the source. For w = 10 and 17 columns the step is 38550, and column 16 reads
  // 616800 >> 16 = 9.
  const int64_t stepX = (static_cast<int64_t>(w) * 65536) / newW;
  const int64_t stepY = (static_cast<int64_t>(h) * 65536) / newH;
  const bool mirrored = kind == ScaleKind::Mirrored || kind == ScaleKind::MirroredKeepDest;
  const bool keepDest = kind == ScaleKind::PlainKeepDest || kind == ScaleKind::MirroredKeepDest;
  // Widened before subtracting, so that the smallest 32-bit position does not overflow.
  const int64_t left = static_cast<int64_t>(x) - 1;
  const int64_t top = static_cast<int64_t>(y) - 1;

  int64_t srcRow = 0;
  int64_t fraction = 0;
  for (int64_t r = 0; r < newH; ++r) {
    const uint16_t* s = src + srcRow * w;
    uint16_t* t = temp.get() + r * newW;
    int64_t acc = 0;
    for (int64_t c = 0; c < newW; ++c) {
      t[c] = s[acc >> 16];
      acc += stepX;
    }
    if (keepDest) {
      // Key pixels take the colour that already lies under them. Rows and columns outside the
      // destination are left alone; the copy clips them away later.
      int64_t py = top + r;
      if (py >= 0 && py < dstH) {
        const uint16_t* drow = dst + py * dstW;
        for (int64_t c = 0; c < newW; ++c) {
          if (t[c] != key) continue;
          // The block is mirrored only after this loop, so column c has to look where it will
          // land: with left = 10 and newW = 5, column 0 ends at 14.
          int64_t px = mirrored ? left + newW - 1 - c : left + c;
          if (px >= 0 && px < dstW) t[c] = drow[px];
        }
      }
    }
    // Rows advance by the same fixed-point rule as columns, but the whole part moves srcRow at
    // once and only the 16-bit fraction is carried on.
    fraction += stepY;
    srcRow += fraction >> 16;
    fraction &= 0xFFFF;
  }
  if (mirrored) {
    MirroredCopy16(dst, dstW, dstH, temp.get(), newW, newH, left, top, key);
  } else {
    KeyedCopy16(dst, newW, dstW, dstH, temp.get(), newW, newH, left, top, key);
  }
}

}  // namespace

// Returns 1 when the pixel was written, and 0 for a null buffer or a position outside it.
int SetPixel16(int32_t x, int32_t y, uint16_t* buffer, int32_t width, int32_t height,
               uint16_t pixel) {
  if (buffer == nullptr || x < 0 || x >= width || y < 0 || y >= height) return 0;
  buffer[static_cast<int64_t>(y) * width + x] = pixel;
  return 1;
}

uint16_t GetPixel16(const uint16_t* buffer, int32_t width, int32_t height, int32_t left,
                    int32_t top, int32_t /*right*/, int32_t /*bottom*/, int32_t x, int32_t y) {
  if (buffer == nullptr) return 0;
  // The bounds test below is on this flat index, not on the column: with width 10 and no offset, x
  // = 12, y = 1 reads index 22, which is row 2, column 2. Outside the buffer the result is 0, the
  // same value as a black pixel.
  int64_t index = (static_cast<int64_t>(top) + y) * width + left + x;
  int64_t size = static_cast<int64_t>(width) * height;
  if (width < 0 || height < 0 || index < 0 || index >= size) return 0;
  return buffer[index];
}

// Packs by shifting red and green together: (255, 128, 64) becomes 0x1F80, then 0x7E00, and blue
// adds 8 for 0x7E08. Channels must be 0 to 255, as a larger green or blue runs into its
// neighbour's bits.
uint16_t PackRGB555(int32_t r, int32_t g, int32_t b) {
  uint32_t v = ((((static_cast<uint32_t>(r) & 0xFFF8u) << 5) | static_cast<uint32_t>(g)) & 0xFFF8u)
               << 2;
  return static_cast<uint16_t>(v | (static_cast<uint32_t>(b) >> 3));
}

// As PackRGB555, but green keeps six bits and the last shift is one longer: (255, 128, 64) gives
// 0xFC08. The same channel range applies.
uint16_t PackRGB565(int32_t r, int32_t g, int32_t b) {
  uint32_t v = ((((static_cast<uint32_t>(r) & 0xFFF8u) << 5) | static_cast<uint32_t>(g)) & 0xFFFCu)
               << 3;
  return static_cast<uint16_t>(v | (static_cast<uint32_t>(b) >> 3));
}

// The shift drops each channel's low bit into the top of the channel below, and the mask clears
// those bits. White, 0x7FFF, becomes 0x3DEF, which is 15 in each channel.
uint16_t HalveRGB555(uint16_t pixel) {
  return static_cast<uint16_t>((pixel >> 1) & 0x3DEF);
}

// Halves both pixels before adding, so a channel reaches at most 15 + 15 = 30 and cannot carry
// into the next. Two full channels of 31 therefore give 30, not 31.
uint16_t BlendHalfRGB555(uint16_t a, uint16_t b) {
  uint32_t ha = a >> 1, hb = b >> 1;
  return static_cast<uint16_t>(((ha & 0x3C00) + (hb & 0x3C00)) | ((ha & 0x01E0) + (hb & 0x01E0)) |
                               ((ha & 0x000F) + (hb & 0x000F)));
}

// Builds three quarters of a as a half plus a quarter and adds a quarter of b. Each term is
// rounded down on its own: 31 with 31 gives 7 + 15 + 7 = 29, which still fits five bits.
uint16_t BlendQuarterRGB555(uint16_t a, uint16_t b) {
  return static_cast<uint16_t>(((b >> 2) & 0x1CE7) + ((a >> 1) & 0x3DEF) + ((a >> 2) & 0x1CE7));
}

namespace {
// The packing function is a template argument, so both target formats share this loop. Source
// bytes are taken in the order blue, green, red; destination rows follow each other without
// padding.
template <uint16_t (*Pack)(int32_t, int32_t, int32_t)>
int ConvertBGR24(uint16_t* dst, const uint8_t* src, int32_t width, int32_t height) {
  if (dst == nullptr || src == nullptr) return 0;
  if (width < 1 || height < 1) return 1;
  // The remainder of the width equals the padding, because 3 * width + width is a multiple of
  // four: width 5 has 15 bytes and 1 of padding, width 6 has 18 and 2.
  const int32_t padding = width % 4;
  for (int32_t row = 0; row < height; ++row) {
    for (int32_t col = 0; col < width; ++col) {
      *dst++ = Pack(src[2], src[1], src[0]);
      src += 3;
    }
    src += padding;
  }
  return 1;
}
}  // namespace

int ConvertBGR24To555(uint16_t* dst, const uint8_t* src, int32_t width, int32_t height) {
  return ConvertBGR24<PackRGB555>(dst, src, width, height);
}

int ConvertBGR24To565(uint16_t* dst, const uint8_t* src, int32_t width, int32_t height) {
  return ConvertBGR24<PackRGB565>(dst, src, width, height);
}

int Convert555To565(uint16_t* dst, const uint16_t* src, int32_t width, int32_t height) {
  if (dst == nullptr || src == nullptr) return 0;
  if (width < 1 || height < 1) return 1;
  int64_t count = static_cast<int64_t>(width) * height;
  for (int64_t i = 0; i < count; ++i) {
    uint32_t p = src[i];
    // Red and green move up one bit and blue stays. Green's new low bit is 0, so white 0x7FFF
    // becomes 0xFFDF; the old top bit falls off in the cast. Each pixel is read before it is
    // written, so dst may be the same buffer as src.
    dst[i] = static_cast<uint16_t>(((p & 0xFFE0u) << 1) | (p & 0x001Fu));
  }
  return 1;
}

int FlipVertical16(uint16_t* buffer, int32_t width, int32_t height) {
  if (buffer == nullptr) return 0;
  if (width < 1 || height < 2) return 1;
  std::vector<uint16_t> temp;
  try {
    temp.resize(static_cast<size_t>(width));
  } catch (const std::bad_alloc&) {
    return 0;  // nothing is changed without the row
  }
  const size_t bytes = static_cast<size_t>(width) * sizeof(uint16_t);
  // Swaps rows from the outside in; with an odd height the middle row stays, so 5 rows need 2
  // swaps.
  for (int32_t i = 0; i < height / 2; ++i) {
    uint16_t* a = buffer + static_cast<int64_t>(i) * width;
    uint16_t* b = buffer + static_cast<int64_t>(height - 1 - i) * width;
    std::memcpy(temp.data(), a, bytes);
    std::memcpy(a, b, bytes);
    std::memcpy(b, temp.data(), bytes);
  }
  return 1;
}

int Blit16(uint16_t* dst, int32_t srcPitch, int32_t dstW, int32_t dstH, const uint16_t* src,
           int32_t w, int32_t h, int32_t x, int32_t y, ColorRef key) {
  // Unlike the other 16-bit blits, this one takes its key as a colour reference and packs it to
  // RGB565: 0x00FF00FF becomes 0xF81F. Colours that differ only in the dropped low bits act as the
  // same key.
  uint16_t packed = PackRGB565(key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF);
  return KeyedCopy16(dst, srcPitch, dstW, dstH, src, w, h, x, y, packed);
}

int BlitMirrored16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                   int32_t h, int32_t x, int32_t y, uint16_t key) {
  return MirroredCopy16(dst, dstW, dstH, src, w, h, x, y, key);
}

int BlitARGB32To565(uint16_t* dst, int32_t dstW, int32_t dstH, const uint32_t* src, int32_t w,
                    int32_t h, int32_t x, int32_t y, uint16_t key) {
  if (dst == nullptr || src == nullptr) return 0;
  ClipRect c;
  Clip r = ClipToDest(dstW, dstH, w, h, x, y, c);
  if (r == Clip::Refused) return 0;
  if (r == Clip::Empty) return 1;
  const uint32_t* s = src + c.sy * w + c.sx;
  uint16_t* d = dst + c.dy * dstW + c.dx;
  for (int64_t row = 0; row < c.height; ++row) {
    for (int64_t col = 0; col < c.width; ++col) {
      uint32_t p = s[col];
      uint16_t packed = PackRGB565((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
      // The key is compared after packing and without regard to alpha, so a source colour that
      // merely rounds to the key is skipped too.
      if (packed == key) continue;
      int32_t alpha = static_cast<int32_t>(p >> 24);
      // Full alpha is stored directly, because blending with 255 of 256 parts could end one step
      // short of the source colour.
      d[col] = alpha == 255 ? packed : Blend565(d[col], packed, alpha);
    }
    s += w;
    d += dstW;
  }
  return 1;
}

void BlitScaled16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                  int32_t h, float scaleX, float scaleY, int32_t x, int32_t y, uint16_t key) {
  ScaledBlit(ScaleKind::Plain, dst, dstW, dstH, src, w, h, scaleX, scaleY, x, y, key);
}

void BlitScaledMirrored16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                          int32_t h, float scaleX, float scaleY, int32_t x, int32_t y,
                          uint16_t key) {
  ScaledBlit(ScaleKind::Mirrored, dst, dstW, dstH, src, w, h, scaleX, scaleY, x, y, key);
}

void BlitScaledKeepDest16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                          int32_t h, float scaleX, float scaleY, int32_t x, int32_t y,
                          uint16_t key) {
  ScaledBlit(ScaleKind::PlainKeepDest, dst, dstW, dstH, src, w, h, scaleX, scaleY, x, y, key);
}

void BlitScaledMirroredKeepDest16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src,
                                  int32_t w, int32_t h, float scaleX, float scaleY, int32_t x,
                                  int32_t y, uint16_t key) {
  ScaledBlit(ScaleKind::MirroredKeepDest, dst, dstW, dstH, src, w, h, scaleX, scaleY, x, y, key);
}

int BlitKeyed32(uint32_t* dst, int32_t dstW, int32_t dstH, const uint32_t* src, int32_t w,
                int32_t h, int32_t x, int32_t y, uint16_t key) {
  // The 16-bit key widened with zeros: only pixels whose upper half is 0 can match it.
  return KeyedCopy<uint32_t>(dst, w < 1 ? 1 : w, dstW, dstH, src, w, h, x, y, key);
}

// Copies the single source pixel (sx, sy) to (x, y), yet tests the position as if the whole source
// were drawn there.
int CopyPixelKeyed16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t srcW,
                     int32_t srcH, int32_t x, int32_t y, int32_t sx, int32_t sy, uint16_t key) {
  if (dst == nullptr || src == nullptr) return 0;
  if (x >= dstW || static_cast<int64_t>(x) + srcW < 0 || y >= dstH ||
      static_cast<int64_t>(y) + srcH < 0) {
    return 0;
  }
  // A source position outside the source would read past its buffer.
  if (sx < 0 || sx >= srcW || sy < 0 || sy >= srcH) return 0;
  uint16_t p = src[static_cast<int64_t>(sy) * srcW + sx];
  // A position slightly left of or above the destination passes the tests above; nothing is
  // written then, but the call still returns 1, as it does for a key pixel.
  if (p != key && x >= 0 && y >= 0) dst[static_cast<int64_t>(y) * dstW + x] = p;
  return 1;
}

int BlitBlend555(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                 int32_t h, int32_t x, int32_t y, uint16_t key, int32_t mode) {
  if (dst == nullptr || src == nullptr) return 0;
  ClipRect c;
  Clip r = ClipToDest(dstW, dstH, w, h, x, y, c);
  if (r == Clip::Refused) return 0;
  // A mode other than 25 or 50 draws nothing and still counts as success.
  if (r == Clip::Empty || (mode != 25 && mode != 50)) return 1;
  const uint16_t* s = src + c.sy * w + c.sx;
  uint16_t* d = dst + c.dy * dstW + c.dx;
  for (int64_t row = 0; row < c.height; ++row) {
    for (int64_t col = 0; col < c.width; ++col) {
      if (s[col] == key) continue;
      // The destination goes in first because BlendQuarterRGB555 gives its first argument the
      // larger share.
      d[col] = mode == 25 ? BlendQuarterRGB555(d[col], s[col]) : BlendHalfRGB555(d[col], s[col]);
    }
    s += w;
    d += dstW;
  }
  return 1;
}

// Takes the destination width as its pitch, for buffers whose rows follow each other directly.
int BlitOpaque16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                 int32_t h, int32_t x, int32_t y) {
  return BlitOpaque16Pitch(dst, dstW, dstW, dstH, src, w, h, x, y);
}

int BlitOpaque16Pitch(uint16_t* dst, int32_t dstPitch, int32_t dstW, int32_t dstH,
                      const uint16_t* src, int32_t w, int32_t h, int32_t x, int32_t y) {
  if (dst == nullptr || src == nullptr || dstPitch < 1) return 0;
  // Rows narrower than the width would spill into the next row.
  int64_t boundW = dstW > dstPitch ? dstPitch : dstW;
  ClipRect c;
  Clip r = ClipToDest(boundW, dstH, w, h, x, y, c);
  if (r == Clip::Refused) return 0;
  if (r == Clip::Empty) return 1;
  const uint16_t* s = src + c.sy * w + c.sx;
  uint16_t* d = dst + c.dy * dstPitch + c.dx;
  const size_t bytes = static_cast<size_t>(c.width) * sizeof(uint16_t);
  for (int64_t row = 0; row < c.height; ++row) {
    // Whole rows are copied without a key test; memcpy requires that source and destination rows
    // do not overlap.
    std::memcpy(d, s, bytes);
    s += w;
    d += dstPitch;
  }
  return 1;
}

// Blends a keyed rectangle two pixels at a time, after taking one pixel alone when the clipped
// width is odd. The single pixel goes through Blend565 and the pairs through BlendPairLane565,
// whose rounding differs slightly.
void BlitAlpha565(const void* src, int32_t srcPitch, int32_t srcRows, void* dst, int32_t dstPitch,
                  int32_t dstRows, int32_t dx, int32_t dy, int32_t sx0, int32_t sy0, int32_t sx1,
                  int32_t sy1, int32_t alpha, uint32_t key) {
  if (src == nullptr || dst == nullptr) return;
  AlphaRect rc;
  if (!ClipAlpha(srcPitch, srcRows, dstPitch, dstRows, dx, dy, sx0, sy0, sx1, sy1, 2, rc)) return;
  const int32_t a = LimitAlpha(alpha);
  const uint16_t key16 = static_cast<uint16_t>(key);
  const uint8_t* srow = static_cast<const uint8_t*>(src) + rc.srcY * rc.srcBytePitch + rc.srcX * 2;
  uint8_t* drow = static_cast<uint8_t*>(dst) + rc.dstY * rc.dstBytePitch + rc.dstX * 2;
  for (int64_t row = 0; row < rc.rows; ++row) {
    const uint8_t* s = srow;
    uint8_t* d = drow;
    int64_t left = rc.width;
    // The odd pixel is the leftmost one: width 5 is drawn as column 0, then columns 1-2 and 3-4.
    if (left & 1) {
      uint16_t sp = Load16(s);
      if (sp != key16) Store16(d, Blend565(Load16(d), sp, a));
      s += 2;
      d += 2;
      --left;
    }
    for (; left > 0; left -= 2) {
      uint32_t sw, dw;
      std::memcpy(&sw, s, 4);
      std::memcpy(&dw, d, 4);
      uint16_t s0 = static_cast<uint16_t>(sw), s1 = static_cast<uint16_t>(sw >> 16);
      uint16_t d0 = static_cast<uint16_t>(dw), d1 = static_cast<uint16_t>(dw >> 16);
      // A pair of two key pixels is not written at all. With one key pixel, the pair is stored
      // whole and that half gets its old destination value back.
      if (!(s0 == key16 && s1 == key16)) {
        uint16_t r0 = s0 == key16 ? d0 : BlendPairLane565(d0, s0, a);
        uint16_t r1 = s1 == key16 ? d1 : BlendPairLane565(d1, s1, a);
        uint32_t out = static_cast<uint32_t>(r0) | (static_cast<uint32_t>(r1) << 16);
        std::memcpy(d, &out, 4);
      }
      s += 4;
      d += 4;
    }
    srow += rc.srcBytePitch;
    drow += rc.dstBytePitch;
  }
}

void BlitAlphaByDepth(const void* src, int32_t srcPitch, int32_t srcRows, void* dst,
                      int32_t dstPitch, int32_t dstRows, int32_t dx, int32_t dy, int32_t sx0,
                      int32_t sy0, int32_t sx1, int32_t sy1, int32_t alpha, uint32_t key,
                      int32_t depth) {
  if (src == nullptr || dst == nullptr) return;
  int64_t bpp;
  // Depth 15 shares the 2-byte size with 16 and is told apart only when blending. The size must be
  // known before ClipAlpha, which counts columns with it.
  switch (depth) {
    case 15:
    case 16:
      bpp = 2;
      break;
    case 24:
      bpp = 3;
      break;
    case 32:
      bpp = 4;
      break;
    default:
      return;
  }
  AlphaRect rc;
  if (!ClipAlpha(srcPitch, srcRows, dstPitch, dstRows, dx, dy, sx0, sy0, sx1, sy1, bpp, rc)) return;
  const int32_t a = LimitAlpha(alpha);
  const uint8_t* srow =
      static_cast<const uint8_t*>(src) + rc.srcY * rc.srcBytePitch + rc.srcX * bpp;
  uint8_t* drow = static_cast<uint8_t*>(dst) + rc.dstY * rc.dstBytePitch + rc.dstX * bpp;
  for (int64_t row = 0; row < rc.rows; ++row) {
    const uint8_t* s = srow;
    uint8_t* d = drow;
    for (int64_t col = 0; col < rc.width; ++col, s += bpp, d += bpp) {
      if (bpp == 2) {
        uint16_t sp = Load16(s);
        if (sp == static_cast<uint16_t>(key)) continue;
        uint16_t dp = Load16(d);
        // At depth 16 every column uses Blend565, so results can differ by one step from the pairs
        // in BlitAlpha565.
        Store16(d, depth == 15 ? Blend555(dp, sp, a) : Blend565(dp, sp, a));
      } else {
        uint32_t sp = static_cast<uint32_t>(s[0]) | (static_cast<uint32_t>(s[1]) << 8) |
                      (static_cast<uint32_t>(s[2]) << 16);
        // For 24 and 32 bits the key is compared with three bytes, the first in memory being the
        // lowest. At 32 bits the fourth byte is neither compared nor blended, and the destination
        // keeps its own.
        if (sp == (key & 0xFFFFFFu)) continue;
        for (int i = 0; i < 3; ++i) d[i] = static_cast<uint8_t>(Channel(d[i], s[i], a));
      }
    }
    srow += rc.srcBytePitch;
    drow += rc.dstBytePitch;
  }
}

// Divides by the fourth component through one shared reciprocal: (2, 4, 6, 2) gives (1, 2, 3).
// Each component is read before it is overwritten, so out may equal in; if either pointer is null,
// nothing is written.
float* Vector4ToVector3(float* out, const float* in) {
  if (out == nullptr || in == nullptr) return out;
  if (in[3] == 1.0f) {
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
  } else {
    // The division is done in double and rounded to float once. A fourth component of 0 is not
    // treated specially and gives infinite or not-a-number results.
    const float r = static_cast<float>(1.0 / static_cast<double>(in[3]));
    out[0] = in[0] * r;
    out[1] = in[1] * r;
    out[2] = in[2] * r;
  }
  return out;
}

}  // namespace vaelmoor
