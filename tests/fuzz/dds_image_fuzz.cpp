// DXT1 .. DXT5 ".dds" textures.
#include <cstddef>
#include <cstdint>
#include <string>

#include "device/dds_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::DecodedImage image;
  std::string error;
  // Each pixel takes four bytes, so a 5 x 6 picture must hold 120. Refused input counts as a
  // normal outcome.
  if (vaelmoor::DecodeDds(data, size, image, &error) &&
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    __builtin_trap();
  }
  return 0;
}
