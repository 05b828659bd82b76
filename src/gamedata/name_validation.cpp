/*
 * Validates names against the character rules of the service code page, then the word filters, the
 * reserved name and a length in bytes. ValidateName and ValidateName2 share the first tests and
 * differ in the length limits. A result of 1 means accepted, while 0 and the negative codes are
 * refusals that NameRefusalText turns into string ids. The character rules use the opposite sense:
 * there 1 refuses.
 */
#include "gamedata/name_validation.h"

#include <cstring>

#include "gamedata/word_filter.h"
#include "platform/code_page.h"
#include "platform/wide_text.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

// The reserved name: string-table text 100010, "NonData" before the table exists.
std::u16string ReservedName() {
  return StringText(100010);
}

bool IsAsciiLetterOrDigit(uint8_t b0, uint8_t b1) {
  return b1 == 0 &&
         ((b0 >= 'A' && b0 <= 'Z') || (b0 >= 'a' && b0 <= 'z') || (b0 >= '0' && b0 <= '9'));
}

bool In(uint8_t v, uint8_t lo, uint8_t hi) {
  return v >= lo && v <= hi;
}

// Steps 1 to 4 shared by both entry points: 1 when they pass, else the result code.
int CommonTests(const char16_t* name, bool filterTest) {
  if (name == nullptr || name[0] == 0) return 0;
  const uint32_t codePage = ServiceCodePage();
  for (const char16_t* p = name; *p; ++p) {
    // Stays 0 for a code page not handled below, which lets each character pass.
    int rule = 0;
    if (codePage == 1258) {
      rule = NameCharRule1258(*p);
    } else if (codePage == 949 || codePage == 950 || codePage == 932 || codePage == 936 ||
               codePage == 874) {
      // One character converted alone into a zeroed 3-byte buffer.
      const std::string bytes = WideToMultiByte(codePage, std::u16string_view(p, 1));
      // A one-byte character leaves the second byte zero, which is how the rules tell it from a
      // two-byte one.
      uint8_t buffer[3] = {};
      std::memcpy(buffer, bytes.data(), bytes.size() < 2 ? bytes.size() : 2);
      const uint8_t b0 = buffer[0];
      const uint8_t b1 = buffer[1];
      switch (codePage) {
        case 949:
          rule = NameCharRule949(b0, b1);
          break;
        case 950:
          rule = NameCharRule950(b0, b1);
          break;
        case 932:
          rule = NameCharRule932(b0, b1);
          break;
        case 936:
          rule = NameCharRule936(b0, b1);
          break;
        default:
          rule = NameCharRule874(b0, b1);
          break;
      }
    }
    // Rules return 0 for single-byte characters and -1 for accepted two-byte ones; both pass.
    if (rule == 1) return -4;
  }
  if (filterTest && (ContainsFilteredWord(name) || ContainsFilteredName(name))) return -1;
  // Runs even without filterTest and matches the whole name only.
  if (std::u16string_view(name) == ReservedName()) return -1;
  return 1;
}

// Counts encoded bytes, not characters: in code page 949 a Hangul syllable takes two, so six of
// them fill ValidateName's limit of 12.
size_t ByteLength(const char16_t* name) {
  const uint32_t codePage = ServiceCodePage();
  return CutToByteLimit(codePage, WideToMultiByte(codePage, name), 255).size();
}

}  // namespace

int ValidateName(const char16_t* name, bool filterTest, bool lengthTest) {
  const int common = CommonTests(name, filterTest);
  if (common != 1) return common;
  if (!lengthTest) return 1;
  const size_t length = ByteLength(name);
  if (length > 12) return -2;
  if (length < 4) return -3;
  return 1;
}

int32_t NameRefusalText(int result) {
  switch (result) {
    case 0:
      return 1022052;
    case -1:
      return 1022042;
    case -2:
      return 1022021;
    case -3:
      return 1022022;
    case -4:
      return 100020;
    default:
      // Also the answer for ValidateTextA's -6, which has no case of its own.
      return 1022058;
  }
}

// Always applies the minimum of 4 bytes but sets no maximum.
int ValidateName2(const char16_t* name, bool filterTest) {
  const int common = CommonTests(name, filterTest);
  if (common != 1) return common;
  return ByteLength(name) < 4 ? -3 : 1;
}

// Null passes here, unlike in ValidateName, and no character rule is applied.
int ValidateTextA(const char* text, bool filterTest) {
  if (text == nullptr) return 1;
  const size_t length = std::strlen(text);
  // An empty text has no last byte to look at and passes that test.
  if (length > 0 && text[length - 1] == '?') return -6;
  if (filterTest && (FindFilteredWord(text) || FindFilteredName(text))) return -1;
  return 1;
}

int NameCharRule949(uint8_t b0, uint8_t b1) {
  if (IsAsciiLetterOrDigit(b0, b1)) return 0;
  // Decided by the lead byte alone.
  if (In(b0, 0xB0, 0xC8)) return -1;
  return 1;
}

int NameCharRule950(uint8_t b0, uint8_t b1) {
  if (IsAsciiLetterOrDigit(b0, b1)) return 0;
  if (b0 == 0xA2 && (In(b1, 0x59, 0x61) || In(b1, 0xC3, 0xCE))) return -1;
  if (b0 == 0xA3 && (In(b1, 0x74, 0x7E) || In(b1, 0xA1, 0xBA))) return -1;
  // The gap from 0x7F to 0xA0 is left out because Big5 has no trail bytes there.
  if ((In(b0, 0xA4, 0xC5) || In(b0, 0xC9, 0xF8)) && (In(b1, 0x40, 0x7E) || In(b1, 0xA1, 0xFE))) {
    return -1;
  }
  if (b0 == 0xC6 && In(b1, 0x40, 0x7E)) return -1;
  if (b0 == 0xF9 && (In(b1, 0x40, 0x7E) || In(b1, 0xA1, 0xDC))) return -1;
  return 1;
}

int NameCharRule932(uint8_t b0, uint8_t b1) {
  // 0xB0, the half-width long vowel mark, is left out and ends up refused.
  if (b1 == 0 && In(b0, 0xA6, 0xDD) && b0 != 0xB0) return 0;  // half-width katakana
  if (IsAsciiLetterOrDigit(b0, b1)) return 0;
  // Shift-JIS trail bytes skip 0x7F, hence the two ranges.
  const bool wide = In(b1, 0x40, 0x7E) || In(b1, 0x80, 0xFC);
  if (b0 == 0x83 && In(b1, 0x40, 0x96) && b1 != 0x7F) return -1;
  if (b0 == 0x82 && In(b1, 0x9F, 0xF1)) return -1;
  if (b0 == 0x87 && (In(b1, 0x5F, 0x6E) || b1 == 0x7E || b1 == 0x8D || b1 == 0x8E || b1 == 0x8F)) {
    return -1;
  }
  if ((In(b0, 0x89, 0x97) || In(b0, 0x99, 0x9F) || In(b0, 0xE0, 0xE9) || b0 == 0xED ||
       b0 == 0xFB) &&
      wide) {
    return -1;
  }
  if (b0 == 0x81 && b1 == 0x57) return -1;
  if (b0 == 0x88 && In(b1, 0x9F, 0xFC)) return -1;
  if (b0 == 0x98 && (In(b1, 0x40, 0x72) || In(b1, 0x9F, 0xFC))) return -1;
  if (b0 == 0xEA && (In(b1, 0x40, 0x7E) || In(b1, 0x80, 0xA4))) return -1;
  if (b0 == 0xEE && (In(b1, 0x40, 0x7E) || In(b1, 0x80, 0xEC))) return -1;
  if (b0 == 0xFA && (In(b1, 0x5C, 0x7E) || In(b1, 0x80, 0xFC))) return -1;
  if (b0 == 0xFC && In(b1, 0x40, 0x4B)) return -1;
  return 1;
}

int NameCharRule936(uint8_t b0, uint8_t b1) {
  if (IsAsciiLetterOrDigit(b0, b1)) return 0;
  if (b0 == 0xA4 && In(b1, 0xA1, 0xF3)) return -1;
  if (b0 == 0xA5 && In(b1, 0xA1, 0xF6)) return -1;
  if (b0 == 0xA8 && In(b1, 0xC5, 0xE9)) return -1;
  if (b0 == 0xA9 && In(b1, 0x40, 0x48)) return -1;
  if ((In(b0, 0x81, 0xA0) || In(b0, 0xB0, 0xF7)) && (In(b1, 0x40, 0x7E) || In(b1, 0x80, 0xFE))) {
    return -1;
  }
  // These lead bytes accept trail bytes only up to 0xA0, while the test above goes to 0xFE.
  if ((In(b0, 0xAA, 0xAF) || In(b0, 0xF8, 0xFD)) && (In(b1, 0x40, 0x7E) || In(b1, 0x80, 0xA0))) {
    return -1;
  }
  if (b0 == 0xFE && In(b1, 0x40, 0x4F)) return -1;
  return 1;
}

int NameCharRule874(uint8_t b0, uint8_t b1) {
  if (IsAsciiLetterOrDigit(b0, b1)) return 0;
  // The gaps at 0xDF and 0xED to 0xEF are refused.
  if (b1 == 0 && (In(b0, 0xA0, 0xDE) || In(b0, 0xE0, 0xEC) || In(b0, 0xF0, 0xF9))) return 0;
  return 1;
}

int NameCharRule1258(char16_t c) {
  // The bound comes before the cast, which would otherwise cut U+0441 to 0x41 and accept it as
  // 'A'.
  if (c < 0x80 && IsAsciiLetterOrDigit(static_cast<uint8_t>(c), 0)) return 0;
  // Precomposed accented letters pass here and in the next range; separate combining marks from
  // U+0300 are refused.
  if (c >= 0x00C0 && c <= 0x024F) return 0;
  if (c >= 0x1E00 && c <= 0x1EFF) return 0;
  return 1;
}

}  // namespace vaelmoor
