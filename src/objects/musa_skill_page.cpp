/*
 * Draws the soul window's skill page: the soul's illustration with a level fill over it, then the
 * step frames, then three arrows. It takes the selected slot, and the illustration frames that
 * ShowSoul chose, from the MusaWindow and changes none of them. Without the dialog or its skill
 * page control nothing is drawn.
 */
#include <algorithm>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/musa_window_ids.h"
#include "objects/musa_window.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

namespace {

constexpr size_t kIllustSlot = 600;
constexpr size_t kSkillFrameSlot = 607;
constexpr size_t kArrowSlot = 609;

// A missing frame or image counts as height 0, so callers need no check of their own.
int32_t FrameHeight(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, frame);
  return f != nullptr && f->image ? f->image->height : 0;
}

}  // namespace

// Cuts the empty part off the top and moves the drawing down by the same amount, so the fill's
// bottom edge stays in place. Level 5 with height 200 and origin 100 hides the top 75 percent and
// draws at y 250. The level is clamped first, which keeps the percentage in range.
SkillPageFill SkillPageFillOf(int32_t level, int32_t height, int32_t originY) {
  const int32_t clamped = std::clamp(level, MusaWindow::kMinSoulLevel, MusaWindow::kMaxSoulLevel);
  SkillPageFill fill;
  fill.topPercent = static_cast<float>((20 - clamped) * 5);
  fill.y = static_cast<int32_t>(originY + height - clamped * height * 0.05);
  return fill;
}

void MusaWindow::DrawSkillPage() {
  const CGUIDialog* window = FindDialog(kSoulWindowDialogId);
  const CGUIControl* origin = window != nullptr ? window->GetControlById(kSoulSkillPage) : nullptr;
  if (origin == nullptr) return;
  const int32_t ox = window->x + origin->x;
  const int32_t oy = window->y + origin->y;
  GlobalSpriteSlots& sprites = GlobalSpriteTable();
  const SoulSlot* slot = SlotAt(m_nSelectedSlot);
  // A frame of -1 means that ShowSoul found no picture for the soul; the step frames and arrows
  // are still drawn.
  if (slot != nullptr && m_nIllustFrame >= 0 && m_nIllustFillFrame >= 0) {
    jSprite& illust = sprites[kIllustSlot];
    illust.DrawFrameEx(m_nIllustFrame, ox, oy, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f);
    // The fill rises with the soul level, whole at level 20.
    const SkillPageFill fill = SkillPageFillOf(slot->level, FrameHeight(&illust, 1), oy);
    illust.DrawFrameClipped(m_nIllustFillFrame, ox, fill.y, 0.0f, fill.topPercent, 100.0f, 100.0f,
                            0xFFFFFFFF);
  }
  jSprite& frames = sprites[kSkillFrameSlot];
  // Points are relative to the window, not to the page control that places the illustration. The
  // first step uses its own frame and a small offset.
  for (int32_t k = 0; k < kSteps; ++k) {
    const SoulPoint& p = m_aPoint[static_cast<size_t>(k)];
    if (k == 0)
      frames.DrawFrameEx(0, window->x + p.x - 1, window->y + p.y - 13, 0, 1.0f, 0.0f, 0xFFFFFFFF,
                         0.0f, 0.0f);
    else
      frames.DrawFrameEx(1, window->x + p.x, window->y + p.y, 0, 1.0f, 0.0f, 0xFFFFFFFF, 0.0f,
                         0.0f);
  }
  jSprite& arrow = sprites[kArrowSlot];
  const int32_t arrowHeight = FrameHeight(&arrow, 0);
  // The arrow's y depends on its own height, so a taller image starts higher: at point y 200, a
  // height of 10 gives 191 plus the window's y.
  for (int32_t k = 1; k <= 3; ++k) {
    const SoulPoint& p = m_aPoint[static_cast<size_t>(k)];
    arrow.DrawFrameEx(0, window->x + p.x + 14, window->y + p.y - arrowHeight + 1, 0, 1.0f, 0.0f,
                      0xFFFFFFFF, 0.0f, 0.0f);
  }
}

}  // namespace vaelmoor
