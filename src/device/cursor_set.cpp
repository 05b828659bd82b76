/*
 * Keeps a table of cursor handles, sets the one the caller asks for, and hides a cursor that rests
 * too long. The update tick and the cursor choice consult one shared stage view, which is not
 * owned here, and both hold back while its file dialog is up or the mouse is over an open web
 * window.
 */
#include "device/cursor_set.h"

#include <string>

#include "platform/clock.h"
#include "platform/paths.h"

namespace vaelmoor {

CCursorSet* CursorSet = nullptr;

namespace {

const CursorStageView* g_stageView = nullptr;

bool FileDialogUp() {
  return g_stageView != nullptr && g_stageView->FileOpenDialogActive();
}

}  // namespace

void SetCursorStageView(const CursorStageView* view) {
  g_stageView = view;
}

CCursorSet::~CCursorSet() {
  ReleaseCursors();
}

bool CCursorSet::LoadCursor(int slot, std::u16string_view path) {
  if (slot < 0 || slot >= kSlotCount) return false;
  auto resolved = ResolveDataPath(path);
  if (!resolved) return false;
  const CursorHandle loaded = LoadCursorFromFile(*resolved);
  // The new file is loaded before the old handle goes, and the slot takes the result even when it
  // is 0. A file that fails to load therefore empties the slot, while a path that does not resolve
  // leaves it alone.
  if (cursors_[slot] != 0) DestroyCursor(cursors_[slot]);
  cursors_[slot] = loaded;
  return loaded != 0;
}

void CCursorSet::LoadStartupCursors() {
  static constexpr const char16_t* kFiles[] = {
      u"./Image/Cursor/normal.ani",
      u"./Image/Cursor/lighting.ani",
      u"./Image/Cursor/usernpc.ani",
      u"./Image/Cursor/click.ani",
  };
  for (int slot = 0; slot < 4; ++slot) LoadCursor(slot, kFiles[slot]);
}

void CCursorSet::ReleaseCursors() {
  for (CursorHandle& cursor : cursors_) {
    if (cursor == 0) continue;
    DestroyCursor(cursor);
    cursor = 0;
  }
}

CursorHandle CCursorSet::Slot(int slot) const {
  return slot >= 0 && slot < kSlotCount ? cursors_[slot] : 0;
}

void CCursorSet::UpdateIdle() {
  // Animated cursors step on the update tick (Windows animated them itself).
  AnimateCursor(TickCount());
  const Point pos = GetCursorPos();
  std::optional<Rect> web;
  if (g_stageView != nullptr) web = g_stageView->StageWebWindow();
  const bool overWeb = web && PtInRect(*web, pos);
  if (!FileDialogUp() && !overWeb) {
    if (pos.x == last_.x && pos.y == last_.y) {
      // The count runs 119, 120, 121 and stays there, so the equality below holds on one tick per
      // rest and the hide is not repeated.
      if (idleTicks_ < kIdleHideTicks + 1) ++idleTicks_;  // stays past the hiding tick
      if (idleTicks_ == kIdleHideTicks && CursorShown) {
        ShowCursor(false);
        CursorShown = false;
      }
    } else {
      idleTicks_ = 0;
      if (!CursorShown) {
        ShowCursor(true);
        CursorShown = true;
      }
    }
  }
  // Stored even while the counting is suspended, so the next update compares with the latest
  // position.
  last_ = pos;
}

bool UpdateMouseCursor(int slot) {
  const Point pos = GetCursorPos();
  if (FileDialogUp()) return false;
  if (g_stageView != nullptr) {
    std::vector<Rect> excluded = g_stageView->OtherWebWindows();
    if (auto stage = g_stageView->StageWebWindow()) excluded.insert(excluded.begin(), *stage);
    for (const Rect& r : excluded) {
      if (PtInRect(r, pos)) return false;
    }
  }
  if (CursorSet == nullptr || slot < 0 || slot >= CCursorSet::kSlotCount) return false;
  const CursorHandle cursor = CursorSet->Slot(slot);
  if (cursor == 0) return false;
  SetCursor(cursor);
  return true;
}

}  // namespace vaelmoor
