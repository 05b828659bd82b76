#include "core/command_line.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace vaelmoor {

namespace {

// The permutation is ours to choose; it must match what the login servers undo.
constexpr std::array<uint8_t, 32> kForwardPermutation = {7,  20, 1,  14, 27, 8,  21, 2,  15, 28, 9,
                                                         22, 3,  16, 29, 10, 23, 4,  17, 30, 11, 24,
                                                         5,  18, 31, 12, 25, 6,  19, 0,  13, 26};

constexpr std::array<uint8_t, 32> InvertPermutation(const std::array<uint8_t, 32>& table) {
  std::array<uint8_t, 32> inverse{};
  for (uint8_t k = 0; k < 32; ++k) inverse[table[k]] = k;
  return inverse;
}
constexpr std::array<uint8_t, 32> kInversePermutation = InvertPermutation(kForwardPermutation);

// One inet_addr part: decimal, octal with a leading 0, hex with 0x.
std::optional<uint64_t> ParseAddressPart(std::string_view part) {
  if (part.empty()) return std::nullopt;
  unsigned base = 10;
  size_t pos = 0;
  if (part.size() > 1 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    base = 16;
    pos = 2;
    if (pos == part.size()) return std::nullopt;
  } else if (part[0] == '0') {
    base = 8;
  }
  uint64_t value = 0;
  for (; pos < part.size(); ++pos) {
    char c = part[pos];
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    if (digit >= base) return std::nullopt;
    value = value * base + digit;
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  return value;
}

// inet_addr's reading of a word: the four address bytes in network order, or nothing.
std::optional<std::array<uint8_t, 4>> ParseInetAddress(std::string_view word) {
  std::vector<uint64_t> parts;
  size_t start = 0;
  while (true) {
    size_t dot = word.find('.', start);
    std::string_view part =
        word.substr(start, dot == std::string_view::npos ? word.npos : dot - start);
    std::optional<uint64_t> value = ParseAddressPart(part);
    if (!value) return std::nullopt;
    parts.push_back(*value);
    if (parts.size() > 4) return std::nullopt;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // All parts but the last are single bytes; the last fills the remaining bytes.
  const size_t last_bytes = 4 - (parts.size() - 1);
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i] > 0xFF) return std::nullopt;
  }
  if (last_bytes < 4 && parts.back() >= (1ull << (8 * last_bytes))) return std::nullopt;
  uint32_t host = 0;
  for (size_t i = 0; i + 1 < parts.size(); ++i)
    host |= static_cast<uint32_t>(parts[i]) << (24 - 8 * i);
  host |= static_cast<uint32_t>(parts.back());
  return std::array<uint8_t, 4>{static_cast<uint8_t>(host >> 24), static_cast<uint8_t>(host >> 16),
                                static_cast<uint8_t>(host >> 8), static_cast<uint8_t>(host)};
}

// The blanks that separate launch words, as ScanWords reads them.
bool IsLaunchBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Calls `visit(first, last)` for every word of the arguments, in order, until it returns false.
template <typename Visit>
void ForEachArgumentWord(char** args, size_t count, Visit visit) {
  for (size_t a = 0; a < count; ++a) {
    char* p = args[a];
    if (p == nullptr) continue;
    while (*p != '\0') {
      while (*p != '\0' && IsLaunchBlank(*p)) ++p;
      if (*p == '\0') break;
      char* first = p;
      while (*p != '\0' && !IsLaunchBlank(*p)) ++p;
      if (!visit(first, p)) return;
    }
  }
}

}  // namespace

size_t PasswordWordNumber(std::string_view form_word) {
  if (form_word == "ZXQ_GG") return 4;
  if (form_word == "INET" || form_word == "INETOFF" || form_word == "CPNET") return 5;
  if (form_word == "VIETNAM") return 7;
  return 0;
}

void ErasePasswordWord(char** args, size_t count) {
  if (args == nullptr) return;
  size_t number = 0;
  size_t password = 0;
  ForEachArgumentWord(args, count, [&](char* first, char* last) {
    ++number;
    if (number == 1) {
      password = PasswordWordNumber(std::string_view(first, static_cast<size_t>(last - first)));
      return password != 0;
    }
    if (number < password) return true;
    std::fill(first, last, '*');
    return false;
  });
}

const std::string& LaunchWord(const std::vector<std::string>& words, size_t number) {
  static const std::string empty;
  if (number == 0 || number > words.size()) return empty;
  return words[number - 1];
}

void ToBase36(uint32_t word, char (&out)[8]) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int i = 0; i < 7; ++i) {
    out[i] = kDigits[word % 36];
    word /= 36;
  }
  out[7] = '\0';
}

const std::array<uint8_t, 32>& LaunchBitPermutation() {
  return kForwardPermutation;
}

uint32_t PermuteBits(uint32_t word, bool forward) {
  const std::array<uint8_t, 32>& table = forward ? kForwardPermutation : kInversePermutation;
  uint32_t result = 0;
  for (int k = 0; k < 32; ++k) {
    if (word & (1u << k)) result |= 1u << table[static_cast<size_t>(k)];
  }
  return result;
}

const char* EncodeLaunchText(const char* text, uint32_t key) {
  static char result[256];
  std::memset(result, 0, sizeof(result));
  if (text == nullptr) return result;
  const size_t length = strnlen(text, kLaunchTextMaxBytes);
  size_t out = 0;
  for (size_t group = 0; group < length; group += 4) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4 && group + i < length; ++i) {
      word |= static_cast<uint32_t>(static_cast<uint8_t>(text[group + i])) << (8 * i);
    }
    char digits[8];
    ToBase36(PermuteBits(word + key, true), digits);
    std::memcpy(result + out, digits, 7);
    out += 7;
  }
  return result;
}

std::string ReverseDottedAddress(std::string_view word) {
  std::array<uint8_t, 4> bytes =
      ParseInetAddress(word).value_or(std::array<uint8_t, 4>{255, 255, 255, 255});
  return std::to_string(bytes[3]) + "." + std::to_string(bytes[2]) + "." +
         std::to_string(bytes[1]) + "." + std::to_string(bytes[0]);
}

}  // namespace vaelmoor
