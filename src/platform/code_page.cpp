/*
 * Converts text between UTF-16 and a numbered code page, and fits the result into fixed-size byte
 * fields. UTF-8 goes through the wide_text helpers, the other pages through iconv converters
 * cached per thread. Both directions run the same loop: convert a bufferful, resume when the
 * buffer was full, and on a bad character write '?', skip it and reset the converter.
 * PutCodePageField chains the encoding with a cut that does not split a character. The service
 * code page is a separate process-wide setting that the conversions here do not read.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include "platform/secret_wipe.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

// This table decides which pages besides UTF-8 are supported; null means the page is not.
const char* IconvName(uint32_t codePage) {
  switch (codePage) {
    case 932:
      return "CP932";
    case 936:
      return "CP936";
    case 949:
      return "CP949";
    case 950:
      return "CP950";
    case 874:
      return "CP874";
    case 1250:
      return "CP1250";
    case 1251:
      return "CP1251";
    case 1252:
      return "CP1252";
    case 1253:
      return "CP1253";
    case 1254:
      return "CP1254";
    case 1255:
      return "CP1255";
    case 1256:
      return "CP1256";
    case 1257:
      return "CP1257";
    case 1258:
      return "CP1258";
    default:
      return nullptr;
  }
}

// One converter per direction and code page, per thread (iconv_t holds shift state and is not
// thread-safe). Closed when the thread ends.
class Converters {
 public:
  ~Converters() {
    for (auto& [key, cd] : open_) iconv_close(cd);
  }
  iconv_t Get(uint32_t codePage, bool toWide) {
    // The direction takes the lowest bit, so both converters of a page fit in one map: 932 gives
    // key 1865 to wide and 1864 from wide.
    const uint64_t key = (static_cast<uint64_t>(codePage) << 1) | (toWide ? 1 : 0);
    auto it = open_.find(key);
    if (it != open_.end()) {
      // An earlier conversion may have left state behind, which would otherwise leak into this
      // text.
      iconv(it->second, nullptr, nullptr, nullptr, nullptr);  // reset shift state
      return it->second;
    }
    const char* name = IconvName(codePage);
    if (name == nullptr) return reinterpret_cast<iconv_t>(-1);
    iconv_t cd = toWide ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
    // A failed open is not stored, so the next call tries again.
    if (cd == reinterpret_cast<iconv_t>(-1)) return cd;
    open_.emplace(key, cd);
    return cd;
  }

 private:
  std::map<uint64_t, iconv_t> open_;
};

iconv_t ConverterFor(uint32_t codePage, bool toWide) {
  thread_local Converters converters;
  return converters.Get(codePage, toWide);
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

bool IsSupportedCodePage(uint32_t codePage) {
  return codePage == kCodePageUtf8 || IconvName(codePage) != nullptr;
}

std::u16string MultiByteToWide(uint32_t codePage, std::string_view text, bool* lossy) {
  bool lost = false;
  std::u16string out;
  if (codePage == kCodePageUtf8) {
    // As Windows: invalid UTF-8 becomes U+FFFD.
    out = Utf8ToUtf16(text);
    for (char16_t c : out) lost = lost || c == 0xFFFD;
    // A real U+FFFD in the input is not a loss.
    if (lost && text.find("\xEF\xBF\xBD") != std::string_view::npos) {
      // Encoding the result again tells a real U+FFFD from a replaced byte. Input EF BF BD alone
      // comes back the same and is no loss; with a stray FF after it the result is longer than the
      // input, so the loss stands.
      lost = Utf16ToUtf8(out) != text;
    }
    if (lossy) *lossy = lost;
    return out;
  }
  iconv_t cd = ConverterFor(codePage, true);
  // An unsupported page gives an empty string marked lossy, even for empty input.
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    if (lossy) *lossy = true;
    return out;
  }
  out.reserve(text.size());
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char16_t buffer[256];
  auto append = [&](size_t outLeft) {
    const size_t produced = (sizeof(buffer) - outLeft) / sizeof(char16_t);
    for (size_t i = 0; i < produced; ++i) {
      // The converter writes UTF-16LE, so the low byte comes first on any host.
      const auto* b = reinterpret_cast<const uint8_t*>(&buffer[i]);
      out.push_back(static_cast<char16_t>(b[0] | (b[1] << 8)));
    }
  };
  // CP1258 holds a base character back in case a combining mark follows: ask for it.
  auto flush = [&] {
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof(buffer);
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    append(outLeft);
  };
  while (inLeft > 0) {
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof(buffer);
    const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    append(outLeft);
    if (r != static_cast<size_t>(-1)) break;
    // E2BIG only means the buffer is full. iconv has already moved the input position on, so the
    // next round resumes there.
    if (errno == E2BIG) continue;
    // EILSEQ (invalid sequence) or EINVAL (incomplete at the end): one '?' per bad byte start.
    flush();
    // The flush before this puts a held-back character ahead of the '?'.
    lost = true;
    out.push_back(u'?');
    // Only one byte is skipped, so the next may start a valid character. A lone 0x81 at the end in
    // page 932 gives a single '?'.
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  flush();
  if (lossy) *lossy = lost;
  return out;
}

std::string WideToMultiByte(uint32_t codePage, std::u16string_view text, bool* lossy) {
  bool lost = false;
  std::string out;
  if (codePage == kCodePageUtf8) {
    out = Utf16ToUtf8(text);
    for (size_t i = 0; i < text.size(); ++i) {
      // A proper pair is stepped over whole; a surrogate without its partner can't be encoded and
      // counts as lost.
      if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
        ++i;
      } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
        lost = true;
      }
    }
    if (lossy) *lossy = lost;
    return out;
  }
  iconv_t cd = ConverterFor(codePage, false);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    if (lossy) *lossy = true;
    return out;
  }
  // Little-endian bytes for iconv, whatever the host order.
  std::string bytes;
  bytes.resize(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    bytes[2 * i] = static_cast<char>(text[i] & 0xFF);
    bytes[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  out.reserve(text.size() * 2);
  char* in = bytes.data();
  size_t inLeft = bytes.size();
  char buffer[512];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof(buffer);
    const size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, sizeof(buffer) - outLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    lost = true;
    out.push_back('?');
    // Skip the whole character: a surrogate pair counts as one.
    const size_t index = (bytes.size() - inLeft) / 2;
    size_t skip = 1;
    if (IsHighSurrogate(text[index]) && index + 1 < text.size() && IsLowSurrogate(text[index + 1]))
      skip = 2;
    // Turns units into bytes, bounded by what is left so that the subtraction can't wrap.
    skip = std::min(skip * 2, inLeft);
    in += skip;
    inLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  // Flush any shift state (CP1258 may hold a base character back).
  char* outPtr = buffer;
  size_t outLeft = sizeof(buffer);
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, sizeof(buffer) - outLeft);
  // The text may be a password: no copy of it outlives the call but the one returned.
  WipeSecret(bytes);
  WipeSecret(buffer, sizeof(buffer));
  if (lossy) *lossy = lost;
  return out;
}

bool IsDbcsLeadByte(uint32_t codePage, uint8_t byte) {
  switch (codePage) {
    case 932:
      // The gap from 0xA0 to 0xDF includes the single-byte half-width katakana, which must not
      // swallow the byte after them.
      return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
      return byte >= 0x81 && byte <= 0xFE;
    default:
      return false;
  }
}

std::string_view CutToByteLimit(uint32_t codePage, std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t pos = 0;
  // The walk has to start at the front, because in the double-byte pages a trail byte can have the
  // same value as a lead byte.
  while (pos < text.size()) {
    const auto b = static_cast<uint8_t>(text[pos]);
    size_t len = 1;
    if (codePage == kCodePageUtf8) {
      if (b >= 0xF0 && b <= 0xF7) {
        len = 4;
      } else if (b >= 0xE0) {
        // Bytes from 0xF8 up start no valid sequence and count as one, as do stray continuation
        // bytes.
        len = b <= 0xEF ? 3 : 1;
      } else if (b >= 0xC0) {
        len = 2;
      }
    } else if (IsDbcsLeadByte(codePage, b)) {
      len = 2;
    }
    // A character is kept whole or dropped. With limit 3, an 'a' followed by a three-byte UTF-8
    // character is cut to 1 byte, as 1 + 3 exceeds 3. This also keeps pos within the limit when
    // the last sequence is incomplete.
    if (pos + len > limit) break;
    pos += len;
  }
  return text.substr(0, pos);
}

bool PutCodePageField(uint8_t* field, size_t bytes, uint32_t codePage, std::u16string_view text) {
  if (field == nullptr || bytes == 0) return false;
  std::memset(field, 0, bytes);
  const std::string narrow = WideToMultiByte(codePage, text);
  // One byte is held back, so the zero fill leaves a terminator: an 8-byte field takes at most 7
  // bytes of text.
  const std::string_view cut = CutToByteLimit(codePage, narrow, bytes - 1);
  std::memcpy(field, cut.data(), cut.size());
  // False means the text was cut. A character replaced by '?' does not change the result.
  return cut.size() == narrow.size();
}

namespace {
std::atomic<uint32_t> g_service_code_page{kDefaultServiceCodePage};
}  // namespace

void SetServiceCodePage(uint32_t codePage) {
  // Relaxed order is enough because the number stands alone and publishes no other data.
  g_service_code_page.store(codePage, std::memory_order_relaxed);
}

uint32_t ServiceCodePage() {
  return g_service_code_page.load(std::memory_order_relaxed);
}

}  // namespace vaelmoor
