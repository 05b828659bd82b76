/*
 * Forwards the toolkit's questions about the skill list to g_MusaWindow and keeps no state of its
 * own.
 */
#include "objects/musa_window_adapter.h"

#include "objects/musa_window.h"

namespace vaelmoor {

int32_t MusaWindowAdapter::MusaFirstIndex() {
  return g_MusaWindow.m_nSelectedSlot;
}

bool MusaWindowAdapter::MusaCellPosition(int32_t cell, int32_t* x, int32_t* y) {
  // On a refusal neither output is written, so the caller must check the result before using x and
  // y.
  if (cell < 0 || cell >= MusaWindow::kSteps || x == nullptr || y == nullptr) return false;
  const SoulPoint& p = g_MusaWindow.m_aPoint[static_cast<size_t>(cell)];
  *x = p.x;
  *y = p.y;
  return true;
}

bool MusaWindowAdapter::MusaCellLevelReached(int32_t cell) {
  return g_MusaWindow.CheckSoulSkillLevel(0, cell) == 1;
}

void MusaWindowAdapter::MusaListPressed(int32_t x, int32_t y) {
  g_MusaWindow.PickUpSkill(x, y);
}

void MusaWindowAdapter::BeforeMusaListDraw() {
  g_MusaWindow.DrawSkillPage();
}

}  // namespace vaelmoor
