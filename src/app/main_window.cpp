/*
 * Takes the platform's window messages in MainWndProc and hands them to the current chapter, the
 * GUI dialogs and the server links; jWinApp holds the window with its position, style and drag
 * state. Keys and mouse actions pass InputGateOpen before they reach a chapter. Socket messages
 * carry an event and an error, and most failures close links, then tell the player through Report.
 * The parts share global atomics such as ChapterPhase, AltKeyLatched, MouseX and MouseY, so the
 * order in which a handler updates them and calls on matters.
 */
#include "app/main_window.h"

#include "app/app_state.h"
#include "app/login_chapter.h"
#include "app/login_screen.h"
#include "app/stage_key_route.h"
#include "app/startup.h"
#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "core/core_state.h"
#include "core/debug_monitor.h"
#include "core/screen_size.h"
#include "field/field_server.h"
#include "field/udp_client.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/messenger_port.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/socket_tcp.h"
#include "platform/system_info.h"
#include "platform/virtual_keys.h"
#include "platform/wide_text.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "ui/dialogs/cash_buy_dialogs.h"

namespace vaelmoor {

// ResetMainWindowState deletes it, so it must be null or point to an object made with new. The
// handlers test it because they can run without a window.
jWinApp* g_pWinApp = nullptr;

namespace {

constexpr int32_t kTextConnectError = 100032;
constexpr int32_t kTextLinkFailure = 1160133;
constexpr uint32_t kMsgfDialogBox = 0;
constexpr uint32_t kMsgfMenu = 2;
// The main window moved: the encyclopedia's web window keeps its place over the client area.
void PlaceEncyclopediaWindow() {
  if (g_pMyStage == nullptr) return;
  MyStageWindowsData& windows = g_pMyStage->WindowsData();
  CEncyclopedia* encyclopedia = windows.Encyclopedia.get();
  // Moves nothing unless the encyclopedia is open, has its window and its page state is not 0.
  if (windows.EncyclopediaOpen == 0 || encyclopedia == nullptr || !encyclopedia->Window ||
      encyclopedia->PageState == 0)
    return;
  // The offsets are taken from the middle of the screen: at 1024 x 768 the window goes to (212,
  // 134).
  encyclopedia->MoveWindow(GetScreenWidth() / 2 - 300, GetScreenHeight() / 2 - 250);
}

// GetSystemMetrics(SM_CYCAPTION) on a default Windows desktop.
constexpr int32_t kCaptionHeight = 19;

constexpr uint16_t kMessengerLogoutId = 3208;

// The popup belongs to no single chapter; its visibility opens the input gate and decides which
// texts a lost field link shows.
bool SystemPopupVisible() {
  return SystemMessageDialog.visible != 0;
}

void CloseLogin() {
  GetChannelServer().Close();
}

void CloseCharSelect() {
  GetCharSelServer().Close();
}

void CloseField() {
  GetFieldServer().Disconnect();
}

void CloseMessenger() {
  GetMessengerServer().Disconnect();
}

// Without a messenger link there is nobody to log out of: the refused send's line would follow
// "[END]" and make a clean end look like a crash to the next start.
void SendMessengerLogout() {
  if (!GetMessengerServer().IsActive()) return;
  GetMessengerServer().SendMsg<kMessengerLogoutId>();
}

// The login screen's dialog, while the login chapter shows the toolkit's screen.
void LoginDialogKeys(uint32_t message, uint64_t wparam, int64_t lparam) {
  // The plain view has no key route, so with it the cast gives null and the keys are dropped.
  if (auto* screen = dynamic_cast<GuiLoginScreen*>(&g_MyLogin.view()))
    screen->RouteKey(message, wparam, lparam);
}

// The select screens' keys: the chapter's own (the delete dialog, HOME and END) and, while a
// character is being created, the name box. They come first: while the popup shows, Enter
// answers it here and goes no further.
void CharSelectKeys(uint32_t message, uint64_t wparam, int64_t lparam) {
  if (SystemMessageTakesEnter(message, wparam)) return;
  GetMyCharSelect().OnKey(nullptr, message, static_cast<uint32_t>(wparam),
                          static_cast<uint32_t>(lparam));
}

void SystemPopupKeys(uint32_t message, uint64_t wparam, int64_t lparam) {
  // The chapter's own keys, which come first, have answered Enter: a popup they have just shown
  // is not answered by the same press.
  if (wparam == VK_RETURN && (message == WM_KEYDOWN || message == WM_CHAR)) return;
  SystemMessageDialog.MsgProc(nullptr, message, wparam, lparam);
}

// Without a window there is no default handling and the message counts as done with 0.
int64_t Default(uint32_t message, uint64_t wparam, int64_t lparam) {
  if (g_pWinApp == nullptr || g_pWinApp->window() == nullptr) return 0;
  return DefaultWindowProcedure(*g_pWinApp->window(), message, wparam, lparam);
}

// Phase 4 is the one a chapter reaches when its fade-in ends, as in MyLogin::FadeIn, so input
// during fades is ignored. The popup is the exception: a notice must be answerable in any phase.
bool InputGateOpen() {
  return ChapterPhase.load() == 4 || SystemPopupVisible();
}

ChapterWindow HandleForChapters() {
  return g_pWinApp != nullptr ? static_cast<ChapterWindow>(g_pWinApp->window()) : nullptr;
}

// "%s[NNN]" of text 100032 in the "Connect Error" box; OK asks the program to end.
void Report(std::u16string_view suffix_format) {
  // The caller's format holds the code: "%s[131]" gives the text followed by "[131]".
  const std::u16string text = FormatW(suffix_format, StartupString(kTextConnectError));
  // The quit flag waits for the player's answer, so callers close their links before they call
  // Report and nothing more arrives on them meanwhile.
  if (ShowMessageBox(text, u"Connect Error", MB_OK) == IDOK) SetQuitFlag(true);
}

// The logout must go out before the messenger link closes; after that SendMessengerLogout would
// find the link inactive and send nothing.
void CloseAllLinks() {
  CloseLogin();
  CloseCharSelect();
  CloseField();
  SendMessengerLogout();
  CloseMessenger();
}

// Sends a key or input method message to the dialogs of the current chapter. The chapter's own
// handler runs first and the popup second; chapters not listed get nothing.
void RouteChapterKeys(uint32_t message, uint64_t wparam, int64_t lparam) {
  if (!InputGateOpen()) return;
  // Visibility is read when the lambda runs, after the chapter's keys, because those may have just
  // shown or closed the popup.
  const auto popup = [&] {
    if (SystemPopupVisible()) SystemPopupKeys(message, wparam, lparam);
  };
  switch (ChapterIndex.load()) {
    case kChapterLogin:
      LoginDialogKeys(message, wparam, lparam);
      popup();
      break;
    case kChapterServerList:
      CharSelectKeys(message, wparam, lparam);
      popup();
      break;
    case kChapterCharacterList:
      CharSelectKeys(message, wparam, lparam);
      GetMyCharSelect().RouteDialogKeys(message, wparam, lparam);
      popup();
      break;
    case kChapterStage:
      // The stage gets no popup call here; RouteStageKeys receives everything.
      RouteStageKeys(message, wparam, lparam);
      break;
    default:
      break;
  }
}

// Alt is known either by its virtual key or by the exact lParam the platform gives for it.
bool IsAltKey(uint64_t wparam, int64_t lparam) {
  return wparam == VK_MENU || lparam == kAltKeyLParam;
}

// WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN: the latch swallows everything until Alt comes up.
int64_t KeyDown(uint32_t message, uint64_t wparam, int64_t lparam) {
  if (AltKeyLatched.load() != 0) return 0;
  // The Alt press itself is never routed; it only sets the latch.
  if (IsAltKey(wparam, lparam)) {
    AltKeyLatched.store(1);
    return 0;
  }
  RouteChapterKeys(message, wparam, lparam);
  return 0;
}

int64_t SysKeyUp(uint32_t message, uint64_t wparam, int64_t lparam) {
  if (IsAltKey(wparam, lparam)) {
    // Releasing Alt as a system key ends the latch, and ordinary presses are routed again.
    AltKeyLatched.store(0);
    return 0;
  }
  RouteChapterKeys(message, wparam, lparam);
  return 0;
}

int64_t KeyUp(uint32_t message, uint64_t wparam, int64_t lparam) {
  if (IsAltKey(wparam, lparam)) {
    AltKeyLatched.store(1);
    return 0;
  }
  // The release of any other key also ends the latch, so presses can't stay swallowed after a key
  // combination.
  AltKeyLatched.store(0);
  if (InputGateOpen()) {
    // Key releases go straight to the chapter object, not through RouteChapterKeys, so the dialogs
    // don't see them here.
    if (CMyChapter* chapter = CurrentChapter()) {
      chapter->OnKeyUp(HandleForChapters(), message, static_cast<uint32_t>(wparam),
                       static_cast<uint32_t>(lparam));
    }
  }
  // Stands outside the input gate: Escape ends the program from the login chapter even during a
  // fade, but not once a server move has been requested.
  if (wparam == VK_ESCAPE && ChapterIndex.load() == kChapterLogin &&
      ServerMoveRequested.load() == 0)
    SetQuitFlag(true);
  return Default(message, wparam, lparam);
}

using MouseOperation = void (CMyChapter::*)(ChapterWindow, uint32_t, uint32_t, uint32_t, int32_t,
                                            int32_t);

// Calls one mouse method of the current chapter. The coordinates passed are MouseX and MouseY as
// the last WM_MOUSEMOVE left them, while the raw lParam goes along unchanged.
void CallMouse(MouseOperation operation, uint32_t message, uint64_t wparam, int64_t lparam) {
  // The toolkit's drags step by the current minus the previous point; the wheel's lParam holds
  // screen coordinates and is not noted.
  if (message != WM_MOUSEWHEEL) NoteMousePosition(GetXLParam(lparam), GetYLParam(lparam));
  if (!InputGateOpen()) return;
  CMyChapter* chapter = CurrentChapter();
  if (chapter == nullptr) return;
  (chapter->*operation)(HandleForChapters(), message, static_cast<uint32_t>(wparam),
                        static_cast<uint32_t>(lparam), MouseX.load(), MouseY.load());
}

// The capture keeps mouse messages coming when the pointer leaves the window with the button down;
// StopDragging gives it back.
void ButtonDown() {
  MouseButtonHeld.store(1);
  if (g_pWinApp != nullptr && g_pWinApp->window() != nullptr) {
    g_pWinApp->window()->Focus();
    g_pWinApp->window()->CaptureMouse(true);
  }
}

void ButtonUp() {
  MouseButtonHeld.store(0);
  // Called for every release, dragging or not, because it also ends the capture taken in
  // ButtonDown.
  if (g_pWinApp != nullptr) g_pWinApp->StopDragging();
}

bool OverFrameButton(uint64_t hit) {
  return hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON;
}

int64_t NonClientButtonDown(uint64_t wparam, int64_t lparam) {
  // Swallowed before focus and capture, so the minimise and maximise buttons do nothing.
  if (wparam == HTMINBUTTON || wparam == HTMAXBUTTON) return 1;
  if (g_pWinApp != nullptr && g_pWinApp->window() != nullptr) {
    PlatformWindow& window = *g_pWinApp->window();
    window.Focus();
    window.CaptureMouse(true);
    // The point is in screen coordinates; above the client area (a negative 16-bit screen y
    // shows as a value near 65535) the caption is being grabbed.
    const int32_t screen_y = static_cast<int32_t>(HiWord(static_cast<uint64_t>(lparam)));
    // With the client area's top at 100, a press at screen y 90 gives -10 and starts a drag.
    const int32_t client_y = screen_y - window.ClientRect().top;
    // The second test catches a screen y that wrapped around: -5 arrives as 65531, which is not
    // below 65535 - 19 = 65516.
    if (client_y < 0 || screen_y >= 65535 - kCaptionHeight) g_pWinApp->StartDragging();
  }
  return Default(WM_NCLBUTTONDOWN, wparam, lparam);
}

// Handles the field link's messages. An error comes first, then received data, then a close by the
// server, whose outcome depends on the chapter and phase. Whenever the field link goes down here,
// the messenger link goes with it.
void FieldSocket(uint32_t event, uint32_t error) {
  if (error != 0) {
    // A fade in progress is cancelled, so the screen isn't left dark behind the message box.
    ScreenFadeAlpha.store(0);
    CloseField();
    CloseMessenger();
    // In phase 1 the chapter is moved on to phase 5 before the box shows; in any other phase it
    // stays where it is.
    if (ChapterPhase.load() == 1) {
      DisconnectCode.store(131);
      ChapterPhase.store(5);
      Report(u"%s[131]");
    } else {
      DisconnectCode.store(132);
      Report(u"%s[132]");
    }
    return;
  }
  if (event == kFdRead) {
    GetFieldServer().OnReceive();
    return;
  }
  if (event != kFdClose) return;
  // Outside the stage chapter the phase and the fade are left alone; the links close and the
  // player is told.
  if (ChapterIndex.load() != kChapterStage) {
    CloseField();
    CloseMessenger();
    DisconnectCode.store(139);
    Report(u"%s[139]");
    return;
  }
  ScreenFadeAlpha.store(0);
  const int phase = ChapterPhase.load();
  // A close in these early phases is treated like a failed entry: phase 5 and code 133, with no
  // end lines in the log.
  if (phase == 1 || phase == 2) {
    ChapterPhase.store(5);
    CloseField();
    CloseMessenger();
    Report(u"%s[133]");
    return;
  }
  // With the popup showing, its own message stays; the "[134]" form is the natural text. The
  // popup and the cash shop's web page end nothing before the box is answered.
  std::u16string_view text = u"%s[134]";
  // Only with neither the popup nor the cash loading dialog visible is the end logged and the quit
  // message posted before the box is shown.
  if (!SystemPopupVisible() && GetCashBuyDialogs().CashLoadingDialog.visible == 0) {
    g_ClientLog.WriteLineW(u"End at Server 134");
    g_ClientLog.WriteLineW(u"[END]");
    text = u"%s[135]";
    PostQuitMessage(0);
  }
  DisconnectCode.store(134);
  CloseField();
  GetFieldServer().SetCloseNotice(true);
  CloseMessenger();
  // Last on purpose: by now the links are closed and the code is stored, whatever the player
  // answers.
  Report(text);
}

// Losing this link shows no box and asks for no quit; the game goes on without the messenger.
void MessengerSocket(uint32_t event, uint32_t error) {
  if (error != 0) {
    CloseMessenger();
    return;
  }
  if (event == kFdRead) {
    GetMessengerServer().OnReceive();
    return;
  }
  if (event != kFdClose) return;
  // The port is told only when the server closes the link, not after an error.
  GetMessengerPort().LinkClosed();
  CloseMessenger();
  DebugMonitor::Log(g_pDebugMonitor, "Disconnect to Messenger by Server");
}

void SocketMessage(uint32_t message, uint64_t wparam, int64_t lparam) {
  // The low word is the event and the high word the error: lParam 0x274C0001 splits into event 1
  // and error 10060.
  const uint32_t event = LoWord(static_cast<uint64_t>(lparam));
  const uint32_t error = HiWord(static_cast<uint64_t>(lparam));
  switch (message) {
    case kLoginSocketMessage:
      // The error is tested before the event, since a failed connect or read also names an event
      // and must not be handled as data.
      if (error != 0) {
        CloseLogin();
        DisconnectCode.store(111);
        Report(u"%s[111]");
      } else if (event == kFdRead) {
        GetChannelServer().OnReceive();
      } else if (event == kFdClose) {
        CloseLogin();
        Report(u"%s[112]");
      }
      break;
    case kCharSelectSocketMessage:
      if (error != 0) {
        CloseCharSelect();
        Report(u"%s[121]");
      } else if (event == kFdRead) {
        GetCharSelServer().Recv();
        GetCharSelServer().ProcessPackets();
      } else if (event == kFdClose) {
        CloseCharSelect();
        Report(u"%s[122]");
      }
      break;
    case kFieldSocketMessage:
      FieldSocket(event, error);
      break;
    case kMessengerSocketMessage:
      MessengerSocket(event, error);
      break;
    case kUdpSocketMessage:
      // Errors and other events are ignored: a UDP socket has no connection whose loss would have
      // to be reported.
      if (error == 0 && event == kFdRead) GetUdpClient().OnReceive();
      break;
    case kLinkFailureMessage: {
      CloseAllLinks();
      // For this message wParam is the failure code; it is stored and also shown, so 7 ends the
      // text with "[code:7]".
      const int32_t code = static_cast<int32_t>(wparam);
      DisconnectCode.store(code);
      const std::u16string text = FormatW(u"%s[code:%d]", StartupString(kTextLinkFailure), code);
      if (ShowMessageBox(text, u"Connect Error", MB_OK) == IDOK) SetQuitFlag(true);
      break;
    }
    default:
      break;
  }
}

}  // namespace

jWinApp::jWinApp() = default;

// Destroys the platform window too, so deleting the object is enough to take the window down.
jWinApp::~jWinApp() {
  DestroyWindow();
}

void jWinApp::SetParams(void* instance_handle, void* previous, std::string line, int32_t show) {
  instance = instance_handle;
  previous_instance = previous;
  command_line = std::move(line);
  show_command = show;
}

// Keeps the class name and installs the procedure that will receive the messages. Nothing can fail
// here, so the result is always 1; the style parameter is ignored.
uint16_t jWinApp::RegisterWindowClass(std::function<int64_t(uint32_t, uint64_t, int64_t)> procedure,
                                      int32_t, std::u16string_view name) {
  class_name = name;
  SetWindowProcedure(std::move(procedure));
  return 1;
}

// Size, title and style are stored before the window is made and stay changed if that fails. The
// position is stored only on success.
bool jWinApp::CreateMainWindow(std::u16string_view window_title, uint32_t window_style, int32_t x,
                               int32_t y, int32_t w, int32_t h, void*) {
  width = w;
  height = h;
  title = window_title;
  style = window_style;
  // A window handed over through AdoptWindow is used as it is; otherwise the platform supplies
  // one.
  if (!window_) window_ = CreatePlatformWindow();
  if (!window_) return false;
  // Of the style bits only WS_CAPTION matters to the platform window: it decides whether there is
  // a frame.
  if (!window_->Create(Utf16ToUtf8(window_title), x, y, w, h, (window_style & WS_CAPTION) != 0))
    return false;
  window_x = x;
  window_y = y;
  window_->Show();
  return true;
}

// Switches between frame and no frame. Full screen changes only the style and the decoration;
// windowed mode also sets size and position, centred on the desktop.
void jWinApp::SetWindowedStyle(bool windowed, int32_t w, int32_t h) {
  if (!window_) return;
  if (!windowed) {
    style = kFullScreenStyle;
    window_->SetDecorated(false);
    return;
  }
  style = kWindowedStyle;
  const DesktopSize desktop = GetDesktopSize();
  const int32_t x = (desktop.width - w) / 2;
  // On a 1920 x 1080 desktop a 1024 x 768 window goes to (448, 156). A window as large as the
  // desktop starts at y 0.
  const int32_t y = IsDesktopSizedWindow() ? 0 : (desktop.height - h) / 2;
  window_->SetDecorated(true);
  window_->SetClientRect(x, y, w, h);
  window_->Show();
  window_x = x;
  window_y = y;
}

void jWinApp::StartDragging() {
  if (!window_) return;
  // Screen coordinates are needed: client coordinates would shift along with the window being
  // dragged.
  drag_cursor = window_->CursorScreenPosition();
  dragging = 1;
}

// Works without a drag in progress, and then only releases the capture.
void jWinApp::StopDragging() {
  if (window_) window_->CaptureMouse(false);
  dragging = 0;
}

// Moves the window by the distance the cursor has gone since the last step: from x 500 to 510
// shifts the left edge by 10. The size is set again from the screen size each time.
void jWinApp::DragStep() {
  if (!window_) return;
  drag_rect = window_->ClientRect();
  const Point cursor = window_->CursorScreenPosition();
  drag_rect.left += cursor.x - drag_cursor.x;
  drag_rect.top += cursor.y - drag_cursor.y;
  // Becomes the start of the next step; without it each step would add the whole distance again.
  drag_cursor = cursor;
  window_->SetClientRect(drag_rect.left, drag_rect.top, GetScreenWidth(), GetScreenHeight());
}

// Takes ownership; CreateMainWindow then creates this window and asks the platform for none.
void jWinApp::AdoptWindow(std::unique_ptr<PlatformWindow> window) {
  window_ = std::move(window);
}

// Can be called repeatedly, since the pointer is empty after the first call. The destructor relies
// on that.
void jWinApp::DestroyWindow() {
  if (window_) window_->Destroy();
  window_.reset();
}

// Tells a close through WM_CLOSE from other ways to end, which set the quit flag but not this one.
bool WindowClosedByPlayer() {
  return g_AppState.mainWindow.windowClosedByPlayer;
}

// The central message switch. Some messages are fully answered here with 0 or 1; the others are
// also given to the default procedure after the client has acted on them.
int64_t MainWndProc(uint32_t message, uint64_t wparam, int64_t lparam) {
  switch (message) {
    case WM_CREATE:
      return 0;
    case WM_DESTROY:
      SetQuitFlag(true);
      // Quitting by destroying the window must still log out of the messenger and close every
      // link.
      CloseAllLinks();
      return 0;
    case WM_MOVE:
      PlaceEncyclopediaWindow();
      return 0;
    case WM_CLOSE:
      SetQuitFlag(true);
      // The end request also ends the box that is up and any a handler would show after it.
      EndMessageBoxes();
      g_AppState.mainWindow.windowClosedByPlayer = true;
      return Default(message, wparam, lparam);
    case WM_SETCURSOR:
      // Remembers which part of the window the pointer is over, taken from the low word.
      if (g_pWinApp != nullptr) g_pWinApp->hit_test = LoWord(static_cast<uint64_t>(lparam));
      return Default(message, wparam, lparam);
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
      // The platform passes the new position in lParam (x low, y high word).
      if (g_pWinApp != nullptr) {
        g_pWinApp->window_x = GetXLParam(lparam);
        g_pWinApp->window_y = GetYLParam(lparam);
      }
      return Default(message, wparam, lparam);
    case WM_NCMOUSEMOVE:
      if (OverFrameButton(wparam)) Default(message, wparam, lparam);
      return 1;
    case WM_NCLBUTTONDOWN:
      return NonClientButtonDown(wparam, lparam);
    case WM_NCLBUTTONUP:
      // Releases over the frame buttons are left out, so only other areas end a caption drag.
      if (!OverFrameButton(wparam) && g_pWinApp != nullptr) g_pWinApp->StopDragging();
      return 1;
    case WM_NCLBUTTONDBLCLK:
      if (wparam == HTSYSMENU) return 1;
      return Default(message, wparam, lparam);
    case WM_NCRBUTTONDOWN:
      return 1;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
      return KeyDown(message, wparam, lparam);
    case WM_SYSKEYUP:
      return SysKeyUp(message, wparam, lparam);
    case WM_KEYUP:
      return KeyUp(message, wparam, lparam);
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_NOTIFY:
      // Input method messages take the same way as keys, past the Alt latch, so text being
      // composed reaches the edit boxes.
      RouteChapterKeys(message, wparam, lparam);
      return 0;
    case WM_SYSCOMMAND:
      // Windows uses the low four bits itself, so they are masked off: 0xF012 becomes 0xF010,
      // which is SC_MOVE. Returning 1 for the listed commands blocks them.
      switch (wparam & 0xFFF0) {
        case SC_SIZE:
        case SC_MOVE:
        case SC_MAXIMIZE:
        case SC_MOUSEMENU:
        case SC_KEYMENU:
        case SC_MONITORPOWER:
          return 1;
        default:
          return Default(message, wparam, lparam);
      }
    case WM_ENTERIDLE:
      // No menus exist here, so there is none to close.
      if (wparam == kMsgfDialogBox || wparam == kMsgfMenu) return 1;
      return Default(message, wparam, lparam);
    case WM_MOUSEMOVE: {
      const int32_t x = GetXLParam(lparam);
      const int32_t y = GetYLParam(lparam);
      if (g_pWinApp != nullptr) {
        // The old point has to be saved before the new one overwrites it.
        g_pWinApp->previous_mouse_x = g_pWinApp->mouse_x;
        g_pWinApp->previous_mouse_y = g_pWinApp->mouse_y;
        g_pWinApp->mouse_x = x;
        g_pWinApp->mouse_y = y;
      }
      // Must be set before CallMouse, which passes these two on to the chapter.
      MouseX.store(x);
      MouseY.store(y);
      // While the window is being dragged the chapter gets no moves, so nothing under the pointer
      // reacts.
      if (g_pWinApp != nullptr && g_pWinApp->dragging != 0) {
        g_pWinApp->DragStep();
      } else {
        CallMouse(&CMyChapter::OnMouseMove, message, wparam, lparam);
      }
      return Default(message, wparam, lparam);
    }
    case WM_LBUTTONDOWN:
      // Focus and capture are taken before the chapter sees the press, so its handler runs with
      // the window already active.
      ButtonDown();
      CallMouse(&CMyChapter::OnLButtonDown, message, wparam, lparam);
      return Default(message, wparam, lparam);
    case WM_LBUTTONDBLCLK:
      ButtonDown();
      CallMouse(&CMyChapter::OnLButtonDblClk, message, wparam, lparam);
      return Default(message, wparam, lparam);
    case WM_RBUTTONDOWN:
      ButtonDown();
      CallMouse(&CMyChapter::OnRButtonDown, message, wparam, lparam);
      return Default(message, wparam, lparam);
    case WM_LBUTTONUP:
      // Ends the capture and any window drag first, then lets the chapter handle the release.
      ButtonUp();
      CallMouse(&CMyChapter::OnLButtonUp, message, wparam, lparam);
      return Default(message, wparam, lparam);
    case WM_RBUTTONUP:
      ButtonUp();
      CallMouse(&CMyChapter::OnRButtonUp, message, wparam, lparam);
      return Default(message, wparam, lparam);
    case WM_MOUSEWHEEL:
      ButtonUp();
      CallMouse(&CMyChapter::OnLButtonDblClk, message, wparam, lparam);
      return Default(message, wparam, lparam);
    case kLoginSocketMessage:
    case kCharSelectSocketMessage:
    case kFieldSocketMessage:
    case kMessengerSocketMessage:
    case kUdpSocketMessage:
    case kLinkFailureMessage:
      // One handler serves all links; the message number tells it which link is meant.
      SocketMessage(message, wparam, lparam);
      return Default(message, wparam, lparam);
    case kIgnoredUserMessage:
      return 0;
    default:
      return Default(message, wparam, lparam);
  }
}

// Puts the window's globals back to their starting values; the destructor closes the platform
// window on the way.
void ResetMainWindowState() {
  delete g_pWinApp;
  // Cleared right after the delete, because the handlers take any non-null pointer as a live
  // object.
  g_pWinApp = nullptr;
  g_CoreState.mouse = {};  // MouseX and MouseY
  g_AppState.mainWindow = {};
}

}  // namespace vaelmoor
