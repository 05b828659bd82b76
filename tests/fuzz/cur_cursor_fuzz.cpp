// Still ".cur" cursors and ".ico" icons: the image directory and the bitmap or PNG it points at.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/cursor_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto frame = vaelmoor::ParseCursorImage(std::span<const uint8_t>(data, size), &error);
  if (frame && (frame->hotX < 0 || frame->hotY < 0 || frame->hotX >= frame->image.width ||
                frame->hotY >= frame->image.height)) {
    __builtin_trap();
  }
  return 0;
}
