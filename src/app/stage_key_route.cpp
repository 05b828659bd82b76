#include "app/stage_key_route.h"

#include "gui/chat_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "stage/my_stage.h"

namespace vaelmoor {

namespace {

bool Offer(CGUIDialog* dialog, uint32_t message, uint64_t wparam, int64_t lparam) {
  return dialog != nullptr && dialog->MsgProc(nullptr, message, wparam, lparam);
}

// The popup's own text box (the whisper name) has the keyboard: its Enter is the box's, which
// clicks the popup's OK; the stage's key pass has no answer for such a box.
bool PopupTextBoxFocused() {
  return SystemMessageDialog.visible && GUIFocusControl != nullptr &&
         GUIFocusControl->dialog == &SystemMessageDialog && GUIFocusControl->type == kGuiIMEEditBox;
}

// A shown window of the stage whose control has the keyboard though another window lies on
// top: the cash shop's gift window gives its receiver box the focus without being raised (the
// shop draws its windows itself, so no drawing pass brings it up).
CGUIDialog* FocusedDialogBelow(const CGUIDialog* top) {
  if (GUIFocusControl == nullptr) return nullptr;
  CGUIDialog* d = GUIFocusControl->dialog;
  if (d == nullptr || d == top || d == &SystemMessageDialog || !d->visible) return nullptr;
  return GUIManager.dialogList.IndexOf(d) >= 0 ? d : nullptr;
}

}  // namespace

void RouteStageKeys(uint32_t message, uint64_t wparam, int64_t lparam) {
  // The stage's own key operation does nothing; without a stage there are no dialogs to ask.
  if (g_pMyStage == nullptr) return;
  CGUIDialog* top = GUIManager.TopDialog();
  if (top != nullptr && top->visible && top != &SystemMessageDialog &&
      Offer(top, message, wparam, lparam))
    return;
  CGUIDialog* focused = FocusedDialogBelow(top);
  if (Offer(focused, message, wparam, lparam)) return;
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  if (chat != nullptr && chat != top && chat != focused && Offer(chat, message, wparam, lparam))
    return;
  // The stage's key pass answers the popup's Enter; the same press is not answered twice.
  if (wparam == VK_RETURN && (message == WM_KEYDOWN || message == WM_CHAR)) {
    if (message == WM_KEYDOWN && PopupTextBoxFocused())
      SystemMessageDialog.MsgProc(nullptr, message, wparam, lparam);
    return;
  }
  if (SystemMessageDialog.visible) SystemMessageDialog.MsgProc(nullptr, message, wparam, lparam);
}

}  // namespace vaelmoor
