#pragma once

// Software routines over caller-owned pixel buffers (16-bit RGB565/RGB555, 24- and 32-bit
// sources). They keep no state and may run on any thread; the caller keeps each buffer to
// itself for the duration of a call. Every routine that takes buffer sizes writes and reads
// only inside them; refused input returns 0 and touches nothing.

#include <cstdint>

namespace vaelmoor {

// A colour reference: red in the low byte, then green, then blue.
using ColorRef = uint32_t;

int SetPixel16(int32_t x, int32_t y, uint16_t* buffer, int32_t width, int32_t height,
               uint16_t pixel);
// right and bottom are carried for callers' symmetry; only left/top offset the index.
uint16_t GetPixel16(const uint16_t* buffer, int32_t width, int32_t height, int32_t left,
                    int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y);

uint16_t PackRGB555(int32_t r, int32_t g, int32_t b);
uint16_t PackRGB565(int32_t r, int32_t g, int32_t b);
uint16_t HalveRGB555(uint16_t pixel);
uint16_t BlendHalfRGB555(uint16_t a, uint16_t b);
uint16_t BlendQuarterRGB555(uint16_t a, uint16_t b);

// src rows are 3 * width bytes padded to a multiple of four.
int ConvertBGR24To555(uint16_t* dst, const uint8_t* src, int32_t width, int32_t height);
int ConvertBGR24To565(uint16_t* dst, const uint8_t* src, int32_t width, int32_t height);
int Convert555To565(uint16_t* dst, const uint16_t* src, int32_t width, int32_t height);
int FlipVertical16(uint16_t* buffer, int32_t width, int32_t height);

// Clipped copy skipping pixels equal to the packed key; source rows srcPitch pixels apart
// (a source row is taken as at most srcPitch pixels wide).
int Blit16(uint16_t* dst, int32_t srcPitch, int32_t dstW, int32_t dstH, const uint16_t* src,
           int32_t w, int32_t h, int32_t x, int32_t y, ColorRef key);
int BlitMirrored16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                   int32_t h, int32_t x, int32_t y, uint16_t key);
// src pixels are A8R8G8B8 words (bytes blue, green, red, alpha in memory).
int BlitARGB32To565(uint16_t* dst, int32_t dstW, int32_t dstH, const uint32_t* src, int32_t w,
                    int32_t h, int32_t x, int32_t y, uint16_t key);

// Nearest-neighbour scaling into a block two pixels larger than the scaled size, drawn with
// its top-left at (x - 1, y - 1).
void BlitScaled16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                  int32_t h, float scaleX, float scaleY, int32_t x, int32_t y, uint16_t key);
void BlitScaledMirrored16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                          int32_t h, float scaleX, float scaleY, int32_t x, int32_t y,
                          uint16_t key);
void BlitScaledKeepDest16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                          int32_t h, float scaleX, float scaleY, int32_t x, int32_t y,
                          uint16_t key);
void BlitScaledMirroredKeepDest16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src,
                                  int32_t w, int32_t h, float scaleX, float scaleY, int32_t x,
                                  int32_t y, uint16_t key);

int BlitKeyed32(uint32_t* dst, int32_t dstW, int32_t dstH, const uint32_t* src, int32_t w,
                int32_t h, int32_t x, int32_t y, uint16_t key);
// The source is srcW x srcH; a source position outside it is refused.
int CopyPixelKeyed16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t srcW,
                     int32_t srcH, int32_t x, int32_t y, int32_t sx, int32_t sy, uint16_t key);
// mode 25: three quarters destination, one quarter source; mode 50: half each.
int BlitBlend555(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                 int32_t h, int32_t x, int32_t y, uint16_t key, int32_t mode);
int BlitOpaque16(uint16_t* dst, int32_t dstW, int32_t dstH, const uint16_t* src, int32_t w,
                 int32_t h, int32_t x, int32_t y);
int BlitOpaque16Pitch(uint16_t* dst, int32_t dstPitch, int32_t dstW, int32_t dstH,
                      const uint16_t* src, int32_t w, int32_t h, int32_t x, int32_t y);

// Alpha blend of the source rectangle [sx0, sx1) x [sy0, sy1) to (dx, dy). Pitches count
// 2-byte units at every depth; srcRows and dstRows are the buffers' row counts. Both
// rectangles are clipped to their buffers (a row holds pitch * 2 bytes).
void BlitAlpha565(const void* src, int32_t srcPitch, int32_t srcRows, void* dst, int32_t dstPitch,
                  int32_t dstRows, int32_t dx, int32_t dy, int32_t sx0, int32_t sy0, int32_t sx1,
                  int32_t sy1, int32_t alpha, uint32_t key);
// depth 15 (RGB555), 16 (RGB565), 24 or 32 bits; any other depth draws nothing.
void BlitAlphaByDepth(const void* src, int32_t srcPitch, int32_t srcRows, void* dst,
                      int32_t dstPitch, int32_t dstRows, int32_t dx, int32_t dy, int32_t sx0,
                      int32_t sy0, int32_t sx1, int32_t sy1, int32_t alpha, uint32_t key,
                      int32_t depth);

// Homogeneous divide of (x, y, z, w) into out; returns out.
float* Vector4ToVector3(float* out, const float* in);

}  // namespace vaelmoor
