#include "platform/window_system.h"

#include "platform/backend.h"
#include "platform/gl_recording_graphics.h"
#include "platform/log_sink.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

WindowInputEvent MakeEvent(WindowInputEvent::Kind kind, int32_t x = 0, int32_t y = 0) {
  WindowInputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  return e;
}

// Stands in for the window where no video driver starts: it keeps the window's state so that
// callers behave as with a real one, and its input comes only from InjectInput.
class HeadlessWindow final : public PlatformWindow {
 public:
  bool Create(std::string_view title, int32_t x, int32_t y, int32_t width, int32_t height,
              bool decorated) override {
    title_ = title;
    rect_ = Rect{x, y, x + width, y + height};
    decorated_ = decorated;
    exists_ = true;
    translator_.set_window_position(x, y);
    SendWindowMessage(WM_CREATE, 0, 0);
    return true;
  }
  void Destroy() override {
    if (!exists_) return;
    SendWindowMessage(WM_DESTROY, 0, 0);
    exists_ = false;
  }
  bool exists() const override { return exists_; }
  void Show() override {}
  void SetTitle(std::string_view title) override { title_ = title; }
  Rect ClientRect() const override { return rect_; }
  void SetClientRect(int32_t x, int32_t y, int32_t width, int32_t height) override {
    const bool moved = x != rect_.left || y != rect_.top;
    const bool sized = width != rect_.Width() || height != rect_.Height();
    rect_ = Rect{x, y, x + width, y + height};
    if (moved) InjectInput(MakeEvent(WindowInputEvent::Kind::kMoved, x, y));
    if (sized) InjectInput(MakeEvent(WindowInputEvent::Kind::kResized, width, height));
  }
  void SetDecorated(bool decorated) override { decorated_ = decorated; }
  bool SetFullscreen(bool fullscreen) override {
    fullscreen_ = fullscreen;
    return true;
  }
  bool fullscreen() const override { return fullscreen_; }
  void Focus() override {
    if (focus_) return;
    focus_ = true;
    InjectInput(MakeEvent(WindowInputEvent::Kind::kFocusGained));
  }
  bool HasKeyboardFocus() const override { return focus_; }
  void CaptureMouse(bool capture) override { captured_ = capture; }
  Point CursorScreenPosition() const override { return cursor_; }
  void StartTextInput(const Rect&) override { text_input_ = true; }
  void StopTextInput() override { text_input_ = false; }
  bool text_input_active() const override { return text_input_; }

  std::vector<DisplayMode> DisplayModes() const override {
    // The usual modes that fit the (settable) desktop.
    static constexpr DisplayMode kModes[] = {
        {1920, 1080, 32, 60}, {1600, 900, 32, 60}, {1366, 768, 32, 60}, {1280, 1024, 32, 60},
        {1280, 720, 32, 60},  {1024, 768, 32, 60}, {800, 600, 32, 60},
    };
    const DesktopSize desktop = GetDesktopSize();
    std::vector<DisplayMode> modes;
    for (const DisplayMode& m : kModes)
      if (m.width <= desktop.width && m.height <= desktop.height) modes.push_back(m);
    if (modes.empty() || modes.front().width != desktop.width ||
        modes.front().height != desktop.height)
      modes.insert(modes.begin(), DisplayMode{desktop.width, desktop.height, 32, 60});
    return modes;
  }
  DesktopSize QueryDesktopSize() const override { return GetDesktopSize(); }

  std::unique_ptr<GraphicsDevice> CreateGraphics(int width, int height, std::string*) override {
    return std::make_unique<RecordingGraphics>(width, height);
  }

  void InjectInput(const WindowInputEvent& event) override {
    if (event.kind == WindowInputEvent::Kind::kFocusLost) focus_ = false;
    if (event.kind == WindowInputEvent::Kind::kFocusGained) focus_ = true;
    if (event.kind == WindowInputEvent::Kind::kMouseMove)
      cursor_ = Point{rect_.left + event.x, rect_.top + event.y};
    std::vector<WindowMessage> messages;
    translator_.Translate(event, messages);
    for (const WindowMessage& m : messages) PostWindowMessage(m.message, m.wParam, m.lParam);
  }
  void PumpEvents() override {}
  const WindowMessageTranslator& input() const override { return translator_; }

 private:
  std::string title_;
  Rect rect_;
  bool decorated_ = true;
  bool exists_ = false;
  bool fullscreen_ = false;
  bool focus_ = false;
  bool captured_ = false;
  bool text_input_ = false;
  Point cursor_;
  WindowMessageTranslator translator_;
};

}  // namespace

std::unique_ptr<PlatformWindow> CreateHeadlessWindow() {
  return std::make_unique<HeadlessWindow>();
}

std::unique_ptr<PlatformWindow> CreatePlatformWindow() {
  if (auto window = CreateSdlWindow()) return window;
  PlatformLog("window: no video driver started; using the headless window");
  return CreateHeadlessWindow();
}

int64_t DefaultWindowProcedure(PlatformWindow& window, uint32_t message, uint64_t wparam,
                               int64_t lparam) {
  if (message == WM_CLOSE) {
    window.Destroy();
  } else if (message == WM_SYSCOMMAND && (wparam & 0xFFF0) == SC_CLOSE) {
    PostWindowMessage(WM_CLOSE, 0, 0);
  }
  return 0;
}

}  // namespace vaelmoor
