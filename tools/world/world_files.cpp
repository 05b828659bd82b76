#include "world/world_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/wide_text.h"

namespace vaelmoor::world {
namespace {

class Bytes {
 public:
  Bytes& U8(uint8_t v) {
    out.push_back(v);
    return *this;
  }
  Bytes& U16(uint16_t v) { return Le(v, 2); }
  Bytes& U32(uint32_t v) { return Le(v, 4); }
  Bytes& I32(int32_t v) { return Le(static_cast<uint32_t>(v), 4); }
  Bytes& I16(int16_t v) { return Le(static_cast<uint16_t>(v), 2); }
  Bytes& F32(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return U32(bits);
  }
  // A NUL-padded fixed field; the text keeps at least one NUL.
  Bytes& Field(const std::string& text, size_t size) {
    const size_t n = std::min(text.size(), size - 1);
    out.insert(out.end(), text.begin(), text.begin() + static_cast<long>(n));
    out.insert(out.end(), size - n, 0);
    return *this;
  }
  Bytes& Raw(const std::vector<uint8_t>& more) {
    out.insert(out.end(), more.begin(), more.end());
    return *this;
  }
  // A UTF-16 line of an .etb payload: the units and the ending 0x000A.
  Bytes& EtbLine(const std::string& utf8) {
    for (char16_t u : Utf8ToUtf16(utf8)) U16(u);
    return U16(0x000A);
  }
  std::vector<uint8_t> out;

 private:
  Bytes& Le(uint32_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
};

}  // namespace

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  return WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> Utf16Lines(const std::vector<std::string>& lines) {
  Bytes b;
  b.U16(0xFEFF);
  for (const std::string& line : lines) {
    for (char16_t u : Utf8ToUtf16(line)) b.U16(u);
    b.U16(u'\r').U16(u'\n');
  }
  return b.out;
}

std::vector<uint8_t> SpriteFileBytes(const std::string& name, const std::vector<Canvas>& frames) {
  Bytes b;
  b.Field(name, 128).Field(name, 128).I32(static_cast<int32_t>(frames.size()));
  for (const Canvas& frame : frames) {
    b.U32(0).I32(0).I32(0);  // value, no boxes in either list
    b.U8(1);                 // an image record follows
    const auto w = static_cast<uint32_t>(frame.width());
    const auto h = static_cast<uint32_t>(frame.height());
    b.U32(4).U32(0).U32(2).U8(255).U8(0).U8(255).U32(w).U32(h).U32(w * h);
    b.Raw(frame.Bgra());
  }
  return b.out;
}

std::vector<uint8_t> MotionFileBytes(const std::string& name, int32_t frame_count, int16_t delay) {
  Bytes b;
  b.Field(name, 128).Field(name, 128).I32(1);
  b.U32(0).Field("stand", 20).I32(frame_count);
  for (int32_t i = 0; i < frame_count; ++i) {
    // reserved, delay, x0, y0, frame0, pass0, frame1, x1, y1, pass1, frame2, x2, y2, pass2, event
    const int16_t fields[15] = {0, delay, 0, 0, static_cast<int16_t>(i), 0, -1, 0, 0, 1, -1,
                                0, 0,     2, 0};
    for (int16_t f : fields) b.I16(f);
  }
  return b.out;
}

std::vector<uint8_t> EmptyPackBytes() {
  return Bytes().I32(0).out;
}

std::vector<uint8_t> EtbFileBytes(const std::vector<int32_t>& column_types, int32_t sub_rows) {
  Bytes b;
  b.U32(1);  // version 1: the payload follows as it stands
  b.I32(0).I32(0).I32(sub_rows).I32(static_cast<int32_t>(column_types.size()));
  for (size_t i = 0; i < column_types.size(); ++i) {
    std::string column;
    for (size_t n = i + 1; n > 0; n = (n - 1) / 26)
      column.insert(column.begin(), static_cast<char>('A' + (n - 1) % 26));
    b.U8(0).EtbLine(column).I32(column_types[i]);
    b.I32(INT32_MIN).I32(INT32_MAX).F32(1.17549435e-38f).F32(3.40282347e+38f).EtbLine("");
  }
  return b.out;
}

std::vector<uint8_t> SineWavBytes(double frequency, uint32_t milliseconds, uint32_t rate) {
  const uint32_t samples = rate * milliseconds / 1000;
  Bytes b;
  const uint32_t data = samples * 2;
  b.U8('R').U8('I').U8('F').U8('F').U32(36 + data);
  b.U8('W').U8('A').U8('V').U8('E');
  b.U8('f').U8('m').U8('t').U8(' ').U32(16).U16(1).U16(1).U32(rate).U32(rate * 2).U16(2).U16(16);
  b.U8('d').U8('a').U8('t').U8('a').U32(data);
  const double pi = 3.14159265358979323846;
  for (uint32_t i = 0; i < samples; ++i) {
    // A short fade at both ends keeps the tone free of clicks.
    const double edge = std::min({1.0, i / (rate * 0.005), (samples - i) / (rate * 0.005)});
    const double v = std::sin(2.0 * pi * frequency * i / rate) * 0.4 * edge;
    b.I16(static_cast<int16_t>(v * 32767.0));
  }
  return b.out;
}

}  // namespace vaelmoor::world
