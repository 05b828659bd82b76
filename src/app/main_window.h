#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "platform/rect.h"

namespace vaelmoor {

class PlatformWindow;

// Window styles as the shell passes them (only their scroll-bar and caption bits mean anything
// to the platform window).
inline constexpr uint32_t WS_VSCROLL = 0x00200000;
inline constexpr uint32_t WS_HSCROLL = 0x00100000;
inline constexpr uint32_t WS_CAPTION = 0x00C00000;
inline constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr uint32_t WS_VISIBLE = 0x10000000;
inline constexpr uint32_t kWindowedStyle = 0x12C00000;
inline constexpr uint32_t kFullScreenStyle = 0x12000000;

// Non-client hit-test codes the window procedure looks at.
inline constexpr int32_t HTCAPTION = 2;
inline constexpr int32_t HTSYSMENU = 3;
inline constexpr int32_t HTMINBUTTON = 8;
inline constexpr int32_t HTMAXBUTTON = 9;
inline constexpr int32_t HTCLOSE = 20;

// System commands the window swallows.
inline constexpr uint64_t SC_SIZE = 0xF000;
inline constexpr uint64_t SC_MOVE = 0xF010;
inline constexpr uint64_t SC_MAXIMIZE = 0xF030;
inline constexpr uint64_t SC_MOUSEMENU = 0xF090;
inline constexpr uint64_t SC_KEYMENU = 0xF100;
inline constexpr uint64_t SC_MONITORPOWER = 0xF170;

// Non-client messages (the platform window never sends them; tests and a caption of our own do).
inline constexpr uint32_t WM_NCMOUSEMOVE = 0x00A0;
inline constexpr uint32_t WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr uint32_t WM_NCLBUTTONUP = 0x00A2;
inline constexpr uint32_t WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr uint32_t WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr uint32_t WM_ENTERIDLE = 0x0121;

// Socket notification messages of the server links.
inline constexpr uint32_t kLoginSocketMessage = 0x0400 + 1;
inline constexpr uint32_t kCharSelectSocketMessage = 0x0400 + 2;
inline constexpr uint32_t kFieldSocketMessage = 0x0400 + 3;
inline constexpr uint32_t kMessengerSocketMessage = 0x0400 + 4;
inline constexpr uint32_t kUdpSocketMessage = 0x0400 + 5;
inline constexpr uint32_t kLinkFailureMessage = 0x0400 + 6;
inline constexpr uint32_t kIgnoredUserMessage = 0x0400 + 19;

// Alt with its scan code and the context bit, as a key message's lParam.
inline constexpr int64_t kAltKeyLParam = 0x20380001;

// The application object: the main window and the mouse, window and caption-drag state.
// One instance (g_pWinApp), created by start-up; main thread only.
class jWinApp {
 public:
  jWinApp();
  virtual ~jWinApp();
  jWinApp(const jWinApp&) = delete;
  jWinApp& operator=(const jWinApp&) = delete;

  void SetParams(void* instance, void* previous_instance, std::string command_line,
                 int32_t show_command);
  // Installs the procedure on the message queue and remembers the class name. Returns the
  // class atom (never 0 here: there is no class table to fill).
  uint16_t RegisterWindowClass(std::function<int64_t(uint32_t, uint64_t, int64_t)> procedure,
                               int32_t unused, std::u16string_view class_name);
  // Creates the platform window (the adopted one, else the platform's) and shows it. False when the
  // window system refused (logged by the platform).
  bool CreateMainWindow(std::u16string_view title, uint32_t style, int32_t x, int32_t y,
                        int32_t width, int32_t height, void* parent);
  // Windowed: caption, centred on the desktop (top 0 for a desktop-sized window). Full screen:
  // no caption, position kept.
  void SetWindowedStyle(bool windowed, int32_t width, int32_t height);
  // Ends the caption drag and gives the mouse back.
  void StopDragging();
  // One caption-drag step: moves the window by the cursor's change since the last step.
  void DragStep();
  void StartDragging();

  // Takes a window made elsewhere (tests: the platform's head-less one).
  void AdoptWindow(std::unique_ptr<PlatformWindow> window);
  PlatformWindow* window() const { return window_.get(); }
  void DestroyWindow();

  void* instance = nullptr;
  void* previous_instance = nullptr;
  std::string command_line;
  int32_t show_command = 0;
  std::u16string class_name;
  std::u16string title;
  uint32_t style = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t mouse_x = 0;
  int32_t mouse_y = 0;
  int32_t previous_mouse_x = 0;
  int32_t previous_mouse_y = 0;
  int32_t active = 0;
  int32_t window_x = 0;
  int32_t window_y = 0;
  Rect drag_rect;
  Point drag_cursor;
  int32_t dragging = 0;
  int32_t hit_test = 0;

 private:
  std::unique_ptr<PlatformWindow> window_;
};

// Created at start-up step 17, deleted at shutdown; null otherwise.
extern jWinApp* g_pWinApp;

// MouseX and MouseY live with the app globals in core; the button and Alt state stay here.
extern std::atomic<int32_t>& MouseButtonHeld;
extern std::atomic<uint8_t>& AltKeyLatched;
// The code of the last connection failure shown to the user (connection thread, stage).
extern std::atomic<int32_t>& DisconnectCode;

// The window procedure of the main window's class.
int64_t MainWndProc(uint32_t message, uint64_t wparam, int64_t lparam);

// Set by the window procedure when the player closed the window (WM_CLOSE); shutdown then
// marks the log as a clean end.
bool WindowClosedByPlayer();

// Back to process start: no application object, globals cleared (tests).
void ResetMainWindowState();

}  // namespace vaelmoor
