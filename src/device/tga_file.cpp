/*
 * Packs a 16-bit texture into a TGA image in memory, header first and rows after it, and hands the
 * whole buffer to one write call. What can't be copied is rejected before the buffer is made.
 */
#include "device/tga_file.h"

#include <cstring>
#include <vector>

#include "device/jdib16.h"
#include "platform/file_io.h"

namespace vaelmoor {

bool SaveTextureAsTga(const jDib16& image, const std::filesystem::path& path) {
  if (image.textureFormat != D3DFMT_A1R5G5B5 || image.displayWidth == 0 ||
      image.displayHeight == 0 || image.displayWidth > image.textureWidth ||
      image.displayHeight > image.textureHeight)
    return false;
  const size_t pitch = static_cast<size_t>(image.textureWidth) * 2;
  // Guards the row copies below: none of them reads past pitch * displayHeight.
  if (image.pixels.size() < pitch * image.displayHeight) return false;
  TgaFileHeader header{};
  header.imageType = 2;
  header.width = image.displayWidth;
  header.height = image.displayHeight;
  header.pixelBits = 16;
  header.descriptor = 0x20 | 1;
  // Rows are cut to the display width: showing 100 of 128 pixels copies 200 bytes out of each 256.
  const size_t row_bytes = static_cast<size_t>(image.displayWidth) * 2;
  std::vector<uint8_t> bytes(sizeof(header) + row_bytes * image.displayHeight);
  std::memcpy(bytes.data(), &header, sizeof(header));
  // Pixels are little-endian 1-5-5-5 words, as the texture holds them.
  for (size_t row = 0; row < image.displayHeight; ++row)
    std::memcpy(bytes.data() + sizeof(header) + row * row_bytes, image.pixels.data() + row * pitch,
                row_bytes);
  return WriteFileAtomic(path, bytes);
}

}  // namespace vaelmoor
