#include "platform/window_display_fd.h"

// Kept apart: the window-manager header brings Xlib's macros with it.
#include <SDL.h>
#include <SDL_syswm.h>

namespace vaelmoor {

int WindowDisplayFd(void* sdl_window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  auto* window = static_cast<SDL_Window*>(sdl_window);
  if (window == nullptr) return -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr)
    return -1;
  return ConnectionNumber(info.info.x11.display);
#else
  (void)sdl_window;
  return -1;
#endif
}

}  // namespace vaelmoor
