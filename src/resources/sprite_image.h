#pragma once

#include <cstdint>
#include <memory>

namespace vaelmoor {

class ResourceFile;

// The image holder of one sprite frame, as the sprite code sees it. The device layer's image
// texture plugs in through SetSpriteImagePort; until it does, frames hold RecordOnlySpriteImage,
// which reads the image record's fields and skips its pixels, so sizes and file positions are
// right and drawing does nothing. Used on the thread that loads and draws sprites.
class SpriteImage {
 public:
  virtual ~SpriteImage() = default;

  // Reads one image record at the file position; with createImages a texture may be made.
  // Must consume the same bytes whatever createImages is.
  virtual bool Read(ResourceFile& file, bool createImages) = 0;
  virtual bool HasTexture() const = 0;
  // Releases the texture (and any second surface), lowering the live-texture count; keeps sizes.
  virtual void ReleaseTexture() = 0;
  // Lets the texture go where the frame can make it again from its file on its next draw; a frame
  // whose pixels its owner holds (and may have changed) keeps it. True when one went.
  virtual bool SetTextureAside() { return false; }

  virtual void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle,
                      uint32_t colour, float pivotX, float pivotY) = 0;
  virtual void DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scaleX, float scaleY,
                            float angle, uint32_t colour, float pivotX, float pivotY) = 0;
  // The pixel rectangle [left, right) x [top, bottom) unscaled at (x, y).
  virtual void DrawClipped(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                           int32_t bottom, uint32_t colour) = 0;
  // The whole image stretched to width x height.
  virtual void DrawRegion(int32_t x, int32_t y, int32_t width, int32_t height, int32_t mirror,
                          uint32_t colour, float a, float b) = 0;
  // True when the image's texture is known to have full alpha in every texel, so that no draw
  // of it can be dropped by the alpha test where its colour's alpha passes.
  virtual bool EveryTexelOpaque() { return false; }

  // Image record fields (a new holder: format 1, additive 0, reserved 2, key 255, 0, 255).
  uint32_t format = 1;
  uint32_t additive = 0;
  uint32_t reserved = 2;
  uint8_t colorKey[3] = {255, 0, 255};
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t displayWidth = 0;
  uint16_t displayHeight = 0;
  uint32_t pixelCount = 0;
  uint32_t dataSize = 0;
};

// Reads the record's fields and skips the pixel data; never holds a texture.
class RecordOnlySpriteImage : public SpriteImage {
 public:
  bool Read(ResourceFile& file, bool createImages) override;
  bool HasTexture() const override { return false; }
  void ReleaseTexture() override {}
  void DrawEx(int32_t, int32_t, int8_t, float, float, uint32_t, float, float) override {}
  void DrawScaledXY(int32_t, int32_t, int8_t, float, float, float, uint32_t, float,
                    float) override {}
  void DrawClipped(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t) override {}
  void DrawRegion(int32_t, int32_t, int32_t, int32_t, int32_t, uint32_t, float, float) override {}
};

// Reads the image record's header (format .. pixelCount, and dataSize for formats 6 to 10).
// False on a short read.
bool ReadImageRecordHeader(ResourceFile& file, SpriteImage& image);
// The byte length of the pixel data after the header.
uint64_t ImageRecordPixelBytes(const SpriteImage& image);
bool IsDxtImageFormat(uint32_t format);

// A new frame image from the installed SpriteImagePort (record-only when it makes none).
std::unique_ptr<SpriteImage> CreateSpriteImage();

}  // namespace vaelmoor
