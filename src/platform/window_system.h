#pragma once

// The client's one top-level window. The real backend is an SDL2 window (SDL's offscreen
// driver when the client runs headless, so drawing still happens); a recording stand-in
// serves where no video driver starts. Both turn their input into window messages posted to
// platform/message_queue.h through a registered message pump, and keep the desktop size in
// platform/system_info.h current.
//
// Threading: create, use and destroy a window on the main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gl_graphics.h"
#include "platform/rect.h"
#include "platform/system_info.h"
#include "platform/window_input.h"

namespace vaelmoor {

struct DisplayMode {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bits_per_pixel = 32;
  int32_t refresh_hz = 0;
  friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// WM_SYSCOMMAND code that closes the window.
inline constexpr uint64_t SC_CLOSE = 0xF060;

class PlatformWindow {
 public:
  virtual ~PlatformWindow() = default;

  // Creates the window with its client area at (x, y), width x height (decorated: with a
  // caption). Sends WM_CREATE to the window procedure, then starts pumping its events.
  // False (and logged) when the window system refuses.
  virtual bool Create(std::string_view title_utf8, int32_t x, int32_t y, int32_t width,
                      int32_t height, bool decorated) = 0;
  // Sends WM_DESTROY to the window procedure, then closes the window. Safe to repeat.
  virtual void Destroy() = 0;
  virtual bool exists() const = 0;

  virtual void Show() = 0;
  virtual void SetTitle(std::string_view title_utf8) = 0;
  // The client area's screen rectangle.
  virtual Rect ClientRect() const = 0;
  virtual void SetClientRect(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual void SetDecorated(bool decorated) = 0;
  // Full screen at the window's size (the display mode follows), or back to windowed. False
  // when the window system refuses; the window then stays as it was.
  virtual bool SetFullscreen(bool fullscreen) = 0;
  virtual bool fullscreen() const = 0;

  virtual void Focus() = 0;
  virtual bool HasKeyboardFocus() const = 0;
  // Mouse capture (SetCapture/ReleaseCapture): moves and releases outside still arrive.
  virtual void CaptureMouse(bool capture) = 0;
  virtual Point CursorScreenPosition() const = 0;

  // Text and IME input, on only while an edit box has focus; rect is where the composition
  // window should appear, in client coordinates.
  virtual void StartTextInput(const Rect& rect) = 0;
  virtual void StopTextInput() = 0;
  virtual bool text_input_active() const = 0;

  // The display's modes, largest first, without duplicates; and the desktop size, which is
  // also stored with SetDesktopSize.
  virtual std::vector<DisplayMode> DisplayModes() const = 0;
  virtual DesktopSize QueryDesktopSize() const = 0;

  // The drawing device for this window (OpenGL ES for the SDL window, the recording device for
  // the stand-in); null with a reason on failure. It must be released before the window.
  virtual std::unique_ptr<GraphicsDevice> CreateGraphics(int width, int height,
                                                         std::string* error) = 0;
  // Loads the GL driver ahead of the first window that needs it, which then finds it loaded; it
  // stays loaded while this object lives. The stand-in has no driver to load.
  virtual bool LoadGraphicsDriver() { return true; }

  // Runs an input event through the same translation as the system's own and posts the
  // resulting messages (the end-to-end run and tests drive the client with it).
  virtual void InjectInput(const WindowInputEvent& event) = 0;
  // Reads pending window-system events and posts their messages; the registered pump calls it.
  virtual void PumpEvents() = 0;

  // The IME's current strings (ImmGetCompositionString's answers); the candidate list is
  // always empty here.
  virtual const WindowMessageTranslator& input() const = 0;
};

// The SDL window when a video driver starts (offscreen when headless and no driver is named),
// otherwise the recording stand-in. Never null.
std::unique_ptr<PlatformWindow> CreatePlatformWindow();
// The stand-in: no window system at all; Create always succeeds, input comes from InjectInput.
std::unique_ptr<PlatformWindow> CreateHeadlessWindow();
// The SDL window, or null when SDL's video cannot start. Before SDL's video starts with a
// display, Xlib is given a folder for its compose-table cache (XCOMPOSECACHE) unless one is
// named: the input method then reads the table instead of parsing it on every start.
std::unique_ptr<PlatformWindow> CreateSdlWindow();
// That folder: "vaelmoor/compose" in the user's cache folder ($XDG_CACHE_HOME when it is an
// absolute path, else $HOME/.cache); empty without either.
std::filesystem::path ComposeCacheFolder(const char* xdg_cache_home, const char* home);

// DefWindowProc for the messages whose default the client relies on: WM_CLOSE destroys the
// window (which sends WM_DESTROY); WM_SYSCOMMAND with SC_CLOSE posts WM_CLOSE. Others give 0.
int64_t DefaultWindowProcedure(PlatformWindow& window, uint32_t message, uint64_t wparam,
                               int64_t lparam);

}  // namespace vaelmoor
