// BMP files, and (first byte odd) the bare bitmaps with an icon mask that cursor files embed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto choice = vaelmoor::fuzz::TakeChoice(data, size);
  std::string error;
  const auto image = (choice.selector & 1) != 0 ? vaelmoor::DecodeDib(choice.rest, true, &error)
                                                : vaelmoor::DecodeBmp(choice.rest, &error);
  if (image && image->pixels.size() !=
                   static_cast<size_t>(image->width) * static_cast<size_t>(image->height)) {
    __builtin_trap();
  }
  return 0;
}
