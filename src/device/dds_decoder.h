#pragma once

// Reads a whole DDS file held in memory (the DXT1 to DXT5 images embedded in sprite and tile
// records) and decodes its first level into RGBA bytes. Pure functions; any thread.

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

#pragma pack(push, 1)
struct DdsPixelFormat {
  uint32_t size;
  uint32_t flags;
  uint32_t fourCC;
  uint32_t rgbBitCount;
  uint32_t redMask, greenMask, blueMask, alphaMask;
};
struct DdsHeader {
  uint32_t size;
  uint32_t flags;
  uint32_t height;
  uint32_t width;
  uint32_t pitchOrLinearSize;
  uint32_t depth;
  uint32_t mipMapCount;
  uint32_t reserved1[11];
  DdsPixelFormat pixelFormat;
  uint32_t caps, caps2, caps3, caps4;
  uint32_t reserved2;
};
#pragma pack(pop)
static_assert(sizeof(DdsPixelFormat) == 32, "DDS pixel format is 32 bytes");
static_assert(sizeof(DdsHeader) == 124, "DDS header is 124 bytes");

struct DecodedImage {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t fourCC = 0;        // the file's compression ('DXT1' .. 'DXT5')
  std::vector<uint8_t> rgba;  // width x height x 4, top row first
};

// Decodes one 4x4 block into 16 RGBA texels (row by row). `dxt` is 1 to 5.
void DecodeDxtBlock(const uint8_t* block, int dxt, uint8_t out[64]);

// False with a reason when the data is not a complete DXT1..DXT5 DDS file.
bool DecodeDds(const uint8_t* data, size_t size, DecodedImage& out, std::string* error);

}  // namespace vaelmoor
