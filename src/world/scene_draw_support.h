#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rect.h"

namespace vaelmoor {

class CTextRenderer;
class jObject;
class jSprite;

// Small shared steps of the per-kind draws of the scene pass. Main thread.

// The text renderer of the GUI services; null before start-up.
CTextRenderer* SceneText();
// Font 1 (the default every draw leaves selected) and font 2 (the small font of the signs).
void SelectDefaultFont();
void SelectSmallFont();
void FlushSceneText();

// (a, 255, 255, 255).
inline uint32_t WhiteAlpha(uint32_t a) {
  return (a & 0xFFu) << 24 | 0xFFFFFFu;
}
// An alpha float clamped to 0..255 and truncated.
uint32_t AlphaByte(float alpha);

// A fixed text field up to its first 0 (the whole field when it has none).
template <size_t N>
std::u16string_view Terminated(const std::array<char16_t, N>& text) {
  size_t n = 0;
  while (n < N && text[n] != 0) ++n;
  return std::u16string_view(text.data(), n);
}

// A text another player or the server chose, made safe to draw: the colour markup it may hold
// ("{0x...}", "{EN...}") is broken up so that it shows as it stands and changes no colour.
std::u16string PlainSceneText(std::u16string_view text);

// The height of the wrapped lines of a balloon text: one font height for every line that
// overflowed `wrap` pixels (the character that reached it starts the next line).
int32_t BalloonWrapHeight(CTextRenderer& renderer, std::u16string_view text, int32_t wrap);

// The frames of one balloon skin of the shared interface set, and which frames' widths size
// the top and bottom edges.
struct BalloonSkin {
  int32_t first = 5;          // top-left corner; the other pieces follow in the set's order
  int32_t topWidthFrame = 6;  // the edge widths are (width of this frame + W - 2)
  int32_t bottomWidthFrame = 8;
};
// The nine pieces and the tail of a balloon over a text of width w and wrapped height h:
// top = y0 - h, left = x0 - w / 2, W = 1.06 w; (x0, y0) the tail's point above the speaker.
void DrawBalloonPieces(jSprite& sprite, const BalloonSkin& skin, double x0, double y0, int32_t w,
                       int32_t h);

// The width of a sprite frame's image, 0 without one.
int32_t FrameImageWidth(jSprite* sprite, int32_t frame);
int32_t FrameImageHeight(jSprite* sprite, int32_t frame);

// Where a stall sign stands: behind the body (kinds 1, 10..17, 32..34) or in front (2..9).
enum class StallSignPlace { kBehind, kFront };
// Whose sign it is: the local player's and another player's differ in a few boxes and offsets.
enum class StallSignOwner { kOwn, kOther };
// Draws the stall sign of `kind` at screen (x, y) with its title when it stands at `place`;
// kinds without a design draw nothing. The caller selects the fonts and flushes.
void DrawStallSign(jSprite* shopSprite, jSprite* stallSprite, int32_t kind, StallSignPlace place,
                   StallSignOwner owner, int32_t x, int32_t y, std::u16string_view title);

// The fishing rod (frame k) and its float (frame k + 3) of `pshop.spr` beside a fishing
// character: state 1 or above, catch kind 1..3; other kinds draw nothing.
void DrawFishingGear(jSprite* shopSprite, const jObject& character, const Rect& view, int32_t state,
                     int32_t kind, StallSignOwner owner);

// The text board over a character at screen (x, y), lifted by `lift`: the board object placed
// and drawn in white against a zero view, its caption under it; then a flush.
void DrawTextBoard(jObject* board, std::u16string_view caption, int32_t captionOffsetY,
                   uint32_t captionColour, int32_t x, int32_t y, int32_t lift);
// The lift of the text board: 70 in soul form with the elevation flag, 30 in soul form, 20
// elevated only, else 0.
int32_t TextBoardLift(bool soulForm, bool elevated);

}  // namespace vaelmoor

namespace vaelmoor {

// The depth clip of a name box: Begin draws the box at depth 0 (depth test on, always passing)
// and makes the texts queued next pass only where depth is 0, so a name shows only inside its
// own box; End flushes those texts and writes depth 1.0 back over the box's region with a nearly
// clear box, so the next name is not clipped by this one, and leaves the depth test off, the
// quad and text depths at their defaults. Needs a depth buffer cleared to 1.0 per frame.
// The box is never lower than the current font's line and 3 pixels (15 for the 12-pixel font
// the boxes are laid out for), so a taller font keeps its bottom row.
int32_t NameBoxHeight(int32_t h);
// How far a plate's texts stand higher than laid out, for a box of height `h`: the box grows
// about its middle, so a taller font moves up by half the growth to keep its rows inside it
// (and off the gauges under the box). 0 for the 12-pixel font.
int32_t NameTextLift(int32_t h);
// Where the box is known to fill its rectangle (an image whose every texel is opaque, its
// colour passing the alpha test), the texts are cut to that rectangle instead, with the same
// pixels and no depth test.
void BeginNameClip(jSprite* box, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
void EndNameClip(jSprite* box, int32_t x, int32_t y, int32_t w, int32_t h);
// With true every name clip takes the depth test, to compare the two ways.
void SetNameClipByDepthOnly(bool depthOnly);

// The emblem beside a name box of size class 0..3: kinds 1..40, placed by kind and name width.
void DrawNamePlateEmblem(int32_t kind, int32_t nameWidth, int32_t sizeClass, int32_t x, int32_t y,
                         int32_t offsetX);
// The emblem frame of a kind at a frame counter value; -1 for kinds outside 1..40.
int32_t NamePlateEmblemFrame(int32_t kind, int32_t counter);

// The name box of a name plate by the wider of name and tag: size class, box width and the
// emblem's x offset.
struct NamePlateSize {
  int32_t sizeClass;
  int32_t box;
  int32_t emblemOffset;
};
NamePlateSize NamePlateSizeFor(int32_t width);

}  // namespace vaelmoor
