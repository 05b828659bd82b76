/*
 * Turns control positions, texts, gauge percents and plain fills into calls on the GUI's text
 * renderer and sprites, and reads the item and own-state values that such drawing shows. Nothing
 * is cached here: the renderer, the white sprite and the own state are looked up again on every
 * call, so a missing one just means no drawing or a null result. DrawMoneyFigure builds on
 * ControlPoint and DrawStaticText, and DrawGauge accepts percents outside 0 to 100 because it
 * clamps them itself.
 */
#include "ui/static/static_drawing.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "gamedata/item_data.h"
#include "gamedata/item_id_rules.h"
#include "gui/button_drawing.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "scripting/script_queries.h"
#include "state/my_info_state.h"
#include "state/own_display.h"

namespace vaelmoor {

namespace {

// Copies the bytes out with memcpy, so the read is valid whatever type or alignment the record has
// at that offset. The offset is not checked: offset plus sizeof(T) must stay inside ItemData.
template <typename T>
T ItemField(const ItemData& item, size_t offset) {
  T v{};
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&item) + offset, sizeof v);
  return v;
}

}  // namespace

// A control without a dialog is placed as if its owner stood at (0, 0).
ScreenPoint ControlPoint(const CGUIStatic& control) {
  const CGUIDialog* d = control.dialog;
  return {(d != nullptr ? d->x : 0) + control.x, (d != nullptr ? d->y : 0) + control.y};
}

CTextRenderer* StaticTextRenderer() {
  return GetGuiServices().textRenderer;
}

void SelectStaticFont(int slot) {
  SelectGuiFontSlot(slot);
}

int32_t DrawStaticText(int32_t x, int32_t y, std::u16string_view text, uint32_t flags,
                       uint32_t colour, float scale, int32_t alpha) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr || text.empty()) return 0;
  return r->DrawText(x, y, text, flags, scale, colour, alpha, 0xFF000000u);
}

void DrawStaticTextEx(int32_t x, int32_t y, float wrap, float lineHeight, std::u16string_view text,
                      uint32_t flags, uint32_t colour, float scale, bool keepBrackets) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr || text.empty()) return;
  r->DrawTextEx(x, y, wrap, lineHeight, text, flags, scale, colour, true, false, keepBrackets);
}

void DrawMoneyFigure(const CGUIStatic& control, int64_t amount) {
  CTextRenderer* r = StaticTextRenderer();
  if (r == nullptr) return;
  // The text is cut to 127 characters before it is measured, so the width matches what is drawn.
  const std::u16string text = FormatNumberWithCommas(amount).substr(0, 127);
  const int32_t w = r->GetTextWidth(text);
  const ScreenPoint p = ControlPoint(control);
  // Right alignment by measured width: with P.x 100, a control 80 wide and a text 50 wide, the
  // text starts at 127 and ends at 177, 3 short of the edge at 180. A text wider than the control
  // runs out on its left side.
  DrawStaticText(p.x + control.width - w - 3, p.y + 3, text, 0x1, CodeByAmountThreshold(amount));
}

int32_t GaugePercent(double current, double maximum, bool capped) {
  // Both zero cases leave before the divisions below, which would otherwise divide by zero.
  if (maximum == 0.0 || current == 0.0) return 0;
  // 1 of 3 gives 33.33, returned as 33. 30 of 20 gives 150, which stays 150 uncapped and becomes
  // 100 when capped.
  const double percent = 100.0 / (maximum / current);
  if (capped && percent > 100.0) return 100;
  if (percent < 0.0) return 0;
  // The upper bound is tested first because casting a double that does not fit into int32_t is
  // undefined.
  return percent > 2147483647.0 ? 2147483647 : static_cast<int32_t>(percent);
}

void DrawGauge(CGUIStatic& control, int32_t percent) {
  if (control.sprite == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  // An uncapped percent above 100 still fills no more than the frame.
  const int32_t shown = std::clamp(percent, 0, 100);
  control.sprite->DrawFrameClipped(static_cast<int32_t>(control.frameIndex), p.x, p.y, 0.0f, 0.0f,
                                   static_cast<float>(shown), 100.0f, 0xFFFFFFFFu);
}

jSprite* WhiteSprite() {
  return GetGuiServices().fillSprite;
}

void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
  // Without the white sprite the fill is silently skipped.
  if (jSprite* white = WhiteSprite()) white->DrawFrameStretched(0, x, y, w, h, 1, colour);
}

int32_t FrameWidth(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  return f != nullptr && f->image ? f->image->displayWidth : 0;
}

int32_t FrameHeight(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  return f != nullptr && f->image ? f->image->displayHeight : 0;
}

// The slot must be a valid index of the table; a negative one would turn into a huge size_t.
jSprite& SpriteSlot(int32_t slot) {
  return GlobalSpriteTable()[static_cast<size_t>(slot)];
}

Rect DialogCameraPoint() {
  return Rect{0, 0, GetScreenWidth(), GetScreenHeight()};
}

MyInfoState* OwnState() {
  return g_pMyInfoState;
}

// Both conditions are folded into the pointer, so a caller needs only one null test before it
// reads loaded data.
MyInfoState* LoadedOwnState() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->loaded != 0 ? g_pMyInfoState : nullptr;
}

uint16_t ItemMarkState(const ItemData& item) {
  return ItemField<uint16_t>(item, 52);
}
int32_t ItemSocketedId(const ItemData& item) {
  return ItemField<int32_t>(item, 128);
}
int32_t ItemSecondSocket(const ItemData& item) {
  return ItemField<int32_t>(item, 132);
}
uint16_t ItemSocketState(const ItemData& item) {
  return ItemField<uint16_t>(item, 136);
}
int32_t ItemGreyedValue(const ItemData& item) {
  return ItemField<int32_t>(item, 172);
}
int32_t ItemLookChange(const ItemData& item) {
  return ItemField<int32_t>(item, 176);
}

// The charge is taken as 16 unsigned bits, so charge x 100 is at most 6553500 and cannot overflow.
// Multiplying before dividing keeps the percent: 250 of 1000 gives 25, while dividing first would
// give 0. The result is not capped at 100, and -1 keeps "no maximum" apart from an empty charge.
int32_t ChargePercent(const ItemData& item) {
  uint32_t maximum = 0;
  if (!ItemKindMaximum(item.itemId, &maximum) || maximum == 0) return -1;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(ItemCharge(item))) *
                              100u / maximum);
}

int32_t FullChargePulseAlpha(const MyInfoState& state) {
  return state.Display().chargePulses[1][0];
}

int32_t TimedQuestId(const MyInfoState& state) {
  return static_cast<int32_t>(state.Display().displayState.targetMark);
}

// At 40 ticks to the second, a value of 2400 is one minute.
int32_t TimedQuestTicksLeft(const MyInfoState& state) {
  return static_cast<int32_t>(state.Display().displayState.levelPair[1]);
}

// A dialog that exists but is hidden gives null, the same as one that does not exist.
CGUIDialog* ShownDialog(uint32_t id) {
  CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0 ? d : nullptr;
}

}  // namespace vaelmoor
