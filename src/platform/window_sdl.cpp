#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/backend.h"
#include "platform/gl_driver_preload.h"
#include "platform/gl_es2_graphics.h"
#include "platform/log_sink.h"
#include "platform/message_queue.h"
#include "platform/virtual_keys.h"
#include "platform/wide_text.h"
#include "platform/window_display_fd.h"
#include "platform/window_messages.h"
#include "platform/window_system.h"

namespace vaelmoor {
namespace {

struct KeyCode {
  uint32_t vk;
  uint32_t scan;  // PC set-1
  bool extended;
};

// SDL's scan codes (USB usage ids) to Windows virtual keys and PC scan codes.
KeyCode MapScancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
    static constexpr uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                             0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                             0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    return {static_cast<uint32_t>('A' + (sc - SDL_SCANCODE_A)), kLetters[sc - SDL_SCANCODE_A],
            false};
  }
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return {static_cast<uint32_t>('1' + (sc - SDL_SCANCODE_1)),
            static_cast<uint32_t>(0x02 + (sc - SDL_SCANCODE_1)), false};
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10)
    return {VK_F1 + (sc - SDL_SCANCODE_F1), static_cast<uint32_t>(0x3B + (sc - SDL_SCANCODE_F1)),
            false};
  switch (sc) {
    case SDL_SCANCODE_0:
      return {'0', 0x0B, false};
    case SDL_SCANCODE_RETURN:
      return {VK_RETURN, 0x1C, false};
    case SDL_SCANCODE_ESCAPE:
      return {VK_ESCAPE, 0x01, false};
    case SDL_SCANCODE_BACKSPACE:
      return {VK_BACK, 0x0E, false};
    case SDL_SCANCODE_TAB:
      return {VK_TAB, 0x0F, false};
    case SDL_SCANCODE_SPACE:
      return {VK_SPACE, 0x39, false};
    case SDL_SCANCODE_MINUS:
      return {VK_OEM_MINUS, 0x0C, false};
    case SDL_SCANCODE_EQUALS:
      return {VK_OEM_PLUS, 0x0D, false};
    case SDL_SCANCODE_LEFTBRACKET:
      return {VK_OEM_4, 0x1A, false};
    case SDL_SCANCODE_RIGHTBRACKET:
      return {VK_OEM_6, 0x1B, false};
    case SDL_SCANCODE_BACKSLASH:
      return {VK_OEM_5, 0x2B, false};
    case SDL_SCANCODE_SEMICOLON:
      return {VK_OEM_1, 0x27, false};
    case SDL_SCANCODE_APOSTROPHE:
      return {VK_OEM_7, 0x28, false};
    case SDL_SCANCODE_GRAVE:
      return {VK_OEM_3, 0x29, false};
    case SDL_SCANCODE_COMMA:
      return {VK_OEM_COMMA, 0x33, false};
    case SDL_SCANCODE_PERIOD:
      return {VK_OEM_PERIOD, 0x34, false};
    case SDL_SCANCODE_SLASH:
      return {VK_OEM_2, 0x35, false};
    case SDL_SCANCODE_CAPSLOCK:
      return {VK_CAPITAL, 0x3A, false};
    case SDL_SCANCODE_F11:
      return {VK_F11, 0x57, false};
    case SDL_SCANCODE_F12:
      return {VK_F12, 0x58, false};
    case SDL_SCANCODE_PRINTSCREEN:
      return {VK_SNAPSHOT, 0x37, true};
    case SDL_SCANCODE_SCROLLLOCK:
      return {VK_SCROLL, 0x46, false};
    case SDL_SCANCODE_PAUSE:
      return {VK_PAUSE, 0x45, false};
    case SDL_SCANCODE_INSERT:
      return {VK_INSERT, 0x52, true};
    case SDL_SCANCODE_HOME:
      return {VK_HOME, 0x47, true};
    case SDL_SCANCODE_PAGEUP:
      return {VK_PRIOR, 0x49, true};
    case SDL_SCANCODE_DELETE:
      return {VK_DELETE, 0x53, true};
    case SDL_SCANCODE_END:
      return {VK_END, 0x4F, true};
    case SDL_SCANCODE_PAGEDOWN:
      return {VK_NEXT, 0x51, true};
    case SDL_SCANCODE_RIGHT:
      return {VK_RIGHT, 0x4D, true};
    case SDL_SCANCODE_LEFT:
      return {VK_LEFT, 0x4B, true};
    case SDL_SCANCODE_DOWN:
      return {VK_DOWN, 0x50, true};
    case SDL_SCANCODE_UP:
      return {VK_UP, 0x48, true};
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return {VK_NUMLOCK, 0x45, true};
    case SDL_SCANCODE_KP_DIVIDE:
      return {VK_DIVIDE, 0x35, true};
    case SDL_SCANCODE_KP_MULTIPLY:
      return {VK_MULTIPLY, 0x37, false};
    case SDL_SCANCODE_KP_MINUS:
      return {VK_SUBTRACT, 0x4A, false};
    case SDL_SCANCODE_KP_PLUS:
      return {VK_ADD, 0x4E, false};
    case SDL_SCANCODE_KP_ENTER:
      return {VK_RETURN, 0x1C, true};
    case SDL_SCANCODE_KP_1:
      return {VK_NUMPAD1, 0x4F, false};
    case SDL_SCANCODE_KP_2:
      return {VK_NUMPAD2, 0x50, false};
    case SDL_SCANCODE_KP_3:
      return {VK_NUMPAD3, 0x51, false};
    case SDL_SCANCODE_KP_4:
      return {VK_NUMPAD4, 0x4B, false};
    case SDL_SCANCODE_KP_5:
      return {VK_NUMPAD5, 0x4C, false};
    case SDL_SCANCODE_KP_6:
      return {VK_NUMPAD6, 0x4D, false};
    case SDL_SCANCODE_KP_7:
      return {VK_NUMPAD7, 0x47, false};
    case SDL_SCANCODE_KP_8:
      return {VK_NUMPAD8, 0x48, false};
    case SDL_SCANCODE_KP_9:
      return {VK_NUMPAD9, 0x49, false};
    case SDL_SCANCODE_KP_0:
      return {VK_NUMPAD0, 0x52, false};
    case SDL_SCANCODE_KP_PERIOD:
      return {VK_DECIMAL, 0x53, false};
    case SDL_SCANCODE_APPLICATION:
      return {VK_APPS, 0x5D, true};
    case SDL_SCANCODE_LCTRL:
      return {VK_CONTROL, 0x1D, false};
    case SDL_SCANCODE_LSHIFT:
      return {VK_SHIFT, 0x2A, false};
    case SDL_SCANCODE_LALT:
      return {VK_MENU, 0x38, false};
    case SDL_SCANCODE_LGUI:
      return {VK_LWIN, 0x5B, true};
    case SDL_SCANCODE_RCTRL:
      return {VK_CONTROL, 0x1D, true};
    case SDL_SCANCODE_RSHIFT:
      return {VK_SHIFT, 0x36, false};
    case SDL_SCANCODE_RALT:
      return {VK_MENU, 0x38, true};
    case SDL_SCANCODE_RGUI:
      return {VK_RWIN, 0x5C, true};
    default:
      return {0, 0, false};
  }
}

// Inverse of MapScancode, for injected key events.
SDL_Scancode ScancodeFor(uint32_t vk, bool extended) {
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    const KeyCode k = MapScancode(static_cast<SDL_Scancode>(sc));
    if (k.vk == vk && k.vk != 0 && k.extended == extended) return static_cast<SDL_Scancode>(sc);
  }
  return SDL_SCANCODE_UNKNOWN;
}

uint32_t Modifiers(uint16_t mod) {
  uint32_t m = 0;
  if (mod & KMOD_SHIFT) m |= kModShift;
  if (mod & KMOD_CTRL) m |= kModControl;
  if (mod & KMOD_ALT) m |= kModAlt;
  return m;
}

int Utf8PrefixUnits(const char* text, int codepoints) {
  // SDL gives the composition cursor in code points; Windows counts UTF-16 units.
  std::string prefix;
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  for (int n = 0; *s != 0 && n < codepoints; ++n) {
    prefix.push_back(static_cast<char>(*s++));
    while ((*s & 0xC0) == 0x80) prefix.push_back(static_cast<char>(*s++));
  }
  return static_cast<int>(Utf8ToUtf16(prefix).size());
}

class SdlWindow final : public PlatformWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow() override {
    if (pump_id_ != 0) RemoveMessagePump(pump_id_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (driver_loaded_) SDL_GL_UnloadLibrary();
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Start() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      PlatformLog(std::string("window: SDL video failed: ") + SDL_GetError());
      return false;
    }
    started_ = true;
    // Text input starts on in SDL; the client turns it on for edit boxes only.
    SDL_StopTextInput();
    QueryDesktopSize();
    return true;
  }

  bool Create(std::string_view title, int32_t x, int32_t y, int32_t width, int32_t height,
              bool decorated) override {
    if (window_ != nullptr) return true;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (!decorated) flags |= SDL_WINDOW_BORDERLESS;
    window_ = SDL_CreateWindow(std::string(title).c_str(), x, y, width, height, flags);
    if (window_ == nullptr) {
      PlatformLog(std::string("window: creation failed: ") + SDL_GetError());
      return false;
    }
    SDL_GetWindowPosition(window_, &x_, &y_);
    translator_.set_window_position(x_, y_);
    SendWindowMessage(WM_CREATE, 0, 0);
    // On X11 the events come on the display connection: a wait sleeps on it.
    const int display_fd = WindowDisplayFd(window_);
    MessagePumpFds fds;
    if (display_fd >= 0)
      fds = [display_fd](std::vector<MessageWaitFd>& out) {
        MessageWaitFd w;
        w.fd = display_fd;
        w.readable = true;
        out.push_back(w);
      };
    pump_id_ = AddMessagePump([this] { PumpEvents(); }, std::move(fds));
    return true;
  }

  void Destroy() override {
    if (window_ == nullptr) return;
    SendWindowMessage(WM_DESTROY, 0, 0);
    if (pump_id_ != 0) RemoveMessagePump(pump_id_);
    pump_id_ = 0;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  bool exists() const override { return window_ != nullptr; }

  void Show() override {
    if (window_) SDL_ShowWindow(window_);
  }
  void SetTitle(std::string_view title) override {
    if (window_) SDL_SetWindowTitle(window_, std::string(title).c_str());
  }
  Rect ClientRect() const override {
    if (window_ == nullptr) return Rect{};
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    return Rect{x, y, x + w, y + h};
  }
  void SetClientRect(int32_t x, int32_t y, int32_t width, int32_t height) override {
    if (window_ == nullptr) return;
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, x, y);
  }
  void SetDecorated(bool decorated) override {
    if (window_) SDL_SetWindowBordered(window_, decorated ? SDL_TRUE : SDL_FALSE);
  }
  bool SetFullscreen(bool fullscreen) override {
    if (window_ == nullptr) return false;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN : 0) != 0) {
      PlatformLog(std::string("window: full-screen switch refused: ") + SDL_GetError());
      return false;
    }
    return true;
  }
  bool fullscreen() const override {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  }

  void Focus() override {
    if (window_) SDL_RaiseWindow(window_);
  }
  bool HasKeyboardFocus() const override {
    return window_ != nullptr && SDL_GetKeyboardFocus() == window_;
  }
  void CaptureMouse(bool capture) override { SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE); }
  Point CursorScreenPosition() const override {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return Point{x, y};
  }

  void StartTextInput(const Rect& rect) override {
    SDL_Rect r{rect.left, rect.top, rect.Width(), rect.Height()};
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
  }
  void StopTextInput() override { SDL_StopTextInput(); }
  bool text_input_active() const override { return SDL_IsTextInputActive() == SDL_TRUE; }

  std::vector<DisplayMode> DisplayModes() const override {
    std::vector<DisplayMode> modes;
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
      DisplayMode mode{m.w, m.h, static_cast<int32_t>(SDL_BITSPERPIXEL(m.format)), m.refresh_rate};
      if (mode.bits_per_pixel == 24) mode.bits_per_pixel = 32;
      if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
    }
    std::stable_sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
      return a.width * a.height > b.width * b.height;
    });
    return modes;
  }

  DesktopSize QueryDesktopSize() const override {
    SDL_DisplayMode m;
    const int display = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    if (SDL_GetDesktopDisplayMode(display, &m) == 0 && m.w > 0 && m.h > 0) SetDesktopSize(m.w, m.h);
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) == 0) SetDesktopPosition(bounds.x, bounds.y);
    return GetDesktopSize();
  }

  std::unique_ptr<GraphicsDevice> CreateGraphics(int width, int height,
                                                 std::string* error) override {
    return CreateGlEs2Graphics(window_, width, height, error);
  }

  // SDL counts the loads: each GL window takes one and gives it back when destroyed, so this
  // object's one keeps the driver loaded until it goes.
  // The preload, where one ran, has started the driver by now or is about to: SDL's load waits
  // for it rather than racing it for the same libraries, and ends it once SDL holds the driver.
  bool LoadGraphicsDriver() override {
    if (driver_loaded_) return true;
    RequestGlEs2Context();
    WaitForGlDriverPreload();
    const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!loaded) PlatformLog(std::string("window: GL driver did not load: ") + SDL_GetError());
    EndGlDriverPreload();
    driver_loaded_ = loaded;
    return loaded;
  }

  void InjectInput(const WindowInputEvent& event) override {
    // Through SDL's own queue, so the event takes the same road as the system's.
    SDL_Event e{};
    const Uint32 id = window_ ? SDL_GetWindowID(window_) : 0;
    using Kind = WindowInputEvent::Kind;
    const auto button = [](int32_t b) {
      return static_cast<Uint8>(b == kButtonLeft    ? SDL_BUTTON_LEFT
                                : b == kButtonRight ? SDL_BUTTON_RIGHT
                                                    : SDL_BUTTON_MIDDLE);
    };
    switch (event.kind) {
      case Kind::kMouseMove:
        e.type = SDL_MOUSEMOTION;
        e.motion =
            SDL_MouseMotionEvent{SDL_MOUSEMOTION, event.time_ms, id, 0, 0, event.x, event.y, 0, 0};
        break;
      case Kind::kButtonDown:
      case Kind::kButtonUp: {
        const bool down = event.kind == Kind::kButtonDown;
        e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.timestamp = event.time_ms;
        e.button.windowID = id;
        e.button.button = button(event.button);
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = event.x;
        e.button.y = event.y;
        break;
      }
      case Kind::kKeyDown:
      case Kind::kKeyUp: {
        const bool down = event.kind == Kind::kKeyDown;
        e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.timestamp = event.time_ms;
        e.key.windowID = id;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = event.repeat ? 1 : 0;
        e.key.keysym.scancode = ScancodeFor(event.vk, event.extended);
        e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
        uint16_t mod = 0;
        if (event.modifiers & kModShift) mod |= KMOD_LSHIFT;
        if (event.modifiers & kModControl) mod |= KMOD_LCTRL;
        if (event.modifiers & kModAlt) mod |= KMOD_LALT;
        e.key.keysym.mod = mod;
        break;
      }
      default: {
        // Events without an SDL form that carries all their fields go straight through.
        Post(event);
        return;
      }
    }
    SDL_PushEvent(&e);
  }

  void PumpEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e) == 1) Handle(e);
  }

  const WindowMessageTranslator& input() const override { return translator_; }

 private:
  void Post(const WindowInputEvent& event) {
    std::vector<WindowMessage> messages;
    translator_.Translate(event, messages);
    for (const WindowMessage& m : messages) PostWindowMessage(m.message, m.wParam, m.lParam);
  }

  void Handle(const SDL_Event& e) {
    using Kind = WindowInputEvent::Kind;
    WindowInputEvent ev;
    ev.time_ms = e.common.timestamp;
    ev.modifiers = Modifiers(static_cast<uint16_t>(SDL_GetModState()));
    const auto button = [](Uint8 b) {
      return b == SDL_BUTTON_LEFT     ? kButtonLeft
             : b == SDL_BUTTON_RIGHT  ? kButtonRight
             : b == SDL_BUTTON_MIDDLE ? kButtonMiddle
                                      : 0;
    };
    switch (e.type) {
      case SDL_QUIT:
        ev.kind = Kind::kClose;
        break;
      case SDL_MOUSEMOTION:
        ev.kind = Kind::kMouseMove;
        ev.x = e.motion.x;
        ev.y = e.motion.y;
        mouse_x_ = ev.x;
        mouse_y_ = ev.y;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::kButtonDown : Kind::kButtonUp;
        ev.button = button(e.button.button);
        ev.x = e.button.x;
        ev.y = e.button.y;
        if (ev.button == 0) return;
        break;
      case SDL_MOUSEWHEEL:
        ev.kind = Kind::kWheel;
        ev.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        ev.x = mouse_x_;
        ev.y = mouse_y_;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const KeyCode k = MapScancode(e.key.keysym.scancode);
        if (k.vk == 0) return;
        ev.kind = e.type == SDL_KEYDOWN ? Kind::kKeyDown : Kind::kKeyUp;
        ev.vk = k.vk;
        ev.scan = k.scan;
        ev.extended = k.extended;
        ev.repeat = e.key.repeat != 0;
        ev.modifiers = Modifiers(e.key.keysym.mod);
        break;
      }
      case SDL_TEXTINPUT:
        ev.kind = Kind::kText;
        ev.text = Utf8ToUtf16(e.text.text);
        break;
      case SDL_TEXTEDITING:
        ev.kind = Kind::kTextEditing;
        ev.text = Utf8ToUtf16(e.edit.text);
        ev.cursor = Utf8PrefixUnits(e.edit.text, e.edit.start);
        break;
      case SDL_WINDOWEVENT:
        // The device leaves an unchanged frame's picture on screen: where the display may have
        // lost it, the next frame is drawn whole.
        if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          WindowContentLost();
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MOVED:
            ev.kind = Kind::kMoved;
            ev.x = e.window.data1;
            ev.y = e.window.data2;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            ev.kind = Kind::kResized;
            ev.x = e.window.data1;
            ev.y = e.window.data2;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            ev.kind = Kind::kMinimized;
            break;
          case SDL_WINDOWEVENT_RESTORED: {
            ev.kind = Kind::kRestored;
            int w = 0, h = 0;
            if (window_) SDL_GetWindowSize(window_, &w, &h);
            ev.x = w;
            ev.y = h;
            break;
          }
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            ev.kind = Kind::kFocusGained;
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            ev.kind = Kind::kFocusLost;
            break;
          case SDL_WINDOWEVENT_CLOSE:
            ev.kind = Kind::kClose;
            break;
          default:
            return;
        }
        break;
      case SDL_DISPLAYEVENT:
        QueryDesktopSize();
        return;
      default:
        return;
    }
    Post(ev);
  }

  SDL_Window* window_ = nullptr;
  bool started_ = false;
  bool driver_loaded_ = false;
  int pump_id_ = 0;
  int x_ = 0, y_ = 0;
  int mouse_x_ = 0, mouse_y_ = 0;
  WindowMessageTranslator translator_;
};

// Opening the X input method parses the locale's whole compose table, some ten milliseconds of
// every start; Xlib reads it from a cache instead once it has a folder for one. A folder the
// user named is kept. Xlib never caches for root, so root gets none. Before SDL's video starts,
// on the main thread, while no other thread reads the environment.
void UseComposeCache() {
  static bool done = false;
  if (done) return;
  done = true;
  if (std::getenv("XCOMPOSECACHE") != nullptr || geteuid() == 0) return;
  const std::filesystem::path folder =
      ComposeCacheFolder(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
  if (folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return;
  setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

}  // namespace

std::filesystem::path ComposeCacheFolder(const char* xdg_cache_home, const char* home) {
  // The XDG rules: a relative path in the variable is ignored.
  if (xdg_cache_home != nullptr && xdg_cache_home[0] == '/')
    return std::filesystem::path(xdg_cache_home) / "vaelmoor" / "compose";
  if (home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / ".cache" / "vaelmoor" / "compose";
  return {};
}

std::unique_ptr<PlatformWindow> CreateSdlWindow() {
  // Headless runs still draw: SDL's offscreen driver with the software GL.
  // With a display, only a display's drivers: a display that refuses the connection ends the
  // start-up with its error instead of a client running on without a window.
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsHeadless() ? "offscreen" : "x11,wayland");
  if (!IsHeadless()) UseComposeCache();
  // EGL on X11 starts the driver without the probe window and context of SDL's GLX path, and
  // finds what the preload started; without the library, GLX as before.
  if (!IsHeadless() && GlDriverPreloadFoundEgl()) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  auto window = std::make_unique<SdlWindow>();
  if (!window->Start()) return nullptr;
  return window;
}

}  // namespace vaelmoor
