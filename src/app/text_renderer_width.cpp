/*
 * Fetches the global text renderer on each call, so creating or releasing it takes effect with the
 * next measurement.
 */
#include "app/text_renderer_width.h"

#include "app/subsystem_wiring.h"
#include "resources/text_renderer.h"

namespace vaelmoor {

int32_t TextRendererWidth::TextWidth(std::u16string_view text) {
  CTextRenderer* renderer = GlobalTextRenderer();
  return renderer != nullptr ? renderer->GetTextWidth(text) : 0;
}

}  // namespace vaelmoor
