/*
 * Moves a dragged dialog by one mouse step and lets it stick to the screen edges and to other
 * visible dialogs. Each axis is either free or held: a free axis may catch an edge and become
 * held, and a held one collects mouse travel in GUISnapAccumX or GUISnapAccumY until more than 15
 * units release it. Both snapping steps run before the movement, because the movement branches on
 * the flags they leave, and the clamp to the screen follows.
 */
#include <cstdlib>

#include "core/screen_size.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"

namespace vaelmoor {

namespace {

constexpr int32_t kSnap = 15;

// From above: t < v < t + 15; from below: t - 15 < v < t.
bool NearAbove(int32_t v, int32_t t) {
  // Both tests are strict, so a coordinate already on the target does not count as near: for t =
  // 100, 101 to 114 match.
  return t < v && v < t + kSnap;
}
bool NearBelow(int32_t v, int32_t t) {
  return t - kSnap < v && v < t;
}

}  // namespace

void CGUIDialog::SnapToEdges(int32_t, int32_t mouseY, int32_t dx, int32_t dy) {
  const int32_t screenW = GetScreenWidth();
  const int32_t screenH = GetScreenHeight();
  // The other visible dialogs: every entry but the last (the dragged dialog on top).
  GrowableArray<CGUIDialog*>& list = GUIManager.dialogList;
  auto forOthers = [&](auto visit) {
    for (int32_t i = 0; i + 1 < list.GetSize(); ++i) {
      CGUIDialog* d = list.GetAt(i);
      if (d != nullptr && d != this && d->visible) visit(*d);
    }
  };

  // 1. Horizontal step.
  if (snappedX) {
    // Travel of 16 or more frees the axis and is applied in one go, which puts x outside the 14
    // unit catch range of the edge it left.
    if (std::abs(GUISnapAccumX) > kSnap) {
      x += GUISnapAccumX;
      GUISnapAccumX = 0;
      snappedX = 0;
    } else {
      forOthers([&](CGUIDialog& d) {
        if (NearAbove(y, d.y)) {
          y = d.y;
          snappedY = 1;
        }
      });
    }
  } else if (x > 0 && x < kSnap) {
    x = 0;
    snappedX = 1;
  } else if (NearBelow(x + width, screenW)) {
    // With a screen 1024 wide and a width of 200, x = 815 gives a right edge of 1015, inside 1010
    // to 1023, and x becomes 824.
    x = screenW - width;
    snappedX = 1;
  } else {
    forOthers([&](CGUIDialog& d) {
      // Neighbours count only if this dialog's top or bottom edge lies within their vertical span.
      const bool overlaps =
          (d.y <= y && y <= d.y + d.height) || (d.y <= y + height && y + height <= d.y + d.height);
      if (!overlaps) return;
      if (NearAbove(x, d.x + d.width)) {
        x = d.x + d.width;
        snappedX = 1;
        GUISnapAccumX = 0;
      } else if (NearBelow(x + width, d.x)) {
        x = d.x - width;
        snappedX = 1;
        GUISnapAccumX = 0;
      }
    });
  }

  // 2. Vertical step.
  if (snappedY) {
    if (std::abs(GUISnapAccumY) > kSnap) {
      y += GUISnapAccumY;
      GUISnapAccumY = 0;
      snappedY = 0;
    } else {
      forOthers([&](CGUIDialog& d) {
        const int32_t gap = std::abs(x - d.x);
        if (gap > 0 && gap < kSnap) {
          x = d.x;
          snappedX = 1;
        }
      });
    }
  } else if (y > 0 && y < kSnap) {
    y = 0;
    snappedY = 1;
  } else if (NearBelow(y + height, screenH)) {
    y = screenH - height;
    snappedY = 1;
  } else {
    forOthers([&](CGUIDialog& d) {
      const bool overlaps =
          (d.x <= x && x <= d.x + d.width) || (d.x <= x + width && x + width <= d.x + d.width);
      if (!overlaps) return;
      if (NearAbove(y, d.y + d.height)) {
        y = d.y + d.height;
        snappedY = 1;
      } else if (NearBelow(y + height, d.y)) {
        y = d.y - height;
        snappedY = 1;
      }
    });
  }

  // 3. A free drag while the inventory is open closes the gift pocket's content.
  if (!snappedX && !snappedY && (dx != 0 || dy != 0) && IsDialogVisible(kInventoryDialogId))
    GetGiftPocketPort().CloseGiftPocketContent();

  // 4. Movement.
  auto horizontalHeld = [&] {
    if (std::abs(GUISnapAccumX) > kSnap) {
      x += GUISnapAccumX;
      GUISnapAccumX = 0;
      snappedX = 0;
    } else {
      GUISnapAccumX += dx;
    }
  };
  auto verticalHeld = [&] {
    if (std::abs(GUISnapAccumY) > kSnap) {
      y += GUISnapAccumY;
      GUISnapAccumY = 0;
      snappedY = 0;
    } else if (mouseY < y) {
      // The mouse is above the caption, so the dialog jumps 15 units towards it and the hold ends
      // without waiting for the accumulator.
      y -= kSnap;
      GUISnapAccumY = 0;
      snappedY = 0;
    } else if (mouseY > y + captionHeight) {
      y += kSnap;
      GUISnapAccumY = 0;
      snappedY = 0;
    } else {
      GUISnapAccumY += dy;
    }
  };
  if (!snappedX && !snappedY) {
    x += dx;
    y += dy;
  } else if (snappedX && !snappedY) {
    horizontalHeld();
    y += dy;
  } else if (!snappedX && snappedY) {
    verticalHeld();
    x += dx;
  } else {
    horizontalHeld();
    verticalHeld();
  }

  // 5. Clamp to the screen.
  if (y < 0)
    y = 0;
  else if (y + height > screenH)
    y = screenH - height;
  if (x < 0)
    x = 0;
  else if (x + width > screenW)
    x = screenW - width;

  // 6.
  Refresh();
}

}  // namespace vaelmoor
