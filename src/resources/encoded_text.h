#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "resources/text_codec.h"

namespace vaelmoor {

// EncodeText's bytes of a text, cut to maxBytes: on the stack when the text is ASCII (names and
// numbers mostly are, and a frame encodes many), in a string otherwise. Not copyable: the bytes'
// view points into the object itself.
class EncodedText {
 public:
  static constexpr std::size_t kStackBytes = 1023;

  EncodedText(std::u16string_view text, std::size_t maxBytes) {
    if (maxBytes <= kStackBytes) {
      if (const auto n = EncodeAsciiText(text, maxBytes, ascii_)) {
        bytes_ = std::string_view(ascii_, *n);
        return;
      }
    }
    converted_ = EncodeText(text, maxBytes);
    bytes_ = converted_;
  }
  EncodedText(const EncodedText&) = delete;
  EncodedText& operator=(const EncodedText&) = delete;

  std::string_view bytes() const { return bytes_; }

 private:
  char ascii_[kStackBytes];
  std::string converted_;
  std::string_view bytes_;
};

}  // namespace vaelmoor
