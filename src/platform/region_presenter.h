#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/rect.h"

namespace vaelmoor {

// Puts rectangles of the GL back buffer on an X11 window: where the software GL driver's swap
// writes the whole window image to the display server every frame, a frame that changed in a few
// places sends only those, through memory shared with the server where the display offers it
// (MIT-SHM), else through the connection. Main thread, with the window's GL context current;
// made and dropped while the window lives.
class RegionPresenter {
 public:
  // Null where the window is not on X11 or its pixels are not the back buffer's bytes as read
  // (24-bit true colour in 32-bit pixels, red in bits 16 to 23, the server's bytes least
  // significant first).
  static std::unique_ptr<RegionPresenter> ForWindow(void* sdl_window);
  ~RegionPresenter();
  RegionPresenter(const RegionPresenter&) = delete;
  RegionPresenter& operator=(const RegionPresenter&) = delete;

  // Reads each rectangle (frame pixels, top row 0) of the back buffer, whose frame of
  // frame_height rows sits at the top left of a drawable of drawable_height rows, and puts it
  // at the same place on the window, at most chunk_bytes read at a time; the shared segment
  // holds chunk_bytes (what does not fit goes through the connection). False, with what was
  // put left so, when a read fails.
  bool Put(std::span<const Rect> rects, int frame_height, int drawable_height, int32_t chunk_bytes);

 private:
  struct Connection;
  explicit RegionPresenter(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
  // The rows read back, and one row's room for turning them top row first.
  std::vector<uint8_t> rows_;
  std::vector<uint8_t> spare_row_;
};

}  // namespace vaelmoor
