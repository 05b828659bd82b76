/*
 * Serialises sprites, motions, tables, tones and fonts into byte vectors and writes such vectors
 * to disk. The builders append to a Bytes object in the exact order of the file's fields and
 * return its buffer; nothing is patched afterwards, so each count is written before its items and
 * the order of the calls is the format. Both EtbFileBytes overloads end in EtbSubRowFileBytes and
 * MotionFileBytes ends in MotionSetBytes. Both fonts start from PixelGlyphs and finish in
 * FontFileBytes, which sorts the glyphs.
 */
#include "world/world_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "platform/code_page.h"
#include "platform/font_face.h"
#include "platform/wide_text.h"
#include "resources/font.h"

namespace vaelmoor::world {
namespace {

// An append-only buffer whose methods return the object itself, so one chained expression reads
// like the layout it writes. Wider numbers all go through Le, which fixes their byte order in one
// place.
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
    // Copying the bits keeps the exact float pattern without breaking aliasing rules; 1.0f becomes
    // 0x3F800000 and is stored as 00 00 80 3F.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return U32(bits);
  }
  // A NUL-padded fixed field; the text keeps at least one NUL.
  Bytes& Field(const std::string& text, size_t size) {
    // The field must be at least one byte long, because size - 1 is unsigned. With a size of 128,
    // a text of 200 bytes is cut to 127 and one NUL, while "abc" is followed by 125 NULs, so the
    // data after the field starts at the same offset either way.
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
    // A 0x000A inside the text would look like the end of the line, so the text must not contain
    // one.
    for (char16_t u : Utf8ToUtf16(utf8)) U16(u);
    return U16(0x000A);
  }
  std::vector<uint8_t> out;

 private:
  Bytes& Le(uint32_t v, int n) {
    // Shifting takes the low byte first whatever the byte order of the host: 0x1234 with n = 2
    // gives 34 12. Signed callers cast to the unsigned type of the same width first, so -1 as a
    // 16-bit value gives FF FF.
    for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
};

}  // namespace

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  // The error code is not looked at: when the folder can't be made, the open below fails, the
  // write leaves the stream in a failed state and the function returns false. The overload taking
  // an error code is used so that this path doesn't throw.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  // An existing file is emptied on opening, so a shorter result leaves no old tail. Binary mode
  // stops Windows from turning each 0x0A byte into CR LF.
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
  // Stored low byte first, the mark becomes FF FE. An empty list of lines still yields these two
  // bytes.
  b.U16(0xFEFF);
  for (const std::string& line : lines) {
    for (char16_t u : Utf8ToUtf16(line)) b.U16(u);
    b.U16(u'\r').U16(u'\n');
  }
  return b.out;
}

std::vector<uint8_t> ImageRecordBytes(const Canvas& image, uint32_t format) {
  Bytes b;
  const auto w = static_cast<uint32_t>(image.width());
  const auto h = static_cast<uint32_t>(image.height());
  // Blend kind 0, attribute 2, colour key magenta.
  b.U32(format).U32(0).U32(2).U8(255).U8(0).U8(255).U32(w).U32(h).U32(w * h);
  if (format == kImageFormat16) {
    const std::vector<uint8_t>& bgra = image.Bgra();
    for (size_t i = 0; i + 3 < bgra.size(); i += 4) {
      // One bit of alpha remains, so 128 and above become opaque and the rest transparent. The
      // colours lose their low three bits: an opaque pure red, B 0, G 0, R 255, A 255, gives
      // 0x8000 | 31 << 10 = 0xFC00.
      const uint16_t alpha = bgra[i + 3] >= 128 ? 0x8000 : 0;
      b.U16(static_cast<uint16_t>(alpha | ((bgra[i + 2] >> 3) << 10) | ((bgra[i + 1] >> 3) << 5) |
                                  (bgra[i] >> 3)));
    }
  } else {
    // Every format other than kImageFormat16 takes this branch with four bytes a pixel, while the
    // header still carries the number that was passed in.
    b.Raw(image.Bgra());
  }
  return b.out;
}

std::vector<uint8_t> SpriteFileBytes(const std::string& name, const std::vector<Canvas>& frames,
                                     bool clickable, uint32_t format) {
  Bytes b;
  // The name goes out twice in 128-byte fields, so the first frame starts at byte 260 whatever the
  // name's length.
  b.Field(name, 128).Field(name, 128).I32(static_cast<int32_t>(frames.size()));
  for (const Canvas& frame : frames) {
    b.U32(0);  // value
    if (clickable) {
      // left, top, right, bottom from the image's top-left corner
      b.I32(1).I32(0).I32(0).I32(frame.width()).I32(frame.height());
    } else {
      b.I32(0);
    }
    b.I32(0);  // no boxes in the second list
    b.U8(1);   // an image record follows
    b.Raw(ImageRecordBytes(frame, format));
  }
  return b.out;
}

std::vector<uint8_t> MotionSetBytes(const std::string& name,
                                    const std::vector<WorldMotion>& motions) {
  Bytes b;
  b.Field(name, 128).Field(name, 128).I32(static_cast<int32_t>(motions.size()));
  for (const WorldMotion& motion : motions) {
    // The motion name keeps at most 19 bytes in its 20-byte field.
    b.U32(0).Field(motion.name, 20).I32(static_cast<int32_t>(motion.frames.size()));
    for (size_t i = 0; i < motion.frames.size(); ++i) {
      const int16_t frame = motion.frames[i];
      // The events may be fewer than the frames; the missing ones count as 0. With five frames and
      // two events, frames 2 to 4 get 0. Events beyond the last frame are ignored.
      const int16_t event = i < motion.events.size() ? motion.events[i] : 0;
      // reserved, delay, x0, y0, frame0, pass0, frame1, x1, y1, pass1, frame2, x2, y2, pass2,
      // event
      const int16_t fields[15] = {
          0, motion.delay, 0, motion.offset_y, frame, motion.pass, -1, 0, 0, 1, -1, 0, 0, 2, event};
      for (int16_t f : fields) b.I16(f);
    }
  }
  return b.out;
}

std::vector<uint8_t> MotionFileBytes(const std::string& name, int32_t frame_count, int16_t delay) {
  WorldMotion stand{"stand", {}, delay};
  // A count of 3 gives frames 0, 1, 2. Zero or a negative count gives a motion without steps,
  // which is still written with its name and a step count of 0.
  for (int32_t i = 0; i < frame_count; ++i) stand.frames.push_back(static_cast<int16_t>(i));
  return MotionSetBytes(name, {stand});
}

std::vector<uint8_t> EtbFileBytes(const std::vector<int32_t>& column_types, int32_t sub_rows) {
  // Without records the row count comes out as 0, but sub_rows is still written to the header as
  // given.
  return EtbSubRowFileBytes(column_types, {}, sub_rows);
}

std::vector<uint8_t> EtbFileBytes(const std::vector<int32_t>& column_types,
                                  const std::vector<std::vector<EtbValue>>& rows) {
  return EtbSubRowFileBytes(column_types, rows, 1);
}

std::vector<uint8_t> EtbSubRowFileBytes(const std::vector<int32_t>& column_types,
                                        const std::vector<std::vector<EtbValue>>& records,
                                        int32_t sub_rows) {
  // The test avoids a division by zero, and a sub_rows of 0 or less gives a table without rows.
  // The division rounds down: 7 records with 3 sub-rows make 2 rows, and the loop below writes 6
  // records.
  const int32_t row_count = sub_rows > 0 ? static_cast<int32_t>(records.size()) / sub_rows : 0;
  Bytes b;
  b.U32(1);  // version 1: the payload follows as it stands
  // rows, an unused word, sub-rows, columns
  b.I32(row_count).I32(0).I32(sub_rows);
  b.I32(static_cast<int32_t>(column_types.size()));
  for (size_t i = 0; i < column_types.size(); ++i) {
    std::string column;
    // Letters are found from the last to the first in a base 26 that has no zero digit, hence the
    // n - 1 in both places. Column 25 has n = 26, giving 'Z' and stopping; column 26 has n = 27,
    // giving 'A', then n = 1 and another 'A', so "AA".
    for (size_t n = i + 1; n > 0; n = (n - 1) / 26)
      column.insert(column.begin(), static_cast<char>('A' + (n - 1) % 26));
    b.U8(0).EtbLine(column).I32(column_types[i]);
    // Every column gets the same limits whatever its type: the full int32 range, then the smallest
    // normal and the largest finite float, followed by an empty text line.
    b.I32(INT32_MIN).I32(INT32_MAX).F32(1.17549435e-38f).F32(3.40282347e+38f).EtbLine("");
  }
  for (size_t r = 0; r < static_cast<size_t>(row_count) * static_cast<size_t>(sub_rows); ++r) {
    const std::vector<EtbValue>& row = records[r];
    for (size_t i = 0; i < column_types.size(); ++i) {
      // A record shorter than the column list is filled up with 0 or empty text, and cells past
      // the last column are dropped, so each record has exactly one value per column.
      const EtbValue value = i < row.size() ? row[i] : EtbValue{};
      if (column_types[i] == 2) {
        b.EtbLine(value.text);
      } else {
        // Each type other than 2 takes the four bytes of number unchanged; nothing is converted to
        // a float here.
        b.I32(value.number);
      }
    }
  }
  return b.out;
}

std::vector<uint8_t> SineWavBytes(double frequency, uint32_t milliseconds, uint32_t rate) {
  // The product is computed in 32 bits, so rate * milliseconds must stay below 2^32, about 194
  // seconds at 22050 Hz. Half a second at that rate gives 11025 samples and 22050 data bytes.
  const uint32_t samples = rate * milliseconds / 1000;
  Bytes b;
  const uint32_t data = samples * 2;
  // The RIFF size leaves out its own eight header bytes: 4 for WAVE, 24 for the format chunk and 8
  // for the data chunk's header make the 36.
  b.U8('R').U8('I').U8('F').U8('F').U32(36 + data);
  b.U8('W').U8('A').U8('V').U8('E');
  b.U8('f').U8('m').U8('t').U8(' ').U32(16).U16(1).U16(1).U32(rate).U32(rate * 2).U16(2).U16(16);
  b.U8('d').U8('a').U8('t').U8('a').U32(data);
  const double pi = 3.14159265358979323846;
  // The fade lasts 5 ms, 110.25 samples at 22050 Hz: sample 0 is silent, sample 55 is at about
  // half strength, and samples further in are capped at 1.0.
  for (uint32_t i = 0; i < samples; ++i) {
    // A short fade at both ends keeps the tone free of clicks.
    const double edge = std::min({1.0, i / (rate * 0.005), (samples - i) / (rate * 0.005)});
    // The factor 0.4 keeps the peak near 13106, well inside the 16-bit range, so the cast below
    // can't overflow.
    const double v = std::sin(2.0 * pi * frequency * i / rate) * 0.4 * edge;
    b.I16(static_cast<int16_t>(v * 32767.0));
  }
  return b.out;
}

namespace {

// The world's own pixel letters for codes 0x20..0x7E: seven rows of five columns, bit 4 the
// leftmost column.
constexpr int kFirstPixelCode = 0x20;
// The position in the table gives the code: entry g belongs to code 0x20 + g, so 'A' (0x41) is
// entry 33. An entry inserted or removed in the middle would shift all the letters after it.
constexpr uint8_t kPixelLetters[][7] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  //
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04},  // !
    {0x0A, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00},  // "
    {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A},  // #
    {0x04, 0x0F, 0x14, 0x0E, 0x05, 0x1E, 0x04},  // $
    {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03},  // %
    {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D},  // &
    {0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00},  // '
    {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02},  // (
    {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08},  // )
    {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00},  // *
    {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00},  // +
    {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08},  // ,
    {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00},  // -
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C},  // .
    {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00},  // /
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00},  // :
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x04, 0x08},  // ;
    {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02},  // <
    {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00},  // =
    {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08},  // >
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04},  // ?
    {0x0E, 0x11, 0x01, 0x0D, 0x15, 0x15, 0x0E},  // @
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // C
    {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},  // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // F
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // G
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // I
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // J
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // L
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // M
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},  // N
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // P
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // Q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // S
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // T
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // U
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // V
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // W
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // X
    {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04},  // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // Z
    {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E},  // [
    {0x00, 0x10, 0x08, 0x04, 0x02, 0x01, 0x00},  // backslash
    {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E},  // ]
    {0x04, 0x0A, 0x11, 0x00, 0x00, 0x00, 0x00},  // ^
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F},  // _
    {0x08, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00},  // `
    {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F},  // a
    {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1E},  // b
    {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E},  // c
    {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F},  // d
    {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E},  // e
    {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08},  // f
    {0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E},  // g
    {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11},  // h
    {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E},  // i
    {0x02, 0x00, 0x06, 0x02, 0x02, 0x12, 0x0C},  // j
    {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12},  // k
    {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // l
    {0x00, 0x00, 0x1A, 0x15, 0x15, 0x11, 0x11},  // m
    {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11},  // n
    {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E},  // o
    {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10},  // p
    {0x00, 0x00, 0x0D, 0x13, 0x0F, 0x01, 0x01},  // q
    {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10},  // r
    {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E},  // s
    {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06},  // t
    {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D},  // u
    {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04},  // v
    {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A},  // w
    {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11},  // x
    {0x00, 0x00, 0x11, 0x11, 0x0F, 0x01, 0x0E},  // y
    {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F},  // z
    {0x02, 0x04, 0x04, 0x08, 0x04, 0x04, 0x02},  // {
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // |
    {0x08, 0x04, 0x04, 0x02, 0x04, 0x04, 0x08},  // }
    {0x00, 0x00, 0x08, 0x15, 0x02, 0x00, 0x00},  // ~
};
constexpr int kPixelLetterCount = static_cast<int>(std::size(kPixelLetters));

}  // namespace

namespace {

// The Korean letters of the client's own texts (its notices and slot lines): drawn by the
// face fontconfig finds for Korean, they join the pixel letters so that those texts read.
constexpr char16_t kClientHangul[] =
    u"가강개갯검결겼경고공과구기났내널네는니닉다덱도동되됩드또랍량러력령로롯료를링매머"
    u"메명몬몹문물바반발버범벗보불브비사삽상생서성세속수슈스슬습시심아어없었에여역연열"
    u"영예오완요용으은을의이인일임입자전점접정제젝종주중줘지참채초츠치컨코크큼태터텐템"
    u"트팅파판퍼프필하한할함합항행허험호화활";

// One letter ready for the font file. The pixels in bits run on from row to row without padding,
// pixel (x, y) being number y * width + x, so with an odd width every second row starts in the
// middle of a byte.
struct FontGlyphBytes {
  uint16_t code = 0;
  uint8_t width = 0, height = 0;
  std::vector<uint8_t> bits;
};

// The number goes into the file's header and sets the size of the packed bits, while PutLevel's
// four-bit packing and the top level 15 assume it; these have to change together.
constexpr uint8_t kFontLevels = 16;

// Sixteen levels: two pixels a byte, the first in the low four bits.
void PutLevel(std::vector<uint8_t>& bits, int i, uint8_t level) {
  // The level is ORed in, so the buffer must start zeroed and each pixel be set once. Pixel 7
  // lands in byte 3, in the high four bits.
  bits[static_cast<size_t>(i / 2)] |= static_cast<uint8_t>((level & 0x0F) << ((i % 2) * 4));
}

std::vector<FontGlyphBytes> PixelGlyphs(int scale) {
  // Each letter pixel becomes a scale x scale block; two blank columns and a blank row above
  // and below keep neighbouring letters and lines apart.
  const int width = 5 * scale + 2;
  // A scale of 2 gives cells of 12 x 16. Both sizes are stored in one byte, so the scale may be at
  // most 36, where the height is 254.
  const int height = 7 * scale + 2;
  std::vector<FontGlyphBytes> out;
  for (int g = 0; g < kPixelLetterCount; ++g) {
    FontGlyphBytes glyph{static_cast<uint16_t>(kFirstPixelCode + g), static_cast<uint8_t>(width),
                         static_cast<uint8_t>(height),
                         std::vector<uint8_t>(PackedGlyphBytes(width, height, kFontLevels), 0)};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // For y = 0 and a scale above 1, (y - 1) / scale rounds toward zero and gives row 0, so
        // the blank top row needs its own test, y < 1. At scale 2, y = 15 gives row 7 and x = 10
        // gives column 5, which are blank too.
        const int row = (y - 1) / scale, column = x / scale;
        if (y < 1 || row >= 7 || column >= 5) continue;
        if ((kPixelLetters[g][row] & (0x10 >> column)) == 0) continue;
        PutLevel(glyph.bits, y * width + x, 0x0F);
      }
    }
    out.push_back(std::move(glyph));
  }
  return out;
}

std::vector<uint8_t> FontFileBytes(std::vector<FontGlyphBytes> glyphs) {
  // The file lists the letters by ascending code, so callers may add them in any order; letters
  // with equal codes keep the order they were added in.
  std::stable_sort(glyphs.begin(), glyphs.end(),
                   [](const auto& a, const auto& b) { return a.code < b.code; });
  Bytes b;
  b.U16(static_cast<uint16_t>(glyphs.size())).U32(0).U8(kFontLevels);
  for (const FontGlyphBytes& g : glyphs) {
    // No length is written for the pixels, so bits must hold exactly the packed size for this
    // width and height, or every letter after it is read from the wrong place.
    b.U16(g.code).U8(g.width).U8(g.height);
    b.Raw(g.bits);
  }
  return b.out;
}

}  // namespace

std::vector<uint8_t> PixelFontBytes(int scale) {
  // A scale below 1 is raised to 1, as PixelGlyphs divides by it.
  return FontFileBytes(PixelGlyphs(std::max(scale, 1)));
}

std::u16string_view ClientHangulLetters() {
  // The view stops before the terminating NUL and points at a constant array, so it stays valid
  // for the whole run.
  return kClientHangul;
}

std::vector<uint8_t> WorldFontBytes(int scale, std::string& face_path) {
  scale = std::max(scale, 1);
  std::vector<FontGlyphBytes> glyphs = PixelGlyphs(scale);
  // Cleared before the face is opened, so a caller's old path doesn't survive the early return
  // below.
  face_path.clear();
  const int height = 7 * scale + 2;
  // Korean (character set 129) asks fontconfig for a face that covers the language.
  const std::unique_ptr<FontFace> face = FontFace::Open("Sans", 129, height, 400);
  if (face == nullptr) return FontFileBytes(std::move(glyphs));
  face_path = std::string(face->FilePath());
  std::vector<uint8_t> coverage(FontFace::kBitmapSize * FontFace::kBitmapSize);
  // One letter of the face, or nothing when the face draws no such letter.
  const auto face_glyph = [&](char32_t letter, uint16_t code) -> std::optional<FontGlyphBytes> {
    int32_t cx = 0, cy = 0;
    // A letter without width counts as missing, just like one that can't be drawn.
    if (!face->DrawCharacter(letter, coverage.data(), cx, cy) || cx <= 0) return std::nullopt;
    // The width is held to the bitmap's row length and the height to the pixel letters' height, so
    // no letter of the face is taller than a pixel letter; rows below that are cut off.
    const int w = std::clamp(cx, 1, FontFace::kBitmapSize), h = std::clamp(cy, 1, height);
    FontGlyphBytes glyph{code, static_cast<uint8_t>(w), static_cast<uint8_t>(h),
                         std::vector<uint8_t>(PackedGlyphBytes(w, h, kFontLevels), 0)};
    bool ink = false;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Rows in the coverage buffer are kBitmapSize apart, whatever the letter's width, while
        // the packed rows are only w apart. The buffer is shared by all letters, so it is read
        // before the next one is drawn.
        const uint8_t c = coverage[static_cast<size_t>(y * FontFace::kBitmapSize + x)];
        ink = ink || c > 0;
        // Coverage 0 to 255 becomes level 0 to 15, rounded down: 255 gives 15, 128 gives 7 and 16
        // gives 0. Ink is judged by the coverage itself, so a very faint letter still counts as
        // drawn.
        PutLevel(glyph.bits, y * w + x, static_cast<uint8_t>(c * 15 / 255));
      }
    // An empty picture is taken as a letter the face lacks; only the space may be empty.
    if (!ink && letter != U' ') return std::nullopt;
    return glyph;
  };
  // The Latin letters too come from the face: the windows' layouts are measured for a font
  // whose Latin letters are about half as wide as its Korean ones, and the full-width pixel
  // letters overran them (labels over values, rows wrapped). A letter the face lacks keeps its
  // pixel letter.
  for (FontGlyphBytes& pixel : glyphs)
    if (std::optional<FontGlyphBytes> drawn = face_glyph(pixel.code, pixel.code))
      pixel = std::move(*drawn);
  for (const char16_t letter : ClientHangulLetters()) {
    // The font stores Korean letters by their two bytes in code page 949, first byte high: U+AC00
    // encodes as B0 A1 and gets code 0xB0A1. The casts to uint8_t matter because both bytes would
    // be negative where char is signed.
    const std::string encoded = WideToMultiByte(949, std::u16string_view(&letter, 1));
    // Letters without a two-byte code are skipped, as are those the face can't draw; unlike the
    // Latin ones, they have no pixel letter to fall back on.
    if (encoded.size() != 2) continue;
    if (std::optional<FontGlyphBytes> drawn =
            face_glyph(letter, static_cast<uint16_t>(static_cast<uint8_t>(encoded[0]) * 256 +
                                                     static_cast<uint8_t>(encoded[1]))))
      glyphs.push_back(std::move(*drawn));
  }
  return FontFileBytes(std::move(glyphs));
}

}  // namespace vaelmoor::world
