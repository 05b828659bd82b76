#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The fixed per-dialog rules of the game that run inside a dialog's message routing (list
// synchronisation, forwards to feature objects, the held-item and item-drop rules). Filled by
// the features that own them; every default does nothing and lets the routing go on. Main
// thread, called from CGUIDialog::MsgProc.
struct DialogRoutingHooks {
  // Every mouse message before the hit test; and the list resizes of the routing's tail.
  void (*syncLists)(CGUIDialog& dialog, uint32_t message, int32_t x, int32_t y, uint64_t wParam,
                    int64_t lParam) = nullptr;
  void (*tailResizes)(CGUIDialog& dialog) = nullptr;
  // After the hit control handled a mouse message.
  void (*afterControlMouse)(CGUIDialog& dialog, uint32_t message, uint64_t wParam,
                            int64_t lParam) = nullptr;
  // A left down on no control: true takes it away (the routing answers true at once).
  bool (*takeEmptyLeftDown)(CGUIDialog& dialog, int32_t x, int32_t y, uint64_t wParam,
                            int64_t lParam) = nullptr;
  // A left down on no control, after the focus drop: the held-item and drop rules. True ends
  // the routing with false.
  bool (*emptyLeftDownRules)(CGUIDialog& dialog, int32_t x, int32_t y, bool inside) = nullptr;
  // A move or right down on no control.
  void (*emptyMove)(CGUIDialog& dialog, int32_t x, int32_t y, uint64_t wParam,
                    int64_t lParam) = nullptr;
  void (*emptyRightDown)(CGUIDialog& dialog, uint64_t wParam, int64_t lParam) = nullptr;
  // The end of dialog 19400's caption drag writes the interface settings.
  void (*saveInterfaceSettings)() = nullptr;
  // The current map's theme is 77: hovering sets no hover flag.
  bool (*inTheme77Map)() = nullptr;
  // The input popup (dialog 33000) and its edit box 33002, which take the focus after a
  // button-up while the popup is shown; null when the popup is not built.
  CGUIDialog* (*inputPopupDialog)() = nullptr;
};

DialogRoutingHooks& GetDialogRoutingHooks();

}  // namespace vaelmoor
