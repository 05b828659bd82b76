/*
 * Decides from the environment whether there is a display, and starts SDL only if there is.
 */
#include "platform/backend.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace vaelmoor {

bool IsHeadless() {
  static const bool headless = [] {
    const char* flag = std::getenv("VAELMOOR_HEADLESS");
    if (flag != nullptr && std::strcmp(flag, "1") == 0) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to an empty string counts as unset.
    return (x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0');
  }();
  return headless;
}

void StartSdlCore() {
  if (!IsHeadless()) SDL_InitSubSystem(0);
}

}  // namespace vaelmoor
