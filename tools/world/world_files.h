#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "world/world_canvas.h"

namespace vaelmoor::world {

// Writers of the client's file formats, as the generator needs them. Every writer builds the
// whole file in memory; WriteBytes puts it in place (creating folders) and reports failure.

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
bool WriteText(const std::filesystem::path& path, const std::string& text);
// UTF-16 little-endian lines, each ended by CR LF, with a leading byte-order mark.
std::vector<uint8_t> Utf16Lines(const std::vector<std::string>& lines);

// Pixel formats of an image record: 4 is A8R8G8B8, 3 is A1R5G5B5.
inline constexpr uint32_t kImageFormat32 = 4;
inline constexpr uint32_t kImageFormat16 = 3;

// One image record (format, blend kind, attribute, colour key, width, height, pixel count,
// pixels) as sprite frames, tile sheets and background images embed it.
std::vector<uint8_t> ImageRecordBytes(const Canvas& image, uint32_t format = kImageFormat32);

// A .spr file: the names, then one frame per canvas, each a format-4 (A8R8G8B8) image. With
// `clickable`, every frame's first box list holds one box over the whole image: the select
// screen finds its buttons under the mouse through those boxes. `format` kImageFormat16 writes
// A1R5G5B5 frames instead.
std::vector<uint8_t> SpriteFileBytes(const std::string& name, const std::vector<Canvas>& frames,
                                     bool clickable = false, uint32_t format = kImageFormat32);

// One motion of a .mot file: the sprite frames it shows in turn, `delay` updates each.
struct WorldMotion {
  std::string name;
  std::vector<int16_t> frames;
  int16_t delay;
  int16_t offset_y = 0;              // of every frame's sprite from the object's position
  std::vector<int16_t> events = {};  // the effect id frame i carries (0 none; missing ones 0)
  // The draw pass of each frame's picture: a look worn over a figure names the step of the
  // figure's drawing that draws it (its dress, hair, eyes or weapon step).
  int16_t pass = 0;
};
std::vector<uint8_t> MotionSetBytes(const std::string& name,
                                    const std::vector<WorldMotion>& motions);

// A .mot file with one motion "stand" that shows sprite frames 0 .. frame_count - 1 in turn,
// `delay` updates each.
std::vector<uint8_t> MotionFileBytes(const std::string& name, int32_t frame_count, int16_t delay);

// A version-1 .etb table without rows whose columns are named "A", "B", ... with the given
// types (0 integer, 1 float, 2 text).
std::vector<uint8_t> EtbFileBytes(const std::vector<int32_t>& column_types, int32_t sub_rows);

// One cell of an .etb row: `number` for integer columns, `text` for text columns.
struct EtbValue {
  int32_t number = 0;
  std::string text;
};
// The same table with one sub-row per row and the given rows, each one value per column.
std::vector<uint8_t> EtbFileBytes(const std::vector<int32_t>& column_types,
                                  const std::vector<std::vector<EtbValue>>& rows);
// The same with `sub_rows` sub-rows per row: `records` holds each row's sub-rows in turn, so its
// size is a multiple of `sub_rows`.
std::vector<uint8_t> EtbSubRowFileBytes(const std::vector<int32_t>& column_types,
                                        const std::vector<std::vector<EtbValue>>& records,
                                        int32_t sub_rows);

// A .fnt bitmap font (sixteen grey levels) of the world's own pixel letters for the printable
// ASCII codes, each letter pixel drawn as a scale x scale block.
std::vector<uint8_t> PixelFontBytes(int scale);
// The pixel letters with the Korean letters of the client's own texts, drawn by the face
// fontconfig chooses for Korean (its file in `face_path`; empty, and the pixel letters alone,
// when there is none).
std::vector<uint8_t> WorldFontBytes(int scale, std::string& face_path);
// The Korean letters the world's font adds.
std::u16string_view ClientHangulLetters();

// A mono 16-bit PCM .wav of a sine tone.
std::vector<uint8_t> SineWavBytes(double frequency, uint32_t milliseconds, uint32_t rate = 22050);

}  // namespace vaelmoor::world
