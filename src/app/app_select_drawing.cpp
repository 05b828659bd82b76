/*
 * Forwards the select screen's drawing calls to the global text renderer and the base white
 * sprite. The text methods fetch the renderer anew on each call, so no pointer outlives it and a
 * missing renderer turns the call into nothing. The class has no state of its own: the chosen font
 * lives in the renderer, so SelectFont has to come before the text it is meant for.
 */
#include "app/app_select_drawing.h"

#include <string>

#include "app/subsystem_wiring.h"
#include "core/code_page_fonts.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

void AppSelectDrawing::SelectFont(int32_t slot) {
  CTextRenderer* renderer = GlobalTextRenderer();
  // Checked before the cast below, where -1 would become a huge index. A rejected slot leaves the
  // renderer's font as it was.
  if (renderer == nullptr || slot < 0 || slot >= kFontSlotCount) return;
  renderer->SelectFont(FontSlotText(FontFiles[static_cast<size_t>(slot)]));
}

void AppSelectDrawing::DrawText(int32_t x, int32_t y, const std::u16string& text, uint32_t flags,
                                float scale, uint32_t colour, uint32_t outline) {
  if (CTextRenderer* renderer = GlobalTextRenderer())
    renderer->DrawText(x, y, text, flags, scale, colour, 255, outline);
}

void AppSelectDrawing::FlushText() {
  if (CTextRenderer* renderer = GlobalTextRenderer()) renderer->Flush();
}

void AppSelectDrawing::AddTooltipParagraph(const std::u16string& text, uint32_t flags, float scale,
                                           uint32_t colour) {
  if (CTextRenderer* renderer = GlobalTextRenderer())
    renderer->AddParagraph(text, flags, scale, colour);
}

void AppSelectDrawing::AddTooltipLine(const std::u16string& text, uint32_t flags, float scale,
                                      uint32_t colour) {
  if (CTextRenderer* renderer = GlobalTextRenderer())
    renderer->AddLine(text, flags, scale, colour, true);
}

void AppSelectDrawing::FlushTextAsTooltip(int32_t x, int32_t y) {
  if (CTextRenderer* renderer = GlobalTextRenderer())
    renderer->FlushAsTooltip(x, y, false, false, false);
}

void AppSelectDrawing::DrawFillBox(int32_t x, int32_t y, int32_t width, int32_t height,
                                   uint32_t colour) {
  // Needs no text renderer, unlike the text methods.
  BaseWhiteSprite().DrawFrameRegionCentered(0, x, y, width, height, 1, colour);
}

}  // namespace vaelmoor
