#pragma once

#include <cstdint>
#include <filesystem>

namespace vaelmoor {

class jDib16;

#pragma pack(push, 1)
// The header of an uncompressed true-colour TGA file.
struct TgaFileHeader {
  uint8_t idLength;
  uint8_t colourMapType;
  uint8_t imageType;  // 2: uncompressed true colour
  uint16_t colourMapFirst;
  uint16_t colourMapLength;
  uint8_t colourMapEntryBits;
  uint16_t originX;
  uint16_t originY;
  uint16_t width;
  uint16_t height;
  uint8_t pixelBits;
  uint8_t descriptor;  // alpha bits, and 0x20 for rows stored top first
};
#pragma pack(pop)
static_assert(sizeof(TgaFileHeader) == 18, "TGA headers are 18 bytes");

// Writes the image's level-0 pixels (A1R5G5B5: 16-bit pixels with one alpha bit) as a TGA file
// of its display size, rows top first; false for another format, no pixels or a failed write.
bool SaveTextureAsTga(const jDib16& image, const std::filesystem::path& path);

}  // namespace vaelmoor
