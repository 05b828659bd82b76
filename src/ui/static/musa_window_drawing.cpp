/*
 * Draws the soul window, the soul icon window's pop-up list and the level effect from the shared
 * g_MusaWindow state. The drawing code only reads that state; what it does change is the place of
 * the list's two arrow controls, which it moves to fit the list. The text id and bar width
 * functions are pure mappings from values to ids or pixels and depend on no window.
 */
#include "ui/static/musa_window_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/code_page_fonts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "objects/musa_effect_port.h"
#include "objects/musa_window.h"
#include "platform/code_page.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {
namespace musa_drawing {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kIconWindow = kSoulIconDialogId;
constexpr uint32_t kSoulWindow = kSoulWindowDialogId;
constexpr int32_t kListBackSlot = 492;
constexpr int32_t kSelectionSlot = 601;
constexpr int32_t kEquippedMarkSlot = 608;
constexpr int32_t kExpBarSlot = 611;
constexpr int32_t kLockedCellSlot = 374;
constexpr int32_t kExpBarMax = 232;
constexpr uint32_t kCentredOutlined = 0x11001;

// Item id 0 stands for nothing to draw. The top byte of the colour is its alpha, which the soul
// list uses to dim icons.
void DrawIcon(int32_t itemId, int32_t x, int32_t y, uint32_t colour) {
  if (itemId == 0) return;
  if (jSprite* icon = GetItemIconSprite(itemId))
    icon->DrawFrameEx(0, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// Coordinates are relative to the dialog, unlike the screen coordinates that ControlCorner gives.
// A missing control is ignored.
void Place(CGUIDialog& d, uint32_t id, int32_t x, int32_t y) {
  if (CGUIControl* c = d.GetControlById(id)) c->SetLocation(x, y);
}

// A control's screen corner; false without the control.
bool ControlCorner(const CGUIDialog& d, uint32_t id, int32_t* x, int32_t* y) {
  const CGUIControl* c = d.GetControlById(id);
  if (c == nullptr) return false;
  *x = d.x + c->x;
  *y = d.y + c->y;
  return true;
}

// The offsets are from the control's corner; without the control the value is skipped and the
// others still draw.
void DrawValue(const CGUIDialog& d, uint32_t id, int32_t dx, int32_t dy, std::u16string_view text) {
  int32_t x = 0;
  int32_t y = 0;
  if (ControlCorner(d, id, &x, &y)) DrawStaticText(x + dx, y + dy, text, kCentredOutlined, kWhite);
}

std::u16string Number(int32_t value) {
  // The digits and the minus sign are plain ASCII, so widening char by char is exact.
  const std::string s = std::to_string(value);
  return std::u16string(s.begin(), s.end());
}

// The layer of the playing effect in the tint of a colour index, at the effect's centre.
void DrawEffectLayer(int32_t colour, int32_t x, int32_t y) {
  if (g_MusaWindow.m_EffectQueue.empty()) return;
  GetMusaEffectPort().DrawHeadLayer(SoulEffectTint(colour), x + 24, y + 24);
}

void DrawCells(const CGUIDialog& d, const CGUIControl& grid) {
  const MusaWindow& w = g_MusaWindow;
  for (int32_t i = 0; i < MusaWindow::kSlots; ++i) {
    // Six cells to a row, 38 pixels apart: slot 8 is column 2, row 1, so it lies at (4 + 76, 4 +
    // 38) = (80, 42) from the grid's corner.
    const int32_t cx = d.x + grid.x + 4 + 38 * (i % 6);
    const int32_t cy = d.y + grid.y + 4 + 38 * (i / 6);
    // A cell beyond the usable count shows only the locked picture; the continue skips both its
    // icon and the equipped mark.
    if (i >= w.m_nUsableSlots) {
      SpriteSlot(kLockedCellSlot).DrawFrame(0, cx - 1, cy);
      continue;
    }
    if (const SoulSlot* slot = w.SlotAt(i); slot != nullptr) DrawIcon(slot->id, cx, cy, kWhite);
    if (i == w.m_nEquippedSlot) SpriteSlot(kEquippedMarkSlot).DrawFrame(0, cx, cy + 18);
  }
  // The selection frame comes after the loop because it starts 7 pixels outside its cell and would
  // otherwise be covered by cells drawn later. A null slot means no frame.
  if (w.SlotAt(w.m_nSelectedSlot) != nullptr) {
    const int32_t i = w.m_nSelectedSlot;
    SpriteSlot(kSelectionSlot)
        .DrawFrame(0, d.x + grid.x + 4 + 38 * (i % 6) - 7, d.y + grid.y + 4 + 38 * (i / 6) - 7);
  }
}

void DrawTip(const CGUIDialog& d) {
  int32_t x = 0;
  int32_t y = 0;
  CTextRenderer* text = StaticTextRenderer();
  if (text == nullptr || !ControlCorner(d, kSoulTip, &x, &y)) return;
  const std::u16string_view tip = StringText(SoulTipTextId(g_MusaWindow.m_nTipIndex));
  // Three lines or fewer sit a little lower.
  const int32_t height = text->CountWrappedLines(tip, 135, 15, 1.0f, nullptr, false) * 15;
  // Three lines measure 45 and are moved down by 7; four measure 60 and stay.
  if (height <= 45) y += 7;
  DrawStaticTextEx(x, y, 230.0f, 15.0f, tip, 0x10001, kWhite);
}

// Both the slot and its definition are needed; if either is missing, the whole detail part stays
// empty.
void DrawSelectedSoul(const CGUIDialog& d) {
  const MusaWindow& w = g_MusaWindow;
  const SoulSlot* slot = w.SlotAt(w.m_nSelectedSlot);
  const SoulDef* def = slot != nullptr ? w.FindSoulDef(slot->id) : nullptr;
  if (def == nullptr) return;
  // The search is bounded by the array's size, so a name that fills the array without a terminator
  // is still read correctly. This relies on name being an array, not a pointer.
  const size_t nameLength = std::find(def->name, def->name + sizeof def->name, '\0') - def->name;
  DrawValue(d, kSoulName, 0, 0,
            MultiByteToWide(ClientCodePage, std::string_view(def->name, nameLength)));
  DrawValue(d, kSoulLevel, 38, 2, Number(slot->level));
  DrawValue(d, kSoulCounter, 38, 2, Number(w.m_nSoulCounter));
  DrawValue(d, kSoulFaction, 38, 2, StringText(SoulFactionTextId(def->faction)));
  DrawValue(d, kSoulElement, 30, 2, StringText(SoulElementTextId(def->element)));
  int32_t x = 0;
  int32_t y = 0;
  // The stage's theme mark sprite is used for the element too, with the element as the frame
  // number; without a stage the mark is left out.
  jSprite* marks = g_pMyStage != nullptr ? g_pMyStage->OverlaysData().ThemeMarkSprite : nullptr;
  if (marks != nullptr && ControlCorner(d, kSoulElement, &x, &y))
    marks->DrawFrame(def->element, x + 65, y + 5);
  if (ControlCorner(d, kSoulWindowExpBar, &x, &y)) {
    const int32_t width = SoulWindowExpBarWidth(slot->exp, w.MaxExpOfLevel(slot->level));
    if (width > 0) SpriteSlot(kExpBarSlot).DrawFrameStretched(0, x, y, width, 12, 1, kWhite);
  }
  if (ControlCorner(d, kSoulBigIcon, &x, &y)) {
    DrawIcon(slot->id, x, y, kWhite);
    jSprite* cover = GetStaticContentState().sprites.cooltime;
    // The cooldown cover is drawn over the big icon only while an equip request time is set and
    // the selected soul is the equipped one. Its frame is read from the window state, not worked
    // out here.
    if (cover != nullptr && w.m_nEquipRequestTime != 0 && w.m_nSelectedSlot == w.m_nEquippedSlot)
      cover->DrawFrameEx(w.m_nCooldownFrame, x, y, 1, 1.0f, 0.0f, 0xC8323232u, 0.0f, 0.0f);
  }
}

}  // namespace musa_drawing
}  // namespace

// The bar grows in whole percents: exp 1 of 3 gives 33 percent, then 33 * 232 * 0.01 = 76.56, cut
// to 76. The product is taken in 64 bits so that 100 * exp cannot overflow, a maximum of 0 gives 0
// instead of a division by zero, and the clamp handles negative or excess exp.
int32_t SoulWindowExpBarWidth(int32_t exp, int32_t maxExp) {
  if (maxExp == 0) return 0;
  const int64_t percent = static_cast<int64_t>(100) * exp / maxExp;
  const auto width = static_cast<int64_t>(static_cast<double>(percent) * 232 * 0.01);
  return static_cast<int32_t>(std::clamp<int64_t>(width, 0, musa_drawing::kExpBarMax));
}

int32_t SoulFactionTextId(int32_t faction) {
  if (faction == 1) return 1021101;
  if (faction == 2) return 1021102;
  return 1010130;
}

// Elements 0..6 map to 160610..160616; anything else gives 0.
int32_t SoulElementTextId(int32_t element) {
  if (element < 0 || element > 6) return 0;
  return 160610 + element;
}

int32_t SoulTipTextId(int32_t index) {
  // Index 6 breaks the run of ids, so the texts are listed instead of computed.
  static constexpr std::array<int32_t, 8> kTips = {1020082, 1020083, 1020084, 1020085,
                                                   1020086, 1020087, 160600,  1020089};
  if (index < 0 || index >= static_cast<int32_t>(kTips.size())) return 0;
  return kTips[static_cast<size_t>(index)];
}

// The list is stacked from the control's top: frame 0 ends at that height, icons follow every 32
// pixels and frame 1 closes the list. With three entries the closing frame lies 14 + 96 = 110
// below the first one. The arrow controls are placed again on each draw.
void MusaWindowDrawing::DrawSoulList(const CGUIStatic& list) {
  CGUIDialog* d = FindDialog(musa_drawing::kIconWindow);
  if (d == nullptr) return;
  const MusaWindow& w = g_MusaWindow;
  jSprite& back = SpriteSlot(musa_drawing::kListBackSlot);
  const int32_t x = d->x + 4;
  int32_t y = d->y + list.y - FrameHeight(&back, 0);
  back.DrawFrameEx(0, x, y, 1, 1.0f, 0.0f, 0xB3FFFFFFu, 0.0f, 0.0f);
  musa_drawing::Place(*d, MusaWindow::kListUp, list.x + 11, list.y - 12);
  y += 14;
  // The count is also limited by the size of the entry array, so a larger count cannot read past
  // it.
  for (int32_t i = 0; i < w.m_nListCount && i < MusaWindow::kListEntries; ++i) {
    const int32_t entry = w.m_anListEntry[static_cast<size_t>(i)];
    const SoulSlot* slot = w.SlotAt(entry);
    if (slot != nullptr)
      musa_drawing::DrawIcon(slot->id, x + 2, y,
                             entry == w.m_nTargetSlot ? musa_drawing::kWhite : 0x96FFFFFFu);
    // An entry without a slot still takes its 32 pixels, so the icons after it keep their places.
    y += 32;
  }
  back.DrawFrameEx(1, x, y, 1, 1.0f, 0.0f, 0xB3FFFFFFu, 0.0f, 0.0f);
  musa_drawing::Place(*d, MusaWindow::kListDown, list.x + 11, list.y + list.height);
}

void MusaWindowDrawing::DrawLevelEffect(int32_t x, int32_t y) {
  const MusaWindow& w = g_MusaWindow;
  if (w.m_bEffectRunning == 0 || w.m_EffectQueue.empty()) return;
  // Kind 1 is a ring of four layers, 90 degrees apart and turned by the effect angle; other kinds
  // give the random scatter below.
  if (w.m_EffectQueue.front() == 1) {
    int32_t t = static_cast<int32_t>(w.m_fEffectTime);
    if (t >= 105) t = 103;
    // The radius is the time less 100. At time 40 it is -60, which puts the layers 60 pixels out
    // on the opposite side; at 100 they meet in the centre. Time 104 gives 4, and from 105 on it
    // stays at 3.
    const int32_t r = t - 100;
    for (int32_t k = 0; k < 4; ++k) {
      const double a = (90.0 * k + w.m_fEffectAngle) / 180.0 * 3.14159265358979;
      musa_drawing::DrawEffectLayer(k, static_cast<int32_t>(x - r * std::sin(a)),
                                    static_cast<int32_t>(y + r * std::cos(a)));
    }
    return;
  }
  // Ten layers get new random places on each draw, so no positions are kept between frames. A
  // larger d pulls a layer inward and pushes it down: with spread 50, time 20, d = 5, j = 2 and
  // sign 1 it lands at (x + 10, y + 30).
  for (int32_t n = 0; n < 10; ++n) {
    const int32_t sign = (std::rand() & 1) != 0 ? -1 : 1;
    const int32_t d = std::rand() % 5 + 1;
    const auto px = static_cast<int32_t>(w.m_fEffectSpread / d * sign + x);
    const int32_t j = std::rand() % 2 + 1;
    const auto py = static_cast<int32_t>(j * d + w.m_fEffectTime + y);
    musa_drawing::DrawEffectLayer(std::rand() % 3, px, py);
  }
}

void MusaWindowDrawing::DrawSoulWindow() {
  CGUIDialog* d = FindDialog(musa_drawing::kSoulWindow);
  if (d == nullptr) return;
  // Selected once for all the texts of the window, since the helpers below do not choose a font
  // themselves.
  SelectStaticFont(0);
  // A missing grid leaves out the cells only; the tip and the selected soul are still drawn.
  if (const CGUIControl* grid = d->GetControlById(MusaWindow::kSlotGrid))
    musa_drawing::DrawCells(*d, *grid);
  musa_drawing::DrawTip(*d);
  musa_drawing::DrawSelectedSoul(*d);
}

}  // namespace vaelmoor
