#pragma once

#include <cstdint>
#include <vector>

#include "gui/growable_array.h"

namespace vaelmoor {

class CGUIDialog;
class CGUIControl;

// Holds every dialog in two lists: the HUD list (drawn first, searched last, fixed order) and
// the dialog list in z-order (index 0 the bottom, the last entry the top). It routes mouse
// messages to the dialogs and draws them once per frame. It never deletes a dialog. Main thread.
class CGUIManager {
 public:
  CGUIManager() = default;
  virtual ~CGUIManager() = default;
  CGUIManager(const CGUIManager&) = delete;
  CGUIManager& operator=(const CGUIManager&) = delete;

  // True only while the GUI is blocked; false whoever handled the message.
  bool DispatchMouse(void* window, uint32_t message, uint64_t wParam, int64_t lParam);
  void RenderDialogs();

  // The topmost dialog (last entry of the dialog list), null when the list is empty.
  CGUIDialog* TopDialog() const;
  // The first dialog with that id in the dialog list, the HUD list or the message popup.
  CGUIDialog* FindDialog(uint32_t dialogId) const;
  // Whether some dialog with that id is visible.
  bool IsDialogVisible(uint32_t dialogId) const;
  // The first shown dialog with that id, as FindDialog looks (an id several windows carry names
  // the one on screen); null when none is shown.
  CGUIDialog* FindShownDialog(uint32_t dialogId) const;
  // The first dialog of the dialog list, then the HUD list, that holds a control with that id.
  CGUIDialog* DialogHoldingControl(uint32_t controlId) const;

  GrowableArray<CGUIDialog*> hudList;
  GrowableArray<CGUIDialog*> dialogList;

 private:
  void BringToTop(int32_t position);
  void PressOutsideDialogs(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                           int64_t lParam);
  bool MayRise(const CGUIDialog* dialog) const;
  bool ControlUncovered(const CGUIControl* control, int32_t position, int32_t px, int32_t py) const;

  // The lists' dialogs by id, for the lookups the frame makes by the hundred. Built again once
  // either list changed, when the dialog found no longer has the id, or when an id the index
  // lacks is found by a walk of the lists (a listed dialog that took it later).
  struct IdEntry {
    uint32_t id;
    bool shared;  // more than one listed dialog has this id
    CGUIDialog* first;
  };
  const IdEntry* FindIdEntry(uint32_t dialogId) const;
  // The first listed dialog with the id (a shown one, with `visibleOnly`), by a walk; null when
  // none.
  CGUIDialog* ListedDialog(uint32_t dialogId, bool visibleOnly) const;
  void IndexIds() const;
  mutable std::vector<IdEntry> idIndex_;
  mutable uint64_t indexedDialogs_ = ~uint64_t{0};
  mutable uint64_t indexedHud_ = ~uint64_t{0};

  // The drawing pass from list position `first` on, reading each dialog's flag as it comes.
  void RenderDialogsFrom(int32_t first);
  // The positions of the dialog list's shown dialogs in list order: most listed dialogs are
  // hidden, and reading each one's flag every frame is a cache miss per dialog. Built again once
  // the list changed or any dialog's flag did (DialogShownFlag::Changes).
  void IndexShown();
  std::vector<int32_t> shownAt_;
  uint64_t shownDialogs_ = ~uint64_t{0};
  uint64_t shownChanges_ = ~uint64_t{0};
};

extern CGUIManager GUIManager;
// The dialog that took the last button press; null when none.
extern CGUIDialog*& ActiveDialog;
// The companion dialog of dialog 36000 (user info), set by the dialog builder; null when none.
// A button release in a visible dialog 36000 hides it.
extern CGUIDialog*& UserInfoCompanionDialog;

// The messenger menu entry the player really selected: the friend list's sort tab, which the
// tab's click, the window's opening and its close set; the tabs' hover lets go of any other.
extern int32_t& MessengerSelectedMenuId;

// Shorthands over GUIManager.
CGUIDialog* FindDialog(uint32_t dialogId);
bool IsDialogVisible(uint32_t dialogId);

}  // namespace vaelmoor
