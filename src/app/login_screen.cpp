/*
 * Builds the login dialog and its picture, and shares mouse input between that dialog and the
 * message popup. Build makes the controls; the other methods look them up by id each time, and
 * where none is found they do nothing or return an empty text. Clicks come back through
 * OnLoginGUIEvent, which starts the login or the quit and passes the rest on.
 */
#include "app/login_screen.h"

#include "app/main_window.h"
#include "app/subsystem_wiring.h"
#include "app/system_dialogs.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "gui/gui_button.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "net/net_services.h"
#include "platform/rect.h"
#include "platform/secret_wipe.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/events/gui_event_callback.h"

namespace vaelmoor {

namespace {

// These three are places in the global sprite table, not control ids.
constexpr int32_t kStartButtonSlot = 252;
constexpr int32_t kEndButtonSlot = 253;
constexpr int32_t kBlockAccountInfoSlot = 421;
constexpr int32_t kDialogX = 360;
constexpr int32_t kDialogY = 622;
constexpr int32_t kDialogWidth = 362;
constexpr int32_t kDialogHeight = 200;
constexpr int32_t kBoxWidth = 150;
constexpr int32_t kBoxHeight = 20;
constexpr int32_t kBoxBytes = 11;
constexpr int32_t kBoxPixels = 108;
constexpr int32_t kBackgroundWidth = 1024;
constexpr int32_t kBackgroundHeight = 768;

bool InRect(const Rect& r, int32_t x, int32_t y) {
  return PtInRect(r, x, y);
}

}  // namespace

// The handlers are asked in a fixed order: login buttons, select screens, message popup, then the
// general callback. The first that takes the event ends it with 0. The login buttons are matched
// by dialog id as well as control id, so the same number in another dialog goes on to the later
// handlers.
uint32_t OnLoginGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) {
  if (eventCode == kGuiEventClicked && controlId == kLoginStartButtonId && control != nullptr &&
      control->dialog != nullptr && control->dialog->id == kLoginDialogId) {
    // A repeated click is harmless: SendLoginRequest returns at once while a request is pending.
    g_MyLogin.SendLoginRequest();
    return 0;
  }
  if (eventCode == kGuiEventClicked && controlId == kLoginEndButtonId && control != nullptr &&
      control->dialog != nullptr && control->dialog->id == kLoginDialogId) {
    SetQuitFlag(true);
    return 0;
  }
  // The select screens answer their popups' buttons themselves.
  if (OnCharSelectGUIEvent(eventCode, controlId)) return 0;
  // The popup's own answers (a notice's OK) mean the same in every chapter.
  if (eventCode == kGuiEventClicked && control != nullptr &&
      control->dialog == &SystemMessageDialog && AnswerSystemMessageButton(controlId))
    return 0;
  // Every other event is the in-game dialogs' one callback's.
  return OnGUIEvent(eventCode, controlId, control);
}

GuiLoginScreen::GuiLoginScreen() = default;

GuiLoginScreen::~GuiLoginScreen() {
  // The boxes go with the dialog; the focus must not keep pointing at one of them.
  if (GUIFocusControl != nullptr && dialog_.HasControl(GUIFocusControl)) CGUIDialog::ClearFocus();
}

// May run again on the same object, as LoginScreenAdapter::Create does after a login answer; the
// controls are then made anew and both boxes start over.
void GuiLoginScreen::Build() {
  // Missing files leave their slots empty: the loaders show their own message and the screen
  // still works without the pictures.
  LoadUISprite(background_, u"Login.spr");
  LoadGlobalUISprite(kStartButtonSlot, u"Login_start.spr");
  LoadGlobalUISprite(kEndButtonSlot, u"Login_end.spr");
  LoadGlobalUISprite(kBlockAccountInfoSlot, u"btn_blockaccountinfo.spr");
  BuildMessagePopup();

  // Without this a second Build would add every control twice under the same id.
  dialog_.RemoveAllControls();
  dialog_.callback = &OnLoginGUIEvent;
  dialog_.id = kLoginDialogId;
  dialog_.width = kDialogWidth;
  dialog_.height = kDialogHeight;
  dialog_.AddIMEEditBox(kLoginAccountBoxId, nullptr, kBoxBytes, kBoxPixels, 85, 31, kBoxWidth,
                        kBoxHeight, 1, nullptr);
  dialog_.AddIMEEditBox(kLoginPasswordBoxId, nullptr, kBoxBytes, kBoxPixels, 85, 70, kBoxWidth,
                        kBoxHeight, 1, nullptr);
  // The password's text gets its whole room at once: a text that grew into a larger buffer would
  // leave its earlier characters in the freed one, where no wipe reaches them.
  if (CGUIIMEEditBox* box = Box(kLoginPasswordBoxId))
    box->buffer.text.reserve(kLoginPasswordChars + 1);
  // The buttons get the addresses of the table's slots, not of the sprites, so a slot left empty
  // by a failed load can still be passed.
  GlobalSpriteSlots& sprites = GlobalSpriteTable();
  dialog_.AddButton(kLoginStartButtonId, 83, 98, &sprites[kStartButtonSlot], 0, 1, nullptr);
  dialog_.AddButton(kLoginEndButtonId, 154, 98, &sprites[kEndButtonSlot], 0, 1, nullptr);
  dialog_.SetLocation(kDialogX, kDialogY);
  dialog_.Refresh();
  dialog_.SetVisible(1);

  // The screen takes the keyboard at once.
  if (g_pWinApp != nullptr && g_pWinApp->window() != nullptr) g_pWinApp->window()->Focus();
  // Comes after the boxes exist, since the account box is looked up by id.
  dialog_.RequestFocus(Box(kLoginAccountBoxId));
}

// The picture goes first because the dialog lies on top of it.
void GuiLoginScreen::Draw() {
  if (background_)
    background_->DrawFrameStretched(0, 0, 0, kBackgroundWidth, kBackgroundHeight, 0, 0xFFFFFFFFu);
  dialog_.OnRender();
}

// A button release reaches one dialog at most, and the popup has precedence. The other mouse
// messages reach the login dialog wherever the pointer is, and the popup too when the pointer is
// over it.
void GuiLoginScreen::RouteMouse(MouseSlot slot, ChapterWindow window, uint32_t message,
                                uint32_t wparam, uint32_t lparam, int32_t x, int32_t y) {
  CGUIDialog& popup = SystemMessageDialog;
  if (slot == MouseSlot::kLButtonUp) {
    // While the popup shows, a release outside it is dropped, so it can't click a login button
    // behind the popup.
    if (popup.visible) {
      if (InRect(popup.rect, x, y)) popup.MsgProc(window, message, wparam, lparam);
    } else if (dialog_.visible && InRect(dialog_.rect, x, y)) {
      dialog_.MsgProc(window, message, wparam, lparam);
    }
    return;
  }
  dialog_.MsgProc(window, message, wparam, lparam);
  if (popup.visible && InRect(popup.rect, x, y)) popup.MsgProc(window, message, wparam, lparam);
}

// Draw tests the pointer, so from here on it renders the dialog alone until Build loads the
// picture again.
void GuiLoginScreen::ReleaseBackground() {
  background_.reset();
}

void GuiLoginScreen::RouteKey(uint32_t message, uint64_t wparam, int64_t lparam) {
  dialog_.MsgProc(nullptr, message, wparam, lparam);
}

CGUIIMEEditBox* GuiLoginScreen::Box(uint32_t id) const {
  return dialog_.GetIMEEditBox(id);
}

std::u16string GuiLoginScreen::AccountText() const {
  const CGUIIMEEditBox* box = Box(kLoginAccountBoxId);
  return box != nullptr ? box->buffer.text : std::u16string();
}

// Returns a copy of the password that the caller has to wipe, as SendLoginRequest does.
std::u16string GuiLoginScreen::PasswordText() const {
  const CGUIIMEEditBox* box = Box(kLoginPasswordBoxId);
  return box != nullptr ? box->buffer.text : std::u16string();
}

void GuiLoginScreen::ClearPassword() {
  if (CGUIIMEEditBox* box = Box(kLoginPasswordBoxId)) {
    // The wipe must come before Clear, while the characters are still there to be overwritten.
    WipeSecret(box->buffer.text);
    box->buffer.Clear();
  }
}

void GuiLoginScreen::ClearAccount() {
  if (CGUIIMEEditBox* box = Box(kLoginAccountBoxId)) box->buffer.Clear();
}

// Changes the look only; what holds back a second request is LoginRequestPending.
void GuiLoginScreen::SetButtonsPressed(bool pressed) {
  for (uint32_t id : {kLoginStartButtonId, kLoginEndButtonId})
    if (CGUIButton* button = dialog_.GetButton(id)) button->pressed = pressed ? 1 : 0;
}

void GuiLoginScreen::FocusPassword() {
  if (CGUIIMEEditBox* box = Box(kLoginPasswordBoxId)) dialog_.RequestFocus(box);
}

void GuiLoginScreen::FocusAccount() {
  if (CGUIIMEEditBox* box = Box(kLoginAccountBoxId)) dialog_.RequestFocus(box);
}

}  // namespace vaelmoor
