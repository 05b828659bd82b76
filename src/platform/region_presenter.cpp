#include "platform/region_presenter.h"

// Kept apart: the window-manager header brings Xlib's macros with it.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vaelmoor {

#if defined(SDL_VIDEO_DRIVER_X11)

struct RegionPresenter::Connection {
  Display* display = nullptr;
  ::Window window = 0;
  GC gc = nullptr;
  Visual* visual = nullptr;
  int depth = 0;
  int byte_order = LSBFirst;
};

std::unique_ptr<RegionPresenter> RegionPresenter::ForWindow(void* sdl_window) {
  auto* window = static_cast<SDL_Window*>(sdl_window);
  if (window == nullptr) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr || info.info.x11.window == 0)
    return nullptr;
  // The back buffer is read as bytes blue, green, red, alpha: the window's pixels must be those
  // bytes as they stand.
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (extensions == nullptr ||
      std::string_view(extensions).find("GL_EXT_read_format_bgra") == std::string_view::npos)
    return nullptr;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0 ||
      attributes.visual == nullptr)
    return nullptr;
  const Visual* visual = attributes.visual;
  if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
      visual->blue_mask != 0xFF || ImageByteOrder(display) != LSBFirst)
    return nullptr;
  // The server must take 32 bits a pixel for the window's depth.
  int formats = 0;
  XPixmapFormatValues* list = XListPixmapFormats(display, &formats);
  bool four_bytes = false;
  for (int i = 0; i < formats; ++i)
    if (list[i].depth == attributes.depth) four_bytes = list[i].bits_per_pixel == 32;
  if (list != nullptr) XFree(list);
  if (!four_bytes) return nullptr;
  auto connection = std::make_unique<Connection>();
  connection->display = display;
  connection->window = info.info.x11.window;
  connection->visual = attributes.visual;
  connection->depth = attributes.depth;
  connection->gc = XCreateGC(display, connection->window, 0, nullptr);
  if (connection->gc == nullptr) return nullptr;
  return std::unique_ptr<RegionPresenter>(new RegionPresenter(std::move(connection)));
}

RegionPresenter::~RegionPresenter() {
  if (connection_ != nullptr && connection_->gc != nullptr)
    XFreeGC(connection_->display, connection_->gc);
}

bool RegionPresenter::Put(std::span<const Rect> rects, int frame_height, int drawable_height,
                          int32_t chunk_bytes) {
  Connection& c = *connection_;
  for (const Rect& r : rects) {
    if (r.Width() <= 0 || r.Height() <= 0 || r.left < 0 || r.top < 0 || r.bottom > frame_height)
      continue;
    const size_t row_bytes = static_cast<size_t>(r.Width()) * 4;
    const int rows_at_once = static_cast<int>(
        std::max<size_t>(1, static_cast<size_t>(std::max(chunk_bytes, 0)) / row_bytes));
    for (int top = r.top; top < r.bottom; top += rows_at_once) {
      const int rows = std::min(rows_at_once, r.bottom - top);
      const size_t bytes = row_bytes * static_cast<size_t>(rows);
      if (rows_.size() < bytes) rows_.resize(bytes);
      // GL counts rows from the drawable's bottom, so the rows come bottom first.
      glReadPixels(r.left, drawable_height - top - rows, r.Width(), rows, GL_BGRA_EXT,
                   GL_UNSIGNED_BYTE, rows_.data());
      if (glGetError() != GL_NO_ERROR) return false;
      for (int a = 0, b = rows - 1; a < b; ++a, --b)
        std::swap_ranges(rows_.data() + row_bytes * static_cast<size_t>(a),
                         rows_.data() + row_bytes * static_cast<size_t>(a + 1),
                         rows_.data() + row_bytes * static_cast<size_t>(b));
      XImage image{};
      image.width = r.Width();
      image.height = rows;
      image.format = ZPixmap;
      image.data = reinterpret_cast<char*>(rows_.data());
      image.byte_order = LSBFirst;
      image.bitmap_unit = 32;
      image.bitmap_bit_order = LSBFirst;
      image.bitmap_pad = 32;
      image.depth = c.depth;
      image.bytes_per_line = static_cast<int>(row_bytes);
      image.bits_per_pixel = 32;
      image.red_mask = c.visual->red_mask;
      image.green_mask = c.visual->green_mask;
      image.blue_mask = c.visual->blue_mask;
      if (XInitImage(&image) == 0) return false;
      // Xlib sends the rows before it returns, so the buffer may take the next ones.
      XPutImage(c.display, c.window, c.gc, &image, 0, 0, r.left, top,
                static_cast<unsigned>(r.Width()), static_cast<unsigned>(rows));
    }
  }
  XFlush(c.display);
  return true;
}

#else

struct RegionPresenter::Connection {};

std::unique_ptr<RegionPresenter> RegionPresenter::ForWindow(void*) {
  return nullptr;
}
RegionPresenter::~RegionPresenter() = default;
bool RegionPresenter::Put(std::span<const Rect>, int, int, int32_t) {
  return false;
}

#endif

RegionPresenter::RegionPresenter(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

}  // namespace vaelmoor
