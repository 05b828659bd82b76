#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/chapter_machine.h"
#include "platform/secret_wipe.h"

namespace vaelmoor {

// Values of the last login request. The login link, the connection thread and the stage read
// them later; only SendLoginRequest writes them (main thread).
extern int16_t& LoginKey;  // 1000..9999
extern uint16_t& SavedLoginKey;
// The digest text and mask of the last request: the same storage the login link's re-login
// sends again (KeptPasswordProof, KeptProofMask).
extern std::string& SavedLoginDigest;
extern std::atomic<uint32_t>& SavedLoginMask;
// Set while a login request waits for its answer; the login link clears it (LoginRequestSent).
extern std::atomic<uint8_t>& LoginRequestPending;

inline constexpr size_t kLoginIdChars = 19;
inline constexpr size_t kLoginPasswordChars = 255;
inline constexpr size_t kLoginFieldBytes = 255;

// What the login screen shows through the GUI toolkit: the two edit boxes, the two buttons,
// the message dialog. The GUI installs its own view; the plain one keeps the texts itself so
// the chapter runs (and tests) without a toolkit. Main thread.
class LoginScreenView {
 public:
  enum class MouseSlot { kLButtonDown, kLButtonUp, kMouseMove };

  virtual ~LoginScreenView() = default;
  // Builds the screen once: background "Login.spr", interface sprites, the message dialog
  // 31000 with static 31001, the login dialog 30000 with boxes 30004/30005 and buttons
  // 30001/30003 at (360, 622), foreground window and focus on the account box.
  virtual void Build() {}
  // Background stretched to 1024 x 768, then the login dialog, then the message dialog.
  virtual void Draw() {}
  // Mouse messages: to the login dialog and, while it shows, the message dialog.
  virtual void RouteMouse(MouseSlot slot, ChapterWindow window, uint32_t message, uint32_t wparam,
                          uint32_t lparam, int32_t x, int32_t y) {}
  // The intro frees the login background.
  virtual void ReleaseBackground() {}

  virtual std::u16string AccountText() const = 0;
  virtual std::u16string PasswordText() const = 0;
  // Wipes the password's text, not only empties it.
  virtual void ClearPassword() = 0;
  virtual void ClearAccount() = 0;
  // Buttons 30001 and 30003 drawn pressed (request pending) or released.
  virtual void SetButtonsPressed(bool pressed) = 0;
  // The keyboard focus goes to the password box, or to the account box.
  virtual void FocusPassword() {}
  virtual void FocusAccount() {}
};

class PlainLoginScreen : public LoginScreenView {
 public:
  std::u16string AccountText() const override { return account; }
  std::u16string PasswordText() const override { return password; }
  void ClearPassword() override { WipeSecret(password); }
  void ClearAccount() override { account.clear(); }
  void SetButtonsPressed(bool pressed) override { buttons_pressed = pressed; }

  std::u16string account;
  std::u16string password;
  bool buttons_pressed = false;
};

// The login chapter (chapter 1).
class MyLogin : public CMyChapter {
 public:
  MyLogin();

  void Create() override;
  void FadeIn() override;
  int Draw() override;
  void Update() override;
  void FadeOut() override;
  void Quit() override;
  void OnKey(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam) override;
  void OnLButtonDown(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                     int32_t x, int32_t y) override;
  void OnLButtonUp(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;
  void OnMouseMove(ChapterWindow window, uint32_t message, uint32_t wparam, uint32_t lparam,
                   int32_t x, int32_t y) override;

  // Sends the login request (Enter, the dialog's Enter handling, the start button).
  void SendLoginRequest();

  void SetLoginState(int32_t state) { login_state_ = state; }
  int32_t GetLoginState() const { return login_state_; }
  bool created() const { return created_ != 0; }

  // The GUI installs its view; the chapter owns it.
  void SetView(std::unique_ptr<LoginScreenView> view);
  LoginScreenView& view() { return *view_; }

  // Back to the state of process start (tests, a fresh start-up).
  void ResetForTests();

 private:
  std::unique_ptr<LoginScreenView> view_;
  int32_t login_state_ = 0;
  int32_t created_ = 0;
};

extern MyLogin g_MyLogin;

}  // namespace vaelmoor
