#include "platform/region_presenter.h"

// Kept apart: the window-manager header brings Xlib's macros with it.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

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
  // A segment the server reads the rows from, where the display shares memory: else they go
  // through the connection. Made at the first put.
  bool try_shared = true;
  XShmSegmentInfo shared{};
  size_t shared_bytes = 0;
  // Whether the server may still be reading the segment.
  bool shared_pending = false;
};

namespace {

bool g_attach_refused = false;

int NoteAttachRefused(Display*, XErrorEvent*) {
  g_attach_refused = true;
  return 0;
}

// A private segment of `bytes`, attached on both sides; false (nothing left over) where the
// server cannot attach it (a display on another machine).
bool AttachShared(Display* display, size_t bytes, XShmSegmentInfo& info) {
  info = {};
  info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (info.shmid < 0) return false;
  info.shmaddr = static_cast<char*>(shmat(info.shmid, nullptr, 0));
  if (info.shmaddr == reinterpret_cast<char*>(-1)) {
    shmctl(info.shmid, IPC_RMID, nullptr);
    return false;
  }
  info.readOnly = True;
  // The server's refusal comes as an error, which Xlib's own handler would end the process on.
  XSync(display, False);
  g_attach_refused = false;
  const auto previous = XSetErrorHandler(NoteAttachRefused);
  const bool sent = XShmAttach(display, &info) != 0;
  XSync(display, False);
  XSetErrorHandler(previous);
  // Removed now, the segment goes once both sides have let go of it.
  shmctl(info.shmid, IPC_RMID, nullptr);
  if (!sent || g_attach_refused) {
    shmdt(info.shmaddr);
    info = {};
    return false;
  }
  return true;
}

}  // namespace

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
  if (connection_ == nullptr) return;
  Connection& c = *connection_;
  if (c.shared_bytes != 0) {
    XShmDetach(c.display, &c.shared);
    XSync(c.display, False);
    shmdt(c.shared.shmaddr);
  }
  if (c.gc != nullptr) XFreeGC(c.display, c.gc);
}

bool RegionPresenter::Put(std::span<const Rect> rects, int frame_height, int drawable_height,
                          int32_t chunk_bytes) {
  Connection& c = *connection_;
  const size_t chunk = static_cast<size_t>(std::max(chunk_bytes, 0));
  if (c.try_shared) {
    c.try_shared = false;
    if (chunk > 0 && XShmQueryExtension(c.display) != 0 && AttachShared(c.display, chunk, c.shared))
      c.shared_bytes = chunk;
  }
  // The segment is written again only once the server has read the last frame's rows from it.
  if (c.shared_pending) {
    XSync(c.display, False);
    c.shared_pending = false;
  }
  size_t shared_used = 0;
  for (const Rect& r : rects) {
    if (r.Width() <= 0 || r.Height() <= 0 || r.left < 0 || r.top < 0 || r.bottom > frame_height)
      continue;
    const size_t row_bytes = static_cast<size_t>(r.Width()) * 4;
    const int rows_at_once = static_cast<int>(std::max<size_t>(1, chunk / row_bytes));
    for (int top = r.top; top < r.bottom; top += rows_at_once) {
      const int rows = std::min(rows_at_once, r.bottom - top);
      const size_t bytes = row_bytes * static_cast<size_t>(rows);
      // Into the segment while it has room; the rest through the connection.
      const bool shared = shared_used + bytes <= c.shared_bytes;
      uint8_t* out = nullptr;
      if (shared) {
        out = reinterpret_cast<uint8_t*>(c.shared.shmaddr) + shared_used;
      } else {
        if (rows_.size() < bytes) rows_.resize(bytes);
        out = rows_.data();
      }
      // GL counts rows from the drawable's bottom, so the rows come bottom first.
      glReadPixels(r.left, drawable_height - top - rows, r.Width(), rows, GL_BGRA_EXT,
                   GL_UNSIGNED_BYTE, out);
      if (glGetError() != GL_NO_ERROR) {
        XFlush(c.display);
        return false;
      }
      if (spare_row_.size() < row_bytes) spare_row_.resize(row_bytes);
      for (int a = 0, b = rows - 1; a < b; ++a, --b) {
        uint8_t* upper = out + row_bytes * static_cast<size_t>(a);
        uint8_t* lower = out + row_bytes * static_cast<size_t>(b);
        std::memcpy(spare_row_.data(), upper, row_bytes);
        std::memcpy(upper, lower, row_bytes);
        std::memcpy(lower, spare_row_.data(), row_bytes);
      }
      XImage image{};
      image.width = r.Width();
      image.height = rows;
      image.format = ZPixmap;
      image.data = reinterpret_cast<char*>(out);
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
      if (XInitImage(&image) == 0) {
        XFlush(c.display);
        return false;
      }
      const auto width = static_cast<unsigned>(r.Width()), height = static_cast<unsigned>(rows);
      if (shared) {
        image.obdata = reinterpret_cast<char*>(&c.shared);
        XShmPutImage(c.display, c.window, c.gc, &image, 0, 0, r.left, top, width, height, False);
        shared_used += bytes;
        c.shared_pending = true;
      } else {
        // Xlib sends the rows before it returns, so the buffer may take the next ones.
        XPutImage(c.display, c.window, c.gc, &image, 0, 0, r.left, top, width, height);
      }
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
