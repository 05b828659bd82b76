#include "device/tga_file.h"

#include <fstream>
#include <vector>

#include "device/jdib16.h"

namespace vaelmoor {

bool SaveTextureAsTga(const jDib16& image, const std::filesystem::path& path) {
  if (image.textureFormat != D3DFMT_A1R5G5B5 || image.displayWidth == 0 ||
      image.displayHeight == 0 || image.displayWidth > image.textureWidth ||
      image.displayHeight > image.textureHeight)
    return false;
  const size_t pitch = static_cast<size_t>(image.textureWidth) * 2;
  if (image.pixels.size() < pitch * image.displayHeight) return false;
  TgaFileHeader header{};
  header.imageType = 2;
  header.width = image.displayWidth;
  header.height = image.displayHeight;
  header.pixelBits = 16;
  header.descriptor = 0x20 | 1;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  // Pixels are little-endian 1-5-5-5 words, as the texture holds them.
  for (size_t row = 0; row < image.displayHeight; ++row)
    out.write(reinterpret_cast<const char*>(image.pixels.data() + row * pitch),
              static_cast<std::streamsize>(image.displayWidth) * 2);
  return static_cast<bool>(out);
}

}  // namespace vaelmoor
