#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "device/sprite_texture_budget.h"
#include "gui/growable_array.h"
#include "gui/gui_control.h"
#include "platform/rect.h"

namespace vaelmoor {

class jSprite;
class CGUISlot;
class CGUIStatic;
class CGUIButton;
class CGUICheckBox;
class CGUIRadioButton;
class CGUIComboBox;
class CGUISlider;
class CGUISlider_Opacity;
class CGUIIMEEditBox;
class CGUIListBox;
class CGUIListBoxPShop;
class CGUIListControl;
class CGUIInvenListBox;
class CGUIListBoxSCol;
class CGUIListBoxMCol;
class CGUIListBoxTree;

// Receives (event code, control id, control); the result is ignored by the toolkit.
using GUIEventCallback = uint32_t (*)(uint32_t eventCode, uint32_t controlId, CGUIControl* control);

// How a dialog's background frame is drawn: plain, opaque (colour 0xFFFFFFFF), faded (alpha 180)
// or with the dialog's opacity as its alpha.
enum DialogBackgroundMode : int {
  kBackgroundPlain = 0,
  kBackgroundOpaque = 1,
  kBackgroundFaded = 2,
  kBackgroundWithOpacity = 3
};

// The dialog id of the message popup, which several rules of the toolkit single out.
inline constexpr uint32_t kSystemMessageDialogId = 31000;

// CGUIDialog::visible: the byte itself, but a change of its value also moves one process-wide
// count, so that what is worked out from which dialogs show (the manager's list of the shown
// dialogs) can tell it is stale without reading every dialog. The count only ever grows, so a
// count kept from before can never be met again by chance. The flag's address is also the
// dialog's owner of the sprite frames it draws: a dialog hidden closes them (SpriteTextureBudget).
// Main thread, like all toolkit data.
class DialogShownFlag {
 public:
  DialogShownFlag() = default;
  DialogShownFlag(const DialogShownFlag&) = default;
  DialogShownFlag& operator=(const DialogShownFlag& other) { return *this = other.value_; }
  DialogShownFlag& operator=(uint8_t value) {
    if (value != value_) {
      if (value == 0) SpriteTextureBudget::OwnerClosed(this);
      value_ = value;
      ++changes_;
    }
    return *this;
  }
  operator uint8_t() const { return value_; }

  // Moves whenever some dialog's flag takes another value.
  static uint64_t Changes() { return changes_; }

 private:
  uint8_t value_ = 0;
  static inline uint64_t changes_ = 0;
};

// A window of the game's interface: a rectangle with an optional background sprite and the
// controls it creates, owns, looks up by (id, type code) and deletes. Dialogs are long-lived
// objects that the dialog builders fill; main thread only.
class CGUIDialog {
 public:
  CGUIDialog();
  virtual ~CGUIDialog();
  CGUIDialog(const CGUIDialog&) = delete;
  CGUIDialog& operator=(const CGUIDialog&) = delete;

  virtual void OnFocusIn();
  virtual void OnFocusOut();

  // Visibility, position and rectangles.
  void SetVisible(uint8_t show);
  void SetLocation(int32_t newX, int32_t newY);
  void UpdateRect();
  void Refresh();
  void CenterOnScreen(int32_t dx, int32_t dy);
  void SetFrameStyle(int32_t style);

  // Focus and events.
  void RequestFocus(CGUIControl* control);
  static void ClearFocus();
  uint32_t SendEvent(uint32_t eventCode, uint8_t fromUser, CGUIControl* control);

  // Registration and factories. Each factory writes the new control (null when it could not be
  // made) to `out` when given; false when it could not be made or registered.
  bool InitControl(CGUIControl* control);
  bool AddControl(CGUIControl* control);
  bool AddSlot(uint32_t controlId, int32_t px, int32_t py, uint32_t slotKind, int32_t w, int32_t h,
               uint8_t isFixed, CGUISlot** out);
  bool AddStatic(uint32_t controlId, int32_t px, int32_t py, jSprite* image, uint32_t ignored,
                 uint8_t isFixed, CGUIStatic** out);
  bool AddButton(uint32_t controlId, int32_t px, int32_t py, jSprite* image, uint32_t userValue,
                 uint8_t isFixed, CGUIButton** out);
  bool AddTextButton(uint32_t controlId, int32_t px, int32_t py, const char16_t* text,
                     uint8_t isFixed, CGUIButton** out);
  bool AddCheckBox(uint32_t controlId, int32_t px, int32_t py, jSprite* image, uint32_t ignored,
                   uint8_t isFixed, uint8_t checked, CGUICheckBox** out);
  bool AddRadioButton(uint32_t controlId, int32_t group, int32_t px, int32_t py, jSprite* image,
                      uint32_t ignored, uint8_t isFixed, uint8_t checked, CGUIRadioButton** out);
  bool AddListBox(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h, jSprite* image,
                  uint32_t ignored, uint32_t style, CGUIListBox** out);
  bool AddListControl(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h,
                      int32_t columns, jSprite* image, uint32_t ignored, uint32_t style,
                      CGUIListControl** out);
  bool AddInvenListBox(uint32_t controlId, int32_t px, int32_t py, int32_t cellWidth,
                       int32_t cellHeight, int32_t columns, int32_t rows, CGUIInvenListBox** out);
  bool AddIMEEditBox(uint32_t controlId, const char16_t* text, int32_t byteLimit,
                     int32_t widthLimit, int32_t px, int32_t py, int32_t w, int32_t h,
                     uint8_t isFixed, CGUIIMEEditBox** out);
  bool AddSlider(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h, int32_t minimum,
                 int32_t maximum, int32_t startValue, uint8_t isFixed, CGUISlider** out);
  bool AddSliderOpacity(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h,
                        int32_t minimum, int32_t maximum, int32_t startValue, uint8_t isFixed,
                        CGUISlider_Opacity** out);
  bool AddComboBox(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t h, jSprite* image,
                   uint32_t userValue, uint32_t ignored, CGUIComboBox** out);
  bool AddListBoxSCol(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t rowHeight,
                      int32_t rowCount, CGUIListBoxSCol** out);
  bool AddListBoxPShop(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t rowHeight,
                       int32_t rowCount, uint8_t isFixed, CGUIListBoxPShop** out);
  bool AddListBoxMCol(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t rowHeight,
                      int32_t rowCount, CGUIListBoxMCol** out);
  bool AddListBoxTree(uint32_t controlId, int32_t px, int32_t py, int32_t w, int32_t rowHeight,
                      int32_t rowCount, CGUIListBoxTree** out);

  // Lookup: the first non-null control in array order. The typed lookups read only the controls
  // of their type (see byType_); GetControlById and the others walk the array.
  CGUIControl* GetControl(uint32_t controlId, uint32_t typeCode) const;
  CGUIControl* GetControlById(uint32_t controlId) const;
  CGUIButton* GetButton(uint32_t controlId) const;
  CGUISlot* GetSlot(uint32_t controlId) const;
  CGUIStatic* GetStatic(uint32_t controlId) const;
  CGUICheckBox* GetCheckBox(uint32_t controlId) const;
  CGUIRadioButton* GetRadioButton(uint32_t controlId) const;
  CGUIIMEEditBox* GetIMEEditBox(uint32_t controlId) const;
  CGUIListBoxPShop* GetPShopListBox(uint32_t controlId) const;
  CGUIListControl* GetListControl(uint32_t controlId) const;
  CGUIListBoxSCol* GetSColListBox(uint32_t controlId) const;
  CGUIListBoxMCol* GetListBoxMCol(uint32_t controlId) const;
  CGUIControl* GetControlAtPoint(int32_t px, int32_t py) const;
  void ClearRadioButtonGroup(int32_t group);
  // True when the control is (still) one of this dialog's.
  bool HasControl(const CGUIControl* control) const;

  // Removal. Removed controls are deleted once no message handler is running any more.
  void RemoveControl(uint32_t controlId);
  void RemoveNonFixedControls();
  void RemoveNonFixedControlsExcept(uint32_t id1, uint32_t id2, uint32_t id3, uint32_t id4,
                                    uint32_t id5);
  void RemoveAllControls();

  // Message routing, dragging and drawing.
  bool MsgProc(void* window, uint32_t message, uint64_t wParam, int64_t lParam);
  void UpdateHoverControl(int32_t px, int32_t py);
  void SnapToEdges(int32_t mouseX, int32_t mouseY, int32_t dx, int32_t dy);
  void OnRender();
  // Pieces of the drawing that the per-id drawing rules put together: the background in a mode,
  // the visible controls in array order (but the skipped ids), a control by (id, type) whether
  // visible or not, and every visible control with an id.
  void DrawBackground(int mode);
  void DrawControls(const uint32_t* skip, int32_t skipCount);
  void RenderNamed(uint32_t controlId, uint32_t typeCode);
  void RenderVisibleWithId(uint32_t controlId);

  uint32_t id = 0;
  DialogShownFlag visible;
  uint8_t focus = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t frameIndex = 0;  // background frame
  int16_t captionHeight = 0;
  Rect rect;
  uint8_t snappedX = 0;
  uint8_t snappedY = 0;
  int32_t gameValues[11] = {};  // [0]: the message popup's context value
  GUIEventCallback callback = nullptr;
  jSprite* sprite = nullptr;   // background, not owned
  int32_t moreValues[2] = {};  // [1]: the message popup's text height
  // Set by the game's handlers only (the registration dialog keeps a placed item's pocket).
  int32_t userValue = 0;
  uint8_t opacity = 0xFF;
  CGUIDialog* next = nullptr;  // a ring of one: both point at the dialog itself
  CGUIDialog* previous = nullptr;
  GrowableArray<CGUIControl*> controls;  // owning

 private:
  // The controls by type code, each type's in array order: a frame makes hundreds of typed
  // lookups, mostly in dialogs where few controls or none have the type asked for, and a walk of
  // the array reads every control. Built again once the array changed (its generation moved); the
  // ids are read from the controls themselves, so a control renumbered in place is found under
  // its new id and the first of a type in array order still wins. A control's type is fixed by
  // its class; a type code past the toolkit's takes the walk.
  static constexpr uint32_t kIndexedTypes = kGuiListBoxTree + 1;
  void IndexTypes() const;
  mutable uint64_t indexedControls_ = ~uint64_t{0};
  // Type t's controls are byType_[typeStart_[t]] up to byType_[typeStart_[t + 1]].
  mutable std::array<uint32_t, kIndexedTypes + 1> typeStart_{};
  mutable std::vector<CGUIControl*> byType_;

  void RemoveControlAt(int32_t position);
  void RemoveNonFixed(const uint32_t* keep, int32_t keepCount);
  template <typename T>
  bool Create(T** out, T*& control);
  template <typename T>
  bool AddShapedList(T** out, uint32_t controlId, int32_t px, int32_t py, int32_t w,
                     int32_t rowHeight, int32_t rowCount, int32_t sizeWidth, uint8_t isFixed);
  bool FinishFactory(CGUIControl* control, uint32_t controlId, int32_t px, int32_t py);
  void SizeToSprite(CGUIControl* control, jSprite* image);
  void DimScreen();
};

// Looks for an item slot of a visible managed dialog that already shows the item in question
// and, when one does, drops the held item with a notice. `byArguments` matches the slot's
// content id and value against the arguments; otherwise against the held item.
bool CheckDraggedItemInSlots(uint32_t contentValue, uint32_t contentId, uint8_t byArguments);

// Toolkit-wide dialog state (main thread).
extern uint8_t& GUIDialogDragging;
extern uint8_t& GUIDialog19400Dragging;
// Ends any dialog drag, the notice window's with it (left set, its panel would stay dark over the
// stage); true when the notice window was being dragged.
bool EndDialogDrag();
extern int32_t& GUISnapAccumX;
extern int32_t& GUISnapAccumY;

}  // namespace vaelmoor
