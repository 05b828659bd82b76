#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gui/gui_codes.h"
#include "platform/rect.h"

namespace vaelmoor {

class CGUIDialog;
class jSprite;

// The base of every control. A control belongs to the one dialog that created it through a
// factory; that dialog routes messages to it, draws it and deletes it. Main thread only.
class CGUIControl {
 public:
  explicit CGUIControl(CGUIDialog* owner);
  virtual ~CGUIControl();
  CGUIControl(const CGUIControl&) = delete;
  CGUIControl& operator=(const CGUIControl&) = delete;

  virtual bool MsgProc(uint32_t message, uint64_t wParam, int64_t lParam);
  virtual bool HandleKeyboard(uint32_t message, uint64_t wParam, int64_t lParam);
  // x and y are already taken from lParam as signed 16-bit values.
  virtual bool HandleMouse(uint32_t message, int32_t x, int32_t y, uint64_t wParam, int64_t lParam);
  virtual void UpdateRects();
  virtual void OnMouseEnter();
  virtual void OnMouseLeave();
  virtual void OnFocusIn();
  virtual void OnFocusOut();
  virtual void SetX(int32_t x);
  virtual int32_t GetX() const;
  virtual void SetY(int32_t y);
  virtual int32_t GetY() const;
  virtual void SetLocation(int32_t x, int32_t y);
  // Stores the size only; the screen rectangle follows at the next UpdateRects.
  virtual void SetSize(int32_t width, int32_t height);
  virtual bool ContainsPoint(int32_t x, int32_t y) const;
  virtual void Render();

  uint32_t id = 0;
  uint8_t focus = 0;
  uint8_t fixed = 0;
  uint8_t visible = 0;
  uint8_t mouseOver = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint32_t type = 0;  // GUIControlType, set by each subclass constructor
  Rect rcScreen;
  uint32_t frameIndex = 0;
  jSprite* sprite = nullptr;  // not owned
  uint32_t value = 0;
  CGUIDialog* dialog = nullptr;  // not owned
  int32_t index = 0;
};

// The keyboard focus and the control under the mouse, toolkit-wide; neither owns its control,
// and whoever deletes a control clears a pointer that still names it.
extern CGUIControl*& GUIFocusControl;
extern CGUIControl*& GUIHoverControl;
// Clears the item cell, the content and the list row the tooltips read as hovered: what a
// control under the mouse set goes when it stops being the hover control. Main thread.
void ClearHoveredTooltipTargets();

// Handlers may remove or delete the very control whose message or event is being handled.
// While a GuiHandlerScope is open (the dialog's and the manager's message routing, events sent
// to a callback), removed controls are parked here and deleted when the outermost scope closes,
// so code still running inside the control finds it alive.
class GuiHandlerScope {
 public:
  GuiHandlerScope();
  ~GuiHandlerScope();
  GuiHandlerScope(const GuiHandlerScope&) = delete;
  GuiHandlerScope& operator=(const GuiHandlerScope&) = delete;
};
// Deletes the control at once, or parks it while a handler scope is open.
void DestroyControl(CGUIControl* control);
bool InGuiHandler();
int32_t PendingControlDeletes();

}  // namespace vaelmoor
