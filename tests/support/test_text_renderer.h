#pragma once

#include <algorithm>
#include <memory>

#include "../resources/text_test_support.h"
#include "core/code_page_fonts.h"
#include "gui/gui_services.h"
#include "resources/text_renderer.h"

namespace vaelmoor::test {

// A text renderer over `device` on the generated font (8 pixels a glyph), named in every font
// slot and made the toolkit's renderer; null, with nothing installed, when the font does not
// load. The caller keeps it and clears the toolkit's pointer.
inline std::unique_ptr<CTextRenderer> UseTestTextRenderer(TextDevice& device) {
  WriteTestFont("font.fnt");
  for (auto& slot : FontFiles) {
    slot.fill(0);
    std::copy_n("font.fnt", 8, slot.begin());
  }
  auto renderer = std::make_unique<CTextRenderer>(&device);
  if (!renderer->SelectFont("font.fnt")) return nullptr;
  GetGuiServices().textRenderer = renderer.get();
  return renderer;
}

}  // namespace vaelmoor::test
