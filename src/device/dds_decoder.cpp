/*
 * Turns a DXT-compressed image in memory into RGBA bytes. The header checks run first and settle
 * the compression, the size and the amount of data needed; only then is the output touched. Each
 * 4x4 block is then expanded into a small texel buffer, colours before alpha, and copied to its
 * place in the image. No state is kept between calls.
 */
#include "device/dds_decoder.h"

#include <cstring>

#include "platform/platform_settings.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kMagic = 0x20534444;  // "DDS "
constexpr uint32_t kFourCCFlag = 0x4;

// Puts the first character in the lowest byte, as the code reads when four file bytes are loaded
// on a little-endian machine.
constexpr uint32_t FourCC(char a, char b, char c, char d) {
  return static_cast<uint32_t>(a) | (static_cast<uint32_t>(b) << 8) |
         (static_cast<uint32_t>(c) << 16) | (static_cast<uint32_t>(d) << 24);
}

uint16_t U16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Repeats the high bits in the freed low bits so that the full range is reached: 31 becomes 255
// and not 248, and 16 becomes 132.
void Expand565(uint16_t c, uint8_t rgb[3]) {
  const uint32_t r = (c >> 11) & 0x1F, g = (c >> 5) & 0x3F, b = c & 0x1F;
  rgb[0] = static_cast<uint8_t>((r << 3) | (r >> 2));
  rgb[1] = static_cast<uint8_t>((g << 2) | (g >> 4));
  rgb[2] = static_cast<uint8_t>((b << 3) | (b >> 2));
}

// The colour half of every DXT block; `one_bit_alpha` is DXT1's three-colour mode.
void DecodeColours(const uint8_t* block, bool dxt1, uint8_t out[64]) {
  const uint16_t c0 = U16(block), c1 = U16(block + 2);
  uint8_t palette[4][4];
  Expand565(c0, palette[0]);
  Expand565(c1, palette[1]);
  palette[0][3] = palette[1][3] = 255;
  // In DXT1 the order of the two stored colours selects the mode, so they are compared as raw
  // 16-bit values. The other formats use four colours whatever the order.
  if (!dxt1 || c0 > c1) {
    for (int i = 0; i < 3; ++i) {
      // Mixes at one third and two thirds: ends of 255 and 0 give 170 and 85.
      palette[2][i] = static_cast<uint8_t>((2 * palette[0][i] + palette[1][i]) / 3);
      palette[3][i] = static_cast<uint8_t>((palette[0][i] + 2 * palette[1][i]) / 3);
    }
    palette[2][3] = palette[3][3] = 255;
  } else {
    for (int i = 0; i < 3; ++i) {
      palette[2][i] = static_cast<uint8_t>((palette[0][i] + palette[1][i]) / 2);
      palette[3][i] = 0;
    }
    palette[2][3] = 255;
    palette[3][3] = 0;
  }
  for (int t = 0; t < 16; ++t) {
    // Each byte holds a row, with the leftmost texel in its lowest two bits: texel 5 uses byte 5
    // of the block, shifted by 2.
    const int index = (block[4 + t / 4] >> ((t % 4) * 2)) & 3;
    std::memcpy(out + t * 4, palette[index], 4);
  }
}

}  // namespace

void DecodeDxtBlock(const uint8_t* block, int dxt, uint8_t out[64]) {
  if (dxt == 1) {
    DecodeColours(block, true, out);
    return;
  }
  // The colours sit in the second half of the 16 bytes. They must be decoded first, because this
  // also writes alpha, which the steps below replace.
  DecodeColours(block + 8, false, out);
  if (dxt == 2 || dxt == 3) {
    for (int t = 0; t < 16; ++t) {
      const uint8_t nibble = (block[t / 2] >> ((t % 2) * 4)) & 0xF;
      // Spreads 4 bits over the full byte: 15 becomes 255 and 8 becomes 136. DXT2 colours are left
      // as stored, not divided by alpha.
      out[t * 4 + 3] = static_cast<uint8_t>(nibble * 17);
    }
    return;
  }
  const uint8_t a0 = block[0], a1 = block[1];
  uint8_t alpha[8] = {a0, a1};
  // The order of the two end values selects the mode: six steps between them, or four steps plus
  // fixed 0 and 255. Ends of 255 and 0 give 218 as the first step; 0 and 255 give 51.
  if (a0 > a1) {
    for (int i = 1; i < 7; ++i) alpha[i + 1] = static_cast<uint8_t>(((7 - i) * a0 + i * a1) / 7);
  } else {
    for (int i = 1; i < 5; ++i) alpha[i + 1] = static_cast<uint8_t>(((5 - i) * a0 + i * a1) / 5);
    alpha[6] = 0;
    alpha[7] = 255;
  }
  // Gathers the six index bytes into one 48-bit number, since 3-bit indices cross byte borders.
  // Texel 15 starts at bit 45.
  uint64_t bits = 0;
  for (int i = 0; i < 6; ++i) bits |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
  for (int t = 0; t < 16; ++t) out[t * 4 + 3] = alpha[(bits >> (3 * t)) & 7];
}

bool DecodeDds(const uint8_t* data, size_t size, DecodedImage& out, std::string* error) {
  const auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (data == nullptr || size < 4 + sizeof(DdsHeader)) return fail("DDS data too short");
  uint32_t magic = 0;
  std::memcpy(&magic, data, 4);
  if (magic != kMagic) return fail("not a DDS file");
  DdsHeader header;
  std::memcpy(&header, data + 4, sizeof(header));
  if (header.size != sizeof(DdsHeader) || header.pixelFormat.size != sizeof(DdsPixelFormat))
    return fail("DDS header size wrong");
  if ((header.pixelFormat.flags & kFourCCFlag) == 0) return fail("DDS image is not compressed");
  int dxt = 0;
  for (int i = 1; i <= 5; ++i)
    if (header.pixelFormat.fourCC == FourCC('D', 'X', 'T', static_cast<char>('0' + i))) dxt = i;
  if (dxt == 0) return fail("DDS compression is not DXT1 to DXT5");
  const uint32_t most = static_cast<uint32_t>(GetPlatformSettings().max_texture_side);
  if (header.width == 0 || header.height == 0 || header.width > most || header.height > most)
    return fail("DDS size out of range");
  // Partial blocks are stored whole, so sizes round up: a 10x5 DXT1 image needs 3 x 2 blocks of 8
  // bytes, 48 in all.
  const size_t blocks_x = (header.width + 3) / 4, blocks_y = (header.height + 3) / 4;
  const size_t block_bytes = dxt == 1 ? 8 : 16;
  const size_t needed = blocks_x * blocks_y * block_bytes;
  // The subtraction cannot wrap, because the length check at the top ensured both parts fit. Data
  // beyond the first level is accepted and ignored.
  if (size - 4 - sizeof(DdsHeader) < needed) return fail("DDS data truncated");

  out.width = header.width;
  out.height = header.height;
  out.fourCC = header.pixelFormat.fourCC;
  out.rgba.assign(static_cast<size_t>(header.width) * header.height * 4, 0);
  const uint8_t* block = data + 4 + sizeof(DdsHeader);
  uint8_t texels[64];
  for (size_t by = 0; by < blocks_y; ++by) {
    for (size_t bx = 0; bx < blocks_x; ++bx, block += block_bytes) {
      DecodeDxtBlock(block, dxt, texels);
      for (size_t ty = 0; ty < 4; ++ty) {
        const size_t y = by * 4 + ty;
        // Blocks on the lower and right edges may reach past the image; their surplus texels are
        // dropped.
        if (y >= header.height) break;
        for (size_t tx = 0; tx < 4; ++tx) {
          const size_t x = bx * 4 + tx;
          if (x >= header.width) break;
          std::memcpy(&out.rgba[(y * header.width + x) * 4], texels + (ty * 4 + tx) * 4, 4);
        }
      }
    }
  }
  return true;
}

}  // namespace vaelmoor
