/*
 * Draws the scene's balloons, stall signs, fishing gear, text boards and name plates from small
 * tables of frames and pixel offsets. Text goes through SceneText(), and most helpers here skip
 * their text work while it is null. Animated signs and emblems take their phase from the shared
 * UpdateFrameCounter, so equal kinds move in step. A name plate is a bracket: BeginNameClip, then
 * the plate's texts, then EndNameClip with the same box. Between the two calls the graphics
 * device's depth state, the quad and text depths and the text cache's clip are changed for
 * everything that draws.
 */
#include "world/scene_draw_support.h"

#include <algorithm>
#include <array>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "gui/gui_services.h"
#include "objects/game_object.h"
#include "platform/gl_graphics.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/text_cache.h"
#include "resources/text_renderer.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kSignInk = 0xFF311000u;

struct SignFrame {
  int32_t frame;  // -1: none in this phase
  int32_t x;
  int32_t y;
};

enum class SignMotion { kStill, kCycle, kBlink };

// One row per sign kind. All positions are offsets from the (x, y) given to DrawStallSign; `tx`,
// `ty` place the title, and `ownBox` or `otherBox` is the width it is laid out in.
struct StallSignDesign {
  int32_t kind;
  bool shopSprite;  // "pshop.spr" instead of "cpshop.spr"
  SignFrame sign;
  SignMotion motion;
  std::array<SignFrame, 4> phases;  // kCycle: by the frame counter % 40 / 10; kBlink: [0]
  int32_t tx, ty;
  int32_t ownBox, otherBox;
  uint32_t ink;
};

constexpr SignFrame kNone{-1, 0, 0};
// Filler for rows whose motion is SignMotion::kStill; their phases are not read.
constexpr std::array<SignFrame, 4> kStill{kNone, kNone, kNone, kNone};

// Four phases sharing one offset. Kind 11 spells its phases out instead, because each of them has
// its own offset.
constexpr std::array<SignFrame, 4> Cycle(int32_t a, int32_t b, int32_t c, int32_t d, int32_t x,
                                         int32_t y) {
  return {SignFrame{a, x, y}, SignFrame{b, x, y}, SignFrame{c, x, y}, SignFrame{d, x, y}};
}

// The stall signs; the local player's text boxes and the other players' differ.
constexpr StallSignDesign kStallSigns[] = {
    {1, true, {0, -45, -150}, SignMotion::kStill, kStill, 20, -129, 75, 80, kSignInk},
    {10,
     false,
     {13, -65, -176},
     SignMotion::kCycle,
     Cycle(14, 15, 16, 17, -12, -116),
     4,
     -171,
     100,
     100,
     kSignInk},
    {11,
     false,
     {18, -70, -100},
     SignMotion::kCycle,
     {SignFrame{19, -65, -173}, SignFrame{20, -63, -175}, SignFrame{21, -64, -174},
      SignFrame{22, -62, -174}},
     0,
     -164,
     60,
     65,
     kSignInk},
    {12, false, {23, -68, -173}, SignMotion::kStill, kStill, 4, -118, 100, 60, kSignInk},
    {13,
     false,
     {24, -64, -174},
     SignMotion::kCycle,
     Cycle(25, 26, 27, 24, -64, -174),
     4,
     -132,
     100,
     100,
     kSignInk},
    {14,
     false,
     {28, -64, -179},
     SignMotion::kCycle,
     Cycle(29, 30, 28, -1, -64, -179),
     7,
     -128,
     63,
     65,
     kSignInk},
    {15,
     false,
     {31, -64, -186},
     SignMotion::kCycle,
     Cycle(32, 33, 34, 31, -64, -186),
     4,
     -130,
     100,
     100,
     kSignInk},
    {16, false, {35, -68, -184}, SignMotion::kStill, kStill, 4, -142, 55, 55, 0xFFFAF303u},
    {17, false, {36, -80, -171}, SignMotion::kStill, kStill, 2, -149, 100, 80, kSignInk},
    {32,
     false,
     {37, -64, -174},
     SignMotion::kCycle,
     Cycle(38, 39, 40, 38, -64, -174),
     4,
     -120,
     70,
     70,
     kSignInk},
    {33,
     false,
     {41, -64, -174},
     SignMotion::kCycle,
     Cycle(42, 41, 42, 41, -64, -174),
     2,
     -139,
     70,
     70,
     kSignInk},
    {34,
     false,
     {43, -64, -174},
     SignMotion::kCycle,
     Cycle(44, 45, 46, 43, -64, -174),
     7,
     -139,
     70,
     70,
     kSignInk},
    {2, false, {0, -55, -174}, SignMotion::kStill, kStill, 13, -118, 90, 75, kSignInk},
    {3, false, {1, -58, -174}, SignMotion::kStill, kStill, 12, -118, 90, 75, kSignInk},
    {4, false, {2, -72, -182}, SignMotion::kStill, kStill, -4, -118, 90, 75, kSignInk},
    {5,
     false,
     {3, -57, -170},
     SignMotion::kBlink,
     {SignFrame{4, -48, -167}, kNone, kNone, kNone},
     10,
     -158,
     100,
     75,
     kSignInk},
    {6,
     false,
     {5, -65, -155},
     SignMotion::kCycle,
     Cycle(6, 7, 8, 7, 57, -44),
     4,
     -148,
     100,
     75,
     kSignInk},
    {7, false, {9, -72, -163}, SignMotion::kStill, kStill, -4, -146, 90, 75, 0xFFE1E1E1u},
    {8, false, {10, -66, -180}, SignMotion::kStill, kStill, 2, -172, 90, 75, kSignInk},
    {9,
     false,
     {11, -70, -184},
     SignMotion::kBlink,
     {SignFrame{12, -70, -184}, kNone, kNone, kNone},
     0,
     -134,
     90,
     75,
     0xFFE1E1E1u},
};

// Must agree with the kinds in kStallSigns. A kind missing here counts as standing in front, which
// matters only if it has a row in the table.
bool StandsBehind(int32_t kind) {
  return kind == 1 || (kind >= 10 && kind <= 17) || (kind >= 32 && kind <= 34);
}

}  // namespace

CTextRenderer* SceneText() {
  return GetGuiServices().textRenderer;
}

void SelectDefaultFont() {
  if (CTextRenderer* r = SceneText()) r->SelectFont(FontSlotText(FontFiles[0]));
}

void SelectSmallFont() {
  if (CTextRenderer* r = SceneText()) r->SelectFont(FontSlotText(FontFiles[1]));
}

void FlushSceneText() {
  if (CTextRenderer* r = SceneText()) r->Flush();
}

// The clamp comes before the cast because converting a negative or too large float to an unsigned
// integer is undefined. 254.9 gives 254 and 300 gives 255.
uint32_t AlphaByte(float alpha) {
  return static_cast<uint32_t>(std::clamp(alpha, 0.0f, 255.0f));
}

// Puts a space after a brace that opens markup, so "{0xFF" becomes "{ 0xFF" and "{ENx" becomes "{
// ENx". Other braces are copied unchanged, and the result can be longer than the input.
std::u16string PlainSceneText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out.push_back(text[i]);
    // A brace needs two characters after it to open markup, so one nearer the end is copied as it
    // is.
    if (text[i] != u'{' || i + 2 >= text.size() + 0) continue;
    const char16_t a = text[i + 1];
    const char16_t b = i + 2 < text.size() ? text[i + 2] : u'\0';
    if ((a == u'0' && b == u'x') || (a == u'E' && b == u'N')) out.push_back(u' ');
  }
  return out;
}

// Counts only the lines that overflowed, so the last line adds nothing and a text that fits
// returns 0. With characters 10 wide, a wrap of 30 and a font height of 12, "abcde" breaks before
// c and before e and returns 24.
int32_t BalloonWrapHeight(CTextRenderer& renderer, std::u16string_view text, int32_t wrap) {
  int32_t height = 0;
  std::u16string line;
  for (size_t i = 0; i < text.size(); ++i) {
    line.push_back(text[i]);
    // The size test lets a line hold at least one character. Without it a character wider than
    // `wrap` would be put back and read again forever.
    if (line.size() > 1 && renderer.GetTextWidth(line) >= wrap) {
      // The character that reached the edge starts the next line.
      height += renderer.GetFontHeight();
      line.clear();
      // Steps back so that the loop reads the same character again. `i` is at least 1 here, since
      // the line held two characters or more.
      --i;
    }
  }
  return height;
}

int32_t FrameImageWidth(jSprite* sprite, int32_t frame) {
  const jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  return f != nullptr && f->image ? f->image->width : 0;
}

int32_t FrameImageHeight(jSprite* sprite, int32_t frame) {
  const jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  return f != nullptr && f->image ? f->image->height : 0;
}

void DrawBalloonPieces(jSprite& sprite, const BalloonSkin& skin, double x0, double y0, int32_t w,
                       int32_t h) {
  const int32_t n = skin.first;
  // With x0 = 200, y0 = 300, w = 100 and h = 40, top is 260, left is 150, wide is 106 and hm is
  // 56. Positions stay in double until at() truncates them for each draw.
  const double top = y0 - h;
  const double left = x0 - (w / 2);
  const double wide = 1.06 * w;
  const auto hm = static_cast<int32_t>(1.16 * h + 10.0);
  auto at = [](double v) { return static_cast<int32_t>(v); };
  auto stretched = [&](int32_t frame, double x, double y, double width, int32_t height) {
    sprite.DrawFrameStretched(frame, at(x), at(y), at(width), height, 0, 0xFFFFFFFFu);
  };
  auto piece = [&](int32_t frame, double x, double y) {
    sprite.DrawFrameEx(frame, at(x), at(y), 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  };
  // The body's three columns go first. In the example above they run from row 265 to 321, past row
  // 313 where the bottom edge starts, so the edges have to be drawn after them.
  stretched(n + 3, left - 7, top + 5, FrameImageWidth(&sprite, n + 3), hm);
  stretched(n + 4, left + 2, top + 5, wide + FrameImageWidth(&sprite, n + 4) - 2, hm);
  stretched(n + 5, left + w - 2, top + 5, FrameImageWidth(&sprite, n + 5), hm);
  stretched(n + 1, left + 2, top - 4, FrameImageWidth(&sprite, skin.topWidthFrame) + wide - 2,
            FrameImageHeight(&sprite, n + 1));
  stretched(n + 8, left + 2, y0 + 13, FrameImageWidth(&sprite, skin.bottomWidthFrame) + wide - 2,
            FrameImageHeight(&sprite, n + 8));
  // Corners and tail come last so that they lie over the ends of the stretched pieces. The tail, n
  // + 7, starts one row above the bottom edge and overlaps it.
  piece(n, left - 7, top - 4);
  piece(n + 2, left + w - 2, top - 4);
  piece(n + 6, left - 7, y0 + 13);
  piece(n + 7, x0 - 5, y0 + 12);
  piece(n + 9, left + w - 2, y0 + 13);
}

void DrawStallSign(jSprite* shopSprite, jSprite* stallSprite, int32_t kind, StallSignPlace place,
                   StallSignOwner owner, int32_t x, int32_t y, std::u16string_view title) {
  // A caller can ask for both places, one before the body and one after it; just one of the two
  // calls draws the sign.
  if (StandsBehind(kind) != (place == StallSignPlace::kBehind)) return;
  const StallSignDesign* design = nullptr;
  for (const StallSignDesign& d : kStallSigns)
    if (d.kind == kind) design = &d;
  if (design == nullptr) return;
  jSprite* sprite = design->shopSprite ? shopSprite : stallSprite;
  // The other players' sign of kind 14 stands three pixels higher, its text one.
  const bool other = owner == StallSignOwner::kOther;
  const int32_t lift = other && kind == 14 ? 3 : 0;
  // A missing sprite drops only the picture; the title below is still drawn.
  if (sprite != nullptr) {
    sprite->DrawFrame(design->sign.frame, x + design->sign.x, y + design->sign.y - lift);
    const int32_t counter = UpdateFrameCounter;
    SignFrame extra = kNone;
    // Each phase lasts ten counts over a cycle of 40: a counter of 57 gives 17, so phase 1. The
    // phase is drawn over the base sign, and a frame of -1, as in kind 14's last phase, leaves the
    // base sign alone.
    if (design->motion == SignMotion::kCycle) extra = design->phases[counter % 40 / 10];
    // The extra frame shows for five counts and is absent for the next five.
    if (design->motion == SignMotion::kBlink && counter % 10 < 5) extra = design->phases[0];
    if (extra.frame >= 0) sprite->DrawFrame(extra.frame, x + extra.x, y + extra.y - lift);
  }
  CTextRenderer* renderer = SceneText();
  if (renderer == nullptr) return;
  // Lines are set closer than the font's own height: a 12-pixel font gives 9, and 7 for the local
  // player's kind 14. The height is that of the font selected at the time of the call.
  float line = 0.75f * static_cast<float>(renderer->GetFontHeight());
  if (kind == 14 && !other) line -= 2.0f;
  const int32_t box = other ? design->otherBox : design->ownBox;
  renderer->DrawTextEx(x + design->tx, y + design->ty - (other && kind == 14 ? 1 : 0),
                       static_cast<float>(box), line, PlainSceneText(title), 0x1001, 0.75f,
                       design->ink, true, false, false);
}

void DrawFishingGear(jSprite* shopSprite, const jObject& character, const Rect& view, int32_t state,
                     int32_t kind, StallSignOwner owner) {
  // The range check on `kind` also keeps the kind - 1 lookups inside the two three-entry rise
  // tables.
  if (shopSprite == nullptr || state <= 0 || kind < 1 || kind > 3) return;
  int32_t dx = 0, dy = 0, ox = 0, oy = 0;
  if (!character.GetDrawPos(view, &dx, &dy)) return;
  character.GetFramePointOffset(&ox, &oy);
  const int32_t f = character.GetDirection();
  // Taking off the frame's point offset gives a base that the gear's own offsets are measured
  // from.
  const int32_t bx = dx - ox;
  const int32_t by = dy - oy;
  static constexpr int32_t kRodRise[] = {17, 8, 19};
  static constexpr int32_t kFloatRise[] = {15, 14, 16};
  // Offsets are multiplied by the direction, so they mirror with its sign. In state 1 a direction
  // of 1 puts the rod 20 pixels left of the base and the float 30 pixels right; -1 swaps the
  // sides.
  int32_t rod_x = bx - 20 * f;
  int32_t float_dx = 30 * f;
  // In later states the rod moves in to the base, or 5 pixels short of it for kind 3. The float
  // goes out to 45, or 40 for another player's kind 3.
  if (state != 1) {
    rod_x = kind == 3 ? bx - 5 * f : bx;
    float_dx = kind == 3 && owner == StallSignOwner::kOther ? 40 * f : 45 * f;
  }
  const auto facing = static_cast<int8_t>(f);
  // The rod is turned with the character for both owners, while another player's float keeps mode
  // 1 whichever way that player faces.
  const int8_t float_mode = owner == StallSignOwner::kOther ? int8_t{1} : facing;
  shopSprite->DrawFrameEx2(kind, rod_x, by - kRodRise[kind - 1], facing, 1.0f, 0.0f, 0xFFFFFFFFu,
                           0.0f, 0.0f);
  shopSprite->DrawFrameEx2(kind + 3, bx + float_dx, by - kFloatRise[kind - 1], float_mode, 1.0f,
                           0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

int32_t TextBoardLift(bool soulForm, bool elevated) {
  if (soulForm) return elevated ? 70 : 30;
  return elevated ? 20 : 0;
}

void DrawTextBoard(jObject* board, std::u16string_view caption, int32_t captionOffsetY,
                   uint32_t captionColour, int32_t x, int32_t y, int32_t lift) {
  // Without a board the caption still appears, raised by the same lift.
  if (board != nullptr) {
    board->SetPos(x, y - lift);
    board->Draw(Rect{0, 0, 0, 0}, -1);
  }
  if (CTextRenderer* renderer = SceneText()) {
    renderer->DrawTextEx(x, y + captionOffsetY - lift, 100.0f, 12.0f, PlainSceneText(caption),
                         0x1001, 1.0f, captionColour, true, false, false);
    renderer->Flush();
  }
}

}  // namespace vaelmoor

namespace vaelmoor {
namespace {

GraphicsDevice* Graphics() {
  return g_pRenderDevice != nullptr ? g_pRenderDevice->graphics() : nullptr;
}

CTextCache* SceneTextCache() {
  CTextRenderer* r = SceneText();
  return r != nullptr ? r->Cache() : nullptr;
}

void SetTextDepth(float z) {
  if (CTextCache* cache = SceneTextCache()) cache->SetDepth(z);
}

// One emblem kind's first frame, animation and offsets. For 'A' and 'B' NamePlateEmblemFrame
// returns fixed frame numbers and does not read `frame`, so changing it in such a row has no
// effect unless that switch changes too.
struct EmblemPlace {
  int32_t frame;
  char animation;  // 0 still, 'A', 'B', 'C' (the second frame is frame + 1)
  int32_t x[3];    // name width below 67, 67..90, 91 and more
  int32_t y[3];
};

// Kinds 1..40.
constexpr EmblemPlace kEmblems[40] = {
    {0, 0, {5, 6, 4}, {7, 11, 11}},    {1, 0, {0, 0, -2}, {5, 10, 9}},
    {2, 0, {0, 1, 0}, {5, 10, 9}},     {3, 0, {0, 1, -1}, {5, 9, 9}},
    {4, 0, {0, 1, -1}, {5, 9, 9}},     {5, 0, {0, 1, -1}, {2, 5, 5}},
    {6, 0, {0, 0, -1}, {5, 9, 9}},     {7, 0, {0, 1, -1}, {2, 6, 6}},
    {8, 0, {0, 0, -2}, {5, 9, 9}},     {9, 0, {0, 0, 0}, {2, 6, 5}},
    {10, 'A', {0, 0, -1}, {2, 6, 7}},  {14, 0, {0, 0, -1}, {2, 6, 6}},
    {15, 0, {0, 0, -1}, {1, 5, 5}},    {16, 0, {0, 0, -2}, {5, 9, 9}},
    {17, 0, {0, 1, -2}, {1, 5, 5}},    {18, 0, {-2, -1, -8}, {2, 6, 6}},
    {19, 0, {1, 1, -4}, {2, 6, 5}},    {20, 'B', {1, 2, 0}, {3, 7, 7}},
    {22, 0, {1, 2, 0}, {4, 8, 8}},     {23, 0, {0, 2, -4}, {3, 7, 7}},
    {24, 0, {2, 1, 0}, {3, 7, 7}},     {25, 0, {0, 1, -2}, {3, 8, 7}},
    {26, 0, {0, 1, -2}, {2, 6, 5}},    {27, 0, {0, 1, -1}, {5, 9, 9}},
    {28, 0, {0, 1, -1}, {5, 9, 9}},    {29, 0, {0, -1, -2}, {6, 10, 10}},
    {30, 0, {-2, -2, -4}, {3, 7, 7}},  {31, 0, {0, 0, -3}, {1, 5, 5}},
    {32, 0, {0, 1, -1}, {1, 5, 5}},    {33, 'C', {0, -1, -1}, {3, 7, 7}},
    {35, 0, {2, 2, -1}, {-1, 2, 2}},   {36, 0, {-3, -3, -5}, {0, 4, 4}},
    {37, 'C', {0, 0, 0}, {-3, 1, 1}},  {39, 'C', {0, 0, 0}, {-3, 1, 1}},
    {41, 'C', {0, 0, 0}, {-3, 1, 1}},  {43, 'C', {0, 0, 0}, {-3, 1, 1}},
    {45, 'C', {0, 0, 0}, {-3, 1, 1}},  {47, 0, {0, 0, 0}, {4, 4, 4}},
    {49, 0, {-9, -8, -11}, {2, 2, 2}}, {48, 0, {-9, -8, -11}, {2, 2, 2}},
};

}  // namespace

// With a 12-pixel font a height of 10 becomes 15 and 20 stays 20. Without a renderer `h` comes
// back unchanged unless it is negative.
int32_t NameBoxHeight(int32_t h) {
  const CTextRenderer* r = SceneText();
  return std::max(h, r != nullptr ? r->GetFontHeight() + 3 : 0);
}

// With a 16-pixel font and h = 15 the box grows to 19, and 19 / 2 - 15 / 2 = 9 - 7 lifts the texts
// by 2.
int32_t NameTextLift(int32_t h) {
  constexpr int32_t kLaidOutBox = 15;  // the 12-pixel font's box, which the texts' rows suit
  return std::max(0, NameBoxHeight(h) / 2 - kLaidOutBox / 2);
}

namespace {

bool g_nameClipByDepthOnly = false;

// The nearly clear colour of a box's second draw, which writes depth 1.0 back over its region.
constexpr uint32_t kNameBoxResetColour = 0x01000000u;

// Whether an alpha test passes a fragment alpha of `alpha` and of every value within half a
// step of it, so that how the driver rounds the colour cannot change the outcome.
bool AlphaTestSurelyPasses(const PipelineState& s, uint32_t alpha) {
  if (!s.alpha_test) return true;
  // Equality is refused for the ordered comparisons: with kGreaterEqual and a reference of 1, an
  // alpha of 1 returns false. That costs only the quicker way, as the caller then falls back to
  // the depth test.
  switch (s.alpha_func) {
    case CompareFunc::kAlways:
      return true;
    case CompareFunc::kNotEqual:
      return alpha != s.alpha_ref;
    case CompareFunc::kGreater:
    case CompareFunc::kGreaterEqual:
      return alpha > s.alpha_ref;
    case CompareFunc::kLess:
    case CompareFunc::kLessEqual:
      return alpha < s.alpha_ref;
    default:
      return false;
  }
}

// Whether the box's draw fills every pixel of its rectangle, alpha test and all: then the
// pixels its depth marks are that rectangle, and the texts can be cut to it without the depth
// test. Each of the depth test's changes costs the driver a new state for the draws after it,
// three a name.
bool BoxFillsItsRectangle(jSprite* box, uint32_t colour) {
  GraphicsDevice* g = Graphics();
  // BeginNameClip uses the device, the text cache and the image of frame 0 without checks once
  // this function returns true, so these tests have to stay here.
  if (g_nameClipByDepthOnly || g == nullptr || SceneTextCache() == nullptr) return false;
  if (box == nullptr) return true;  // no box: nothing marked, no text shows
  const jSpriteFrame* frame = box->Frame(0);
  if (frame == nullptr || frame->image == nullptr || !frame->image->EveryTexelOpaque())
    return false;
  // Modulating an opaque texel leaves the draw colour's own alpha, so testing that one value
  // answers for the whole box. The reset colour is tested as well because EndNameClip draws the
  // same box with it.
  const PipelineState& s = g->state();
  return s.alpha_op == TextureOp::kModulate && AlphaTestSurelyPasses(s, colour >> 24) &&
         AlphaTestSurelyPasses(s, kNameBoxResetColour >> 24);
}

// The rectangle a box's draw fills (see jSpriteFrame::DrawRegionCentered and
// jDib16::DrawStretched, which passes over a box lying off the drawing clip); empty when none.
Rect NameBoxFill(const SpriteImage& image, int32_t x, int32_t y, int32_t w, int32_t h) {
  // The halves are whole numbers: x = 200 and w = 69 give left 166 and right 235. This has to
  // match the placement of the centred draw, or texts would be cut beside the box.
  const int32_t left = x - w / 2, top = y - h / 2;
  // A draw that is passed over marks no pixels, so the empty rectangle hides the texts just as the
  // depth test would.
  if (StretchedDrawMissesClip(DrawClipRect, image.displayWidth, image.displayHeight, left, top, w,
                              h))
    return {};
  return {left, top, left + w, top + h};
}

}  // namespace

void SetNameClipByDepthOnly(bool depthOnly) {
  g_nameClipByDepthOnly = depthOnly;
}

// Opens the bracket that EndNameClip closes. The texts to be clipped are queued between the two
// calls.
void BeginNameClip(jSprite* box, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  h = NameBoxHeight(h);
  // Box and texts need the same depth, because the depth way compares them for equality.
  SetQuadDepth(0.0f);
  SetTextDepth(0.0f);
  GraphicsDevice* g = Graphics();
  if (BoxFillsItsRectangle(box, colour)) {
    g->SetDepth(false, false, CompareFunc::kLessEqual);
    // Stays empty without a box, which leaves no room for any text.
    Rect fill{};
    if (box != nullptr) {
      box->DrawFrameRegionCentered(0, x, y, w, h, 1, colour);
      fill = NameBoxFill(*box->Frame(0)->image, x, y, w, h);
    }
    SceneTextCache()->SetClip(fill.left, fill.top, fill.right, fill.bottom);
    return;
  }
  // The comparison lets the box write its 0 whatever the buffer holds; it then changes to kEqual,
  // so that texts at depth 0 pass only on pixels the box has marked.
  if (g != nullptr) g->SetDepth(true, true, CompareFunc::kAlways);
  if (box != nullptr) box->DrawFrameRegionCentered(0, x, y, w, h, 1, colour);
  if (g != nullptr) g->SetDepth(true, true, CompareFunc::kEqual);
}

// Needs the same box and rectangle as BeginNameClip, and a font of the same height, since
// NameBoxHeight measures the current font again. A smaller region would leave depth 0 behind,
// where a later name could show outside its own box.
void EndNameClip(jSprite* box, int32_t x, int32_t y, int32_t w, int32_t h) {
  h = NameBoxHeight(h);
  // Queued texts must be drawn while the clip or the equal test still holds, so this comes before
  // either is undone.
  FlushSceneText();
  GraphicsDevice* g = Graphics();
  // The texts were cut to the box where BeginNameClip set the cache's clip.
  if (CTextCache* cache = SceneTextCache(); cache != nullptr && cache->Clipped()) {
    cache->ClearClip();
  } else if (g != nullptr) {
    g->SetDepth(true, true, CompareFunc::kAlways);
  }
  // Set before the box is drawn, since this is the depth that the draw writes back.
  SetQuadDepth(1.0f);
  // Drawn in both ways. After the rectangle way depth writing is off, so only its faint colour
  // lands, which keeps the picture the same as in the depth way.
  if (box != nullptr) box->DrawFrameRegionCentered(0, x, y, w, h, 1, kNameBoxResetColour);
  if (g != nullptr) g->SetDepth(false, false, CompareFunc::kLessEqual);
  SetTextDepth(0.0f);
}

int32_t NamePlateEmblemFrame(int32_t kind, int32_t counter) {
  if (kind < 1 || kind > 40) return -1;
  const EmblemPlace& e = kEmblems[kind - 1];
  const int32_t r = counter % 130;
  switch (e.animation) {
    // Over 130 counts 'A' rests on frame 10 for 120, then shows 11 for two, 12 for two, 13 for
    // four and 12 for two before it starts again.
    case 'A':
      if (r < 120) return 10;
      if (r < 122) return 11;
      if (r < 124) return 12;
      return r < 128 ? 13 : 12;
    case 'B':
      return r < 120 ? 20 : 21;
    case 'C':
      // Frames alternate every ten counts: kind 33 has frame 37, so a counter of 35 gives 15 and
      // shows frame 38.
      return counter % 20 < 10 ? e.frame : e.frame + 1;
    default:
      return e.frame;
  }
}

void DrawNamePlateEmblem(int32_t kind, int32_t nameWidth, int32_t sizeClass, int32_t x, int32_t y,
                         int32_t offsetX) {
  if (kind < 1 || kind > 40 || sizeClass < 0 || sizeClass > 3 || g_pProject == nullptr) return;
  jSprite* sprite = g_pProject->emblemSprites[static_cast<size_t>(sizeClass)];
  if (sprite == nullptr) return;
  const EmblemPlace& e = kEmblems[kind - 1];
  // The column follows the name's width alone, while `sizeClass` picks the sprite. Kind 1 with a
  // name 70 wide uses column 1 and is drawn at x + offsetX + 6, y + 11.
  const int32_t column = nameWidth < 67 ? 0 : nameWidth < 91 ? 1 : 2;
  sprite->DrawFrame(NamePlateEmblemFrame(kind, UpdateFrameCounter), x + offsetX + e.x[column],
                    y + e.y[column]);
}

// In the first three classes the box is at least 3 pixels wider than the text: 42 gets 45, 66 gets
// 69 and 90 gets 93. Every width from 91 up shares the 138 box. The emblem offset reaches a little
// further left than half the box, as -54 against 46 for the 93 box. The limits 67 and 91 are also
// those of the emblem columns.
NamePlateSize NamePlateSizeFor(int32_t width) {
  if (width < 43) return {0, 45, -30};
  if (width < 67) return {1, 69, -41};
  if (width < 91) return {2, 93, -54};
  return {3, 138, -75};
}

}  // namespace vaelmoor
