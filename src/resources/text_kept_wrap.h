#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

class CTextRenderer;
class jFont;

// A tooltip line that is the same text frame after frame: CTextRenderer::AddLine with the
// pre-wrap, the wrapped and encoded bytes kept until the text, the renderer's font or the code
// page they were made with changes (the wrap measures with that font, the encoding follows that
// code page). The line is still queued each call, so the cache sees every run as before.
class KeptTooltipWrap {
 public:
  // As renderer.AddLine(text, layout, scale, colour, true).
  int32_t AddLine(CTextRenderer& renderer, std::u16string_view text, uint32_t layout, float scale,
                  uint32_t colour);
  // How often the kept bytes were made again (for tests).
  int32_t Wraps() const { return wraps_; }

 private:
  std::u16string text_;
  const jFont* font_ = nullptr;
  uint32_t codePage_ = 0;
  bool kept_ = false;
  std::string bytes_;
  int32_t wraps_ = 0;
};

}  // namespace vaelmoor
