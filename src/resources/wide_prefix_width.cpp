#include "resources/wide_prefix_width.h"

#include <string_view>

#include "platform/code_page.h"
#include "resources/text_codec.h"

namespace vaelmoor {

namespace {

// Whether a character's bytes are the same alone as inside any text of the code page: true for
// ASCII (EncodeText copies it), and for other characters of a code page without shift state;
// not for a surrogate (its bytes depend on its pair) nor on 1258 (a base character may join
// the accent after it).
bool EncodesAlone(char16_t c, uint32_t codePage, bool supported) {
  if (!supported) return false;
  if (c < 0x80) return true;
  return codePage != 1258 && (c < 0xD800 || c > 0xDFFF);
}

// GetTextWidth encodes at most this many bytes.
constexpr std::size_t kMeasuredBytes = 1023;

}  // namespace

WidePrefixWidth::WidePrefixWidth(jFont* font)
    : kept_(font), codePage_(TextCodePage()), supported_(IsSupportedCodePage(codePage_)) {}

void WidePrefixWidth::Clear() {
  kept_.Clear();
  keeping_ = true;
}

void WidePrefixWidth::Add(char16_t c) {
  if (!keeping_) return;
  if (!EncodesAlone(c, codePage_, supported_)) {
    keeping_ = false;
  } else if (c < 0x80) {
    kept_.Append(static_cast<char>(c));
  } else {
    kept_.Append(EncodeText(std::u16string_view(&c, 1), 8));
  }
  if (kept_.Text().size() > kMeasuredBytes) keeping_ = false;
}

}  // namespace vaelmoor
