// The first cell of the item-process window: the main item of the active mode.
#include <initializer_list>

#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "platform/format.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/item_process_effects.h"
#include "ui/inventory/item_process_window.h"
#include "ui/inventory/item_registration_rules.h"
#include "ui/inventory/slot_drawing.h"

namespace vaelmoor {
namespace {

bool ModeOneOf(int32_t v, std::initializer_list<int32_t> ids) {
  for (int32_t id : ids)
    if (v == id) return true;
  return false;
}

// Draws one frame of the first cell and is then discarded. The place and content are taken once in
// the constructor, so every step of a draw sees the same item, while the fades and scales come by
// reference from the shared display values.
class FirstCell {
 public:
  FirstCell(CGUISlot& slot, int32_t mode)
      : slot_(slot),
        mode_(mode),
        place_(PlaceOf(slot)),
        item_(ProcessCellContent(slot)),
        values_(GetItemProcessDisplayValues()) {}

  void Draw();

 private:
  int32_t Id() const { return item_.record.itemId; }
  // Offsets count from the window's corner, not the cell's, and the dialog is used without a null
  // test; RenderItemProcessFirstCell checks it first.
  void Effect(int32_t dx = 0, int32_t dy = 0) {
    const CGUIDialog* d = slot_.dialog;
    GetItemProcessEffects().DrawProcessEffect(0, d->x + dx, d->y + dy);
  }
  void Label(const std::u16string& text) { DrawProcessNumberLabel(place_, text); }
  void Count() { Label(FormatW(u"%d", static_cast<int32_t>(item_.record.Count))); }
  // A white icon with a label when the cell holds an item of `pocket`, then the effect.
  void WhiteWithLabel(bool holds, const std::u16string* label) {
    // An empty or unsuitable cell skips the icon but still gets the effect. A suitable item whose
    // icon cannot be drawn loses both label and effect. A null label means the stack's own count.
    if (holds) {
      if (!DrawProcessWhiteIcon(Id(), place_.cx, place_.cy)) return;
      if (label != nullptr)
        Label(*label);
      else
        Count();
    }
    Effect();
  }
  // With plainFirst a steady icon lies under the fading one, so the item stays visible when the
  // fade is low; without it the whole icon fades. False tells the caller to leave out the effect
  // too.
  bool RegisteredFade(bool plainFirst, const std::u16string& label) {
    if (plainFirst && !DrawProcessPlainIcon(Id(), place_.cx, place_.cy)) return false;
    if (!DrawProcessTintedIcon(Id(), place_.cx, place_.cy, values_.RegisterFadeAlpha)) return false;
    Label(label);
    return true;
  }
  void EquipmentCorner(bool lockMark);
  void Mode500031Or32(bool rareAndLook);
  void Mode500044();
  void Mode500040();

  CGUISlot& slot_;
  int32_t mode_;
  SlotPlace place_;
  ProcessCellItem item_;
  const ItemProcessDisplayValues& values_;
};

void FirstCell::EquipmentCorner(bool lockMark) {
  if (GetItemDatabase().CheckItemUse(Id()) > 0)
    DrawProcessMini(14, place_.left + 23, place_.top + 23);
  // The lock is drawn after the first corner mark, so mark 14 is drawn again to lie above it. A
  // locked item gets this second mark whatever the use check says.
  if (lockMark && item_.record.Locked != 0) {
    DrawProcessLockMark(place_, slot_, 0xFFFFFFFF);
    DrawProcessMini(14, place_.left + 23, place_.top + 23);
  }
}

// Shared by two modes: 500031 passes true, and 500032 passes false, which drops the look mark and
// the whole pocket-2 branch. In pocket 1 the rare mark goes over the icon, in pocket 2 under it.
void FirstCell::Mode500031Or32(bool rareAndLook) {
  if (item_.Of(slot_, 1)) {
    if (DrawProcessPlainIcon(Id(), place_.cx, place_.cy)) {
      EquipmentCorner(true);
      DrawProcessRareMark(place_, item_.record);
      if (rareAndLook) DrawProcessLookMark(place_, item_.record);
    }
  } else if (rareAndLook && item_.Of(slot_, 2)) {
    DrawProcessRareMark(place_, item_.record);
    if (DrawProcessPlainIcon(Id(), place_.cx, place_.cy)) EquipmentCorner(false);
  }
  // The property mark follows every branch, even one that drew no icon.
  DrawProcessPropertyMark(place_.left + 1, place_.top + 1, item_.record);
}

void FirstCell::Mode500044() {
  if (!item_.holds) return;
  // A positive result is the id whose icon replaces the item's own; the marks below still come
  // from the item's record.
  const int32_t pet = ProcessPetCellShown(slot_.SourceIndex);
  if (!DrawProcessPlainIcon(pet > 0 ? pet : Id(), place_.cx, place_.cy)) return;
  const int32_t k = ProcessShortCornerMark(slot_);
  const int32_t x = place_.left + 23;
  const int32_t y = place_.top + 23;
  // Draw order decides which mark lies on top. A locked item puts the corner mark between lock and
  // rare mark and has no property mark; an unlocked one draws the corner mark last.
  if (item_.record.Locked != 0) {
    DrawProcessLockMark(place_, slot_, 0xFFFFFFFF);
    DrawProcessMini(k, x, y);
    DrawProcessRareMark(place_, item_.record);
  } else {
    DrawProcessRareMark(place_, item_.record);
    DrawProcessPropertyMark(place_.left + 1, place_.top + 1, item_.record);
    DrawProcessMini(k, x, y);
  }
}

void FirstCell::Mode500040() {
  if (!item_.holds) return;
  const int32_t alpha = values_.ProcessAlphaG;
  if (!DrawProcessTintedIcon(Id(), place_.cx, place_.cy, alpha)) return;
  const ItemData& r = item_.record;
  // A restriction of 2 yields to the use mark 2 here, but not under the held lock mark.
  const bool useFirst = r.Restriction == 2 && GetItemDatabase().CheckItemUse(r.itemId) == 2 &&
                        !(r.Locked != 0 && ProcessHeldLockEnlarged(slot_));
  // The common tinted marks serve unless the exception holds. For example, restriction 2 with use
  // result 2 on an unlocked item takes the branch below, and so does a locked one whose held lock
  // is not enlarged.
  if (!useFirst) {
    DrawProcessTintedMarks(place_, slot_, r, alpha);
  } else {
    // Puts the fade into the top byte over white, so the marks fade with the icon: alpha 128 gives
    // 0x80FFFFFF. The mask keeps a larger value from spilling out of the byte.
    const uint32_t colour = (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0xFFFFFFu;
    if (r.Locked != 0) {
      DrawProcessLockMark(place_, slot_, colour);
      DrawProcessMini(28, place_.left + 23, place_.top + 23, colour);
      DrawProcessRareMark(place_, r, colour);
    } else {
      DrawProcessRareMark(place_, r, colour);
      DrawProcessPropertyMark(place_.left + 1, place_.top + 1, r, colour);
      DrawProcessMini(28, place_.left + 23, place_.top + 23, colour);
    }
  }
  Effect(23, -43);
  if (values_.ShowProcessEffectObject == 2) GetItemProcessEffects().DrawEffectObject(1);
}

// Walks the modes in turn; a mode that matches no test draws nothing. In many branches an empty
// cell still gets the window's effect, while an icon that fails to draw ends the call before it.
// Check both cases when moving a mode from one group to another.
void FirstCell::Draw() {
  const int32_t m = mode_;
  const int32_t id = Id();
  const bool holds = item_.holds;
  if (m == 500001) {
    if (holds) {
      if (!DrawProcessTintedIcon(id, place_.cx, place_.cy, values_.ProcessAlphaB)) return;
      // A count of 0 gets no number here, unlike in WhiteWithLabel, which prints whatever count
      // the record has.
      if (item_.record.Count > 0) Count();
    }
    return Effect();
  }
  if (m == 500002 || m == 500069) {
    // The quantity the click rules registered (at most the stack's count).
    const OwnRegister* registered = OwnRegisterFields();
    const std::u16string label =
        FormatW(u"%d", registered != nullptr ? registered->registerCount : 0);
    // Pocket 3 fades the icon alone and pocket 4 fades it over a steady one. An item of another
    // pocket shows only the effect. Without register fields the label reads 0.
    if (item_.Of(slot_, 3)) {
      if (!RegisteredFade(false, label)) return;
    } else if (item_.Of(slot_, 4)) {
      if (!RegisteredFade(true, label)) return;
    }
    return Effect();
  }
  if (ModeOneOf(m, {500003, 500004, 500017, 500020, 500024, 500039, 500041, 500042, 500048,
                    500049, 500050, 500058, 500067, 500068, 500071, 500072, 500074, 500075,
                    500076, 500080, 500081, 500082, 500083, 500084, 500085, 500086}))
    return WhiteWithLabel(item_.Of(slot_, 4), nullptr);
  if (m == 500070 || m == 500079) return WhiteWithLabel(item_.Of(slot_, 2), nullptr);
  if (m == 500038) return WhiteWithLabel(item_.Of(slot_, 5), nullptr);
  // Passing a fixed text makes WhiteWithLabel ignore the stack's count, so a stack of 40 still
  // shows 1. The static keeps the pointer valid for the call.
  static const std::u16string kOne = u"1";
  if (m == 500026) return WhiteWithLabel(item_.Of(slot_, 3) || item_.Of(slot_, 4), &kOne);
  if (m == 500028) return WhiteWithLabel(item_.Of(slot_, 4), &kOne);
  if (m == 500029) return WhiteWithLabel(item_.Of(slot_, 2), &kOne);
  if (m == 500045 || m == 500046) {
    static const std::u16string kFive = u"5";
    // The pocket is looked up from the slot's content id here, not asked of the record as in the
    // neighbouring modes.
    return WhiteWithLabel(GetItemPocket(slot_.ContentId, 1) == 4, &kFive);
  }
  if (m == 500077) {
    static const std::u16string kHundred = u"100";
    return WhiteWithLabel(item_.Of(slot_, 4), &kHundred);
  }
  if (m == 500035 || m == 500037) {
    if (item_.Of(slot_, 4)) {
      // The text depends on mode and id together: 8980107 shows 3 in mode 500035, while in 500037
      // only 8980113 is given a number.
      std::u16string label;
      if (m == 500035 && (id == 8980105 || id == 8980106)) label = u"10";
      if (m == 500035 && id == 8980107) label = u"3";
      if (m == 500037 && id == 8980113) label = u"50";
      if (!RegisteredFade(true, label)) return;
    }
    return Effect();
  }
  const bool lookMarkRow = m == 500019 || m == 500018 || InBand(m, 500052, 500056);
  if (lookMarkRow) {
    // Mode 500019 accepts an item of any pocket, 500018 only pocket 1, and the band modes pocket 1
    // or 2. An item that does not qualify is left undrawn, but the effect still runs.
    const bool shows = m == 500019   ? holds
                       : m == 500018 ? item_.Of(slot_, 1)
                                     : item_.Of(slot_, 1) || item_.Of(slot_, 2);
    if (shows) {
      if (!DrawProcessWhiteIcon(id, place_.cx, place_.cy)) return;
      DrawProcessLookMark(place_, item_.record);
    }
    return Effect();
  }
  if (m == 500022 || m == 500059 || m == 500060 || ModeOneOf(m, {500063, 500064, 500066})) {
    const bool shows = m == 500060                    ? item_.Of(slot_, 2)
                       : (m == 500022 || m == 500059) ? item_.Of(slot_, 1)
                                                      : holds;
    if (shows && !DrawProcessWhiteIcon(id, place_.cx, place_.cy)) return;
    return Effect();
  }
  if (m == 500030) {
    if (holds && !DrawProcessTintedIcon(id, place_.cx, place_.cy, values_.ProcessAlphaA)) return;
    return Effect();
  }
  if (m == 500036 || m == 500047) {
    if (holds && !DrawProcessPlainIcon(id, place_.cx, place_.cy)) return;
    return Effect();
  }
  if (m == 500016) {
    // An item outside the id band is not drawn, yet the effect still appears, shifted 25 to the
    // right.
    if (holds && InBand(id, 6800000, 6910000) && !DrawProcessWhiteIcon(id, place_.cx, place_.cy))
      return;
    return Effect(25, 0);
  }
  if (m == 500065) {
    if (holds) {
      // SourceIndex is looked up as a pet cell only when the source list is 5; in other lists the
      // same index would refer to something else.
      const int32_t pet = slot_.SourceList == 5 ? ProcessPetCellShown(slot_.SourceIndex) : 0;
      if (!DrawProcessWhiteIcon(pet > 0 ? pet : id, place_.cx, place_.cy)) return;
      if (item_.record.LookItemId > 0)
        if (jSprite* mark = GetInventorySprites().lookMark.get())
          mark->DrawFrameEx(0, place_.cx + 5, place_.cy + 5, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
    }
    return Effect();
  }
  if (m == 500025 || m == 500033) {
    if (holds) {
      // Only 500025 looks for a pet; 500033 shows the item's own icon. Both place it one pixel
      // above the centre.
      const int32_t pet = m == 500025 ? ProcessPetCellShown(slot_.SourceIndex) : 0;
      if (!DrawProcessTintedIcon(pet > 0 ? pet : id, place_.cx, place_.cy - 1,
                                 values_.RegisterFadeAlpha))
        return;
    }
    return Effect();
  }
  if (m == 500062) {
    if (item_.Of(slot_, 4) && !DrawProcessWhiteIcon(id, place_.left + 18, place_.top + 20)) return;
    return Effect();
  }
  if (m == 500021 || m == 500023) {
    // Here the effect depends on a drawn icon, so an empty cell shows nothing at all.
    if (holds && DrawProcessWhiteIcon(id, place_.cx, place_.cy, values_.ResultIconFrame)) Effect();
    return;
  }
  if (m == 500014) {
    if (!holds) return;
    // With scaling off, any held item shows the current result frame. With it on, only ids in the
    // two bands are drawn, at full alpha and the current scale; for other ids only the effect
    // remains.
    if (values_.ResultIconScaleOn == 0) {
      if (!DrawProcessWhiteIcon(id, place_.cx, place_.cy, values_.ResultIconFrame)) return;
    } else if (InBand(id, 7991011, 7992255) || InBand(id, 17991011, 17992255)) {
      if (!DrawProcessTintedIcon(id, place_.cx, place_.cy, 255, values_.ResultIconScale,
                                 values_.ResultIconFrame))
        return;
    }
    return Effect();
  }
  if (m == 500015) {
    if (!holds) return;
    if (!DrawProcessTintedIcon(id, place_.cx, place_.cy, values_.ProcessAlphaD,
                               values_.ProcessScaleD))
      return;
    // The property mark can be hidden while the icon animates; the particles follow either way,
    // but only after the icon was drawn.
    if (values_.HidePropertyMark == 0)
      DrawProcessPropertyMark(place_.left + 1, place_.top + 1, item_.record);
    GetItemProcessEffects().DrawProcessParticles();
    return;
  }
  if (m == 500005) {
    if (!holds) return;
    const int32_t pet = ProcessPetCellShown(slot_.SourceIndex);
    DrawProcessPlainIcon(pet > 0 ? pet : id, place_.cx, place_.cy);
    return;
  }
  if (InBand(m, 500006, 500012) || ModeOneOf(m, {500057, 500061, 500078, 500087})) {
    if (holds) DrawProcessPlainIcon(id, place_.cx, place_.cy);
    return;
  }
  if (m == 500044) return Mode500044();
  if (m == 500013) {
    // A failed icon also drops the effect layer and objects below, while an empty cell keeps them.
    // Objects 2 to 4 are drawn after the layer and so lie over it.
    if (holds && !DrawProcessPlainIcon(id, place_.cx, place_.cy)) return;
    const CGUIDialog* d = slot_.dialog;
    ItemProcessEffects& effects = GetItemProcessEffects();
    effects.DrawWindowEffectLayer(d->x + 25, d->y + 15);
    for (int32_t k = 2; k <= 4; ++k) effects.DrawEffectObject(k);
    return;
  }
  if (m == 500027) {
    const int32_t c = slot_.ContentId;
    if (!InBand(c, 8844033, 8844042)) return;
    // Each content id maps to an icon id ten apart: 8844033 gives 8510011 and 8844036 gives
    // 8510041. The band test above keeps other ids out of this formula.
    if (!DrawProcessPlainIcon(8510011 + 10 * (c - 8844033), place_.cx, place_.cy)) return;
    GetItemProcessEffects().DrawItemCursor(place_.left, place_.top, 0, 1);
    return;
  }
  if (m == 500034) return Effect();
  if (m == 500040) return Mode500040();
  if (m == 500043) {
    // Cells 2 to 4 read the same ProcessAlphaC in this mode, so all four cells fade in step.
    if (holds) {
      if (!DrawProcessTintedIcon(id, place_.cx, place_.cy, values_.ProcessAlphaC)) return;
      DrawProcessTintedMarks(place_, slot_, item_.record, values_.ProcessAlphaC);
      DrawProcessLookMark(place_, item_.record);
    }
    Effect();
    GetItemProcessEffects().DrawEffectObject(1);
    return;
  }
  if (m == 500031) return Mode500031Or32(true);
  if (m == 500032) return Mode500031Or32(false);
  if (m == 500051) {
    if (!item_.Of(slot_, 1)) return;
    // The limit is exclusive: 101 still draws the item, 100 leads to the notice.
    if (item_.record.OptionWords[2] > 100) {
      if (DrawProcessPlainIcon(id, place_.cx, place_.cy)) EquipmentCorner(true);
      return;
    }
    // A worn-out item is refused on every frame it sits in the cell, and let go of.
    Notice(1073101, 255, 50, 50, 2000);
    // Drawing changes state here: the shared held-item reference is cleared, so whatever the mouse
    // was holding is let go during this frame.
    HeldItemRef.Clear();
    return;
  }
}

}  // namespace

void RenderItemProcessFirstCell(CGUISlot& slot, int32_t mode) {
  // Tested before FirstCell is built, because its effect steps read the dialog's position
  // directly.
  if (slot.dialog == nullptr) return;
  FirstCell(slot, mode).Draw();
}

}  // namespace vaelmoor
