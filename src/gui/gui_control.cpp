/*
 * Supplies the default behaviour of a dialog control, and the deferred deletion that keeps a
 * control alive while its own handler still runs. Positions are stored relative to the dialog, and
 * UpdateRects turns them into the screen rectangle that the hit test reads. GUIFocusControl and
 * GUIHoverControl are shared across dialogs, so entering, leaving and destroying a control must
 * keep them in step. handlerDepth counts the open scopes; while it is above zero, DestroyControl
 * parks controls instead of deleting them.
 */
#include "gui/gui_control.h"

#include "gui/gui_dialog.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "gui/tooltip_state.h"

namespace vaelmoor {

namespace {
int32_t handlerDepth = 0;
std::vector<std::unique_ptr<CGUIControl>>& Parked() {
  static std::vector<std::unique_ptr<CGUIControl>> parked;
  return parked;
}
}  // namespace

GuiHandlerScope::GuiHandlerScope() {
  ++handlerDepth;
}

GuiHandlerScope::~GuiHandlerScope() {
  // Nested scopes only lower the count: with two open, the inner one takes it from 2 to 1 and
  // returns, and the outer one reaches 0 and frees what was parked.
  if (--handlerDepth > 0) return;
  // Deleting may run destructors that remove more controls; those are deleted at once now.
  std::vector<std::unique_ptr<CGUIControl>> doomed;
  doomed.swap(Parked());
}

void DestroyControl(CGUIControl* control) {
  if (control == nullptr) return;
  // Both pointers are cleared even when the control is only parked, so neither names a control
  // waiting for deletion. OnFocusOut and OnMouseLeave are not called here.
  if (control == GUIFocusControl) GUIFocusControl = nullptr;
  if (control == GUIHoverControl) GUIHoverControl = nullptr;
  if (handlerDepth > 0)
    Parked().emplace_back(control);
  else
    delete control;
}

bool InGuiHandler() {
  return handlerDepth > 0;
}
int32_t PendingControlDeletes() {
  return static_cast<int32_t>(Parked().size());
}

CGUIControl::CGUIControl(CGUIDialog* owner) : dialog(owner) {}

CGUIControl::~CGUIControl() = default;

bool CGUIControl::MsgProc(uint32_t, uint64_t, int64_t) {
  return false;
}
bool CGUIControl::HandleKeyboard(uint32_t, uint64_t, int64_t) {
  return false;
}
bool CGUIControl::HandleMouse(uint32_t, int32_t, int32_t, uint64_t, int64_t) {
  return false;
}

void CGUIControl::UpdateRects() {
  if (dialog == nullptr) return;
  SetRect(rcScreen, dialog->x + x, dialog->y + y, dialog->x + x + width, dialog->y + y + height);
}

void CGUIControl::OnMouseEnter() {
  // The old hover control's leave sets GUIHoverControl to null, so it must run before the
  // assignment below; the other way round the new control would be lost.
  if (GUIHoverControl != nullptr) GUIHoverControl->OnMouseLeave();
  mouseOver = 1;
  GUIHoverControl = this;
}

void ClearHoveredTooltipTargets() {
  if (ItemTooltipTarget.index.first >= 0 || ItemTooltipTarget.index.second >= 0)
    ItemTooltipTarget.Clear();
  HoverItemPos.Clear();
  HoverContent.Clear();
  if (RowTooltipTarget.row > 0) RowTooltipTarget.Clear();
}

void CGUIControl::OnMouseLeave() {
  mouseOver = 0;
  GUIHoverControl = nullptr;
  // The cell under the mouse and the skill or content in it go with the control, so neither
  // tooltip outlives it.
  ClearHoveredTooltipTargets();
  for (size_t i = 0; i < TooltipShownFlags.size(); ++i) {
    if (TooltipShownFlags[i] == 0) continue;
    TooltipShownFlags[i] = 0;
    if (i == 3 || i == 4) mouseOver = 0;
    if (i == 5) TooltipSlotIndex = 0xFFFF;
  }
}

void CGUIControl::OnFocusIn() {
  if (SystemMessageDialog.visible) return;
  focus = 1;
}

void CGUIControl::OnFocusOut() {
  if (GUIHoverControl != nullptr && GUIHoverControl->id == id) {
    GUIHoverControl->focus = 0;
    GUIHoverControl->mouseOver = 0;
    GUIHoverControl = nullptr;
    // With the hover control gone no later leave would clear what it hovered.
    ClearHoveredTooltipTargets();
    return;
  }
  focus = 0;
  mouseOver = 0;
}

void CGUIControl::SetX(int32_t newX) {
  x = newX;
  UpdateRects();
}
int32_t CGUIControl::GetX() const {
  return x;
}
void CGUIControl::SetY(int32_t newY) {
  y = newY;
  UpdateRects();
}
int32_t CGUIControl::GetY() const {
  return y;
}

void CGUIControl::SetLocation(int32_t newX, int32_t newY) {
  x = newX;
  y = newY;
  UpdateRects();
}

void CGUIControl::SetSize(int32_t newWidth, int32_t newHeight) {
  width = newWidth;
  height = newHeight;
}

bool CGUIControl::ContainsPoint(int32_t px, int32_t py) const {
  return PtInRect(rcScreen, px, py);
}

void CGUIControl::Render() {}

}  // namespace vaelmoor
