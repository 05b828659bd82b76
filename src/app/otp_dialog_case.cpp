#include "app/otp_dialog_case.h"

#include <string>

#include "app/login_chapter.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "net/channel_server.h"
#include "net/packet.h"
#include "resources/text_codec.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr size_t kCodeBufferUnits = 8;
constexpr size_t kCodeLength = 6;
constexpr int32_t kWrongLengthText = 100301;

CGUIIMEEditBox* CodeBox(CGUIDialog* dialog) {
  return dialog != nullptr ? dialog->GetIMEEditBox(OtpDialogCase::kCodeBoxId) : nullptr;
}

void CloseDialog(CGUIDialog* dialog) {
  if (CGUIIMEEditBox* box = CodeBox(dialog)) box->buffer.Clear();
  if (dialog != nullptr) dialog->SetVisible(0);
}

}  // namespace

void OnOtpConfirm(CGUIDialog* dialog) {
  const CGUIIMEEditBox* box = CodeBox(dialog);
  std::u16string code = box != nullptr ? box->buffer.text : std::u16string();
  // The code is read into a fixed buffer: one that does not fit reads as empty.
  if (code.size() >= kCodeBufferUnits) code.clear();
  if (code.size() != kCodeLength) {
    ShowTextBox(kWrongLengthText);
    return;
  }
  CPacketGoogleOTPLogin packet;
  packet.one_time_password = EncodeText(code, kCodeBufferUnits);
  GetChannelServer().SendPacket(packet);
  CloseDialog(dialog);
  g_MyLogin.SetLoginState(1);
}

void OnOtpCancel(CGUIDialog* dialog) {
  CloseDialog(dialog);
  LoginScreenView& view = g_MyLogin.view();
  view.ClearAccount();
  view.ClearPassword();
  // The start and end buttons take presses again.
  view.SetButtonsPressed(false);
  LoginRequestPending = 0;
  view.FocusAccount();
  g_MyLogin.SetLoginState(0);
}

bool OtpDialogCase::OnGuiEvent(GuiEvent& event) {
  CGUIDialog* dialog = event.control != nullptr ? event.control->dialog : nullptr;
  if (event.id == kConfirmId)
    OnOtpConfirm(dialog);
  else
    OnOtpCancel(dialog);
  return true;
}

}  // namespace vaelmoor
