#pragma once

// The client's own mouse cursors (slots loaded from cursor files) and the idle hiding of the
// cursor. Created and loaded by the data start-up, stepped by the frame tick, released at
// shutdown; main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/cursor_display.h"
#include "platform/rect.h"

namespace vaelmoor {

// Seam to the stage (which owns the file-open dialog and the embedded web windows): what the
// cursor set must leave alone. The stage installs its view with SetCursorStageView and removes
// it before it goes; without one there is no dialog and no open web window.
class CursorStageView {
 public:
  virtual ~CursorStageView() = default;
  // While the stage's file-open dialog is up.
  virtual bool FileOpenDialogActive() const = 0;
  // Screen rectangle of the stage's own web window while it is open.
  virtual std::optional<Rect> StageWebWindow() const = 0;
  // Screen rectangles of the other open web windows (the cash shop's), at most two.
  virtual std::vector<Rect> OtherWebWindows() const = 0;
};

void SetCursorStageView(const CursorStageView* view);

class CCursorSet {
 public:
  static constexpr int kSlotCount = 100;
  // Ticks of a resting mouse after which the cursor hides.
  static constexpr int32_t kIdleHideTicks = 120;

  CCursorSet() = default;
  ~CCursorSet();
  CCursorSet(const CCursorSet&) = delete;
  CCursorSet& operator=(const CCursorSet&) = delete;

  // False for a slot outside 0..99 or a file that is no cursor. A loaded slot's old cursor is
  // destroyed when the new one replaces it.
  bool LoadCursor(int slot, std::u16string_view path);
  // Slots 0 to 3 from "./Image/Cursor/normal.ani", "lighting.ani", "usernpc.ani", "click.ani".
  void LoadStartupCursors();
  void UpdateIdle();
  void ReleaseCursors();

  // The slot's cursor (0 when empty or out of range).
  CursorHandle Slot(int slot) const;
  // Consecutive updates without a mouse move, and the position the last update saw.
  int32_t IdleTicks() const { return idleTicks_; }
  int32_t LastMouseX() const { return last_.x; }
  int32_t LastMouseY() const { return last_.y; }

 private:
  std::array<CursorHandle, kSlotCount> cursors_{};
  int32_t idleTicks_ = 0;
  Point last_{};
};

// The table of cursors the resources name CursorTable: 100 empty slots, no still updates, last
// seen at (0, 0) when new.
using CursorTable = CCursorSet;

// The process-wide cursor set, owned by the data start-up (null before it and after shutdown).
extern CCursorSet* CursorSet;
// What the client last passed to ShowCursor; true at start-up.
extern bool& CursorShown;

// Shows the slot's cursor of CursorSet unless the file-open dialog is up or the cursor is
// over an open web window; true when it was set.
bool UpdateMouseCursor(int slot);

}  // namespace vaelmoor
