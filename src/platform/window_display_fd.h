#pragma once

namespace vaelmoor {

// The descriptor of the display-server connection an SDL window's events arrive on (X11), or -1
// where SDL does not tell it (another video driver): a wait for the window's events sleeps on it.
int WindowDisplayFd(void* sdl_window);

}  // namespace vaelmoor
