// Animated ".ani" cursors as the cursor set reads them from Image/Cursor/.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/cursor_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto images = vaelmoor::ParseAnimatedCursor(std::span<const uint8_t>(data, size), &error);
  if (images) {
    for (const auto& frame : images->frames) {
      // Both sides are widened before multiplying, so a large frame cannot overflow 32 bits and
      // match by accident. The trap makes a mismatch a crash that the fuzzer reports.
      if (frame.image.pixels.size() !=
          static_cast<size_t>(frame.image.width) * static_cast<size_t>(frame.image.height)) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
