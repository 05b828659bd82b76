#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The fixed per-dialog rules of the game that run inside a dialog's message routing (list
// synchronisation, forwards to feature objects, the held-item and item-drop rules). Implemented by
// the features that own them; main thread, called from CGUIDialog::MsgProc.
class DialogRoutingPort {
 public:
  virtual ~DialogRoutingPort() = default;
  // Every mouse message before the hit test.
  virtual void SyncLists(CGUIDialog& dialog, uint32_t message, int32_t x, int32_t y,
                         uint64_t wParam, int64_t lParam) = 0;
  // The list resizes of the routing's tail.
  virtual void TailResizes(CGUIDialog& dialog) = 0;
  // After the hit control handled a mouse message.
  virtual void AfterControlMouse(CGUIDialog& dialog, uint32_t message, uint64_t wParam,
                                 int64_t lParam) = 0;
  // A left down on no control: true takes it away (the routing answers true at once).
  virtual bool TakeEmptyLeftDown(CGUIDialog& dialog, int32_t x, int32_t y, uint64_t wParam,
                                 int64_t lParam) = 0;
  // A left down on no control, after the focus drop: the held-item and drop rules. True ends the
  // routing with false.
  virtual bool EmptyLeftDownRules(CGUIDialog& dialog, int32_t x, int32_t y, bool inside) = 0;
  // A move on no control.
  virtual void EmptyMove(CGUIDialog& dialog, int32_t x, int32_t y, uint64_t wParam,
                         int64_t lParam) = 0;
  // A right down on no control.
  virtual void EmptyRightDown(CGUIDialog& dialog, uint64_t wParam, int64_t lParam) = 0;
};

// Installed until the owner installs its own: no list synchronised; no resize; nothing forwarded;
// nothing taken; the routing goes on; nothing on a move; nothing on a right down.
class NullDialogRoutingPort final : public DialogRoutingPort {
 public:
  void SyncLists(CGUIDialog&, uint32_t, int32_t, int32_t, uint64_t, int64_t) override {}
  void TailResizes(CGUIDialog&) override {}
  void AfterControlMouse(CGUIDialog&, uint32_t, uint64_t, int64_t) override {}
  bool TakeEmptyLeftDown(CGUIDialog&, int32_t, int32_t, uint64_t, int64_t) override {
    return false;
  }
  bool EmptyLeftDownRules(CGUIDialog&, int32_t, int32_t, bool) override { return false; }
  void EmptyMove(CGUIDialog&, int32_t, int32_t, uint64_t, int64_t) override {}
  void EmptyRightDown(CGUIDialog&, uint64_t, int64_t) override {}
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetDialogRoutingPort(DialogRoutingPort* port);
DialogRoutingPort& GetDialogRoutingPort();

}  // namespace vaelmoor
