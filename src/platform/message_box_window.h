#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// A message box's own window, shown by a process of its own (the client started again with
// kMessageBoxProcessArgument), so that the thread that asked waits for the answer while the
// client's frame loop goes on. The window draws its text with the system font, and its buttons
// answer a click; Enter gives the default button, Escape and the close button the cancelling one.
inline constexpr std::string_view kMessageBoxProcessArgument = "--message-box";

struct MessageBoxButtonPlace {
  int id = 0;  // IDOK, IDCANCEL, ...
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The buttons of a box of `flags` in a window of the given size: one row, centred at the bottom.
std::vector<MessageBoxButtonPlace> MessageBoxButtonPlaces(uint32_t flags, int32_t width,
                                                          int32_t height);
// The button under (x, y), or 0.
int MessageBoxButtonAt(uint32_t flags, int32_t width, int32_t height, int32_t x, int32_t y);
// The answer of Enter (the default button) and of Escape or the close button (Cancel where the
// box has one, No for a yes/no box, else the default).
int MessageBoxEnterAnswer(uint32_t flags);
int MessageBoxEscapeAnswer(uint32_t flags);

// The words that start the box process: the flags, the caption and the text (UTF-8).
std::vector<std::string> MessageBoxProcessWords(std::string_view text, std::string_view caption,
                                                uint32_t flags);
// The box process itself, run by main() when its first word is kMessageBoxProcessArgument:
// shows the box and returns the button pressed as the exit code (0 when no window could open).
int RunMessageBoxProcess(int argc, char** argv);

}  // namespace vaelmoor
