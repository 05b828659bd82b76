#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The width of a text in the current font, colour markup excluded (CTextRenderer::GetTextWidth).
// Implemented by the text renderer's owner; main thread.
// Implemented by: app/
class TextWidthPort {
 public:
  virtual ~TextWidthPort() = default;
  virtual int32_t TextWidth(std::u16string_view text) = 0;
};

// No text renderer: every text measures 0.
class NullTextWidthPort : public TextWidthPort {
 public:
  int32_t TextWidth(std::u16string_view) override { return 0; }
};

// Not owned; null puts the null port back.
void SetTextWidthPort(TextWidthPort* port);
TextWidthPort& GetTextWidthPort();

}  // namespace vaelmoor
