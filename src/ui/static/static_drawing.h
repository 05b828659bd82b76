#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rect.h"

namespace vaelmoor {

class CGUIDialog;
class CGUIStatic;
class CTextRenderer;
class MyInfoState;
class jSprite;
struct ItemData;

// The small shared steps of the static drawing cases. Main thread.

// P: the control's screen position (owner dialog position + control position).
struct ScreenPoint {
  int32_t x = 0;
  int32_t y = 0;
};
ScreenPoint ControlPoint(const CGUIStatic& control);

// The text renderer, null before it exists (nothing is queued then).
CTextRenderer* StaticTextRenderer();
// Selects font slot 0..9; nothing without a renderer.
void SelectStaticFont(int slot);

// The usual one-line text: scale 1.0, alpha 255, black outline. Returns the width.
int32_t DrawStaticText(int32_t x, int32_t y, std::u16string_view text, uint32_t flags,
                       uint32_t colour, float scale = 1.0f, int32_t alpha = 255);
// Wrapped text: markup on, opaque outline, brackets kept only when asked.
void DrawStaticTextEx(int32_t x, int32_t y, float wrap, float lineHeight, std::u16string_view text,
                      uint32_t flags, uint32_t colour, float scale = 1.0f,
                      bool keepBrackets = false);

// A money figure: the amount with commas in its amount colour, 3 px down and ending 3 px inside
// the control's right edge (the storage's and the trade's money).
void DrawMoneyFigure(const CGUIStatic& control, int64_t amount);

// The gauge percent: 100 / (maximum / current) in double precision, truncated. A maximum of 0
// (no finite percent) gives 0, so nothing of the bar shows; a capped gauge stops at 100.
int32_t GaugePercent(double current, double maximum, bool capped);
// The control's own frame clipped to (0, 0, percent, 100) of the frame at P.
void DrawGauge(CGUIStatic& control, int32_t percent);

// The white fill sprite (may be null).
jSprite* WhiteSprite();
// Frame 0 of the white sprite stretched over (x, y, w, h) in the colour.
void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour);
// The image size of a sprite's frame; 0 for a missing sprite or frame.
int32_t FrameWidth(jSprite* sprite, int32_t frame);
int32_t FrameHeight(jSprite* sprite, int32_t frame);
// The shared sprite slot (GlobalSpriteTable).
jSprite& SpriteSlot(int32_t slot);

// The camera that makes world and screen coordinates coincide inside dialogs.
Rect DialogCameraPoint();

// The own state when it exists (loaded or not), else null.
MyInfoState* OwnState();
// The own state when it exists and is loaded.
MyInfoState* LoadedOwnState();

// Fields of the 184-byte item record the static content reads.
uint16_t ItemMarkState(const ItemData& item);    // 52
int32_t ItemSocketedId(const ItemData& item);    // 128
int32_t ItemSecondSocket(const ItemData& item);  // 132
uint16_t ItemSocketState(const ItemData& item);  // 136
int32_t ItemGreyedValue(const ItemData& item);   // 172
int32_t ItemLookChange(const ItemData& item);    // 176
// The charge (ItemCharge) x 100 / the section-7 maximum in unsigned 32 bits; -1 without a
// record or with a maximum of 0.
int32_t ChargePercent(const ItemData& item);
// The own state's breathing alpha (0..200) of equipment slot 5's full charge, which its frame
// update moves.
int32_t FullChargePulseAlpha(const MyInfoState& state);
// The own state's timed quest: its quest id (0 none) and the update ticks left on its clock
// (40 to the second), which the frame update counts down.
int32_t TimedQuestId(const MyInfoState& state);
int32_t TimedQuestTicksLeft(const MyInfoState& state);

// The dialog of a shown id, or null.
CGUIDialog* ShownDialog(uint32_t id);

}  // namespace vaelmoor
