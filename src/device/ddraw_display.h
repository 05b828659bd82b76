#pragma once

// The 2D surface layer: 16-bit surfaces in memory (the DirectDraw display's primary, back and
// 100 numbered off-screen surfaces) with colour keys, fills and keyed blits, the blend channel
// tables, the software light map, the run-length coding of keyed rows and the frame counter.
// Start-up never makes it: the process-wide pointer stays null and every caller takes its
// Direct3D path. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace vaelmoor {

class PlatformWindow;

#pragma pack(push, 1)
// The BMP file header and the 40-byte info header that follows it.
struct BmpFileHeader {
  uint8_t signature[2];  // "BM"
  uint32_t fileSize;
  uint16_t reserved1;
  uint16_t reserved2;
  uint32_t pixelOffset;
};
struct BmpInfoHeader {
  uint32_t size;  // 40
  int32_t width;
  int32_t height;  // positive: rows stored bottom first
  uint16_t planes;
  uint16_t bitCount;
  uint32_t compression;
  uint32_t imageSize;
  int32_t xPixelsPerMetre;
  int32_t yPixelsPerMetre;
  uint32_t coloursUsed;
  uint32_t coloursImportant;
};
#pragma pack(pop)
static_assert(sizeof(BmpFileHeader) == 14);
static_assert(sizeof(BmpInfoHeader) == 40);

// One 16-bit surface in memory.
struct DDSurface16 {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint16_t> pixels;  // rows top to bottom, `width` pixels apart
  bool keyed = false;
  uint16_t key = 0;

  uint16_t* Row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
};

class CDDrawDisplay {
 public:
  static constexpr int32_t kSlotCount = 100;
  static constexpr int32_t kLightWidth = 800;
  static constexpr int32_t kLightHeight = 600;
  static constexpr uint16_t kKeyPixel = 0xF81F;
  // The display results (DD_OK and DirectDraw's generic failure).
  static constexpr int32_t kOk = 0;
  static constexpr int32_t kFailed = static_cast<int32_t>(0x80004005u);

  // The 16 channel tables: 5-bit ones are 32 x 32, 6-bit ones 64 x 64, indexed [source][dest].
  enum Table { kAdd, kDodge, kLighten, kScreen, kScreenOfDodge, kDodgeByScreen, kShade, kDiff };

  CDDrawDisplay();
  ~CDDrawDisplay() = default;
  CDDrawDisplay(const CDDrawDisplay&) = delete;
  CDDrawDisplay& operator=(const CDDrawDisplay&) = delete;

  // Memory primary and back surfaces of width x height (RGB565); the window is kept.
  int32_t Create(PlatformWindow* window, int32_t width, int32_t height, int32_t bitsPerPixel,
                 int32_t fullscreen);
  void ReleaseSurfaces();

  int32_t Table5(Table t, int32_t a, int32_t b) const { return tables5_[t][a * 32 + b]; }
  int32_t Table6(Table t, int32_t a, int32_t b) const { return tables6_[t][a * 64 + b]; }
  void BuildBlendTables5();
  void BuildBlendTables6();

  // The display's pixel of an 8-bit colour: RGB565, or RGB555 when `is565` is 0.
  uint16_t PackColor(uint8_t r, uint8_t g, uint8_t b) const;

  // Surfaces; null or a failed result when the size is not positive.
  int32_t CreateOffscreenSurface(std::unique_ptr<DDSurface16>& out, int32_t width, int32_t height,
                                 int32_t videoMemory);
  int32_t CreateBackSurface(int32_t width, int32_t height);
  int32_t CreateSlotSurface(int32_t index, int32_t width, int32_t height);
  int32_t ReleaseSlot(int32_t index);
  DDSurface16* Slot(int32_t index) const;
  int32_t SetColorKey(DDSurface16* surface, uint16_t key);
  int32_t FillRect(DDSurface16* surface, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   uint16_t colour);
  int32_t FillSurface(DDSurface16* surface, uint16_t colour);
  // The source rectangle (position and size) stretched onto the destination one; keyed passes
  // over the source's key pixels. Both rectangles are cut to their surfaces.
  int32_t Blt(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
              DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t keyed);
  int32_t BltMirrored(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                      DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t keyed);
  // Rectangles as corners; as position and size on the destination only.
  int32_t BltRects(const DDSurface16* src, int32_t srcLeft, int32_t srcTop, int32_t srcRight,
                   int32_t srcBottom, DDSurface16* dst, int32_t dstLeft, int32_t dstTop,
                   int32_t dstRight, int32_t dstBottom, int32_t keyed);
  int32_t BltRectToArea(const DDSurface16* src, int32_t srcLeft, int32_t srcTop, int32_t srcRight,
                        int32_t srcBottom, DDSurface16* dst, int32_t x, int32_t y, int32_t w,
                        int32_t h, int32_t keyed);
  // The destination cut against the display size, the cut source taken from its top-left at
  // 1:1; the flipped form mirrors top to bottom.
  int32_t BltClipped(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                     DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t keyed);
  int32_t BltFlipped(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                     DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t keyed);
  // Cut against the clip box; mirrored left to right unless notMirrored is 1.
  int32_t BltEx(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t clipLeft,
                int32_t clipTop, int32_t clipWidth, int32_t clipHeight, int32_t notMirrored,
                int32_t keyed);
  // Keyed, part / whole of the width w; returns x plus the drawn width.
  int32_t BltGauge(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                   DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t part,
                   int32_t whole);
  // That part of the back surface onto that part of the primary.
  int32_t PresentRect(int32_t dstLeft, int32_t dstTop, int32_t dstRight, int32_t dstBottom,
                      int32_t srcLeft, int32_t srcTop, int32_t srcRight, int32_t srcBottom);
  // One pixel; a failed result outside the surface.
  int32_t PutPixel16(DDSurface16* surface, int32_t x, int32_t y, uint16_t value);
  // A rectangle (corners x0, y0 to x1, y1) of an image in memory, rows bottom first and
  // rowLength pixels apart, copied into the same place of the surface; what lies outside the
  // image, its bytes or the surface is left out.
  void UploadImage16(std::span<const uint16_t> bits, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     int32_t rowLength, int32_t imageHeight, DDSurface16* surface);
  // Only pixels with the alpha bit, turned into RGB565.
  void UploadImage1555(std::span<const uint16_t> bits, int32_t x0, int32_t y0, int32_t x1,
                       int32_t y1, int32_t rowLength, int32_t imageHeight, DDSurface16* surface);
  void UploadImage555(std::span<const uint16_t> bits, int32_t x0, int32_t y0, int32_t x1,
                      int32_t y1, int32_t rowLength, int32_t imageHeight, DDSurface16* surface);
  // The second entry of the RGB555 upload: the same conversion.
  void UploadImage555Dual(std::span<const uint16_t> bits, int32_t x0, int32_t y0, int32_t x1,
                          int32_t y1, int32_t rowLength, int32_t imageHeight, DDSurface16* surface);
  // Blue, green, red bytes; rowLength pixels of 3 bytes a row.
  void UploadImage24(std::span<const uint8_t> bits, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     int32_t rowLength, int32_t imageHeight, DDSurface16* surface);
  // 0xAARRGGBB pixels, rows top first, the rectangle as position and size; alpha 0 is left out.
  void UploadImage32(std::span<const uint32_t> bits, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t rowLength, int32_t imageHeight, DDSurface16* surface);
  // The back surface onto the primary.
  int32_t Flip();
  // The RGB565 surface as a 24-bit BMP file, rows bottom first and 4-byte aligned; 1, or 0 when
  // there is no surface or the write fails.
  static int32_t SaveBitmapFile(const DDSurface16* surface, std::u16string_view path);

  // Table effects: each non-key pixel of the w x h source at (x, y) of dst becomes the tables'
  // channels of (source, destination); cut to the screen area (800 x 600) and to dst.
  void BlendAdd(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h, DDSurface16* dst,
                int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendAddMirrored(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                        DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendDodge(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h, DDSurface16* dst,
                  int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendLighten(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                    DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendScreen(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h, DDSurface16* dst,
                   int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendShade(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h, DDSurface16* dst,
                  int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendDifference(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                       DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  // Cut against the display size.
  void BlendLightenMirrored(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                            DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendScreenClipped(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                          DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  // The screen area is 1024 x 768, cut against the display height.
  void BlendScreenLarge(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                        DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendScreenOfDodge(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                          DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendDodgeByScreen(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                          DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH);
  void BlendDodgeByScreenMirrored(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                                  DDSurface16* dst, int32_t x, int32_t y, int32_t areaW,
                                  int32_t areaH);
  // Source over dst's pixels with the factor a, written into the back surface; cut against the
  // display size.
  void BlendAlpha(const DDSurface16* src, int32_t sx, int32_t sy, int32_t, int32_t,
                  DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t a);
  void BlendAlphaMirrored(const DDSurface16* src, int32_t sx, int32_t sy, int32_t, int32_t,
                          DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t a);
  // Each non-key source pixel with dr, dg, db added to its channels (capped at 31, 63, 31),
  // written to dst, cut against the display size; the mirrored form's screen area is
  // tintAreaW x tintAreaH.
  void BlendTint(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h, DDSurface16* dst,
                 int32_t x, int32_t y, int32_t areaW, int32_t areaH, int32_t dr, int32_t dg,
                 int32_t db);
  void BlendTintMirrored(const DDSurface16* src, int32_t, int32_t, int32_t w, int32_t h,
                         DDSurface16* dst, int32_t x, int32_t y, int32_t areaW, int32_t areaH,
                         int32_t dr, int32_t dg, int32_t db);
  int32_t tintAreaW = 800;
  int32_t tintAreaH = 600;
  // The w x h area of dst at (x, y) averaged with the source's top-left area.
  void BlendHalf(const DDSurface16* src, int32_t x, int32_t y, int32_t w, int32_t h,
                 DDSurface16* dst) const;
  // Every pixel of the width x height area that is not the key becomes the colour.
  static void FillSilhouette(DDSurface16* surface, int32_t width, int32_t height, uint16_t colour);
  // Source over dst with the factor a (0 to 32), written into dst; key pixels keep dst.
  void BlendAlphaInPlace(const DDSurface16* src, int32_t sx, int32_t sy, int32_t, int32_t,
                         DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t a);
  static uint16_t AlphaPixel(uint16_t s, uint16_t d, int32_t a);
  // Timed fades drawn with BlendAlphaInPlace at the fade level, stepped at most once per
  // 100 ms; 1 on the call that ends them.
  int32_t FadeOut(const DDSurface16* src, int32_t sx, int32_t sy, int32_t, int32_t,
                  DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h);
  int32_t FadeIn(const DDSurface16* src, int32_t sx, int32_t sy, int32_t, int32_t, DDSurface16* dst,
                 int32_t x, int32_t y, int32_t w, int32_t h);
  int32_t Pulse(const DDSurface16* src, int32_t sx, int32_t sy, int32_t, int32_t, DDSurface16* dst,
                int32_t x, int32_t y, int32_t w, int32_t h);
  int32_t fadeLevel() const { return fadeLevel_; }

  // Frames counted in the last whole second.
  void CountFrame(uint32_t now);
  int32_t framesPerSecond() const { return framesPerSecond_; }

  // The light map and its brush.
  int32_t FillLightMap(uint16_t level);
  int32_t BuildLightBrush(int32_t r);
  void AddLight(int32_t x, int32_t y, int32_t v);
  void ApplyLightMap();
  uint16_t Light(int32_t x, int32_t y) const { return lightMap_[y * kLightWidth + x]; }
  uint16_t BrushCell(int32_t x, int32_t y) const { return lightBrush_[y * brushWidth_ + x]; }
  int32_t brushWidth() const { return brushWidth_; }

  // Run-length rows of keyed images (the key is PackColor(255, 0, 255)).
  int32_t CountKeyRun(const uint16_t* pixels, int32_t width, int32_t& position) const;
  int32_t CountOpaqueRun(const uint16_t* pixels, int32_t width, int32_t& position) const;
  std::vector<uint16_t> EncodeRow(const uint16_t* pixels, int32_t width) const;
  // A bottom-up image whose rows are (width + 3) & ~3 pixels apart, coded top row first.
  std::vector<uint16_t> EncodeImage(const uint16_t* bits, int32_t width, int32_t height) const;
  // The word offset after n coded rows; the data's size when it ends before them.
  static size_t SkipRows(std::span<const uint16_t> data, int32_t width, int32_t n);
  // The non-key runs of each coded row written into the surface; a failed result for data that
  // ends inside a row or whose counts overrun the row.
  int32_t DrawEncoded(DDSurface16* surface, std::span<const uint16_t> data, int32_t width,
                      int32_t height);

  // Text on the back surface (colours are COLORREFs, red in the low byte). The markup forms
  // draw "{0xAARRGGBB}" colour tags closed by "{END}", an outline of up to eight offset copies
  // and only the characters of the range; nothing when x or y is negative or the text empty.
  void DrawMarkupTextW(int32_t x, int32_t y, std::u16string_view text, int32_t fontHeight,
                       uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                       int32_t weight, int32_t ignored, int32_t rangeStart, int32_t rangeEnd,
                       int32_t fixedColour);
  void DrawMarkupTextA(int32_t x, int32_t y, std::string_view text, int32_t fontHeight,
                       uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                       int32_t weight, int32_t ignored, int32_t rangeStart, int32_t rangeEnd,
                       int32_t fixedColour);
  void DrawMarkupTextCenteredW(int32_t x, int32_t y, std::u16string_view text, int32_t fontHeight,
                               uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                               int32_t weight, int32_t ignored, int32_t rangeStart,
                               int32_t rangeEnd, int32_t fixedColour);
  void DrawMarkupTextRightW(int32_t x, int32_t y, std::u16string_view text, int32_t fontHeight,
                            uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                            int32_t weight, int32_t ignored, int32_t rangeStart, int32_t rangeEnd);
  void DrawMarkupTextCenteredA(int32_t x, int32_t y, std::string_view text, int32_t fontHeight,
                               uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                               int32_t weight, int32_t ignored, int32_t rangeStart,
                               int32_t rangeEnd, int32_t fixedColour);
  void DrawMarkupTextRightA(int32_t x, int32_t y, std::string_view text, int32_t fontHeight,
                            uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                            int32_t weight, int32_t ignored, int32_t rangeStart, int32_t rangeEnd);
  void DrawFraction(int32_t x, int32_t y, int32_t a, int32_t b, int32_t fontHeight,
                    uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                    int32_t weight);
  void DrawNumber2(int32_t x, int32_t y, int32_t value, int32_t fontHeight, uint32_t textColour,
                   uint32_t outlineColour, int32_t outlineCount, int32_t weight);
  // "a′ b″ c" (the primes are the client code page's bytes A1 C7 and A1 C8).
  void DrawTime3(int32_t x, int32_t y, int32_t a, int32_t b, int32_t c, int32_t fontHeight,
                 uint32_t textColour, uint32_t outlineColour, int32_t outlineCount, int32_t weight);
  void DrawFloat(int32_t x, int32_t y, float value, int32_t fontHeight, uint32_t textColour,
                 uint32_t outlineColour, int32_t outlineCount, int32_t weight);
  // Text 1014001 with the date and time, 12 pixels, weight 700, blue, no outline.
  void DrawDateTime(int32_t x, int32_t y, const LocalTime& time);
  // The text drawn on a black-keyed temporary surface of width x height, then keyed onto the
  // back surface at (left, top).
  void DrawTextBox(int32_t left, int32_t top, int32_t width, int32_t height, int32_t textX,
                   int32_t textY, int32_t fontHeight, int32_t weight, uint32_t colour,
                   std::u16string_view text);
  // Width in pixels of the text in a font of that height and weight (the configured face).
  static int32_t GetTextWidthW(std::u16string_view text, int32_t fontHeight, int32_t weight);
  // The narrow text converted with the client's code page, measured on at most 255 characters.
  static int32_t GetTextWidthA(std::string_view text, int32_t fontHeight, int32_t weight);

  DDSurface16* primary() const { return primary_.get(); }
  DDSurface16* back() const { return back_.get(); }
  int32_t is565 = 1;
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerPixel = 16;
  int32_t fullscreen = 0;
  int32_t lastResult = kOk;

 private:
  void DrawMarkup(int32_t x, int32_t y, std::u16string_view text, int32_t fontHeight,
                  uint32_t textColour, uint32_t outlineColour, int32_t outlineCount, int32_t weight,
                  int32_t rangeStart, int32_t rangeEnd, int32_t fixedColour, int32_t align);
  void DrawPlain(int32_t x, int32_t y, std::u16string_view text, int32_t fontHeight,
                 uint32_t textColour, uint32_t outlineColour, int32_t outlineCount, int32_t weight);
  void BlendTable(Table t, const DDSurface16* src, int32_t w, int32_t h, DDSurface16* dst,
                  int32_t x, int32_t y, int32_t areaW, int32_t areaH, bool mirrored);
  void BlendTableIn(Table t, const DDSurface16* src, int32_t w, int32_t h, DDSurface16* dst,
                    int32_t x, int32_t y, int32_t areaW, int32_t areaH, bool mirrored,
                    int32_t limitW, int32_t limitH);
  void BlendAlphaToBack(const DDSurface16* src, int32_t sx, int32_t sy, const DDSurface16* dst,
                        int32_t x, int32_t y, int32_t w, int32_t h, int32_t a, bool mirrored);
  void Tint(const DDSurface16* src, int32_t w, int32_t h, DDSurface16* dst, int32_t x, int32_t y,
            int32_t areaW, int32_t areaH, int32_t dr, int32_t dg, int32_t db, bool mirrored,
            int32_t limitW, int32_t limitH);
  bool FadeStepDue();
  int32_t BltImpl(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                  DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h, int32_t keyed,
                  bool mirrored, bool flipped);
  int32_t BltCutToDisplay(const DDSurface16* src, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                          DDSurface16* dst, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t keyed, bool flipped);

  std::vector<uint16_t> lightMap_;
  std::vector<uint16_t> lightBrush_;
  int32_t brushWidth_ = 0;
  int32_t brushHeight_ = 0;
  int32_t brushCentreX_ = 0;
  int32_t brushCentreY_ = 0;
  PlatformWindow* window_ = nullptr;
  std::unique_ptr<DDSurface16> primary_;
  std::unique_ptr<DDSurface16> back_;
  std::array<std::unique_ptr<DDSurface16>, kSlotCount> slots_;
  uint32_t fadeTick_ = 0;
  int32_t fadeLevel_ = -1;
  int32_t pulseRising_ = 1;
  int32_t fadeOutDone_ = 1;
  int32_t fadeInDone_ = 1;
  int32_t framesThisSecond_ = 1;
  uint32_t frameTick_ = 0;
  int32_t framesPerSecond_ = 0;
  std::array<std::vector<int32_t>, 8> tables5_;
  std::array<std::vector<int32_t>, 8> tables6_;
};

// The one display; null for the whole run (start-up never makes it).
extern CDDrawDisplay* g_pDDrawDisplay;

}  // namespace vaelmoor
