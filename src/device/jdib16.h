#pragma once

// The image object: one texture with the image's size, blend kind and file attributes, read from
// the image record that sprite, sprite-pack and tile files embed, drawn as one textured quad per
// call through the render device. Owners that lock an image get its pixels in the file's own
// format and an unlock uploads them again. An image read from a file lets its CPU copy go once
// uploaded (drawing needs only the texture) and its first lock reads the record again; from then
// on it keeps the copy. Images made blank by CreateTexture always keep theirs. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/render_device.h"
#include "platform/rect.h"

namespace vaelmoor {

class jFile;

// The shared unit quad (a fan of four x, y, z vertices), z set by SetQuadDepth.
extern float (&UnitQuad)[12];
void SetQuadDepth(float z);

// While not 0, jDib16::DrawEx draws without rotation. Main thread.
extern int32_t& StretchOnlyDrawMode;

class jDib16 {
 public:
  jDib16();
  ~jDib16();
  jDib16(const jDib16&) = delete;
  jDib16& operator=(const jDib16&) = delete;

  void Reset();
  void SetClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);

  // Reads one image record from the file's position. With `create` clear the pixels are
  // skipped and no texture is made.
  bool Read(jFile& file, bool create);
  bool ReadImage(jFile& file, bool create) { return Read(file, create); }
  bool LoadFile(const char16_t* path);
  // A texture of width x height in `format`: DXT formats read `dataSize` bytes of DDS file from
  // `file`; other formats give a blank texture (the file is not read).
  bool CreateTexture(TextureHandle* out, uint32_t width, uint32_t height, D3DFORMAT format,
                     jFile* file, uint32_t dataSize);

  // The CPU-side pixels of level 0 in the texture's format (read again from the image's file
  // when it holds no copy; null when that fails); Unlock uploads them.
  uint8_t* Lock(uint32_t* pitch);
  void Unlock();
  // True while the CPU copy is held.
  bool HoldsPixels() const { return !pixels.empty(); }
  // Deletes the texture and the CPU copy; the record's fields (sizes, format, clip) stay.
  void ReleaseTexture();
  // True when the last upload gave every texel of the texture full alpha. Only images of up to
  // kOpaqueScanTexels are looked at; larger ones, and DXT images, are never known opaque.
  bool EveryTexelOpaque() const { return texture != 0 && everyTexelOpaque_; }
  static constexpr size_t kOpaqueScanTexels = 256 * 256;

  void DrawSourceRectEx(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                        int32_t bottom, uint32_t colour, int32_t, int32_t);
  void DrawSourceRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                      int32_t bottom, uint32_t colour);
  void DrawStretched(int32_t x, int32_t y, int32_t width, int32_t height, int8_t flip,
                     uint32_t colour, int32_t = 0, int32_t = 0);
  void DrawStretchedF(int32_t x, int32_t y, float width, float height, int8_t flip, uint32_t colour,
                      int32_t = 0, int32_t = 0);
  void DrawStretchedPlus(int32_t x, int32_t y, int32_t width, int32_t height, int8_t flip,
                         uint32_t colour);
  void DrawStretchedPlusF(float x, float y, float width, float height, int8_t flip,
                          uint32_t colour);
  void DrawTransformed(int32_t x, int32_t y, int8_t flip, float scale, float angle, uint32_t colour,
                       float shiftX, float shiftY);
  void DrawTransformedXY(int32_t x, int32_t y, int8_t flip, float scaleX, float scaleY, float angle,
                         uint32_t colour, float shiftX, float shiftY);
  void DrawTransformedGrow(int32_t x, int32_t y, int8_t flip, float growWidth, float growHeight,
                           float angle, uint32_t colour, float shiftX, float shiftY);
  void DrawEx(int32_t x, int32_t y, int8_t flip, float scale, float angle, uint32_t colour,
              float shiftX, float shiftY);
  // Draws again the run of this image's draws that the render device keeps (see
  // CRenderDevice::BeginQuadRun), each with `colour`, with the states those draws set; false
  // with nothing drawn when the device no longer keeps it as it stands.
  bool DrawQuadRun(QuadRunId run, uint32_t colour);
  void DrawSourceRectScaled(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                            int32_t bottom, int8_t flip, float scale, uint32_t colour, float shiftX,
                            float shiftY);
  void DrawSourceRectStretched(int32_t x, int32_t y, int32_t width, int32_t height, int32_t left,
                               int32_t top, int32_t right, int32_t bottom, int8_t flip,
                               uint32_t colour, int32_t = 0, int32_t = 0);

  std::u16string name;
  uint32_t formatCode = 1;
  uint32_t blendKind = 0;
  uint32_t attribute = 2;
  uint8_t colourKey[3] = {255, 0, 255};
  Rect clipRect;
  TextureHandle texture = 0;
  D3DFORMAT textureFormat = D3DFMT_UNKNOWN;
  uint16_t textureWidth = 0;
  uint16_t textureHeight = 0;
  uint16_t displayWidth = 0;
  uint16_t displayHeight = 0;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  uint32_t pixelCount = 0;
  std::unique_ptr<jDib16> child[2];
  // Level 0 in textureFormat (DXT: the DDS file as read); empty without a texture, and after
  // the upload of an image read from a file until its first Lock.
  std::vector<uint8_t> pixels;

 private:
  bool Upload();
  bool ReadRecordPixels(jFile& file, D3DFORMAT format);
  void LetPixelsGo(const jFile& file, int64_t start);
  bool RestorePixels();
  // Brings the device's memory figures up to this image's texture and copy.
  void CountMemory();
  void DrawRotated(int32_t x, int32_t y, int32_t width, int32_t height, float angle,
                   uint32_t colour, float shiftX, float shiftY);

  // Where the record of an uploaded image without a CPU copy is: its file (shared by the images
  // of one file), the record's offset and the file's length then.
  std::shared_ptr<const std::u16string> sourcePath_;
  int64_t sourceOffset_ = -1;
  int64_t sourceLength_ = -1;
  // The texture's bytes in the driver, and what this image last added to the memory figures.
  int64_t textureBytes_ = 0;
  int64_t countedTextureBytes_ = 0;
  int64_t countedCopyBytes_ = 0;
  bool everyTexelOpaque_ = false;
};

// The file that image records are read from, kept open per thread: the records of one file are
// read one after another. Reopened when another path is asked for.
jFile& OpenImageRecordFile(const std::u16string& path);

// Whether jDib16::DrawStretched passes over a width x height draw at (x, y) of an image of that
// display size: the draw lies off the drawing clip.
inline bool StretchedDrawMissesClip(const Rect& clip, int32_t displayWidth, int32_t displayHeight,
                                    int32_t x, int32_t y, int32_t width, int32_t height) {
  // In 64 bits: a size may come from a caller's arithmetic on a file's or a server's value.
  return int64_t{displayWidth} + x + width < clip.left ||
         int64_t{displayHeight} + y + height < clip.top || x >= clip.right || y >= clip.bottom;
}

// Draws the bound texture's rectangle (u, v start and size) as a width x height quad at (x, y);
// a negative width mirrors it (x is then its right edge).
void DrawTexturedQuad(jDib16* image, int32_t x, int32_t y, int32_t width, int32_t height,
                      float uStart, float vStart, float uSize, float vSize, uint32_t colour);

// Pixel conversions into RGBA bytes, shared with owners that fill textures themselves.
void ConvertToRgba(D3DFORMAT format, const uint8_t* pixels, size_t count, uint8_t* rgba);

}  // namespace vaelmoor
