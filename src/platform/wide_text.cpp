#include "platform/wide_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace vaelmoor {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

template <typename Char>
bool IsBlank(Char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// As ParseInt over the 64-bit range: digits past it clamp to INT64_MIN / INT64_MAX.
template <typename Char>
int64_t ParseInt64(std::basic_string_view<Char> text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  uint64_t value = 0;
  bool overflow = false;
  constexpr uint64_t kLimit = static_cast<uint64_t>(INT64_MAX) + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (overflow) continue;
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    if (value > (kLimit - digit) / 10) {
      overflow = true;
      continue;
    }
    value = value * 10 + digit;
  }
  if (negative) return overflow ? INT64_MIN : static_cast<int64_t>(0 - value);
  if (overflow || value > static_cast<uint64_t>(INT64_MAX)) return INT64_MAX;
  return static_cast<int64_t>(value);
}

template <typename Char>
int32_t ParseInt(std::basic_string_view<Char> text) {
  return static_cast<int32_t>(std::clamp<int64_t>(ParseInt64(text), INT32_MIN, INT32_MAX));
}

template <typename Char>
double ParseDouble(std::basic_string_view<Char> text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  // Only ASCII can be part of a number: copy the candidate characters.
  std::string ascii;
  for (size_t j = i; j < text.size() && text[j] > 0 && text[j] < 0x80; ++j) {
    ascii.push_back(static_cast<char>(text[j]));
    if (ascii.size() > 512) break;
  }
  std::string_view s = ascii;
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  double value = 0.0;
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    auto r = std::from_chars(s.data() + 2, s.data() + s.size(), value, std::chars_format::hex);
    if (r.ec == std::errc::invalid_argument) value = 0.0;  // "0x" alone reads as 0
  } else {
    auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) {
      value = 0.0;
    } else if (r.ec == std::errc::result_out_of_range) {
      // from_chars leaves the value alone: give what strtod gives (HUGE_VAL or 0).
      const std::string_view digits(s.data(), static_cast<size_t>(r.ptr - s.data()));
      const auto e = digits.find_first_of("eE");
      const bool tiny =
          e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
      value = tiny ? 0.0 : HUGE_VAL;
    }
  }
  return negative ? -value : value;
}

template <typename Char>
std::vector<std::basic_string<Char>> Scan(std::basic_string_view<Char> text, size_t maxWords,
                                          size_t bufferChars) {
  std::vector<std::basic_string<Char>> words;
  size_t i = 0;
  while (words.size() < maxWords) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size() || text[i] == 0) break;
    const size_t start = i;
    while (i < text.size() && text[i] != 0 && !IsBlank(text[i])) ++i;
    size_t len = i - start;
    if (bufferChars > 0 && len > bufferChars - 1) len = bufferChars - 1;
    words.emplace_back(text.substr(start, len));
  }
  return words;
}

template <typename Char>
int ICmp(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    uint32_t ca = static_cast<std::make_unsigned_t<Char>>(a[i]);
    uint32_t cb = static_cast<std::make_unsigned_t<Char>>(b[i]);
    if (ca >= 'A' && ca <= 'Z') ca += 32;
    if (cb >= 'A' && cb <= 'Z') cb += 32;
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  out.resize(Utf8ToUtf16(text, out.data()));
  return out;
}

size_t Utf8ToUtf16(std::string_view text, char16_t* out) {
  // Each unit written takes at least one byte of `text` (a pair of surrogates four).
  char16_t* const first = out;
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<uint8_t>(text[i]);
    if (b0 < 0x80) {
      *out++ = b0;
      ++i;
      continue;
    }
    size_t len = 0;
    uint32_t cp = 0;
    uint32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4, cp = b0 & 0x07, min = 0x10000;
    }
    size_t j = 1;
    for (; len != 0 && j < len && i + j < text.size(); ++j) {
      const auto b = static_cast<uint8_t>(text[i + j]);
      if ((b & 0xC0) != 0x80) break;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (len == 0 || j < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      // One replacement per maximal bad prefix, as the Unicode recommendation says.
      *out++ = kReplacement;
      i += std::max<size_t>(1, len == 0 ? 1 : j);
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      *out++ = static_cast<char16_t>(cp);
    }
    i += len;
  }
  return static_cast<size_t>(out - first);
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

int32_t WToI(std::u16string_view text) {
  return ParseInt(text);
}
int32_t AToI(std::string_view text) {
  return ParseInt(text);
}
int64_t WToI64(std::u16string_view text) {
  return ParseInt64(text);
}
double WToF(std::u16string_view text) {
  return ParseDouble(text);
}
double AToF(std::string_view text) {
  return ParseDouble(text);
}

int WcsICmp(std::u16string_view a, std::u16string_view b) {
  return ICmp(a, b);
}
int StrICmp(std::string_view a, std::string_view b) {
  return ICmp(a, b);
}

size_t WcsLen(const char16_t* text) {
  if (text == nullptr) return 0;
  size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

std::vector<std::u16string> ScanWords(std::u16string_view text, size_t maxWords,
                                      size_t bufferChars) {
  return Scan(text, maxWords, bufferChars);
}

std::vector<std::string> ScanWords(std::string_view text, size_t maxWords, size_t bufferChars) {
  return Scan(text, maxWords, bufferChars);
}

}  // namespace vaelmoor
