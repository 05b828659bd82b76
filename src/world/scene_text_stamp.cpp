/*
 * Gathers the stamp along a chain, renderer to font to height, so a null early on leaves the later
 * links null or 0.
 */
#include "world/scene_text_stamp.h"

#include "resources/font.h"
#include "resources/text_codec.h"
#include "resources/text_renderer.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

SceneTextStamp SceneTextStamp::Now(const CTextRenderer* renderer) {
  SceneTextStamp stamp;
  stamp.renderer = renderer;
  stamp.font = renderer != nullptr ? renderer->CurrentFont() : nullptr;
  stamp.fontHeight = stamp.font != nullptr ? stamp.font->GetHeight() : 0;
  stamp.codePage = TextCodePage();
  stamp.strings = g_pStringTbl;
  // Compared beside the pointer, so new texts in the same table still change the stamp.
  stamp.stringsVersion = StringTbl::TextsVersion();
  return stamp;
}

}  // namespace vaelmoor
