#include "resources/text_codec.h"

#include <algorithm>
#include <cstring>

#include "platform/code_page.h"

namespace vaelmoor {

uint32_t TextCodePage() {
  return ServiceCodePage();
}

std::u16string DecodeNameField(const char* field, std::size_t fieldSize, std::size_t maxChars) {
  const void* nul = std::memchr(field, 0, fieldSize);
  const std::size_t length =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : fieldSize;
  std::u16string text = MultiByteToWide(TextCodePage(), std::string_view(field, length));
  if (maxChars > 0 && text.size() > maxChars - 1) text.resize(maxChars - 1);
  return text;
}

std::u16string DecodeText(std::string_view text) {
  return MultiByteToWide(TextCodePage(), text);
}

std::string EncodeText(std::u16string_view text, std::size_t maxBytes) {
  // Every code page the client reads keeps ASCII as it is: such a text needs no converter (the
  // names and numbers drawn every frame).
  if (IsSupportedCodePage(TextCodePage()) &&
      std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) {
    std::string bytes(std::min(text.size(), maxBytes), '\0');
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bytes.size()),
                   bytes.begin(), [](char16_t c) { return static_cast<char>(c); });
    return bytes;
  }
  const std::string bytes = WideToMultiByte(TextCodePage(), text);
  return std::string(CutToByteLimit(TextCodePage(), bytes, maxBytes));
}

std::optional<std::size_t> EncodeAsciiText(std::u16string_view text, std::size_t maxBytes,
                                           char* out) {
  // One pass copies and checks; the characters past the cut are checked too.
  const std::size_t n = std::min(text.size(), maxBytes);
  char16_t bits = 0;
  for (std::size_t i = 0; i < n; ++i) {
    bits |= text[i];
    out[i] = static_cast<char>(text[i]);
  }
  for (std::size_t i = n; i < text.size(); ++i) bits |= text[i];
  if (bits >= 0x80 || !IsSupportedCodePage(TextCodePage())) return std::nullopt;
  return n;
}

bool IsLeadByte(uint8_t byte) {
  return IsDbcsLeadByte(TextCodePage(), byte);
}

uint16_t NextCharCode(std::string_view text, std::size_t i, std::size_t& length) {
  const uint8_t lead = static_cast<uint8_t>(text[i]);
  // No code page leads with an ASCII byte: the code page is not asked for one.
  if (lead >= 0x80 && IsLeadByte(lead) && i + 1 < text.size()) {
    length = 2;
    return static_cast<uint16_t>(lead * 256 + static_cast<uint8_t>(text[i + 1]));
  }
  length = 1;
  return lead;
}

}  // namespace vaelmoor
