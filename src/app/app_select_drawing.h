#pragma once

#include "charselect/select_drawing_port.h"

namespace vaelmoor {

// The select screen's text and boxes on the client's text renderer and base white sprite; draws
// nothing while the text renderer does not exist. Main thread.
class AppSelectDrawing final : public SelectDrawingPort {
 public:
  void SelectFont(int32_t slot) override;
  void DrawText(int32_t x, int32_t y, const std::u16string& text, uint32_t flags, float scale,
                uint32_t colour, uint32_t outline) override;
  void FlushText() override;
  void AddTooltipParagraph(const std::u16string& text, uint32_t flags, float scale,
                           uint32_t colour) override;
  void AddTooltipLine(const std::u16string& text, uint32_t flags, float scale,
                      uint32_t colour) override;
  void FlushTextAsTooltip(int32_t x, int32_t y) override;
  void DrawFillBox(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t colour) override;
};

}  // namespace vaelmoor
