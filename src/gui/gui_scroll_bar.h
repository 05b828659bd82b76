#pragma once

#include <cstdint>

#include "gui/gui_control.h"
#include "platform/rect.h"

namespace vaelmoor {

// The vertical scroll bar that list boxes, the list control and the combo box carry as a member
// (never added to a dialog by itself). Range [start, end), page size, first visible item. Its
// owner places it in screen coordinates and passes it every mouse message first. Main thread.
class CGUIScrollBar : public CGUIControl {
 public:
  // Milliseconds before a held arrow repeats, and between repeats.
  static constexpr uint32_t kFirstRepeatMs = 330;
  static constexpr uint32_t kRepeatMs = 50;

  explicit CGUIScrollBar(CGUIDialog* owner);
  ~CGUIScrollBar() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  void UpdateRects() override;
  void OnMouseLeave() override;
  void Render() override;

  void SetTrackRange(int32_t newStart, int32_t newEnd);
  void SetPosition(int32_t newPosition);
  void SetPageSize(int32_t n);
  void Scroll(int32_t delta);
  void ScrollToEnd();
  void ShowItem(int32_t item);
  void Cap();
  void UpdateThumbRect();

  uint8_t showThumb = 1;
  Rect upButtonRect;
  Rect downButtonRect;
  Rect trackRect;
  Rect thumbRect;
  int32_t position = 0;
  int32_t pageSize = 1;
  int32_t start = 0;
  int32_t end = 1;
  Point lastMouse;
  int32_t arrowState = 0;  // 0 clear, 1 clicked up, 2 clicked down, 3 held up, 4 held down
  uint64_t arrowTime = 0;
  jSprite* normalSprite = nullptr;  // slot 190 "scrollbar.spr"
  jSprite* chatSprite = nullptr;    // slot 191, for the chat window (dialog 20000)
  int32_t upArrowState = 0;         // 0 normal, 1 under the mouse, 2 pressed
  int32_t downArrowState = 0;
  uint8_t dragging = 0;

 private:
  jSprite* ActiveSprite() const;
  uint32_t OwnerId() const;
};

// The distance from the thumb's top to the mouse when a drag began; one thumb drags at a time.
extern int32_t& ScrollThumbDragOffset;

}  // namespace vaelmoor
