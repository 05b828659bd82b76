#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "resources/fixed_string.h"
#include "resources/sprite_image.h"

namespace vaelmoor {

class ResourceFile;

// A collision box in memory order (the file stores left, top, right, bottom).
struct CollisionBox {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
};

struct SpriteRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// One frame of a sprite: a value, two collision-box lists and at most one image.
class jSpriteFrame {
 public:
  static constexpr int32_t kMaxBoxes = 10;

  void Read(ResourceFile& file, bool createImages);
  void Release();

  // Inline: asked for by every object's view test.
  bool GetRect(SpriteRect* out) const {
    if (!image || out == nullptr) return false;
    *out = SpriteRect{0, 0, image->width, image->height};
    return true;
  }
  CollisionBox& GetBoxRect(CollisionBox& out, int32_t index, float scale, int8_t mirror) const;
  CollisionBox& GetSecondBoxRect(CollisionBox& out, int32_t index, float scale,
                                 int8_t mirror) const;

  void Draw(int32_t x, int32_t y);
  void DrawCentered(int32_t x, int32_t y);
  void DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
              float pivotX, float pivotY);
  void DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scaleX, float scaleY, float angle,
                    uint32_t colour, float pivotX, float pivotY);
  // Inline for the unrotated draw, which every particle and most effects take every frame.
  void DrawEx2(int32_t x, int32_t y, int8_t mirror, float scale, float angle, uint32_t colour,
               float pivotX, float pivotY) {
    if (!image) return;
    if (angle != 0.0f) {
      DrawEx2Rotated(x, y, mirror, scale, angle, colour, pivotX, pivotY);
      return;
    }
    image->DrawEx(x - ScaledHalf(image->displayWidth, scale),
                  y - ScaledHalf(image->displayHeight, scale), mirror, scale, angle, colour, 0.0f,
                  0.0f);
  }
  void DrawClipped(int32_t x, int32_t y, float leftPct, float topPct, float rightPct,
                   float bottomPct, uint32_t colour);
  void DrawCenteredEx(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                      int32_t bottom, uint32_t colour);
  void DrawStretched(int32_t x, int32_t y, int32_t w, int32_t h, int8_t mirror, uint32_t colour);
  void DrawRegionCentered(int32_t x, int32_t y, int32_t w, int32_t h, int8_t mirror,
                          uint32_t colour);

  uint32_t value = 0;
  std::unique_ptr<CollisionBox[]> boxes;
  std::unique_ptr<CollisionBox[]> boxes2;
  int32_t boxCount = 0;
  int32_t box2Count = 0;
  std::unique_ptr<SpriteImage> image;

 private:
  // DrawEx2 of a rotated frame: the pivot turns with the angle.
  void DrawEx2Rotated(int32_t x, int32_t y, int8_t mirror, float scale, float angle,
                      uint32_t colour, float pivotX, float pivotY);
  // Half of an extent at a scale, toward zero; NaN gives 0 and values beyond int32_t saturate.
  static int32_t ScaledHalf(int32_t extent, float scale) {
    const float value = (extent >> 1) * scale;
    if (!(value == value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
  }
  // Reads one box list; a count outside 0..10 empties it (its bytes are read as what follows).
  static void ReadBoxList(ResourceFile& file, std::unique_ptr<CollisionBox[]>& list,
                          int32_t& count);
};

// The frames of one sprite file or pack record. Owned by whoever created it.
class jSprite {
 public:
  jSprite();
  ~jSprite();
  jSprite(const jSprite&) = delete;
  jSprite& operator=(const jSprite&) = delete;

  // Reads one sprite record at the file position; false when its frame count is below 1.
  bool Read(ResourceFile& file, bool createImages);
  // Opens the path and reads it with images; a file that cannot be opened leaves the sprite as
  // it was (game masters of level 2 and up see "%s Load Fail").
  bool Load(const std::u16string& path);
  bool Load(const std::string& path);
  // Loads the file from the UI folder (secondFolder) or the UI image folder.
  bool LoadFromFolder(const std::u16string& file, bool secondFolder);
  void Clear();
  void DeleteFrames();
  void ReleaseImages();
  // The frames' textures go until each is drawn again (SpriteImage::SetTextureAside): for an
  // owner that keeps the sprite through a time it is not shown.
  void SetTexturesAside();

  jSpriteFrame* Frame(int32_t index);

  void DrawFrame(int32_t index, int32_t x, int32_t y);
  void DrawFrameCentered(int32_t index, int32_t x, int32_t y);
  void DrawFrameEx(int32_t index, int32_t x, int32_t y, int8_t mirror, float scale, float angle,
                   uint32_t colour, float pivotX, float pivotY);
  void DrawFrameScaledXY(int32_t index, int32_t x, int32_t y, int8_t mirror, float scaleX,
                         float scaleY, float angle, uint32_t colour, float pivotX, float pivotY);
  void DrawFrameEx2(int32_t index, int32_t x, int32_t y, int8_t mirror, float scale, float angle,
                    uint32_t colour, float pivotX, float pivotY);
  void DrawFrameClipped(int32_t index, int32_t x, int32_t y, float leftPct, float topPct,
                        float rightPct, float bottomPct, uint32_t colour);
  void DrawFrameCenteredEx(int32_t index, int32_t x, int32_t y, int32_t left, int32_t top,
                           int32_t right, int32_t bottom, uint32_t colour);
  void DrawFrameStretched(int32_t index, int32_t x, int32_t y, int32_t w, int32_t h, int8_t mirror,
                          uint32_t colour);
  void DrawFrameRegionCentered(int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
                               int8_t mirror, uint32_t colour);

  uint8_t imagesLoaded = 0;
  jString fileName;
  jString name;
  jString name2;
  int32_t frameCount = 0;
  std::unique_ptr<jSpriteFrame[]> frames;
};

namespace SpriteSet {
// The frame at index, or null when the sprite is null, has no frames or index is out of range.
inline jSpriteFrame* GetFrame(jSprite* sprite, int32_t index) {
  return sprite ? sprite->Frame(index) : nullptr;
}
}  // namespace SpriteSet

// Inline: asked for every sprite drawn and every view test, several times a frame.
inline jSpriteFrame* jSprite::Frame(int32_t index) {
  if (!frames || index < 0 || index >= frameCount) return nullptr;
  return &frames[index];
}

}  // namespace vaelmoor
