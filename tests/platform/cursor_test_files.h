#pragma once

// Builders of cursor files for tests, in the Windows ".cur" and ".ani" layouts.

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor::test {

inline void PutCursorLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A cursor (type 2) or icon (type 1) file with one image of w x h 0xAARRGGBB pixels. At 32 bits
// the colour keeps its alpha and the AND mask marks alpha-0 pixels; at 8 bits a palette of the
// distinct colours is written and alpha-0 pixels are masked. `maskBytes` false drops the mask.
inline std::vector<uint8_t> MakeCursorFile(int w, int h, int hotX, int hotY,
                                           const std::vector<uint32_t>& argb, int bpp = 32,
                                           uint16_t type = 2, bool mask = true) {
  std::vector<uint8_t> dib;
  std::vector<uint32_t> palette;
  if (bpp == 8) {
    for (uint32_t p : argb) {
      uint32_t c = p & 0xFFFFFF;
      bool seen = false;
      for (uint32_t q : palette) seen |= q == c;
      if (!seen) palette.push_back(c);
    }
  }
  PutCursorLe(dib, 40, 4);
  PutCursorLe(dib, static_cast<uint32_t>(w), 4);
  PutCursorLe(dib, static_cast<uint32_t>(h * 2), 4);
  PutCursorLe(dib, 1, 2);
  PutCursorLe(dib, static_cast<uint32_t>(bpp), 2);
  PutCursorLe(dib, 0, 4);  // BI_RGB
  PutCursorLe(dib, 0, 4);
  PutCursorLe(dib, 0, 4);
  PutCursorLe(dib, 0, 4);
  PutCursorLe(dib, static_cast<uint32_t>(palette.size()), 4);
  PutCursorLe(dib, 0, 4);
  for (uint32_t c : palette) PutCursorLe(dib, c, 4);  // B, G, R, 0
  const int stride = ((w * bpp + 31) / 32) * 4;
  for (int row = h - 1; row >= 0; --row) {
    std::vector<uint8_t> line(stride, 0);
    for (int x = 0; x < w; ++x) {
      uint32_t p = argb[row * w + x];
      if (bpp == 32) {
        for (int i = 0; i < 4; ++i) line[x * 4 + i] = static_cast<uint8_t>(p >> (8 * i));
      } else {
        for (size_t i = 0; i < palette.size(); ++i)
          if (palette[i] == (p & 0xFFFFFF)) line[x] = static_cast<uint8_t>(i);
      }
    }
    dib.insert(dib.end(), line.begin(), line.end());
  }
  if (mask) {
    const int maskStride = ((w + 31) / 32) * 4;
    for (int row = h - 1; row >= 0; --row) {
      std::vector<uint8_t> line(maskStride, 0);
      for (int x = 0; x < w; ++x)
        if ((argb[row * w + x] >> 24) == 0) line[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      dib.insert(dib.end(), line.begin(), line.end());
    }
  }
  std::vector<uint8_t> file;
  PutCursorLe(file, 0, 2);
  PutCursorLe(file, type, 2);
  PutCursorLe(file, 1, 2);
  file.push_back(static_cast<uint8_t>(w));
  file.push_back(static_cast<uint8_t>(h));
  file.push_back(0);
  file.push_back(0);
  PutCursorLe(file, static_cast<uint32_t>(hotX), 2);
  PutCursorLe(file, static_cast<uint32_t>(hotY), 2);
  PutCursorLe(file, static_cast<uint32_t>(dib.size()), 4);
  PutCursorLe(file, 6 + 16, 4);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

// A 2 x 2 cursor of one opaque colour.
inline std::vector<uint8_t> MakeSolidCursor(uint32_t rgb, int hotX = 0, int hotY = 0) {
  return MakeCursorFile(2, 2, hotX, hotY, std::vector<uint32_t>(4, 0xFF000000u | rgb));
}

inline void PutChunk(std::vector<uint8_t>& out, const char* id, const std::vector<uint8_t>& data) {
  out.insert(out.end(), id, id + 4);
  PutCursorLe(out, static_cast<uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  if (data.size() & 1) out.push_back(0);
}

struct AniSpec {
  std::vector<std::vector<uint8_t>> frames;  // cursor files
  uint32_t rate = 6;                         // jiffies per step
  std::vector<uint32_t> rates;               // optional per-step rates
  std::vector<uint32_t> sequence;            // optional frame order
  uint32_t steps = 0;                        // 0: frames (or the sequence's length)
  uint32_t flags = 1 | 0;                    // 1: frames are icon files
  uint32_t headerFrames = 0;                 // 0: the number of frames
};

inline std::vector<uint8_t> MakeAniFile(const AniSpec& ani) {
  std::vector<uint8_t> body;
  body.insert(body.end(), {'A', 'C', 'O', 'N'});
  std::vector<uint8_t> anih;
  const uint32_t frames = ani.headerFrames ? ani.headerFrames : uint32_t(ani.frames.size());
  const uint32_t steps =
      ani.steps ? ani.steps : (ani.sequence.empty() ? frames : uint32_t(ani.sequence.size()));
  for (uint32_t v : {36u, frames, steps, 0u, 0u, 0u, 0u, ani.rate,
                     ani.flags | (ani.sequence.empty() ? 0u : 2u)}) {
    PutCursorLe(anih, v, 4);
  }
  PutChunk(body, "anih", anih);
  if (!ani.rates.empty()) {
    std::vector<uint8_t> rate;
    for (uint32_t r : ani.rates) PutCursorLe(rate, r, 4);
    PutChunk(body, "rate", rate);
  }
  if (!ani.sequence.empty()) {
    std::vector<uint8_t> seq;
    for (uint32_t s : ani.sequence) PutCursorLe(seq, s, 4);
    PutChunk(body, "seq ", seq);
  }
  std::vector<uint8_t> list = {'f', 'r', 'a', 'm'};
  for (const auto& f : ani.frames) PutChunk(list, "icon", f);
  PutChunk(body, "LIST", list);
  std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
  PutCursorLe(file, static_cast<uint32_t>(body.size()), 4);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

}  // namespace vaelmoor::test
