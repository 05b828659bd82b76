#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/login_chapter.h"
#include "gui/gui_dialog.h"
#include "gui/login_dialog_ids.h"

namespace vaelmoor {

class jSprite;
class CGUIIMEEditBox;
class CGUIButton;

// The event callback of the login and message dialogs: a click of the start button sends the
// login request; the select screens answer their popups; other events are dropped.
uint32_t OnLoginGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control);

// The login chapter's screen on the GUI toolkit: the picture "Login.spr", the login dialog
// 30000 with its account and password boxes and start and end buttons, and the message popup.
// Owned by the login chapter; main thread.
class GuiLoginScreen : public LoginScreenView {
 public:
  GuiLoginScreen();
  ~GuiLoginScreen() override;

  void Build() override;
  void Draw() override;
  void RouteMouse(MouseSlot slot, ChapterWindow window, uint32_t message, uint32_t wparam,
                  uint32_t lparam, int32_t x, int32_t y) override;
  void ReleaseBackground() override;

  std::u16string AccountText() const override;
  std::u16string PasswordText() const override;
  void ClearPassword() override;
  void ClearAccount() override;
  void SetButtonsPressed(bool pressed) override;
  void FocusPassword() override;
  void FocusAccount() override;

  // A key message of the login chapter (the window procedure's key routing).
  void RouteKey(uint32_t message, uint64_t wparam, int64_t lparam);

  CGUIDialog& dialog() { return dialog_; }
  jSprite* background() const { return background_.get(); }

 private:
  CGUIIMEEditBox* Box(uint32_t id) const;

  CGUIDialog dialog_;
  std::unique_ptr<jSprite> background_;
};

}  // namespace vaelmoor
