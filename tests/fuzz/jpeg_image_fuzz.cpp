// JPEG files as the texture and image loaders decode them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto image = vaelmoor::DecodeJpeg(std::span<const uint8_t>(data, size), &error);
  if (image && image->pixels.size() !=
                   static_cast<size_t>(image->width) * static_cast<size_t>(image->height)) {
    __builtin_trap();
  }
  return 0;
}
