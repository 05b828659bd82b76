#pragma once

// Small writers of the image formats the project itself never writes, for the harnesses' seed
// corpora. Each returns a complete, valid file of its kind.

#include <cstdint>
#include <vector>

#include "platform/image_codec.h"

namespace vaelmoor::fuzz {

// A width x height test picture: a gradient with a transparent corner.
ImageArgb SeedPicture(int32_t width, int32_t height);

std::vector<uint8_t> PngBytes(const ImageArgb& image);
std::vector<uint8_t> JpegBytes(const ImageArgb& image, int quality);
// A DXT1 (dxt 1) or DXT5 (dxt 5) texture of width x height with patterned blocks.
std::vector<uint8_t> DdsBytes(uint32_t width, uint32_t height, int dxt);
}  // namespace vaelmoor::fuzz
