#pragma once

// Builders of the image records that sprite, pack and tile files embed, for the device tests.

#include <cstdint>
#include <fstream>
#include <vector>

#include "device/dds_decoder.h"

namespace vaelmoor::test {

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One image record as sprite files embed it.
inline std::vector<uint8_t> Record(uint32_t code, uint32_t blend, uint32_t width, uint32_t height,
                                   uint32_t count, const std::vector<uint8_t>& pixels,
                                   uint32_t dataSize = 0) {
  std::vector<uint8_t> r;
  PutU32(r, code);
  PutU32(r, blend);
  PutU32(r, 2);
  r.insert(r.end(), {255, 0, 255});
  PutU32(r, width);
  PutU32(r, height);
  PutU32(r, count);
  if (code >= 6 && code <= 10) PutU32(r, dataSize);
  r.insert(r.end(), pixels.begin(), pixels.end());
  return r;
}

inline std::vector<uint8_t> Bgra(int count, uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
  std::vector<uint8_t> p;
  for (int i = 0; i < count; ++i) p.insert(p.end(), {b, g, r, a});
  return p;
}

inline void WriteFile(const char* name, const std::vector<uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// A DXT1 DDS file of 4x4 texels, all of one 565 colour.
inline std::vector<uint8_t> Dxt1File(uint16_t colour) {
  std::vector<uint8_t> f;
  PutU32(f, 0x20534444);
  DdsHeader h{};
  h.size = sizeof(DdsHeader);
  h.width = h.height = 4;
  h.pixelFormat.size = sizeof(DdsPixelFormat);
  h.pixelFormat.flags = 4;
  h.pixelFormat.fourCC = D3DFMT_DXT1;
  const auto* hp = reinterpret_cast<const uint8_t*>(&h);
  f.insert(f.end(), hp, hp + sizeof(h));
  f.insert(f.end(), {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                     static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8), 0, 0, 0, 0});
  return f;
}

}  // namespace vaelmoor::test
