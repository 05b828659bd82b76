/*
 * Reads sprites from resource files and draws their frames. A load opens the file, reads two name
 * fields and a frame count, then lets each frame read its two box lists and optional image; the
 * reads are sequential, so their order is the file format. Drawing goes from the sprite to the
 * frame picked by index, which adjusts position, pivot or clip and hands the rest to its image.
 * Textures can be released apart from the frames, so the collision boxes stay readable without
 * them.
 */
#include "resources/sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/app_globals.h"
#include "core/client_log.h"
#include "resources/file_loaded_port.h"
#include "resources/resource_file.h"
#include "resources/resource_services.h"
#include "resources/text_codec.h"
#include "tables/table_services.h"

namespace vaelmoor {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943278;

// Toward zero like the conversion, clamped to int32_t first: boxes and sizes come from files,
// and converting a float outside the range (or NaN, as 0) is undefined.
int32_t Trunc(float value) {
  // NaN is the one value unequal to itself. It has to be caught first, because it would fail both
  // range tests below and reach the cast.
  if (!(value == value)) return 0;
  // The bound is 2 to the 31st, which a float holds exactly; INT32_MAX itself has no exact float,
  // so the test is >= against the next value up.
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// The mirror image of a coordinate; INT32_MIN, which has none, goes to INT32_MAX.
int32_t Negate(int32_t value) {
  return value == INT32_MIN ? INT32_MAX : -value;
}

// Turns the pivot about the origin in place; the angle is in degrees. A pivot of (10, 0) at 90
// degrees becomes about (0, 10). Both inputs are copied first because pivotX is overwritten before
// pivotY is worked out.
void RotatePivot(float angle, float& pivotX, float& pivotY) {
  const double r = angle * kDegreesToRadians;
  const double px = pivotX, py = pivotY;
  pivotX = static_cast<float>(px * std::cos(r) - py * std::sin(r));
  pivotY = static_cast<float>(px * std::sin(r) + py * std::cos(r));
}

CollisionBox ScaleBox(const CollisionBox& box, float scale, int8_t mirror) {
  CollisionBox out;
  out.top = Trunc(box.top * scale);
  out.bottom = Trunc(box.bottom * scale);
  // Mirroring negates the two sides and swaps them, so left stays the smaller one. With left 10,
  // right 30 and scale 2 the result is left -60, right -20; without the swap the box would be
  // inside out.
  if (mirror == -1) {
    out.left = Negate(Trunc(box.right * scale));
    out.right = Negate(Trunc(box.left * scale));
  } else {
    out.left = Trunc(box.left * scale);
    out.right = Trunc(box.right * scale);
  }
  return out;
}

// Reads a 128-byte multibyte name field into a jString.
void ReadName(ResourceFile& file, jString& target) {
  // Zeroed first, so bytes that a short read does not fill are decoded as zeros.
  char buffer[128] = {};
  file.Read(buffer, sizeof(buffer));
  target.Assign(DecodeNameField(buffer, sizeof(buffer), 128));
}

}  // namespace

// ---- jSpriteFrame ----

void jSpriteFrame::ReadBoxList(ResourceFile& file, std::unique_ptr<CollisionBox[]>& list,
                               int32_t& count) {
  int32_t n = 0;
  ReadI32(file, n);
  // The count comes from the file, so it is checked before it sizes an allocation; one outside 0
  // to kMaxBoxes is treated as no boxes. Account levels 1 to 3 are also told, with the file's path
  // first.
  if (n > kMaxBoxes || n < 0) {
    if (const int32_t level = AccountLevel.load(); level >= 1 && level <= 3) {
      ShowResourceMessageBox(file.Path(), u"...");
      ShowResourceMessageBox(u"GM_Too many CollisionBox", u"...");
    }
    n = 0;
  }
  count = n;
  // With no boxes the list is left untouched, which is why Read resets both lists before calling
  // this.
  if (n <= 0) return;
  list = std::make_unique<CollisionBox[]>(n);
  for (int32_t i = 0; i < n; ++i) {
    int32_t fields[4] = {};  // left, top, right, bottom in the file
    for (int32_t& field : fields) ReadI32(file, field);
    list[i].left = fields[0];
    list[i].top = fields[1];
    list[i].right = fields[2];
    list[i].bottom = fields[3];
  }
}

void jSpriteFrame::Read(ResourceFile& file, bool createImages) {
  boxes.reset();
  boxes2.reset();
  boxCount = 0;
  box2Count = 0;
  ReadU32(file, value);
  ReadBoxList(file, boxes, boxCount);
  ReadBoxList(file, boxes2, box2Count);
  uint8_t hasImage = 0;
  ReadU8(file, hasImage);
  if (hasImage == 0) return;
  // The image object is made only for frames that carry one, so every user of a frame has to
  // expect a null image. createImages is passed on and does not decide whether the object exists.
  image = CreateSpriteImage();
  image->Read(file, createImages);
}

// The box counts keep their values here, so the box getters test the array as well as the index.
void jSpriteFrame::Release() {
  boxes.reset();
  boxes2.reset();
  image.reset();
}

CollisionBox& jSpriteFrame::GetBoxRect(CollisionBox& out, int32_t index, float scale,
                                       int8_t mirror) const {
  // Cleared before the checks, so a bad index or a released list gives a default box and never the
  // caller's old values.
  out = CollisionBox{};
  if (boxes && index >= 0 && index < boxCount) out = ScaleBox(boxes[index], scale, mirror);
  return out;
}

CollisionBox& jSpriteFrame::GetSecondBoxRect(CollisionBox& out, int32_t index, float scale,
                                             int8_t mirror) const {
  out = CollisionBox{};
  if (boxes2 && index >= 0 && index < box2Count) out = ScaleBox(boxes2[index], scale, mirror);
  return out;
}

void jSpriteFrame::Draw(int32_t x, int32_t y) {
  if (image) image->DrawEx(x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

void jSpriteFrame::DrawCentered(int32_t x, int32_t y) {
  // The shift halves the size and drops the odd pixel: a width of 101 moves the image 50 to the
  // left.
  if (image) Draw(x - (image->displayWidth >> 1), y - (image->displayHeight >> 1));
}

void jSpriteFrame::DrawEx(int32_t x, int32_t y, int8_t mirror, float scale, float angle,
                          uint32_t colour, float pivotX, float pivotY) {
  if (!image) return;
  // Without rotation the pivot is dropped altogether. Otherwise it is rotated only while both
  // coordinates are below 10000; from there up the pair reaches the image unchanged.
  if (angle == 0.0f) {
    pivotX = pivotY = 0.0f;
  } else if (pivotX < 10000.0f && pivotY < 10000.0f) {
    RotatePivot(angle, pivotX, pivotY);
  }
  image->DrawEx(x, y, mirror, scale, angle, colour, pivotX, pivotY);
}

void jSpriteFrame::DrawScaledXY(int32_t x, int32_t y, int8_t mirror, float scaleX, float scaleY,
                                float angle, uint32_t colour, float pivotX, float pivotY) {
  if (!image) return;
  if (angle == 0.0f) {
    pivotX = pivotY = 0.0f;
  } else if (pivotX < 10000.0f && pivotY < 10000.0f) {
    RotatePivot(angle, pivotX, pivotY);
  }
  image->DrawScaledXY(x, y, mirror, scaleX, scaleY, angle, colour, pivotX, pivotY);
}

void jSpriteFrame::DrawEx2Rotated(int32_t x, int32_t y, int8_t mirror, float scale, float angle,
                                  uint32_t colour, float pivotX, float pivotY) {
  // The pivot is rotated for every angle, with neither the zero case nor the 10000 bound of
  // DrawEx. The position is moved by half the scaled size, so x and y name the centre.
  RotatePivot(angle, pivotX, pivotY);
  image->DrawEx(x - ScaledHalf(image->displayWidth, scale),
                y - ScaledHalf(image->displayHeight, scale), mirror, scale, angle, colour, pivotX,
                pivotY);
}

void jSpriteFrame::DrawClipped(int32_t x, int32_t y, float leftPct, float topPct, float rightPct,
                               float bottomPct, uint32_t colour) {
  if (!image) return;
  const float w = image->displayWidth, h = image->displayHeight;
  // The edges are percentages of the display size, turned into whole pixels: 25 percent of a width
  // of 200 is 50.
  image->DrawClipped(x, y, Trunc(leftPct / 100.0f * w), Trunc(topPct / 100.0f * h),
                     Trunc(rightPct / 100.0f * w), Trunc(bottomPct / 100.0f * h), colour);
}

void jSpriteFrame::DrawCenteredEx(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right,
                                  int32_t bottom, uint32_t colour) {
  if (!image) return;
  // Only the position is centred; the clip edges are passed on as given, not as percentages like
  // those of DrawClipped.
  image->DrawClipped(x - (image->displayWidth >> 1), y - (image->displayHeight >> 1), left, top,
                     right, bottom, colour);
}

void jSpriteFrame::DrawStretched(int32_t x, int32_t y, int32_t w, int32_t h, int8_t mirror,
                                 uint32_t colour) {
  if (image) image->DrawRegion(x, y, w, h, mirror, colour, 0.0f, 0.0f);
}

void jSpriteFrame::DrawRegionCentered(int32_t x, int32_t y, int32_t w, int32_t h, int8_t mirror,
                                      uint32_t colour) {
  // Centres on the requested w and h, not on the image's own size.
  if (image) image->DrawRegion(x - w / 2, y - h / 2, w, h, mirror, colour, 0.0f, 0.0f);
}

// ---- jSprite ----

jSprite::jSprite() {
  name2.Assign(u"no name");
}

jSprite::~jSprite() {
  DeleteFrames();
  fileName.Clear();
  name.Clear();
  name2.Clear();
}

bool jSprite::Read(ResourceFile& file, bool createImages) {
  // Old frames go first, so a read that fails below leaves a sprite with no frames, though its
  // path and names are already the new file's.
  DeleteFrames();
  imagesLoaded = createImages ? 1 : 0;
  fileName.Assign(file.Path());
  ReadName(file, name);
  ReadName(file, name2);
  int32_t count = 0;
  ReadI32(file, count);
  if (count < 1) return false;
  // Each frame record is at least 13 bytes; a count the file cannot hold is refused before
  // anything is allocated for it.
  const uint64_t remaining = file.Size() > file.Tell() ? file.Size() - file.Tell() : 0;
  // The 13 bytes are the value (4), two box counts (4 each) and the image flag (1). With 130 bytes
  // left, 10 frames pass and 11 are refused. Dividing the remainder avoids multiplying an
  // unchecked count.
  if (static_cast<uint64_t>(count) > remaining / 13) {
    g_ClientLog.WriteLineW(u"sprite %s: %d frames do not fit its %d bytes; refused", file.Path(),
                           count, static_cast<int32_t>(std::min<uint64_t>(remaining, INT32_MAX)));
    return false;
  }
  frames = std::make_unique<jSpriteFrame[]>(count);
  frameCount = count;
  for (int32_t i = 0; i < count; ++i) frames[i].Read(file, createImages);
  // Reported only after all frames are read; the refused counts above return without it.
  GetFileLoadedPort().FileLoaded();
  return true;
}

bool jSprite::Load(const std::u16string& path) {
  ResourceFile file;
  if (!file.Open(path)) {
    // The level is tested first, so a failure below level 2 neither logs nor uses up the file's
    // one box.
    if (AccountLevel.load() >= 2 && FirstLoadFailReport(path))
      ShowResourceMessageBox(path + u" Load Fail", u"Error");
    return false;
  }
  return Read(file, true);
}

bool jSprite::Load(const std::string& path) {
  return Load(DecodeText(path));
}

bool jSprite::LoadFromFolder(const std::u16string& file, bool secondFolder) {
  const std::u16string folder = secondFolder ? TablesUiFolder() : TablesUiImageFolder();
  return Load(folder + u"/" + file);
}

void jSprite::Clear() {
  name.Clear();
  name2.Clear();
  fileName.Clear();
  DeleteFrames();
  imagesLoaded = 0;
}

void jSprite::DeleteFrames() {
  frames.reset();
  frameCount = 0;
}

// Frames, boxes and image objects stay; only textures that exist are released. Clearing
// imagesLoaded records that the sprite has to get its images again.
void jSprite::ReleaseImages() {
  for (int32_t i = 0; i < frameCount; ++i) {
    if (frames[i].image && frames[i].image->HasTexture()) frames[i].image->ReleaseTexture();
  }
  imagesLoaded = 0;
}

// Unlike ReleaseImages this leaves imagesLoaded as it is.
void jSprite::SetTexturesAside() {
  for (int32_t i = 0; i < frameCount; ++i)
    if (frames[i].image) frames[i].image->SetTextureAside();
}

// This and the other DrawFrame methods look the frame up by index and draw nothing when Frame
// gives null, so callers need not check the index themselves.
void jSprite::DrawFrame(int32_t index, int32_t x, int32_t y) {
  if (auto* f = Frame(index)) f->Draw(x, y);
}
void jSprite::DrawFrameCentered(int32_t index, int32_t x, int32_t y) {
  if (auto* f = Frame(index)) f->DrawCentered(x, y);
}
void jSprite::DrawFrameEx(int32_t index, int32_t x, int32_t y, int8_t mirror, float scale,
                          float angle, uint32_t colour, float pivotX, float pivotY) {
  if (auto* f = Frame(index)) f->DrawEx(x, y, mirror, scale, angle, colour, pivotX, pivotY);
}
void jSprite::DrawFrameScaledXY(int32_t index, int32_t x, int32_t y, int8_t mirror, float scaleX,
                                float scaleY, float angle, uint32_t colour, float pivotX,
                                float pivotY) {
  if (auto* f = Frame(index))
    f->DrawScaledXY(x, y, mirror, scaleX, scaleY, angle, colour, pivotX, pivotY);
}
void jSprite::DrawFrameEx2(int32_t index, int32_t x, int32_t y, int8_t mirror, float scale,
                           float angle, uint32_t colour, float pivotX, float pivotY) {
  if (auto* f = Frame(index)) f->DrawEx2(x, y, mirror, scale, angle, colour, pivotX, pivotY);
}
void jSprite::DrawFrameClipped(int32_t index, int32_t x, int32_t y, float leftPct, float topPct,
                               float rightPct, float bottomPct, uint32_t colour) {
  if (auto* f = Frame(index)) f->DrawClipped(x, y, leftPct, topPct, rightPct, bottomPct, colour);
}
void jSprite::DrawFrameCenteredEx(int32_t index, int32_t x, int32_t y, int32_t left, int32_t top,
                                  int32_t right, int32_t bottom, uint32_t colour) {
  if (auto* f = Frame(index)) f->DrawCenteredEx(x, y, left, top, right, bottom, colour);
}
void jSprite::DrawFrameStretched(int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
                                 int8_t mirror, uint32_t colour) {
  if (auto* f = Frame(index)) f->DrawStretched(x, y, w, h, mirror, colour);
}
void jSprite::DrawFrameRegionCentered(int32_t index, int32_t x, int32_t y, int32_t w, int32_t h,
                                      int8_t mirror, uint32_t colour) {
  if (auto* f = Frame(index)) f->DrawRegionCentered(x, y, w, h, mirror, colour);
}

}  // namespace vaelmoor
