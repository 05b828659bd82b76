/*
 * Builds, looks up, focuses and removes the controls of a dialog, and keeps the dialog's own
 * rectangle, frame and visibility. Each factory allocates a control, registers it in the controls
 * array, gives it id and place, then sets its size and flags; a failed registration deletes it
 * again. Typed lookups go through an index by type that is rebuilt when the array's generation has
 * changed. Removal takes a control out of the array first and then hands it to DestroyControl,
 * which may delay the delete. Moving a dialog leaves its controls' screen rectangles behind until
 * Refresh.
 */
#include "gui/gui_dialog.h"

#include <new>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_work_ids.h"
#include "gui/notice_lines.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// The image of a sprite's frame, null when the sprite, the frame or the image is missing.
const SpriteImage* FrameImage(jSprite* image, int32_t frame) {
  jSpriteFrame* f = SpriteSet::GetFrame(image, frame);
  return f != nullptr ? f->image.get() : nullptr;
}

// Removing these ids leaves the keyboard focus alone (the buff cells and the quick-slot row).
bool KeepsFocusOnRemoval(uint32_t controlId) {
  return (controlId >= kBuffBarFirstCell && controlId <= kBuffBarLastCell) ||
         (controlId >= kSkillBuffBarFirstCell && controlId <= kSkillBuffBarLastCell);
}

// The y of a message popup button by the popup's background frame; -1 keeps the asked y.
int32_t PopupButtonY(int32_t frame) {
  switch (frame) {
    case 4:
    case 7:
      return 100;
    case 6:
      return 407;
    case 8:
      return 59;
    case 9:
      return 369;
    case 10:
      return 410;
    default:
      return -1;
  }
}

}  // namespace

// A new dialog is a ring of one, linked to itself both ways, so neither link starts as null.
CGUIDialog::CGUIDialog() : next(this), previous(this) {}

CGUIDialog::~CGUIDialog() {
  RemoveAllControls();
  // Dialogs live for the whole run in the game; one that goes (a test's, a feature's own
  // dialog) must not stay the active dialog.
  if (ActiveDialog == this) ActiveDialog = nullptr;
}

void CGUIDialog::OnFocusIn() {
  focus = 1;
}

void CGUIDialog::OnFocusOut() {
  focus = 0;
  // The controls are told one by one, but GUIFocusControl keeps its value; ClearFocus is what
  // resets the pointer.
  for (int32_t i = 0; i < controls.GetSize(); ++i)
    if (CGUIControl* c = controls.GetAt(i)) c->OnFocusOut();
}

bool EndDialogDrag() {
  // The notice flag is read before both flags are cleared, so the caller still learns whether the
  // drag that just ended was that of the notice dialog.
  const bool notice = GUIDialog19400Dragging != 0;
  GUIDialogDragging = 0;
  GUIDialog19400Dragging = 0;
  return notice;
}

void CGUIDialog::SetVisible(uint8_t show) {
  // A dialog that opens ends any drag.
  if (!visible && show) EndDialogDrag();
  visible = show;
  if (sprite != nullptr) {
    if (show) {
      // The flag keeps a dialog that is shown repeatedly from loading its images again.
      if (sprite->imagesLoaded == 0) {
        sprite->Load(std::u16string(sprite->fileName.view()));
        sprite->imagesLoaded = 1;
      }
    } else if (sprite->imagesLoaded == 0) {
      sprite->ReleaseImages();
    }
  }
  if (id == kSystemMessageDialogId && visible)
    PlaySound2D(400, "sound/Ui_Effect/UI_error.wav", 0, 0);
}

void CGUIDialog::SetLocation(int32_t newX, int32_t newY) {
  x = newX;
  y = newY;
  // Only the dialog's own rectangle follows. The controls' rcScreen still holds the old place
  // until Refresh, so a move that must show up in hit tests needs that call too.
  UpdateRect();
}

void CGUIDialog::UpdateRect() {
  SetRect(rect, x, y, x + width, y + height);
}

void CGUIDialog::Refresh() {
  // With no control storage there is nothing to place, and the dialog's rectangle is not
  // recomputed either. Otherwise the order matters: the controls are placed from the dialog's x
  // and y first, and the hover test after them reads the new rectangles.
  if (controls.GetData() == nullptr) return;
  UpdateRect();
  for (int32_t i = 0; i < controls.GetSize(); ++i)
    if (CGUIControl* c = controls.GetAt(i)) c->UpdateRects();
  // A control leaves only on a mouse move; one that moved out from under a resting pointer
  // leaves now, so its tooltip does not stay over whatever lies there now.
  if (GUIHoverControl != nullptr && GUIHoverControl->dialog == this &&
      !GUIHoverControl->ContainsPoint(GuiMouse.x, GuiMouse.y))
    GUIHoverControl->OnMouseLeave();
}

void CGUIDialog::CenterOnScreen(int32_t dx, int32_t dy) {
  // Integer halves are taken separately: a screen 1024 wide, a dialog 300 wide and dx 10 give 512
  // - 150 + 10 = 372. Width and height must be final before this call, so SetFrameStyle, which can
  // change them, belongs before it.
  x = GetScreenWidth() / 2 - width / 2 + dx;
  y = GetScreenHeight() / 2 - height / 2 + dy;
  UpdateRect();
}

void CGUIDialog::SetFrameStyle(int32_t style) {
  // Above 48, styles 0 and 3 are replaced by 4 and 7, and other styles pass unchanged. The
  // replaced number is what frameIndex keeps, and PopupButtonY reads it later: style 0 stored as 4
  // puts a button of the system message dialog at y 100. The style must therefore be set before
  // AddButton.
  if (moreValues[1] > 48) {
    if (style == 0) style = 4;
    if (style == 3) style = 7;
  }
  frameIndex = style;
  // If the frame has no image, the style is still stored but the dialog keeps its former size.
  if (const SpriteImage* image = FrameImage(&GlobalSpriteTable()[260], style)) {
    width = image->width;
    height = image->height;
  }
}

void CGUIDialog::RequestFocus(CGUIControl* control) {
  focus = 1;
  // Asking again for the control that has the focus does nothing further, so it gets no second
  // OnFocusIn. Otherwise the old control is told first, while GUIFocusControl still names it, and
  // the pointer changes last. A null control simply takes the focus away.
  if (control == GUIFocusControl) return;
  if (GUIFocusControl != nullptr) GUIFocusControl->OnFocusOut();
  if (control != nullptr) control->OnFocusIn();
  GUIFocusControl = control;
}

void CGUIDialog::ClearFocus() {
  if (GUIFocusControl == nullptr) return;
  GUIFocusControl->OnFocusOut();
  GUIFocusControl = nullptr;
}

uint32_t CGUIDialog::SendEvent(uint32_t eventCode, uint8_t, CGUIControl* control) {
  if (callback == nullptr || control == nullptr) return 0;
  // The handler may remove the control that sent the event; it stays alive until we return.
  GuiHandlerScope scope;
  // The result is computed before the scope closes, so parked controls are deleted only after the
  // callback has returned. An event without a callback or a control yields 0.
  return callback(eventCode, control->id, control);
}

bool CGUIDialog::InitControl(CGUIControl* control) {
  if (control == nullptr) return false;
  // The index is the position the control is about to take, so this must run before the array
  // grows: the first control gets 0, the second 1. Removing a control does not renumber those
  // after it.
  control->index = controls.GetSize();
  return true;
}

bool CGUIDialog::AddControl(CGUIControl* control) {
  if (!InitControl(control)) return false;
  return !Failed(controls.Add(control));
}

// The control is only allocated here, not registered. On failed allocation `out` receives null, so
// the caller never keeps an old pointer in it.
template <typename T>
bool CGUIDialog::Create(T** out, T*& control) {
  control = new (std::nothrow) T(this);
  if (out != nullptr) *out = control;
  return control != nullptr;
}

// Registers the new control and gives it its id and location. A control that cannot be
// registered is not the dialog's: it is deleted and `out` is cleared, so nothing dangles.
bool CGUIDialog::FinishFactory(CGUIControl* control, uint32_t controlId, int32_t px, int32_t py) {
  if (!AddControl(control)) return false;
  // The id may be set after registration because the type index stores control pointers and reads
  // the id at lookup.
  control->id = controlId;
  // This computes rcScreen with the size the control has now. The factories set the final size
  // afterwards, and the base SetSize leaves rcScreen alone, so a Refresh or another UpdateRects is
  // needed before hit tests see the full area.
  control->SetLocation(px, py);
  return true;
}

void CGUIDialog::SizeToSprite(CGUIControl* control, jSprite* image) {
  // Without an image in frame 0 the control keeps both its size and its sprite pointer as they
  // were; the sprite is not attached on its own.
  if (const SpriteImage* frame = FrameImage(image, 0)) {
    control->SetSize(frame->width, frame->height);
    control->sprite = image;
  }
}

// The macro returns from the factory that uses it. It deletes directly instead of calling
// DestroyControl because the control never entered the array.
#define VM_FINISH_OR_FAIL(control, out, controlId, px, py) \
  if (!FinishFactory(control, controlId, px, py)) {        \
    delete control;                                        \
    if (out != nullptr) *out = nullptr;                    \
    return false;                                          \
  }

bool CGUIDialog::AddSlot(uint32_t controlId, int32_t px, int32_t py, uint32_t slotKind, int32_t w,
                         int32_t h, uint8_t isFixed, CGUISlot** out) {
  CGUISlot* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->ContentId = static_cast<int32_t>(slotKind);
  c->SetSize(w, h);
  c->fixed = isFixed;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddStatic(uint32_t controlId, int32_t px, int32_t py, jSprite* image, uint32_t,
                           uint8_t isFixed, CGUIStatic** out) {
  CGUIStatic* c = nullptr;
  if (!Create(out, c)) return false;
  if (!AddControl(c)) {
    delete c;
    if (out != nullptr) *out = nullptr;
    return false;
  }
  c->id = controlId;
  c->SetTextNoResize(nullptr);
  c->SetLocation(px, py);
  SizeToSprite(c, image);
  c->fixed = isFixed;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddButton(uint32_t controlId, int32_t px, int32_t py, jSprite* image,
                           uint32_t userValue, uint8_t isFixed, CGUIButton** out) {
  CGUIButton* c = nullptr;
  if (!Create(out, c)) return false;
  // A userValue of 0 leaves the value from the constructor in place, whereas AddComboBox stores 0
  // like any other number.
  if (userValue != 0) c->value = userValue;
  if (id == kSystemMessageDialogId) {
    // In the system message dialog the background frame decides the height of its buttons: with
    // frame 6, an asked y of 50 becomes 407. This has to happen before the button is placed.
    // Frames outside the table return -1 and keep the caller's y.
    const int32_t placed = PopupButtonY(frameIndex);
    if (placed >= 0) py = placed;
  }
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  SizeToSprite(c, image);
  c->fixed = isFixed;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddTextButton(uint32_t controlId, int32_t px, int32_t py, const char16_t* text,
                               uint8_t isFixed, CGUIButton** out) {
  CGUIButton* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->SetText(text);
  // The button is as wide as its rendered text and 15 high, with null text measured as empty.
  // Without a text renderer it keeps its constructed size.
  if (CTextRenderer* renderer = GetGuiServices().textRenderer)
    c->SetSize(renderer->GetTextWidth(text != nullptr ? std::u16string_view(text) : u""), 15);
  c->fixed = isFixed;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddCheckBox(uint32_t controlId, int32_t px, int32_t py, jSprite* image, uint32_t,
                             uint8_t isFixed, uint8_t checked, CGUICheckBox** out) {
  CGUICheckBox* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->fixed = isFixed;
  SizeToSprite(c, image);
  c->SetCheckedInternal(checked, 0);
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddRadioButton(uint32_t controlId, int32_t group, int32_t px, int32_t py,
                                jSprite* image, uint32_t, uint8_t isFixed, uint8_t checked,
                                CGUIRadioButton** out) {
  CGUIRadioButton* c = nullptr;
  if (!Create(out, c)) return false;
  if (!AddControl(c)) {
    delete c;
    if (out != nullptr) *out = nullptr;
    return false;
  }
  c->id = controlId;
  c->fixed = isFixed;
  c->group = group;
  c->SetLocation(px, py);
  SizeToSprite(c, image);
  c->SetChecked(checked, 1, 0);
  // Frame 1 is the checked picture here and frame 0 the unchecked one, to which
  // ClearRadioButtonGroup returns the buttons of a group.
  if (checked) c->frameIndex = 1;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddListBox(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h,
                            jSprite* image, uint32_t, uint32_t style, CGUIListBox** out) {
  CGUIListBox* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->SetSize(w, h);
  c->style = style;
  // The sprite is attached as given, even if null, and does not affect the size, which comes from
  // w and h alone.
  c->sprite = image;
  // A fixed control survives RemoveNonFixed, so this list goes only by RemoveControl,
  // RemoveAllControls or the dialog's end.
  c->fixed = 1;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddListControl(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h,
                                int32_t columns, jSprite* image, uint32_t, uint32_t style,
                                CGUIListControl** out) {
  CGUIListControl* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->SetSize(w, h);
  c->style = style;
  c->columnCount = columns;
  c->SetColumnCount(columns);
  c->sprite = image;
  c->fixed = 1;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddInvenListBox(uint32_t controlId, int32_t px, int32_t py, int32_t cellWidth,
                                 int32_t cellHeight, int32_t columns, int32_t rows,
                                 CGUIInvenListBox** out) {
  CGUIInvenListBox* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->cellWidth = cellWidth;
  c->cellHeight = cellHeight;
  c->columns = columns;
  c->rows = rows;
  // The size follows from the grid: 5 columns and 4 rows of 32 by 32 cells make 160 by 128. Code
  // that changes the cells or the counts later must set the size again.
  c->SetSize(cellWidth * columns, cellHeight * rows);
  c->fixed = 1;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddIMEEditBox(uint32_t controlId, const char16_t* text, int32_t byteLimit,
                               int32_t widthLimit, int32_t px, int32_t py, int32_t w, int32_t h,
                               uint8_t isFixed, CGUIIMEEditBox** out) {
  CGUIIMEEditBox* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  if (text != nullptr)
    c->buffer.SetText(text, static_cast<int32_t>(std::u16string_view(text).size()));
  c->SetLocation(px, py);
  c->SetSize(w, h);
  c->fixed = isFixed;
  // Both limits are kept twice, in the control and in its buffer, so a later change has to reach
  // both places. The buffer also carries the control's id as its owner.
  c->maxBytes = byteLimit;
  c->maxWidth = widthLimit;
  c->buffer.maxBytes = byteLimit;
  c->buffer.maxWidth = widthLimit;
  c->buffer.ownerId = controlId;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddSlider(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h,
                           int32_t minimum, int32_t maximum, int32_t startValue, uint8_t isFixed,
                           CGUISlider** out) {
  CGUISlider* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->SetSize(w, h);
  c->fixed = isFixed;
  // The range goes in before the value, so SetValue runs with the new limits in place instead of
  // the constructed ones.
  c->SetRange(minimum, maximum);
  c->SetValue(startValue, 0);
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddSliderOpacity(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h,
                                  int32_t minimum, int32_t maximum, int32_t startValue,
                                  uint8_t isFixed, CGUISlider_Opacity** out) {
  CGUISlider_Opacity* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->SetSize(w, h);
  c->fixed = isFixed;
  c->SetRange(minimum, maximum);
  c->SetValue(startValue, 0);
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddComboBox(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h,
                             jSprite* image, uint32_t userValue, uint32_t, CGUIComboBox** out) {
  CGUIComboBox* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->SetSize(w, h);
  c->sprite = image;
  c->value = userValue;
  c->fixed = 1;
  c->visible = 1;
  return true;
}

// Shared by the row lists, whose types need listWidth, rowHeight and rows. The kept width and the
// control's width are separate: AddListBoxMCol with w 120, 10 rows and a row height of 18 stores
// listWidth 120 but sizes the control 240 by 180.
template <typename T>
bool CGUIDialog::AddShapedList(T** out, uint32_t controlId, int32_t px, int32_t py, int32_t w,
                               int32_t rowHeight, int32_t rowCount, int32_t sizeWidth,
                               uint8_t isFixed) {
  T* c = nullptr;
  if (!Create(out, c)) return false;
  VM_FINISH_OR_FAIL(c, out, controlId, px, py);
  c->listWidth = w;
  c->rowHeight = rowHeight;
  c->rows = rowCount;
  c->SetSize(sizeWidth, rowHeight * rowCount);
  c->fixed = isFixed;
  c->visible = 1;
  return true;
}

bool CGUIDialog::AddListBoxSCol(uint32_t controlId, int32_t px, int32_t py, int32_t w,
                                int32_t rowHeight, int32_t rowCount, CGUIListBoxSCol** out) {
  return AddShapedList(out, controlId, px, py, w, rowHeight, rowCount, w, 1);
}

bool CGUIDialog::AddListBoxPShop(uint32_t controlId, int32_t px, int32_t py, int32_t w,
                                 int32_t rowHeight, int32_t rowCount, uint8_t isFixed,
                                 CGUIListBoxPShop** out) {
  return AddShapedList(out, controlId, px, py, w, rowHeight, rowCount, w, isFixed);
}

// The multi-column list is twice as wide as the width it keeps.
bool CGUIDialog::AddListBoxMCol(uint32_t controlId, int32_t px, int32_t py, int32_t w,
                                int32_t rowHeight, int32_t rowCount, CGUIListBoxMCol** out) {
  return AddShapedList(out, controlId, px, py, w, rowHeight, rowCount, 2 * w, 1);
}

bool CGUIDialog::AddListBoxTree(uint32_t controlId, int32_t px, int32_t py, int32_t w,
                                int32_t rowHeight, int32_t rowCount, CGUIListBoxTree** out) {
  return AddShapedList(out, controlId, px, py, w, rowHeight, rowCount, w, 1);
}

#undef VM_FINISH_OR_FAIL

void CGUIDialog::IndexTypes() const {
  // A counting sort: each type's controls keep their array order.
  std::array<uint32_t, kIndexedTypes + 1> next{};
  // Each count goes one place above its type, so that the running sum turns next[t] into the first
  // position of type t. For controls of types 2, 0, 2 the counts are next[1] = 1 and next[3] = 2,
  // and the sums are 0, 1, 1, 3: type 0 starts at 0 and type 2 at 1.
  for (int32_t i = 0; i < controls.GetSize(); ++i)
    if (const CGUIControl* c = controls.GetAt(i); c != nullptr && c->type < kIndexedTypes)
      ++next[c->type + 1];
  for (uint32_t t = 1; t <= kIndexedTypes; ++t) next[t] += next[t - 1];
  // The starts are copied before the last loop, which moves the entries of next forward as write
  // positions. Null entries and types outside the indexed range are left out.
  typeStart_ = next;
  byType_.resize(next[kIndexedTypes]);
  for (int32_t i = 0; i < controls.GetSize(); ++i)
    if (CGUIControl* c = controls.GetAt(i); c != nullptr && c->type < kIndexedTypes)
      byType_[next[c->type]++] = c;
  indexedControls_ = controls.Generation();
}

CGUIControl* CGUIDialog::GetControl(uint32_t controlId, uint32_t typeCode) const {
  // Types beyond the index are searched directly. Both paths give the first control in array order
  // that has this id and this type.
  if (typeCode >= kIndexedTypes) {
    for (int32_t i = 0; i < controls.GetSize(); ++i) {
      CGUIControl* c = controls.GetAt(i);
      if (c != nullptr && c->id == controlId && c->type == typeCode) return c;
    }
    return nullptr;
  }
  // Only a changed array triggers a rebuild. A control's type must therefore be settled before it
  // is added and stay the same; a changed id needs no rebuild.
  if (indexedControls_ != controls.Generation()) IndexTypes();
  for (uint32_t k = typeStart_[typeCode]; k < typeStart_[typeCode + 1]; ++k)
    if (byType_[k]->id == controlId) return byType_[k];
  return nullptr;
}

// The type is ignored here, so if controls of different types share an id, the one added earlier
// is returned.
CGUIControl* CGUIDialog::GetControlById(uint32_t controlId) const {
  for (int32_t i = 0; i < controls.GetSize(); ++i) {
    CGUIControl* c = controls.GetAt(i);
    if (c != nullptr && c->id == controlId) return c;
  }
  return nullptr;
}

CGUIButton* CGUIDialog::GetButton(uint32_t c) const {
  // The cast relies on the type code: GetControl returns only a control whose type is exactly
  // kGuiButton, or null, which the cast passes on. A class derived from CGUIButton with its own
  // code is not found here. The getters below work the same way.
  return static_cast<CGUIButton*>(GetControl(c, kGuiButton));
}
CGUISlot* CGUIDialog::GetSlot(uint32_t c) const {
  return static_cast<CGUISlot*>(GetControl(c, kGuiSlot));
}
CGUIStatic* CGUIDialog::GetStatic(uint32_t c) const {
  return static_cast<CGUIStatic*>(GetControl(c, kGuiStatic));
}
CGUICheckBox* CGUIDialog::GetCheckBox(uint32_t c) const {
  return static_cast<CGUICheckBox*>(GetControl(c, kGuiCheckBox));
}
CGUIRadioButton* CGUIDialog::GetRadioButton(uint32_t c) const {
  return static_cast<CGUIRadioButton*>(GetControl(c, kGuiRadioButton));
}
CGUIIMEEditBox* CGUIDialog::GetIMEEditBox(uint32_t c) const {
  return static_cast<CGUIIMEEditBox*>(GetControl(c, kGuiIMEEditBox));
}
CGUIListBoxPShop* CGUIDialog::GetPShopListBox(uint32_t c) const {
  return static_cast<CGUIListBoxPShop*>(GetControl(c, kGuiListBoxPShop));
}
CGUIListControl* CGUIDialog::GetListControl(uint32_t c) const {
  return static_cast<CGUIListControl*>(GetControl(c, kGuiListControl));
}
CGUIListBoxSCol* CGUIDialog::GetSColListBox(uint32_t c) const {
  return static_cast<CGUIListBoxSCol*>(GetControl(c, kGuiListBoxSCol));
}
CGUIListBoxMCol* CGUIDialog::GetListBoxMCol(uint32_t c) const {
  return static_cast<CGUIListBoxMCol*>(GetControl(c, kGuiListBoxMCol));
}

CGUIControl* CGUIDialog::GetControlAtPoint(int32_t px, int32_t py) const {
  if (!visible) return nullptr;
  // The search runs from the last control to the first, so where two overlap the later one wins. A
  // hidden control is passed over and the one beneath it can still be found.
  for (int32_t i = controls.GetSize() - 1; i >= 0; --i) {
    CGUIControl* c = controls.GetAt(i);
    if (c != nullptr && c->ContainsPoint(px, py) && c->visible) return c;
  }
  return nullptr;
}

void CGUIDialog::ClearRadioButtonGroup(int32_t group) {
  for (int32_t i = 0; i < controls.GetSize(); ++i) {
    CGUIControl* c = controls.GetAt(i);
    if (c == nullptr || c->type != kGuiRadioButton) continue;
    auto* radio = static_cast<CGUIRadioButton*>(c);
    if (radio->group != group) continue;
    // Every button of the group ends up unchecked, so one that should be checked has to be set
    // after this call.
    radio->SetChecked(0, 0, 0);
    radio->frameIndex = 0;
  }
}

bool CGUIDialog::HasControl(const CGUIControl* control) const {
  return control != nullptr && controls.IndexOf(const_cast<CGUIControl*>(control)) >= 0;
}

void CGUIDialog::RemoveControlAt(int32_t position) {
  CGUIControl* c = controls.GetAt(position);
  // The control leaves the array before it is destroyed, so neither its destructor nor code still
  // running in a handler finds it through this dialog.
  controls.Remove(position);
  DestroyControl(c);
}

void CGUIDialog::RemoveControl(uint32_t controlId) {
  for (int32_t i = 0; i < controls.GetSize(); ++i) {
    CGUIControl* c = controls.GetAt(i);
    if (c == nullptr || c->id != controlId) continue;
    // This takes the focus from whichever control has it, even one in another dialog, and not only
    // from the control being removed. For the exempt ids the focus stays, unless the removed
    // control holds it itself; then DestroyControl drops the pointer without a focus-out.
    if (!KeepsFocusOnRemoval(controlId)) ClearFocus();
    RemoveControlAt(i);
    return;
  }
}

void CGUIDialog::RemoveNonFixed(const uint32_t* keep, int32_t keepCount) {
  int32_t i = 0;
  while (i < controls.GetSize()) {
    CGUIControl* c = controls.GetAt(i);
    bool stays = c == nullptr || c->fixed;
    for (int32_t k = 0; !stays && k < keepCount; ++k) stays = c->id == keep[k];
    // The position advances only past a control that stays. After a removal the next control has
    // moved into the same position, and advancing would skip it. Null entries count as staying.
    if (stays) {
      ++i;
      continue;
    }
    ClearFocus();
    RemoveControlAt(i);
  }
}

void CGUIDialog::RemoveNonFixedControls() {
  RemoveNonFixed(nullptr, 0);
}

void CGUIDialog::RemoveNonFixedControlsExcept(uint32_t id1, uint32_t id2, uint32_t id3,
                                              uint32_t id4, uint32_t id5) {
  // Repeating an id does no harm, so a caller with fewer than five to keep can pass the same one
  // several times.
  const uint32_t keep[5] = {id1, id2, id3, id4, id5};
  RemoveNonFixed(keep, 5);
}

void CGUIDialog::RemoveAllControls() {
  for (int32_t i = 0; i < controls.GetSize(); ++i) {
    CGUIControl* c = controls.GetAt(i);
    if (c == nullptr) continue;
    // The pointers are dropped without a focus-out, as the dialog is being emptied.
    if (c == GUIFocusControl) GUIFocusControl = nullptr;
    if (c == GUIHoverControl) GUIHoverControl = nullptr;
  }
  // Take the array first: a control's destructor must not see half-removed storage.
  const int32_t n = controls.GetSize();
  // The copy also takes in fixed controls and null entries; DestroyControl ignores the latter. An
  // empty array gives an empty copy.
  std::vector<CGUIControl*> doomed(controls.GetData(), controls.GetData() + n);
  controls.RemoveAll();
  for (CGUIControl* c : doomed) DestroyControl(c);
}

// Looks through the slots of visible dialogs for one that refers to the given content or to the
// held item. On a match it drops the held item, shows a red notice and returns true; the first
// matching slot decides which text appears.
bool CheckDraggedItemInSlots(uint32_t contentValue, uint32_t contentId, uint8_t byArguments) {
  auto cancel = [](int32_t textId) {
    HeldItemRef.Clear();
    const char16_t* text = StringText(textId);
    MainNoticeLines.AddLine(text, 255, 50, 50, 1600);
    return true;
  };
  GrowableArray<CGUIDialog*>& list = GUIManager.dialogList;
  for (int32_t i = 0; i + 1 < list.GetSize(); ++i) {
    CGUIDialog* d = list.GetAt(i);
    if (d == nullptr) return false;
    if (!d->visible) continue;
    for (int32_t k = 0; k < d->controls.GetSize(); ++k) {
      CGUIControl* c = d->controls.GetAt(k);
      if (c == nullptr || c->type != kGuiSlot) continue;
      auto* slot = static_cast<CGUISlot*>(d->GetControl(c->id, kGuiSlot));
      if (slot == nullptr) continue;
      const auto id = static_cast<uint32_t>(slot->SourceList);
      const auto value = static_cast<uint32_t>(slot->SourceIndex);
      // With byArguments set, only the passed pair counts and the held item is not consulted,
      // although a match still clears it.
      if (byArguments) {
        if (id == contentId && value == contentValue) return cancel(1074334);
        continue;
      }
      // A negative itemId means that nothing is held, so no slot can match in this mode.
      if (HeldItemRef.itemId < 0) continue;
      // The order picks the message. With container 3 and cell 12 held and contentValue 7, a slot
      // on 3 and 12 gives text 1074334, and a slot on 3 and 7 gives 1010062.
      if (id == HeldItemRef.container && value == HeldItemRef.cell) return cancel(1074334);
      if (value == contentValue && id == HeldItemRef.container) return cancel(1010062);
      // This test does not depend on what the slot refers to: while the select box is open, an
      // item id from 8856000 to 8856999, both included, is refused at the first slot that reaches
      // it.
      if (HeldItemRef.itemId >= 8856000 && HeldItemRef.itemId <= 8856999 &&
          IsDialogVisible(kSelectBoxDialogId))
        return cancel(1010062);
    }
  }
  return false;
}

}  // namespace vaelmoor
