/*
 * Draws the caption window and the two windows attached to it. The active list entry's id less
 * 500000 gives a number n, which selects the illustration, the closing mark and the title frame,
 * so a new entry has to be checked against all three choices. The attached windows take their
 * position from the caption dialog on each draw and keep their last position when it is not found.
 */
#include <cstdint>

#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/dialog_overlays.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "gui/own_state_port.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

constexpr int32_t kCaptionSpriteSlot = 511;  // "Dialog_Captions.spr"
constexpr int32_t kIllustrationSlot = 512;   // "slot_Dialog.spr"
constexpr int32_t kItemRowSlot = 884;        // "Recommend_Cash_ItemBG.spr"
constexpr uint32_t kCaptionItemRowsEntry = 500009;
constexpr int32_t kCaptionClosesUnlessItem = 8890327;

bool In(int32_t v, int32_t low, int32_t high) {
  return v >= low && v <= high;
}

// Frame f placed by the centre of frame g (C(g)) plus (dx, dy); `faded` draws it with the
// colour 0x64FFFFFF.
struct Placement {
  int32_t frame;
  int32_t centreOf;
  int32_t dx;
  int32_t dy;
  bool faded = false;
};

// The offsets start from the top-left corner that centres frame p.centreOf in the window, whatever
// the size of the frame drawn. With d.x 100, width 400 and a centre frame 120 wide, cx is 100 +
// 200 - 60 = 240. Where the two frames differ, as in {7, 6, 0, 80}, frame 7 starts at the corner
// worked out for frame 6.
void Place(const CGUIDialog& d, const Placement& p) {
  jSprite& sprite = GlobalSpriteTable()[kIllustrationSlot];
  jSpriteFrame* centre = SpriteSet::GetFrame(&sprite, p.centreOf);
  if (centre == nullptr || !centre->image) return;  // no size to place it by
  const int32_t cx = d.x + d.width / 2 - (centre->image->width >> 1);
  const int32_t cy = d.y + d.height / 2 - (centre->image->height >> 1);
  if (p.faded)
    sprite.DrawFrameEx(p.frame, cx + p.dx, cy + p.dy, 1, 1.0f, 0.0f, 0x64FFFFFF, 0.0f, 0.0f);
  else
    sprite.DrawFrame(p.frame, cx + p.dx, cy + p.dy);
}

// Pieces are drawn in list order, so a later one covers an earlier one where they overlap. Numbers
// without a branch, such as 0 and 73, draw nothing.
void DrawIllustration(const CGUIDialog& d, int32_t n) {
  auto place = [&d](std::initializer_list<Placement> list) {
    for (const Placement& p : list) Place(d, p);
  };
  const bool standard = In(n, 1, 4) || n == 14 || In(n, 16, 26) || n == 30 || n == 33 ||
                        In(n, 35, 39) || n == 41 || n == 42 || In(n, 45, 50) || In(n, 52, 56) ||
                        In(n, 58, 60) || n == 63 || In(n, 66, 72) || In(n, 74, 77) || In(n, 79, 86);
  if (standard) {
    place({{0, 0, 0, 35}, {6, 6, 0, 80}});
  } else if (n == 5 || n == 6 || n == 12) {
    place({{1, 1, 0, 35}, {7, 7, -65, 75}, {7, 7, 65, 75}});
  } else if (In(n, 7, 11) || n == 27 || n == 44 || n == 57 || n == 61 || n == 78 || n == 87) {
    place({{2, 2, 0, 50}, {6, 6, -65, -13}, {6, 6, 65, -13}});
  } else if (n == 13) {
    place({{2, 2, 0, 50}, {6, 6, -65, -13}, {6, 6, 65, -13}, {6, 6, 0, 50}});
  } else if (n == 15) {
    place({{3, 3, -3, 32}, {5, 6, -55, 2}, {5, 6, 4, -55}, {5, 6, 63, 2}});
  } else if (n == 28 || n == 29 || n == 31 || n == 32 || n == 51) {
    place({{0, 0, 0, 35}, {7, 6, 0, 80}});
  } else if (n == 34) {
    place({{9, 9, 0, 35}});
  } else if (n == 40) {
    place({{0, 0, 0, -15}, {7, 7, 0, 20}});
  } else if (n == 43) {
    place({{14, 13, -20, 19},
           {6, 6, 0, -17},
           {6, 6, -67, 49},
           {6, 6, 67, 49},
           {6, 6, 0, 113},
           {8, 6, -60, 136}});
  } else if (n == 62) {
    place({{13, 13, 0, 35}});
  } else if (n == 64) {
    place({{0, 0, 0, 35}, {7, 7, 0, 80}});
  } else if (n == 65) {
    place({{0, 0, 0, 0}, {15, 15, 0, 0}, {16, 16, 0, 0, true}, {17, 17, 0, 90}});
  }
}

// Numbers outside both conditions, such as 0, 1 and 73, get no mark.
void DrawClosingMark(const CGUIDialog& d, int32_t n) {
  const bool marked = In(n, 2, 4) || In(n, 8, 14) || In(n, 16, 24) || n == 27 || n == 39 ||
                      n == 41 || n == 42 || In(n, 44, 50) || n == 57 || n == 58 || n == 61 ||
                      In(n, 67, 72) || In(n, 74, 87);
  if (marked)
    Place(d, {8, 8, 0, n == 13 ? 131 : 128});
  else if (n == 40)
    Place(d, {10, 10, 0, 100});
}

// The first match wins, so a case added to the switch has no effect if a range above it already
// holds the number. Entry 12 gives frame 11, 18 gives 20 and 22 gives 23. Every number from 1 to
// 87 has a match; 0, for no active entry, falls through to frame 1.
int32_t TitleFrame(int32_t n) {
  if (In(n, 1, 3) || In(n, 25, 30)) return n;
  if (In(n, 5, 16)) return n - 1;
  if (n == 18 || n == 19) return n + 2;
  if (In(n, 21, 23)) return n + 1;
  switch (n) {
    case 31:
      return 17;
    case 32:
      return 16;
    case 33:
      return 31;
    case 40:
      return 32;
    case 43:
      return 34;
    case 44:
    case 57:
      return 33;
    case 51:
      return 35;
    case 59:
      return 37;
    case 60:
    case 66:
      return 38;
    case 61:
      return 39;
    case 62:
      return 40;
    case 63:
      return 41;
    case 64:
      return 42;
    case 65:
      return 43;
    case 69:
      return 2;
    default:
      break;
  }
  if (In(n, 52, 56)) return 36;
  if (n == 4 || n == 17 || n == 20 || n == 24 || In(n, 34, 39) || n == 41 || n == 42 ||
      In(n, 45, 50) || n == 58 || n == 67 || n == 68 || In(n, 70, 87))
    return 19;
  return 1;
}

// Caption 70 stays only while the pocket-3 item last used is item 8890327; an index outside the
// pocket reads as no item.
void CloseCaption70UnlessItem(CGUIDialog& d) {
  if (!d.visible) return;
  int32_t itemId = 0;
  if (LastUsedPocket3Index >= 0 && LastUsedPocket3Index < kOwnPocketSlots)
    itemId = GetOwnStatePort().GetItemRecord(3, LastUsedPocket3Index).itemId;
  // An index out of range leaves itemId at 0, which also differs from the wanted item and hides
  // the window.
  if (itemId != kCaptionClosesUnlessItem) d.SetVisible(0);
}

void DrawVisibleControls(CGUIDialog& d) {
  d.DrawControls(nullptr, 0);
}

}  // namespace

bool RenderCaptionWindow(CGUIDialog& d) {
  d.DrawBackground(kBackgroundPlain);
  const uint32_t id = GetActiveListEntryId();
  // Id 500009 becomes 9; 0 is kept for no active entry, since the subtraction would make it
  // negative.
  const int32_t n = id == 0 ? 0 : static_cast<int32_t>(id) - 500000;
  DrawIllustration(d, n);
  if (n == 70) CloseCaption70UnlessItem(d);
  DrawClosingMark(d, n);
  jSprite& captions = GlobalSpriteTable()[kCaptionSpriteSlot];
  for (int32_t i = 0; i < d.controls.GetSize(); ++i) {
    CGUIControl* c = d.controls.GetAt(i);
    if (c == nullptr) continue;
    // The title goes to the window's corner, not the control's, and comes before the control's own
    // drawing. It depends on control 1 being in the list, not on its visible flag.
    if (c->id == 1) captions.DrawFrame(TitleFrame(n), d.x, d.y);
    if (c->visible) c->Render();
  }
  return true;
}

bool RenderCaptionFollower70891(CGUIDialog& d) {
  if (CGUIDialog* caption = FindDialog(kCaptionsDialogId)) {
    // Moved before anything is drawn, so a dragged caption window takes this one along in the same
    // frame.
    d.x = caption->x;
    d.y = caption->y + 373;
  }
  d.DrawBackground(kBackgroundPlain);
  d.UpdateRect();
  d.Refresh();
  DrawVisibleControls(d);
  return true;
}

bool RenderRecommendedItems800018(CGUIDialog& d) {
  if (CGUIDialog* caption = FindDialog(kCaptionsDialogId)) {
    d.x = caption->x + caption->width;
    d.y = caption->y;
  }
  d.DrawBackground(kBackgroundPlain);
  d.UpdateRect();
  d.Refresh();
  jSprite& rows = GlobalSpriteTable()[kItemRowSlot];
  // Without the frame's image there is no height to space the rows by, so they are skipped and the
  // controls are still drawn.
  if (jSpriteFrame* row = SpriteSet::GetFrame(&rows, 0); row != nullptr && row->image) {
    const int32_t h0 = row->image->height;
    auto drawRow = [&](int32_t py) {
      rows.DrawFrameEx(0, d.x + 9, py, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
    };
    // With d.y 100 and a row 60 high, the rows start at 145, 208 and 315. The first two are 3
    // pixels apart; the third appears only for entry 500009.
    drawRow(d.y + 45);
    drawRow(d.y + 48 + h0);
    if (GetActiveListEntryId() == kCaptionItemRowsEntry) drawRow(d.y + 155 + h0);
  }
  DrawVisibleControls(d);
  return true;
}

}  // namespace vaelmoor
