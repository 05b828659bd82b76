// The GL device on a real X11 window (a virtual display of the test's own): a frame that changed
// in places puts only those on the window, and a frame whose picture was lost, or that changed
// much, goes whole. The window's pixels are read from the display server, as a screenshot does.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/gl_driver_preload.h"
#include "platform/gl_es2_graphics.h"
#include "platform/gl_graphics.h"
#include "platform/platform_settings.h"
#include "platform/window_system.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

constexpr const char* kChildVariable = "VAELMOOR_REGION_PRESENT_DISPLAY";
constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr unsigned long kMarker = 0x00FF00;  // painted on the window behind the device's back

// The client's drawing: a grey frame with a red and a blue square, the red one `shift` pixels
// right of its first place.
void DrawFrame(GraphicsDevice& g, int shift, uint32_t background = 0xFF404040, bool clear = true) {
  if (clear) g.Clear(background, 1.0f);
  g.BindTexture(0);
  g.SetBlendEnabled(false);
  const auto square = [&](float x0, float y0, float x1, float y1, uint32_t argb) {
    g.SetTextureFactor(argb);
    const ScreenVertex v[4] = {{x0 - 0.5f, y0 - 0.5f, 0, 1, 0, 0},
                               {x1 - 0.5f, y0 - 0.5f, 0, 1, 1, 0},
                               {x1 - 0.5f, y1 - 0.5f, 0, 1, 1, 1},
                               {x0 - 0.5f, y1 - 0.5f, 0, 1, 0, 1}};
    g.DrawScreenFan(v, 4);
  };
  square(20.0f + shift, 20, 40.0f + shift, 40, 0xFFFF0000);
  // Blended, so that it is a batch of its own.
  g.SetBlendEnabled(true);
  square(100, 60, 130, 100, 0xC00000FF);
}

class OnDisplay {
 public:
  OnDisplay() : display_(XOpenDisplay(nullptr)) {}
  ~OnDisplay() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  bool ok() const { return display_ != nullptr; }

  // The client's window, found by its title.
  ::Window Find(const char* title) {
    ::Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned count = 0;
    ::Window found = 0;
    if (XQueryTree(display_, root, &root, &parent, &children, &count) != 0) {
      for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(display_, children[i], &name) != 0 && name != nullptr) {
          if (std::string(name) == title) found = children[i];
          XFree(name);
        }
      }
      if (children != nullptr) XFree(children);
    }
    return found;
  }

  // The window's pixels as 0x00RRGGBB, top row first.
  std::vector<uint32_t> Read(::Window window) {
    std::vector<uint32_t> out;
    XImage* image = XGetImage(display_, window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (image == nullptr) return out;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        out.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return out;
  }

  void Paint(::Window window, unsigned long rgb) {
    GC gc = XCreateGC(display_, window, 0, nullptr);
    XSetForeground(display_, gc, rgb);
    XFillRectangle(display_, window, gc, 0, 0, kWidth, kHeight);
    XFreeGC(display_, gc);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

// The device's frame as 0x00RRGGBB, read back from its back buffer.
std::vector<uint32_t> Frame(GraphicsDevice& g) {
  std::vector<uint32_t> argb;
  EXPECT_TRUE(g.ReadPixels(0, 0, kWidth, kHeight, argb));
  for (uint32_t& p : argb) p &= 0xFFFFFF;
  return argb;
}

// Reads the window until `done` holds of its pixels, for up to 20 s (the display server takes
// the device's requests on a connection of its own).
template <typename Done>
std::vector<uint32_t> ReadUntil(OnDisplay& x, ::Window window, Done done) {
  std::vector<uint32_t> pixels;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    pixels = x.Read(window);
    if (done(pixels)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return pixels;
}

size_t At(int x, int y) {
  return static_cast<size_t>(y) * kWidth + x;
}

// Runs in the child process that the test below starts on a virtual display.
TEST(RegionPresenterOnDisplay, PutsTheChangedPixelsAloneUntilThePictureIsLost) {
  if (std::getenv(kChildVariable) == nullptr)
    GTEST_SKIP() << "runs on the display of the test below";
  // Rows read a few at a time into a segment that holds a few: a changed square's rows go
  // through the shared memory and, once it is full, through the connection.
  const PlatformSettings saved = GetPlatformSettings();
  PlatformSettings settings = saved;
  settings.region_present_chunk_bytes = 1024;
  SetPlatformSettings(settings);
  StartGlDriverPreload();
  std::unique_ptr<PlatformWindow> window = CreateSdlWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->Create("region present", 0, 0, kWidth, kHeight, true));
  ASSERT_TRUE(window->LoadGraphicsDriver());
  std::string error;
  std::unique_ptr<GraphicsDevice> g = window->CreateGraphics(kWidth, kHeight, &error);
  ASSERT_NE(g, nullptr) << error;
  OnDisplay x;
  ASSERT_TRUE(x.ok());
  ::Window id = 0;
  for (int i = 0; i < 500 && id == 0; ++i) {
    window->PumpEvents();
    id = x.Find("region present");
    if (id == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_NE(id, 0u);

  // The first frame, whole, until the window shows it (its mapping and exposure come meanwhile).
  DrawFrame(*g, 0);
  ASSERT_TRUE(g->Present());
  const std::vector<uint32_t> first = Frame(*g);
  std::vector<uint32_t> shown = ReadUntil(x, id, [&](const std::vector<uint32_t>& p) {
    window->PumpEvents();
    DrawFrame(*g, 0);
    g->Present();
    return p == first;
  });
  ASSERT_EQ(shown, first);

  // A frame that changed in places after one that was swapped is drawn whole (the swap leaves
  // the back buffer undefined), then put in part.
  DrawFrame(*g, 1);
  const uint64_t after_swap = g->draw_calls();
  ASSERT_TRUE(g->Present());
  EXPECT_EQ(g->draw_calls() - after_swap, 2u);

  // Painted over behind the device's back: a frame whose red square moved puts only where it
  // was and where it is, and draws only there: the blue square's batch is not drawn again.
  x.Paint(id, kMarker);
  DrawFrame(*g, 4);
  const uint64_t calls_before = g->draw_calls();
  ASSERT_TRUE(g->Present());
  EXPECT_EQ(g->draw_calls() - calls_before, 1u);
  const std::vector<uint32_t> moved = Frame(*g);
  EXPECT_EQ(moved[At(42, 30)], 0xFF0000u);
  shown = ReadUntil(x, id, [&](const std::vector<uint32_t>& p) {
    return p.size() == moved.size() && p[At(42, 30)] == moved[At(42, 30)];
  });
  ASSERT_EQ(shown.size(), moved.size());
  for (int py = 20; py < 40; ++py)
    for (int px = 20; px < 44; ++px)
      EXPECT_EQ(shown[At(px, py)], moved[At(px, py)]) << px << ", " << py;
  // The blue square and the corners were not put again.
  EXPECT_EQ(shown[At(115, 80)], kMarker);
  EXPECT_EQ(shown[At(2, 2)], kMarker);
  EXPECT_EQ(shown[At(150, 110)], kMarker);

  // The picture lost (an exposure): the same frame goes whole, drawn whole, with the pixels
  // that the frame drawn in part left.
  WindowContentLost();
  DrawFrame(*g, 4);
  const uint64_t whole_before = g->draw_calls();
  ASSERT_TRUE(g->Present());
  EXPECT_EQ(g->draw_calls() - whole_before, 2u);
  EXPECT_EQ(Frame(*g), moved);
  shown = ReadUntil(x, id, [&](const std::vector<uint32_t>& p) { return p == moved; });
  EXPECT_EQ(shown, moved);

  // Frames in part over frames in part: each equals the same frame drawn whole. The first
  // present after a whole one draws whole (a swap leaves the back buffer undefined), the next in
  // part.
  for (const int shift : {0, 12, 6}) {
    DrawFrame(*g, shift + 1);
    ASSERT_TRUE(g->Present());
    DrawFrame(*g, shift);
    const uint64_t before = g->draw_calls();
    ASSERT_TRUE(g->Present());
    EXPECT_EQ(g->draw_calls() - before, 1u) << shift;
    const std::vector<uint32_t> in_part = Frame(*g);
    WindowContentLost();
    DrawFrame(*g, shift);
    ASSERT_TRUE(g->Present());
    EXPECT_EQ(Frame(*g), in_part) << shift;
  }
  DrawFrame(*g, 4);
  ASSERT_TRUE(g->Present());

  // A frame that changed everywhere goes whole.
  x.Paint(id, kMarker);
  DrawFrame(*g, 4, 0xFF206080);
  ASSERT_TRUE(g->Present());
  const std::vector<uint32_t> recoloured = Frame(*g);
  shown = ReadUntil(x, id, [&](const std::vector<uint32_t>& p) { return p == recoloured; });
  EXPECT_EQ(shown, recoloured);

  // Drawn over the last frame without a clear: its pixels depend on more than its own draws, so
  // it goes whole too.
  x.Paint(id, kMarker);
  DrawFrame(*g, 8, 0, false);
  ASSERT_TRUE(g->Present());
  const std::vector<uint32_t> uncleared = Frame(*g);
  shown = ReadUntil(x, id, [&](const std::vector<uint32_t>& p) { return p == uncleared; });
  EXPECT_EQ(shown, uncleared);

  g.reset();
  window.reset();
  SetPlatformSettings(saved);
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class RegionPresenterTest : public test::ScratchDirTest {};

TEST_F(RegionPresenterTest, PutsTheChangedPixelsAloneOnAVirtualDisplay) {
  if (std::getenv(kChildVariable) != nullptr) GTEST_SKIP() << "the child runs the test above";
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is not installed";
  char self[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(length, 0);
  // A display number of this process's own, so that runs started together do not share one.
  const std::string first_display = std::to_string(100 + getpid() % 900);
  const std::string command =
      std::string("env -u VAELMOOR_HEADLESS -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY ") +
      kChildVariable + "=1 timeout 120 xvfb-run -a -n " + first_display +
      " -s '-screen 0 640x480x24 -noreset' '" + std::string(self, static_cast<size_t>(length)) +
      "' --gtest_filter=RegionPresenterOnDisplay.* >child.out 2>&1";
  const int status = std::system(command.c_str());
  const std::string out = ReadText("child.out");
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
  EXPECT_EQ(out.find("SKIPPED"), std::string::npos) << out;
}

}  // namespace
}  // namespace vaelmoor
