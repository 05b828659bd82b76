/*
 * Wraps and encodes a tooltip line only when its text, font or code page differs from the last
 * call, then queues the kept bytes through the renderer either way.
 */
#include "resources/text_kept_wrap.h"

#include "resources/encoded_text.h"
#include "resources/text_codec.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

int32_t KeptTooltipWrap::AddLine(CTextRenderer& renderer, std::u16string_view text, uint32_t layout,
                                 float scale, uint32_t colour) {
  const jFont* font = renderer.CurrentFont();
  const uint32_t codePage = TextCodePage();
  // Fonts are compared by address alone; kept_ makes the first call wrap whatever its arguments.
  if (!kept_ || font != font_ || codePage != codePage_ || text != text_) {
    // What CTextRenderer::QueueLine hands QueueLineA for a pre-wrapped line.
    bytes_ = EncodedText(renderer.PreWrapTooltipText(text), 1023).bytes();
    text_.assign(text);
    font_ = font;
    codePage_ = codePage;
    kept_ = true;
    ++wraps_;
  }
  return renderer.AddLineA(bytes_, layout, scale, colour);
}

}  // namespace vaelmoor
