#pragma once

#include <cstdint>

#include "resources/text_prefix_width.h"

namespace vaelmoor {

// The width CTextRenderer::GetTextWidth gives a UTF-16 line, kept while characters are added at
// the end, as long as the line's bytes are those GetTextWidth would encode: each character's own
// bytes (see the source for which are), within its 1023-byte cut. Once Kept() is false the caller
// measures the line whole.
class WidePrefixWidth {
 public:
  explicit WidePrefixWidth(jFont* font);

  void Clear();
  void Add(char16_t c);
  bool Kept() const { return keeping_; }
  // GetTextWidth of the characters added since the last Clear, while Kept().
  int32_t Width() const { return kept_.Width(); }

 private:
  TextPrefixWidth kept_;
  bool keeping_ = true;
  uint32_t codePage_;
  bool supported_;
};

}  // namespace vaelmoor
