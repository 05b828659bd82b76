// Cells 2 to 7 of the item-process window, by active mode.
#include <initializer_list>

#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/item_process_effects.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

bool ModeOneOf(int32_t v, std::initializer_list<int32_t> ids) {
  for (int32_t id : ids)
    if (v == id) return true;
  return false;
}

// The option cells 2 to 7 of the look preview.
void DrawLookOption(CGUISlot& slot, int32_t n, const SlotPlace& p) {
  // Highlights the option whose number matches the state: a count of 2 marks cell 3.
  if (GetLookPreviewState().count == n - 1)
    if (jSprite* select = GetInventorySprites().selection.get())
      select->DrawFrameCentered(0, p.cx, p.cy);
  if (n <= 6) {
    // The candidates are item ids without a source record.
    if (slot.ContentId >= 0) DrawProcessPlainIcon(slot.ContentId, p.cx, p.cy);
    return;
  }
  // Only cell 7 gets here. It shows a fixed frame instead of a candidate, and adds a tooltip while
  // the mouse is over it.
  if (jSprite* frame = GuiSprite(u"slot_Dialog.spr")) frame->DrawFrame(11, p.left + 5, p.top + 3);
  if (!slot.ContainsPoint(GuiMouse.x, GuiMouse.y)) return;
  CTextRenderer* r = GetGuiServices().textRenderer;
  if (r == nullptr) return;
  SelectStaticFont(5);
  const std::u16string line = StringText(1074094);
  r->AddParagraph(StringText(1074402), 0x11000, 0.8f, 0xFFA5FB29);
  SelectStaticFont(6);
  r->AddLine(line, 0x10000, 1.0f, 0xFF39CEFF, true);
  r->FlushAsTooltip(GuiMouse.x, GuiMouse.y + 30, false, false, false);
  // The font choice outlasts this call, so it goes back to 0 before other text is drawn.
  SelectStaticFont(0);
}

// Draws one of cells 2 to 7 for a single frame. The item and place are read once at construction;
// the animation values are shared with the first cell, which keeps cells of one mode moving
// together.
class OtherCell {
 public:
  OtherCell(CGUISlot& slot, int32_t mode, int32_t n)
      : slot_(slot),
        mode_(mode),
        n_(n),
        p_(PlaceOf(slot)),
        item_(ProcessCellContent(slot)),
        values_(GetItemProcessDisplayValues()) {}
  void Draw();

 private:
  int32_t Id() const { return item_.record.itemId; }
  int32_t WindowX() const { return slot_.dialog->x; }
  int32_t WindowY() const { return slot_.dialog->y; }
  // The effects are told apart by their first argument, 0, 1 or 2, and are placed from the
  // window's corner, so they do not move with the cell.
  void Effect() { GetItemProcessEffects().DrawProcessEffect(0, WindowX(), WindowY()); }
  void EffectB() { GetItemProcessEffects().DrawProcessEffect(1, WindowX(), WindowY()); }
  void EffectC(int32_t dx, int32_t dy) {
    GetItemProcessEffects().DrawProcessEffect(2, WindowX() + dx, WindowY() + dy);
  }
  bool Plain() { return DrawProcessPlainIcon(Id(), p_.cx, p_.cy); }
  // Mode 500043's cells 2 to 4 draw like its cell 1.
  void Mode500043() {
    if (item_.holds) {
      if (!DrawProcessTintedIcon(Id(), p_.cx, p_.cy, values_.ProcessAlphaC)) return;
      DrawProcessTintedMarks(p_, slot_, item_.record, values_.ProcessAlphaC);
      DrawProcessLookMark(p_, item_.record);
    }
    Effect();
    GetItemProcessEffects().DrawEffectObject(1);
  }
  // The result says whether a following effect may be drawn: true for an empty cell or a drawn
  // icon, false when the icon failed. Cell 3 obeys it, cell 2 has no effect to add and ignores it.
  bool Mode500044() {
    if (!item_.holds) return true;
    const int32_t pet = ProcessPetCellShown(slot_.SourceIndex);
    if (!DrawProcessPlainIcon(pet > 0 ? pet : Id(), p_.cx, p_.cy)) return false;
    const int32_t k = ProcessShortCornerMark(slot_);
    if (item_.record.Locked != 0) {
      DrawProcessLockMark(p_, slot_, 0xFFFFFFFF);
      DrawProcessMini(k, p_.left + 23, p_.top + 23);
      DrawProcessRareMark(p_, item_.record);
    } else {
      DrawProcessRareMark(p_, item_.record);
      DrawProcessPropertyMark(p_.left + 1, p_.top + 1, item_.record);
      DrawProcessMini(k, p_.left + 23, p_.top + 23);
    }
    return true;
  }
  // Mode 500062's pocket-4 cells: the white icon at a cell's own point, then the effect.
  void Mode500062(int32_t x, int32_t y) {
    // A cell without a pocket-4 item passes straight on to the effect; only a failed icon stops
    // it.
    if (item_.Of(slot_, 4) && !DrawProcessWhiteIcon(Id(), x, y)) return;
    Effect();
  }
  void Cell2();
  void Cell3();
  void Cell4();

  CGUISlot& slot_;
  int32_t mode_;
  int32_t n_;
  SlotPlace p_;
  ProcessCellItem item_;
  const ItemProcessDisplayValues& values_;
};

// Covers the second cell's modes; one not listed leaves it undrawn. Most groups add marks only
// after Plain() succeeds, so no mark floats over a missing icon.
void OtherCell::Cell2() {
  const int32_t m = mode_;
  const bool holds = item_.holds;
  if (m == 500005 || m == 500006) {
    if (holds) {
      // Mode 500006 skips the pet lookup and shows the item's own icon. Either way an empty cell
      // still gets the second effect.
      const int32_t pet = m == 500005 ? ProcessPetCellShown(slot_.SourceIndex) : 0;
      if (!DrawProcessPlainIcon(pet > 0 ? pet : Id(), p_.cx, p_.cy)) return;
    }
    return EffectB();
  }
  if (ModeOneOf(m, {500007, 500008, 500011, 500013, 500057})) {
    if (holds) Plain();
    return;
  }
  if (ModeOneOf(m, {500009, 500027, 500061})) {
    if (holds && Plain()) DrawProcessPlainMarks(p_, slot_, item_.record, true);
    return;
  }
  if (m == 500010) {
    if (holds && Plain()) DrawProcessLookMark(p_, item_.record);
    return;
  }
  if (m == 500012) {
    if (holds && Plain()) {
      DrawProcessPropertyMark(p_.left + 1, p_.top + 1, item_.record);
      DrawProcessLookMark(p_, item_.record);
    }
    return;
  }
  if (m == 500015) {
    if (holds &&
        DrawProcessTintedIcon(Id(), p_.cx, p_.cy, values_.ProcessAlphaE, values_.ProcessScaleE))
      GetItemProcessEffects().DrawProcessParticles();
    return;
  }
  if (m == 500043) return Mode500043();
  if (m == 500044) {
    Mode500044();
    return;
  }
  if (m == 500062) return Mode500062(p_.left + 19, p_.top + 20);
  if (m == 500078 || m == 500087) {
    if (holds && Plain()) DrawProcessNumberLabel(p_, u"10");
    return;
  }
}

// Several modes hang the window's effect on this cell, after its icon, so an empty cell must not
// return early in those branches; only a failed icon skips the effect.
void OtherCell::Cell3() {
  const int32_t m = mode_;
  const bool holds = item_.holds;
  if (m == 500007) {
    if (holds && !Plain()) return;
    return Effect();
  }
  if (ModeOneOf(m, {500008, 500010, 500011, 500078, 500087})) {
    if (holds && !Plain()) return;
    return EffectC(25, 5);
  }
  if (ModeOneOf(m, {500009, 500012, 500027, 500061})) {
    if (holds) {
      if (!Plain()) return;
      // The last argument is false here, while cell 2 passes true for the same plain marks.
      DrawProcessPlainMarks(p_, slot_, item_.record, false);
    }
    return EffectC(25, 5);
  }
  if (m == 500013) {
    if (holds && Plain()) DrawProcessLookMark(p_, item_.record);
    return;
  }
  if (m == 500015) {
    // Only while the bag still holds the item the cell shows.
    if (!holds || item_.record.itemId != slot_.ContentId) return;
    if (!DrawProcessTintedIcon(Id(), p_.cx, p_.cy, values_.ProcessAlphaF, values_.ProcessScaleF))
      return;
    // Follows the same hide flag as cell 1 in this mode, so both property marks vanish together;
    // cell 2 draws none.
    if (values_.HidePropertyMark == 0)
      DrawProcessPropertyMark(p_.left + 1, p_.top + 1, item_.record);
    GetItemProcessEffects().DrawProcessParticles();
    return;
  }
  if (m == 500043) return Mode500043();
  if (m == 500044) {
    if (!Mode500044()) return;
    return EffectC(5, 10);
  }
  if (m == 500057) {
    if (holds && !Plain()) return;
    return EffectC(5, 10);
  }
  if (m == 500062) return Mode500062(p_.left + 18, p_.top + 20);
}

void OtherCell::Cell4() {
  const int32_t m = mode_;
  const bool holds = item_.holds;
  if (m == 500013) {
    // An empty cell still draws the effect layer, this time at the window's corner without the
    // offset that cell 1 uses.
    if (holds) {
      if (!Plain()) return;
      DrawProcessPropertyMark(p_.left, p_.top, item_.record);
    }
    GetItemProcessEffects().DrawWindowEffectLayer(WindowX(), WindowY());
    return;
  }
  if (m == 500015) {
    // The held item takes precedence. Without one, the result sprite stands in at the same point,
    // one pixel right of centre, and a null sprite leaves the cell bare.
    if (holds) {
      if (!DrawProcessPlainIcon(Id(), p_.cx + 1, p_.cy)) return;
      DrawProcessPropertyMark(p_.left + 2, p_.top, item_.record);
    } else if (jSprite* result = values_.ResultSprite) {
      result->DrawFrameCentered(values_.ResultSpriteFrame, p_.cx + 1, p_.cy);
    }
    // Reached with or without a held item, but not when its icon failed to draw.
    if (values_.ShowResultEffect != 0) GetItemProcessEffects().DrawEffectObject(0);
    return;
  }
  if (m == 500043) return Mode500043();
  if (m == 500062) return Mode500062(p_.left + 19, p_.top + 20);
}

void OtherCell::Draw() {
  // Mode 500040 turns all these cells into look options, so it is taken out before the choice by
  // cell number.
  if (mode_ == 500040) return DrawLookOption(slot_, n_, p_);
  switch (n_) {
    case 2:
      return Cell2();
    case 3:
      return Cell3();
    case 4:
      return Cell4();
    case 5:
      if (mode_ == 500062) Mode500062(p_.cx, p_.top + 20);
      return;
    case 6:
      // Works from the content id alone, so the icon shows even without an item record; a negative
      // id means nothing to draw.
      if (mode_ == 500062 && slot_.ContentId >= 0)
        DrawProcessPlainIcon(slot_.ContentId, p_.cx, p_.top + 27);
      return;
    default:
      return;
  }
}

}  // namespace

void RenderItemProcessOtherCell(CGUISlot& slot, int32_t mode) {
  if (slot.dialog == nullptr) return;
  // Turns the control id into a cell number counted from 1: an id two above the first cell gives
  // 3. Cell 1 and ids outside 2 to 7 are dropped below, as the first cell has its own renderer.
  const int32_t n = static_cast<int32_t>(slot.id) - kItemProcessFirstCell + 1;
  if (n < 2 || n > 7) return;
  OtherCell(slot, mode, n).Draw();
}

}  // namespace vaelmoor
