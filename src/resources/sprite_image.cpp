/*
 * Parses image records and makes the images that hold them. The header's format and counts decide
 * how many pixel bytes the record-only reader skips. The port is looked up at each creation, so
 * installing another affects only later images.
 */
#include "resources/sprite_image.h"

#include "resources/resource_file.h"
#include "resources/resource_services.h"
#include "resources/sprite_image_port.h"

namespace vaelmoor {

bool IsDxtImageFormat(uint32_t format) {
  return format >= 6 && format <= 10;
}

bool ReadImageRecordHeader(ResourceFile& file, SpriteImage& image) {
  uint32_t format = 0, additive = 0, reserved = 0, width = 0, height = 0, pixelCount = 0;
  uint8_t key[3] = {};
  // Reading into locals first leaves image untouched when any of these fields falls short.
  if (!ReadU32(file, format) || !ReadU32(file, additive) || !ReadU32(file, reserved) ||
      !file.Read(key, 3) || !ReadU32(file, width) || !ReadU32(file, height) ||
      !ReadU32(file, pixelCount)) {
    return false;
  }
  image.format = format;
  image.additive = additive;
  image.reserved = reserved;
  image.colorKey[0] = key[0];
  image.colorKey[1] = key[1];
  image.colorKey[2] = key[2];
  // Only the low 16 bits stay: a stored 65537 becomes 1.
  image.width = static_cast<uint16_t>(width);
  image.height = static_cast<uint16_t>(height);
  image.displayWidth = image.width;
  image.displayHeight = image.height;
  image.pixelCount = pixelCount;
  image.dataSize = 0;
  if (IsDxtImageFormat(format)) {
    uint32_t dataSize = 0;
    // A short read here returns false with the fields above already replaced.
    if (!ReadU32(file, dataSize)) return false;
    image.dataSize = dataSize;
  }
  return true;
}

uint64_t ImageRecordPixelBytes(const SpriteImage& image) {
  if (IsDxtImageFormat(image.format)) return image.dataSize;
  const uint64_t bytesPerPixel = image.format == 4 ? 4 : 2;
  // In 64 bits, 0x40000000 pixels at 4 bytes do not wrap to 0.
  return static_cast<uint64_t>(image.pixelCount) * bytesPerPixel;
}

bool RecordOnlySpriteImage::Read(ResourceFile& file, bool /*createImages*/) {
  if (!ReadImageRecordHeader(file, *this)) return false;
  return file.Skip(ImageRecordPixelBytes(*this));
}

void SetSpriteImagePort(SpriteImagePort* port) {
  GetResourcesState().sprite_images = port;
}

SpriteImagePort& GetSpriteImagePort() {
  static NullSpriteImagePort null_port;
  SpriteImagePort* port = GetResourcesState().sprite_images;
  return port != nullptr ? *port : null_port;
}

std::unique_ptr<SpriteImage> CreateSpriteImage() {
  // A null from the port falls through, so the result is never null.
  if (auto image = GetSpriteImagePort().CreateSpriteImage()) return image;
  return std::make_unique<RecordOnlySpriteImage>();
}

}  // namespace vaelmoor
