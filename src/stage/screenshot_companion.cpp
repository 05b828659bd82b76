/*
 * Builds a companion file from a saved picture and the texts that go with it. The writer reads the
 * picture back from disk, has the byte builder lay out the plain content, saves that beside the
 * picture and then enciphers the saved file. The picture must therefore be complete on disk before
 * the call.
 */
#include "stage/screenshot_companion.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "gamedata/file_cipher.h"
#include "platform/file_io.h"
#include "platform/log_sink.h"
#include "platform/paths.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

// Low byte first whatever the machine's byte order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

// With a 100-byte picture, any login id and five empty texts the result is 100 + 40 + 20 + 8 = 168
// bytes.
std::vector<uint8_t> ScreenshotCompanionBytes(const std::vector<uint8_t>& picture,
                                              std::u16string_view loginId,
                                              const std::u16string_view (&texts)[5]) {
  std::vector<uint8_t> out(picture);
  // The login id buffer: 20 UTF-16 units, zero-filled after the id.
  for (size_t i = 0; i < kCompanionLoginIdBytes / 2; ++i) {
    // An id longer than 20 units is cut, and one of exactly 20 has no terminating zero.
    const char16_t unit = i < loginId.size() ? loginId[i] : u'\0';
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
  }
  for (std::u16string_view text : texts) {
    // The prefix counts UTF-16 units, not bytes, so a text of 3 units is followed by 6 bytes.
    PutU32(out, static_cast<uint32_t>(text.size()));
    for (char16_t unit : text) {
      out.push_back(static_cast<uint8_t>(unit & 0xFF));
      out.push_back(static_cast<uint8_t>(unit >> 8));
    }
  }
  // Stored last as 64 bits, so the end of the picture can be found from the file's final 8 bytes.
  const uint64_t length = picture.size();
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  return out;
}

void WriteScreenshotCompanion(std::u16string_view path, std::u16string_view text1,
                              std::u16string_view text2, std::u16string_view text3,
                              std::u16string_view text4, std::u16string_view text5,
                              std::u16string_view /*unused*/, std::u16string_view loginId) {
  const std::optional<std::vector<uint8_t>> picture = ReadFileBytes(BackslashedPath(path));
  if (!picture) return;
  const std::u16string companion = std::u16string(path) + u".grp";
  const std::u16string_view texts[5] = {text1, text2, text3, text4, text5};
  std::string error;
  // A failed write is logged and ends the work here, so the cipher is not run on a file that was
  // not written.
  if (!WriteFileAtomic(BackslashedPath(companion),
                       ScreenshotCompanionBytes(*picture, loginId, texts), &error)) {
    PlatformLog("screenshot companion: " + error);
    return;
  }
  // Only this copy gets forward slashes, for the cipher; the write above used the backslashed
  // form.
  std::u16string slashed = companion;
  std::replace(slashed.begin(), slashed.end(), u'\\', u'/');
  FileCipher cipher;
  cipher.EncipherInPlace(slashed.c_str(), kFileKindGrp);
}

}  // namespace vaelmoor
